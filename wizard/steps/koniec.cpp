/*
 * Builds the wizard's closing summary step. It lists each generated return with its person and
 * annexes, and sums income, amount due, refund and the 1.5% share over six PIT forms for both
 * persons. It also shows the solidarity-levy note and the tax micro-account panels. InitControls
 * does the work in order: list, totals, hiding both account panels, reopening them when something
 * is due, deadline texts, then UporzadkujPanele. Clicking an account label opens a modal dialog
 * seeded with that person's identifier.
 */
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "data/weryfikacja.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "platform/shell/services.h"
#include "shell/printing/frm_irb.h"
#include "wizard/frm_kreator.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QEvent>
#include <QLineEdit>

namespace davevo {

namespace {

// KO prefixes every control name of this step and is undefined after the class.
#define KO "kre_Koniec_"

// Each row gives the name, kind, parent, text, position, size and a semicolon list of options such
// as tab order, hidden, readonly and wrap. The rows marked hidden are shown or left hidden by
// InitControls.
const KontrolkaKroku kKontrolki[] = {
    {KO "pan_wstep", kPanel, "", "", 0, 0, 760, 54, "top;tab=0"},
    {KO "lab_wstep_1", kLabel, KO "pan_wstep", "Kreator ukończył generowanie deklaracji. Oto najważniejsze informacje:",
     16, 8, 720, 20, "bold"},
    {KO "lab_wstep_2", kLabel, KO "pan_wstep", "(wartości stanowią sumę kwot ze wszystkich wybranych deklaracji)", 16,
     30, 720, 20, ""},
    {KO "pan_lista_deklaracji", kPanel, "", "", 0, 0, 760, 40, "top;tab=1"},
    {KO "lab_lista_deklaracji", kLabel, KO "pan_lista_deklaracji", "Wygenerowane deklaracje:", 16, 4, 200, 20, "bold"},
    {KO "ster_lista_deklaracji", kLabel, KO "pan_lista_deklaracji", "", 220, 4, 370, 20, "wrap"},
    {KO "pan_sumy", kPanel, "", "", 0, 0, 760, 124, "top;tab=2"},
    {KO "lab_suma_dochodu", kLabel, KO "pan_sumy", "Kwota dochodu:", 16, 8, 200, 20, ""},
    {KO "ster_suma_dochodu", kCalculator, KO "pan_sumy", "", 220, 6, 160, 24, "dec=2;readonly"},
    {KO "lab_suma_do_zaplaty", kLabel, KO "pan_sumy", "Kwota do zapłaty:", 16, 36, 200, 20, ""},
    {KO "ster_suma_do_zaplaty", kCalculator, KO "pan_sumy", "", 220, 34, 160, 24, "dec=2;readonly"},
    {KO "lab_suma_do_zwrotu", kLabel, KO "pan_sumy", "Kwota do zwrotu:", 16, 64, 200, 20, ""},
    {KO "ster_suma_do_zwrotu", kCalculator, KO "pan_sumy", "", 220, 62, 160, 24, "dec=2;readonly"},
    {KO "lab_suma_1_procent", kLabel, KO "pan_sumy", "1,5% podatku:", 16, 92, 200, 20, ""},
    {KO "ster_suma_1_procent", kCalculator, KO "pan_sumy", "", 220, 90, 160, 24, "dec=2;readonly"},
    {KO "pan_dochod_powyzej_banki", kPanel, "", "", 0, 0, 760, 60, "top;hidden;tab=3"},
    {KO "lab_dochod_powyzej_banki", kLabel, KO "pan_dochod_powyzej_banki",
     "Twój dochód przekroczył 1 000 000 zł. Pamiętaj o opodatkowaniu nadwyżki ponad tą kwotę Daniną solidarnościową w "
     "wysokości 4% podatku. Po wysyłce PITa złóż formularz DSF-1, dostępny w Aktywnych Deklaracjach.",
     16, 6, 720, 48, "wrap;fontcolor=255"},
    {KO "pan_mikrorachunek_pod", kPanel, "", "", 0, 0, 760, 200, "top;hidden;tab=4"},
    {KO "lab_mikrorachunek_pod", kLabel, KO "pan_mikrorachunek_pod",
     "Z deklaracji podatkowej wynika kwota do zapłaty.\r\nW kolejnym kroku można wydrukować przelew bankowy do Urzędu "
     "Skarbowego.\r\n\r\nDo przelewu zostanie użyty Indywidualny Rachunek Podatkowy (mikrorachunek podatkowy)\r\n"
     "obowiązujący każdego podatnika od 1 stycznia 2022 roku w celu regulowania zobowiązań \r\nwobec Urzędu "
     "Skarbowego.\r\n\r\nDla numeru identyfikacyjnego podatnika:\r\nIndywidualny Rachunek Podatkowy to:",
     16, 6, 540, 184, "wrap"},
    {KO "pan_mikrorachunek_nr_pod", kLabel, KO "pan_mikrorachunek_pod", "", 280, 148, 200, 20, "bold"},
    {KO "pan_mikrorachunek_iban_pod", kLabel, KO "pan_mikrorachunek_pod", "", 280, 170, 400, 20,
     "bold;fontcolor=16711680;hint=Pokaż Indywidualny Rachunek Podatkowy"},
    {KO "pan_mikrorachunek_malz", kPanel, "", "", 0, 0, 760, 60, "top;hidden;tab=5"},
    {KO "lab_mikrorachunek_malz", kLabel, KO "pan_mikrorachunek_malz",
     "Dla numeru identyfikacyjnego małżonka:\r\nIndywidualny Rachunek Podatkowy to:       ", 16, 6, 260, 44, "wrap"},
    {KO "pan_mikrorachunek_nr_malz", kLabel, KO "pan_mikrorachunek_malz", "", 280, 8, 200, 20, "bold"},
    {KO "pan_mikrorachunek_iban_malz", kLabel, KO "pan_mikrorachunek_malz", "", 280, 30, 400, 20,
     "bold;fontcolor=16711680;hint=Pokaż Indywidualny Rachunek Podatkowy"},
    {KO "pan_informacje", kPanel, "", "", 0, 0, 760, 190, "top;tab=6"},
    {KO "lab_info1", kLabel, KO "pan_informacje", "", 16, 6, 720, 36, "wrap"},
    {KO "lab_wotaPrzychodu", kLabel, KO "pan_informacje", "", 16, 46, 720, 36, "wrap"},
    {KO "lab_info2", kLabel, KO "pan_informacje",
     "Aby obejrzeć deklaracje kliknij na zakładkę deklaracji na górze ekranu lub na przycisk\r\nZŁÓŻ DEKLARACJĘ.", 16,
     88, 720, 36, "wrap"},
    {KO "lab_info3", kLabel, KO "pan_informacje",
     "Istnieje również możliwość wysłania zeznań podatkowych do urzędu drogą elektroniczną w postaci e-deklaracji. "
     "Dotyczy to formularzy PIT-36, PIT-36L, PIT-37, PIT-28, PIT-38 i PIT-39 wraz z załącznikami. ",
     16, 128, 720, 50, "wrap"},
};

// The totals over every return; an empty cell name adds nothing.
struct SumyZeznania {
    // The form whose report, for each person, supplies the cells below.
    TDeklaracja forma;
    const char* dochod;
    // A second income cell added into dochod; only the PIT-38 row fills it.
    const char* dochod2;
    const char* doZaplaty;
    // Empty for PIT-38 and PIT-39, so those forms add nothing to the refund total.
    const char* doZwrotu;
    const char* procent;
};

// When RaportZestawu gives no report for a form and person, that pair adds nothing to any total.
const SumyZeznania kSumy[] = {
    {dPIT36, "kom_pit36_dochod_do_opodatkownia", "", "kom_pit36_kwota_do_zaplaty", "kom_pit36_nadplata_zwrot",
     "kom_pit36_jeden_procent"},
    {dPIT37, "kom_pit37_dochod_po_odliczeniach", "", "kom_pit37_do_zaplaty", "kom_pit37_laczna_kwota_zwrotu",
     "kom_pit37_kwta_1_procent"},
    {dPIT36L, "kom_pit36L_podstawa_podatku", "", "kom_pit36L_kwota_do_zaplaty", "kom_pit36L_nadplata",
     "kom_pit36L_jeden_procent"},
    {dPIT28, "kom_pit28_kwota_przy_po_odliczeniach", "", "kom_pit28_kwota_do_zaplaty", "kom_pit28_kwota_nadplaty",
     "kom_pit28_kwota_1procent"},
    {dPIT38, "kom_pit38_podstawa_ob_podatku", "kom_pit38_30b_ust_1a_podstawa_ob_podatku", "kom_pit38_do_zaplaty", "",
     "kom_pit38_jeden_procent"},
    {dPIT39, "kom_pit39_podstawa_obl_podatku", "", "kom_pit39_kwota_do_zaplaty", "", "kom_pit39_jeden_procent"},
};

double Kwota(const TVXTReport& raport, const char* komorka)
{
    // An empty name returns 0 without a lookup; this is how the blank dochod2 and doZwrotu entries
    // drop out.
    if (!*komorka)
        return 0;
    const TVXTCustomCell* c = raport.GetCell(QLatin1String(komorka));
    // A cell absent from the report also counts as 0.
    return c ? c->AsFloat() : 0;
}

// The identifier is trimmed first, so eleven digits with a trailing space still reach the PESEL
// check. Any length other than 10 or 11 fails.
bool IdentyfikatorPoprawny(const QString& identyfikator)
{
    // Ten characters are a tax number only: a bad one is not tried as a PESEL.
    const QString t = identyfikator.trimmed();
    if (t.size() == 10)
        return SprawdzNIP(t) == 0;
    if (t.size() == 11)
        return SprawdzPESEL(t) == 0;
    return false;
}

} // namespace

// The last step: what the wizard made, the four totals, the deadline, and
// the micro-accounts when tax is to be paid.
class TfmKreatorKrok_Koniec final : public TwzfmKreatorKrok {
public:
    // After building the controls, both account labels get a pointing cursor and route their
    // events through eventFilter. That routing is what lets a click open the account dialog.
    explicit TfmKreatorKrok_Koniec(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolki);
        for (const char* n : {KO "pan_mikrorachunek_iban_pod", KO "pan_mikrorachunek_iban_malz"}) {
            QWidget* w = K<QWidget>(QLatin1String(n));
            w->setCursor(Qt::PointingHandCursor);
            w->installEventFilter(this);
        }
    }

