// The 1.5% cells: a typed organisation number looked up by the checking mode
// of the options, the phrase in front of the goal, the goal's key filter, the
// safe look-up of outside numbers, and the number from the help window on
// the shown form.

#include "calc/rejestr_klas.h"
#include "data/baza_danych.h"
#include "data/deklaracje_lista.h"
#include "data/okno_glowne.h"
#include "forms/vevavu_button.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/db/sql_connection.h"
#include "tests/support/fake_services.h"
#include "tests/wizard/kroki_testowe.h"
#include "wizard/frm_kreator.h"
#include "wizard/jeden_procent.h"

#include <gtest/gtest.h>

#include <map>

using namespace davevo;

namespace {

// Fixture for the 1.5% checks: it swaps the global organisation lookup for a dictionary and
// records each number passed to it, so a test can tell whether a lookup happened and with what
// text.
class JedenProcentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Tests write straight into the shared program options, so a copy is kept here and written
        // back in TearDown; otherwise one test's checking mode would leak into the next.
        dawneOpcje = Glowna().opcje();
        dawneSzukanie = SzukajOrganizacji;
        // Replaces the global lookup: each call appends the number it was given to szukane, then
        // answers from slownik, or with nullopt for a number the dictionary lacks.
        SzukajOrganizacji = [this](const QString& krs) -> std::optional<QString> {
            szukane << krs;
            const auto it = slownik.find(krs);
            return it == slownik.end() ? std::nullopt : std::optional<QString>(it->second);
        };
    }
    void TearDown() override
    {
        // Writes back the saved options and lookup; test 3 reassigns SzukajOrganizacji itself, and
        // this restore still covers that.
        Glowna().opcje() = dawneOpcje;
        SzukajOrganizacji = dawneSzukanie;
    }
    OpcjeProgramu& o() { return Glowna().opcje(); }
    // Returns the texts of every message shown so far, oldest first, so tests can check the last
    // one or the whole list.
    QStringList komunikaty() const
    {
        QStringList t;
        for (const auto& m : uslugi.messages.shown)
            t << m.text;
        return t;
    }

    test::FakeServices uslugi;
    // Keys are ten-digit, zero-padded numbers, so a lookup only succeeds after the code under test
    // has padded its input, e.g. "123" becoming "0000000123".
    std::map<QString, QString> slownik = {{QStringLiteral("0000000123"), QStringLiteral("Fundacja Sto")},
                                          {QStringLiteral("0000000555"), QStringLiteral("Domyślna")}};
    QStringList szukane;
    OpcjeProgramu dawneOpcje;
    std::function<std::optional<QString>(const QString&)> dawneSzukanie;
};

} // namespace

