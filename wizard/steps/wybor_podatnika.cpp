// The taxpayer-choice step: binds the persons of the register to the set
// (the taxpayer, and the spouse of a joint settlement) and, for a taxpayer
// settling alone while married, keeps the spouse's identification typed in.

#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"
#include "forms/vevavu_sc_panel.h"
#include "platform/text/date_text.h"
#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"
#include "wizard/steps/przycisk_rejestru.h"
#include "wizard/wybor_osoby.h"

#include <QDate>
#include <QKeyEvent>

namespace davevo {

namespace {

// Prefix shared by most control names; adjacent string literals join at compile time, so P "_x" is
// one literal, and the macro is undefined after the class so it cannot leak into later code.
#define P "fmKreatorKrok_WyborPodatnika"

// Each row names a control, its class, its parent's name (empty for the four top-level panels),
// caption, geometry and options; the accessors below look controls up by these exact names, so
// renaming a row means changing every K<> lookup that uses it.
const KontrolkaKroku kKontrolki[] = {
    // name                                              class          parent                      caption  left top w h options
    {P "_pan_dane_podatnika", kPanel, "", "", 0, 0, 760, 240, "top;tab=0"},
    {"lblNaglowekPodatnik", kLabel, P "_pan_dane_podatnika", "PODATNIK", 16, 8, 300, 20, "bold;font=14"},
    {"kre_WyborPodatnika_lab_1", kLabel, P "_pan_dane_podatnika",
     "Wybierz podatnika, dla którego tworzone będą deklaracje podatkowe.", 16, 34, 560, 20, ""},
    {"lblWybranyPodatnik", kLabel, P "_pan_dane_podatnika", "Wybrany podatnik:", 16, 66, 130, 20, ""},
    {"lblNazwaPodatnika", kLabel, P "_pan_dane_podatnika", "", 150, 66, 400, 20, "bold"},
    {"btnListaPodatnik", kPictureButton, P "_pan_dane_podatnika", "", 560, 56, 180, 40, ""},
    {P "_ster_czy_pozostaje_w_zwiazku", kCheckbox, P "_pan_dane_podatnika",
     "pozostaję w związku małżeńskim, ale rozliczam się indywidualnie", 16, 110, 520, 22, ""},
    {"kre_Koniec_lab_info1", kLabel, P "_pan_dane_podatnika",
     "Zaznacz w przypadku, gdy chcesz wykazać:\r\n- wyższy limit dochodów, aby móc odliczyć jedno dziecko,\r\n- dane "
     "małżonka PIT-O, PIT-D lub PIT-2K.",
     36, 136, 520, 60, "wrap"},
    {"kre_WyborPodatnika_imginfo_1", kButton, P "_pan_dane_podatnika", "", 540, 112, 20, 20, ""},

    {P "_pan_dane_malzonka", kPanel, "", "", 0, 1, 760, 150, "top;tab=1"},
    {"lblNaglowekMalzonek", kLabel, P "_pan_dane_malzonka", "MAŁŻONEK", 16, 8, 300, 20, "bold;font=14"},
    {"cbMalzonek", kCheckbox, P "_pan_dane_malzonka", "Rozliczam się z MAŁŻONKIEM", 16, 34, 300, 22, ""},
    {"pnlDaneMalzonka", kPanel, P "_pan_dane_malzonka", "", 0, 60, 760, 90, ""},
    {"kre_WyborPodatnika_lab_2", kLabel, "pnlDaneMalzonka",
     "Wybierz małżonka, który dopisany będzie do deklaracji rozliczanych wspólnie.", 16, 4, 560, 20, ""},
    {"lblWybranyMalzonek", kLabel, "pnlDaneMalzonka", "Wybrany małżonek:", 16, 36, 130, 20, ""},
    {"lblNazwaMalzonka", kLabel, "pnlDaneMalzonka", "", 150, 36, 400, 20, "bold"},
    {"btnListaMalzonek", kPictureButton, "pnlDaneMalzonka", "", 560, 26, 180, 40, ""},

    {P "_pan_dane_malzonka_przy_pojedynczym", kPanel, "", "", 0, 2, 760, 130, "top;tab=2"},
    {"kre_WyborPodatnika_lab_3", kLabel, P "_pan_dane_malzonka_przy_pojedynczym", "Imię małżonka:", 16, 8, 200, 20, ""},
    {P "_kom_PITUZ_imie_malzonek", kMaskEdit, P "_pan_dane_malzonka_przy_pojedynczym", "", 220, 6, 240, 22, ""},
    {"kre_WyborPodatnika_lab_4", kLabel, P "_pan_dane_malzonka_przy_pojedynczym", "Nazwisko małżonka:", 16, 36, 200, 20, ""},
    {P "_kom_PITUZ_nazwisko_malzonek", kMaskEdit, P "_pan_dane_malzonka_przy_pojedynczym", "", 220, 34, 240, 22, ""},
    {"kre_WyborPodatnika_lab_5", kLabel, P "_pan_dane_malzonka_przy_pojedynczym", "PESEL lub NIP małżonka:", 16, 64, 200, 20, ""},
    {P "_kom_PITUZ_nipopesel_malzonek", kMaskEdit, P "_pan_dane_malzonka_przy_pojedynczym", "", 220, 62, 140, 22, "maxlen=11"},
    {"kre_WyborPodatnika_lab_6", kLabel, P "_pan_dane_malzonka_przy_pojedynczym", "Data urodzenia małżonka:", 16, 94, 200, 20, ""},
    {P "_ster_indywidualnie_data_ur_dzien_malz", kCombobox, P "_pan_dane_malzonka_przy_pojedynczym", "", 220, 92, 50, 22, ""},
    {P "_ster_indywidualnie_data_ur_miesiac_malz", kCombobox, P "_pan_dane_malzonka_przy_pojedynczym", "", 276, 92, 50, 22, ""},
    {P "_ster_indywidualnie_data_ur_rok_malz", kCombobox, P "_pan_dane_malzonka_przy_pojedynczym", "", 332, 92, 70, 22, ""},
    {"kre_WyborPodatnika_lab_7", kLabel, P "_pan_dane_malzonka_przy_pojedynczym", "(dd-mm-rrrr)", 410, 94, 100, 20, ""},

    {"kre_WyborPodatnika_pan_pfr_info", kPanel, "", "", 0, 3, 760, 50, "top;tab=3"},
    {"kre_WyborPodatnika_lab_8", kLabel, "kre_WyborPodatnika_pan_pfr_info",
     "Właśnie zostały pobrane dane z Twój e-PIT. Przejdź dalej lub w razie potrzeby zmień dane podatnika lub "
     "małżonka.",
     16, 6, 680, 36, "wrap"},
    {P "_imginfo_1", kButton, "kre_WyborPodatnika_pan_pfr_info", "", 710, 10, 20, 20, ""},
};

using Wyglad = WygladPrzyciskuRejestru;

// Spouse values wiped by Uloz whenever the joint box is off; the birth date is cleared there
// separately as a date, and the mal_zwiazek_* values typed for a married taxpayer settling alone
// are not in this list.
const QStringList KluczeMalzonkaDoWyczyszczenia = {
    QStringLiteral("mal_NIP"),        QStringLiteral("mal_Nazwisko"),    QStringLiteral("mal_Imie1"),
    QStringLiteral("mal_PESEL"),      QStringLiteral("mal_PESEL_NIP"),   QStringLiteral("mal_rachunek"),
    QStringLiteral("mal_telefon"),    QStringLiteral("mal_email"),       QStringLiteral("mal_kraj"),
    QStringLiteral("mal_wojewodztwo"), QStringLiteral("mal_powiat"),     QStringLiteral("mal_gmina"),
    QStringLiteral("mal_ulica"),      QStringLiteral("mal_nrdomu"),      QStringLiteral("mal_nrlokalu"),
    QStringLiteral("mal_miejscowosc"), QStringLiteral("mal_kodpocztowy"),
};

} // namespace

// All values are read from and written to the set's global node through g(); kreator() switches
// between the method where the joint-settlement choice comes from stored data and the one where
// the user ticks it.
class TfmKreatorKrok_WyborPodatnika final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_WyborPodatnika(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // Controls must exist before the date lists are filled and the signals are connected,
        // since every accessor looks them up by name.
        Zbuduj(kKontrolki);
        QStringList dni, miesiace, lata;
        for (int i = 1; i <= 31; ++i)
            dni << QString::number(i);
        for (int i = 1; i <= 12; ++i)
            miesiace << QString::number(i);
        // Years run from RokPodatkowy down to 1911, so index 0 is the tax year; days always run 1
        // to 31 whatever the month, and impossible dates are only rejected when UpdateKrok builds
        // the QDate.
        for (int r = RokPodatkowy; r >= 1911; --r)
            lata << QString::number(r);
        dzien()->addItems(dni);
        miesiac()->addItems(miesiace);
        rok()->addItems(lata);
        connect(K<TVevavuSCPanel>(QStringLiteral("btnListaPodatnik")), &TVevavuSCPanel::OnClick, this,
                [this] { btnListaPodatnikClick(); });
        connect(K<TVevavuSCPanel>(QStringLiteral("btnListaMalzonek")), &TVevavuSCPanel::OnClick, this,
                [this] { btnListaMalzonekClick(); });
        connect(cbMalzonek(), &TSCCheckbox::OnClick, this, [this] { cbMalzonekClick(); });
        connect(zwiazek(), &TSCCheckbox::OnClick, this, [this] { zwiazekClick(); });
        // Key presses on the identifier reach eventFilter before the edit sees them.
        identyfikator()->installEventFilter(this);
        // Leaving the identifier field checks it and may fill the birth-date lists.
        connect(identyfikator(), &TSCMaskEdit::OnExit, this, [this] { identyfikatorExit(); });
    }

