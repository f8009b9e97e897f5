// Creating and storing one PIT-37 e-declaration with attachments (PIT/O with
// a donation and eight children, PIT/D and PIT-2K), and a maximal joint PIT-36
// with its attachments, from reports on the built-in layouts: the writers, the nested
// attachments, the layout texts of the form and its attachments, and the
// record of E_DEKLARACJA (replaced on every run after the first, as a
// re-creation of the same declaration is). Silent store, as the bulk path.
//
// Run: cmake --build build && build/bin/bench_edeclaration

#include "bench/support/baza_bench.h"
#include "bench/support/bench_main.h"
#include "data/baza_danych.h"
#include "data/deklaracja.h"
#include "data/kreator_dane.h"
#include "edeclaration/vxt_report_source.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "forms/vxt_typed_cells.h"
#include "platform/text/date_text.h"
#include "resources/dictionary_resources.h"
#include "resources/layout_resources.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace davevo;

TVXTReport* raport(TDeklaracja rodzaj)
{
    auto* r = new TVXTReport;
    r->SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_") + QString(SkryptyDeklaracji[rodzaj]))));
    r->Tag = rodzaj;
    r->TypeTag = tpPodatnik;
    r->ReportName = NazwyDeklaracji[rodzaj];
    r->ScriptFile = SkryptyDeklaracji[rodzaj];
    r->AutoLoadData = false;
    r->AutoSaveData = false;
    return r;
}

void osoba(TVXTReport& r, const QString& rdzen)
{
    r.GetCell(rdzen + "NIP_PESEL_podatnik")->SetAsString(QStringLiteral("80051712345"));
    r.GetCell(rdzen + "imie_podatnik")->SetAsString(QStringLiteral("JAN"));
    r.GetCell(rdzen + "nazwisko_podatnik")->SetAsString(QStringLiteral("KOWALSKI"));
    r.GetCell(rdzen + "data_ur_podatnik")->SetAsDate(dayCountFromDate(QDate(1980, 5, 17)));
}

// The taxpayer the wizard holds, so every run after the first replaces the
// stored record.
void podatnikKreatora(TKreatorDane& dane)
{
    dane.Globalne().SetWartoscAsString(QStringLiteral("pod_Imie1"), QStringLiteral("JAN"));
    dane.Globalne().SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("KOWALSKI"));
    dane.Globalne().SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral("80051712345"));
    dane.Globalne().SetWartoscAsDate(QStringLiteral("pod_dataur"), dayCountFromDate(QDate(1980, 5, 17)));
}

// PIT/D with mortgage interest and PIT-2K with a purchase, added to the return.
void dodajPITDi2K(TVXTReport& zeznanie)
{
    TVXTReport* d = raport(dPITD);
    osoba(*d, QStringLiteral("kom_pitD_"));
    d->GetCell(QStringLiteral("kom_pitD_kwota_odsetek"))->SetAsFloat(1000);
    zeznanie.AnnexList().Add(d);
    TVXTReport* k = raport(dPIT2K);
    osoba(*k, QStringLiteral("kom_pit2K_"));
    k->GetCell(QStringLiteral("kom_pit2K_kwota1"))->SetAsFloat(300000);
    zeznanie.AnnexList().Add(k);
}

using bench::BazaDanych;

