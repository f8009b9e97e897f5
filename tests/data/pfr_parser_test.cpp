// The prefilled-data parser: the keys of the information forms, the choice of
// the ticked returns, the children of both parties, the person data, numbers
// whatever the machine's settings, and a broken document that changes nothing.

#include "data/pfr_parser.h"

#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "platform/text/date_text.h"
#include "tests/data/pfr_fixture.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>

using namespace davevo;
using namespace davevo::test;

namespace {

// Records each action name the parser reports, so tests can count them with QStringList::count.
class RecordingMainWindow final : public OknoGlowneProste {
public:
    void dopiszStatySciezkaKlik(const QString& a) override { akcje << a; }
    QStringList akcje;
};

// Both returns ticked; this is the default list for parsuj.
const QStringList Oba{QStringLiteral("PIT-37"), QStringLiteral("PIT-38")};

class PfrParser : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorder is installed before the starting values are written, so everything reported
        // during a test reaches akcje.
        InstalujGlowna(&glowna);
        pfr::WartosciPoczatkowe(g());
    }
    // Clears the window pointer so it does not outlive the fixture member it points to.
    void TearDown() override { InstalujGlowna(nullptr); }

    TKreatorDaneNode& g() { return dane.Globalne(); }
    QString s(const QString& k) { return g().GetWartoscAsString(k); }
    double f(const QString& k) { return g().GetWartoscAsFloat(k); }
    int i(const QString& k) { return g().GetWartoscAsInteger(k); }
    bool b(const QString& k) { return g().GetWartoscAsBoolean(k); }
    // Tells a key that was never written apart from one holding an empty or zero value, which the
    // value getters cannot show.
    bool jest(const QString& k) { return !g().Wezel().firstChild(k).isNull(); }

    // Returns the parser's error text, which is empty on success.
    QString parsuj(const QString& odpowiedz, const QStringList& zaznaczone = Oba, bool malzonek = false)
    {
        return pfr::ParsujWybraneDeklaracje(dane, odpowiedz, zaznaczone, malzonek);
    }

    // Members are built in declaration order, so the dictionary lookup is registered before dane
    // exists and cleared only after dane is destroyed.
    PfrDictionaries slowniki;
    RecordingMainWindow glowna;
    TKreatorDane dane;
};

