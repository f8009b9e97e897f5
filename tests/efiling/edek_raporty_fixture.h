/*
 * Builds stored e-declaration rows whose DANE and DANE_ZAL hold filled form layouts for the report
 * tests. UkladZKomorkami loads a named layout into a TVXTReport, sets each cell according to the
 * prefix of its value, and returns the report as XML text. WierszeRaportow makes four rows from
 * such texts. ZapiszWierszeRaportow appends those rows through ZapiszWiersz, which opens the
 * dataset if needed, joins attachments with SeparatorZalacznikow and posts each row.
 */
#pragma once

// Stored e-declarations whose forms the reports restore: the layout texts
// of filled forms in DANE and DANE_ZAL, as the store leaves them. Shared by
// the reports' tests and their benchmark.

#include "edeclaration/zapis_edeklaracji.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/db/dataset.h"
#include "platform/text/date_text.h"
#include "resources/layout_resources.h"

#include <QDate>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace davevo::test {

// A form on its layout with the given cells: numbers, texts ("t:..."),
// dates ("d:yyyy-mm-dd") and ticks ("x").
inline QString UkladZKomorkami(const QString& uklad, const std::vector<std::pair<QString, QString>>& komorki)
{
    TVXTReport r;
    // Loading the layout's script gives the report its cells before any of them is set.
    r.SetScript(QString::fromUtf8(resources::layoutResource(uklad)));
    for (const auto& [nazwa, wartosc] : komorki) {
        TVXTCustomCell* c = r.GetCell(nazwa);
        if (wartosc.startsWith(QLatin1String("t:")))
            c->SetAsString(wartosc.mid(2));
        else if (wartosc.startsWith(QLatin1String("d:")))
            c->SetAsDate(dayCountFromDate(QDate::fromString(wartosc.mid(2), QStringLiteral("yyyy-MM-dd"))));
        else if (wartosc == QLatin1String("x"))
            c->SetAsBoolean(true);
        else
            c->SetAsFloat(wartosc.toDouble());
    }
    return QString::fromUtf8(r.Report().toXml());
}

// Field order matters, because WierszeRaportow fills rows by brace initialisation in this order.
struct WierszRaportu {
    QString dekl, nazwisko, imie, pesel, dataWys, nrRef, nrRefUpo, kodBledu;
    int korekta = 0;
    int zaznaczony = 1;
    QString dane;
    QStringList zalaczniki;
};

inline void ZapiszWiersz(db::Dataset& t, const WierszRaportu& w)
{
    // Opens the dataset only when it is closed, so the fixture can call this on a new table.
    if (!t.active())
        t.open();
    t.append();
    const std::pair<const char*, QVariant> pola[] = {
        {"DEKL_GL", w.dekl}, {"NAZWISKO", w.nazwisko}, {"IMIE1", w.imie}, {"DATA_UR", "1980-05-17"},
        {"PESEL_NIP", w.pesel}, {"DATA", "2026-02-01 10:00"}, {"DATA_WYS", w.dataWys}, {"NR_REF", w.nrRef},
        {"NR_REF_UPO", w.nrRefUpo}, {"KOD_BLEDU", w.kodBledu}, {"PRZYJETO", 0}, {"KWOTA_1PROC", 0}, {"KWOTA_AUT", 0}, {"CZY_KOREKTA", w.korekta},
        {"CZY_ZAZNACZONO", w.zaznaczony}, {"DANE", w.dane}, {"DANE_ZAL", w.zalaczniki.join(SeparatorZalacznikow)}};
    for (const auto& [k, v] : pola)
        t.setValue(QString::fromLatin1(k), v);
    t.post();
}

inline std::vector<WierszRaportu> WierszeRaportow()
{
    const QString p37 = QStringLiteral("kom_pit37_");
    // A PIT-37 with spouse data, a refund, a 1% allotment with its organisation and purpose, a
    // ticked option, and zal_pitO set to 1.
    const QString pit37 = UkladZKomorkami(
        "VXT_PIT37", {{p37 + "razem_przy_podatnik", "85000"}, {p37 + "razem_przy_malzonek", "12000.5"},
                      {p37 + "razem_podatnik", "1000"}, {p37 + "razem_malzonek", "250.25"}, {p37 + "do_zaplaty", "0"},
                      {p37 + "nadplata", "1234.5"}, {p37 + "przyslugujaca_kwota_roznicy", "15"},
                      {p37 + "laczna_kwota_zwrotu", "1249.5"}, {p37 + "zal_pitO", "1"}, {p37 + "kwta_1_procent", "123.4"},
                      {p37 + "krs", "t:0000012345"}, {p37 + "cel", "t:Na leczenie; rehabilitację"},
                      {p37 + "urzad", "t:Urząd Skarbowy Warszawa-Mokotów"}, {p37 + "iban", "t:PL61109010140000071219812874"},
                      {p37 + "sposob_2", "x"}, {p37 + "NIP_PESEL_malzonek", "t:90010112345"},
                      {p37 + "nazwisko_malzonek", "t:KOWALSKA"}, {p37 + "imie_malzonek", "t:ANNA"},
                      {p37 + "data_ur_malzonek", "d:1990-01-01"}});
    const QString pitO = UkladZKomorkami(
        "VXT_PITO", {{"kom_pitO_pesel_dziecko1", "t:15211012345"}, {"kom_pitO_nazwisko_dziecko1", "t:KOWALSKI"},
                     {"kom_pitO_imie_dziecko1", "t:PIOTR"}, {"kom_pitO_data_ur_dziecko1", "d:2015-11-10"},
                     {"kom_pitO_liczba_miesiecy_podatnik1", "12"}, {"kom_pitO_pesel_dziecko2", "t:20261512345"}});
    const QString p36 = QStringLiteral("kom_pit36_");
    const QString pit36 = UkladZKomorkami(
        "VXT_PIT36", {{p36 + "doch_1_suma_przychod", "50000"}, {p36 + "doch_2_suma_przychod", "0"},
                      {p36 + "zwolnione_praca", "100"}, {p36 + "zwolnione_praktyki", "0.5"}, {p36 + "kwota_do_zaplaty", "321"},
                      {p36 + "jeden_procent", "4.8"}, {p36 + "krs", "t:0000098765"}, {p36 + "cel", "t:"},
                      {p36 + "urzad", "t:Urząd Skarbowy w Bolesławcu"}});
    // A PIT-11 layout with no cells set.
    const QString pit11 = UkladZKomorkami("VXT_PIT11", {});
    // The rows are: a sent PIT-37 correction waiting with code 304, plus its PIT/O; an unsent
    // PIT-36 with code 200 and a non-ASCII first name; a PIT-11 with a receipt; and an unticked
    // PIT-37.
    return {
        {"PIT-37", "KOWALSKI", "JAN", "80051712345", "2026-03-01 09:00", "REF-1", "", "304", 1, 1, pit37, {pitO}},
        {"PIT-36", "NOWAK", "Iñes", "5260250995", "", "", "", "200", 0, 1, pit36, {}},
        {"PIT-11", "ŁUKASZEWICZ", "ŁUCJA", "75010112345", "2026-03-02 08:30", "REF-3", "UPO-3", "200", 0, 1, pit11, {}},
        {"PIT-37", "POMINIĘTY", "NIE", "70010112345", "", "", "", "", 0, 0, pit37, {pitO}},
    };
}

inline void ZapiszWierszeRaportow(db::Dataset& t)
{
    // Appends the rows in list order, so the first record is the PIT-37 correction.
    for (const WierszRaportu& w : WierszeRaportow())
        ZapiszWiersz(t, w);
}

} // namespace davevo::test
