// The one step of the payer method: the payer form's report, the employer
// (payer) and, for the forms made out for one person, the employee, picked in
// the registers, and the purpose of the filing with its optional ORD-ZU.

#include "data/deklaracje_lista.h"
#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_sc_panel.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/krok_kreatora.h"
#include "wizard/steps/przycisk_rejestru.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/wybor_osoby.h"

namespace davevo {

namespace {

// Prefix of the step's own panels, radios and checkboxes. panel(), zaznaczony(), ordzu() and
// postepowanie() prepend it again, so a renamed control must change both here and in those calls.
// The labels and buttons are named without it.
#define P "fmKreatorKrok_WyborPracodawcyPracownika"

// Rows are name, class, parent, caption, left, top, width, height and options; Zbuduj turns them
// into widgets in the constructor. The six top-docked panels take tab indices 0 to 5. InitControls
// and CelZlozenia switch their visibility, and UporzadkujPanele then re-lays whatever is left
// shown.
const KontrolkaKroku kKontrolki[] = {
    // name                             class           parent                        caption  left top w h options
    {P "_pan_dane_pracodawcy", kPanel, "", "", 0, 0, 760, 130, "top;tab=0"},
    {"lblNaglowekPracodawca", kLabel, P "_pan_dane_pracodawcy", "Dane PRACODAWCY", 16, 8, 300, 20, "bold;font=14"},
    {"lblWybierzPracodawce", kLabel, P "_pan_dane_pracodawcy",
     "Wybierz pracodawcę, dla którego utworzona zostanie deklaracja", 16, 34, 540, 20, ""},
    {"lblWybranyPracodawca", kLabel, P "_pan_dane_pracodawcy", "Wybrany pracodawca:", 16, 74, 140, 20, ""},
    {"lblNazwaPracodawcy", kLabel, P "_pan_dane_pracodawcy", "", 160, 74, 390, 20, "bold"},
    {"btnListaPodatnik", kPictureButton, P "_pan_dane_pracodawcy", "", 560, 64, 180, 40, ""},

    {P "_pan_dane_pracownika", kPanel, "", "", 0, 1, 760, 130, "top;tab=1"},
    {"lblNaglowekPracownik", kLabel, P "_pan_dane_pracownika", "Dane PRACOWNIKA", 16, 8, 300, 20, "bold;font=14"},
    {"lblWybierzPracownika", kLabel, P "_pan_dane_pracownika",
     "Wybierz pracownika, dla którego utworzona zostanie deklaracja", 16, 34, 540, 20, ""},
    {"lblWybranyPracownik", kLabel, P "_pan_dane_pracownika", "Wybrany pracownik:", 16, 74, 140, 20, ""},
    {"lblNazwaPracownika", kLabel, P "_pan_dane_pracownika", "", 160, 74, 390, 20, "bold"},
    {"btnListaMalzonek", kPictureButton, P "_pan_dane_pracownika", "", 560, 64, 180, 40, ""},

    {P "_pan_cel_zlozenia", kPanel, "", "", 0, 2, 760, 70, "top;tab=2"},
    {"lblCelZlozenia", kLabel, P "_pan_cel_zlozenia", "Cel złożenia zeznania", 16, 8, 300, 20, "bold"},
    {P "_kom_pit11_zlozenie", kRadio, P "_pan_cel_zlozenia", "złożenie zeznania", 16, 36, 180, 22, "tab=0"},
    {P "_kom_pit11_korekta", kRadio, P "_pan_cel_zlozenia", "korekta zeznania", 210, 36, 180, 22, "tab=1"},

    {P "_pan_czy_ORD_ZU", kPanel, "", "", 0, 3, 760, 34, "top;tab=3"},
    {P "_ster_czy_ORD_ZU", kCheckbox, P "_pan_czy_ORD_ZU",
     "czy chcesz dołączyć wyjaśnienie korekty na załączniku ORD-ZU", 16, 6, 700, 22, ""},

    {P "_pan_korekta_1", kPanel, "", "", 0, 4, 760, 34, "top;tab=4"},
    {P "_kom_korekta_1", kCheckbox, P "_pan_korekta_1",
     "korekta zeznania składana w toku postępowania podatkowego w sprawie unikania opodatkowania", 16, 6, 700, 22,
     ""},

    {P "_pan_podatnikPlatnikPowiazani", kPanel, "", "", 0, 5, 760, 70, "top;tab=5"},
    {"lblPodatnikPlatnikPowiazani", kLabel, P "_pan_podatnikPlatnikPowiazani",
     "Podatnik i płatnik są podmiotami powiązanymi", 16, 8, 400, 20, "bold"},
    {P "_kom_ift_powiazany_1", kRadio, P "_pan_podatnikPlatnikPowiazani", "tak", 16, 36, 100, 22, "tab=0"},
    {P "_kom_ift_powiazany_2", kRadio, P "_pan_podatnikPlatnikPowiazani", "nie", 130, 36, 100, 22, "tab=1"},
};

// The forms made out for one employee name that employee.
bool FormaZPracownikiem(TDeklaracja d) { return d == dPIT11 || d == dIFT1 || d == dIFT1R; }
// IFT-1 and IFT-1R are the only forms that show the related-parties question, and the only ones
// that pass true as the last argument of WybierzPodatnika.
bool FormaIFT(TDeklaracja d) { return d == dIFT1 || d == dIFT1R; }
// Only PIT-4R and PIT-8AR offer the checkbox for a correction made during anti-avoidance
// proceedings, and only while the correction radio is chosen.
bool FormaZPostepowaniem(TDeklaracja d) { return d == dPIT4R || d == dPIT8AR; }

} // namespace

// The chosen employer, employee and filing purpose are kept in the wizard's global data node, not
// in this object. Which panels appear depends on the form kind read from the global
// "pit_pracodawcy". The ORD-ZU annex on that form's taxpayer return is added or removed whenever
// the purpose, the ORD-ZU box or the proceedings box changes.
class TfmKreatorKrok_WyborPracodawcyPracownika final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_WyborPracodawcyPracownika(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolki);
        // Both register buttons get the same plain look; only their captions differ.
        UstawPrzyciskRejestru(K<TVevavuSCPanel>(QStringLiteral("btnListaPodatnik")),
                              QStringLiteral("LISTA PRACODAWCÓW"), WygladPrzyciskuRejestru::Zwykly);
        UstawPrzyciskRejestru(K<TVevavuSCPanel>(QStringLiteral("btnListaMalzonek")),
                              QStringLiteral("LISTA PRACOWNIKÓW"), WygladPrzyciskuRejestru::Zwykly);
        connect(K<TVevavuSCPanel>(QStringLiteral("btnListaPodatnik")), &TVevavuSCPanel::OnClick, this,
                [this] { btnListaPodatnikClick(); });
        connect(K<TVevavuSCPanel>(QStringLiteral("btnListaMalzonek")), &TVevavuSCPanel::OnClick, this,
                [this] { btnListaMalzonekClick(); });
        // All four radios go to one handler, so a click in either group saves both the purpose and
        // the related-parties flag again.
        for (const char* radio : {P "_kom_pit11_zlozenie", P "_kom_pit11_korekta", P "_kom_ift_powiazany_1",
                                  P "_kom_ift_powiazany_2"})
            connect(K<TSCRadioButton>(QLatin1String(radio)), &TSCRadioButton::OnClick, this, [this] { CelZlozenia(); });
        connect(ordzu(), &TSCCheckbox::OnClick, this, [this] { Zalacznik(); });
        connect(postepowanie(), &TSCCheckbox::OnClick, this, [this] { Postepowanie(); });
    }

    QString GetNazwa() override { return QStringLiteral("Wybór pracodawcy i pracownika"); }

    // An employer counts as chosen when either the company name (prac_nazwa) or the surname
    // (prac_nazwisko) is non-empty. The employee is required only while its panel is visible,
    // which depends on InitControls having run for the current form. Example: on PIT-4R the panel
    // is hidden, so the employer alone makes the step valid.
    bool GetIsCorrect() override
    {
        if (g().GetWartoscAsString(QStringLiteral("prac_nazwa")).isEmpty()
            && g().GetWartoscAsString(QStringLiteral("prac_nazwisko")).isEmpty())
            return false;
        if (panel("_pan_dane_pracownika")->isHidden())
            return true;
        return !g().GetWartoscAsString(QStringLiteral("pod_Nazwisko")).isEmpty();
    }

    // The step has no amounts, so the base's part is not needed.
    void InitControls() override
    {
        // The employee panel's visibility is set first because GetIsCorrect decides by isHidden()
        // whether an employee is needed.
        panel("_pan_dane_pracownika")->setVisible(FormaZPracownikiem(forma()));
        OdswiezPracodawce();
        OdswiezPracownika();
        RegulaORDZU();
        UporzadkujPanele();
    }

    // New data starts as an original filing with "not related" chosen. CelZlozenia then writes
    // these defaults to the globals and hides the correction-only panels.
    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        K<TSCRadioButton>(QStringLiteral(P "_kom_pit11_zlozenie"))->SetChecked(true);
        K<TSCRadioButton>(QStringLiteral(P "_kom_ift_powiazany_2"))->SetChecked(true);
        CelZlozenia();
    }

    // The steps must run in this order. Zalacznik, reached through CelZlozenia, finds the return
    // with IndexOf. If it ran before DodajZeznanie it would find nothing, and an ORD-ZU already
    // wanted would not be attached.
    void WczytajDane() override
    {
        TwzfmKreatorKrok::WczytajDane();
        // A step made for every class (the tools, the tests) has no form.
        if (forma() == dNieznana)
            return;
        PokazZakladkeDeklaracji(*this);
        DodajZeznanie(*this, forma(), tpPodatnik);
        Kreator().WczytajListeDeklaracji();
        Kreator().PrzeliczListeDeklaracji();
        CelZlozenia();
    }

    // ---- reactions (public: the tests play the user's clicks through them too)
    void btnListaPodatnikClick()
    {
        // When WybierzPracodawce returns false, nothing is refreshed and no change is flagged.
        if (!WybierzPracodawce(Dane()))
            return;
        OdswiezPracodawce();
        glowna::UstawWykrytoZmiany(true);
    }

    void btnListaMalzonekClick()
    {
        // The employee list needs an employer, which is tested by its PESEL/NIP value. Trimming
        // makes a value of only spaces count as no employer.
        if (g().GetWartoscAsString(QStringLiteral("prac_PESEL_NIP")).trimmed().isEmpty()) {
            KomunikatOK(QStringLiteral("Najpierw wybierz pracodawcę, klikając powyżej\r\nw danych pracodawcy przycisk "
                                       "LISTA PRACODAWCÓW"),
                        1);
            return;
        }
        if (!WybierzPodatnika(Dane(), false, true, FormaIFT(forma())))
            return;
        OdswiezPracownika();
        glowna::UstawWykrytoZmiany(true);
    }