    QString GetNazwa() override { return QStringLiteral("Wybór podatnika"); }

    // Requires a taxpayer surname, a spouse surname when the joint box is ticked, and, while the
    // married-alone panel is shown, non-blank identifier, first name and surname;
    // isVisibleTo(this) judges visibility relative to the step, so the check also works while the
    // step itself is hidden.
    bool GetIsCorrect() override
    {
        if (g().GetWartoscAsString(QStringLiteral("pod_Nazwisko")).isEmpty())
            return false;
        if (cbMalzonek()->Checked() && g().GetWartoscAsString(QStringLiteral("mal_Nazwisko")).isEmpty())
            return false;
        if (panel("_pan_dane_malzonka_przy_pojedynczym")->isVisibleTo(this))
            for (TSCMaskEdit* e : {identyfikator(), K<TSCMaskEdit>(QStringLiteral(P "_kom_PITUZ_imie_malzonek")),
                                   K<TSCMaskEdit>(QStringLiteral(P "_kom_PITUZ_nazwisko_malzonek"))})
                if (e->Text().trimmed().isEmpty())
                    return false;
        return true;
    }

    void InitControls() override
    {
        // Base initialisation runs first; everything after adjusts the controls it prepared.
        TwzfmKreatorKrok::InitControls();
        // Name passed without the P prefix; the e-PIT notice shows when either the taxpayer or the
        // spouse flag is set.
        panel("kre_WyborPodatnika_pan_pfr_info", false)
            ->setVisible(g().GetWartoscAsBoolean(QStringLiteral("pfr_CzyPodatnik"))
                         || g().GetWartoscAsBoolean(QStringLiteral("pfr_CzyMalzonek")));
        OdswiezPodatnika();
        // Both hides are provisional: Uloz at the end decides the married-alone panel from the two
        // boxes, and the branch below decides the stays-married box.
        panel("_pan_dane_malzonka_przy_pojedynczym")->hide();
        zwiazek()->hide();
        if (kreator()) {
            // In the kreator method the joint box mirrors malzonek_wybr, and the stays-married box
            // is offered only when there is no joint settlement.
            const bool malzonek = g().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr"));
            cbMalzonek()->SetChecked(malzonek);
            zwiazek()->setVisible(!malzonek);
        } else {
            zwiazek()->show();
        }
        OdswiezMalzonka();
        // The joint box is shown only outside the kreator method, where the user sets it directly.
        cbMalzonek()->setVisible(!kreator());
        // The birth-date lists always show a date.
        for (TSCCombobox* lista : {dzien(), miesiac(), rok()})
            if (lista->currentIndex() < 0)
                lista->setCurrentIndex(0);
        // Uloz runs from here too, so opening the step with the joint box off wipes every stored
        // spouse value listed in KluczeMalzonkaDoWyczyszczenia.
        Uloz();
        Obrazki();
    }

