// The prefilled-data import window offscreen, with replies handed over as
// the chosen file would be: the list page, both parties' passes, the
// summary's check and the editor round trip, the insert storing both persons
// (and staying open when storing fails), a broken document, and cancelling.

#include "efiling/frm_kreator_pfr.h"

#include "data/frm_podatnicy_edytor.h"
#include "data/kreator_dane.h"
#include "tests/data/pfr_fixture.h"
#include "tests/data/slowniki_fixture.h"
#include "tests/support/fake_services.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace davevo;
using namespace davevo::test;

namespace {

// Tests drive the e-filing import wizard offscreen, with its two static hooks replaced by the
// fixture. ZrodloDanych returns the prepared reply for the taxpayer or the spouse and logs each
// fetch in pobrania. ZapiszOsobe logs the stored identifier in zapisani and fails for the spouse
// while bladZapisuMalzonka is set. SetUp saves the original hooks and TearDown restores them,
// because static hooks would otherwise carry over into later tests. Message boxes take the queued
// tak and nie answers in order, teksty lists every message shown, and zrzut saves screenshots when
// DAVEVO_SCREENSHOTS is set.
void zrzut(QWidget& okno, const QString& nazwa)
{
    const QString folder = qEnvironmentVariable("DAVEVO_SCREENSHOTS");
    if (!folder.isEmpty())
        okno.grab().save(QDir(folder).filePath(nazwa + QStringLiteral(".png")));
}

// tak and nie are the queued answers 1 and 2, used as yes and no.
MessageAnswer tak() { return {1, {}}; }
MessageAnswer nie() { return {2, {}}; }

class KreatorPFR : public ::testing::Test {
protected:
    void SetUp() override
    {
        baza.services.messages.shown.clear();
        // The kmKreator method is set before any window reads the data.
        dane.SetMetoda(kmKreator);
        zrodlo = TfrmKreatorPFR::ZrodloDanych;
        zapis = TfrmKreatorPFR::ZapiszOsobe;
        TfrmKreatorPFR::ZrodloDanych = [this](bool malzonek) {
            pobrania << malzonek;
            return malzonek ? odpowiedzMalzonka : odpowiedzPodatnika;
        };
        TfrmKreatorPFR::ZapiszOsobe = [this](TKreatorDane& d, bool malzonek) {
            zapisani << d.Globalne().GetWartoscAsString(malzonek ? "mal_PESEL_NIP" : "pod_PESEL_NIP");
            return !(malzonek && bladZapisuMalzonka);
        };
    }
    void TearDown() override
    {
        TfrmKreatorPFR::ZrodloDanych = zrodlo;
        TfrmKreatorPFR::ZapiszOsobe = zapis;
    }

    ScriptedMessages& komunikaty() { return baza.services.messages; }
    QStringList teksty() const
    {
        QStringList t;
        for (const MessageRequest& r : baza.services.messages.shown)
            t << r.text;
        return t;
    }
    // Ticks exactly the checkboxes whose caption is in nazwy and unticks every other one.
    static void zaznacz(TfrmKreatorPFR& okno, const QStringList& nazwy)
    {
        for (QCheckBox* b : okno.frmKreatorPfrDeklaracje->listaDeklaracji)
            b->setChecked(nazwy.contains(b->text()));
    }
    static QStringList etykiety(const TfrmKreatorPFR& okno)
    {
        QStringList t;
        for (const QLabel* l : okno.frmKreatorPfrDeklaracje->listaLabeli)
            t << l->text();
        return t;
    }
    // True when the label's text colour is the summary's KolorBraku, the colour used to mark
    // missing data.
    static bool czerwony(const QLabel* l)
    {
        return l->palette().color(QPalette::WindowText) == TfrmKreatorPFR_podsumowanie::KolorBraku;
    }

