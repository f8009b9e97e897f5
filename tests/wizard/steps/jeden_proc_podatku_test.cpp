// The 1.5% step: titles and headings per return, the amount cut to tenths,
// the KRS checking modes on leaving the field, the set's single choice in the
// hidden-step use, the transfer into the six returns, the consent wording of
// the featured organisation, the controls by the options, the routines run
// on a change of organisation, the help page's number and the goal's keys.

#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "tests/wizard/steps/okno_krokow.h"
#include "wizard/jeden_procent.h"
#include "wizard/kontrolki_kroku.h"
#include "wizard/kreator_lista.h"
#include "wizard/okna_opp.h"
#include "wizard/okno_1procent.h"
#include "wizard/steps/jeden_proc_podatku.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QCoreApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>

#include <map>

using namespace davevo;

namespace {

// P is the prefix of the step's control names. F is the infix shared by the controls serving all
// six returns.
#define P "fmKreatorKrok_1ProcPodatku_"
#define F "pit36_36L_37_28_38_39_"

// The expected message texts: the previous number restored after an unknown one, the default
// restored, a blank number refused, and the prefix placed before the name of the organisation
// chosen.
const QString Poprzedni = QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony poprzedni.");
const QString Domyslny = QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony domyślny.");
const QString Pusty = QStringLiteral("Nie podano numeru KRS.\r\n\r\nZostanie przywrócony poprzedni.");
const QString Zmieniono = QStringLiteral("Zmieniono organizację na: ");

// The fixture replaces the organisation lookup with a map and resets the first-time flag. It saves
// the options, the flag, the lookup and the featured number, and restores them in TearDown, so no
// case leaks global state into the next.
class JedenProcentKrokTest : public test::OknoKrokowTest {
protected:
    void SetUp() override
    {
        OknoKrokowTest::SetUp();
        dawneOpcje = Glowna().opcje();
        dawnyStan = Glowna().stan().global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz;
        dawneSzukanie = SzukajOrganizacji;
        dawnyWyrozniony = KRSWyrozniony;
        // Numbers missing from slownik give nullopt. Keys have ten digits, so "525" is found only
        // after padding.
        SzukajOrganizacji = [this](const QString& krs) -> std::optional<QString> {
            const auto it = slownik.find(krs);
            return it == slownik.end() ? std::nullopt : std::optional<QString>(it->second);
        };
        // Cleared so that the first step a case creates makes the set's choice. The hidden-step
        // case checks that the flag becomes true.
        Glowna().stan().global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = false;
        okno->Dane().SetMetoda(kmKreator);
    }
    void TearDown() override
    {
        Glowna().opcje() = dawneOpcje;
        Glowna().stan().global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = dawnyStan;
        SzukajOrganizacji = dawneSzukanie;
        KRSWyrozniony = dawnyWyrozniony;
        OknoKrokowTest::TearDown();
    }

    OpcjeProgramu& o() { return Glowna().opcje(); }
    TKreatorLista& lista() { return okno->Kroki(); }

    // The return and its 1.5% step (PIT-36 and PIT-37 steps have no person).
    TfmKreatorKrok_1ProcPodatku* krok(TDeklaracja forma, TTypPodatnika osoba = tpPodatnik, bool zZeznaniem = true)
    {
        // PIT-36 and PIT-37 steps are keyed without a person. The other returns use the person
        // given.
        const TTypPodatnika osobaKroku = forma == dPIT36 || forma == dPIT37 ? tpNieznany : osoba;
        const QString ramka = QStringLiteral("fmKreatorKrok_1ProcPodatku");
        lista().InsertSingleton(lista().Count(), KlasaKroku::Ramka(ramka), osobaKroku, forma, 0, -1);
        // dynamic_cast yields nullptr when the frame found is not a 1.5% step, and callers ASSERT
        // on it.
        auto* k = dynamic_cast<TfmKreatorKrok_1ProcPodatku*>(lista().GetFrame(lista().IndexOf(ramka, osobaKroku, forma, 0)));
        if (k && zZeznaniem) {
            // The return added as the road adds it, then the step set up again over it.
            DodajZeznanie(*k, forma, osoba);
            k->Init();
        }
        return k;
    }
    TVXTReport* raport(TDeklaracja forma, TTypPodatnika osoba)
    {
        const int i = okno->Deklaracje().IndexOf(forma, osoba);
        return i < 0 ? nullptr : okno->Deklaracje().GetReport(i);
    }
    QString komorka(TDeklaracja forma, TTypPodatnika osoba, const char* nazwa)
    {
        return raport(forma, osoba)->GetCell(QLatin1String(nazwa))->AsString();
    }
    // Gathers the messages shown since the last call, expects kind 1 for each, and clears them so
    // the next case starts empty.
    QStringList komunikaty()
    {
        QStringList t;
        for (const auto& m : uslugi.messages.shown) {
            EXPECT_EQ(m.kind, 1) << m.text.toStdString();
            t << m.text;
        }
        uslugi.messages.shown.clear();
        return t;
    }
    static bool widoczny(TwzfmKreatorKrok* k, const char* nazwa) { return !k->K<QWidget>(QLatin1String(nazwa))->isHidden(); }
    static QString tekst(TwzfmKreatorKrok* k, const char* nazwa) { return k->K<QLabel>(QLatin1String(nazwa))->text(); }

