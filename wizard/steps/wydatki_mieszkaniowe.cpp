/*
 * Four wizard steps fill the housing attachments PIT/D and PIT-2K carried by the PIT-36, PIT-37
 * and PIT-28 returns listed in kZeznania. Each step builds its controls from a static table. It
 * shows only the panels whose host kind (zawsze, pit36_37, pit28) fits the returns that carry the
 * attachment under the step's number. In PrzepiszDoAktywnych, after the base class, it writes its
 * control values into the cells of each such attachment. Every lookup goes through zalacznik(), so
 * a return or attachment missing from the wizard's list is silently skipped. The two deduction
 * steps share wierszePaneli, which lays out amount panels from PanelKwot rows, and przepisz, which
 * copies by a control-to-cell table.
 */
#include "data/deklaracje_lista.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/frm_kreator.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QEvent>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace davevo {

namespace {

// Which returns a panel or a cell belongs to.
enum Gospodarz { zawsze, pit36_37, pit28 };

// The returns that may carry PIT/D and PIT-2K, with the attachment's person.
struct ZeznanieMieszk {
    TDeklaracja forma;
    TTypPodatnika osoba;
    Gospodarz rodzaj;
};
// Only PIT-28 is listed for the spouse, so spouse PIT-36/37 returns are never searched or written.
// CheckRestricted depends on this order, reading entries 0 and 1 as PIT-36 and PIT-37.
const ZeznanieMieszk kZeznania[] = {
    {dPIT36, tpPodatnik, pit36_37},
    {dPIT37, tpPodatnik, pit36_37},
    {dPIT28, tpPodatnik, pit28},
    {dPIT28, tpMalzonek, pit28},
};

// The attachment of that kind and the step's number on a return, nullptr
// when the return does not carry it.
TVXTReport* zalacznik(const TwzfmKreatorKrok& krok, const ZeznanieMieszk& z, TDeklaracja rodzaj)
{
    // The return is found by form and person. The attachment is matched by kind, by that same
    // person and by krok.Numer(), so an attachment filed under another number is not found here.
    const TDeklaracjeLista& lista = krok.Kreator().Deklaracje();
    const int i = lista.IndexOf(z.forma, z.osoba);
    if (i < 0)
        return nullptr;
    const int a = lista.IndexOfAnnex(i, rodzaj, z.osoba, krok.Numer());
    return a < 0 ? nullptr : lista.GetReport(i)->AnnexList().Items(a);
}

// The kinds of returns that carry the attachment.
bool niesie(const TwzfmKreatorKrok& krok, Gospodarz g, TDeklaracja rodzaj)
{
    // No entry in kZeznania has the host zawsze, so this returns false for it. pokazPanele
    // therefore handles zawsze itself.
    for (const ZeznanieMieszk& z : kZeznania)
        if (z.rodzaj == g && zalacznik(krok, z, rodzaj))
            return true;
    return false;
}

// One control written into one cell of the attachment of every host of a kind.
struct KomorkaMieszk {
    const char* kontrolka;
    const char* komorka;
    Gospodarz gospodarz; // zawsze: every host
};

// For each host return carrying the attachment, writes each table row whose host is zawsze or
// matches that return's kind. For the spouse's PIT-28 entry, the pit28 rows go into the spouse's
// attachment as well.
void przepisz(TwzfmKreatorKrok& krok, TDeklaracja rodzaj, std::span<const KomorkaMieszk> tabela)
{
    for (const ZeznanieMieszk& z : kZeznania) {
        TVXTReport* r = zalacznik(krok, z, rodzaj);
        if (!r)
            continue;
        for (const KomorkaMieszk& k : tabela) {
            if (k.gospodarz != zawsze && k.gospodarz != z.rodzaj)
                continue;
            TVXTCustomCell* c = r->GetCell(QLatin1String(k.komorka));
            // The control is tried first as a float combo, written as a number, then as a mask
            // edit, written as text. A control of neither kind leaves its cell untouched.
            if (const auto* kw = krok.Kontrolka<TVevavuComboFloat>(QLatin1String(k.kontrolka)))
                c->SetAsFloat(kw->Value());
            else if (const auto* e = krok.Kontrolka<TSCMaskEdit>(QLatin1String(k.kontrolka)))
                c->SetAsString(e->Text());
        }
    }
}

// A panel of amounts: one amount, or the taxpayer's and the spouse's pair
// with its note; the rights-acquired panel also asks for the kind.
struct PanelKwot {
    // Only panel, tytul and gospodarz are always set. The panel holds a pair when podatnik is set,
    // a kind text edit when rodzaj is set, a single amount when kwota is set, and a help button
    // named by pomoc.
    const char* panel;
    const char* tytul;
    Gospodarz gospodarz;
    const char* kwota = nullptr;
    const char* podatnik = nullptr;
    const char* malzonek = nullptr;
    const char* rodzaj = nullptr;
    const char* pomoc = nullptr;
};

// Chosen at the pair's note label by the panel's host: pit28 panels get the PIT-28 text, all
// others this one.
const char* const kUwagaPit36_37 = "Dotyczy tylko małżonków składających odrębne zeznania PIT-36, PIT-37 z wyjątkiem "
                                   "małżonków, w stosunku do których orzeczono separację.";
const char* const kUwagaPit28 = "Dotyczy tylko małżonków składających zeznania PIT-28, z wyjątkiem małżonków, w "
                                "stosunku do których orzeczono separację.";

// Makes the rows of a window of amount panels (the texts live as long as
// the program).
std::vector<KontrolkaKroku> wierszePaneli(std::span<const PanelKwot> panele)
{
    // A deque never moves its existing elements when more are added at the end, so the c_str()
    // pointers stored in earlier rows stay valid. A vector could reallocate and invalidate them.
    static std::deque<std::string> teksty;
    auto t = [](std::string s) { return teksty.emplace_back(std::move(s)).c_str(); };
    std::vector<KontrolkaKroku> w;
    int tab = 0;
    for (const PanelKwot& p : panele) {
        const bool para = p.podatnik != nullptr;
        // A long question takes three lines.
        const int wysokoscTytulu = QString::fromUtf8(p.tytul).size() > 170 ? 54 : 36;
        int y = 10 + wysokoscTytulu;
        // Example: a pair with a short title gives 150; with a title over 170 characters the title
        // is 54 high, y starts at 64 and the height is 168. A kind panel gives 112 and a single
        // amount gives 82.
        const int h = (para ? 150 : p.rodzaj ? 112 : 82) + wysokoscTytulu - 36;
        // tab counts panels in table order, so the panel order in the table is also the tab order.
        w.push_back({p.panel, kPanel, "", "", 0, 0, 760, h, t("top;tab=" + std::to_string(tab++))});
        w.push_back({t(std::string(p.panel) + "_lab_tytul"), kLabel, p.panel, p.tytul, 16, 6, 690, wysokoscTytulu,
                     "wrap;bold"});
        if (p.pomoc)
            w.push_back({p.pomoc, kButton, p.panel, "", 716, 8, 20, 20, ""});
        // Example: the first rights-acquired panel has a short title, so the kind edit sits at y
        // 46. The amount then drops to 76 in a panel 112 high.
        if (p.rodzaj) {
            w.push_back({t(std::string(p.panel) + "_lab_rodzaj"), kLabel, p.panel, "Rodzaj wydatków:", 32, y + 2, 190, 20, ""});
            w.push_back({p.rodzaj, kMaskEdit, p.panel, "", 230, y, 400, 22, ""});
            y += 30;
        }
        if (p.kwota)
            w.push_back({p.kwota, kComboFloat, p.panel, "", 230, y, 140, 24, "dec=2"});
        if (para) {
            w.push_back({t(std::string(p.panel) + "_lab_podatnik"), kLabel, p.panel, "Kwota wydatków podatnika:", 32, y + 2, 190, 20, ""});
            w.push_back({p.podatnik, kComboFloat, p.panel, "", 230, y, 140, 24, "dec=2"});
            w.push_back({t(std::string(p.panel) + "_lab_malzonek"), kLabel, p.panel, "Kwota wydatków małżonka:", 32, y + 32, 190, 20, ""});
            w.push_back({p.malzonek, kComboFloat, p.panel, "", 230, y + 30, 140, 24, "dec=2"});
            w.push_back({t(std::string(p.panel) + "_lab_uwaga"), kLabel, p.panel,
                         p.gospodarz == pit28 ? kUwagaPit28 : kUwagaPit36_37, 32, y + 62, 700, 36, "wrap"});
        }
    }
    return w;
}

void pokazPanele(TwzfmKreatorKrok& krok, std::span<const PanelKwot> panele, TDeklaracja rodzaj)
{
    // Both host flags are computed once for all panels. zawsze panels are shown even when no
    // return carries the attachment.
    const bool p3637 = niesie(krok, pit36_37, rodzaj);
    const bool p28 = niesie(krok, pit28, rodzaj);
    for (const PanelKwot& p : panele)
        PokazKontrolke(krok, QLatin1String(p.panel),
                       p.gospodarz == zawsze || (p.gospodarz == pit36_37 && p3637) || (p.gospodarz == pit28 && p28));
    krok.UporzadkujPanele();
}

// ---------------------------------------------------------------- deductions from income

#define DD "kre_OdliczeniaWydMiszkOdDochodu_"

// Positional fields: panel, title, host, single amount, taxpayer, spouse, kind, help button. A
// nullptr keeps a slot empty so that later slots line up.
const PanelKwot kPaneleDochodu[] = {
    {DD "pan_pitD_kwota_odsetek",
     "Podaj kwotę wydatków poniesionych na spłatę odsetek od kredytu (pożyczki), przypadających na dany rok podatkowy",
     zawsze, DD "kom_pitD_kwota_odsetek"},
    {DD "pan_pitD_odliczenie_przychodu_podatnik_pit36_37",
     "Podaj kwotę wydatków mieszkaniowych - do odliczenia od dochodu w przypadku spłaty kredytu (pożyczki) w PIT-36 "
     "lub PIT-37",
     pit36_37, nullptr, DD "kom_pitD_odliczenie_przychodu_podatnik_pit36_37",
     DD "kom_pitD_odliczenie_przychodu_malzonek_pit36_37"},
    {DD "pan_pitD_kwota_odsetek_pit28",
     "Kwota wydatków przypadająca do odliczenia od przychodu w przypadku spłaty kredytu (pożyczki) w PIT-28", pit28,
     DD "kom_pitD_kwota_odsetek_pit28"},
    {DD "pan_pitD_prawa_nabyte_kwota1",
     "Podaj rodzaj i kwotę wydatków na zasadzie praw nabytych poniesionych w roku podatkowym", zawsze,
     DD "kom_pitD_prawa_nabyte_kwota1", nullptr, nullptr, DD "kom_pitD_prawa_nabyte_rodzaj",
     DD "par_prawa_nabyte_numer_1"},
    {DD "pan_pitD_odliczenie_przychodu_podatnik_pit28",
     "Podaj kwotę wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28", pit28, nullptr,
     DD "kom_pitD_odliczenie_przychodu_podatnik_pit28", DD "kom_pitD_odliczenie_przychodu_malzonek_pit28"},
    {DD "pan_pitD_prawa_nabyte_kwota2",
     "Podaj kwotę odliczeń na zasadzie praw nabytych, które nie znalazły pokrycia w dochodzie (przychodzie) za lata "
     "ubiegłe",
     zawsze, DD "kom_pitD_prawa_nabyte_kwota2", nullptr, nullptr, nullptr, DD "par_prawa_nabyte_numer_2"},
    {DD "pan_pitD_ogolem_odliczenia_pit28",
     "Podaj kwotę przypadającą do odliczenia na zasadzie praw nabytych od przychodu w PIT-28", pit28,
     DD "kom_pitD_ogolem_odliczenia_pit28"},
    {DD "pan_pitD_odliczenie_przychodu_podatnik_pit28_1",
     "Podaj kwotę wydatków mieszkaniowych - do odliczenia na zasadzie praw nabytych od przychodu w PIT-28", pit28,
     nullptr, DD "kom_pitD_odliczenie_przychodu_podatnik_pit28_1", DD "kom_pitD_odliczenie_przychodu_malzonek_pit28_1"},
    {DD "pan_pitD_odliczenie_przychodu_podatnik_pit36_37_1",
     "Podaj kwotę wydatków mieszkaniowych - do odliczenia na zasadzie praw nabytych od dochodu w PIT-36 lub PIT-37",
     pit36_37, nullptr, DD "kom_pitD_odliczenie_przychodu_podatnik_pit36_37_1",
     DD "kom_pitD_odliczenie_przychodu_malzonek_pit36_37_1"},
};

// Example: ZC("kwota_odsetek", zawsze) writes the control
// "kre_OdliczeniaWydMiszkOdDochodu_kom_pitD_kwota_odsetek" into the cell "kom_pitD_kwota_odsetek",
// so here the cell name is always the control name without the step prefix.
#define ZC(nazwa, g) {DD "kom_pitD_" nazwa, "kom_pitD_" nazwa, g}
// The kind row names a mask edit, so przepisz writes it as text; every other row is a float combo.
const KomorkaMieszk kKomorkiDochodu[] = {
    ZC("kwota_odsetek", zawsze),
    ZC("odliczenie_przychodu_podatnik_pit36_37", pit36_37),
    ZC("odliczenie_przychodu_malzonek_pit36_37", pit36_37),
    ZC("odliczenie_przychodu_podatnik_pit36_37_1", pit36_37),
    ZC("odliczenie_przychodu_malzonek_pit36_37_1", pit36_37),
    ZC("kwota_odsetek_pit28", pit28),
    ZC("prawa_nabyte_rodzaj", zawsze),
    ZC("prawa_nabyte_kwota1", zawsze),
    ZC("prawa_nabyte_kwota2", zawsze),
    ZC("ogolem_odliczenia_pit28", pit28),
    ZC("odliczenie_przychodu_podatnik_pit28", pit28),
    ZC("odliczenie_przychodu_malzonek_pit28", pit28),
    ZC("odliczenie_przychodu_podatnik_pit28_1", pit28),
    ZC("odliczenie_przychodu_malzonek_pit28_1", pit28),
};
#undef ZC

class TfmKreatorKrok_OdliczeniaWydMiszkOdDochodu final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_OdliczeniaWydMiszkOdDochodu(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // The rows are built once per program and shared by every instance of the step. Their text
        // pointers point into wierszePaneli's static store.
        static const std::vector<KontrolkaKroku> wiersze = wierszePaneli(kPaneleDochodu);
        Zbuduj(wiersze);
    }
    QString GetNazwa() override { return QStringLiteral("Odliczenia mieszkaniowe od dochodu"); }
    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        pokazPanele(*this, kPaneleDochodu, dPITD);
    }
    // The two PIT-36/37 amounts show what the calculated form accepts.
    void CheckRestricted(QObject* ASender) override
    {
        // The limits come from the taxpayer's PIT-36 attachment, or from PIT-37 when there is
        // none. With neither, the controls keep their previous limits.
        TwzfmKreatorKrok::CheckRestricted(ASender);
        TVXTReport* r = zalacznik(*this, kZeznania[0], dPITD);
        if (!r)
            r = zalacznik(*this, kZeznania[1], dPITD);
        if (!r)
            return;
        // The control and the cell share the suffix, so each combo takes the limited value of the
        // cell with the same name.
        for (const char* n : {"kom_pitD_odliczenie_przychodu_podatnik_pit36_37", "kom_pitD_odliczenie_przychodu_malzonek_pit36_37"})
            K<TVevavuComboFloat>(QStringLiteral(DD) + QLatin1String(n))
                ->SetRestrictedValue(r->GetCell(QLatin1String(n))->GetRestrictedAsFloat());
    }
    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        przepisz(*this, dPITD, kKomorkiDochodu);
    }
};

