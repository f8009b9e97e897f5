// The main window's 1.5% button and the organisation rotation it drives.

#include "shell/frm_glowna.h"

#include "calc/rejestr_klas.h"
#include "data/kreator_dane.h"
#include "data/rotacja_krs.h"
#include "data/zaszyfrowane_ini.h"
#include "platform/net/fake_http_client.h"
#include "tests/support/fake_services.h"
#include "tests/wizard/fake_okno_kreatora.h"
#include "wizard/okno_1procent.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// A 1.5% step with the controls the main window fills, by their names.
class Krok1Procent final : public QFrame, public KrokKreatora {
public:
    // The four controls are children of the frame, so they are destroyed with the step. The label
    // starts as "stara fraza", so a later check can tell that the main window replaced it.
    explicit Krok1Procent(QStringList& log) : log_(log) {
        organizacja = new QLineEdit(this);
        organizacja->setObjectName(QStringLiteral("fmKreatorKrok_1ProcPodatku_kom_pit36_36L_37_28_38_39_organizacja"));
        cel = new QPlainTextEdit(this);
        cel->setObjectName(QStringLiteral("fmKreatorKrok_1ProcPodatku_kom_pit36_36L_37_28_38_39_cel"));
        fraza = new QLabel(QStringLiteral("stara fraza"), this);
        fraza->setObjectName(QStringLiteral("fmKreatorKrok_1ProcPodatku_lab_cel_fraza"));
        zgoda = new QCheckBox(this);
        zgoda->setObjectName(QStringLiteral("fmKreatorKrok_1ProcPodatku_kom_pit36_36L_37_28_38_39_zgoda"));
    }
    QString NazwaKlasy() const override { return QStringLiteral("TfmKreatorKrok_1ProcPodatku"); }
    QString XMLNazwa() const override { return QStringLiteral("fmKreatorKrok_1ProcPodatku"); }
    // Save logs the organisation field's text at the moment it runs, so the expected log shows
    // whether the number was written into the control before Save was called.
    void Save() override { log_ << QStringLiteral("1%.Save ") + organizacja->text(); }
    void Update() override { log_ << QStringLiteral("1%.Update"); }
    void Przepisz() override { log_ << QStringLiteral("1%.Przepisz"); }

    QLineEdit* organizacja;
    QPlainTextEdit* cel;
    QLabel* fraza;
    QCheckBox* zgoda;

private:
    // Points at the fixture's log list. A step must not outlive the Okno1Procent that created it.
    QStringList& log_;
};

// The fixture wires the main window to fakes. The wizard-window factory records each window it
// makes in okno. The 1.5% dialog hook counts its calls and returns whatever wybor holds when it is
// called, so a test can change wybor between clicks.
struct Okno1Procent {
    test::FakeServices services;
    test::TempProgramFolder folder;
    FakeHttpClient http;
    QStringList log;
    // Stays null until the main window asks the factory for a wizard window, which happens when a
    // set is started. It always holds the most recent window.
    test::FakeOknoKreatora* okno = nullptr;
    std::unique_ptr<TfrmGlowna> glowna;
    std::vector<std::unique_ptr<Krok1Procent>> kroki;
    // The dialog's answer. An empty optional stands for closing the dialog without OK.
    std::optional<Wybor1Procent> wybor;
    int pokazania = 0;

    // The encrypted options file is written before TfrmGlowna is constructed, because the checks
    // made right after construction already depend on it.
    explicit Okno1Procent(const QString& opcje = QStringLiteral("[opcje]\r\n")) {
        QFile plik(folder.file(QStringLiteral("opcje.ini")));
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(ZaszyfrujTekstIni(opcje));
        plik.close();
        ZarejestrujKlasyObliczen();
        ZarejestrujOknoKreatora([this] {
            auto o = std::make_unique<test::FakeOknoKreatora>(log);
            okno = o.get();
            return o;
        });
        // The hook ignores its parent and wizard arguments. It only counts the call and hands back
        // the current wybor.
        ZarejestrujOkno1Procent([this](QWidget*, OknoKreatora&) {
            ++pokazania;
            return wybor;
        });
        glowna = std::make_unique<TfrmGlowna>(http);
        glowna->resize(1200, 780);
    }
    // The window is reset in the destructor body, before kroki is destroyed, while the wizard list
    // still holds raw pointers to those steps. Both hooks are then unregistered, so later tests
    // cannot call lambdas that capture this destroyed fixture.
    ~Okno1Procent() {
        glowna.reset();
        ZarejestrujOknoKreatora({});
        ZarejestrujOkno1Procent({});
    }
    TfrmGlowna& g() { return *glowna; }
    // Two 1.5% steps (taxpayer and spouse) after the recorded ones.
    void dodajKroki() {
        // Needs okno to be set, so a set must already be started. The steps are added after the
        // entries that lista.obce already holds.
        for (int i = 0; i < 2; ++i) {
            kroki.push_back(std::make_unique<Krok1Procent>(log));
            okno->lista.obce.push_back(kroki.back().get());
        }
    }
    // Reads a global value of the current wizard window's data document as text. Needs okno.
    QString globalna(const char* klucz) { return okno->Dane().Globalne().GetWartoscAsString(QLatin1String(klucz)); }
};