void TworzenieIZapisPIT37(benchmark::State& state)
{
    BazaDanych baza;

    TKreatorDane dane;
    podatnikKreatora(dane);

    std::unique_ptr<TVXTReport> pit37(raport(dPIT37));
    const QString r = QStringLiteral("kom_pit37_");
    osoba(*pit37, r);
    pit37->GetCell(r + "kraj_podatnik")->SetAsString(QStringLiteral("POLSKA"));
    pit37->GetCell(r + "miasto_podatnik")->SetAsString(QStringLiteral("WARSZAWA"));
    pit37->GetCell(r + "kod_poczt_podatnik")->SetAsString(QStringLiteral("00950"));
    pit37->GetCell(r + "rok")->SetAsInteger(2025);
    pit37->GetCell(r + "doch_przych_praca")->SetAsFloat(85000);
    pit37->GetCell(r + "praca_dochod_podatnik")->SetAsFloat(82000);
    pit37->GetCell(r + "podatek_nalezny")->SetAsFloat(4800);
    pit37->GetCell(r + "iban")->SetAsString(QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
    TVXTReport* o = raport(dPITO);
    const QString ro = QStringLiteral("kom_pitO_");
    osoba(*o, ro);
    o->GetCell(ro + "internet_podatnik")->SetAsFloat(760);
    o->GetCell(ro + "darowizny_art26_podatnik")->SetAsFloat(200);
    o->GetCell(ro + "nazwa_darowizna1")->SetAsString(QStringLiteral("Fundacja Dobra"));
    o->GetCell(ro + "kod_kraju_darowizna1")->SetAsString(QStringLiteral("PL"));
    o->GetCell(ro + "kwota_podatnik_darowizna1")->SetAsFloat(200);
    o->GetCell(ro + "dzieci_ile")->SetAsInteger(8);
    for (int i = 1; i <= 8; ++i) {
        o->GetCell(ro + QStringLiteral("pesel_dziecko%1").arg(i))->SetAsString(QStringLiteral("152110%12345").arg(i - 1));
        o->GetCell(ro + QStringLiteral("liczba_miesiecy_podatnik%1").arg(i))->SetAsInteger(12);
        o->GetCell(ro + QStringLiteral("przyslugujace_odliczenie_podatnik%1").arg(i))->SetAsFloat(1112.04);
    }
    pit37->AnnexList().Add(o);
    dodajPITDi2K(*pit37);

    QStringList wyniki;
    for (auto _ : state) {
        wyniki.clear();
        UtworzEDeklaracje(*pit37, &dane, &wyniki);
        benchmark::DoNotOptimize(wyniki);
    }
    const QString tresc = baza.modul.tblEDek.text(QStringLiteral("TRESC_PODPISANA"));
    state.counters["xml_bytes"] = double(tresc.toUtf8().size());
    state.counters["children_rows"] = double(tresc.count(QStringLiteral("<zo3x:P_E ")));
}
BENCHMARK(TworzenieIZapisPIT37)->Unit(benchmark::kMillisecond);

// Creates and stores the return for every run; the size of the stored
// document and the number of its attachments as counters.
void zmierzZZalacznikami(benchmark::State& state, TVXTReport& zeznanie, TKreatorDane& dane, BazaDanych& baza)
{
    QStringList wyniki;
    for (auto _ : state) {
        wyniki.clear();
        UtworzEDeklaracje(zeznanie, &dane, &wyniki);
        benchmark::DoNotOptimize(wyniki);
    }
    const QString tresc = baza.modul.tblEDek.text(QStringLiteral("TRESC_PODPISANA"));
    state.counters["xml_bytes"] = double(tresc.toUtf8().size());
    state.counters["attachments"] = double(tresc.count(QStringLiteral(":Zalacznik_")) / 2);
}

// A maximal joint PIT-36 as the bulk path stores it: both persons with
// income of every row, the 1.5% block, a foreign bank, and PIT/O, PIT/D,
// PIT-2K, two PIT/ZG and ORD-ZU nested; replaced on every run after the first.
std::unique_ptr<TVXTReport> maksymalnyPIT36()
{
    std::unique_ptr<TVXTReport> pit36(raport(dPIT36));
    const QString r = QStringLiteral("kom_pit36_");
    osoba(*pit36, r);
    pit36->GetCell(r + "NIP_PESEL_malz")->SetAsString(QStringLiteral("82020112345"));
    pit36->GetCell(r + "imie_malz")->SetAsString(QStringLiteral("ANNA"));
    pit36->GetCell(r + "nazwisko_malz")->SetAsString(QStringLiteral("KOWALSKA"));
    pit36->GetCell(r + "data_ur_malz")->SetAsDate(dayCountFromDate(QDate(1982, 2, 1)));
    for (const char* s : {"_podatnik", "_malz"}) {
        pit36->GetCell(r + "kraj" + s)->SetAsString(QStringLiteral("POLSKA"));
        pit36->GetCell(r + "miasto" + s)->SetAsString(QStringLiteral("WARSZAWA"));
        pit36->GetCell(r + "kod_poczt" + s)->SetAsString(QStringLiteral("00950"));
    }
    pit36->GetCell(r + "rok")->SetAsInteger(2025);
    pit36->GetCell(r + "sposob_2")->SetAsBoolean(true);
    for (const char* k : {"doch_przych_praca", "doch_1_dzial_przychod", "doch_przych_rolna", "doch_przych_dzielo",
                          "doch_przych_prawa", "doch_przych_odplatne_zbycie", "doch_przych_inne", "doch_1_suma_przychod",
                          "doch_przych_praca_malz", "doch_2_dzial_przychod", "doch_2_suma_przychod"})
        pit36->GetCell(r + k)->SetAsFloat(10000);
    for (int m = 1; m <= 12; ++m)
        pit36->GetCell(r + QStringLiteral("nalezne_zaliczki_podatnik_%1").arg(m))->SetAsFloat(500);
    pit36->GetCell(r + "krs")->SetAsString(QStringLiteral("0000270809"));
    pit36->GetCell(r + "jeden_procent")->SetAsFloat(87.5);
    pit36->GetCell(r + "iban")->SetAsString(QStringLiteral("DE89 3704 0044 0532 0130 00"));
    pit36->GetCell(r + "krajbank")->SetAsString(QStringLiteral("NIEMCY"));
    pit36->GetCell(r + "swift")->SetAsString(QStringLiteral("COBADEFFXXX"));
    pit36->GetCell(r + "zal_pitO")->SetAsInteger(1);
    pit36->GetCell(r + "zal_pitD")->SetAsInteger(1);
    pit36->GetCell(r + "zal_pit2K")->SetAsInteger(1);
    pit36->GetCell(r + "zal_pitZG")->SetAsInteger(2);
    TVXTReport* o = raport(dPITO);
    osoba(*o, QStringLiteral("kom_pitO_"));
    o->GetCell(QStringLiteral("kom_pitO_internet_podatnik"))->SetAsFloat(760);
    pit36->AnnexList().Add(o);
    dodajPITDi2K(*pit36);
    for (int i = 0; i < 2; ++i) {
        TVXTReport* zg = raport(dPITZG);
        zg->ReportNumber = i;
        osoba(*zg, QStringLiteral("kom_pitZG_"));
        zg->GetCell(QStringLiteral("kom_pitZG_kod_kraju"))->SetAsString(i ? QStringLiteral("DE") : QStringLiteral("CZ"));
        pit36->AnnexList().Add(zg);
    }
    TVXTReport* ordzu = raport(dORDZU);
    ordzu->GetCell(QStringLiteral("kom_ordzu_tresc"))->SetAsString(QStringLiteral("Korekta przychodu."));
    pit36->AnnexList().Add(ordzu);

    return pit36;
}

void TworzenieIZapisPIT36(benchmark::State& state)
{
    BazaDanych baza;
    TKreatorDane dane;
    podatnikKreatora(dane);

    std::unique_ptr<TVXTReport> pit36 = maksymalnyPIT36();

    zmierzZZalacznikami(state, *pit36, dane, baza);
}
BENCHMARK(TworzenieIZapisPIT36)->Unit(benchmark::kMillisecond);

// Every cell of a business or special attachment filled by its kind (texts
// "1", amounts 100, dates, boxes ticked), so every row and optional position
// is written.
TVXTReport* wypelnionyZalacznik(TDeklaracja rodzaj, int osoba, int numer)
{
    TVXTReport* z = raport(rodzaj);
    z->TypeTag = osoba;
    z->ReportNumber = numer;
    for (TVXTCustomCell* c : z->AllCells()) {
        switch (c->ControlType()) {
        case ctCheckBox:
            c->SetAsBoolean(true);
            break;
        case ctDate:
            c->SetAsDate(dayCountFromDate(QDate(2025, 1, 2)));
            break;
        case ctFloat:
        case ctMoney:
        case ctInteger:
            c->SetAsFloat(100);
            break;
        case ctString:
            c->SetAsString(QStringLiteral("1"));
            break;
        default:
            break;
        }
    }
    return z;
}

// The maximal joint PIT-36 above carrying, for both persons, PIT/B, PIT/BR,
// PIT/IP, PIT/SE, PIT/Z, PIT/MIT, PIT/WOT, PIT/PM, PIT/NZI, PIT/DS, SSE-R and
// PIT/M, the gathered kinds in two copies of each person; built, nested and
// stored (the record replaced on every run after the first).
void TworzenieIZapisPIT36ZeWszystkimiZalacznikami(benchmark::State& state)
{
    BazaDanych baza;
    TKreatorDane dane;
    podatnikKreatora(dane);

    std::unique_ptr<TVXTReport> pit36 = maksymalnyPIT36();
    for (const TDeklaracja rodzaj : {dPITB, dPITBR, dPITIP, dPITSE, dPITZ, dPITMIT, dPITWOT, dPITPM, dPITNZI, dPITDS,
                                     dSSER, dPITM})
        for (const int osoba : {tpPodatnik, tpMalzonek}) {
            const bool zbiera = rodzaj != dPITIP && rodzaj != dPITZ && rodzaj != dSSER && rodzaj != dPITM;
            for (int numer = 0; numer < (zbiera ? 2 : 1); ++numer)
                pit36->AnnexList().Add(wypelnionyZalacznik(rodzaj, osoba, numer));
        }

    zmierzZZalacznikami(state, *pit36, dane, baza);
}
BENCHMARK(TworzenieIZapisPIT36ZeWszystkimiZalacznikami)->Unit(benchmark::kMillisecond);

// A PIT-36L with business income, every monthly amount, the 1.5% block and
// PIT/O, three PIT/ZG and ORD-ZU nested; replaced on every run after the first.
void TworzenieIZapisPIT36L(benchmark::State& state)
{
    BazaDanych baza;
    TKreatorDane dane;
    podatnikKreatora(dane);

    std::unique_ptr<TVXTReport> pit36l(raport(dPIT36L));
    const QString r = QStringLiteral("kom_pit36L_");
    pit36l->GetCell(r + "NIP_podatnik")->SetAsString(QStringLiteral("526-104-08-28"));
    pit36l->GetCell(r + "imie_podatnik")->SetAsString(QStringLiteral("JAN"));
    pit36l->GetCell(r + "nazwisko_podatnik")->SetAsString(QStringLiteral("KOWALSKI"));
    pit36l->GetCell(r + "data_ur_podatnik")->SetAsDate(dayCountFromDate(QDate(1980, 5, 17)));
    pit36l->GetCell(r + "rok")->SetAsInteger(2025);
    for (const char* k : {"dzialanosc_przy", "dzialanosc_koszt", "dzialanosc_dochod", "podstawa_podatku", "podatek_nalezny"})
        pit36l->GetCell(r + k)->SetAsFloat(10000);
    for (int m = 1; m <= 12; ++m)
        for (const char* k : {"nalezne_zaliczki_podatnik_%1", "zaplacona_zaliczka_podatnik_%1"})
            pit36l->GetCell(r + QString::fromLatin1(k).arg(m))->SetAsFloat(500);
    pit36l->GetCell(r + "krs")->SetAsString(QStringLiteral("0000270809"));
    pit36l->GetCell(r + "jeden_procent")->SetAsFloat(87.5);
    pit36l->GetCell(r + "zal_pitO")->SetAsInteger(1);
    pit36l->GetCell(r + "zal_pitzg")->SetAsInteger(3);
    TVXTReport* o = raport(dPITO);
    osoba(*o, QStringLiteral("kom_pitO_"));
    o->GetCell(QStringLiteral("kom_pitO_internet_podatnik"))->SetAsFloat(760);
    pit36l->AnnexList().Add(o);
    for (int i = 0; i < 3; ++i) {
        TVXTReport* zg = raport(dPITZG);
        zg->ReportNumber = i;
        osoba(*zg, QStringLiteral("kom_pitZG_"));
        zg->GetCell(QStringLiteral("kom_pitZG_kod_kraju"))->SetAsString(i ? QStringLiteral("DE") : QStringLiteral("CZ"));
        pit36l->AnnexList().Add(zg);
    }
    TVXTReport* ordzu = raport(dORDZU);
    ordzu->GetCell(QStringLiteral("kom_ordzu_tresc"))->SetAsString(QStringLiteral("Korekta przychodu."));
    pit36l->AnnexList().Add(ordzu);

    QStringList wyniki;
    for (auto _ : state) {
        wyniki.clear();
        UtworzEDeklaracje(*pit36l, &dane, &wyniki);
        benchmark::DoNotOptimize(wyniki);
    }
    const QString tresc = baza.modul.tblEDek.text(QStringLiteral("TRESC_PODPISANA"));
    state.counters["xml_bytes"] = double(tresc.toUtf8().size());
    state.counters["attachments"] = double(tresc.count(QStringLiteral(":Zalacznik_")) / 2);
}
BENCHMARK(TworzenieIZapisPIT36L)->Unit(benchmark::kMillisecond);

// The payer's forms as the bulk path stores them: one employee's PIT-11
// and a full PIT-8AR year (492 monthly amounts), each on its built-in
// layout, replaced in the table on every run after the first.
void TworzenieIZapisPlatnika(benchmark::State& state, TDeklaracja rodzaj)
{
    BazaDanych baza;
    // The wizard holds the employee the statement is for (none for PIT-8AR),
    // so every run after the first replaces the stored record.
    TKreatorDane dane;
    if (rodzaj == dPIT11) {
        dane.Globalne().SetWartoscAsString(QStringLiteral("pod_Imie1"), QStringLiteral("ANNA"));
        dane.Globalne().SetWartoscAsString(QStringLiteral("pod_Nazwisko"), QStringLiteral("NOWAK"));
        dane.Globalne().SetWartoscAsString(QStringLiteral("pod_PESEL_NIP"), QStringLiteral("80051712345"));
    }

    std::unique_ptr<TVXTReport> r(raport(rodzaj));
    const QString rdzen = rodzaj == dPIT11 ? QStringLiteral("kom_pit11_") : QStringLiteral("kom_pit8ar_");
    r->GetCell(rdzen + "nip")->SetAsString(QStringLiteral("5261040828"));
    r->GetCell(rdzen + "rok")->SetAsString(QStringLiteral("2025"));
    r->GetCell(rdzen + "nazwa")->SetAsString(QStringLiteral("Firma Handlowa Sp. z o.o."));
    r->GetCell(rdzen + "urzad")->SetAsString(QStringLiteral("Urząd Skarbowy Warszawa-Mokotów"));
    if (rodzaj == dPIT11) {
        r->GetCell(rdzen + "nip_pesel_podatnik")->SetAsString(QStringLiteral("80051712345"));
        r->GetCell(rdzen + "imie_podatnik")->SetAsString(QStringLiteral("ANNA"));
        r->GetCell(rdzen + "nazwisko_podatnik")->SetAsString(QStringLiteral("NOWAK"));
        r->GetCell(rdzen + "kraj_podatnik")->SetAsString(QStringLiteral("POLSKA"));
        r->GetCell(rdzen + "kup_1")->SetAsBoolean(true);
        r->GetCell(rdzen + "przy_praca1")->SetAsFloat(60000);
        r->GetCell(rdzen + "dochod_praca")->SetAsFloat(57000);
        r->GetCell(rdzen + "zaliczka_praca")->SetAsFloat(4500);
    } else {
        for (int m = 1; m <= 12; ++m)
            r->GetCell(rdzen + QStringLiteral("pod_wygrane_%1").arg(m, 2, 10, QLatin1Char('0')))->SetAsFloat(100 * m);
    }

    QStringList wyniki;
    for (auto _ : state) {
        wyniki.clear();
        UtworzEDeklaracje(*r, &dane, &wyniki);
        benchmark::DoNotOptimize(wyniki);
    }
    state.counters["xml_bytes"] = double(baza.modul.tblEDek.text(QStringLiteral("TRESC_PODPISANA")).toUtf8().size());
}
BENCHMARK_CAPTURE(TworzenieIZapisPlatnika, PIT11, dPIT11)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TworzenieIZapisPlatnika, PIT8AR, dPIT8AR)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