// ---------------------------------------------------------------- deductions from tax

#define DP "kre_OdliczeniaWydMiszkOdPodatku_"

// The last panel's amount control is named by the literal that also appears in kKomorkiPodatku.
// The two entries must change together.
const PanelKwot kPanelePodatku[] = {
    {DD "pan_pitD_oszczednosci_kwota",
     "Podaj kwotę przysługującego odliczenia z tytułu systematycznego gromadzenia w roku podatkowym oszczędności na "
     "jednym rachunku oszczędnościowo-kredytowym i w jednym banku prowadzącym kasę mieszkaniową",
     zawsze, DD "kom_pitD_oszczednosci_kwota"},
    {DD "pan_pitD_razem_odliczenia_od_podatku_pit36_37",
     "Podaj kwotę wydatków przypadającą do odliczenia od podatku w PIT-36 lub PIT-37 ", pit36_37, nullptr,
     DD "kom_pitD_razem_odliczenia_od_podatku_pit36_37", DD "kom_pitD_odliczenie_podatku_malzonek_pit36_37"},
    {DD "pan_pitD_razem_odliczenia_od_podatku_pit28",
     "Podaj kwotę wydatków przypadającą do odliczenia od podatku w PIT-28", pit28, nullptr,
     DD "kom_pitD_razem_odliczenia_od_podatku_pit28", DD "kom_pitD_odliczenie_podatku_malzonek_pit28"},
    {DD "pan_pitD_odliczenia_lata_ub", "Podaj kwotę odliczenia, które nie znalazło pokrycia w podatku za lata ubiegłe",
     zawsze, DD "kom_pitD_odliczenia_lata_ub"},
    {DP "pan_pitD_razem_odliczenia_od_podatku_pit28", "Kwota wydatków przypadająca do odliczenia od podatku w PIT-28",
     pit28, "fmKreatorKrokre_OdliczeniaWydMiszkOdPodatku_kom_pitD_razem_odliczenia_od_podatku_pit28"},
};