    // Hides the e-PIT notice and resets the date lists to day 1, month 1 and the tax year.
    void InitValues() override
    {
        panel("kre_WyborPodatnika_pan_pfr_info", false)->hide();
        dzien()->setCurrentIndex(0);
        miesiac()->setCurrentIndex(0);
        rok()->setCurrentIndex(0);
    }

    void UpdateKrok() override
    {
        // The direction of the sync depends on the method: outside kreator the box writes
        // malzonek_wybr, inside it the stored value drives the box.
        if (!kreator())
            g().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), cbMalzonek()->Checked());
        else
            cbMalzonek()->SetChecked(g().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr")));
        const bool wZwiazku = zwiazek()->Checked();
        // The three texts and the date below are stored only while the stays-married box is
        // ticked; otherwise empty strings and a zero date overwrite earlier entries.
        g().SetWartoscAsBoolean(QStringLiteral("czy_pozostaje_w_zwiazku"), wZwiazku);
        auto tekst = [this, wZwiazku](const char* edycja) {
            // Control names are plain ASCII literals, so fromLatin1 reproduces them exactly.
            return wZwiazku ? K<TSCMaskEdit>(QString::fromLatin1(edycja))->Text().trimmed() : QString();
        };
        g().SetWartoscAsString(QStringLiteral("mal_zwiazek_NIPPESEL"), tekst(P "_kom_PITUZ_nipopesel_malzonek"));
        g().SetWartoscAsString(QStringLiteral("mal_zwiazek_nazwisko"), tekst(P "_kom_PITUZ_nazwisko_malzonek"));
        g().SetWartoscAsString(QStringLiteral("mal_zwiazek_imie"), tekst(P "_kom_PITUZ_imie_malzonek"));
        // An incomplete or impossible date (31 February) stores none.
        const QDate data(rok()->currentText().toInt(), miesiac()->currentText().toInt(), dzien()->currentText().toInt());
        // Example: day 31, month 2, year 1980 gives an invalid QDate, so 0 is stored; a valid date
        // is stored as its day count from dayCountFromDate.
        g().SetWartoscAsDate(QStringLiteral("mal_zwiazek_dataur"),
                             wZwiazku && data.isValid() ? dayCountFromDate(data) : 0);
    }

    // Called once e-PIT data has arrived: the notice is shown and, outside the kreator method, a
    // spouse flag ticks the joint box and re-lays the panels before both name labels are
    // refreshed.
    void UstawPFR() override
    {
        panel("kre_WyborPodatnika_pan_pfr_info", false)->show();
        if (!kreator() && g().GetWartoscAsBoolean(QStringLiteral("pfr_CzyMalzonek"))) {
            cbMalzonek()->SetChecked(true);
            Uloz();
            Obrazki();
        }
        OdswiezPodatnika();
        OdswiezMalzonka();
    }

    // ---- reactions (public: the tests play the user's clicks through them too)
    void btnListaPodatnikClick()
    {
        // The labels are refreshed only when the picker returns true; the second argument is true
        // only for the spouse picker below.
        if (WybierzPodatnika(Dane(), false, false, false))
            OdswiezPodatnika();
    }
    void btnListaMalzonekClick()
    {
        // The spouse picker is refused until a taxpayer surname exists, matching the green look
        // Obrazki gives the taxpayer button until then.
        if (g().GetWartoscAsString(QStringLiteral("pod_Nazwisko")).trimmed().isEmpty()) {
            KomunikatOK(QStringLiteral("Najpierw wybierz podatnika, klikając powyżej\r\nw danych podatnika przycisk "
                                       "LISTA PODATNIKÓW"),
                        1);
            return;
        }
        if (WybierzPodatnika(Dane(), true, false, false))
            OdswiezMalzonka();
    }
    void cbMalzonekClick()
    {
        // The two boxes exclude each other: ticking either one unticks the other.
        if (cbMalzonek()->Checked())
            zwiazek()->SetChecked(false);
        Uloz();
        Obrazki();
    }
    void zwiazekClick()
    {
        // No Obrazki call is needed here: if the joint box ends up off, Uloz clears the spouse and
        // OdswiezMalzonka repaints the buttons.
        if (zwiazek()->Checked())
            cbMalzonek()->SetChecked(false);
        Uloz();
    }
    void identyfikatorExit()
    {
        // A 10-character entry is checked only by SprawdzNIP and never reaches the PESEL check; an
        // 11-character one goes to SprawdzPESEL.
        const QString tekst = identyfikator()->Text().trimmed();
        if (tekst.size() == 10 && SprawdzNIP(tekst) != 0) {
            // When the question returns true, SprawdzStanPrzed runs and focus returns to the
            // field; either way the method stops here.
            if (PytanieDwaPrzyciski(QStringLiteral("Numer PESEL lub NIP małżonka jest niepoprawny."),
                                    QStringLiteral("Poprawię"), QStringLiteral("Zapisz jak jest"), 1)) {
                SprawdzStanPrzed();
                identyfikator()->setFocus();
            }
            return;
        }
        if (SprawdzPESEL(tekst) == 0) {
            QString d, m, r;
            // Day and month pass through toInt so values like "05" become "5" and match the list
            // items; the lists are left alone when no year comes back.
            DataUrodzeniaZPesel(tekst, d, m, r);
            if (!r.isEmpty()) {
                dzien()->SetText(QString::number(d.toInt()));
                miesiac()->SetText(QString::number(m.toInt()));
                rok()->SetText(r);
            }
        }
    }