    // Three known organisations. "0000000555" is the configured "555" padded to ten digits.
    std::map<QString, QString> slownik = {{QStringLiteral("0000000525"), QStringLiteral("Fundacja Pięćset")},
                                          {QStringLiteral("0000004711"), QStringLiteral("Stowarzyszenie 4711")},
                                          {QStringLiteral("0000000555"), QStringLiteral("Domyślna Fundacja")}};
    OpcjeProgramu dawneOpcje;
    bool dawnyStan = false;
    QString dawnyWyrozniony;
    std::function<std::optional<QString>(const QString&)> dawneSzukanie;
};

} // namespace

TEST_F(JedenProcentKrokTest, TitlesAndHeadingsNameTheReturnAndThePerson)
{
    struct Przypadek {
        TDeklaracja forma;
        TTypPodatnika osoba;
        const char* tytul;
    };
    // "1,5% podatku dla " has 17 characters, so mid(17) leaves "PIT-36" or "PIT-36L podatnika".
    // The heading is the configured heading, a space, and that rest.
    const Przypadek przypadki[] = {
        {dPIT36, tpPodatnik, "1,5% podatku dla PIT-36"},          {dPIT37, tpPodatnik, "1,5% podatku dla PIT-37"},
        {dPIT36L, tpPodatnik, "1,5% podatku dla PIT-36L podatnika"}, {dPIT36L, tpMalzonek, "1,5% podatku dla PIT-36L małżonka"},
        {dPIT28, tpMalzonek, "1,5% podatku dla PIT-28 małżonka"},   {dPIT38, tpPodatnik, "1,5% podatku dla PIT-38 podatnika"},
        {dPIT39, tpMalzonek, "1,5% podatku dla PIT-39 małżonka"},
    };
    o().opcje_oppJedenProcentNaglowek = QStringLiteral("Twoje 1,5%");
    for (const Przypadek& p : przypadki) {
        TfmKreatorKrok_1ProcPodatku* k = krok(p.forma, p.osoba, false);
        ASSERT_NE(k, nullptr) << p.tytul;
        EXPECT_EQ(k->GetNazwa(), QString::fromUtf8(p.tytul));
        EXPECT_EQ(tekst(k, "fmKreatorKrok_lab_naglowek"),
                  QStringLiteral("Twoje 1,5% ") + QString::fromUtf8(p.tytul).mid(17));
    }
    // With no configured heading the default wording names only the return, not the person.
    o().opcje_oppJedenProcentNaglowek.clear();
    TfmKreatorKrok_1ProcPodatku* k = krok(dPIT37, tpPodatnik, false);
    k->InitControls();
    EXPECT_EQ(tekst(k, "fmKreatorKrok_lab_naglowek"),
              QStringLiteral("Wpłata 1,5% podatku na rzecz organizacji pożytku publicznego z deklaracji PIT-37"));
}

TEST_F(JedenProcentKrokTest, TheAmountIsTheTaxCutToTenthsAndAZeroAmountHidesTheQuestions)
{
    struct Przypadek {
        TDeklaracja forma;
        TTypPodatnika osoba;
        std::vector<std::pair<const char*, double>> podatek;
        double kwota;
        const char* pokazana;
    };
    // The tax is cut to tenths, not rounded. 1.5% of 123.45 is 1.85175, giving 1.80. PIT-38 adds
    // its two taxes, 100 + 66 = 166, and 1.5% of that is 2.49, giving 2.40. A tax of 0 shows the
    // no-amount panel and hides the organisation and consent panels.
    const Przypadek przypadki[] = {
        {dPIT37, tpPodatnik, {{"kom_pit37_podatek_nalezny", 123.45}}, 1.8, "1,80"},
        {dPIT36, tpPodatnik, {{"kom_pit36_podatek_nalezny", 1000}}, 15, "15,00"},
        {dPIT38, tpMalzonek, {{"kom_pit38_podatek_nalezny", 100}, {"kom_pit38_30b_ust_1a_podatek_nalezny", 66}}, 2.4, "2,40"},
        {dPIT39, tpPodatnik, {{"kom_pit39_podatek_nalezny", 0}}, 0, "0,00"},
    };
    for (const Przypadek& p : przypadki) {
        TfmKreatorKrok_1ProcPodatku* k = krok(p.forma, p.osoba);
        for (const auto& [nazwa, wartosc] : p.podatek)
            raport(p.forma, p.osoba)->GetCell(QLatin1String(nazwa))->SetAsFloat(wartosc);
        k->InitControls();
        EXPECT_DOUBLE_EQ(k->Kwota(), p.kwota) << p.pokazana;
        EXPECT_EQ(tekst(k, P "kom_" F "jeden_procent"), QLatin1String(p.pokazana));
        const bool zero = p.kwota == 0;
        EXPECT_EQ(widoczny(k, P "pan_" F "nie_ma_kwoty"), zero) << p.pokazana;
        EXPECT_EQ(widoczny(k, P "pan_organizacja"), !zero) << p.pokazana;
        EXPECT_EQ(widoczny(k, P "pan_" F "kwota_zgoda"), !zero) << p.pokazana;
    }
}