// Here the control and cell names differ. For example, the PIT-36/37 taxpayer amount DD
// kom_pitD_razem_odliczenia_od_podatku_pit36_37 goes to cell
// kom_pitD_odliczenie_podatku_podatnik_pit36_37. The cell named razem_odliczenia_od_podatku_pit28
// takes the separate single-amount control.
const KomorkaMieszk kKomorkiPodatku[] = {
    {DD "kom_pitD_oszczednosci_kwota", "kom_pitD_oszczednosci_kwota", zawsze},
    {DD "kom_pitD_odliczenia_lata_ub", "kom_pitD_odliczenia_lata_ub", zawsze},
    {DD "kom_pitD_razem_odliczenia_od_podatku_pit36_37", "kom_pitD_odliczenie_podatku_podatnik_pit36_37", pit36_37},
    {DD "kom_pitD_odliczenie_podatku_malzonek_pit36_37", "kom_pitD_odliczenie_podatku_malzonek_pit36_37", pit36_37},
    {"fmKreatorKrokre_OdliczeniaWydMiszkOdPodatku_kom_pitD_razem_odliczenia_od_podatku_pit28",
     "kom_pitD_razem_odliczenia_od_podatku_pit28", pit28},
    {DD "kom_pitD_razem_odliczenia_od_podatku_pit28", "kom_pitD_odliczenie_podatku_podatnik_pit28", pit28},
    {DD "kom_pitD_odliczenie_podatku_malzonek_pit28", "kom_pitD_odliczenie_podatku_malzonek_pit28", pit28},
};

