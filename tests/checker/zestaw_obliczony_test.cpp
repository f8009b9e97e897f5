// The checker over a set calculated by the engine, as the program builds
// it: a valid PIT-37 with a PIT/O, a joint PIT-36 with the attachments of
// both spouses, a PIT-36L and a PIT-28 with their attachments pass with no
// errors; the income the calculation yields decides the one-child limit, and
// the PIT-38 tax base it yields asks for the rate.

#include "calc/zestaw_obliczeniowy.h"
#include "checker/sprawdzacz.h"
#include "tests/checker/checker_fixtures.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Tab-separated rows of form, cell and value, read by UstawZTekstu. Revenue is not among them, so
// each caller supplies it. Costs are 3000.
const char* const Wartosci = R"(PIT-37	kom_pit37_NIP_PESEL_podatnik	44051401359
PIT-37	kom_pit37_urzad	Urząd Skarbowy Warszawa-Bielany
PIT-37	kom_pit37_nazwisko_podatnik	Kowalski
PIT-37	kom_pit37_imie_podatnik	Jan
PIT-37	kom_pit37_data_ur_podatnik	1944-05-14
PIT-37	kom_pit37_kraj_podatnik	POLSKA
PIT-37	kom_pit37_wojew_podatnik	MAZOWIECKIE
PIT-37	kom_pit37_powiat_podatnik	Warszawa
PIT-37	kom_pit37_gmina_podatnik	Warszawa
PIT-37	kom_pit37_miasto_podatnik	Warszawa
PIT-37	kom_pit37_kod_poczt_podatnik	01-234
PIT-37	kom_pit37_doch_koszt_praca	3000
PIT-37	kom_pit37_doch_zaliczka_praca	4000
PIT/O	kom_pitO_NIP_PESEL_podatnik	44051401359
PIT/O	kom_pitO_nazwisko_podatnik	Kowalski
PIT/O	kom_pitO_imie_podatnik	Jan
PIT/O	kom_pitO_data_ur_podatnik	1944-05-14
PIT/O	kom_pitO_dzieci_ile	1
PIT/O	kom_pitO_pesel_dziecko1	16321500006
PIT/O	kom_pitO_liczba_miesiecy_podatnik1	12
)";

// Builds a PIT-37 with the taxpayer's PIT/O and fills it with Wartosci plus the given revenue. It
// recalculates, then checks the whole set and returns every message. czyBledy is cleared first,
// because the check only sets it.
std::vector<CollectingCheckerForm::Message> sprawdzZPrzychodem(const char* przychod, bool& czyBledy)
{
    ZestawObliczeniowy zestaw;
    OpisZestawu opis;
    opis.form = dPIT37;
    opis.attachments.push_back({dPITO, tpPodatnik, 0});
    zestaw.Zbuduj(opis);
    zestaw.UstawZTekstu(QString::fromUtf8(Wartosci), QStringLiteral("test"));
    zestaw.Ustaw(QStringLiteral("PIT-37"), QStringLiteral("kom_pit37_doch_przych_praca"), QString::fromLatin1(przychod));
    // Recalculation must follow every value and come before the check, so derived cells such as
    // income are filled in.
    zestaw.PrzeliczListe();
    CollectingCheckerForm form;
    czyBledy = false;
    SprawdzZestawDeklaracji(&form, true, KontekstZestawu(zestaw.lista, zestaw.dane.Metoda(), &czyBledy));
    return form.messages;
}

