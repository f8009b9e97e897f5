/*
 * Builds and drives the wizard step where the person picks a public-benefit organisation by its
 * KRS number, a detailed goal and a consent flag, and shows the 1.5% amount computed from the tax
 * cells of the current return. The layout comes from a static control table, and the shared
 * program options decide which panels, links and lists are visible and how the number may be
 * entered. InitControls sets up visibility and input modes, InitValues fills the number, goal and
 * consent, and Odswiez re-runs the same helpers in a fixed order whenever the number changes.
 * PrzepiszDoAktywnych writes the result into the return's report cells.
 */
#include "wizard/steps/jeden_proc_podatku.h"

#include "data/frm_slowniki.h"
#include "data/kreator_dane.h"
#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "data/procedury_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "data/rotacja_krs.h"
#include "forms/look.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vxt_report.h"
#include "platform/text/number_text.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/jeden_procent.h"
#include "wizard/okna_opp.h"
#include "wizard/okno_1procent.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace davevo {

namespace {

// P and F are glued to string literals at compile time to form control names, and both are
// undefined at the end of the file.
#define P "fmKreatorKrok_1ProcPodatku_"
#define F "pit36_36L_37_28_38_39_"

// For example, kOrganizacja becomes
// "fmKreatorKrok_1ProcPodatku_kom_pit36_36L_37_28_38_39_organizacja".
const char kOrganizacja[] = P "kom_" F "organizacja";
const char kCel[] = P "kom_" F "cel";
const char kZgoda[] = P "kom_" F "zgoda";
const char kKwota[] = P "kom_" F "jeden_procent";
const char kZl[] = P "lab_zl";
const char kFraza[] = P "lab_cel_fraza";
const char kNaglowek[] = "fmKreatorKrok_lab_naglowek";
const char kNazwa[] = P "ster_" F "nazwa_organizacji";
const char kObrazek[] = P "ster_morowy_obrazek";
const char kOpis[] = P "ster_morowy_opis";
const char kLinkInna[] = P "ster_morowy_link_inna";
const char kLinkWiecej[] = P "ster_morowy_link_wiecej";
const char kStrzalka[] = P "ster_morowa_strzalka";
const char kDwuklik[] = P "ster_morowy_dwuklik";
const char kBtnWiecej[] = P "btn_wiecej";
const char kTutaj[] = "lTutajVerdalia";
const char kAlfanumeryczny[] = P "lab_cel_alfanumeryczny";
const char kInfoFrazy[] = "kre_1ProcPodatku_imginfo_3";
const char kPanOrganizacja[] = P "pan_organizacja";
const char kPanMorowy[] = P "pan_morowy";
const char kPanNazwa[] = P "pan_" F "nazwa_organizacji";
const char kPanWiecej[] = P "pan_wiecej";
const char kPanZgoda[] = P "pan_" F "kwota_zgoda";
const char kPanSwobodny[] = P "pan_morowy_swobodny";
const char kPanZero[] = P "pan_" F "nie_ma_kwoty";
const char kPanWspolfinansowano[] = P "pan_" F "wspolfinansowano";

// Used as the caption of two links (kLinkInna and "Label6"), which both open the same organisation
// chooser.
const char kInna[] = "Chcę przekazać 1,5% podatku na inną Organizację";
const char kNaglowekDomyslny[] = "Wpłata 1,5% podatku na rzecz organizacji pożytku publicznego z deklaracji";

// Panels marked "top" are stacked in their tab order. kDwuklik has exactly the combo's geometry,
// so when it is shown it lies over the combo and catches clicks even while the combo is disabled.
// kPanOrganizacja is 130 high, which is enough for the rows down to the amount; the hidden
// alphanumeric hint at top 128 and height 36 needs the 170 that InitControls sets when it shows
// that hint.
const KontrolkaKroku kKontrolki[] = {
    // name                 class          parent            caption                              left top  w    h    options
    {kPanOrganizacja, kPanel, "", "", 0, 0, 760, 130, "top;tab=0"},
    {kNaglowek, kLabel, kPanOrganizacja, "", 16, 8, 730, 20, "bold"},
    {P "lab_organizacja", kLabel, kPanOrganizacja, "Numer KRS:", 16, 42, 150, 20, ""},
    {kOrganizacja, kComboString, kPanOrganizacja, "", 170, 38, 550, 24, "tab=0"},
    {kDwuklik, kPanel, kPanOrganizacja, "", 170, 38, 550, 24, "hidden"},
    {kStrzalka, kButton, kPanOrganizacja, "", 726, 38, 24, 24, "hidden"},
    {P "lab_cel", kLabel, kPanOrganizacja, "Cel szczegółowy:", 16, 74, 150, 20, ""},
    {kFraza, kLabel, kPanOrganizacja, "", 170, 74, 10, 20, "bold"},
    {kCel, kCombobox, kPanOrganizacja, "", 170, 70, 550, 24, "editable;tab=1"},
    {kInfoFrazy, kButton, kPanOrganizacja, "", 726, 72, 20, 20,
     "hidden;hint=Fraza przed celem szczegółowym informuje organizację, że deklarację przygotowano w tym programie. "
     "Nie przeszkadza w dopisaniu własnego celu i nie wpływa na przekazanie 1,5% podatku."},
    {P "lab_kwota", kLabel, kPanOrganizacja, "Kwota 1,5% podatku:", 16, 104, 150, 20, ""},
    {kKwota, kLabel, kPanOrganizacja, "0", 170, 104, 80, 20, "bold"},
    {kZl, kLabel, kPanOrganizacja, "zł", 255, 104, 20, 20, "bold"},
    {kAlfanumeryczny, kLabel, kPanOrganizacja,
     "Dla szybszej weryfikacji i księgowania bardzo prosimy nie wpisywać zdrobnień ani słów odmienionych przez "
     "przypadki jak również słów: dla, na, leczenie, rehabilitacja, itp.",
     16, 128, 730, 36, "wrap;hidden"},

    {kPanMorowy, kPanel, "", "", 0, 0, 760, 110, "top;hidden;tab=1"},
    {kObrazek, kLabel, kPanMorowy, "", 16, 8, 90, 90, ""},
    {kOpis, kLabel, kPanMorowy, "", 120, 8, 620, 70, "wrap"},
    {kLinkWiecej, kLabel, kPanMorowy, "więcej", 120, 80, 60, 20, "hidden"},
    {kLinkInna, kLabel, kPanMorowy, kInna, 400, 80, 340, 20, "hidden;right"},

    {kPanNazwa, kPanel, "", "", 0, 0, 760, 36, "top;tab=2"},
    {P "lab_nazwa", kLabel, kPanNazwa, "Nazwa organizacji:", 16, 8, 150, 20, ""},
    {kNazwa, kLabel, kPanNazwa, "", 170, 8, 500, 20, "bold;wrap"},

    {kPanWiecej, kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=3"},
    {kBtnWiecej, kButton, kPanWiecej, "", 170, 6, 100, 26, ""},

    {kPanZgoda, kPanel, "", "", 0, 0, 760, 40, "top;tab=4"},
    {kZgoda, kCheckbox, kPanZgoda, TekstZgodyOPP, 16, 8, 700, 22, "tab=0"},
    {kTutaj, kLabel, kPanZgoda, "tutaj", 400, 10, 40, 20, "hidden"},

    {kPanSwobodny, kPanel, "", "", 0, 0, 760, 30, "top;hidden;tab=5"},
    {"Label6", kLabel, kPanSwobodny, kInna, 16, 6, 400, 20, ""},

    {kPanZero, kPanel, "", "", 0, 0, 760, 40, "top;hidden;tab=6"},
    {P "lab_nie_ma_kwoty", kLabel, kPanZero,
     "Masz 0zł do przekazania, stąd nie jest dostępny wybór organizacji i numer KRS.", 16, 10, 730, 20, ""},

    {kPanWspolfinansowano, kPanel, "", "", 0, 0, 760, 52, "top;hidden;tab=7"},
    {P "lab_sfinansowano", kLabel, kPanWspolfinansowano, "Sfinansowano z 1,5% podatku.", 16, 6, 730, 18, ""},
    {P "lab_rozporzadzenie", kLabel, kPanWspolfinansowano,
     "Za Rozporządzeniem Komitetu do Spraw Pożytku Publicznego z dnia 24.10.2018 (Dz.U.2018.2053 z dnia 2018.10.26).",
     16, 26, 730, 18, ""},
};

// A return with a 1.5% section: its tax cells, its amount cell and its name
// in the step's title.
struct ZeznanieOPP {
    // Only PIT-38 has a second tax cell, and ObliczKwoteINazwe adds its value to the first one.
    TDeklaracja forma;
    const char* podatek;
    const char* podatekDodatkowy;
    const char* kwota;
    const char* nazwa;
};

const ZeznanieOPP kZeznania[] = {
    {dPIT36, "kom_pit36_podatek_nalezny", nullptr, "kom_pit36_jeden_procent", "PIT-36"},
    {dPIT37, "kom_pit37_podatek_nalezny", nullptr, "kom_pit37_kwta_1_procent", "PIT-37"},
    {dPIT36L, "kom_pit36L_podatek_nalezny", nullptr, "kom_pit36L_jeden_procent", "PIT-36L"},
    {dPIT28, "kom_pit28_podatek_nalezny", nullptr, "kom_pit28_kwota_1procent", "PIT-28"},
    {dPIT38, "kom_pit38_podatek_nalezny", "kom_pit38_30b_ust_1a_podatek_nalezny", "kom_pit38_jeden_procent", "PIT-38"},
    {dPIT39, "kom_pit39_podatek_nalezny", nullptr, "kom_pit39_jeden_procent", "PIT-39"},
};

// Linear lookup in kZeznania. For a form that is not listed it returns nullptr, and callers then
// fall back to the generic "PIT" name, keep the current amount, or skip writing.
const ZeznanieOPP* zeznanie(TDeklaracja forma)
{
    for (const ZeznanieOPP& z : kZeznania)
        if (z.forma == forma)
            return &z;
    return nullptr;
}

// Returns a mutable reference to the program-wide options, so changes made in this step (for
// example to opcje_oppCelFraza) are seen by every later reader.
OpcjeProgramu& opcje() { return Glowna().opcje(); }

// The number as it is stored: ten digits, a blank one stays blank.
QString krs10(const QString& krs) { return krs.trimmed().isEmpty() ? QString() : NormalizujKRS(krs); }

// True when the step runs in the mode where the first 1.5% step of a set decides for all of them;
// InitValues and PrzepiszDoAktywnych branch on it.
bool ukryty(const OpcjeProgramu& o) { return o.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta; }

// The goal as stored, without the phrase and the blank in front of it.
QString bezFrazy(const OpcjeProgramu& o, const QString& cel)
{
    // The phrase is stored with one blank after it. For example, with phrase "ABC" the stored goal
    // "ABC Szkoła" becomes "Szkoła".
    const QString fraza = o.opcje_oppCelFraza + QLatin1Char(' ');
    // The emptiness check is needed: with an empty phrase the prefix would be a single blank and
    // would strip a leading space from the goal.
    if (!o.opcje_oppCelFraza.isEmpty() && cel.startsWith(fraza))
        return cel.mid(fraza.size());
    return cel;
}

// Returns the index of the number in opcje_oppListaKRS, compared through TenSamKRS. A blank or
// unlisted number gives -1. PokazOpisOrganizacji uses the index in the description and picture
// lists that run in parallel with it.
int pozycjaNaLiscie(const OpcjeProgramu& o, const QString& krs)
{
    if (krs.trimmed().isEmpty())
        return -1;
    for (int i = 0; i < o.opcje_oppListaKRS.size(); ++i)
        if (TenSamKRS(o.opcje_oppListaKRS.at(i), krs))
            return i;
    return -1;
}

bool naLiscie(const QStringList& lista, const QString& krs)
{
    for (const QString& k : lista)
        if (TenSamKRS(k, krs))
            return true;
    return false;
}

// An empty style sheet restores the default drop-down. The zero-width rule hides the arrow but
// keeps the combo usable as a text field.
void przyciskListy(QComboBox* combo, bool widoczny)
{
    combo->setStyleSheet(widoczny ? QString()
                                  : QStringLiteral("QComboBox::drop-down { width: 0px; border: none; } "
                                                   "QComboBox::down-arrow { image: none; }"));
}

} // namespace

// The order matters: Zbuduj must create the controls before any K<> lookup by name, and the
// overlay is raised after it is built so that it stays above the combo.
TfmKreatorKrok_1ProcPodatku::TfmKreatorKrok_1ProcPodatku(const KontekstKroku& k) : TwzfmKreatorKrok(k)
{
    Zbuduj(kKontrolki);
    auto* dwuklik = K<QWidget>(QLatin1String(kDwuklik));
    dwuklik->setAttribute(Qt::WA_NoSystemBackground);
    dwuklik->setStyleSheet(QStringLiteral("background: transparent;"));
    dwuklik->setCursor(Qt::PointingHandCursor);
    dwuklik->raise();
    // These four labels behave as clickable links. The hidden ones are shown later by InitControls
    // and PokazOpisOrganizacji.
    for (const char* link : {kLinkInna, "Label6", kTutaj, kLinkWiecej})
        JakOdnosnik(K<QLabel>(QLatin1String(link)));
    K<QLabel>(QLatin1String(kObrazek))->setScaledContents(true);
    K<QLabel>(QLatin1String(kOpis))->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Entering the field records the number, leaving it validates and may restore that number, and
    // a choice from the drop-down only refreshes the name and the consent text.
    PodlaczWejscie(PoleKRS(), [this] { KRSWejscie(); });
    connect(PoleKRS(), &TVevavuCombo::OnExit, this, [this] { KRSWyjscie(); });
    connect(PoleKRS(), &TVevavuCombo::OnCloseUp, this, [this] { KRSZListy(); });
    FCel = PoleCelu();
    // The filter is installed on both the editable line and the combo itself, because key presses
    // can reach either one.
    if (QLineEdit* e = FCel->lineEdit())
        e->installEventFilter(this);
    FCel->installEventFilter(this);
    // Two handlers are attached to one overlay: the first records the click, the second acts on it
    // according to the options that are current at click time.
    PodlaczKlik(dwuklik, [] { glowna::dopiszStatySciezkaKlik(QStringLiteral("kreator_klik_krs")); });
    PodlaczKlik(dwuklik, [this] {
        const OpcjeProgramu& o = opcje();
        if (o.opcje_oppWyborKRSUkrytaStrzalkaDwuklik) {
            PoleKRS()->ShowPanel(true);
            K<QWidget>(QLatin1String(kDwuklik))->update();
        } else if (o.opcje_oppCzyMorowyWyborKRS) {
            WybierzInnaOrganizacje();
        }
    }, true);
    connect(K<TVevavuButton>(QLatin1String(kStrzalka)), &TVevavuButton::OnClick, this,
            [this] { WybierzInnaOrganizacje(); });
    PodlaczKlik(K<QLabel>(QLatin1String(kLinkInna)), [this] { WybierzInnaOrganizacje(); });
    PodlaczKlik(K<QLabel>(QStringLiteral("Label6")), [this] { WybierzInnaOrganizacje(); });
    connect(K<TVevavuButton>(QLatin1String(kBtnWiecej)), &TVevavuButton::OnClick, this, [] {
        const OpcjeProgramu& o = opcje();
        if (o.opcje_oppCzyPrzyciskWiecej && !o.opcje_oppLinkPrzyciskuWiecej.isEmpty()) {
            TfrmKomunikat1ProcWiecejShow okno(o.opcje_oppLinkPrzyciskuWiecej);
            okno.ShowModal();
        }
    });
    PodlaczKlik(K<QLabel>(QLatin1String(kTutaj)), [] {
        TfrmPolitykaPrywatnosciVerdaliaShow okno(opcje().opcje_oppPolitykaPrywatnosciWyroznionej);
        okno.ShowModal();
    });
    // The arrow button draws its own off and on pictures from a glyph, 24×24 to match its entry in
    // the control table.
    const ObrazkiPrzycisku strzalka = RysujPrzyciskZNapisem(QStringLiteral("▼"), 24, 24);
    K<TVevavuButton>(QLatin1String(kStrzalka))->SetPictureOff(strzalka.wylaczony);
    K<TVevavuButton>(QLatin1String(kStrzalka))->SetPictureOn(strzalka.wlaczony);
}

TVevavuComboString* TfmKreatorKrok_1ProcPodatku::PoleKRS() const
{
    return K<TVevavuComboString>(QLatin1String(kOrganizacja));
}
TSCCombobox* TfmKreatorKrok_1ProcPodatku::PoleCelu() const { return K<TSCCombobox>(QLatin1String(kCel)); }
TSCCheckbox* TfmKreatorKrok_1ProcPodatku::PoleZgody() const { return K<TSCCheckbox>(QLatin1String(kZgoda)); }
QString TfmKreatorKrok_1ProcPodatku::KRS() const { return PoleKRS()->Value(); }
QString TfmKreatorKrok_1ProcPodatku::Cel() const { return PoleCelu()->Text(); }

// Reads the amount back from the label that UstawKwote formatted, so it is only correct after
// ObliczKwoteINazwe has run. Text that cannot be parsed counts as 0.
double TfmKreatorKrok_1ProcPodatku::Kwota() const
{
    return parseNumberOr(K<QLabel>(QLatin1String(kKwota))->text(), 0);
}

// PIT-36 and PIT-37 always use the taxpayer's report, even when the step itself belongs to the
// spouse. The other forms follow TypPodatnika.
TTypPodatnika TfmKreatorKrok_1ProcPodatku::Osoba() const
{
    // The joint returns are the taxpayer's.
    return Forma() == dPIT36 || Forma() == dPIT37 ? tpPodatnik : TypPodatnika();
}

void TfmKreatorKrok_1ProcPodatku::UstawKRS(const QString& krs) { PoleKRS()->SetValue(krs); }
void TfmKreatorKrok_1ProcPodatku::UstawCel(const QString& cel) { PoleCelu()->SetText(cel); }

// Formats the amount with two decimals, sizes the label to its text and places "zł" 5 pixels after
// it. For example, 12.5 becomes "12.50".
void TfmKreatorKrok_1ProcPodatku::UstawKwote(double kwota)
{
    auto* kwotaL = K<QLabel>(QLatin1String(kKwota));
    kwotaL->setText(formatFloat(u"0.00", kwota));
    kwotaL->adjustSize();
    K<QLabel>(QLatin1String(kZl))->move(kwotaL->x() + kwotaL->width() + 5, kwotaL->y());
}

// For example, PIT-38 for the spouse gives "1,5% podatku dla PIT-38 małżonka". PIT-36 and PIT-37
// get no person suffix, in line with Osoba().
QString TfmKreatorKrok_1ProcPodatku::GetNazwa()
{
    const ZeznanieOPP* z = zeznanie(Forma());
    QString nazwa = QStringLiteral("1,5% podatku dla ") + (z ? QLatin1String(z->nazwa) : QLatin1String("PIT"));
    if (Forma() != dPIT36 && Forma() != dPIT37)
        nazwa += TypPodatnika() == tpPodatnik ? QStringLiteral(" podatnika") : QStringLiteral(" małżonka");
    return nazwa;
}

// The base class may call this more than once; FPrzegladarka makes sure the organisation
// dictionary is attached to the KRS field only once.
void TfmKreatorKrok_1ProcPodatku::TworzKontrolki()
{
    TwzfmKreatorKrok::TworzKontrolki();
    if (FPrzegladarka)
        return;
    FPrzegladarka = true;
    PodlaczSlownik<TfrmOPPBrow>(this, PoleKRS());
}

void TfmKreatorKrok_1ProcPodatku::InitControls()
{
    TwzfmKreatorKrok::InitControls();
    OpcjeProgramu& o = opcje();
    const bool alfanumeryczny = o.opcje_oppCelCzyAlphaNumericWithSpace;
    // The extra 40 pixels make room for the wrapped alphanumeric hint, which sits at top 128 with
    // height 36.
    K<QWidget>(QLatin1String(kPanOrganizacja))->setFixedHeight(alfanumeryczny ? 170 : 130);
    PokazKontrolke(*this, QLatin1String(kAlfanumeryczny), alfanumeryczny);
    PokazKontrolke(*this, QLatin1String(kInfoFrazy), !o.opcje_oppCelFraza.isEmpty() && o.opcje_oppFrazaCzyInfo);

    QString naglowek = o.opcje_oppJedenProcentNaglowek.isEmpty() ? QString::fromUtf8(kNaglowekDomyslny)
                                                                  : o.opcje_oppJedenProcentNaglowek;
    // The fixed prefix is cut from GetNazwa, so only the form and person remain. For PIT-28 of the
    // taxpayer, " PIT-28 podatnika" is appended to the header.
    naglowek += QLatin1Char(' ') + GetNazwa().mid(QStringLiteral("1,5% podatku dla ").size());
    K<QLabel>(QLatin1String(kNaglowek))->setText(naglowek);

    // This runs before the Kwota() checks below, because Kwota() reads the label that this call
    // fills in.
    ObliczKwoteINazwe();

    // How the number is given.
    TVevavuComboString* krs = PoleKRS();
    // A number that is checked may be typed in. Otherwise, with a list or random-list mode, the
    // field becomes a read-only drop-down. If neither applies, the field is disabled.
    const bool wpisywany = CzySprawdzanieKRS(o);
    const bool zListy = !wpisywany
                        && (o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaWyborZListy
                            || o.opcje_oppRodzajKRS != QLatin1String("jedna"));
    krs->setEnabled(wpisywany || zListy);
    krs->SetButtonVisible(zListy);
    krs->SetAutoDropDown(zListy);
    krs->SetEditReadOnly(zListy);

    PoleCelu()->setEnabled(o.opcje_oppRodzajCel != QLatin1String("staly"));
    const bool elastyczna = o.opcje_oppListKRSCzyElastyczneCele
                            && opcje_zwrocRodzajElastycznegoCeluDlaListaKRS(o, NormalizujKRS(KRS())) == QLatin1String("lista");
    // The current goal text is saved and set again after the items are replaced, because clear()
    // would otherwise lose what the person typed.
    if (o.opcje_oppCelCzyLista || elastyczna) {
        if (o.opcje_oppListKRSCzyElastyczneCele)
            opcje_zwrocListeCelowDlaKRSElastyczneCele(o, NormalizujKRS(KRS()), o.opcje_oppCelLista);
        const QString cel = Cel();
        PoleCelu()->clear();
        PoleCelu()->addItems(o.opcje_oppCelLista);
        UstawCel(cel);
        przyciskListy(PoleCelu(), true);
    } else {
        przyciskListy(PoleCelu(), false);
    }

    // Every optional piece is hidden first, and each block below shows only what its option turns
    // on, so a repeated call does not leave earlier pieces visible.
    for (const char* n : {kPanMorowy, kPanSwobodny, kLinkInna, kStrzalka, kDwuklik})
        PokazKontrolke(*this, QLatin1String(n), false);
    // This mode overrides the input mode chosen above: the number can only change through the
    // chooser dialog or the optional arrow button.
    if (o.opcje_oppCzyMorowyWyborKRS) {
        krs->setEnabled(false);
        krs->SetButtonVisible(false);
        krs->SetAutoDropDown(false);
        PokazKontrolke(*this, QLatin1String(kStrzalka), o.opcje_oppCzyMorowaStrzalkaKRS);
    }
    if (o.opcje_oppCzyMoroweOpisyKRS) {
        PokazKontrolke(*this, QLatin1String(kPanMorowy), true);
        if (o.opcje_oppCzyMorowyWyborKRS) {
            PokazKontrolke(*this, QLatin1String(kDwuklik), true);
            PokazKontrolke(*this, QLatin1String(kLinkInna), !o.opcje_oppCzyMorowyOpisBezLinkaZmianyOPP);
        }
        PokazOpisOrganizacji();
    }
    // A single description, when configured, overrides the panel text. The picture is shown only
    // if the file loads.
    if (!o.opcje_oppPojedynczyOpisKRS.isEmpty()) {
        PokazKontrolke(*this, QLatin1String(kPanMorowy), true);
        K<QLabel>(QLatin1String(kOpis))->setText(o.opcje_oppPojedynczyOpisKRS);
        const QPixmap obrazek = ObrazekOPP(QStringLiteral("kreator.bmp"));
        K<QLabel>(QLatin1String(kObrazek))->setPixmap(obrazek);
        PokazKontrolke(*this, QLatin1String(kObrazek), !obrazek.isNull());
    }
    PokazKontrolke(*this, QLatin1String(kLinkWiecej), false);
    if (o.opcje_czyUkrycNazweOPP)
        PokazKontrolke(*this, QLatin1String(kPanNazwa), false);

    // Writes to the shared options: the phrase becomes the goal configured for the listed number,
    // and UstawFrazeCelu and PrzepiszDoAktywnych then use it.
    if (o.opcje_oppCzyListaKRS && o.opcje_oppListKRSCzyCeleJakoFrazy && pozycjaNaLiscie(o, KRS()) >= 0)
        o.opcje_oppCelFraza = opcje_zwrocCelDlaListaKRS(o, KRS().trimmed());

    // Passing false keeps a goal the person already typed. Only value initialisation and a change
    // of number clear it.
    UstawCelDlaKRS(false);
    UstawFrazeCelu();
    UstawPrzyciskWiecej();
    UstawTekstZgody();

    PokazKontrolke(*this, QLatin1String(kPanWspolfinansowano), false);
    PokazKontrolke(*this, QLatin1String(kPanZero), false);
    // With a zero amount, every choice panel is hidden and only the zero-amount notice remains.
    if (Kwota() > 0) {
        PokazKontrolke(*this, QLatin1String(kPanOrganizacja), true);
        PokazKontrolke(*this, QLatin1String(kPanNazwa), !o.opcje_czyUkrycNazweOPP);
        PokazKontrolke(*this, QLatin1String(kPanZgoda), true);
        PokazKontrolke(*this, QLatin1String(kPanWspolfinansowano), o.opcje_czyInformacjaProgramWspolfinansowanoKreator);
        UstawWidocznoscOpisu();
    } else {
        for (const char* n : {kPanOrganizacja, kPanNazwa, kPanWiecej, kPanMorowy, kPanZgoda})
            PokazKontrolke(*this, QLatin1String(n), false);
        PokazKontrolke(*this, QLatin1String(kPanZero), true);
    }
    // This runs after all the visibility rules above, so in this mode the overlay is shown and the
    // arrow hidden whatever they decided.
    if (o.opcje_oppWyborKRSUkrytaStrzalkaDwuklik) {
        krs->SetButtonVisible(false);
        PokazKontrolke(*this, QLatin1String(kDwuklik), true);
    }
    // Called last so that the panels are laid out according to their final visibility.
    UporzadkujPanele();
}

void TfmKreatorKrok_1ProcPodatku::InitValues()
{
    TwzfmKreatorKrok::InitValues();
    OpcjeProgramu& o = opcje();
    RunState& stan = Glowna().stan();
    TKreatorDaneNode& globalne = Dane().Globalne();
    // Three cases. In the shared mode, once the set has been initialised, the values come from the
    // global node that the first step wrote. In the shared mode, the first step writes that node.
    // Otherwise, the values come straight from the options.
    if (ukryty(o) && stan.global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz) {
        UstawKRS(globalne.GetWartoscAsString(QLatin1String(KluczKRS1Procent)));
        // The global goal may have been stored with the phrase in front, so the phrase is removed
        // before the goal is shown.
        UstawCel(bezFrazy(o, globalne.GetWartoscAsString(QLatin1String(KluczCelu1Procent))));
        PoleZgody()->SetChecked(globalne.GetWartoscAsBoolean(QLatin1String(KluczZgody1Procent)));
    } else if (ukryty(o)) {
        // The first 1.5% step of the set makes the set's choice.
        if (!o.opcje_oppNrKRS.trimmed().isEmpty()) {
            UstawKRS(NormalizujKRS(o.opcje_oppNrKRS));
            if (!o.opcje_oppCel.trimmed().isEmpty())
                UstawCel(o.opcje_oppCel);
        }
        PoleZgody()->SetChecked(o.opcje_oppCzyZgoda);
        const QString krs = krs10(KRS());
        globalne.SetWartoscAsString(QLatin1String(KluczKRS1Procent), krs);
        // The phrase is stored only when the chosen number is the default one. For example, phrase
        // "ABC", default number and goal "Szkoła" store "ABC Szkoła"; any other number stores just
        // "Szkoła".
        globalne.SetWartoscAsString(QLatin1String(KluczCelu1Procent),
                                    !o.opcje_oppCelFraza.isEmpty() && TenSamKRS(krs, o.opcje_oppNrKRS)
                                        ? o.opcje_oppCelFraza + QLatin1Char(' ') + Cel()
                                        : Cel());
        globalne.SetWartoscAsBoolean(QLatin1String(KluczZgody1Procent), PoleZgody()->Checked());
        // Setting this flag after the node is filled sends later 1.5% steps of the set into the
        // first branch.
        stan.global_1procentVelmoVerdaliaZainicjowanyPierwszyRaz = true;
    } else {
        QString krs;
        if (o.opcje_oppCzyMorowyWyborKRS) {
            // Order of precedence: the default number (with its listed goal as phrase and an empty
            // configured goal), then the configured first-place number, a random number, and the
            // plain default. If none applies the number stays empty.
            if (o.opcje_oppMorowyCzyDomyslnyNieNaLiscie) {
                krs = o.opcje_oppNrKRS;
                o.opcje_oppCelFraza = opcje_zwrocCelDlaListaKRS(o, o.opcje_oppNrKRS.trimmed());
                o.opcje_oppCel.clear();
            } else {
                krs = o.opcje_oppMorowyKRSNaPierwszeKiedysDrugieMiejsce;
            }
        } else if (o.opcje_oppCzyLosowyKRSInicjujacy) {
            krs = o.opcje_losowyNrKRS;
        } else if (!o.opcje_oppNrKRS.trimmed().isEmpty()) {
            krs = o.opcje_oppNrKRS;
        }
        UstawKRS(krs10(krs));
        PoleZgody()->SetChecked(o.opcje_oppCzyZgoda);
        if (!o.opcje_oppCel.trimmed().isEmpty())
            UstawCel(o.opcje_oppCel);
    }
    // Passing true lets a number other than the default clear a goal left over from before.
    UstawCelDlaKRS(true);
    UstawFrazeCelu();
    UstawZgodeDlaKRS();
    ObliczKwoteINazwe();
    UstawPrzyciskWiecej();
}

// ---------------------------------------------------------------- the routines

void TfmKreatorKrok_1ProcPodatku::ObliczKwoteINazwe()
{
    const OpcjeProgramu& o = opcje();
    const ZeznanieOPP* z = zeznanie(Forma());
    // The amount changes only when the form is listed and a report exists; otherwise the label
    // keeps its previous value. Missing cells add nothing.
    if (TVXTReport* r = z ? RaportZestawu(*this, Forma(), Osoba()) : nullptr) {
        double podatek = 0;
        for (const char* komorka : {z->podatek, z->podatekDodatkowy})
            if (TVXTCustomCell* c = komorka ? r->GetCell(QLatin1String(komorka)) : nullptr)
                podatek += c->AsFloat();
        UstawKwote(ObliczKwoteOPP(podatek));
    }
    const QString krs = KRS();
    // A blank number, or one not found in the dictionary, returns here and leaves the name label
    // with its previous text.
    if (krs.trimmed().isEmpty())
        return;
    const std::optional<QString> slownik = NazwaOrganizacji(krs);
    if (!slownik)
        return;
    QString nazwa;
    // The configured display name wins in single-organisation mode, or when the number is the
    // default one. Otherwise the name listed for that number is used, and the dictionary name
    // fills in when that is empty.
    if (o.opcje_oppRodzajKRS == QLatin1String("jedna") && !o.opcje_oppKRSNazwaWyswietlana.trimmed().isEmpty())
        nazwa = o.opcje_oppKRSNazwaWyswietlana;
    else if (!o.opcje_oppKRSNazwaWyswietlana.isEmpty() && TenSamKRS(krs, o.opcje_oppNrKRS))
        nazwa = o.opcje_oppKRSNazwaWyswietlana;
    else
        nazwa = opcje_zwrocNazwaDlaKRS(o, NormalizujKRS(krs));
    if (nazwa.isEmpty())
        nazwa = *slownik;
    auto* l = K<QLabel>(QLatin1String(kNazwa));
    l->setText(nazwa);
    l->setFixedWidth(500);
    // The name wraps, so the height comes from heightForWidth at the fixed 500 width when that is
    // positive. The panel gets an 8-pixel margin above and below.
    l->setFixedHeight(l->heightForWidth(500) > 0 ? l->heightForWidth(500) : l->sizeHint().height());
    K<QWidget>(QLatin1String(kPanNazwa))->setFixedHeight(l->height() + 16);
}

// One branch runs, picked by the first matching mode. czyCzyscic only matters in the last branch,
// where it clears the goal when the number is not the default one.
void TfmKreatorKrok_1ProcPodatku::UstawCelDlaKRS(bool czyCzyscic)
{
    const OpcjeProgramu& o = opcje();
    const QString krs = NormalizujKRS(KRS());
    TSCCombobox* cel = PoleCelu();
    QLineEdit* edycja = cel->lineEdit();
    if (o.opcje_oppCzyMorowyWyborKRS && o.opcje_oppListKRSCzyCeleJakoFrazy) {
        if (o.opcje_oppCzyMoroweStanyCelow) {
            cel->setEnabled(true);
            if (opcje_zwrocStanCeluDlaListaKRS(o, krs) == QLatin1String("staly")) {
                UstawCel(QString());
                cel->setEnabled(false);
            }
        }
    } else if (o.opcje_oppCzyListaKRS) {
        // In this mode the list supplies phrases instead of goals, so the goal is left as it is.
        if (o.opcje_oppCzyListaKRSLosowaWstawianaNaStaleWazonaFrazyZamiastCelow)
            return;
        if (o.opcje_oppListKRSCzyElastyczneCele) {
            if (edycja)
                edycja->setReadOnly(false);
            // When the number's goal type is "lista", the line is read-only, so only listed goals
            // can be picked, and an empty goal gets the number's first listed goal.
            if (opcje_zwrocRodzajElastycznegoCeluDlaListaKRS(o, krs) == QLatin1String("lista")) {
                if (edycja)
                    edycja->setReadOnly(true);
                if (Cel().isEmpty())
                    UstawCel(opcje_dajPierwszyCelKRSListaElastyczneCele(o, krs));
            }
        } else {
            UstawCel(opcje_zwrocCelDlaListaKRS(o, KRS().trimmed()));
        }
    } else if (o.opcje_oppRodzajKRS == QLatin1String("wiele") && o.opcje_oppRodzajCel == QLatin1String("staly")) {
        if (TenSamKRS(KRS(), o.opcje_oppNrKRS)) {
            UstawCel(o.opcje_oppCel);
            cel->setEnabled(false);
        } else {
            cel->setEnabled(true);
            if (czyCzyscic)
                UstawCel(QString());
        }
    }
}

// Widths and positions are reset before any early return, so calling this again never shrinks the
// goal field twice.
void TfmKreatorKrok_1ProcPodatku::UstawFrazeCelu()
{
    const OpcjeProgramu& o = opcje();
    auto* fraza = K<QLabel>(QLatin1String(kFraza));
    TSCCombobox* cel = PoleCelu();
    PoleKRS()->setFixedWidth(550);
    cel->setFixedWidth(550);
    cel->move(fraza->x(), cel->y());
    fraza->clear();
    fraza->hide();
    // The phrase belongs to the chosen listed number in that mode and to the default number
    // otherwise. It is shown when the number matches, when it applies to all numbers, or in the
    // persistent-edit mode.
    const QString wzor = o.opcje_oppCzyMorowyWyborKRS && o.opcje_oppListKRSCzyCeleJakoFrazy ? KRS() : o.opcje_oppNrKRS;
    if (o.opcje_oppCelFraza.isEmpty()
        || !(o.opcje_oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem || TenSamKRS(KRS(), wzor)
             || o.opcje_oppCzyFrazaDlaWszystkich))
        return;
    QString tekst = o.opcje_oppCelFraza;
    if (!o.opcje_oppCelFrazaLacznik.isEmpty())
        tekst += QLatin1Char(' ') + o.opcje_oppCelFrazaLacznik;
    fraza->setText(tekst);
    fraza->adjustSize();
    fraza->show();
    // For example, a phrase label 120 wide gives the goal 550-120-10 = 420 pixels, starting 130
    // pixels to the right of the phrase.
    cel->setFixedWidth(550 - fraza->width() - 10);
    cel->move(fraza->x() + fraza->width() + 10, cel->y());
}

// The button panel starts hidden and is shown only for a non-blank number equal to the default.
// This also sets the goal field's enabled state, which overrides what UstawCelDlaKRS set when it
// runs afterwards, as it does in Odswiez and InitValues.
void TfmKreatorKrok_1ProcPodatku::UstawPrzyciskWiecej()
{
    const OpcjeProgramu& o = opcje();
    PokazKontrolke(*this, QLatin1String(kPanWiecej), false);
    if (!o.opcje_oppCzyPrzyciskWiecej || o.opcje_oppLinkPrzyciskuWiecej.isEmpty())
        return;
    auto* przycisk = K<TVevavuButton>(QLatin1String(kBtnWiecej));
    const QString napis = o.opcje_oppNazwaPrzyciskuWiecej.isEmpty() ? QStringLiteral("Więcej")
                                                                     : o.opcje_oppNazwaPrzyciskuWiecej;
    // A configured width of zero or less falls back to 100, the width in the control table.
    const int szerokosc = o.opcje_oppSzerokoscPrzyciskuWiecej > 0 ? o.opcje_oppSzerokoscPrzyciskuWiecej : 100;
    const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(napis, szerokosc, 26);
    przycisk->SetPictureOff(twarze.wylaczony);
    przycisk->SetPictureOn(twarze.wlaczony);
    przycisk->setFixedWidth(szerokosc);
    przycisk->setToolTip(napis);
    if (TenSamKRS(KRS(), o.opcje_oppNrKRS) && !KRS().trimmed().isEmpty()) {
        PokazKontrolke(*this, QLatin1String(kPanWiecej), true);
        if (o.opcje_oppRodzajCel == QLatin1String("staly")) {
            PoleCelu()->setEnabled(false);
            if (!o.opcje_oppCel.trimmed().isEmpty())
                UstawCel(o.opcje_oppCel);
        } else {
            PoleCelu()->setEnabled(true);
        }
    } else {
        PoleCelu()->setEnabled(true);
    }
}

// Does nothing unless the number is listed and both options are set. Numbers on the hiding list
// then lose the name panel and the description panel.
void TfmKreatorKrok_1ProcPodatku::UstawWidocznoscOpisu()
{
    const OpcjeProgramu& o = opcje();
    if (pozycjaNaLiscie(o, KRS()) < 0 || !o.opcje_oppCzyMorowyWyborKRS || !o.opcje_oppCzyMoroweOpisyKRS)
        return;
    const bool ukryj = naLiscie(o.opcje_oppMorowaListaUkryciaOpisuLogaNazwy, KRS());
    PokazKontrolke(*this, QLatin1String(kPanNazwa), !ukryj && !o.opcje_czyUkrycNazweOPP);
    PokazKontrolke(*this, QLatin1String(kPanMorowy), !ukryj);
}

void TfmKreatorKrok_1ProcPodatku::UstawTekstZgody()
{
    TSCCheckbox* zgoda = PoleZgody();
    const bool wyrozniona = CzyKRSWyrozniony(KRS());
    zgoda->setText(QString::fromUtf8(wyrozniona ? TekstZgodyWyroznionej : TekstZgodyOPP));
    auto* tutaj = K<QLabel>(QLatin1String(kTutaj));
    // For the featured text, the checkbox is sized to its text so that the "tutaj" link sits 2
    // pixels after it, centred vertically. Otherwise it returns to the full 730 width.
    if (wyrozniona) {
        const int szerokosc = zgoda->sizeHint().width();
        zgoda->setFixedWidth(szerokosc);
        tutaj->adjustSize();
        tutaj->move(zgoda->x() + szerokosc + 2, zgoda->y() + (zgoda->height() - tutaj->height()) / 2);
    } else {
        zgoda->setFixedWidth(730);
    }
    tutaj->setVisible(wyrozniona);
}

// Only when both the option and the per-number consent list are set does the consent follow the
// number; otherwise the person's choice stays.
void TfmKreatorKrok_1ProcPodatku::UstawZgodeDlaKRS()
{
    const OpcjeProgramu& o = opcje();
    if (o.opcje_oppCzyMorowyWyborKRS && !o.opcje_oppMoroweZgody.isEmpty())
        PoleZgody()->SetChecked(opcje_zwrocZgodeDlaListaKRS(o, KRS()));
}

void TfmKreatorKrok_1ProcPodatku::PokazOpisOrganizacji()
{
    const OpcjeProgramu& o = opcje();
    const int i = pozycjaNaLiscie(o, KRS());
    // The same guard as in WybierzInnaOrganizacje: an unlisted number with no free, help or
    // default entry option leaves the panel as it is.
    if (i < 0 && !o.opcje_oppMorowyKRSCzyDodatkowaPozycjaSwobodna && !o.opcje_czyWstawiacKRSHelpowy
        && !o.opcje_oppMorowyCzyDomyslnyNieNaLiscie)
        return;
    auto* opis = K<QLabel>(QLatin1String(kOpis));
    auto* obrazek = K<QLabel>(QLatin1String(kObrazek));
    auto pokazObrazek = [&](const QString& plik) {
        const QPixmap p = ObrazekOPP(plik);
        obrazek->setPixmap(p);
        obrazek->setVisible(!p.isNull());
    };
    // The default number outside the list gets the general description and the default picture.
    // Any other unlisted number hides the panel and, when there is an amount, offers the link to
    // pick another organisation.
    if (o.opcje_oppMorowyCzyDomyslnyNieNaLiscie && TenSamKRS(KRS(), o.opcje_oppNrKRS)) {
        PokazKontrolke(*this, QLatin1String(kPanMorowy), true);
        opis->setText(o.opcje_oppListaKRSOpis);
        pokazObrazek(QStringLiteral("kreator.bmp"));
    } else if (i < 0) {
        PokazKontrolke(*this, QLatin1String(kPanMorowy), false);
        if (Kwota() > 0)
            PokazKontrolke(*this, QLatin1String(kPanSwobodny), true);
    } else {
        PokazKontrolke(*this, QLatin1String(kPanMorowy), true);
        // The description and picture lists are read at the number's list index, and a missing
        // entry gives an empty text or an image that fails to load and is hidden. For example,
        // index 2 with picture name "_b" loads "kreator_b.bmp".
        opis->setText(i < o.opcje_oppListaKRSOpisy.size() ? o.opcje_oppListaKRSOpisy.at(i) : QString());
        const QString nazwa = i < o.opcje_oppListaKRSObrazki.size() ? o.opcje_oppListaKRSObrazki.at(i) : QString();
        pokazObrazek(QStringLiteral("kreator") + nazwa + QStringLiteral(".bmp"));
    }
    if (o.opcje_oppMorwyWymusLinkWyboru)
        PokazKontrolke(*this, QLatin1String(kPanSwobodny), true);
    // The text centred on the picture, the links under it and at its bottom.
    opis->move(opis->x(), obrazek->y() + (obrazek->height() - opis->height()) / 2);
    auto* wiecej = K<QLabel>(QLatin1String(kLinkWiecej));
    wiecej->move(opis->x(), opis->y() + opis->height() + 4);
    auto* inna = K<QLabel>(QLatin1String(kLinkInna));
    inna->move(opis->x() + opis->width() - inna->width(), obrazek->y() + obrazek->height() - inna->height());
    UstawWidocznoscOpisu();
    UporzadkujPanele();
}

// Re-runs the per-number helpers after a change of number. The order matters: the goal is set
// before the phrase measures the layout, and the "more" button runs after UstawCelDlaKRS so its
// enabled state is the one that remains.
void TfmKreatorKrok_1ProcPodatku::Odswiez(bool opis)
{
    if (opis)
        PokazOpisOrganizacji();
    UstawCelDlaKRS(true);
    UstawFrazeCelu();
    UstawZgodeDlaKRS();
    ObliczKwoteINazwe();
    UstawPrzyciskWiecej();
    UstawTekstZgody();
}

// ---------------------------------------------------------------- what the user does

void TfmKreatorKrok_1ProcPodatku::KRSWejscie() { dotychczasowyKRS = KRS(); }

// Behaviour depends on the first mode that is set. Depending on the mode, an empty or unknown
// number brings back the number held on entry or the default one, and a known number is normalised
// and may be confirmed through a message or a dialog.
void TfmKreatorKrok_1ProcPodatku::KRSWyjscie()
{
    OpcjeProgramu& o = opcje();
    const QString wpisany = KRS().trimmed();
    const QString poprzedni = dotychczasowyKRS.trimmed();
    const std::optional<QString> nazwa = wpisany.isEmpty() ? std::nullopt : NazwaOrganizacji(wpisany);
    const QString zmieniono = QStringLiteral("Zmieniono organizację na: ");
    if (o.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkryta) {
        if (wpisany.isEmpty()) {
            if (o.opcje_oppCzyKRSPustyNieprawidlowy) {
                KomunikatOK(QStringLiteral("Nie podano numeru KRS.\r\n\r\nZostanie przywrócony poprzedni."), 1);
                UstawKRS(poprzedni);
            }
        } else if (!nazwa) {
            KomunikatOK(QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony poprzedni."), 1);
            UstawKRS(poprzedni);
        } else if (TenSamKRS(poprzedni, o.opcje_oppNrKRS) && !TenSamKRS(wpisany, poprzedni)
                   && !o.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkrytaKomunikat.isEmpty()) {
            if (OknoZmianyKRS && OknoZmianyKRS(o.opcje_oppCzyKRSEdytowalnyWracajacyResztaUkrytaKomunikat,
                                               NormalizujKRS(wpisany)) == 1) {
                UstawKRS(NormalizujKRS(wpisany));
                KomunikatOK(zmieniono + *nazwa, 1);
            } else {
                UstawKRS(o.opcje_oppNrKRS.trimmed());
            }
        } else {
            UstawKRS(NormalizujKRS(wpisany));
        }
    } else if (o.opcje_oppCzyKRSEdytowalnyWracajacyUpartyResztaUkrytaZKreatorem) {
        if (nazwa) {
            UstawKRS(NormalizujKRS(wpisany));
            KomunikatOK(zmieniono + *nazwa, 1);
        } else {
            KomunikatOK(QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony domyślny."), 1);
            UstawKRS(o.opcje_oppNrKRS.trimmed());
        }
    } else if (o.opcje_oppCzyKRSEdytowalnyWracajacyNieupartyResztaUkrytaZKreatorem) {
        if (!wpisany.isEmpty() && !nazwa) {
            KomunikatOK(QStringLiteral("Wpisano nieistniejący nr KRS.\r\n\r\nZostanie przywrócony poprzedni."), 1);
            UstawKRS(poprzedni);
        } else if (nazwa) {
            UstawKRS(NormalizujKRS(wpisany));
        }
    } else if (o.opcje_oppCzyKRSListaLosowaCzyszczonyFiltr) {
        UstawCel(TenSamKRS(KRS(), o.opcje_oppNrKRS) ? o.opcje_oppCel : QString());
    }
    // Flexible goals depend on the number, so the goal list and input modes have to be rebuilt
    // before the refresh.
    if (o.opcje_oppListKRSCzyElastyczneCele)
        InitControls();
    Odswiez(false);
}

void TfmKreatorKrok_1ProcPodatku::KRSZListy()
{
    ObliczKwoteINazwe();
    UstawTekstZgody();
}

// Opens the chooser with the current number selected. Closing it with the same number changes
// nothing, and a new number refreshes the whole step including the description.
void TfmKreatorKrok_1ProcPodatku::WybierzInnaOrganizacje()
{
    OpcjeProgramu& o = opcje();
    if (pozycjaNaLiscie(o, KRS()) < 0 && !o.opcje_oppMorowyKRSCzyDodatkowaPozycjaSwobodna
        && !o.opcje_czyWstawiacKRSHelpowy && !o.opcje_oppMorowyCzyDomyslnyNieNaLiscie)
        return;
    TfrmMorowyWyborKRS okno(o, this);
    okno.fWybranyKRS = KRS();
    okno.ShowModal();
    if (okno.fWybranyKRS == KRS())
        return;
    UstawKRS(okno.fWybranyKRS);
    K<QWidget>(QLatin1String(kDwuklik))->update();
    // With goals used as phrases, the phrase follows the new number and is cleared for a number
    // that is not listed.
    if (o.opcje_oppListKRSCzyCeleJakoFrazy)
        o.opcje_oppCelFraza = pozycjaNaLiscie(o, KRS()) >= 0 ? opcje_zwrocCelDlaListaKRS(o, KRS().trimmed()) : QString();
    Odswiez(true);
}

// Returning false blocks the key. Without the alphanumeric option every key passes.
bool TfmKreatorKrok_1ProcPodatku::KlawiszCelu(QChar znak)
{
    return !opcje().opcje_oppCelCzyAlphaNumericWithSpace || ZnakCeluDozwolony(znak);
}

// Ignores a number the lookup does not recognise and the number already set. Otherwise it clears a
// list-based phrase and refreshes, redrawing the description only in the chooser mode.
void TfmKreatorKrok_1ProcPodatku::wstawKRSHelpowy(const QString& krs)
{
    OpcjeProgramu& o = opcje();
    const std::optional<QString> nazwa = OrganizacjaPodanegoKRS(krs);
    if (!nazwa)
        return;
    if (krs == KRS())
        return;
    UstawKRS(krs);
    K<QWidget>(QLatin1String(kDwuklik))->update();
    if (o.opcje_oppListKRSCzyCeleJakoFrazy)
        o.opcje_oppCelFraza.clear();
    Odswiez(o.opcje_oppCzyMorowyWyborKRS);
    KomunikatOK(QStringLiteral("Zmieniono organizację na: ") + *nazwa, 1);
}

bool TfmKreatorKrok_1ProcPodatku::eventFilter(QObject* watched, QEvent* event)
{
    if (FCel && (watched == FCel->lineEdit() || watched == FCel)) {
        if (event->type() == QEvent::KeyPress) {
            const QString tekst = static_cast<QKeyEvent*>(event)->text();
            // Returning true consumes the key press, so a character that is not allowed never
            // reaches the goal field. Keys without text, such as arrows, always pass.
            if (!tekst.isEmpty() && !KlawiszCelu(tekst.front()))
                return true;
        } else if (event->type() == QEvent::MouseButtonPress) {
            glowna::dopiszStatySciezkaKlik(QStringLiteral("kreator_klik_cel"));
        }
    }
    return TwzfmKreatorKrok::eventFilter(watched, event);
}

// ---------------------------------------------------------------- transfer

void TfmKreatorKrok_1ProcPodatku::PrzepiszDoAktywnych()
{
    // Nothing is written unless the form has both 1.5% cell names and a report.
    TwzfmKreatorKrok::PrzepiszDoAktywnych();
    const OpcjeProgramu& o = opcje();
    const KomorkiOPP* komorki = KomorkiJednegoProcentu(Forma());
    const ZeznanieOPP* z = zeznanie(Forma());
    TVXTReport* r = komorki && z ? RaportZestawu(*this, Forma(), Osoba()) : nullptr;
    if (!r)
        return;
    QString cel = Cel();
    // The phrase is prepended only when it is actually shown. For example, phrase "F", joiner "L"
    // and goal "C" give "F L C". An empty goal drops the joiner and gives "F " with a trailing
    // blank.
    if (!K<QLabel>(QLatin1String(kFraza))->text().trimmed().isEmpty()) {
        const bool lacznik = !o.opcje_oppCelFrazaLacznik.isEmpty() && !cel.trimmed().isEmpty();
        cel = o.opcje_oppCelFraza + QLatin1Char(' ')
              + (lacznik ? o.opcje_oppCelFrazaLacznik + QLatin1Char(' ') : QString()) + cel;
    }
    const bool ukrytyKrok = ukryty(o);
    const bool organizacja = !K<QWidget>(QLatin1String(kPanOrganizacja))->isHidden();
    const bool zgoda = !K<QWidget>(QLatin1String(kPanZgoda))->isHidden();
    // The goal and the consent are written only when their panels are visible or the shared mode
    // is on, so a zero-amount return stores an empty goal and no consent. The number is always
    // written, blank when empty.
    r->GetCell(QLatin1String(komorki->cel))->SetAsString(organizacja || ukrytyKrok ? cel : QString());
    r->GetCell(QLatin1String(komorki->krs))->SetAsString(krs10(KRS()));
    r->GetCell(QLatin1String(z->kwota))->SetAsFloat(Kwota());
    r->GetCell(QLatin1String(komorki->zgoda))->SetAsBoolean((zgoda || ukrytyKrok) && PoleZgody()->Checked());
    r->SaveData();
}

#undef P
#undef F

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_1ProcPodatku)