class TfmKreatorKrok_OdliczeniaWydMiszkOdPodatku final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_OdliczeniaWydMiszkOdPodatku(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        // Built once, like the deduction-from-income rows, and laid out by the same wierszePaneli
        // rules.
        static const std::vector<KontrolkaKroku> wiersze = wierszePaneli(kPanelePodatku);
        Zbuduj(wiersze);
    }
    QString GetNazwa() override { return QStringLiteral("Odliczenia mieszkaniowe od podatku"); }
    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        pokazPanele(*this, kPanelePodatku, dPITD);
    }
    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        przepisz(*this, dPITD, kKomorkiPodatku);
    }
};

#undef DD
#undef DP

// ---------------------------------------------------------------- investment kind

#define RI "kre_RodzajInwestycji_"

// The captions are long: each radio carries its caption and a wrapped label
// beside it shows it (a click on the label chooses the radio).
#define RADIO(x, tekst, y, h)                                                                                    \
    {RI "kom_pit2K_rodz_inwest_" x, kRadio, RI "pan_rodzaj", tekst, 24, y, 20, 20, ""},                         \
        {RI "lab_rodz_inwest_" x, kLabel, RI "pan_rodzaj", tekst, 48, y + 2, 680, h, "wrap"}
// Each RADIO expands to two rows: a 20-by-20 radio at x 24 and a wrapped label at x 48, two pixels
// lower, whose height (20, 36, 36, 54) fits its caption. The y values stack them inside the
// 250-high panel.
const KontrolkaKroku kKontrolkiInwestycji[] = {
    {RI "pan_rodzaj", kPanel, "", "", 0, 0, 760, 250, "top;tab=0"},
    {RI "lab_rodzaj", kLabel, RI "pan_rodzaj", "Wybierz rodzaj inwestycji:", 16, 8, 720, 20, "bold"},
    RADIO("budowa", "budowa budynku mieszkalnego", 36, 20),
    RADIO("wniesienie",
          "wniesienie wkładu budowlanego lub mieszkaniowego do spółdzielni mieszkaniowej na nabycie prawa do nowo "
          "budowanego budynku mieszkalnego albo lokalu mieszkalnego w takim budynku",
          66, 36),
    RADIO("zakup",
          "zakup nowo wybudowanego budynku mieszkalnego lub lokalu mieszkalnego w takim budynku od gminy albo od "
          "osoby, która wybudowała ten budynek w wykonywaniu działalności gospodarczej",
          112, 36),
    RADIO("nadbudowa",
          "nadbudowa lub rozbudowa budynku na cele mieszkalne, lub przebudowa (przystosowanie) budynku "
          "niemieszkalnego, jego części lub pomieszczenia niemieszkalnego na cele mieszkalne, w wyniku których  "
          "powstanie samodzielne mieszkanie spełniające wymagania określone w przepisach prawa budowlanego",
          158, 54),
};
#undef RADIO