TEST_F(PfrParser, InformationFormsGetNumberedPositionsAndCounts)
{
    const QString odpowiedz = pfrOdpowiedz(QJsonArray{
        pfrElement("PIT11", pfrInformacja("PIT-11", {{"P_29", "1000.50"}, {"P_99", "umowa  o\r\n dzieło"},
                                                     {"P_118", "2"}, {"P_119", "1"}, {"P_121", "7"}, {"P_123", "12"}})),
        pfrElement("PIT11", pfrInformacja("PIT-11", {{"P_29", "2000"}})),
        pfrElement("PIT11A", pfrInformacja("PIT-11A", {{"P_36", "300"}, {"P_57", "4"}})),
        pfrElement("PIT40A", pfrInformacja("PIT-40A", {{"P_36", "400"}})),
        pfrElement("PIT8C", pfrInformacja("PIT-8C", {{"P_23", "5.5"}, {"P_37", "6"}})),
    });
    // ASSERT so that the key checks never run against a failed parse.
    ASSERT_EQ(parsuj(odpowiedz), QString());

    EXPECT_TRUE(b("pfr_pod_PIT11"));
    EXPECT_DOUBLE_EQ(f("pfr_PIT11_pod_0_P_29"), 1000.5);
    EXPECT_DOUBLE_EQ(f("pfr_PIT11_pod_1_P_29"), 2000);
    EXPECT_DOUBLE_EQ(f("pfr_PIT11_pod_0_P_123"), 12);
    EXPECT_EQ(s("pfr_PIT11_pod_0_P_99"), QStringLiteral("umowa o dzieło")); // blanks merged
    // Flag positions store "1" as "true" and "2" as "false". The missing amount P_45 is stored as
    // "0", while P_121, P_28 and P_124 get no key at all, even though P_121 was given "7".
    EXPECT_EQ(s("pfr_PIT11_pod_0_P_118"), QStringLiteral("false"));
    EXPECT_EQ(s("pfr_PIT11_pod_0_P_119"), QStringLiteral("true"));
    EXPECT_EQ(s("pfr_PIT11_pod_0_P_45"), QStringLiteral("0")); // missing: 0
    EXPECT_FALSE(jest("pfr_PIT11_pod_0_P_121"));
    EXPECT_FALSE(jest("pfr_PIT11_pod_0_P_28"));
    EXPECT_FALSE(jest("pfr_PIT11_pod_0_P_124"));
    EXPECT_EQ(i("pfr_pod_pit11_ile"), 2);

    // PIT-11A and PIT-40A share one numbering, and a rodzaj key records which form each entry came
    // from.
    EXPECT_EQ(s("pfr_PIT11A_40A_pod_0_rodzaj"), QStringLiteral("PIT11A"));
    EXPECT_EQ(s("pfr_PIT11A_40A_pod_1_rodzaj"), QStringLiteral("PIT40A"));
    EXPECT_DOUBLE_EQ(f("pfr_PIT11A_40A_pod_0_P_36"), 300);
    EXPECT_DOUBLE_EQ(f("pfr_PIT11A_40A_pod_0_P_57"), 4);
    EXPECT_DOUBLE_EQ(f("pfr_PIT11A_40A_pod_1_P_36"), 400);
    EXPECT_EQ(i("pfr_pod_pit11A_40A_ile"), 2);

    EXPECT_DOUBLE_EQ(f("pfr_PIT8C_pod_0_P_23"), 5.5);
    EXPECT_DOUBLE_EQ(f("pfr_PIT8C_pod_0_P_37"), 6);
    EXPECT_EQ(i("pfr_pod_pit8C_ile"), 1);
    // A taxpayer run leaves the spouse's count at 0.
    EXPECT_EQ(i("pfr_mal_pit11_ile"), 0);

    // Every read document is one user action.
    EXPECT_EQ(glowna.akcje.count(QStringLiteral("akcja_pfr_dane_pobrane")), 5);
}

TEST_F(PfrParser, OnlyTheTickedReturnsAndTheirFormsAreRead)
{
    const QString odpowiedz = pfrOdpowiedzPodatnika();
    // With only PIT-38 ticked, the PIT-38 and its PIT-8C are read. The PIT-37 flag is false, and
    // its PIT-11 keys are never created.
    ASSERT_EQ(parsuj(odpowiedz, {QStringLiteral("PIT-38")}), QString());
    EXPECT_TRUE(b("pfr_pod_PIT38"));
    EXPECT_TRUE(b("pfr_pod_PIT8C"));
    EXPECT_FALSE(b("pfr_pod_PIT37"));
    EXPECT_FALSE(jest("pfr_pod_PIT11"));
    EXPECT_FALSE(jest("pfr_PIT11_pod_0_P_29"));
    EXPECT_EQ(i("pfr_pod_pit11_ile"), 0);
    EXPECT_EQ(i("pfr_pod_pit8C_ile"), 1);
    EXPECT_EQ(i("pfr_ile_dzieci"), 0); // the children come with the PIT-37 only

    // The spouse's run leaves the taxpayer's keys alone.
    ASSERT_EQ(parsuj(odpowiedz, {QStringLiteral("PIT-37")}, true), QString());
    // A spouse run writes mal keys only. The second PIT-11 (8 000) lands at index 1, and the
    // taxpayer's PIT-8C count from the earlier run is untouched.
    EXPECT_EQ(i("pfr_mal_pit11_ile"), 2);
    EXPECT_EQ(i("pfr_pod_pit8C_ile"), 1);
    EXPECT_DOUBLE_EQ(f("pfr_PIT11_mal_1_P_29"), 8000);
    EXPECT_TRUE(b("pfr_mal_PIT37"));
}