    ModulBazy baza;
    TKreatorDane dane;
    QString odpowiedzPodatnika;
    QString odpowiedzMalzonka;
    QList<bool> pobrania;
    QStringList zapisani;
    bool bladZapisuMalzonka = false;
    std::function<QString(bool)> zrodlo;
    std::function<bool(TKreatorDane&, bool)> zapis;
};

// A taxpayer with only an office code and a PESEL; the other fields keep PfrOsoba's defaults.
PfrOsoba podatnik()
{
    PfrOsoba o;
    o.kodUrzedu = "0202";
    o.pesel = "80051412344";
    return o;
}

TEST_F(KreatorPFR, TheListOffersReturnsAndEscapesToTheWizardWhenNothingIsTicked)
{
    // Only information forms and no return, so no checkbox is created and the panel shrinks to 20
    // pixels.
    odpowiedzPodatnika = pfrOdpowiedz({pfrElement("PIT11", pfrInformacja("PIT-11", {}), false, "Alfa"),
                                       pfrElement("PIT8C", pfrInformacja("PIT-8C", {}), false, "Beta")});
    TfrmKreatorPFR okno(dane);
    okno.show();
    EXPECT_EQ(okno.fActiveFrame, okno.frmKreatorPfrWstep);
    EXPECT_EQ(okno.btnDalej->property("caption").toString(), QStringLiteral("Dalej"));
    EXPECT_EQ(okno.lTytulKroku->text(), QStringLiteral("Pobierz dane z Twój e-PIT za rok 2025"));
    okno.btnDalejClick();
    ASSERT_EQ(okno.fActiveFrame, okno.frmKreatorPfrDeklaracje);
    EXPECT_TRUE(okno.frmKreatorPfrDeklaracje->listaDeklaracji.empty());
    EXPECT_EQ(okno.frmKreatorPfrDeklaracje->lblPobrano->text(), QStringLiteral("Brak deklaracji pobranych z Twój e-PIT."));
    EXPECT_EQ(okno.frmKreatorPfrDeklaracje->lblDalej->text(), QStringLiteral("Aby kontynuować naciśnij DALEJ."));
    EXPECT_EQ(okno.frmKreatorPfrDeklaracje->pnlDeklaracje->height(), 20);

    // The first answer, nie, keeps the page. The second, tak, escapes to the wizard: the window
    // hides with the escape flag set and the insert flag clear.
    komunikaty().answers = {nie(), tak()};
    okno.btnDalejClick();
    EXPECT_TRUE(okno.isVisible()); // Nie: the page stays
    okno.btnDalejClick();
    EXPECT_EQ(teksty().last(), QStringLiteral("Brak wybranej deklaracji. Czy chcesz przejść do Kreatora deklaracji?"));
    EXPECT_TRUE(okno.fCzyUcieczkaDoKreatora);
    EXPECT_FALSE(okno.fButtonWstawClickied);
    EXPECT_FALSE(okno.isVisible());

    // Corrections and a PIT-38 without a PIT-8C.
    odpowiedzPodatnika = pfrOdpowiedz({pfrElement("PIT37", pfrZeznanie("PIT-37", podatnik()), true),
                                       pfrElement("PIT37", pfrZeznanie("PIT-37", podatnik())),
                                       pfrElement("PIT11", pfrInformacja("PIT-11", {}), true, "Alfa"),
                                       pfrElement("PIT11", pfrInformacja("PIT-11", {}), false, "Beta"),
                                       pfrElement("PIT38", pfrZeznanie("PIT-38", podatnik()))});
    TfrmKreatorPFR druga(dane);
    druga.show();
    druga.btnDalejClick();
    ASSERT_EQ(druga.frmKreatorPfrDeklaracje->listaDeklaracji.size(), 2u);
    EXPECT_EQ(druga.frmKreatorPfrDeklaracje->listaDeklaracji[0]->text(), QStringLiteral("PIT-37"));
    EXPECT_EQ(druga.frmKreatorPfrDeklaracje->listaDeklaracji[1]->text(), QStringLiteral("PIT-38"));
    EXPECT_EQ(etykiety(druga), (QStringList{"PIT-11 (Alfa)", "PIT-11 (Beta)", pfr::BrakPIT8C}));
    EXPECT_EQ(druga.frmKreatorPfrDeklaracje->lblPobrano->text(), QStringLiteral("Pobrano dane następujących deklaracji:"));
    zrzut(druga, QStringLiteral("pfr_lista"));
}

TEST_F(KreatorPFR, BothPartiesAreReadCheckedCompletedAndInserted)
{
    PfrOsoba pod = podatnik();
    // The commune is removed from the taxpayer's return so the summary has a home-address gap to
    // mark.
    odpowiedzPodatnika = pfrOdpowiedz(
        {pfrElement("PIT37", QString(pfrZeznanie("PIT-37", pod)).replace("<etd:Gmina>M. ST. WARSZAWA</etd:Gmina>", "")),
         pfrElement("PIT11", pfrInformacja("PIT-11", {{"P_29", "52000.10"}}), false, "Alfa sp. z o.o."),
         pfrElement("PIT38", pfrZeznanie("PIT-38", pod)),
         pfrElement("PIT8C", pfrInformacja("PIT-8C", {{"P_23", "150.75"}}), false, "Dom Maklerski")});
    // The spouse is foreign with country DE, which the summary shows as NIEMCY and which needs no
    // commune.
    PfrOsoba mal;
    mal.kodUrzedu = "0202";
    mal.pesel = "82010112345";
    mal.imie = "Anna";
    mal.zagraniczny = true;
    mal.kraj = "DE";
    odpowiedzMalzonka = pfrOdpowiedz({pfrElement("PIT37", pfrZeznanie("PIT-37", mal))});

    TfrmKreatorPFR okno(dane);
    okno.show();
    zrzut(okno, QStringLiteral("pfr_wstep"));
    okno.btnDalejClick();
    zaznacz(okno, {"PIT-37", "PIT-38"});
    // The first tak acknowledges the taxpayer's data. The second accepts adding the spouse, whose
    // fetch then starts without another click.
    komunikaty().answers = {tak(), tak()}; // "Dodano..." OK, then yes to the spouse
    okno.btnDalejClick();
    // The spouse's fetch runs at once, without a second click.
    EXPECT_EQ(pobrania, (QList<bool>{false, true}));
    ASSERT_EQ(okno.fActiveFrame, okno.frmKreatorPfrDeklaracje);
    EXPECT_TRUE(okno.czyDodawanieMalzonka);
    zaznacz(okno, {"PIT-37"});
    okno.btnDalejClick();
    EXPECT_TRUE(teksty().contains(QStringLiteral("Dodano dane podatkowe podatnika.")));
    EXPECT_TRUE(teksty().contains(QStringLiteral("Dodano dane podatkowe małżonka.")));
    ASSERT_EQ(okno.fActiveFrame, okno.frmKreatorPfrPodsumowanie);
    TKreatorDaneNode& g = dane.Globalne();
    EXPECT_TRUE(g.GetWartoscAsBoolean("pfr_CzyPodatnik"));
    EXPECT_TRUE(g.GetWartoscAsBoolean("pfr_CzyMalzonek"));
    EXPECT_TRUE(g.GetWartoscAsBoolean("malzonek_wybr"));
    EXPECT_EQ(g.GetWartoscAsInteger("pfr_pod_pit11_ile"), 1);
    EXPECT_EQ(okno.btnDalej->property("caption").toString(), QStringLiteral("Wstaw do kreatora"));

    TfrmKreatorPFR_podsumowanie& s = *okno.frmKreatorPfrPodsumowanie;
    ASSERT_TRUE(s.frmPodatnik && s.frmMalzonek);
    // The summary is 900 wide with both parties; with the taxpayer alone it is 450.
    EXPECT_EQ(s.width(), 900);
    EXPECT_EQ(s.frmPodatnik->labNipPesel->text(), QStringLiteral("80051412344"));
    EXPECT_EQ(s.frmPodatnik->labDataUr->text(), QStringLiteral("14.05.1980"));
    EXPECT_EQ(s.frmPodatnik->LabUS->text(), QString::fromUtf8("Urząd Skarbowy w Bolesławcu"));
    EXPECT_EQ(s.frmMalzonek->labKraj->text(), QStringLiteral("NIEMCY"));
    // A foreign address needs no province, county or commune; a home one does.
    EXPECT_FALSE(czerwony(s.frmMalzonek->labGmina_opis));
    EXPECT_TRUE(czerwony(s.frmPodatnik->labGmina_opis));
    EXPECT_FALSE(czerwony(s.frmPodatnik->labPowiat_opis));
    zrzut(okno, QStringLiteral("pfr_podsumowanie"));

    // Insert with the commune missing only shows the message. Nothing is stored and the window
    // stays open.
    const int przed = int(komunikaty().shown.size());
    okno.btnDalejClick();
    EXPECT_EQ(teksty().last(), QStringLiteral("Uzupełnij wymagane informacje o podatniku."));
    EXPECT_GT(int(komunikaty().shown.size()), przed);
    EXPECT_TRUE(zapisani.isEmpty());
    EXPECT_TRUE(okno.isVisible());

    // The editor shows the party's values and gives the completed ones back.
    QString wojewodztwo;
    // The handler reads the province the editor was filled with, completes the commune, queues tak
    // for the editor's confirmation, and returns the dialog's result.
    baza.services.modal.handlers.insert(QStringLiteral("frmPodatnicyEdytor"), [&](QDialog& d) {
        auto& e = static_cast<TfrmPodatnicyEdytor&>(d);
        e.show();
        wojewodztwo = e.edtWojewodztwo->currentText();
        e.edtGmina->setEditText(QStringLiteral("Warszawa"));
        komunikaty().answers.push_back(tak());
        e.actZatwierdzExecute();
        return d.result();
    });
    s.frmPodatnik->btnUzupelnijDane->Click();
    EXPECT_EQ(wojewodztwo, QStringLiteral("mazowieckie"));
    EXPECT_EQ(g.GetWartoscAsString("pod_gmina"), QStringLiteral("Warszawa"));
    EXPECT_EQ(s.frmPodatnik->labGmina->text(), QStringLiteral("Warszawa"));
    EXPECT_FALSE(czerwony(s.frmPodatnik->labGmina_opis));
    EXPECT_EQ(g.GetWartoscAsString("pod_PESEL_NIP"), QStringLiteral("80051412344"));
    EXPECT_EQ(g.GetWartoscAsString("urzad_skarbowy"), QString::fromUtf8("Urząd Skarbowy w Bolesławcu"));

    // Storing the spouse fails: the window stays open; the second try stores both.
    bladZapisuMalzonka = true;
    okno.btnDalejClick();
    EXPECT_EQ(zapisani, (QStringList{"80051412344", "82010112345"}));
    EXPECT_FALSE(okno.fButtonWstawClickied);
    EXPECT_TRUE(okno.isVisible());
    bladZapisuMalzonka = false;
    zapisani.clear();
    okno.btnDalejClick();
    EXPECT_EQ(zapisani, (QStringList{"80051412344", "82010112345"}));
    EXPECT_TRUE(okno.fButtonWstawClickied);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(KreatorPFR, ABrokenDocumentKeepsTheListAndTheSet)
{
    // The amount 1,234.5 cannot be read, so loading stops with a message, the list page stays and
    // the global data matches the snapshot taken before.
    odpowiedzPodatnika = pfrOdpowiedz({pfrElement("PIT37", pfrZeznanie("PIT-37", podatnik())),
                                       pfrElement("PIT11", pfrInformacja("PIT-11", {{"P_29", "1,234.5"}}), false, "A")});
    TfrmKreatorPFR okno(dane);
    const QString przed = dane.Globalne().XMLAsString();
    okno.show();
    okno.btnDalejClick();
    zaznacz(okno, {"PIT-37"});
    okno.btnDalejClick();
    ASSERT_FALSE(teksty().isEmpty());
    EXPECT_TRUE(teksty().last().startsWith(QStringLiteral("Błąd wczytania danych XML: "))) << teksty().last().toStdString();
    EXPECT_EQ(okno.fActiveFrame, okno.frmKreatorPfrDeklaracje);
    EXPECT_EQ(dane.Globalne().XMLAsString(), przed);

    // Only the taxpayer, without the spouse: the summary is half as wide.
    odpowiedzPodatnika = pfrOdpowiedz({pfrElement("PIT37", pfrZeznanie("PIT-37", podatnik()))});
    // With nothing queued, the cancel question does not close the window.
    okno.btnAnulujClick(); // "przerwać?" Nie
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(teksty().last(), QStringLiteral("Czy na pewno chcesz przerwać pobieranie danych z Twój e-PIT?"));
    TfrmKreatorPFR druga(dane);
    druga.show();
    druga.btnDalejClick();
    zaznacz(druga, {"PIT-37"});
    // tak acknowledges the taxpayer's data and nie declines the spouse. The summary then has no
    // spouse frame and passes its check.
    komunikaty().answers = {tak(), nie()};
    druga.btnDalejClick();
    ASSERT_EQ(druga.fActiveFrame, druga.frmKreatorPfrPodsumowanie);
    EXPECT_EQ(druga.frmKreatorPfrPodsumowanie->width(), 450);
    EXPECT_EQ(druga.frmKreatorPfrPodsumowanie->frmMalzonek, nullptr);
    EXPECT_TRUE(druga.frmKreatorPfrPodsumowanie->sprawdzKrok());
    // Confirming the cancel question closes the window without inserting.
    komunikaty().answers = {tak()};
    druga.btnAnulujClick();
    EXPECT_FALSE(druga.isVisible());
    EXPECT_FALSE(druga.fButtonWstawClickied);
}

} // namespace