// These suffixes build the radio, label and cell names alike, so a new kind needs a RADIO row and
// an entry here.
const char* const kRodzajeInwestycji[] = {"budowa", "wniesienie", "zakup", "nadbudowa"};

class TfmKreatorKrok_RodzajInwestycji final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_RodzajInwestycji(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolkiInwestycji);
        // Labels are filtered only so that a click on them can be passed on to their radio.
        for (const char* r : kRodzajeInwestycji)
            K<QWidget>(QStringLiteral(RI "lab_rodz_inwest_") + QLatin1String(r))->installEventFilter(this);
    }
    QString GetNazwa() override { return QStringLiteral("Rodzaj inwestycji"); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The label's name is matched against each kind, and the radio with the same suffix is
        // clicked. The event still goes on to the base filter.
        if (event->type() == QEvent::MouseButtonRelease)
            for (const char* r : kRodzajeInwestycji)
                if (watched->objectName() == QStringLiteral(RI "lab_rodz_inwest_") + QLatin1String(r))
                    K<TSCRadioButton>(QStringLiteral(RI "kom_pit2K_rodz_inwest_") + QLatin1String(r))->click();
        return TwzfmKreatorKrok::eventFilter(watched, event);
    }
    // The step is valid once any of the four radios is checked.
    bool GetIsCorrect() override
    {
        for (const char* r : kRodzajeInwestycji)
            if (K<TSCRadioButton>(QStringLiteral(RI "kom_pit2K_rodz_inwest_") + QLatin1String(r))->Checked())
                return true;
        return false;
    }
    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // All four cells are cleared before the checked kind is set, so a kind written on an
        // earlier pass does not stay true.
        for (const ZeznanieMieszk& z : kZeznania) {
            TVXTReport* raport = zalacznik(*this, z, dPIT2K);
            if (!raport)
                continue;
            for (const char* r : kRodzajeInwestycji)
                raport->GetCell(QStringLiteral("kom_pit2K_rodz_inwest_") + QLatin1String(r))->SetAsBoolean(false);
            for (const char* r : kRodzajeInwestycji)
                if (K<TSCRadioButton>(QStringLiteral(RI "kom_pit2K_rodz_inwest_") + QLatin1String(r))->Checked())
                    raport->GetCell(QStringLiteral("kom_pit2K_rodz_inwest_") + QLatin1String(r))->SetAsBoolean(true);
        }
    }
};