TEST(CalculatedSet, ValidPit37SetPassesWithNoErrors)
{
    bool czyBledy = true;
    // Revenue of 59000 less 3000 of costs gives 56000 of income, below the one-child limit;
    // compare the 60000 case below.
    const auto messages = sprawdzZPrzychodem("59000", czyBledy);
    for (const auto& m : messages)
        EXPECT_NE(m.kind, mkError) << m.title.toStdString() << ": " << m.content.toStdString();
    EXPECT_FALSE(czyBledy);
    // At least the summary line must be present.
    ASSERT_FALSE(messages.empty());
    // Notices show (the child relief amounts, the employment costs); the summary asks for a look.
    QStringList tytuly;
    for (const auto& m : messages)
        tytuly << m.title;
    // One notice covers two positions and carries a combined "poz. 50, 51" title.
    EXPECT_TRUE(tytuly.contains(QStringLiteral("PIT/O poz. 50, 51")));
    EXPECT_TRUE(tytuly.contains(QStringLiteral("PIT-37 poz. 53")));
    EXPECT_EQ(messages.back().content,
              QString::fromUtf8("W ZESTAWIE DEKLARACJI POJAWIŁY SIĘ POZYCJE INFORMACYJNE, KTÓRE ZALECAMY SKONTROLOWAĆ"));
}

TEST(CalculatedSet, CalculatedIncomeAboveTheOneChildLimitIsAnError)
{
    bool czyBledy = false;
    // 60000 revenue less 3000 costs: 57000 of income for a single parent of one child.
    const auto messages = sprawdzZPrzychodem("60000", czyBledy);
    // The 57000 of income raises one error plus the summary, so there are two messages and the
    // flag is set.
    EXPECT_TRUE(czyBledy);
    ASSERT_EQ(messages.size(), 2u);
    // The error points at the child's disability cell of the PIT/O, not at the PIT-37 revenue.
    EXPECT_EQ(messages[0].title, QStringLiteral("PIT/O poz. 50"));
    EXPECT_EQ(messages[0].cellName, QStringLiteral("kom_pitO_dzieci_niepelnosprawnosc"));
}

// The attachments of each spouse beside the joint PIT-36 of the test data.
const char* const ZalacznikiPIT36 = R"(PIT/B	kom_pitB_NIP_podatnik	5260250274
PIT/B	kom_pitB_nazwisko_podatnik	Kowalski
PIT/B	kom_pitB_imie_podatnik	Jan
PIT/B	kom_pitB_dzial_1_przychod	20000
PIT/B:M	kom_pitB_NIP_podatnik	7740001454
PIT/B:M	kom_pitB_nazwisko_podatnik	Kowalska
PIT/B:M	kom_pitB_imie_podatnik	Anna
PIT/B:M	kom_pitB_dzial_1_przychod	15000
PIT/ZG	kom_pitZG_NIP_PESEL_podatnik	44051401359
PIT/ZG	kom_pitZG_nazwisko_podatnik	Kowalski
PIT/ZG	kom_pitZG_imie_podatnik	Jan
PIT/ZG	kom_pitZG_data_ur_podatnik	1944-05-14
PIT/ZG	kom_pitZG_kraj	Niemcy
PIT/ZG:M	kom_pitZG_NIP_PESEL_podatnik	02070803628
PIT/ZG:M	kom_pitZG_nazwisko_podatnik	Kowalska
PIT/ZG:M	kom_pitZG_imie_podatnik	Anna
PIT/ZG:M	kom_pitZG_data_ur_podatnik	1946-03-02
PIT/ZG:M	kom_pitZG_kraj	Niemcy
PIT/O	kom_pitO_NIP_PESEL_podatnik	44051401359
PIT/O	kom_pitO_nazwisko_podatnik	Kowalski
PIT/O	kom_pitO_imie_podatnik	Jan
PIT/O	kom_pitO_data_ur_podatnik	1944-05-14
PIT/O	kom_pitO_NIP_PESEL_malzonek	02070803628
PIT/O	kom_pitO_nazwisko_malzonek	Kowalska
PIT/O	kom_pitO_imie_malzonek	Anna
PIT/O	kom_pitO_data_ur_malzonek	1946-03-02
PIT/O	kom_pitO_dzieci_ile	1
PIT/O	kom_pitO_pesel_dziecko1	16321500006
PIT/O	kom_pitO_liczba_miesiecy_podatnik1	12
PIT/O:M	kom_pitO_NIP_PESEL_podatnik	02070803628
PIT/O:M	kom_pitO_nazwisko_podatnik	Kowalska
PIT/O:M	kom_pitO_imie_podatnik	Anna
PIT/O:M	kom_pitO_data_ur_podatnik	1946-03-02
PIT/O:M	kom_pitO_NIP_PESEL_malzonek	44051401359
PIT/O:M	kom_pitO_nazwisko_malzonek	Kowalski
PIT/O:M	kom_pitO_imie_malzonek	Jan
PIT/O:M	kom_pitO_data_ur_malzonek	1944-05-14
)";