TEST_F(PfrParser, NumbersReadAlikeUnderAnyLocale)
{
    // Saves the Qt default locale and the C numeric locale, which are restored after the loop. The
    // loop uses only EXPECT, so the restore is always reached.
    const QLocale przed;
    const std::string cPrzed = std::setlocale(LC_NUMERIC, nullptr);
    // Rows cover a dot under the C and Polish locales, a decimal comma, surrounding blanks and
    // empty text, which reads as 0.
    const struct Przypadek {
        QLocale locale;
        const char* cLocale;
        const char* tekst;
        double wartosc;
    } przypadki[] = {
        {QLocale::c(), "C", "1234.56", 1234.56},
        {QLocale(QLocale::Polish, QLocale::Poland), "pl_PL.UTF-8", "1234.56", 1234.56},
        {QLocale(QLocale::Polish, QLocale::Poland), "pl_PL.UTF-8", "1234,56", 1234.56},
        {QLocale::c(), "C", " -7.5 ", -7.5},
        {QLocale::c(), "C", "", 0},
    };
    for (const Przypadek& p : przypadki) {
        QLocale::setDefault(p.locale);
        std::setlocale(LC_NUMERIC, p.cLocale);
        // A fresh set per row, so each value is read into empty globals.
        TKreatorDane d;
        const QString odp = pfrOdpowiedz(
            QJsonArray{pfrElement("PIT11", pfrInformacja("PIT-11", {{"P_45", QString::fromLatin1(p.tekst)}}))});
        EXPECT_EQ(pfr::ParsujWybraneDeklaracje(d, odp, Oba, false), QString()) << p.tekst;
        EXPECT_DOUBLE_EQ(d.Globalne().GetWartoscAsFloat("pfr_PIT11_pod_0_P_45"), p.wartosc) << p.tekst;
    }
    QLocale::setDefault(przed);
    std::setlocale(LC_NUMERIC, cPrzed.c_str());
}

TEST_F(PfrParser, ChildrenOfBothPartiesAreNumberedOnce)
{
    const PfrDziecko zPeselem{"15321012345", "Ola", "Kowalska", "2015-12-10", "12"};
    const PfrDziecko bezPeselu{"", "Adam", "Kowalski", "2019-03-01", "10"};
    ASSERT_EQ(parsuj(pfrOdpowiedz(
                  QJsonArray{pfrElement("PIT37", pfrZeznanie("PIT-37", PfrOsoba(), {zPeselem, bezPeselu}))})),
              QString());
    // A child with a PESEL is stored by PESEL alone, with no name key. A child without one is
    // stored by names and birth date.
    EXPECT_EQ(i("pfr_ile_dzieci"), 2);
    EXPECT_EQ(s("pfr_dziecko1_pesel"), QStringLiteral("15321012345"));
    EXPECT_FALSE(jest("pfr_dziecko1_imie"));
    EXPECT_FALSE(jest("pfr_dziecko2_pesel"));
    EXPECT_EQ(s("pfr_dziecko2_imie"), QStringLiteral("Adam"));
    EXPECT_EQ(s("pfr_dziecko2_nazwisko"), QStringLiteral("Kowalski"));
    EXPECT_EQ(s("pfr_dziecko2_data_ur"), QStringLiteral("2019-03-01"));
    EXPECT_EQ(s("pfr_pod_dziecko1_miechy"), QStringLiteral("12"));
    EXPECT_EQ(s("pfr_pod_dziecko2_miechy"), QStringLiteral("10"));
    // One action is reported per child.
    EXPECT_EQ(glowna.akcje.count(QStringLiteral("akcja_pfr_dane_pobrane_dziecko")), 2);

    // The spouse lists the same PESEL, the same child without one, a child
    // of the same names born another day, and a new child.
    PfrOsoba malzonka;
    malzonka.pesel = "82010112345";
    malzonka.imie = "Anna";
    ASSERT_EQ(parsuj(pfrOdpowiedz(QJsonArray{pfrElement(
                         "PIT37", pfrZeznanie("PIT-37", malzonka,
                                              {{"15321012345", "Ola", "Kowalska", "2015-12-10", "6"},
                                               {"", "Adam", "Kowalski", "2019-03-01", "2"},
                                               {"", "Adam", "Kowalski", "2019-03-02", "3"},
                                               {"20250101234", "Ewa", "Kowalska", "2025-01-01", "11"}}))}),
                     Oba, true),
              QString());
    // Matching by the spouse's list: same PESEL is child 1, same names and birth date is child 2,
    // a different date is new child 3, and a new PESEL is child 4. Months are stored under each
    // matched number.
    EXPECT_EQ(i("pfr_ile_dzieci"), 4);
    EXPECT_EQ(s("pfr_mal_dziecko1_miechy"), QStringLiteral("6"));
    EXPECT_EQ(s("pfr_mal_dziecko2_miechy"), QStringLiteral("2"));
    EXPECT_EQ(s("pfr_mal_dziecko3_miechy"), QStringLiteral("3"));
    EXPECT_EQ(s("pfr_dziecko3_data_ur"), QStringLiteral("2019-03-02"));
    EXPECT_EQ(s("pfr_dziecko4_pesel"), QStringLiteral("20250101234"));
    EXPECT_EQ(s("pfr_pod_dziecko1_miechy"), QStringLiteral("12")); // the taxpayer's months stay
    EXPECT_FALSE(jest("pfr_pod_dziecko4_miechy"));
}

