#include "tests/edeclaration/edek_fixture.h"

#include <QRegularExpression>

using namespace davevo;
using namespace davevo::test;

namespace {

// Cell name (lower case) -> class of the cell in the built-in layout.
QHash<QString, QString> komorkiUkladu(TDeklaracja rodzaj)
{
    const QString uklad = QString::fromUtf8(
        resources::layoutResource(QStringLiteral("VXT_") + QString(SkryptyDeklaracji[rodzaj])));
    QHash<QString, QString> komorki;
    for (const auto& m : QRegularExpression(QStringLiteral("<(TVXT\\w+)[^>]*?\\sName=\"([^\"]+)\"")).globalMatch(uklad))
        komorki.insert(m.captured(2).toLower(), m.captured(1));
    return komorki;
}

// Whether a cell of that class can be read in that type (text always can).
bool czytelna(const QString& klasa, const QString& typ)
{
    if (klasa == QLatin1String("TVXTCellString"))
        return false;
    if (klasa.contains(QLatin1String("CheckBox")))
        return typ == QLatin1String("Boolean") || typ == QLatin1String("Integer");
    return true;
}

// Every cell a writer read, held against the built-in layout of its report.
QStringList brakujace(const FakeReport& f)
{
    QStringList wynik;
    const QHash<QString, QString> komorki = komorkiUkladu(TDeklaracja(f.Tag()));
    for (const QString& n : f.read) {
        if (!komorki.contains(n))
            wynik << QString(NazwyDeklaracji[f.Tag()]) + QLatin1Char(' ') + n;
        else if (f.readAs.contains(n) && !czytelna(komorki.value(n), f.readAs.value(n)))
            wynik << QString(NazwyDeklaracji[f.Tag()]) + QLatin1Char(' ') + n + QStringLiteral(" read as ") + f.readAs.value(n);
    }
    for (const auto& z : f.annexes())
        wynik << brakujace(*z);
    wynik.sort();
    return wynik;
}

// Every cell of a layout set by its class: boxes to `pola`, texts to
// `tekst`, dates to 2 January 2025, numbers to `liczba`.
void wypelnijUklad(FakeReport& f, const QHash<QString, QString>& komorki, bool pola, const char* tekst, double liczba)
{
    for (auto it = komorki.begin(); it != komorki.end(); ++it) {
        const QString& klasa = it.value();
        if (klasa.contains(QLatin1String("CheckBox")))
            f.set(it.key(), pola);
        else if (klasa == QLatin1String("TVXTCellString"))
            f.set(it.key(), QString::fromLatin1(tekst));
        else if (klasa == QLatin1String("TVXTCellDate"))
            f.set(it.key(), QDate(2025, 1, 2));
        else
            f.set(it.key(), liczba);
    }
}

class KomorkiUkladowTest : public EdekTest {};

TEST_F(KomorkiUkladowTest, the_writers_read_only_cells_the_built_in_layouts_hold)
{
    // Everything ticked and filled so each writer walks all of its branches.
    FakeReport pit37(dPIT37);
    for (const char* k : {"kom_pit37_cel_2", "kom_pit37_ulga_mlodzi", "kom_pit37_ulga_mlodzi_malz"})
        pit37.set(k, true);
    for (const char* k : {"kom_pit37_NIP_PESEL_malzonek", "kom_pit37_imie_malzonek", "kom_pit37_nazwisko_malzonek",
                          "kom_pit37_kraj_podatnik", "kom_pit37_doliczenie_do_podatku_tytul", "kom_pit37_iban",
                          "kom_pit37_krajbank", "kom_pit37_cel", "kom_pit37_telefon", "kom_pit37_mail"})
        pit37.set(k, "X");
    pit37.set("kom_pit37_cel_2", false).set("kom_pit37_kwta_1_procent", 5.0).set("kom_pit37_doliczenie_do_podatku", 1.0)
        .set("kom_pit37_do_zaplaty", 1.0);
    FakeReport& o = pit37.annex(dPITO);
    for (const char* k : {"kom_pitO_darowizny_art26_podatnik", "kom_pitO_dzieci_ile"})
        o.set(k, 1.0);
    for (const char* k : {"kom_pitO_inne_rodzaj", "kom_pitO_inne_pod_rodzaj", "kom_pitO_nazwa_darowizna1",
                          "kom_pitO_kod_kraju_darowizna1", "kom_pitO_imie_dziecko1", "kom_pitO_nazwisko_dziecko1"})
        o.set(k, "X");
    o.set("kom_pitO_kwota_podatnik_darowizna1", 1.0).set("kom_pitO_data_ur_dziecko1", QDate(2020, 1, 1));
    pit37.annex(dPITD).set("kom_pitD_prawa_nabyte_rodzaj", "X");
    pit37.annex(dPIT2K);
    pit37.annex(dORDZU);
    utworz(pit37);
    pit37.set("kom_pit37_kwta_1_procent", 0.0).set("kom_pit37_do_zaplaty", 0.0).set("kom_pit37_ulga_mlodzi", false);
    utworz(pit37);

    FakeReport pit38(dPIT38);
    pit38.set("kom_pit38_krs", "0000270809").set("kom_pit38_jeden_procent", 1.0).set("kom_pit38_cel", "X")
        .set("kom_pit38_iban", "X").set("kom_pit38_krajbank", "X").set("kom_pit38_bank_waluta", "X")
        .set("kom_pit38_dochod_razem", 1.0).set("kom_pit38_do_zaplaty", 1.0).set("kom_pit38_kraj_podatnik", "X");
    pit38.annex(dPITZG);
    pit38.annex(dORDZU);
    utworz(pit38);
    pit38.set("kom_pit38_dochod_razem", 0.0).set("kom_pit38_do_zaplaty", 0.0).set("kom_pit38_kraj_podatnik", "Polska");
    utworz(pit38);

    EXPECT_EQ(brakujace(pit37) + brakujace(pit38), QStringList());
}

} // namespace