// Builds a joint PIT-36 with PIT/B, PIT/ZG and PIT/O for each spouse. Values come first from the
// data file, then from ZalacznikiPIT36, whose ":M" rows fill the spouse's copies.
TEST(CalculatedSet, CompleteJointPit36WithBothSpousesAttachmentsPassesWithNoErrors)
{
    // The country codes follow the names through the dictionary.
    test::SmallDictionaries slowniki;
    ZestawObliczeniowy zestaw;
    OpisZestawu opis;
    opis.form = dPIT36;
    opis.spouse = true;
    // This pushes six attachments, taxpayer then spouse within each of the three kinds.
    for (TDeklaracja rodzaj : {dPITB, dPITZG, dPITO})
        for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
            opis.attachments.push_back({rodzaj, osoba, 0});
    zestaw.Zbuduj(opis);
    zestaw.UstawZPliku(QStringLiteral(DAVEVO_SOURCE_DIR "/tests/checker/data/pit36_malzonkowie.values.tsv"));
    zestaw.UstawZTekstu(QString::fromUtf8(ZalacznikiPIT36), QStringLiteral("test"));
    zestaw.PrzeliczListe();
    CollectingCheckerForm form;
    bool czyBledy = false;
    SprawdzZestawDeklaracji(&form, true, KontekstZestawu(zestaw.lista, zestaw.dane.Metoda(), &czyBledy));
    for (const auto& m : form.messages)
        EXPECT_NE(m.kind, mkError) << m.title.toStdString() << ": " << m.content.toStdString();
    EXPECT_FALSE(czyBledy);
    // The employment notice of the PIT-36 shows: its rules ran on the calculated return.
    QStringList tytuly;
    for (const auto& m : form.messages)
        tytuly << m.title;
    // On failure, every title is printed joined by " | ".
    EXPECT_TRUE(tytuly.contains(QStringLiteral("PIT-36 poz. 78"))) << tytuly.join(" | ").toStdString();
}

// The errors of a set of one main form and its attachments, calculated.
QStringList bledyZestawu(TDeklaracja rodzaj, const std::vector<OpisZalacznika>& zalaczniki, const char* wartosci)
{
    // Builds and calculates a one-form set, runs a full check without an error flag, and keeps
    // only error messages as "title: content".
    ZestawObliczeniowy zestaw;
    OpisZestawu opis;
    opis.form = rodzaj;
    opis.attachments = zalaczniki;
    zestaw.Zbuduj(opis);
    zestaw.UstawZTekstu(QString::fromUtf8(wartosci), QStringLiteral("test"));
    zestaw.PrzeliczListe();
    CollectingCheckerForm form;
    SprawdzZestawDeklaracji(&form, true, KontekstZestawu(zestaw.lista, zestaw.dane.Metoda()));
    QStringList bledy;
    for (const auto& m : form.messages)
        if (m.kind == mkError && !m.title.isEmpty())
            bledy << m.title + QStringLiteral(": ") + m.content;
    return bledy;
}