#undef RI

// ---------------------------------------------------------------- interest relief

#define UO "kre_WydatkiMieszkanioweUlgaOdsetkowa_"

const KontrolkaKroku kKontrolkiOdsetek[] = {
    {UO "pan_wydatki", kPanel, "", "", 0, 0, 760, 330, "top;tab=0"},
    {UO "lab_wydatki", kLabel, UO "pan_wydatki", "Wydatki mieszkaniowe związane z ulgą odsetkową", 16, 8, 720, 20, "bold"},
    {UO "lab_rok3", kLabel, UO "pan_wydatki", "Wpisz rok, w którym uzyskano kredyt", 16, 40, 500, 20, ""},
    {UO "kom_pit2K_rok3", kCombobox, UO "pan_wydatki", "", 560, 38, 80, 22, ""},
    {UO "lab_kwota3", kLabel, UO "pan_wydatki", "Wpisz kwotę kredytu:", 16, 72, 500, 20, ""},
    {UO "kom_pit2K_kwota3", kComboFloat, UO "pan_wydatki", "", 560, 70, 140, 24, "dec=2"},
    {UO "lab_rok1", kLabel, UO "pan_wydatki",
     "Wpisz rok rozpoczęcia inwestycji mającej na celu zaspokojenie potrzeb mieszkaniowych", 16, 104, 520, 36, "wrap"},
    {UO "kom_pit2K_rok1", kCombobox, UO "pan_wydatki", "", 560, 106, 80, 22, ""},
    {UO "lab_rok2", kLabel, UO "pan_wydatki",
     "Wpisz rok zakończenia inwestycji mającej na celu zaspokojenie potrzeb mieszkaniowych", 16, 148, 520, 36, "wrap"},
    {UO "kom_pit2K_rok2", kCombobox, UO "pan_wydatki", "", 560, 150, 80, 22, ""},
    {UO "lab_kwota1", kLabel, UO "pan_wydatki",
     "Podaj kwotę łącznych wydatków związanych z inwestycją służącą zaspokojeniu potrzeb mieszkaniowych", 16, 192, 520,
     36, "wrap"},
    {UO "kom_pit2K_kwota1", kComboFloat, UO "pan_wydatki", "", 560, 194, 140, 24, "dec=2"},
    {UO "lab_kwota2", kLabel, UO "pan_wydatki",
     "Podaj kwotę wydatków udokumentowanych fakturami wystawionymi przez podatników od towarów i usług, "
     "niekorzystających ze zwolnienia od tego podatku",
     16, 236, 520, 52, "wrap"},
    {UO "kom_pit2K_kwota2", kComboFloat, UO "pan_wydatki", "", 560, 244, 140, 24, "dec=2"},
};