TEST_F(JedenProcentKrokTest, LeavingTheNumberFollowsTheFirstCheckingModeOfTheOptions)
{
    // The four checking modes. Each case switches on exactly one of them.
    enum Tryb { Ukryty, Uparty, Nieuparty, Filtr };
    struct Przypadek {
        const char* opis;
        Tryb tryb;
        bool pustyNieprawidlowy;
        const char* poprzedni;
        const char* wpisany;
        // oknoZmiany 1 presses "bTakZmien" to keep the typed number, and 0 presses
        // "bNieZostanPrzyDomyslnym" to go back to the default.
        int oknoZmiany; // -1: the change window is not expected
        const char* pole;
        QStringList komunikaty;
        const char* cel = nullptr;
    };
    const QString fundacja = Zmieniono + QStringLiteral("Fundacja Pięćset");
    // Hidden mode: a blank stays unless blanks are refused, an unknown number restores the
    // previous one, and "525" is padded. Leaving the default "555" asks first. In stubborn mode an
    // unknown or blank number gives the default. In lenient mode it gives the previous number. The
    // filter sets the default goal for the default number, clears it for any other, and leaves the
    // number unpadded.
    const Przypadek przypadki[] = {
        {"hidden, blank allowed", Ukryty, false, "0000004711", "", -1, "", {}},
        {"hidden, blank refused", Ukryty, true, "0000004711", "", -1, "0000004711", {Pusty}},
        {"hidden, unknown", Ukryty, false, "0000004711", "999", -1, "0000004711", {Poprzedni}},
        {"hidden, short number", Ukryty, false, "0000004711", "525", -1, "0000000525", {}},
        {"hidden, default kept typed", Ukryty, false, "555", "525", 1, "0000000525", {fundacja}},
        {"hidden, default back", Ukryty, false, "555", "525", 0, "555", {}},
        {"stubborn, found", Uparty, false, "0000000525", "525", -1, "0000000525", {fundacja}},
        {"stubborn, unknown", Uparty, false, "0000000525", "999", -1, "555", {Domyslny}},
        {"stubborn, blank", Uparty, false, "0000000525", "", -1, "555", {Domyslny}},
        {"lenient, unknown", Nieuparty, false, "0000004711", "12", -1, "0000004711", {Poprzedni}},
        {"lenient, found", Nieuparty, false, "0000004711", "525", -1, "0000000525", {}},
        {"filter, default", Filtr, false, "", "555", -1, "555", {}, "Cel domyślny"},
        {"filter, other", Filtr, false, "", "525", -1, "525", {}, ""},
    };
    o().opcje_oppNrKRS = QStringLiteral("555");
    o().opcje_oppCel = QStringLiteral("Cel domyślny");
    o().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkrytaKomunikat = QStringLiteral("https://example.org/zmiana");
    TfmKreatorKrok_1ProcPodatku* k = krok(dPIT37);
    for (const Przypadek& p : przypadki) {
        o().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta = p.tryb == Ukryty;
        o().opcje_oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem = p.tryb == Uparty;
        o().opcje_oppCzyKRSEdytowalnyWracajacyNieupartyResztaUkrytaZKreatorem = p.tryb == Nieuparty;
        o().opcje_oppCzyKRSListaLosowaCzyszczonyFiltr = p.tryb == Filtr;
        o().opcje_oppCzyKRSPustyNieprawidlowy = p.pustyNieprawidlowy;
        int pokazano = 0;
        uslugi.modal.handlers[QStringLiteral("frmKomunikatZmianaKRSShow")] = [&](QDialog& d) {
            ++pokazano;
            const char* przycisk = p.oknoZmiany == 1 ? "bTakZmien" : "bNieZostanPrzyDomyslnym";
            d.findChild<TVevavuButton*>(QLatin1String(przycisk))->Click();
            return d.result();
        };
        // The previous number is set before KRSWejscie records it on entering the field. The typed
        // value is then checked by KRSWyjscie on leaving. Goal "x" lets the filter cases show it
        // replaced.
        k->PoleKRS()->SetValue(QLatin1String(p.poprzedni));
        k->PoleCelu()->SetText(QStringLiteral("x"));
        k->KRSWejscie();
        k->PoleKRS()->SetValue(QLatin1String(p.wpisany));
        k->KRSWyjscie();
        EXPECT_EQ(k->KRS(), QLatin1String(p.pole)) << p.opis;
        EXPECT_EQ(komunikaty(), p.komunikaty) << p.opis;
        // The change window must open exactly once when expected and never otherwise.
        EXPECT_EQ(pokazano, p.oknoZmiany < 0 ? 0 : 1) << p.opis;
        if (p.cel) {
            EXPECT_EQ(k->Cel(), QString::fromUtf8(p.cel)) << p.opis;
        }
    }
}