const QString BrakMetody =
    QStringLiteral("Do poprawnego przekazania 1,5% podatku konieczne jest wybranie metody wypełnienia deklaracji.");

} // namespace

// Three refusals are checked in click order: no set at all, a guided set whose taxpayer is not
// chosen yet, and an active-forms set. The dialog is never opened in any of the three cases.
TEST(Przycisk1Procent, RefusesWithoutASetWithoutATaxpayerAndInTheActiveFormsMethod) {
    Okno1Procent o;
    o.g().btn1procent->Click();
    o.g().NowyZestaw(kmKreator);
    o.g().btn1procent->Click(); // a guided set, no taxpayer chosen yet
    o.g().WrocNaPoczatek();
    o.g().NowyZestaw(kmAktywna, dPIT37);
    o.g().btn1procent->Click();
    ASSERT_EQ(o.services.messages.shown.size(), 3u);
    EXPECT_EQ(o.services.messages.shown[0].text, BrakMetody);
    EXPECT_EQ(o.services.messages.shown[1].text,
              QStringLiteral("Do poprawnego przekazania 1,5% podatku konieczne jest wybranie podatnika."));
    EXPECT_EQ(o.services.messages.shown[2].text,
              QStringLiteral("Zmiany celu szczegółowego dla metody AKTYWNE DEKLARACJE\r\n"
                             "dokonujemy bezpośrednio na wybranych formularzach podatkowych."));
    EXPECT_EQ(o.pokazania, 0);
}

TEST(Przycisk1Procent, ShowsOnlyForAGuidedSetWhenTheOptionsKeepTheOrganisationEditable) {
    Okno1Procent o;
    // Uses isHidden rather than isVisible because the main window is never shown here, and Qt
    // reports every child of a hidden window as not visible.
    const auto widoczny = [&o] { return !o.g().btn1procent->isHidden(); };
    o.g().NowyZestaw(kmKreator);
    EXPECT_FALSE(widoczny());
    // Setting the option field changes nothing by itself. The button is only shown once
    // updatePrzyciskPrzekaz1Procent evaluates the state again.
    o.g().opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta = true;
    o.g().updatePrzyciskPrzekaz1Procent();
    EXPECT_TRUE(widoczny());
    // The top bar makes room for it before the employer button.
    EXPECT_GT(o.g().btnDlaPracodawcy->x(), o.g().btn1procent->x());
    o.g().WrocNaPoczatek();
    EXPECT_FALSE(widoczny());
    // With the option still set, an active-forms set keeps the button hidden.
    o.g().NowyZestaw(kmAktywna, dPIT37);
    o.g().updatePrzyciskPrzekaz1Procent();
    EXPECT_FALSE(widoczny());
}