TEST_F(JedenProcentTest, TheFirstCheckingModeNormalisesRestoresAndAsksBeforeLeavingTheDefault)
{
    o().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta = true;
    // The default is stored unpadded; the later calls show it still counts as equal to a padded
    // "0000000555".
    o().opcje_oppNrKRS = QStringLiteral("555");
    // " 123 " is trimmed and padded to "0000000123" before the lookup, which runs once; a found
    // number returns the padded form and shows nothing.
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("0000000777"), QStringLiteral(" 123 ")), QStringLiteral("0000000123"));
    EXPECT_EQ(szukane, QStringList{QStringLiteral("0000000123")});
    EXPECT_TRUE(komunikaty().isEmpty());

    // "999" is not in the dictionary, so the previous number "0000000777" comes back and a message
    // names the restore.
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("0000000777"), QStringLiteral("999")), QStringLiteral("0000000777"));
    EXPECT_EQ(komunikaty().last(), QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony poprzedni."));

    // Empty: accepted, unless an empty number is refused.
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("0000000777"), QString()), QString());
    o().opcje_oppCzyKRSPustyNieprawidlowy = true;
    // With empty numbers refused, the empty input is treated like an unknown one: the previous
    // number returns with its own message.
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("0000000777"), QString()), QStringLiteral("0000000777"));
    EXPECT_EQ(komunikaty().last(), QStringLiteral("Nie podano numeru KRS.\r\n\r\nZostanie przywrócony poprzedni."));

    // Leaving the default organisation shows the change window over the
    // configured page; only "Pozostawiam…" keeps the new one.
    o().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkrytaKomunikat = QStringLiteral("https://example.org/zmiana");
    QStringList przyciski = {QStringLiteral("bNieZostanPrzyDomyslnym"), QStringLiteral("bTakZmien")};
    // Each time the change window opens, the handler clicks the next button from przyciski and
    // returns the dialog's result.
    uslugi.modal.handlers[QStringLiteral("frmKomunikatZmianaKRSShow")] = [&](QDialog& d) {
        d.findChild<TVevavuButton*>(przyciski.takeFirst())->Click();
        return d.result();
    };
    // The first window clicks the stay-with-default button, so the default returns, padded to
    // "0000000555" although both the option and the previous value were "555".
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("555"), QStringLiteral("123")), QStringLiteral("0000000555"));
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("555"), QStringLiteral("123")), QStringLiteral("0000000123"));
    // An empty list proves the window opened exactly twice, once per call.
    EXPECT_TRUE(przyciski.isEmpty());
}

TEST_F(JedenProcentTest, TheStubbornModeBringsTheDefaultBackAndTheOtherThePrevious)
{
    o().opcje_oppNrKRS = QStringLiteral("0000000555");
    o().opcje_oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem = true;
    // In the stubborn mode a found number replaces the default and a message names the new
    // organisation from the dictionary.
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("0000000555"), QStringLiteral("123")), QStringLiteral("0000000123"));
    EXPECT_EQ(komunikaty(), QStringList{QStringLiteral("Zmieniono organizację na: Fundacja Sto")});
    // Entering the number already in force shows nothing new, so the message count stays at 1.
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("0000000123"), QStringLiteral("0000000123")),
              QStringLiteral("0000000123"));
    EXPECT_EQ(komunikaty().size(), 1);
    // An unknown number here brings back the default "0000000555", not the previous "0000000123",
    // and the message says the default is restored.
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("0000000123"), QStringLiteral("42")), QStringLiteral("0000000555"));
    EXPECT_EQ(komunikaty().last(), QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony domyślny."));

    o().opcje_oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem = false;
    o().opcje_oppCzyKRSEdytowalnyWracajacyNieupartyResztaUkrytaZKreatorem = true;
    // In the non-stubborn mode the same unknown "42" restores the previous number instead.
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("0000000555"), QStringLiteral("123")), QStringLiteral("0000000123"));
    EXPECT_EQ(SprawdzKRSPoWyjsciu(o(), QStringLiteral("0000000123"), QStringLiteral("42")), QStringLiteral("0000000123"));
    EXPECT_EQ(komunikaty().last(), QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony poprzedni."));
}