TEST_F(PfrParser, PersonDataFillsOnlyEmptyKeysFromTheFirstReturn)
{
    // A preset value stays. Other empty person keys are filled from the PIT-37, which comes first,
    // not from the PIT-38 with its other name and office.
    g().SetWartoscAsString("pod_Nazwisko", "Nowak");
    PfrOsoba z38;
    z38.imie = "Piotr";
    z38.kodUrzedu = "1471";
    ASSERT_EQ(parsuj(pfrOdpowiedz(QJsonArray{pfrElement("PIT37", pfrZeznanie("PIT-37", PfrOsoba())),
                                             pfrElement("PIT38", pfrZeznanie("PIT-38", z38))})),
              QString());
    // The office code is resolved through the dictionary and written to both the person's and the
    // set's office keys.
    EXPECT_EQ(s("pod_urzad_skarbowy"), QString::fromUtf8("Urząd Skarbowy Warszawa-Bielany"));
    EXPECT_EQ(s("urzad_skarbowy"), QString::fromUtf8("Urząd Skarbowy Warszawa-Bielany"));
    EXPECT_EQ(s("pod_PESEL_NIP"), QStringLiteral("80051412345"));
    EXPECT_EQ(s("pod_Imie1"), QStringLiteral("Jan")); // not the PIT-38's Piotr
    EXPECT_EQ(s("pod_Nazwisko"), QStringLiteral("Nowak"));
    // The birth date is stored as a day count and converted back for the comparison.
    EXPECT_EQ(dateFromDayCount(g().GetWartoscAsDate("pod_dataur")), QDate(1980, 5, 14));
    EXPECT_EQ(s("pod_kraj"), QStringLiteral("POLSKA"));
    EXPECT_EQ(s("pod_wojewodztwo"), QStringLiteral("MAZOWIECKIE"));
    EXPECT_EQ(s("pod_ulica"), QString::fromUtf8("Marszałkowska"));
    EXPECT_EQ(s("pod_nrdomu"), QStringLiteral("10"));
    EXPECT_EQ(s("pod_nrlokalu"), QStringLiteral("5"));
    EXPECT_EQ(s("pod_kodpocztowy"), QStringLiteral("00-001"));
    EXPECT_EQ(s("pod_miejscowosc"), QStringLiteral("Warszawa"));

    // A spouse abroad: the foreign address, an unknown country code, a NIP
    // in place of the PESEL, a birth date that is none; the spouse's office
    // becomes the set's too.
    TKreatorDane d;
    PfrOsoba m;
    m.zagraniczny = true;
    m.kraj = "XX";
    m.pesel = "";
    m.dataUr = "1980-13-01";
    m.kodUrzedu = "1471";
    QString zeznanie = pfrZeznanie("PIT-37", m);
    // Inserts a NIP into the person element, which the parser takes as the spouse's identifier.
    zeznanie.replace("<OsobaFizyczna>", "<OsobaFizyczna><etd:NIP>5250001009</etd:NIP>");
    ASSERT_EQ(pfr::ParsujWybraneDeklaracje(d, pfrOdpowiedz(QJsonArray{pfrElement("PIT37", zeznanie)}), Oba, true),
              QString());
    TKreatorDaneNode& dg = d.Globalne();
    EXPECT_EQ(dg.GetWartoscAsString("mal_PESEL_NIP"), QStringLiteral("5250001009"));
    EXPECT_EQ(dg.GetWartoscAsString("mal_miejscowosc"), QStringLiteral("Berlin"));
    // The unknown country XX gives an empty value, and the impossible month 13 gives a date of 0.
    EXPECT_EQ(dg.GetWartoscAsString("mal_kraj"), QString());
    EXPECT_EQ(dg.GetWartoscAsDate("mal_dataur"), 0);
    // In this spouse run, the set's office comes from the spouse's office code.
    EXPECT_EQ(dg.GetWartoscAsString("urzad_skarbowy"), QString::fromUtf8("Urząd Skarbowy w Radomiu"));
}

