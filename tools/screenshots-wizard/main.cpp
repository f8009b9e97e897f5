// Draws the wizard window offscreen with example steps made from a control
// table (as every step is made) and writes PNG files of both tabs and of the
// two drop-down editors:
//   davevo-screenshots-wizard OUTPUT_FOLDER
// With frame names after the folder, it draws those steps of the program
// instead, each on the wizard window as the user sees it, into
// "<frame name>.png":
//   davevo-screenshots-wizard OUTPUT_FOLDER fmKreatorKrok_WyborPodatnika ...
// A frame name may carry, after ":", comma-separated actions run in order
// before the picture, which then goes to "<frame name>-<position>.png":
// "NAME=VALUE" writes a global value of the set (before the step is made;
// values whose name begins "pfr_" are then applied as prefilled data), a
// control name is clicked as by the user, "NAME~TEXT" types a text into an
// edit or memo, "@FORM" adds the taxpayer's main form to the set ("@FORM/M"
// the spouse's) and "@FORM.CELL=VALUE" also writes a cell of it (both before
// the step is made):
//   fmKreatorKrok_ZrodlaPrzychodow:pfr_CzyPodatnik=1,kre_ZrodlaPrzychodow_ster_pit36_maloletnie_dzieci
//   fmKreatorKrok_Koniec:@PIT-37.kom_pit37_do_zaplaty=190,pod_PESEL_NIP=44051401359
// The action "LABELE" draws the step's label overlay instead of the window.
// A step kept per form carries the form and person after "/":
//   fmKreatorKrok_AktualizacjaIban/PIT-38/M:@PIT-38/M.kom_pit38_do_naplata=30
// A step found once per set is of no person: "FRAME//N". For steps that
// follow earlier answers, "OTHER_FRAME.BOX" puts that step on the road first
// (its key as above) and ticks its box, and "#N" gives the pictured step its
// number (a card):
//   fmKreatorKrok_DaneDotyczaceSpolek/PIT-28:@PIT-28,#1
// "@FORM>ANNEX" also adds the first copy of an attachment to it ("/M" after
// the attachment makes it the spouse's):
//   fmKreatorKrok_InformacjeWOT:malzonek_wybr=1,@PIT-36>PIT/WOT/M

#include "calc/rejestr_klas.h"
#include "tools/support/picture_files.h"
#include "tools/support/wizard_examples.h"
#include "wizard/drop_down.h"
#include "wizard/frm_kreator.h"
#include "wizard/frm_kreator_grafika.h"
#include "wizard/frm_labele_kreatora.h"
#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/text/number_text.h"
#include "wizard/krok_kreatora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>

using namespace davevo;