// Revenue of 10000 with 2000 of costs gives a calculated tax base, and no rate is given.
const char* const PIT38 = R"(PIT-38	kom_pit38_NIP_PESEL_podatnik	44051401359
PIT-38	kom_pit38_urzad	Urząd Skarbowy Warszawa-Bielany
PIT-38	kom_pit38_nazwisko_podatnik	Kowalski
PIT-38	kom_pit38_imie_podatnik	Jan
PIT-38	kom_pit38_data_ur_podatnik	1944-05-14
PIT-38	kom_pit38_kraj_podatnik	NIEMCY
PIT-38	kom_pit38_miasto_podatnik	Berlin
PIT-38	kom_pit38_przy_inne	10000
PIT-38	kom_pit38_koszt_inne	2000
)";

TEST(CalculatedSet, Pit38AsksForTheRateOfTheCalculatedTaxBase)
{
    // Without a rate, the calculated base triggers exactly one error, at position 32.
    EXPECT_EQ(bledyZestawu(dPIT38, {}, PIT38),
              QStringList{QString::fromUtf8("PIT-38 poz. 32: Wpisz stawkę podatku np. 19")});
    // Appending a rate row of 19 clears that error. The QByteArray keeps the joined text alive
    // while constData() is passed to the call.
    const QByteArray zeStawka = QByteArray(PIT38) + "PIT-38\tkom_pit38_stawka_podatku\t19\n";
    EXPECT_EQ(bledyZestawu(dPIT38, {}, zeStawka.constData()), QStringList{});
}

TEST(CalculatedSet, ValidPit36LAndPit28WithTheirAttachmentsPassWithNoErrors)
{
    const char* const pit36L = R"(PIT-36L	kom_pit36L_NIP_podatnik	5260250274
PIT-36L	kom_pit36L_urzad	Urząd Skarbowy Warszawa-Bielany
PIT-36L	kom_pit36L_cel_1	1
PIT-36L	kom_pit36L_nazwisko_podatnik	Kowalski
PIT-36L	kom_pit36L_imie_podatnik	Jan
PIT-36L	kom_pit36L_data_ur_podatnik	1944-05-14
PIT/B	kom_pitB_NIP_podatnik	5260250274
PIT/B	kom_pitB_nazwisko_podatnik	Kowalski
PIT/B	kom_pitB_imie_podatnik	Jan
PIT/B	kom_pitB_dzial_1_przychod	20000
)";
    // A PIT-36L with one taxpayer PIT/B gives no errors.
    EXPECT_EQ(bledyZestawu(dPIT36L, {{dPITB, tpPodatnik, 0}}, pit36L), QStringList{});
    const char* const pit28 = R"(PIT-28	kom_pit28_NIP_PESEL_podatnik	44051401359
PIT-28	kom_pit28_urzad	Urząd Skarbowy Warszawa-Bielany
PIT-28	kom_pit28_cel_1	1
PIT-28	kom_pit28_nazwisko_podatnik	Kowalski
PIT-28	kom_pit28_imie_podatnik	Jan
PIT-28	kom_pit28_data_ur_podatnik	1944-05-14
PIT-28	kom_pit28_kraj_podatnik	NIEMCY
PIT-28	kom_pit28_miasto_podatnik	Berlin
PIT-28	kom_pit28_zwolnieni_art21_ust613_3	1
PIT-28	kom_pit28_przychod_85_najem	90000
PIT-28B	kom_pit28B_nip_podatnik	44051401359
PIT-28B	kom_pit28B_nazwisko_podatnik	Kowalski
PIT-28B	kom_pit28B_imie_podatnik	Jan
PIT-28B	kom_pit28B_data_ur_podatnik	1944-05-14
PIT-28B	kom_pit28B_liczba_zal	1
PIT-28B	kom_pit28B_spolka_1_nazwa	Spółka A
PIT-28B	kom_pit28B_spolka_1_nip	5260250274
PIT-28B	kom_pit28B_spolka_1_udzial	50
)";
    // A PIT-28 with one PIT-28B listing a single company gives no errors.
    EXPECT_EQ(bledyZestawu(dPIT28, {{dPIT28B, tpPodatnik, 0}}, pit28), QStringList{});
}

} // namespace