protected:
    // Only the first character of a key press is checked, so letters outside A–Z, such as Polish
    // diacritics, and punctuation are swallowed by returning true.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The spouse's identifier takes digits and Latin letters only.
        if (watched == identyfikator() && event->type() == QEvent::KeyPress) {
            const auto* klawisz = static_cast<QKeyEvent*>(event);
            const QString t = klawisz->text();
            // Backspace and keys without text, such as arrows, pass through untouched.
            if (klawisz->key() == Qt::Key_Backspace || t.isEmpty())
                return TwzfmKreatorKrok::eventFilter(watched, event);
            const QChar c = t.at(0);
            const bool dozwolony = (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                                   || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                                   || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
            if (!dozwolony)
                return true;
        }
        // Other objects and events go to the base filter unchanged.
        return TwzfmKreatorKrok::eventFilter(watched, event);
    }

private:
    // Global node of the set; every value this step reads or writes lives here.
    TKreatorDaneNode& g() const { return Dane().Globalne(); }
    // True only when the set's method is kmKreator.
    bool kreator() const { return Dane().Metoda() == kmKreator; }
    TSCCheckbox* cbMalzonek() const { return K<TSCCheckbox>(QStringLiteral("cbMalzonek")); }
    TSCCheckbox* zwiazek() const { return K<TSCCheckbox>(QStringLiteral(P "_ster_czy_pozostaje_w_zwiazku")); }
    TSCMaskEdit* identyfikator() const { return K<TSCMaskEdit>(QStringLiteral(P "_kom_PITUZ_nipopesel_malzonek")); }
    TSCCombobox* dzien() const { return K<TSCCombobox>(QStringLiteral(P "_ster_indywidualnie_data_ur_dzien_malz")); }
    TSCCombobox* miesiac() const { return K<TSCCombobox>(QStringLiteral(P "_ster_indywidualnie_data_ur_miesiac_malz")); }
    TSCCombobox* rok() const { return K<TSCCombobox>(QStringLiteral(P "_ster_indywidualnie_data_ur_rok_malz")); }
    // By default the P prefix is prepended; pass false for panels named without it, such as the
    // e-PIT notice.
    TSCPanel* panel(const char* nazwa, bool zPrefiksem = true) const
    {
        return K<TSCPanel>(zPrefiksem ? QStringLiteral(P) + QLatin1String(nazwa) : QString::fromLatin1(nazwa));
    }

    // The label shows first name, a space and surname, or nothing when the surname is empty; only
    // the surname decides, so a missing first name leaves a leading space, and the "Wybrany
    // podatnik:" caption hides with an empty label.
    void OdswiezPodatnika()
    {
        const QString nazwisko = g().GetWartoscAsString(QStringLiteral("pod_Nazwisko"));
        auto* etykieta = K<TSCLabel>(QStringLiteral("lblNazwaPodatnika"));
        etykieta->setText(nazwisko.isEmpty() ? QString()
                                             : g().GetWartoscAsString(QStringLiteral("pod_Imie1")) + QLatin1Char(' ') + nazwisko);
        K<TSCLabel>(QStringLiteral("lblWybranyPodatnik"))->setVisible(!etykieta->text().isEmpty());
        Obrazki();
    }
    void OdswiezMalzonka()
    {
        const QString nazwisko = g().GetWartoscAsString(QStringLiteral("mal_Nazwisko"));
        auto* etykieta = K<TSCLabel>(QStringLiteral("lblNazwaMalzonka"));
        etykieta->setText(nazwisko.isEmpty() ? QString()
                                             : g().GetWartoscAsString(QStringLiteral("mal_Imie1")) + QLatin1Char(' ') + nazwisko);
        K<TSCLabel>(QStringLiteral("lblWybranyMalzonek"))->setVisible(!etykieta->text().isEmpty());
        Obrazki();
    }
    // The green look marks the button to press next, the change look a
    // person already chosen.
    void Obrazki()
    {
        // Taxpayer button: change look with "ZMIEŃ PODATNIKA" once a surname exists, otherwise
        // green with "LISTA PODATNIKÓW".
        const bool podatnik = !g().GetWartoscAsString(QStringLiteral("pod_Nazwisko")).isEmpty();
        const bool malzonek = !g().GetWartoscAsString(QStringLiteral("mal_Nazwisko")).isEmpty();
        UstawPrzyciskRejestru(K<TVevavuSCPanel>(QStringLiteral("btnListaPodatnik")),
                    podatnik ? QStringLiteral("ZMIEŃ PODATNIKA") : QStringLiteral("LISTA PODATNIKÓW"),
                    podatnik ? Wyglad::Zmien : Wyglad::Zielony);
        // Spouse button stays plain while the joint box is off; when ticked it takes the change
        // look if a spouse is chosen, green if only the taxpayer is, and plain if neither is; its
        // caption follows the look.
        Wyglad wyglad = Wyglad::Zwykly;
        if (cbMalzonek()->Checked())
            wyglad = malzonek ? Wyglad::Zmien : podatnik ? Wyglad::Zielony : Wyglad::Zwykly;
        UstawPrzyciskRejestru(K<TVevavuSCPanel>(QStringLiteral("btnListaMalzonek")),
                    wyglad == Wyglad::Zmien ? QStringLiteral("ZMIEŃ MAŁŻONKA") : QStringLiteral("LISTA MAŁŻONKÓW"), wyglad);
    }
    // Lays out the step from the two boxes and clears the spouse when there is no joint
    // settlement.
    void Uloz()
    {
        const bool malzonek = cbMalzonek()->Checked();
        K<TSCPanel>(QStringLiteral("pnlDaneMalzonka"))->setVisible(malzonek);
        K<TSCLabel>(QStringLiteral("lblNaglowekMalzonek"))->setVisible(malzonek);
        TSCPanel* podatnik = panel("_pan_dane_podatnika");
        // The taxpayer panel shrinks to 140 only for a joint settlement in the kreator method,
        // where the stays-married box and its note are hidden.
        podatnik->resize(podatnik->width(), malzonek && kreator() ? 140 : 240);
        if (!malzonek) {
            for (const QString& klucz : KluczeMalzonkaDoWyczyszczenia)
                g().SetWartoscAsString(klucz, QString());
            // The spouse birth date is a date value, so it is cleared with 0 rather than through
            // the string list above.
            g().SetWartoscAsDate(QStringLiteral("mal_dataur"), 0);
            OdswiezMalzonka();
        }
        // The married-alone fields show only for a taxpayer who ticked the stays-married box
        // without a joint settlement.
        panel("_pan_dane_malzonka_przy_pojedynczym")->setVisible(zwiazek()->Checked() && !malzonek);
        // Called last, after every size and visibility change above.
        UporzadkujPanele();
    }
};

#undef P

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_WyborPodatnika)
