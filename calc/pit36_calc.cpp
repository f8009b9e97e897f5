/*
 * Drives PIT-36 and its estate variant PIT-36S, which are told apart by the report's tag. CalcData
 * runs the base calculation, then either ObliczPIT36S or, for PIT-36, the agricultural cell types
 * followed by the income, deduction and tax steps. Both variants finish with zakonczenie. LoadData
 * refills the header from the wizard's global data, sets first-time defaults in the active-forms
 * method, and then switches editability. ListaMalzonka, built once, holds the spouse cells that
 * DisableEnableEditCells enables or disables according to CzyMalzonek.
 */
#include "calc/pit36_calc.h"

#include "calc/opp_wspolne.h"
#include "calc/pit36_kroki.h"
#include "calc/rozdziel_limit.h"

namespace davevo {

using pit36::p36;
using pit36::wpis;

namespace {

bool czyPIT36S(const TVXTReport* r) { return r->Tag == dPIT36S; }

// These OPP cells are shared by the defaults, the editability switch, the goal refill and
// printing.
const KomorkiOPP OPP36{p36("krs"), p36("zgoda"), p36("cel")};

// The goal is refilled from the configured list when the user changes the
// organisation; the attachment counts of SSE-R and PIT/SE follow the forms
// chosen in the active-forms method only.
void zakonczenie(TVXTReport* r, TVXTCustomCell* ACell)
{
    if (TVXTCalcDataBaza::Metoda() == kmAktywna) {
        SetI(r, p36("zal_SSER"), pit36::IleZal(r, "SSE-R", 0));
        SetI(r, p36("zal_pitSE"), pit36::IleZal(r, "PIT/SE", 0));
    }
    // The goal is refilled only when CzyUzupelnicCelPoEdycjiKRS accepts the edited cell against
    // the krs cell; the new goal is looked up by the krs text.
    if (CzyUzupelnicCelPoEdycjiKRS(ACell, OPP36.krs))
        UstawCelOPP(r->GetCell(OPP36.cel), S(r, OPP36.krs));
}

QString etykieta(const QString& identyfikator, const QString& kto)
{
    // Two texts that differ only in which of NIP and PESEL is marked, with kto appended to both,
    // go to EtykietaIdentyfikatora along with the identifier.
    return TVXTCalcDataBaza::EtykietaIdentyfikatora(
        identyfikator,
        QStringLiteral("</sS>Identyfikator podatkowy NIP</s> / numer PESEL </s>(niepotrzebne skreślić) ") + kto,
        QStringLiteral("Identyfikator podatkowy NIP / </sS>numer PESEL</s> (niepotrzebne skreślić) ") + kto);
}

struct Pole {
    const char* komorka; // after "kom_pit36_", before the person's suffix
    const char* wartosc; // after the person's prefix in the wizard
};

// Each pair builds a cell name from p36, komorka and the person's suffix, and a wizard key from
// "pod" or "mal" plus wartosc. For example, {"dom", "_nrdomu"} fills kom_pit36_dom_podatnik from
// pod_nrdomu.
constexpr Pole Adres[] = {
    {"kraj", "_kraj"},     {"wojew", "_wojewodztwo"}, {"powiat", "_powiat"},   {"gmina", "_gmina"},
    {"ulica", "_ulica"},   {"dom", "_nrdomu"},        {"lokal", "_nrlokalu"},  {"miasto", "_miejscowosc"},
    {"kod_poczt", "_kodpocztowy"},
};

// The header from the wizard's person data. The estate's return has no
// address or spouse and takes the identifier only when it is a NIP.
void naglowek(TVXTReport* r)
{
    TKreatorDaneNode& g = TVXTCalcDataBaza::Globalne();
    auto tekst = [&](const QString& komorka, const QString& wartosc) { SetS(r, komorka, g.GetWartoscAsString(wartosc)); };
    const bool majatek = czyPIT36S(r);

    SetI(r, p36("rok"), g.GetWartoscAsInteger(QStringLiteral("rok_deklaracyjny")));
    tekst(p36("urzad"), QStringLiteral("urzad_skarbowy"));
    const QString id = g.GetWartoscAsString(QStringLiteral("pod_PESEL_NIP"));
    TVXTCustomCell* idPodatnika = r->GetCell(p36("NIP_PESEL_podatnik"));
    // On the estate return, an identifier whose trimmed length is not 10, such as an 11-character
    // one, leaves the cell as it was.
    if (!majatek || id.trimmed().size() == 10)
        idPodatnika->SetAsString(id);
    // Only the taxpayer's return gets the label.
    if (!majatek)
        idPodatnika->CellText = etykieta(idPodatnika->AsString(), QStringLiteral("podatnika"));
    tekst(p36("nazwisko_podatnik"), QStringLiteral("pod_Nazwisko"));
    tekst(p36("imie_podatnik"), QStringLiteral("pod_Imie1"));
    r->GetCell(p36("data_ur_podatnik"))->SetAsDate(g.GetWartoscAsDate(QStringLiteral("pod_dataur")));
    if (!majatek) {
        for (const Pole& p : Adres)
            tekst(p36(QLatin1String(p.komorka) + QStringLiteral("_podatnik")), QStringLiteral("pod") + QLatin1String(p.wartosc));
    }
    // Without the wizard's consent to give them, the telephone and e-mail
    // keep what was typed on the form.
    if (g.GetWartoscAsInteger(QStringLiteral("pod_czy_telefon_email")) == 1) {
        tekst(p36("mail"), QStringLiteral("pod_email"));
        tekst(p36("telefon"), QStringLiteral("pod_telefon"));
    }
    // The estate return stops here, before any spouse data.
    if (majatek)
        return;
    tekst(p36("NIP_PESEL_malz"), QStringLiteral("mal_PESEL_NIP"));
    tekst(p36("nazwisko_malz"), QStringLiteral("mal_Nazwisko"));
    tekst(p36("imie_malz"), QStringLiteral("mal_Imie1"));
    r->GetCell(p36("data_ur_malz"))->SetAsDate(g.GetWartoscAsDate(QStringLiteral("mal_dataur")));
    for (const Pole& p : Adres)
        tekst(p36(QLatin1String(p.komorka) + QStringLiteral("_malz")), QStringLiteral("mal") + QLatin1String(p.wartosc));
    TVXTCustomCell* idMalzonka = r->GetCell(p36("NIP_PESEL_malz"));
    // An empty spouse identifier gets no label.
    if (!idMalzonka->AsString().isEmpty())
        idMalzonka->CellText = etykieta(idMalzonka->AsString(), QStringLiteral("małżonka"));
}

// A person's agricultural revenue and costs are the totals of the person's
// PIT/DS while there is one, and typed otherwise. The spouse's follow only
// while the spouse's cells are open at all.
void typyKomorekRolnych(TVXTReport* r)
{
    for (bool malz : {false, true}) {
        if (malz && !TVXTCalcDataBaza::CzyMalzonek())
            continue;
        // A single PIT/DS of the person is enough to make both cells calculated.
        const TVXTCellType typ = pit36::IleZal(r, "PIT/DS", pit36::osoba(malz)) >= 1 ? etCalculated : etEditable;
        r->GetCell(wpis("doch_przych_rolna", malz))->SetCellType(typ);
        r->GetCell(wpis("doch_koszt_rolna", malz))->SetCellType(typ);
    }
}

// Built once by a lambda run at static initialisation; the order of the additions is the order in
// which both switches walk the list.
const QStringList ListaMalzonka = [] {
    QStringList l;
    auto dodaj = [&](std::initializer_list<const char*> items) {
        // Each item becomes the spouse's cell. For example, "ub_spol" becomes
        // kom_pit36_ub_spol_malz.
        for (const char* item : items)
            l << wpis(item, true);
    };
    dodaj({"sposob_art29", "zwolnienie_art44_ust7a", "5lat_zwolnienie_art44_ust7f", "5lat_zwrot",
           "zwolnienie_art21_ust1_1pkt63a", "metoda_art14_ust1j", "metoda_art14b_ust2", "rezygnacja_art14b_ust2",
           "prowadzenie_ksiag_24a_ust5", "kwartalne_zaliczki_44_ust3g", "uproszczone_zaliczki_44_ust6b",
           "sprawozdanie_apap", "ulga_mlodzi", "ulga_powrot", "ulga_4plus", "ulga_senior"});
    dodaj({"zwolnione_praca", "zwolnione_zlecenie", "zwolnione_praktyki", "zwolnione_macierzynski",
           "zwolnione_pozarolnicza"});
    dodaj({"doch_przych_praca", "doch_koszt_praca", "doch_przych_praca_art22_ust9", "doch_koszt_praca_art22_ust9",
           "doch_zaliczka_praca", "doch_dzialanosc_zaliczka", "doch_przych_emerytury", "doch_zaliczka_emerytury",
           "doch_przych_rolna", "doch_koszt_rolna", "doch_zaliczka_rolna", "doch_przych_dzielo", "doch_koszt_dzielo",
           "doch_przych_dzielo2", "doch_koszt_dzielo2", "doch_zaliczka_dzielo", "doch_przych_prawa",
           "doch_koszt_prawa", "doch_przych_prawa_art22_ust9", "doch_koszt_prawa_art22_ust9", "doch_zaliczka_prawa",
           "doch_przych_odplatne_zbycie", "doch_koszt_odplatne_zbycie", "doch_przych_nierejestrowana",
           "doch_koszt_nierejestrowana", "doch_przych_rosliny", "doch_koszt_rosliny", "doch_przych_inne",
           "doch_przych_inne_praktyki", "doch_przych_inne_zasilki_maciez", "doch_koszt_inne", "doch_zaliczka_inne"});
    dodaj({"straty_lata_ub", "ub_spol", "skladki_na_ub_sp_i_zdr"});
    dodaj({"odliczenie_kosztow_produkcji_probnej_art26g", "odliczenie_kup_art28gb",
           "odliczenie_kup_dzialalnosc_sportowa_art26ha", "odliczenie_transakcje_platnicze_art26hd",
           "odliczenie_kup_robotyzacja_art52jb", "dodatkowa_obnizka", "dochod_zw", "utrata_prawa",
           "kwoty_zwiekszajace", "kwoty_wplywajace_na_zmniejszenie_straty_dzialanosci",
           "kwoty_wplywajace_na_zmniejszenie_straty_rolnicze"});
    dodaj({"wierzytelnosci_art26i_ust2_pkt1_oraz_ust8", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7",
           "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_rolnej", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_rolnej",
           "wierzytelnosci_art26i_ust2_pkt1_oraz_ust8_roslin", "wierzytelnosci_art26i_ust2_pkt2_oraz_ust7_roslin",
           "wierzytelnosci_art26i_ust1_pkt2_oraz_ust7", "wierzytelnosci_art26i_ust1_pkt1_oraz_ust8"});
    for (int i = 0; i < 4; ++i)
        dodaj({"wierzytelnosci_wartosc_nierodliczonych"});
    // The monthly tables put the spouse inside the name. For example, nalezne_zaliczki for month 1
    // is kom_pit36_nalezne_zaliczki_malzonek_1.
    for (int m = 1; m <= 12; ++m) {
        for (const char* tabela : {"nalezne_zaliczki", "nalezny_podatek", "zaplacony_podatek", "zaplacona_zaliczka"})
            l << p36(QLatin1String(tabela) + QStringLiteral("_malzonek_") + QString::number(m));
    }
    dodaj({"skladki_na_ub_sp_i_zdr", "podatek_art29_30_30a", "podatek_art30a_ust1", "podatek_art30a_ust9",
           "podatek_od_doch_cofniete_pozwolenie_art21ust5c"});
    // Here the suffix follows the month. For example, month 3 gives
    // kom_pit36_podatek_art22e_3_malz.
    for (int m = 1; m <= 12; ++m) {
        const QString n = QString::number(m);
        l << p36(QStringLiteral("podatek_art44_ust1b_") + n + QStringLiteral("_malz"))
          << p36(QStringLiteral("podatek_art22e_") + n + QStringLiteral("_malz"))
          << p36(QStringLiteral("podatek_art44_ust1_1a_7_") + n + QStringLiteral("_malz"));
    }
    dodaj({"rezygnacja", "karta_rodziny"});
    return l;
}();

} // namespace

const TVXTCalcDataPIT36& TVXTCalcDataPIT36::Klasa()
{
    static const TVXTCalcDataPIT36 klasa;
    return klasa;
}

const QStringList& TVXTCalcDataPIT36::KomorkiMalzonka() { return ListaMalzonka; }

void TVXTCalcDataPIT36::CalcData(TVXTReport* r, TVXTCustomCell* ACell) const
{
    // The base calculation runs before the steps of either variant.
    TVXTCalcDataBaza::CalcData(r, ACell);
    if (czyPIT36S(r)) {
        pit36::ObliczPIT36S(r, ACell);
    } else {
        // A PIT/DS added or removed since the load changes who fills the
        // agricultural cells.
        typyKomorekRolnych(r);
        pit36::DochodyZeZrodel(r, ACell);
        pit36::OdliczeniaIPodstawa(r, ACell);
        pit36::PodatekIRozliczenie(r);
    }
    // zakonczenie runs for both variants, after their calculation.
    zakonczenie(r, ACell);
}

void TVXTCalcDataPIT36::LoadData(TVXTReport* r) const
{
    TVXTCalcDataBaza::LoadData(r);
    // The header is refilled from the wizard on every load, not only the first.
    naglowek(r);
    if (!czyPIT36S(r))
        typyKomorekRolnych(r);
    // Defaults apply only in the active-forms method, and cel_1 and the sposob box only outside
    // mass import: sposob_2 with a spouse, sposob_1 without one.
    if (CzyPierwszyRaz(r)) {
        if (Metoda() == kmAktywna) {
            if (!Dane().CzyMasowyImport) {
                SetB(r, p36("cel_1"), true);
                if (!czyPIT36S(r))
                    SetB(r, CzyMalzonek() ? p36("sposob_2") : p36("sposob_1"), true);
            }
            DomyslneOPP(r, OPP36);
            if (!czyPIT36S(r))
                SetS(r, p36("bank_waluta"), QStringLiteral("PLN"));
        }
        // ZakonczPierwszyRaz runs whatever the method, after any defaults.
        ZakonczPierwszyRaz(r);
    }
    // Editability is set on every load, after the defaults.
    EdytowalnoscOPP(r, OPP36);
    DisableEnableEditCells(r);
}

void TVXTCalcDataPIT36::DisableEnableEditCells(TVXTReport* r) const
{
    TVXTCalcDataBaza::DisableEnableEditCells(r);
    // PIT-36S has no spouse cells to switch.
    if (czyPIT36S(r))
        return;
    const bool malzonek = CzyMalzonek();
    // Every cell of ListaMalzonka follows CzyMalzonek: editable with a spouse and fixed without
    // one.
    for (const QString& c : ListaMalzonka) {
        if (malzonek)
            EnableEditCell(r, c);
        else
            DisableEditCell(r, c);
    }
    // Cells of the list the calculation writes stay calculated: the spouse's
    // income to be taxed always, the agricultural revenue and costs while the
    // spouse has a PIT/DS.
    if (malzonek)
        r->GetCell(p36("wierzytelnosci_wartosc_nierodliczonych_malz"))->SetCellType(etCalculated);
    // Runs after the loop, so its cell types are the ones that hold for the two agricultural
    // cells.
    typyKomorekRolnych(r);
}

void TVXTCalcDataPIT36::PrintReport(TVXTReport* r) const
{
    TVXTCalcDataBaza::PrintReport(r);
    // The OPP part is printed after the base print, with the year cell and the jeden_procent cell.
    DrukOPP(r, p36("rok"), QStringLiteral("kom_pit36_"), OPP36, p36("jeden_procent"));
}

} // namespace davevo