private:
    TKreatorDaneNode& g() const { return Dane().Globalne(); }
    TDeklaracja forma() const
    {
        // The form kind is not stored on the step; each call parses it again from the global name,
        // so a changed global is seen at once.
        return TypDeklaracjiZNazwy(g().GetWartoscAsString(QStringLiteral("pit_pracodawcy")));
    }
    TSCPanel* panel(const char* nazwa) const { return K<TSCPanel>(QStringLiteral(P) + QLatin1String(nazwa)); }
    bool zaznaczony(const char* nazwa) const { return K<TSCRadioButton>(QStringLiteral(P) + QLatin1String(nazwa))->Checked(); }
    TSCCheckbox* ordzu() const { return K<TSCCheckbox>(QStringLiteral(P "_ster_czy_ORD_ZU")); }
    TSCCheckbox* postepowanie() const { return K<TSCCheckbox>(QStringLiteral(P "_kom_korekta_1")); }

    // Which questions the purpose and the form ask, and the global values
    // the payer forms read.
    void CelZlozenia()
    {
        // Example: a correction on PIT-4R shows both the ORD-ZU question and the proceedings
        // checkbox. A correction on PIT-11 shows only the ORD-ZU question. An original IFT-1 hides
        // both and shows only the related-parties question.
        const bool korekta = zaznaczony("_kom_pit11_korekta");
        panel("_pan_czy_ORD_ZU")->setVisible(korekta);
        g().SetWartoscAsString(QStringLiteral("prac_cel_zlozenia"),
                               korekta ? QStringLiteral("korekta") : QStringLiteral("zlozenie"));
        g().SetWartoscAsBoolean(QStringLiteral("prac_powiazanie_platnik_podatnik"), zaznaczony("_kom_ift_powiazany_1"));
        panel("_pan_korekta_1")->setVisible(korekta && FormaZPostepowaniem(forma()));
        panel("_pan_podatnikPlatnikPowiazani")->setVisible(FormaIFT(forma()));
        // Visibility is settled first because RegulaORDZU reads the proceedings panel's
        // visibility, and Zalacznik reads the ORD-ZU panel's visibility and the box that
        // RegulaORDZU may have forced.
        UporzadkujPanele();
        RegulaORDZU();
        Zalacznik();
    }

    // One ORD-ZU on the payer form while the justification is asked for and
    // wanted; none otherwise.
    void Zalacznik()
    {
        // If the form's taxpayer return is not in the list (i < 0), no annex is touched and only
        // the change flag is set.
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        const int i = lista.IndexOf(forma(), tpPodatnik);
        if (i >= 0) {
            // A hidden question, as for an original filing, removes the annex even when the box is
            // still ticked.
            if (!panel("_pan_czy_ORD_ZU")->isHidden() && ordzu()->Checked()) {
                // The annex is looked up before it is added, so repeated clicks never add a second
                // ORD-ZU. The new annex's data is loaded only when AddAnnex returns a valid index.
                if (lista.IndexOfAnnex(i, dORDZU, tpPodatnik, 0) < 0) {
                    const int z = lista.AddAnnex(i, dORDZU, tpPodatnik, Kreator().EkranObliczen(), 0);
                    if (z >= 0)
                        lista.GetReport(i)->AnnexList().Items(z)->LoadData();
                }
            } else if (lista.GetAnnexesCount(i, dORDZU, tpPodatnik) > 0) {
                lista.DeleteAnnexesByDeklaracja(i, dORDZU);
            }
        }
        // Runs on every call, even when no annex was added or removed.
        glowna::UstawWykrytoZmiany(true);
    }

    // A correction in anti-avoidance proceedings always carries its
    // justification.
    void RegulaORDZU()
    {
        // The box is enabled first, so unticking the proceedings box unlocks it again. The box
        // stays ticked, though, until the user clears it.
        ordzu()->setEnabled(true);
        if (!panel("_pan_korekta_1")->isHidden() && postepowanie()->Checked()) {
            ordzu()->SetChecked(true);
            ordzu()->setEnabled(false);
        }
    }

    void Postepowanie()
    {
        // The flag is stored before the rule and the annex run, so both see the new choice.
        g().SetWartoscAsBoolean(QStringLiteral("prac_rodzaj_korekta_postepowanie"), postepowanie()->Checked());
        RegulaORDZU();
        Zalacznik();
    }

    void OdswiezPracodawce()
    {
        QString nazwa;
        // For a natural person the name is "first name surname", built only when the surname is
        // non-empty. Otherwise the company name is shown.
        if (g().GetWartoscAsBoolean(QStringLiteral("prac_os_fiz"))) {
            const QString nazwisko = g().GetWartoscAsString(QStringLiteral("prac_nazwisko"));
            if (!nazwisko.isEmpty())
                nazwa = g().GetWartoscAsString(QStringLiteral("prac_imie")) + QLatin1Char(' ') + nazwisko;
        } else {
            nazwa = g().GetWartoscAsString(QStringLiteral("prac_nazwa"));
        }
        K<TSCLabel>(QStringLiteral("lblNazwaPracodawcy"))->setText(nazwa);
        // The "Wybrany pracodawca:" caption is hidden while no name is shown.
        K<TSCLabel>(QStringLiteral("lblWybranyPracodawca"))->setVisible(!nazwa.isEmpty());
    }

    void OdswiezPracownika()
    {
        const QString nazwisko = g().GetWartoscAsString(QStringLiteral("pod_Nazwisko"));
        // The employee's name is built only when the surname is non-empty. A first name alone
        // shows nothing and leaves the caption hidden.
        const QString nazwa =
            nazwisko.isEmpty() ? QString() : g().GetWartoscAsString(QStringLiteral("pod_Imie1")) + QLatin1Char(' ') + nazwisko;
        K<TSCLabel>(QStringLiteral("lblNazwaPracownika"))->setText(nazwa);
        K<TSCLabel>(QStringLiteral("lblWybranyPracownik"))->setVisible(!nazwa.isEmpty());
    }
};

#undef P

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_WyborPracodawcyPracownika)