TEST_F(JedenProcentKrokTest, HiddenStepsShareTheSetsChoiceAndWriteItWithThePhrase)
{
    // Hidden mode, the default number "555", the goal "dla Ani", the phrase and consent.
    o().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta = true;
    o().opcje_oppNrKRS = QStringLiteral("555");
    o().opcje_oppCel = QStringLiteral("dla Ani");
    o().opcje_oppCelFraza = QStringLiteral("VEVAVU");
    o().opcje_oppCzyZgoda = true;
    TKreatorDaneNode& g = okno->Dane().Globalne();

    // The first step makes the choice from the options and writes it.
    TfmKreatorKrok_1ProcPodatku* pierwszy = krok(dPIT37);
    EXPECT_TRUE(Glowna().stan().global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz);
    // The stored number is padded. The stored goal is the phrase, a space and the goal, while the
    // field shows the goal alone.
    EXPECT_EQ(g.GetWartoscAsString(QLatin1String(KluczKRS1Procent)), QStringLiteral("0000000555"));
    EXPECT_EQ(g.GetWartoscAsString(QLatin1String(KluczCelu1Procent)), QStringLiteral("VEVAVU dla Ani"));
    EXPECT_TRUE(g.GetWartoscAsBoolean(QLatin1String(KluczZgody1Procent)));
    EXPECT_EQ(pierwszy->Cel(), QStringLiteral("dla Ani"));

    // A later one reads the stored choice, the phrase taken off the goal.
    g.SetWartoscAsString(QLatin1String(KluczKRS1Procent), QStringLiteral("0000000525"));
    g.SetWartoscAsString(QLatin1String(KluczCelu1Procent), QStringLiteral("VEVAVU na leki"));
    g.SetWartoscAsBoolean(QLatin1String(KluczZgody1Procent), false);
    TfmKreatorKrok_1ProcPodatku* drugi = krok(dPIT38, tpMalzonek);
    EXPECT_EQ(drugi->KRS(), QStringLiteral("0000000525"));
    // "VEVAVU na leki" loses its phrase and space, leaving "na leki" in the field.
    EXPECT_EQ(drugi->Cel(), QStringLiteral("na leki"));
    EXPECT_FALSE(drugi->PoleZgody()->Checked());

    // Written back with the phrase (a hidden step writes its goal and consent).
    o().opcje_oppCzyFrazaDlaWszystkich = true;
    drugi->InitControls();
    drugi->PrzepiszDoAktywnych();
    EXPECT_EQ(komorka(dPIT38, tpMalzonek, "kom_pit38_cel"), QStringLiteral("VEVAVU na leki"));
    EXPECT_EQ(komorka(dPIT38, tpMalzonek, "kom_pit38_krs"), QStringLiteral("0000000525"));
    // The PIT-37 still holds the first step's choice. The second step's transfer reached only its
    // own PIT-38.
    EXPECT_EQ(komorka(dPIT37, tpPodatnik, "kom_pit37_cel"), QStringLiteral("VEVAVU dla Ani"));
    EXPECT_TRUE(raport(dPIT37, tpPodatnik)->GetCell(QStringLiteral("cb_pit37_zgoda"))->AsBoolean());
}

TEST_F(JedenProcentKrokTest, TheTransferFillsTheFourCellsOfEachReturn)
{
    struct Przypadek {
        TDeklaracja forma;
        TTypPodatnika osoba;
        const char* cel;
        const char* krs;
        const char* kwota;
        const char* zgoda;
    };
    // Cell names differ by return. PIT-28 and PIT-39 take the goal in "cel_szczegolowy", and the
    // amount and consent names vary.
    const Przypadek przypadki[] = {
        {dPIT36, tpPodatnik, "kom_pit36_cel", "kom_pit36_krs", "kom_pit36_jeden_procent", "kom_pit36_zgoda"},
        {dPIT37, tpPodatnik, "kom_pit37_cel", "kom_pit37_krs", "kom_pit37_kwta_1_procent", "cb_pit37_zgoda"},
        {dPIT36L, tpMalzonek, "kom_pit36L_cel", "kom_pit36L_krs", "kom_pit36L_jeden_procent", "cb_pit36L_zgoda"},
        {dPIT28, tpPodatnik, "kom_pit28_cel_szczegolowy", "kom_pit28_krs", "kom_pit28_kwota_1procent", "kom_pit28_zgoda"},
        {dPIT38, tpMalzonek, "kom_pit38_cel", "kom_pit38_krs", "kom_pit38_jeden_procent", "cb_pit38_zgoda"},
        {dPIT39, tpPodatnik, "kom_pit39_cel_szczegolowy", "kom_pit39_krs", "kom_pit39_jeden_procent", "cb_pit39_zgoda"},
    };
    o().opcje_oppCelFraza = QStringLiteral("VEVAVU");
    o().opcje_oppCelFrazaLacznik = QStringLiteral("oraz");
    o().opcje_oppCzyFrazaDlaWszystkich = true;
    for (const Przypadek& p : przypadki) {
        TfmKreatorKrok_1ProcPodatku* k = krok(p.forma, p.osoba);
        TVXTReport* r = raport(p.forma, p.osoba);
        // A value written first, so the check proves the goal is overwritten.
        r->GetCell(QLatin1String(p.cel))->SetAsString(QStringLiteral("stary"));
        // The questions shown with an amount of 15.00 (the transfer takes the label's number).
        k->K<QWidget>(QStringLiteral(P "pan_organizacja"))->show();
        k->K<QWidget>(QStringLiteral(P "pan_" F "kwota_zgoda"))->show();
        k->K<QLabel>(QStringLiteral(P "kom_" F "jeden_procent"))->setText(QStringLiteral("15,00"));
        // " 4711 " must reach the cell trimmed and padded to "0000004711". The goal becomes the
        // phrase, the connector and the goal, joined by spaces.
        k->PoleKRS()->SetValue(QStringLiteral(" 4711 "));
        k->PoleCelu()->SetText(QStringLiteral("na leki"));
        k->PoleZgody()->SetChecked(true);
        k->UstawFrazeCelu();
        k->PrzepiszDoAktywnych();
        EXPECT_EQ(r->GetCell(QLatin1String(p.krs))->AsString(), QStringLiteral("0000004711")) << p.krs;
        EXPECT_EQ(r->GetCell(QLatin1String(p.cel))->AsString(), QStringLiteral("VEVAVU oraz na leki")) << p.cel;
        EXPECT_DOUBLE_EQ(r->GetCell(QLatin1String(p.kwota))->AsFloat(), 15) << p.kwota;
        EXPECT_TRUE(r->GetCell(QLatin1String(p.zgoda))->AsBoolean()) << p.zgoda;

        // A blank number stays blank; hidden questions write no goal and no consent.
        k->PoleKRS()->SetValue(QString());
        k->K<QWidget>(QStringLiteral(P "pan_organizacja"))->hide();
        k->K<QWidget>(QStringLiteral(P "pan_" F "kwota_zgoda"))->hide();
        k->PrzepiszDoAktywnych();
        EXPECT_EQ(r->GetCell(QLatin1String(p.krs))->AsString(), QString()) << p.krs;
        EXPECT_EQ(r->GetCell(QLatin1String(p.cel))->AsString(), QString()) << p.cel;
        EXPECT_FALSE(r->GetCell(QLatin1String(p.zgoda))->AsBoolean()) << p.zgoda;
    }
}