namespace {

// The example form choice, as a step of the program is made.
const KontrolkaKroku kWybor[] = {
    {"kre_WyborDeklaracji_pan_1", kPanel, "", "", 0, 0, 760, 120, "top"},
    {"kre_WyborDeklaracji_lab_1", kLabel, "kre_WyborDeklaracji_pan_1", "Które zeznanie chcesz wypełnić?", 16, 10, 600, 20, "bold;font=14"},
    {"kre_WyborDeklaracji_ster_pit37", kCheckbox, "kre_WyborDeklaracji_pan_1", "PIT-37 – przychody z pracy, emerytury, umowy", 16, 40, 500, 22, "checked"},
    {"kre_WyborDeklaracji_ster_pito", kCheckbox, "kre_WyborDeklaracji_pan_1", "PIT/O – ulgi i odliczenia", 40, 66, 400, 22, "checked"},
    {"kre_WyborDeklaracji_par_pit37", kButton, "kre_WyborDeklaracji_pan_1", "", 530, 40, 20, 20, ""},
    {"kre_WyborDeklaracji_pan_2", kPanel, "", "", 0, 0, 760, 110, "top"},
    {"kre_WyborDeklaracji_lab_2", kLabel, "kre_WyborDeklaracji_pan_2", "Przychody zwolnione ze stosunku pracy (ulga dla młodych):", 16, 10, 600, 20, ""},
    {"kre_WyborDeklaracji_kom_pit37_zwolnione_praca", kComboFloat, "kre_WyborDeklaracji_pan_2", "", 16, 36, 140, 24, "dec=2"},
    {"kre_WyborDeklaracji_lab_3", kLabel, "kre_WyborDeklaracji_pan_2", "Liczba informacji PIT-11:", 180, 40, 180, 20, ""},
    {"kre_WyborDeklaracji_ster_liczba_pit11", kComboInteger, "kre_WyborDeklaracji_pan_2", "", 360, 36, 80, 24, ""},
    {"kre_WyborDeklaracji_imginfo_1", kButton, "kre_WyborDeklaracji_pan_2", "", 460, 38, 20, 20, ""},
};

bool zapisz(QWidget& w, const QString& folder, const QString& nazwa)
{
    return tools::savePicture(tools::grabWidget(w), folder, nazwa);
}

// "FORM[/M][>ANNEX[/M]][.CELL=VALUE]": the main form of the set (added when
// missing, with what the set kept of it), the first copy of an attachment of
// it, and a cell of the form written as the user types it.
bool dodajFormularz(TfrmKreator& okno, const QString& opis)
{
    const QString forma = opis.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('>'), 0, 0);
    const TDeklaracja d = TypDeklaracjiZNazwy(forma.section(QLatin1Char('/'), 0, 0));
    const TTypPodatnika osoba = forma.endsWith(QLatin1String("/M")) ? tpMalzonek : tpPodatnik;
    TDeklaracjeLista& lista = okno.Deklaracje();
    int i = d == dNieznana ? -1 : lista.IndexOf(d, osoba);
    if (d != dNieznana && i < 0) {
        i = lista.Add(d, osoba, okno.EkranObliczen());
        if (i >= 0)
            lista.GetReport(i)->LoadData();
    }
    if (i < 0) {
        QTextStream(stderr) << "no form " << forma << Qt::endl;
        return false;
    }
    const QString zalacznik = opis.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('>'), 1);
    if (!zalacznik.isEmpty()) {
        const bool malz = zalacznik.endsWith(QLatin1String("/M"));
        const QString nazwa = malz ? zalacznik.chopped(2) : zalacznik;
        TDeklaracja rodzaj = dNieznana;
        for (int r = 1; r < LiczbaDeklaracji; ++r)
            if (NazwyDeklaracji[r] == nazwa)
                rodzaj = static_cast<TDeklaracja>(r);
        if (rodzaj == dNieznana ||
            (lista.AddAnnex(i, rodzaj, malz ? tpMalzonek : tpPodatnik, okno.EkranObliczen(), 0) < 0 &&
             lista.IndexOfAnnex(i, rodzaj, malz ? tpMalzonek : tpPodatnik, 0) < 0)) {
            QTextStream(stderr) << "no attachment " << zalacznik << " of " << forma << Qt::endl;
            return false;
        }
    }
    const QString przypisanie = opis.section(QLatin1Char('.'), 1);
    if (przypisanie.isEmpty())
        return true;
    const QString nazwa = przypisanie.section(QLatin1Char('='), 0, 0);
    if (!lista.GetReport(i)->CellExists(nazwa)) {
        QTextStream(stderr) << "no cell " << nazwa << " on " << forma << Qt::endl;
        return false;
    }
    TVXTCustomCell* komorka = lista.GetReport(i)->GetCell(nazwa);
    const QString wartosc = przypisanie.section(QLatin1Char('='), 1);
    const std::optional<double> liczba = parseNumber(wartosc);
    if (liczba && (komorka->ControlType() == ctMoney || komorka->ControlType() == ctFloat))
        komorka->SetAsFloat(*liczba);
    else
        komorka->SetAsString(wartosc);
    return true;
}

// A text typed into an edit or memo of the step.
bool wpisz(TwzfmKreatorKrok& krok, const QString& nazwa, const QString& tekst)
{
    if (auto* e = krok.Kontrolka<TSCMaskEdit>(nazwa)) {
        e->SetText(tekst);
        return true;
    }
    if (auto* m = krok.Kontrolka<TSCMemo>(nazwa)) {
        m->SetText(tekst);
        return true;
    }
    if (auto* c = krok.Kontrolka<TVevavuComboString>(nazwa)) {
        c->SetValue(tekst);
        return true;
    }
    return false;
}