namespace {

TEST_F(KomorkiUkladowTest, the_payer_registration_business_lump_sum_and_other_forms_read_only_cells_their_layouts_hold)
{
    // Every cell of the layout set by its class, in three passes so each
    // writer walks both sides of its branches: boxes ticked and texts "X"
    // (foreign addresses), boxes clear and texts "POLSKA" (Polish ones),
    // boxes clear and texts "X".
    const TDeklaracja rodzaje[] = {dPIT11, dPIT4R, dPIT8AR, dIFT1, dIFT1R, dZAP3,    dNIP7,  dPITOP,
                                   dPIT16A, dPIT19A, dDSF1, dPITDZ, dPITCSR, dPITCSRS, dPITRB, dPITRBS,
                                   dPIT36, dPIT36S, dPIT28, dPIT28S};
    QStringList wynik;
    for (const TDeklaracja rodzaj : rodzaje) {
        const QHash<QString, QString> komorki = komorkiUkladu(rodzaj);
        for (const auto& [pola, tekst] : {std::pair{true, "X"}, std::pair{false, "POLSKA"}, std::pair{false, "X"}}) {
            FakeReport f(rodzaj);
            wypelnijUklad(f, komorki, pola, tekst, 1.0);
            f.annex(dORDZU);
            utworz(f);
            wynik << brakujace(f);
        }
    }
    wynik.removeDuplicates();
    EXPECT_EQ(wynik, QStringList());
}

TEST_F(KomorkiUkladowTest, the_justification_of_a_correction_is_an_editable_text_of_several_lines)
{
    FakeReport pit37(dPIT37);
    osoba(pit37, "kom_pit37_", "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    pit37.set("kom_pit37_cel_2", true);
    pit37.annex(dORDZU).set("kom_ordzu_tresc", "Pominięto przychód.\r\nKorekta poz. 52.\r\nJan");
    std::unique_ptr<TVXTReport> r = naUkladzie(pit37);

    TVXTCustomCell* c = r->AnnexList().GetAnnex(0)->GetCell("kom_ordzu_tresc");
    EXPECT_EQ(c->ControlType(), ctString);
    EXPECT_EQ(c->CellType, etEditable);
    EXPECT_GE(c->height, 4 * 12.0) << "room for several lines of the value";

    UtworzEDeklaracje(*r, &dane);
    const QString tresc = edek().text("TRESC_PODPISANA");
    EXPECT_TRUE(tresc.contains("<zzu:P_13>Pominięto przychód.&#13;&#10;Korekta poz. 52.&#13;&#10;Jan</zzu:P_13>"))
        << tresc.toStdString();
    for (const Zalacznik& z : zalaczniki(tresc))
        EXPECT_EQ(waliduj(z.tekst, SchematORDZU), QStringList()) << z.tekst.toStdString();
}

} // namespace

namespace {

TEST_F(KomorkiUkladowTest, the_business_and_special_attachments_read_only_cells_their_layouts_hold)
{
    // Every cell of each attachment's layout set by its class, in the three
    // passes above, two copies of a person so the gathering writers walk
    // other copies too, under each main form the attachment has.
    const std::pair<TDeklaracja, std::vector<TDeklaracja>> glowne[] = {
        {dPIT36, {dPITB, dPITBR, dPITIP, dPITSE, dPITZ, dPITMIT, dPITWOT, dPITPM, dPITNZI, dPITDS, dSSER, dPITM}},
        {dPIT36L, {dPITB, dPITBR, dPITZ, dPITSE, dPITIP, dPITDS, dPITPM, dPITNZI, dPITMIT, dPITWOT}},
        {dPIT28, {dPIT28B}},
    };
    QStringList wynik;
    for (const auto& [glowny, rodzaje] : glowne) {
        for (const auto& [pola, tekst] : {std::pair{true, "X"}, std::pair{false, "POLSKA"}, std::pair{false, "X"}}) {
            FakeReport f(glowny);
            for (const TDeklaracja rodzaj : rodzaje) {
                const QHash<QString, QString> komorki = komorkiUkladu(rodzaj);
                for (int numer = 0; numer < 2; ++numer) {
                    FakeReport& z = f.annex(rodzaj, tpPodatnik, numer);
                    wypelnijUklad(z, komorki, pola, tekst, pola ? 1.0 : -1.0);
                }
            }
            utworz(f);
            wynik << brakujace(f);
        }
    }
    wynik.removeDuplicates();
    EXPECT_EQ(wynik, QStringList());
}

} // namespace