TEST_F(JedenProcentTest, OutsideNumbersAreLookedUpOnlyAsDigitsAndBound)
{
    // Input with non-digits, or with eleven digits, is refused before any lookup; the empty
    // szukane below confirms the lookup was never called.
    EXPECT_FALSE(NazwaOrganizacji(QStringLiteral("12' OR 1=1")));
    EXPECT_FALSE(NazwaOrganizacji(QStringLiteral("12345678901")));
    EXPECT_TRUE(szukane.isEmpty());
    // The help window's number is not padded.
    EXPECT_FALSE(NazwaOrganizacji(QStringLiteral("123"), false));
    EXPECT_EQ(NazwaOrganizacji(QStringLiteral("0000000123"), false), QStringLiteral("Fundacja Sto"));

    // The dictionary itself, on a database of the program.
    test::TempProgramFolder folder;
    // A real program database in a temporary folder; DataModuleCreate must run before the
    // connection is used.
    TdmBazaDanych baza(folder.file(QStringLiteral("Dane.db")));
    baza.DataModuleCreate();
    // NazwaOrganizacji reaches the database through this global pointer, which is cleared at the
    // end before baza is destroyed, so it never points at a dead object.
    dmBazaDanych = &baza;
    // The row goes in through bound parameters, matching the stored form "0000000123".
    baza.conPolaczenie.exec(QStringLiteral("INSERT INTO SLOW_OPP (NAZWA, KRS) VALUES (?, ?)"),
                            {QStringLiteral("Fundacja Sto"), QStringLiteral("0000000123")});
    // Putting back the saved lookup makes the calls below run the real query against SLOW_OPP
    // instead of the dictionary.
    SzukajOrganizacji = dawneSzukanie;
    EXPECT_EQ(NazwaOrganizacji(QStringLiteral("123")), QStringLiteral("Fundacja Sto"));
    EXPECT_FALSE(NazwaOrganizacji(QStringLiteral("124")));
    // A quote-bearing string finds nothing: it fails the digits-only rule before any query is
    // built.
    EXPECT_FALSE(NazwaOrganizacji(QStringLiteral("0000000123' OR '1'='1")));
    dmBazaDanych = nullptr;
}

TEST_F(JedenProcentTest, ThePhraseGoesInFrontOfTheGoalAndComesOffForEditing)
{
    o().opcje_oppNrKRS = QStringLiteral("555");
    o().opcje_oppCelFraza = QStringLiteral("na cel");
    // Each case gives a joiner, the text stored in the cell and the text expected in the editor
    // once the phrase is taken off.
    struct Przypadek {
        const char* lacznik;
        const char* komorka;
        const char* edycja;
    } przypadki[] = {
        {"", "na cel pomoc", "pomoc"},
        {"-", "na cel - pomoc", "pomoc"},
        {"-", "inny tekst", "inny tekst"},
    };
    // The third case shows that text not starting with the phrase is handed back whole.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.komorka);
        o().opcje_oppCelFrazaLacznik = QLatin1String(p.lacznik);
        EXPECT_EQ(CelDoEdycji(o(), QStringLiteral("0000000555"), QLatin1String(p.komorka)), QLatin1String(p.edycja));
    }
    o().opcje_oppCelFrazaLacznik.clear();
    EXPECT_EQ(CelDoZapisu(o(), QStringLiteral("555"), QStringLiteral("pomoc")), QStringLiteral("na cel pomoc"));
    o().opcje_oppCelFrazaLacznik = QStringLiteral("-");
    EXPECT_EQ(CelDoZapisu(o(), QStringLiteral("555"), QStringLiteral("pomoc")), QStringLiteral("na cel - pomoc"));
    // An empty goal still receives the phrase and one space, but no joiner.
    EXPECT_EQ(CelDoZapisu(o(), QStringLiteral("555"), QString()), QStringLiteral("na cel "));
    // Another organisation: no phrase, unless it is for every one.
    EXPECT_EQ(CelDoZapisu(o(), QStringLiteral("123"), QStringLiteral("pomoc")), QStringLiteral("pomoc"));
    EXPECT_EQ(CelDoEdycji(o(), QStringLiteral("123"), QStringLiteral("na cel pomoc")), QStringLiteral("na cel pomoc"));
    o().opcje_oppCzyFrazaDlaWszystkich = true;
    // The joiner is still "-" from above, so the phrase applied to every organisation comes with
    // it.
    EXPECT_EQ(CelDoZapisu(o(), QStringLiteral("123"), QStringLiteral("pomoc")), QStringLiteral("na cel - pomoc"));
    // A fixed goal is taken as it stands.
    o().opcje_oppRodzajCel = QStringLiteral("staly");
    EXPECT_EQ(CelDoEdycji(o(), QStringLiteral("555"), QStringLiteral("na cel - pomoc")), QStringLiteral("na cel - pomoc"));

    // From a list: the default organisation's goal goes with it, another's is cleared.
    o().opcje_oppRodzajCel = QStringLiteral("edytowalny");
    o().opcje_oppCzyFrazaDlaWszystkich = false;
    o().opcje_oppCel = QStringLiteral("dzieci");
    // The default is matched by value: option "555" equals "0000000555", so its configured goal
    // "dzieci" comes back with the phrase and joiner.
    EXPECT_EQ(CelOrganizacji(o(), QStringLiteral("0000000555")), QStringLiteral("na cel - dzieci"));
    EXPECT_EQ(CelOrganizacji(o(), QStringLiteral("0000000123")), QString());

    // Letters, including Polish ones, digits, space and backspace are let through the goal's key
    // filter.
    for (QChar c : QStringLiteral("aZ9 żŁ\b"))
        EXPECT_TRUE(ZnakCeluDozwolony(c)) << int(c.unicode());
    // Punctuation, quotes and a non-Polish accented letter are refused.
    for (QChar c : QStringLiteral("-.,!'\"é"))
        EXPECT_FALSE(ZnakCeluDozwolony(c)) << int(c.unicode());
}