// Each named step of the program on a wizard window of the guided method.
// "OTHER_FRAME.BOX": an answer given on an earlier step.
bool jestOdpowiedzia(const QString& a)
{
    return a.startsWith(QLatin1String("fmKreatorKrok")) && a.contains(QLatin1Char('.')) &&
           !a.contains(QLatin1Char('=')) && !a.contains(QLatin1Char('~'));
}

int zapiszKroki(const QString& folder, const QStringList& ramki)
{
    ZarejestrujKroki();
    int wynik = 0;
    for (int n = 0; n < ramki.size(); ++n) {
        const QString klucz = ramki[n].section(QLatin1Char(':'), 0, 0);
        const QString ramka = klucz.section(QLatin1Char('/'), 0, 0);
        const TDeklaracja formaKroku = TypDeklaracjiZNazwy(klucz.section(QLatin1Char('/'), 1, 1));
        const QStringList akcje = ramki[n].section(QLatin1Char(':'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QString plik = akcje.isEmpty() ? ramka + QStringLiteral(".png")
                                             : ramka + QLatin1Char('-') + QString::number(n + 1) + QStringLiteral(".png");
        const KlasaKroku* klasa = KlasaKroku::Ramka(ramka);
        if (!klasa) {
            QTextStream(stderr) << "no step " << ramka << " is registered" << Qt::endl;
            wynik = 2;
            continue;
        }
        TfrmKreator okno;
        OknoKreatoraListy = &okno;
        okno.resize(1100, 680);
        bool pfr = false;
        for (const QString& a : akcje)
            if (a.contains(QLatin1Char('=')) && !a.startsWith(QLatin1Char('@'))) {
                okno.Dane().Globalne().SetWartoscAsString(a.section(QLatin1Char('='), 0, 0),
                                                          a.section(QLatin1Char('='), 1));
                pfr = pfr || a.startsWith(QLatin1String("pfr_"));
            }
        // The payer method's step is its seed, on a set of that method.
        const bool platnik = ramka == QLatin1String("fmKreatorKrok_WyborPracodawcyPracownika");
        okno.SetMetoda(platnik ? kmPracodawca : kmKreator);
        bool ok = true;
        okno.show();
        okno.Kroki().Start();
        if (platnik)
            okno.InicjujAktywne();
        for (const QString& a : akcje)
            if (a.startsWith(QLatin1Char('@')))
                ok = dodajFormularz(okno, a.mid(1)) && ok;
        auto osobaKlucza = [](const QString& k) {
            if (k.endsWith(QLatin1String("/N")))
                return tpNieznany;
            return k.contains(QLatin1String("Malzonk")) || k.endsWith(QLatin1String("/M")) ? tpMalzonek : tpPodatnik;
        };
        int numer = 0;
        bool odpowiedzi = false;
        for (const QString& a : akcje) {
            if (a.startsWith(QLatin1Char('#')))
                numer = a.mid(1).toInt();
            if (!jestOdpowiedzia(a))
                continue;
            odpowiedzi = true;
            const QString inny = a.section(QLatin1Char('.'), 0, 0);
            const QString innaRamka = inny.section(QLatin1Char('/'), 0, 0);
            const TTypPodatnika o = osobaKlucza(inny);
            const TDeklaracja f = TypDeklaracjiZNazwy(inny.section(QLatin1Char('/'), 1, 1));
            okno.Kroki().InsertSingleton(okno.Kroki().Count(), KlasaKroku::Ramka(innaRamka), o, f, 0, -1);
            TwzfmKreatorKrok* k = okno.Kroki().GetFrame(okno.Kroki().IndexOf(innaRamka, o, f, 0));
            auto* pole = k ? k->Kontrolka<QAbstractButton>(a.section(QLatin1Char('.'), 1)) : nullptr;
            if (pole)
                pole->setChecked(true);
            else
                QTextStream(stderr) << "no control " << a << Qt::endl;
            ok = ok && pole;
        }
        // An income-source step put on the road sets the returns by its own
        // answers: the returns asked for are put back.
        if (odpowiedzi)
            for (const QString& a : akcje)
                if (a.startsWith(QLatin1Char('@')))
                    ok = dodajFormularz(okno, a.mid(1)) && ok;
        const TTypPodatnika osoba = osobaKlucza(klucz);
        // Put in as a parent step puts it: made, loaded and given its defaults.
        if (okno.Kroki().IndexOfByNazwa(ramka) < 0)
            okno.Kroki().InsertSingleton(okno.Kroki().Count(), klasa, osoba, formaKroku, numer, -1);
        int i = okno.Kroki().IndexOf(ramka, osoba, formaKroku, numer);
        if (i < 0)
            i = okno.Kroki().IndexOfByNazwa(ramka);
        ok = okno.Kroki().PokazKrok(i) && ok;
        if (ok && pfr)
            okno.Kroki().ustawAktywnyKrokPFR();
        for (const QString& a : akcje)
            if (a.contains(QLatin1Char('~'))) {
                const bool wpisano = wpisz(*okno.Kroki().CurrentFrame(), a.section(QLatin1Char('~'), 0, 0),
                                           a.section(QLatin1Char('~'), 1));
                if (!wpisano)
                    QTextStream(stderr) << "no edit " << a.section(QLatin1Char('~'), 0, 0) << " on " << ramka << Qt::endl;
                ok = ok && wpisano;
            } else if (!a.contains(QLatin1Char('=')) && !a.startsWith(QLatin1Char('@')) &&
                       !a.startsWith(QLatin1Char('#')) && !jestOdpowiedzia(a) &&
                       a != QLatin1String("LABELE")) {
                auto* przycisk = okno.Kroki().CurrentFrame()->Kontrolka<QAbstractButton>(a);
                if (przycisk)
                    przycisk->click();
                else
                    QTextStream(stderr) << "no control " << a << " on " << ramka << Qt::endl;
                ok = ok && przycisk;
            }
        if (akcje.contains(QStringLiteral("LABELE"))) {
            TfrmLabeleKreatora labele(&okno);
            labele.resize(1000, 700);
            labele.inicjuj(*okno.Kroki().CurrentFrame());
            labele.show();
            ok = ok && zapisz(labele, folder, plik);
        } else if (!ok || !zapisz(okno, folder, plik)) {
            wynik = 1;
        }
        if (!ok)
            wynik = 1;
        OknoKreatoraListy = nullptr;
    }
    return wynik;
}

} // namespace

int main(int argc, char** argv)
{
    tools::drawOffscreenUnlessAsked();
    QApplication app(argc, argv);
    const QString folder = tools::startPictures(argc, argv);
    if (folder.isEmpty())
        return 2;
    ZarejestrujKlasyObliczen();
    // The looks the program's steps copy.
    TfrmKreatorGrafika grafika;
    if (argc > 2)
        return zapiszKroki(folder, QCoreApplication::arguments().mid(2));
    tools::ZarejestrujKrokiAktywnych(kWybor);

    TfrmKreator okno;
    OknoKreatoraListy = &okno;
    okno.resize(1100, 680);
    okno.UstawNazweZakladkiKreatora(QStringLiteral(" Aktywne deklaracje "));
    okno.show();
    tools::PrzejdzDoWyboruDeklaracji(okno);
    bool ok = zapisz(okno, folder, QStringLiteral("kreator-kroki.png"));
    okno.actDalejExecute();
    ok = zapisz(okno, folder, QStringLiteral("kreator-deklaracje.png")) && ok;

    TfrmDropDownFloat* kwoty = EdytorKwot();
    kwoty->Elementy().Add(QStringLiteral("PIT-11 od ABC sp. z o.o."), 12500);
    kwoty->Elementy().Add(QStringLiteral("PIT-11 od XYZ S.A."), 3400.5);
    kwoty->Elementy().Add(QString(), 0);
    kwoty->Elementy().SetAktualny(1);
    kwoty->UmiescAkcje();
    kwoty->OdswiezSume();
    ok = zapisz(*kwoty, folder, QStringLiteral("edytor-kwot.png")) && ok;
    TfrmDropDownInteger* liczby = EdytorLiczb();
    liczby->Elementy().Add(QStringLiteral("dzieci z pierwszego małżeństwa"), 2);
    liczby->Elementy().Add(QStringLiteral("dziecko przysposobione"), 1);
    liczby->edtOgraniczenie->SetValue(3);
    liczby->UmiescAkcje();
    liczby->OdswiezSume();
    ok = zapisz(*liczby, folder, QStringLiteral("edytor-liczb.png")) && ok;
    OknoKreatoraListy = nullptr;
    return ok ? 0 : 1;
}
