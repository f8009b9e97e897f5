#include "tests/edeclaration/edek_fixture.h"

#include <QRegularExpression>

using namespace davevo;
using namespace davevo::test;

namespace {

const QString SchematPIT36 = QStringLiteral("http://crd.gov.pl/wzor/2025/09/24/13871/schemat.xsd");
const QString SchematPIT28 = QStringLiteral("http://crd.gov.pl/wzor/2025/10/10/13916/schemat.xsd");
const QString R36 = QStringLiteral("kom_pit36_");
const QString R28 = QStringLiteral("kom_pit28_");

// A PIT-36 of a single taxpayer with business income, tax to pay and a
// Polish address.
void wypelnij36(FakeReport& f)
{
    osoba(f, R36, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    adresPolski(f, R36, "_podatnik", "00950");
    f.set(R36 + "rok", 2025).set(R36 + "urzad", "Urząd Skarbowy w Bolesławcu").set(R36 + "sposob_1", true);
    f.set(R36 + "doch_1_dzial_przychod", 120000.0).set(R36 + "doch_1_dzial_koszt", 40000.0)
        .set(R36 + "doch_1_dzial_dochod", 80000.0).set(R36 + "doch_dzialanosc_zaliczka", 9000.0)
        .set(R36 + "doch_1_suma_przychod", 120000.0).set(R36 + "doch_1_suma_koszt", 40000.0)
        .set(R36 + "doch_1_suma_dochod", 80000.0).set(R36 + "doch_1_suma_zaliczka", 9000.0)
        .set(R36 + "dochod_do_opodatkownia", 80000.0).set(R36 + "podstawa_obliczenia_podatku", 80000.0)
        .set(R36 + "obliczony_podatek", 6000.0).set(R36 + "podatek", 6000.0).set(R36 + "podatek_po_odliczeniach", 6000.0)
        .set(R36 + "podatek_nalezny", 6000.0).set(R36 + "suma_zaliczek", 9000.0)
        .set(R36 + "roznica_zaliczki_podatek", 3000.0).set(R36 + "nadplata", 3000.0)
        .set(R36 + "nalezne_zaliczki_podatnik_3", 750.0).set(R36 + "nalezne_zaliczki_podatnik_razem", 9000.0);
}

// The spouse of a joint return, with income of her own.
void malzonek36(FakeReport& f)
{
    osoba(f, R36, "_malz", "82020112345", "ANNA", "KOWALSKA", QDate(1982, 2, 1));
    adresPolski(f, R36, "_malz", "00-950");
    f.set(R36 + "sposob_1", false).set(R36 + "sposob_2", true);
    f.set(R36 + "doch_przych_praca_malz", 60000.0).set(R36 + "doch_koszt_praca_malz", 3000.0)
        .set(R36 + "doch_2_praca_dochod", 57000.0).set(R36 + "doch_zaliczka_praca_malz", 4000.0)
        .set(R36 + "doch_2_suma_przychod", 60000.0).set(R36 + "doch_2_suma_dochod", 57000.0)
        .set(R36 + "doch_2_suma_zaliczka", 4000.0);
}

void blokOpp(FakeReport& f, const QString& r, const char* kwota, const char* cel)
{
    f.set(r + "krs", "0000270809").set(r + QLatin1String(kwota), 87.46).set(r + QLatin1String(cel), "Na leczenie\r\n Zosi")
        .set(r + "zgoda", true);
}

// Every guarded row and attachment a PIT-36 can carry.
void maksymalny36(FakeReport& f)
{
    wypelnij36(f);
    malzonek36(f);
    blokOpp(f, R36, "jeden_procent", "cel");
    for (const char* k : {"sposob_art29", "zwolnienie_art44_ust7a", "5lat_zwolnienie_art44_ust7f",
                          "5lat_zwolnienie_art44_ust7f_malz", "5lat_zwrot", "zwolnienie_art21_ust1_1pkt63a",
                          "metoda_art14_ust1j_malz", "metoda_art14b_ust2", "rezygnacja_art14b_ust2_malz",
                          "prowadzenie_ksiag_24a_ust5", "kwartalne_zaliczki_44_ust3g", "uproszczone_zaliczki_44_ust6b_malz",
                          "sprawozdanie_apap", "ulga_mlodzi", "ulga_senior_malz", "ulga_powrot_malz", "ulga_4plus",
                          "karta_rodziny_podatnik", "karta_rodziny_malz", "rezygnacja_podatnik", "rezygnacja_malz",
                          "korekta_1"})
        f.set(R36 + k, true);
    f.set(R36 + "rok_zwolnienia_art44_ust7a", 2021).set(R36 + "rok_zwolnienia_art44_ust7a_malz", 2020)
        .set(R36 + "zwolnione_praktyki", 1200.0).set(R36 + "zwolnione_praca", 20000.0)
        .set(R36 + "straty_lata_ub_zrodla", "działalność gospodarcza").set(R36 + "straty_lata_ub", 1000.0)
        .set(R36 + "doliczenie_do_podatku_tytul", "Zwrot ulgi").set(R36 + "doliczenie_do_podatku", 120.0)
        .set(R36 + "roznica_podatek_zaliczki", 150.0).set(R36 + "kwota_do_zaplaty", 150.0)
        .set(R36 + "telefon", "+48 600 100 200 wew. 33").set(R36 + "mail", "jan@example.pl")
        .set(R36 + "iban", "de89 3704 0044 0532 0130 00").set(R36 + "krajbank", "niemcy").set(R36 + "swift", "cobadeffxxx")
        .set(R36 + "bank_waluta", "eur");
    f.set(R36 + "zal_pitO", 2).set(R36 + "zal_pitD", 1).set(R36 + "zal_pit2K", 1).set(R36 + "zal_pitZG", 2)
        .set(R36 + "zal_certyfikat", 1);
    pitO(f);
    pitD(f);
    pit2K(f);
    for (int i = 0; i < 2; ++i)
        osoba(f.annex(dPITZG, tpPodatnik, i).set("kom_pitZG_kod_kraju", i ? "DE" : "CZ").set("kom_pitZG_dochod", 100.0),
              "kom_pitZG_", "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    f.annex(dORDZU).set("kom_ordzu_tresc", "Pominięto przychód.\r\nKorekta poz. 87.");
}

// A PIT-28 with revenue at 8.5% and 3%, a Polish address and tax to pay.
void wypelnij28(FakeReport& f, int person = tpPodatnik)
{
    if (person == tpMalzonek)
        osoba(f, R28, "_podatnik", "82020112345", "ANNA", "KOWALSKA", QDate(1982, 2, 1));
    else
        osoba(f, R28, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
    adresPolski(f, R28, "_podatnik", "00950");
    f.set(R28 + "rok", 2025).set(R28 + "urzad", "Urząd Skarbowy w Bolesławcu");
    f.set(R28 + "przychod_85_wl_nazwisko", 50000.0).set(R28 + "przychod_3_wl_nazwisko", 20000.0)
        .set(R28 + "przychod_razem_wl_nazwisko", 70000.0).set(R28 + "przychod_85_razem", 50000.0)
        .set(R28 + "przychod_razem_razem", 70000.0).set(R28 + "przychod_85_razem_udzial", 100.0)
        .set(R28 + "podstawa_podatku_85", 50000.0).set(R28 + "ryczalt_85", 4250.0)
        .set(R28 + "ryczalt_od_przy_ewidenc", 4850.0).set(R28 + "podatek_nalezny", 4850.0)
        .set(R28 + "kwota_wplaconego_ryczaltu", 4000.0).set(R28 + "kwota_do_zaplaty", 850.0)
        .set(R28 + "ryczalt_III", 400.0);
}

void maksymalny28(FakeReport& f)
{
    wypelnij28(f);
    blokOpp(f, R28, "kwota_1procent", "cel_szczegolowy");
    pitO(f).set("kom_pitO_4plus_podatnik1", true);
    for (const char* k : {"korekta_1", "ulga_powrot", "ulga_4plus", "ulga_senior", "zwolnieni_art21_ust613_2",
                          "karta_rodziny_tak", "dodatkowe_kwartalny_sposob", "dodatkowe_metoda_ustalania_daty"})
        f.set(R28 + k, true);
    f.set(R28 + "ulga_powrot_przychod", 10000.0).set(R28 + "ulga_4plus_przychod", 0.0)
        .set(R28 + "ulga_senior_przychod", 5000.0).set(R28 + "art21_rok", 2021).set(R28 + "art21_kwota", 300.0)
        .set(R28 + "telefon", "+48 600 100 200 wew. 33").set(R28 + "mail", "jan@example.pl")
        .set(R28 + "iban", "de89 3704 0044 0532 0130 00").set(R28 + "krajbank", "Niemcy").set(R28 + "swift", "cobadeffxxx")
        .set(R28 + "bank_waluta", "eur");
    f.set(R28 + "zal_pitO", 1).set(R28 + "zal_pitD", 1).set(R28 + "zal_pit2K", 1);
    pitD(f);
    pit2K(f);
    f.annex(dORDZU).set("kom_ordzu_tresc", "Pominięto przychód.");
}

class Pit36i28Test : public EdekTest {};

struct Dokument {
    const char* nazwa;
    TDeklaracja rodzaj;
    std::function<void(FakeReport&)> przygotuj;
};

TEST_F(Pit36i28Test, returns_validate_whole_against_the_ministry_schemas)
{
    const Dokument dokumenty[] = {
        {"maximal joint PIT-36", dPIT36, maksymalny36},
        {"minimal PIT-36 of zeros", dPIT36, [](FakeReport& f) {
             osoba(f, R36, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
             adresPolski(f, R36, "_podatnik", "00950");
             f.set(R36 + "rok", 2025).set(R36 + "urzad", "Urząd Skarbowy w Bolesławcu").set(R36 + "sposob_1", true);
         }},
        {"joint PIT-36", dPIT36, [](FakeReport& f) { wypelnij36(f); malzonek36(f); }},
        {"widow(er) without the spouse's address", dPIT36, [](FakeReport& f) {
             wypelnij36(f);
             malzonek36(f);
             f.set(R36 + "sposob_2", false).set(R36 + "sposob_3", true);
         }},
        {"PIT-36 of a foreign address", dPIT36, [](FakeReport& f) { wypelnij36(f); adresZagraniczny(f, R36, "_podatnik"); }},
        {"PIT-36 correction with ORD-ZU and no 1.5% block", dPIT36, [](FakeReport& f) {
             wypelnij36(f);
             blokOpp(f, R36, "jeden_procent", "cel");
             f.set(R36 + "cel_2", true).set(R36 + "korekta_2", true);
             f.annex(dORDZU).set("kom_ordzu_tresc", "Korekta.");
         }},
        {"maximal PIT-28", dPIT28, maksymalny28},
        {"minimal PIT-28 of zeros", dPIT28, [](FakeReport& f) {
             osoba(f, R28, "_podatnik", "80051712345", "JAN", "KOWALSKI", QDate(1980, 5, 17));
             adresPolski(f, R28, "_podatnik", "00950");
             f.set(R28 + "rok", 2025).set(R28 + "urzad", "Urząd Skarbowy w Bolesławcu");
         }},
        {"the spouse's own PIT-28", dPIT28, [](FakeReport& f) { wypelnij28(f, tpMalzonek); }},
        {"PIT-28 of a foreign address", dPIT28, [](FakeReport& f) { wypelnij28(f); adresZagraniczny(f, R28, "_podatnik"); }},
        {"PIT-28 correction with ORD-ZU and no 1.5% block", dPIT28, [](FakeReport& f) {
             wypelnij28(f);
             blokOpp(f, R28, "kwota_1procent", "cel_szczegolowy");
             f.set(R28 + "cel_2", true).set(R28 + "korekta_2", true);
             f.annex(dORDZU).set("kom_ordzu_tresc", "Korekta.");
         }},
    };
    for (const Dokument& d : dokumenty) {
        FakeReport f(d.rodzaj);
        d.przygotuj(f);
        const QString tresc = utworz(f);
        const QString schemat = d.rodzaj == dPIT36 ? SchematPIT36 : SchematPIT28;
        EXPECT_EQ(waliduj(tresc.toUtf8(), schemat), QStringList()) << d.nazwa << "\n" << tresc.toStdString();
        QString zlyRok = tresc;
        zlyRok.replace("<Rok>2025</Rok>", "<Rok>2024</Rok>");
        EXPECT_FALSE(waliduj(zlyRok.toUtf8(), schemat).isEmpty()) << d.nazwa;
    }
}

} // namespace