    QString GetNazwa() override { return QStringLiteral("Podsumowanie"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        ListaDeklaracji();
        // The totals start from zero on each call, so entering the step again does not accumulate.
        double dochod = 0, doZaplaty = 0, doZwrotu = 0, procent = 0;
        // Every form and person pair is tried, twelve at most. Example: a taxpayer's PIT-37 with
        // 1000 due and a spouse's PIT-36 with 200 due give doZaplaty 1200.
        for (const SumyZeznania& s : kSumy)
            for (TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
                if (const TVXTReport* r = RaportZestawu(*this, s.forma, osoba)) {
                    dochod += Kwota(*r, s.dochod) + Kwota(*r, s.dochod2);
                    doZaplaty += Kwota(*r, s.doZaplaty);
                    doZwrotu += Kwota(*r, s.doZwrotu);
                    procent += Kwota(*r, s.procent);
                }
        K<TSCPopupCalculator>(QStringLiteral(KO "ster_suma_dochodu"))->SetValue(dochod);
        K<TSCPopupCalculator>(QStringLiteral(KO "ster_suma_do_zaplaty"))->SetValue(doZaplaty);
        K<TSCPopupCalculator>(QStringLiteral(KO "ster_suma_do_zwrotu"))->SetValue(doZwrotu);
        K<TSCPopupCalculator>(QStringLiteral(KO "ster_suma_1_procent"))->SetValue(procent);
        // The note shows only when the combined income of both persons is strictly above
        // ProgDaniny.
        PokazKontrolke(*this, QStringLiteral(KO "pan_dochod_powyzej_banki"), dochod > ProgDaniny);

        // Both panels are hidden first, so they stay hidden whenever the amount due is not
        // positive, even on a later visit.
        PokazKontrolke(*this, QStringLiteral(KO "pan_mikrorachunek_pod"), false);
        PokazKontrolke(*this, QStringLiteral(KO "pan_mikrorachunek_malz"), false);
        // Only a positive amount due opens the taxpayer's panel; the spouse's panel also needs
        // CzyMalzonekWybrany.
        if (doZaplaty > 0) {
            Mikrorachunek("pod_PESEL_NIP", KO "pan_mikrorachunek_nr_pod", KO "pan_mikrorachunek_iban_pod",
                          KO "pan_mikrorachunek_pod");
            if (CzyMalzonekWybrany(*this))
                Mikrorachunek("mal_PESEL_NIP", KO "pan_mikrorachunek_nr_malz", KO "pan_mikrorachunek_iban_malz",
                              KO "pan_mikrorachunek_malz");
        }

        // The filing deadline names the year after RokPodatkowy.
        K<TSCLabel>(QStringLiteral(KO "lab_info1"))
            ->setText(QStringLiteral("Należy formularze sprawdzić, wydrukować i podpisać. Następnie wystarczy wysłać "
                                     "je do właściwego Urzędu Skarbowego lub złożyć osobiście do końca kwietnia ") +
                      QString::number(RokPodatkowy + 1) + QLatin1Char('.'));
        // The income year asked for is RokPodatkowy minus one.
        K<TSCLabel>(QStringLiteral(KO "lab_wotaPrzychodu"))
            ->setText(QStringLiteral("Do wysłania dokumentu do urzędu bez podpisu elektronicznego niezbędna będzie "
                                     "kwota przychodu z roku podatkowego ") +
                      QString::number(RokPodatkowy - 1) +
                      QStringLiteral(" z odpowiedniej deklaracji. Służy to do potwierdzenia tożsamości podatnika."));
        // Called after every visibility and size change above.
        UporzadkujPanele();
    }

protected:
    // Only mouse releases on the two account labels are acted on, matched by object name. Every
    // event still goes on to the base filter, and its result is returned.
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override
    {
        if (zdarzenie->type() == QEvent::MouseButtonRelease) {
            if (obiekt->objectName() == QLatin1String(KO "pan_mikrorachunek_iban_pod"))
                PokazMikrorachunek(QStringLiteral("pod_PESEL_NIP"));
            else if (obiekt->objectName() == QLatin1String(KO "pan_mikrorachunek_iban_malz"))
                PokazMikrorachunek(QStringLiteral("mal_PESEL_NIP"));
        }
        return TwzfmKreatorKrok::eventFilter(obiekt, zdarzenie);
    }

private:
    // Builds one line per return: the report name, " małżonek" when its TypeTag is the spouse, and
    // annex names in parentheses, e.g. "PIT-37 małżonek (PIT/O, PIT/D)". With no returns, a fixed
    // text says none are chosen.
    void ListaDeklaracji()
    {
        const TDeklaracjeLista& lista = Kreator().Deklaracje();
        QStringList wiersze;
        for (int i = 0; i < lista.Count(); ++i) {
            TVXTReport* r = lista.GetReport(i);
            QString w = r->ReportName;
            if (r->TypeTag == tpMalzonek)
                w += QStringLiteral(" małżonek");
            QStringList zalaczniki;
            for (int j = 0; j < r->AnnexList().Count(); ++j)
                zalaczniki << r->AnnexList().Items(j)->ReportName;
            if (!zalaczniki.isEmpty())
                w += QStringLiteral(" (") + zalaczniki.join(QStringLiteral(", ")) + QLatin1Char(')');
            wiersze << w;
        }
        auto* etykieta = K<TSCLabel>(QStringLiteral(KO "ster_lista_deklaracji"));
        etykieta->setText(wiersze.isEmpty() ? QStringLiteral("brak wybranych deklaracji")
                                            : wiersze.join(QStringLiteral("\r\n")));
        // The label keeps its 370-pixel width and takes the height its wrapped text needs, never
        // less than 20. The panel then grows to the label's bottom plus 15 so no line is cut off.
        const int wysokosc = std::max(20, etykieta->heightForWidth(370));
        etykieta->resize(370, wysokosc);
        auto* panel = K<QWidget>(QStringLiteral(KO "pan_lista_deklaracji"));
        panel->resize(panel->width(), etykieta->y() + wysokosc + 15);
    }

    // The identifier is shown as stored. The account number appears only when
    // IdentyfikatorPoprawny accepts the identifier, otherwise an error text does. The trimmed
    // identifier is what the account is derived from. The panel is shown in both cases.
    void Mikrorachunek(const char* globalna, const char* nr, const char* iban, const char* panel)
    {
        const QString identyfikator = Dane().Globalne().GetWartoscAsString(QLatin1String(globalna));
        K<TSCLabel>(QLatin1String(nr))->setText(identyfikator);
        K<TSCLabel>(QLatin1String(iban))
            ->setText(IdentyfikatorPoprawny(identyfikator)
                          ? RachunekWGrupach(MikrorachunekPodatkowy(identyfikator.trimmed()))
                          : QStringLiteral("Nieprawidłowy numer PESEL lub NIP"));
        PokazKontrolke(*this, QLatin1String(panel), true);
    }

    // The dialog lives on the stack only for the modal run and gets the person's identifier from
    // the global data.
    void PokazMikrorachunek(const QString& globalna)
    {
        TfrmIRBShow okno(this);
        okno.edNIP_PESEL->setText(Dane().Globalne().GetWartoscAsString(globalna));
        Services::modal().run(okno);
    }
};

#undef KO

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_Koniec)