TEST_F(JedenProcentKrokTest, TheFeaturedOrganisationHasItsOwnConsentWording)
{
    TfmKreatorKrok_1ProcPodatku* k = krok(dPIT37);
    struct Przypadek {
        const char* wyrozniony;
        const char* krs;
        bool jego;
    };
    // The featured number is matched after padding, so "525" and "0000000525" both count as it.
    // With no featured number nothing matches, not even "" or ten zeros.
    const Przypadek przypadki[] = {
        {"0000000525", "525", true}, {"0000000525", "0000000525", true}, {"0000000525", "4711", false},
        {"", "", false},             {"", "0000000000", false},
    };
    for (const Przypadek& p : przypadki) {
        KRSWyrozniony = QLatin1String(p.wyrozniony);
        k->PoleKRS()->SetValue(QLatin1String(p.krs));
        k->UstawTekstZgody();
        EXPECT_EQ(k->PoleZgody()->text(),
                  p.jego ? QStringLiteral("Wyrażam zgodę na przetwarzanie danych określonych")
                         : QStringLiteral("Wyrażam zgodę na przekazanie OPP swojego imienia, nazwiska i adresu wraz z "
                                          "informacją o kwocie 1,5%."))
            << p.krs;
        // The "tutaj" label shows only beside the featured organisation's wording.
        EXPECT_EQ(widoczny(k, "lTutajVerdalia"), p.jego) << p.krs;
    }
    // "tutaj" opens the privacy window with the configured text.
    KRSWyrozniony = QStringLiteral("0000000525");
    o().opcje_oppPolitykaPrywatnosciWyroznionej = QStringLiteral("Administratorem danych jest fundacja.");
    k->PoleKRS()->SetValue(QStringLiteral("525"));
    k->UstawTekstZgody();
    QString tresc;
    // Captures the privacy window's text and returns 1 without showing anything.
    uslugi.modal.handlers[QStringLiteral("frmPolitykaPrywatnosciVerdaliaShow")] = [&](QDialog& d) {
        tresc = d.findChild<QLabel*>(QStringLiteral("lTresc"))->text();
        return 1;
    };
    // A left-button release on the label is what opens the window.
    QMouseEvent klik(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(k->K<QLabel>(QStringLiteral("lTutajVerdalia")), &klik);
    EXPECT_EQ(tresc, QStringLiteral("Administratorem danych jest fundacja."));
}

TEST_F(JedenProcentKrokTest, TheNumberFieldFollowsTheFirstMatchingRuleOfTheOptions)
{
    struct Przypadek {
        const char* opis;
        std::function<void(OpcjeProgramu&)> ustaw;
        bool wlaczone;
        bool przycisk;
        bool tylkoZListy;
    };
    // Each case starts from the saved options and sets one rule. The choice-window case also sets
    // "wiele", yet ends disabled, read-only and without the button, so the choice-window rule
    // wins.
    const Przypadek przypadki[] = {
        {"typed (hidden-step use)", [](OpcjeProgramu& x) { x.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta = true; }, true,
         false, false},
        {"typed (stubborn)", [](OpcjeProgramu& x) { x.opcje_oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem = true; },
         true, false, false},
        {"picked from the list only",
         [](OpcjeProgramu& x) { x.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy = true; }, true, true, true},
        {"one organisation", [](OpcjeProgramu& x) { x.opcje_oppRodzajKRS = QStringLiteral("jedna"); }, false, false, false},
        {"many organisations", [](OpcjeProgramu& x) { x.opcje_oppRodzajKRS = QStringLiteral("wiele"); }, true, true, true},
        {"choice window", [](OpcjeProgramu& x) { x.opcje_oppRodzajKRS = QStringLiteral("wiele"); x.opcje_oppCzyMorowyWyborKRS = true; },
         false, false, true},
    };
    TfmKreatorKrok_1ProcPodatku* k = krok(dPIT37);
    for (const Przypadek& p : przypadki) {
        o() = dawneOpcje;
        p.ustaw(o());
        k->InitControls();
        EXPECT_EQ(k->PoleKRS()->isEnabled(), p.wlaczone) << p.opis;
        EXPECT_EQ(k->PoleKRS()->ButtonVisible(), p.przycisk) << p.opis;
        EXPECT_EQ(k->PoleKRS()->GetEditReadOnly(), p.tylkoZListy) << p.opis;
    }
}

TEST_F(JedenProcentKrokTest, TheGoalFollowsTheOrganisation)
{
    TfmKreatorKrok_1ProcPodatku* k = krok(dPIT37);
    // A tax of 1000 gives an amount of 15, so the organisation's controls are in use.
    raport(dPIT37, tpPodatnik)->GetCell(QStringLiteral("kom_pit37_podatek_nalezny"))->SetAsFloat(1000);
    o().opcje_oppNrKRS = QStringLiteral("555");
    o().opcje_oppCel = QStringLiteral("Cel stały");

    // Many organisations, a fixed goal: the configured one's goal is locked,
    // another organisation's goal is free and cleared.
    o().opcje_oppRodzajKRS = QStringLiteral("wiele");
    o().opcje_oppRodzajCel = QStringLiteral("staly");
    // With many organisations and a fixed goal, the configured number gets the fixed goal, locked.
    // Any other number gets an empty goal that can be edited.
    k->PoleKRS()->SetValue(QStringLiteral("0000000555"));
    k->UstawCelDlaKRS(true);
    EXPECT_EQ(k->Cel(), QStringLiteral("Cel stały"));
    EXPECT_FALSE(k->PoleCelu()->isEnabled());
    k->PoleKRS()->SetValue(QStringLiteral("525"));
    k->UstawCelDlaKRS(true);
    EXPECT_EQ(k->Cel(), QString());
    EXPECT_TRUE(k->PoleCelu()->isEnabled());

    // A configured list: each organisation's goal.
    o().opcje_oppCzyListaKRS = true;
    // Entries are separated by ';', and each number is separated from its goal by '#'. The field
    // holds "525", so its goal is "Szkoła".
    o().opcje_oppListKRSCele = QStringLiteral("525#Szkoła;4711#Schronisko");
    k->UstawCelDlaKRS(true);
    EXPECT_EQ(k->Cel(), QStringLiteral("Szkoła"));

    // The phrase label in front of the goal, narrowing it.
    o().opcje_oppCelFraza = QStringLiteral("VEVAVU");
    o().opcje_oppCelFrazaLacznik = QStringLiteral("oraz");
    k->PoleKRS()->SetValue(QStringLiteral("555"));
    // The label is the phrase, a space and the connector, shown only for the configured
    // organisation. It narrows the goal field below 550, and the width returns to 550 for another
    // number.
    k->UstawFrazeCelu();
    EXPECT_EQ(tekst(k, P "lab_cel_fraza"), QStringLiteral("VEVAVU oraz"));
    EXPECT_LT(k->PoleCelu()->width(), 550);
    k->PoleKRS()->SetValue(QStringLiteral("525"));
    k->UstawFrazeCelu();
    EXPECT_EQ(tekst(k, P "lab_cel_fraza"), QString());
    EXPECT_EQ(k->PoleCelu()->width(), 550);

    // The more-information button only for the configured organisation.
    o().opcje_oppCzyPrzyciskWiecej = true;
    o().opcje_oppLinkPrzyciskuWiecej = QStringLiteral("https://example.org/wiecej");
    // The field still holds "525", so the button stays hidden until the configured number is back.
    k->UstawPrzyciskWiecej();
    EXPECT_FALSE(widoczny(k, P "pan_wiecej"));
    k->PoleKRS()->SetValue(QStringLiteral("0000000555"));
    k->UstawPrzyciskWiecej();
    EXPECT_TRUE(widoczny(k, P "pan_wiecej"));
    EXPECT_FALSE(k->PoleCelu()->isEnabled());
}

TEST_F(JedenProcentKrokTest, TheHelpPageNumberReplacesTheOrganisation)
{
    TfmKreatorKrok_1ProcPodatku* k = krok(dPIT37);
    k->PoleKRS()->SetValue(QStringLiteral("0000004711"));
    const QString nieprawidlowy = QStringLiteral(
        "Wpisano nieprawidłowy nr KRS.\r\n\r\nSpróbuj ponownie lub przekaż 1,5% na rzecz Organizacji z proponowanej listy.");
    struct Przypadek {
        const char* numer;
        const char* pole;
        QStringList komunikaty;
    };
    // A blank or unknown number keeps the field and shows the invalid-number message. "525" is
    // looked up without padding, so it is unknown. The same number gives no message. A known other
    // number switches the field and names the organisation.
    const Przypadek przypadki[] = {
        {"", "0000004711", {nieprawidlowy}},
        {"525", "0000004711", {nieprawidlowy}}, // looked up as given, not padded
        {"0000004711", "0000004711", {}},
        {"0000000525", "0000000525", {Zmieniono + QStringLiteral("Fundacja Pięćset")}},
    };
    for (const Przypadek& p : przypadki) {
        k->wstawKRSHelpowy(QLatin1String(p.numer));
        EXPECT_EQ(k->KRS(), QLatin1String(p.pole)) << p.numer;
        EXPECT_EQ(komunikaty(), p.komunikaty) << p.numer;
    }
}

TEST_F(JedenProcentKrokTest, OnlyLettersDigitsAndBlanksGoIntoARestrictedGoal)
{
    TfmKreatorKrok_1ProcPodatku* k = krok(dPIT37);
    // Polish letters such as 'ż', digits, a space and backspace (code 8) pass, while '-', '!' and
    // 'é' are refused.
    const std::pair<QChar, bool> znaki[] = {{QLatin1Char('a'), true}, {QChar(u'ż'), true}, {QLatin1Char('7'), true},
                                            {QLatin1Char(' '), true}, {QChar(8), true},    {QLatin1Char('-'), false},
                                            {QLatin1Char('!'), false}, {QChar(u'é'), false}};
    o().opcje_oppCelCzyAlphaNumericWithSpace = true;
    for (const auto& [znak, dozwolony] : znaki)
        EXPECT_EQ(k->KlawiszCelu(znak), dozwolony) << int(znak.unicode());
    // Typed into the field: the dropped key never reaches it.
    k->PoleCelu()->SetText(QString());
    // Key presses go to the field's line edit. The refused '-' is dropped, leaving "a1".
    for (const QString& klawisz : {QStringLiteral("a"), QStringLiteral("-"), QStringLiteral("1")}) {
        QKeyEvent zdarzenie(QEvent::KeyPress, 0, Qt::NoModifier, klawisz);
        QCoreApplication::sendEvent(k->PoleCelu()->lineEdit(), &zdarzenie);
    }
    EXPECT_EQ(k->Cel(), QStringLiteral("a1"));
    // With the restriction off, any key passes.
    o().opcje_oppCelCzyAlphaNumericWithSpace = false;
    EXPECT_TRUE(k->KlawiszCelu(QLatin1Char('-')));
}


TEST_F(JedenProcentKrokTest, ANewShownStepProposesTheOrganisationByTheOptions)
{
    struct Przypadek {
        const char* opis;
        std::function<void(OpcjeProgramu&)> ustaw;
        const char* krs;
        const char* cel;
        bool zgoda;
    };
    // The configured "555" is proposed padded. A number drawn at the start is proposed instead,
    // with the default goal. The featured one comes first with consent from the options. If the
    // configured one is not on the list, it is proposed with an empty goal. A per-organisation
    // consent preset ticks consent without the global option.
    const Przypadek przypadki[] = {
        {"configured", [](OpcjeProgramu&) {}, "0000000555", "Cel domyślny", false},
        {"drawn at the start of the set",
         [](OpcjeProgramu& x) {
             x.opcje_oppCzyLosowyKRSInicjujacy = true;
             x.opcje_losowyNrKRS = QStringLiteral("4711");
         },
         "0000004711", "Cel domyślny", false},
        {"featured first in this run",
         [](OpcjeProgramu& x) {
             x.opcje_oppCzyMorowyWyborKRS = true;
             x.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce = QStringLiteral("0000000525");
             x.opcje_oppCzyZgoda = true;
         },
         "0000000525", "Cel domyślny", true},
        {"featured, the configured one not on the list",
         [](OpcjeProgramu& x) {
             x.opcje_oppCzyMorowyWyborKRS = true;
             x.opcje_oppMorowyCzyDomyslnyNieNaLiscie = true;
             x.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce = QStringLiteral("0000000525");
         },
         "0000000555", "", false},
        {"a consent preset per organisation",
         [](OpcjeProgramu& x) {
             x.opcje_oppCzyMorowyWyborKRS = true;
             x.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce = QStringLiteral("0000000525");
             x.opcje_oppMoroweZgody = QStringLiteral("0000000525");
         },
         "0000000525", "Cel domyślny", true},
    };
    for (const Przypadek& p : przypadki) {
        o() = dawneOpcje;
        o().opcje_oppNrKRS = QStringLiteral("555");
        o().opcje_oppCel = QStringLiteral("Cel domyślny");
        p.ustaw(o());
        // Never set up before: the step makes its proposal.
        glowna::KrokiZainicjowanePierwszyRaz().clear();
        auto* k = krok(dPIT38, tpPodatnik, false);
        ASSERT_NE(k, nullptr) << p.opis;
        EXPECT_EQ(k->KRS(), QLatin1String(p.krs)) << p.opis;
        EXPECT_EQ(k->Cel(), QString::fromUtf8(p.cel)) << p.opis;
        EXPECT_EQ(k->PoleZgody()->Checked(), p.zgoda) << p.opis;
        // The step is removed so the next case inserts and proposes anew.
        lista().DeleteByNazwa(QStringLiteral("fmKreatorKrok_1ProcPodatku"));
    }
}

TEST_F(JedenProcentKrokTest, TheOptionsShowTheDescriptionTheRequestAndThePhraseInformation)
{
    TfmKreatorKrok_1ProcPodatku* k = krok(dPIT37);
    raport(dPIT37, tpPodatnik)->GetCell(QStringLiteral("kom_pit37_podatek_nalezny"))->SetAsFloat(1000);
    struct Przypadek {
        const char* opis;
        std::function<void(OpcjeProgramu&)> ustaw;
        std::vector<std::pair<const char*, bool>> widoczne;
    };
    // Each case restores the saved options and sets its own, then lists the controls expected
    // shown or hidden.
    const Przypadek przypadki[] = {
        {"plain", [](OpcjeProgramu&) {},
         {{P "lab_cel_alfanumeryczny", false}, {"kre_1ProcPodatku_imginfo_3", false}, {P "pan_morowy", false},
          {P "pan_" F "nazwa_organizacji", true}, {P "pan_" F "wspolfinansowano", false}}},
        {"letters only, phrase with its information, the name hidden, co-financed",
         [](OpcjeProgramu& x) {
             x.opcje_oppCelCzyAlphaNumericWithSpace = true;
             x.opcje_oppCelFraza = QStringLiteral("VEVAVU");
             x.opcje_oppFrazaCzyInfo = true;
             x.opcje_czyUkrycNazweOPP = true;
             x.opcje_czyInformacjaProgramWspolfinansowanoKreator = true;
         },
         {{P "lab_cel_alfanumeryczny", true}, {"kre_1ProcPodatku_imginfo_3", true},
          {P "pan_" F "nazwa_organizacji", false}, {P "pan_" F "wspolfinansowano", true}}},
        {"featured descriptions with the choice window",
         [](OpcjeProgramu& x) {
             x.opcje_oppCzyMorowyWyborKRS = true;
             x.opcje_oppCzyMoroweOpisyKRS = true;
             x.opcje_oppCzyMorowaStrzalkaKRS = true;
             x.opcje_oppListaKRS = {QStringLiteral("0000000525")};
             x.opcje_oppListaKRSOpisy = {QStringLiteral("Opis fundacji")};
         },
         {{P "pan_morowy", true}, {P "ster_morowy_link_inna", true}, {P "ster_morowa_strzalka", true},
          {P "ster_morowy_dwuklik", true}, {P "pan_morowy_swobodny", false}}},
        {"one fixed description",
         [](OpcjeProgramu& x) { x.opcje_oppPojedynczyOpisKRS = QStringLiteral("Jedna organizacja"); },
         {{P "pan_morowy", true}, {P "ster_morowy_obrazek", false}}},
    };
    for (const Przypadek& p : przypadki) {
        o() = dawneOpcje;
        p.ustaw(o());
        k->PoleKRS()->SetValue(QStringLiteral("0000000525"));
        k->InitControls();
        for (const auto& [nazwa, pokazany] : p.widoczne)
            EXPECT_EQ(widoczny(k, nazwa), pokazany) << p.opis << ": " << nazwa;
    }
    // The last case's single fixed description is what the description label shows after the loop.
    EXPECT_EQ(tekst(k, P "ster_morowy_opis"), QStringLiteral("Jedna organizacja"));
    o() = dawneOpcje;
    o().opcje_oppCzyMoroweOpisyKRS = true;
    o().opcje_oppCzyMorowyWyborKRS = true;
    o().opcje_oppListaKRS = {QStringLiteral("0000000525")};
    o().opcje_oppListaKRSOpisy = {QStringLiteral("Opis fundacji")};
    k->InitControls();
    // The list gives "0000000525" its own description. The name label shows the lookup's name for
    // the number in the field.
    EXPECT_EQ(tekst(k, P "ster_morowy_opis"), QStringLiteral("Opis fundacji"));
    EXPECT_EQ(tekst(k, P "ster_" F "nazwa_organizacji"), QStringLiteral("Fundacja Pięćset"));
}

TEST_F(JedenProcentKrokTest, AnotherOrganisationChosenInTheChoiceWindowTakesItsGoalAsThePhrase)
{
    TfmKreatorKrok_1ProcPodatku* k = krok(dPIT37);
    o().opcje_oppCzyMorowyWyborKRS = true;
    o().opcje_oppCzyListaKRS = true;
    o().opcje_oppListKRSCzyCeleJakoFrazy = true;
    // Two organisations, with goals used as phrases. The window starts with 525, the featured one.
    o().opcje_oppListaKRS = {QStringLiteral("0000000525"), QStringLiteral("0000004711")};
    o().opcje_oppListaKRSIlePierwszychNiepowtarzalnych = 2;
    o().opcje_oppListKRSCele = QStringLiteral("0000000525#DZIECI;0000004711#ZWIERZĘTA");
    o().opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce = QStringLiteral("0000000525");
    k->PoleKRS()->SetValue(QStringLiteral("0000000525"));
    // The handler prepares the window and picks its second item.
    uslugi.modal.handlers[QStringLiteral("frmMorowyWyborKRS")] = [](QDialog& d) {
        auto& w = static_cast<TfrmMorowyWyborKRS&>(d);
        w.Przygotuj();
        w.itemyOPP[1]->bWybierz->Click();
        return d.result();
    };
    k->WybierzInnaOrganizacje();
    EXPECT_EQ(k->KRS(), QStringLiteral("0000004711"));
    // Picking the other organisation sets its goal as the phrase in the options themselves, which
    // TearDown restores.
    EXPECT_EQ(o().opcje_oppCelFraza, QStringLiteral("ZWIERZĘTA"));
    EXPECT_EQ(tekst(k, P "lab_cel_fraza"), QStringLiteral("ZWIERZĘTA"));

    // A number not on the list, and no way to another one: the window does not open.
    uslugi.modal.handlers.clear();
    k->PoleKRS()->SetValue(QStringLiteral("0000000555"));
    k->WybierzInnaOrganizacje();
    EXPECT_EQ(k->KRS(), QStringLiteral("0000000555"));
}

#undef P
#undef F