// Both ends are included: lata(2002, 2006) gives five years. When od is greater than doRoku the
// list is empty.
QStringList lata(int od, int doRoku)
{
    QStringList l;
    for (int r = od; r <= doRoku; ++r)
        l << QString::number(r);
    return l;
}

class TfmKreatorKrok_WydatkiMieszkanioweUlgaOdsetkowa final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_WydatkiMieszkanioweUlgaOdsetkowa(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolkiOdsetek);
        // The empty first entry lets the year be left blank. The credit year offers 2002 to 2006
        // only.
        K<QComboBox>(QStringLiteral(UO "kom_pit2K_rok3"))->addItems(QStringList{QString()} + lata(2002, 2006) + QStringList{QString()});
        // Start years reach back to 1990 and end years begin at 2002; both run up to RokPodatkowy.
        K<QComboBox>(QStringLiteral(UO "kom_pit2K_rok1"))->addItems(QStringList{QString()} + lata(1990, RokPodatkowy));
        K<QComboBox>(QStringLiteral(UO "kom_pit2K_rok2"))->addItems(QStringList{QString()} + lata(2002, RokPodatkowy));
    }
    QString GetNazwa() override { return QStringLiteral("Ulga odsetkowa na wydatki mieszkaniowe"); }
    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // All three year combos start with the text "2002".
        for (const char* n : {UO "kom_pit2K_rok3", UO "kom_pit2K_rok1", UO "kom_pit2K_rok2"})
            K<TSCCombobox>(QLatin1String(n))->SetText(QStringLiteral("2002"));
    }
    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // The same values go into every PIT-2K found for this step. Years are parsed from the
        // combo text with StrToIntLubZero. trunc rounds toward zero, so 1234.99 becomes 1234 and
        // -5.5 becomes -5.
        for (const ZeznanieMieszk& z : kZeznania) {
            TVXTReport* r = zalacznik(*this, z, dPIT2K);
            if (!r)
                continue;
            for (const char* n : {"kom_pit2K_rok3", "kom_pit2K_rok1", "kom_pit2K_rok2"})
                r->GetCell(QLatin1String(n))
                    ->SetAsInteger(StrToIntLubZero(K<TSCCombobox>(QStringLiteral(UO) + QLatin1String(n))->Text()));
            // Amounts in whole złoty, the grosze cut.
            for (const char* n : {"kom_pit2K_kwota3", "kom_pit2K_kwota1", "kom_pit2K_kwota2"})
                r->GetCell(QLatin1String(n))
                    ->SetAsFloat(std::trunc(K<TVevavuComboFloat>(QStringLiteral(UO) + QLatin1String(n))->Value()));
        }
    }
};

#undef UO

} // namespace

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_OdliczeniaWydMiszkOdDochodu)
DAVEVO_KROK(TfmKreatorKrok_OdliczeniaWydMiszkOdPodatku)
DAVEVO_KROK(TfmKreatorKrok_RodzajInwestycji)
DAVEVO_KROK(TfmKreatorKrok_WydatkiMieszkanioweUlgaOdsetkowa)