TEST_F(JedenProcentTest, TheHelpWindowsNumberFillsTheShownFormPitOpIncluded)
{
    // The help-window path needs the calculation classes, a program folder and seed steps before
    // the window is built.
    ZarejestrujKlasyObliczen();
    test::TempProgramFolder folder;
    test::KrokiPoczatkowe seeds;
    TfrmKreator okno;
    // The global points at this window so code reached from it can find it; it is reset at the
    // end, before okno is destroyed.
    OknoKreatoraListy = &okno;
    okno.SetMetoda(kmAktywna);
    test::UstawRaportyZestawu(okno, QStringLiteral("PIT-OP PIT-37"));
    TDeklaracjeLista& lista = okno.Deklaracje();
    // Tab 1 is made visible and the active tab current, so the selected report counts as the one
    // shown.
    okno.pcZawartosc->setTabVisible(1, true);
    okno.pcZawartosc->setCurrentWidget(okno.tsAktywne);
    TVXTReport* op = lista.GetReport(lista.IndexOf(dPITOP, tpPodatnik));
    okno.PokazWybranyRaport(lista.GetReport(lista.IndexOf(dPIT37, tpPodatnik)));
    // With PIT-37 shown, its own number counts as the active main one; once PIT-OP is shown, it no
    // longer does.
    EXPECT_TRUE(okno.czyAktywnaGlownaDeklaracjaKRS());
    okno.PokazWybranyRaport(op);
    EXPECT_FALSE(okno.czyAktywnaGlownaDeklaracjaKRS());

    op->GetCell(QStringLiteral("kom_pitOP_cel"))->SetAsString(QStringLiteral("stary cel"));
    // The number goes into PIT-OP's number cell, the old goal is cleared, and a message names the
    // organisation found.
    okno.wstawKRSHelpowy(QStringLiteral("0000000123"));
    EXPECT_EQ(op->GetCell(QStringLiteral("kom_pitOP_krs"))->RealAsString(), QStringLiteral("0000000123"));
    EXPECT_EQ(op->GetCell(QStringLiteral("kom_pitOP_cel"))->RealAsString(), QString());
    EXPECT_EQ(komunikaty().last(), QStringLiteral("Zmieniono organizację na: Fundacja Sto"));

    // An unpadded "123" is refused here, the cell keeps "0000000123", and a different message is
    // shown.
    okno.wstawKRSHelpowy(QStringLiteral("123"));
    EXPECT_EQ(op->GetCell(QStringLiteral("kom_pitOP_krs"))->RealAsString(), QStringLiteral("0000000123"));
    EXPECT_TRUE(komunikaty().last().startsWith(QStringLiteral("Wpisano nieprawidłowy nr KRS.")));
    OknoKreatoraListy = nullptr;
}