TEST(Przycisk1Procent, OkStoresTheNumberAsTenDigitsFillsEveryStepAndRecalculates) {
    Okno1Procent o;
    o.g().opcje_oppCelFraza = QStringLiteral("Na rzecz");
    o.g().opcje_oppNrKRS = QStringLiteral("123");
    o.g().NowyZestaw(kmKreator);
    // Gives the data a taxpayer id. Without one the click is refused, as the first test shows.
    o.okno->Dane().Globalne().SetWartoscAsInteger(QStringLiteral("pod_DBID"), 3);
    o.dodajKroki();
    o.okno->zakladkaDeklaracji = true;
    // Clearing the log leaves only the calls made by the click for the comparison below.
    o.log.clear();

    // The number " 123" is trimmed and padded on the left with zeros to ten digits, giving
    // "0000000123". The global purpose is the configured phrase, a space and the purpose: "Na
    // rzecz schroniska". Each step gets only the bare purpose, and the phrase goes into its label.
    o.wybor = Wybor1Procent{QStringLiteral(" 123"), QStringLiteral("schroniska"), true};
    o.g().btn1procent->Click();
    EXPECT_EQ(o.pokazania, 1);
    EXPECT_EQ(o.globalna(KluczKRS1Procent), QStringLiteral("0000000123"));
    EXPECT_EQ(o.globalna(KluczCelu1Procent), QStringLiteral("Na rzecz schroniska"));
    EXPECT_TRUE(o.okno->Dane().Globalne().GetWartoscAsBoolean(QLatin1String(KluczZgody1Procent)));
    EXPECT_TRUE(o.g().global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz);
    for (const auto& k : o.kroki) {
        EXPECT_EQ(k->organizacja->text(), QStringLiteral("0000000123"));
        EXPECT_EQ(k->cel->toPlainText(), QStringLiteral("schroniska"));
        EXPECT_EQ(k->fraza->text(), QStringLiteral("Na rzecz"));
        EXPECT_TRUE(k->zgoda->isChecked());
    }
    // Each of the two steps gets Save, Update and Przepisz in that order. Save already sees the
    // padded number. One recalculation of the declaration list follows the last step.
    EXPECT_EQ(o.log, (QStringList{"1%.Save 0000000123", "1%.Update", "1%.Przepisz", "1%.Save 0000000123", "1%.Update",
                                  "1%.Przepisz", "PrzeliczListeDeklaracji"}));

    // Another organisation: the phrase is the configured one's only; a blank number stays blank.
    o.wybor = Wybor1Procent{QStringLiteral("4711"), QStringLiteral("Na rzecz kotów"), false};
    // "4711" becomes "0000004711". The purpose already begins with the configured phrase, so the
    // global keeps it unchanged instead of doubling the phrase. The step's purpose field gets
    // "kotów" with the phrase removed.
    o.g().btn1procent->Click();
    EXPECT_EQ(o.globalna(KluczKRS1Procent), QStringLiteral("0000004711"));
    EXPECT_EQ(o.globalna(KluczCelu1Procent), QStringLiteral("Na rzecz kotów"));
    EXPECT_EQ(o.kroki[0]->cel->toPlainText(), QStringLiteral("kotów"));
    // With no phrase configured, the steps' labels become empty. The blank number "  " is stored
    // empty rather than padded to ten zeros, and a false consent unticks the boxes.
    o.g().opcje_oppCelFraza.clear();
    o.wybor = Wybor1Procent{QStringLiteral("  "), QStringLiteral("cel"), false};
    o.g().btn1procent->Click();
    EXPECT_EQ(o.globalna(KluczKRS1Procent), QString());
    EXPECT_EQ(o.kroki[1]->fraza->text(), QString());
    EXPECT_FALSE(o.kroki[1]->zgoda->isChecked());

    // Closing the window without OK changes nothing.
    o.wybor.reset();
    o.g().btn1procent->Click();
    EXPECT_EQ(o.globalna(KluczCelu1Procent), QStringLiteral("cel"));

    // A new set starts without the run's 1.5% mark.
    o.g().WrocNaPoczatek();
    o.g().NowyZestaw(kmKreator);
    EXPECT_FALSE(o.g().global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz);
}

TEST(RotacjaKRSWGlownej, NewSetsAdvanceTheRotationAndAnOpenedSetFeaturesItsEntry) {
    Okno1Procent o;
    // Three organisations with the fixed weighted-rotation flag. Each new guided set takes the
    // number the rotation currently points at.
    o.g().opcje_oppListaKRS = {QStringLiteral("111"), QStringLiteral("222"), QStringLiteral("333")};
    o.g().opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazona = true;
    QStringList dane;
    // WrocNaPoczatek comes before every NowyZestaw, so each round starts a fresh set. The three
    // numbers collected must match the order that opcje_wczytajListaKRSWazona reads back.
    for (int i = 0; i < 3; ++i) {
        o.g().WrocNaPoczatek();
        o.g().NowyZestaw(kmKreator);
        dane << o.g().opcje_oppNrKRS;
    }
    opcje_wczytajListaKRSWazona(o.g());
    EXPECT_EQ(dane, o.g().opcje_kolejnoscListaKRSWazona);
    // The payer method does not move it.
    o.g().WrocNaPoczatek();
    o.g().NowyZestaw(kmPracodawca, dPIT11);
    // After a payer set, reloading still gives index 2.
    opcje_wczytajListaKRSWazona(o.g());
    EXPECT_EQ(o.g().opcje_aktywnyIndexKRSListaWazona, 2);

    // Weighted random organisations: the weights decide, bad ones fall back.
    o.g().WrocNaPoczatek();
    o.g().opcje_oppCzyLosowyKRSInicjujacy = true;
    o.g().opcje_oppCzyKRSYWazone = true;
    // Only the third organisation has a non-zero weight, so the weighted draw must land on "333".
    // This keeps the random choice deterministic.
    o.g().opcje_listaKRSWagi = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("5")};
    o.g().NowyZestaw(kmKreator);
    EXPECT_EQ(o.g().opcje_losowyNrKRS, QStringLiteral("333"));
}