TEST_F(PfrParser, ASetTaxOfficeKeepsEveryPersonValue)
{
    // A preset taxpayer office stops all person data: no PESEL, name or set-office key is written.
    g().SetWartoscAsString("pod_urzad_skarbowy", QString::fromUtf8("Urząd Skarbowy w Radomiu"));
    ASSERT_EQ(parsuj(pfrOdpowiedz(QJsonArray{pfrElement("PIT37", pfrZeznanie("PIT-37", PfrOsoba()))})), QString());
    EXPECT_EQ(s("pod_urzad_skarbowy"), QString::fromUtf8("Urząd Skarbowy w Radomiu"));
    EXPECT_FALSE(jest("pod_PESEL_NIP"));
    EXPECT_FALSE(jest("pod_Imie1"));
    EXPECT_FALSE(jest("urzad_skarbowy"));
}

TEST_F(PfrParser, AFailedRunLeavesTheGlobalValuesAsTheyWere)
{
    // A successful first run gives a non-empty state for the failure cases to preserve.
    ASSERT_EQ(parsuj(pfrOdpowiedzPodatnika(), {QStringLiteral("PIT-38")}), QString());
    g().SetWartoscAsString("pod_urzad_skarbowy", ""); // the next runs take the person data
    // The whole global XML is the reference each failed run must leave unchanged.
    const QString przed = g().XMLAsString();
    // Emptied so that any action reported by a failed run would show in the final check.
    glowna.akcje.clear();

    // Most rows place this PIT-37 with a child before the broken part, so a failure after partial
    // reading must also undo the child, the person data and the actions.
    const QString pit37 = pfrZeznanie("PIT-37", PfrOsoba(), {{"15321012345", "Ola", "K", "2015-12-10", "12"}});
    const QJsonObject dobry = pfrElement("PIT11", pfrInformacja("PIT-11", {{"P_29", "100"}}));
    // Rows cover XML that does not load, a non-numeric position, missing elements, a document type
    // with an entity, text that is not JSON, a non-array reply and missing fields. The element
    // number in the messages counts from 1.
    const struct Przypadek {
        const char* nazwa;
        QString odpowiedz;
        const char* poczatek;
    } przypadki[] = {
        {"text that does not load",
         pfrOdpowiedz({pfrElement("PIT37", pit37), dobry, pfrElement("PIT11", "<Deklaracja><PozycjeSzczegolowe>")}),
         "Błąd wczytania danych XML: "},
        {"a position that is no number",
         pfrOdpowiedz({pfrElement("PIT37", pit37), pfrElement("PIT11", pfrInformacja("PIT-11", {{"P_30", "12a"}}))}),
         "Błąd wczytania danych XML: \"12a\" w P_30"},
        {"no detailed positions",
         pfrOdpowiedz({pfrElement("PIT37", pit37), pfrElement("PIT11", "<Deklaracja><Naglowek/></Deklaracja>")}),
         "Błąd wczytania danych XML: brak elementu \"PozycjeSzczegolowe\""},
        {"no address", pfrOdpowiedz({pfrElement("PIT37", QString(pit37).replace("AdresZamieszkania", "Adres"))}),
         "Błąd wczytania danych XML: brak elementu \"AdresZamieszkania\""},
        {"a document type", pfrOdpowiedz({pfrElement("PIT37", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>")}),
         "Błąd wczytania danych XML: "},
        {"not JSON", "[{\"Symbol\":", "Błąd danych: odpowiedź nie jest poprawnym tekstem JSON"},
        {"not an array", "{\"Symbol\":\"PIT37\"}", "Błąd danych: odpowiedź nie jest tablicą JSON"},
        {"an object without a symbol", pfrOdpowiedz({dobry, QJsonObject{{"XmlData", "<a/>"}}}),
         "Błąd danych: element 2 odpowiedzi nie ma pola \"Symbol\""},
        {"a chosen object without its document",
         pfrOdpowiedz({dobry, QJsonObject{{"Symbol", "PIT11"}, {"CzyKorekta", "false"}}}),
         "Błąd danych: element 2 odpowiedzi nie ma pola \"XmlData\""},
    };
    // Only the start of each message is compared, since some messages continue with the XML
    // reader's detail.
    for (const Przypadek& p : przypadki) {
        const QString blad = parsuj(p.odpowiedz);
        EXPECT_TRUE(blad.startsWith(QString::fromUtf8(p.poczatek))) << p.nazwa << ": " << blad.toStdString();
        EXPECT_EQ(g().XMLAsString(), przed) << p.nazwa;
    }
    // No failed run leaves an action or a child.
    EXPECT_TRUE(glowna.akcje.isEmpty());
    EXPECT_EQ(i("pfr_ile_dzieci"), 0);
}

TEST_F(PfrParser, TheListOffersReturnsWithTheirForms)
{
    std::vector<pfr::PoleListy> l;
    // Each return appears once, with its information forms labelled as form and company: the
    // PIT-11s under PIT-37 and the PIT-8C under PIT-38.
    ASSERT_EQ(pfr::ZbudujListe(pfrOdpowiedzPodatnika(), l), QString());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].nazwa, QStringLiteral("PIT-37"));
    EXPECT_EQ(l[0].etykiety, (QStringList{"PIT-11 (Alfa sp. z o.o.)", "PIT-11 (Beta S.A.)"}));
    EXPECT_EQ(l[1].nazwa, QStringLiteral("PIT-38"));
    EXPECT_EQ(l[1].etykiety, QStringList{"PIT-8C (Dom Maklerski)"});

    // Every element below carries this same empty form, so the list depends only on symbol,
    // company and correction flag.
    const QString info = pfrInformacja("PIT-11", {});
    const struct Przypadek {
        const char* nazwa;
        QJsonArray odpowiedz;
        std::vector<std::pair<QString, QStringList>> pola;
    } przypadki[] = {
        {"information forms only",
         {pfrElement("PIT11", info), pfrElement("PIT8C", info), pfrElement("PIT28", info)},
         {}},
        {"a PIT-38 without a PIT-8C", {pfrElement("PIT38", info)}, {{"PIT-38", {pfr::BrakPIT8C}}}},
        {"a corrected PIT-37 and a corrected PIT-11",
         {pfrElement("PIT37", info, true), pfrElement("PIT37", info), pfrElement("PIT11", info, true, "Gamma"),
          pfrElement("PIT40A", info, false, "ZUS"), pfrElement("PIT11A", info, false, "KRUS")},
         {{"PIT-37", {"PIT-11 (Gamma)", "PIT-40A (ZUS)", "PIT-11A (KRUS)"}}}},
    };
    for (const Przypadek& p : przypadki) {
        ASSERT_EQ(pfr::ZbudujListe(pfrOdpowiedz(p.odpowiedz), l), QString()) << p.nazwa;
        ASSERT_EQ(l.size(), p.pola.size()) << p.nazwa;
        for (size_t n = 0; n < l.size(); ++n) {
            EXPECT_EQ(l[n].nazwa, p.pola[n].first) << p.nazwa;
            EXPECT_EQ(l[n].etykiety, p.pola[n].second) << p.nazwa;
        }
    }
    // A missing Company gives an error and empties the list, which still held the previous row's
    // entry.
    const QString blad = pfr::ZbudujListe(pfrOdpowiedz({pfrElement("PIT37", info), QJsonObject{{"Symbol", "PIT11"}}}), l);
    EXPECT_EQ(blad, QString::fromUtf8("Błąd danych: element 2 odpowiedzi nie ma pola \"Company\""));
    EXPECT_TRUE(l.empty());
}

TEST(PfrText, NormalisingNeverFailsAndMakesNamesPlain)
{
    const struct Przypadek {
        const char* wejscie;
        const char* wynik;
    } przypadki[] = {
        {"", ""},
        {" \t\r\n ", ""},
        {"a \r\n\t b  c", "a b c"},
        {"<<etd:", "<<"},
        {"<zo3x:P_1>x</zo3x:P_1>", "<P_1>x</P_1>"},
        {"<D xmlns=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\"><etd:A/></D>",
         "<D><A/></D>"},
        {"<D xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/\" a=\"1\"/>",
         "<D a=\"1\"/>"},
        {"<D xmlns=\"http://crd.gov.pl/wzor/2025/12/01/13900/\"/>",
         "<D xmlns=\"http://crd.gov.pl/wzor/2025/12/01/13900/\"/>"},
    };
    // Rows check that blank runs are collapsed and trimmed, any element prefix is stripped, and
    // the common-types namespace declaration is removed whether default or prefixed, while the
    // form's own default namespace stays. The row with a broken tag shows that malformed input
    // still yields a result.
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(pfr::NormalizujXml(QString::fromUtf8(p.wejscie)), QString::fromUtf8(p.wynik)) << p.wejscie;

    xml::Document d = xml::Document::parse("<a x=\"1\"><b y=\"2\"><c z=\"3\">t</c></b></a>");
    // Strips attributes at every depth, not only on the root.
    pfr::UsunAtrybuty(d.root());
    EXPECT_EQ(d.root().toXml(), QByteArray("<a><b><c>t</c></b></a>"));
    // Looks at direct children only, but a child's text includes nested text: b gives "t", while
    // c, which is below b, gives empty.
    EXPECT_EQ(pfr::TekstPodwezla(d.root(), "b"), QStringLiteral("t"));
    EXPECT_EQ(pfr::TekstPodwezla(d.root(), "c"), QString()); // direct children only
    // There is no child element named x (x was only an attribute), so the number is 0. A child
    // whose text is "t" reads as false.
    EXPECT_DOUBLE_EQ(pfr::LiczbaPodwezla(d.root(), "x"), 0);
    EXPECT_FALSE(pfr::FlagaPodwezla(d.root(), "b"));
}

} // namespace
