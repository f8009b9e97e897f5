/*
 * Drives the wizard card that describes one child for the child relief: identity (a PESEL or a
 * name and birth date), the range of months the right lasted, which parent claims each month, the
 * resulting relief amounts and the 4+ family marks. Its rows are built from a static control table
 * plus 24 month checkboxes made in code, and change handlers keep them consistent: RegulaPesel
 * toggles identity fields, RegulaMiesiecy enables months inside the range, KlikMiesiaca and
 * WszystkieMiesiace keep a month with one parent, and PrzeliczKwoty recomputes the amounts last.
 * InitControls chooses the visible panels by declaration, InitValues sets defaults, and
 * PrzepiszDoAktywnych writes the card into the numbered child slot of the matching PITO annex.
 */
#include "wizard/steps/inf_o_dzieciach.h"

#include "data/baza_danych.h"
#include "data/deklaracje_lista.h"
#include "data/frm_dzieci.h"
#include "data/kreator_dane.h"
#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "data/weryfikacja.h"
#include "forms/look.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/db/dataset.h"
#include "platform/text/date_text.h"
#include "wizard/frm_kreator.h"
#include "wizard/glowna_kreatora.h"
#include "wizard/steps/ulgi_odliczenia.h"
#include "wizard/steps/przycisk_usuwania_karty.h"
#include "wizard/steps/wzorzec_kroku.h"
#include "wizard/wzory_wygladu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace davevo {

// Default child-register picker: shows the register browser modally for the taxpayer's and
// spouse's IDs and reports whether the user confirmed. The dataset argument is unused here; the
// caller reads the chosen record from its own dataset afterwards. Being a mutable std::function it
// can be replaced, and PobierzDaneDziecka does nothing when it is empty.
std::function<bool(db::Dataset&, const QString&, const QString&)> RejestrDzieci =
    [](db::Dataset&, const QString& idPodatnika, const QString& idMalzonka) {
        TfrmDzieciBrow okno(QApplication::activeWindow());
        okno.IdPodatnika = idPodatnika;
        okno.IdMalzonka = idMalzonka;
        okno.ShowModal();
        return okno.BrowserIsOK();
    };

// Per-card monthly rate: the card's index is clamped into the table, so card 0 takes the first
// entry and every index past the end takes the last one.
double KwotaUlgiNaDziecko(int numer)
{
    return UlgaNaDzieckoMiesiecznie[std::clamp(numer, 0, int(UlgaNaDzieckoMiesiecznie.size()) - 1)];
}

namespace {

// Prefix shared by almost every control name of this card; it is undefined again at the end of the
// file.
#define D "kre_InfODzieciach_"

// Roman numerals used in the month checkbox names, index 0 for January.
const char* const kMiesiace[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Builds a month checkbox name, e.g. m = 3 for the taxpayer gives
// kre_InfODzieciach_cb_mc_III_podatnik_dziecko. A value outside 1..12 would index past the table.
QString poleMiesiaca(int m, bool malzonek) // m = 1..12
{
    return QStringLiteral(D "cb_mc_") + QLatin1String(kMiesiace[m - 1]) +
           (malzonek ? QLatin1String("_malzonek_dziecko") : QLatin1String("_podatnik_dziecko"));
}

// Name of the "all months" button of one parent's row; it carries no D prefix, matching the
// control table.
QString przyciskWszystkich(bool malzonek)
{
    return malzonek ? QStringLiteral("ster_InfODzieciach_cb_mc_wszystkie_malzonek_dziecko")
                    : QStringLiteral("ster_InfODzieciach_cb_mc_wszystkie_podatnik_dziecko");
}

// The window of the card. The month rows are added by the constructor.
const KontrolkaKroku kKontrolki[] = {
    {D "pan_dane", kPanel, "", "", 0, 0, 760, 176, "top;tab=0"},
    {"ster_InfODzieciach_btn_pobierz_dane_dziecka", kButton, D "pan_dane", "", 16, 8, 200, 23,
     "hint=Pobierz dane dziecka z bazy dzieci"},
    {"fmKreatorKrok_InfODzieciach_imginfo_1", kButton, D "pan_dane", "", 224, 10, 20, 20, ""},
    {D "kom_pitO_czy_posiada_pesel", kCheckbox, D "pan_dane", "dziecko posiada numer PESEL", 16, 42, 260, 20, ""},
    {D "lab_pesel", kLabel, D "pan_dane", "PESEL:", 16, 72, 110, 20, ""},
    {D "kom_pitO_pesel_dziecko", kMaskEdit, D "pan_dane", "", 130, 70, 140, 22, "maxlen=11"},
    {D "lab_imie", kLabel, D "pan_dane", "Pierwsze imię:", 16, 100, 110, 20, ""},
    {D "kom_pitO_imie_dziecko", kMaskEdit, D "pan_dane", "", 130, 98, 200, 22, ""},
    {D "lab_nazwisko", kLabel, D "pan_dane", "Nazwisko:", 350, 100, 80, 20, ""},
    {D "kom_pitO_nazwisko_dziecko", kMaskEdit, D "pan_dane", "", 430, 98, 230, 22, ""},
    {D "lab_data_ur", kLabel, D "pan_dane", "Data urodzenia:", 16, 128, 110, 20, ""},
    {D "kom_pitO_data_ur_dziecko_d", kCombobox, D "pan_dane", "", 130, 126, 52, 22, ""},
    {D "kom_pitO_data_ur_dziecko_m", kCombobox, D "pan_dane", "", 188, 126, 52, 22, ""},
    {D "kom_pitO_data_ur_dziecko_r", kCombobox, D "pan_dane", "", 246, 126, 70, 22, ""},
    {D "imginfo_1", kButton, D "pan_dane", "", 350, 44, 20, 20, ""},
    {D "lab_info_pesel", kLabel, D "pan_dane",
     "W przypadku braku numeru PESEL podaj imię, nazwisko oraz datę urodzenia dziecka", 376, 36, 370, 36, "wrap"},

    {D "pan_pitO_miesiac_uprawnienia", kPanel, "", "", 0, 176, 760, 70, "top;tab=1"},
    {D "lab_miesiac_od", kLabel, D "pan_pitO_miesiac_uprawnienia", "", 16, 10, 420, 20, ""},
    {D "ster_pitO_miesiac_uprawinienia_od_dziecko", kCombobox, D "pan_pitO_miesiac_uprawnienia", "", 440, 8, 52, 22,
     ""},
    {D "lab_rok_od", kLabel, D "pan_pitO_miesiac_uprawnienia", "", 498, 10, 60, 20, ""},
    {D "lab_miesiac_do", kLabel, D "pan_pitO_miesiac_uprawnienia", "", 16, 40, 420, 20, ""},
    {D "ster_pitO_miesiac_uprawinienia_do_dziecko", kCombobox, D "pan_pitO_miesiac_uprawnienia", "", 440, 38, 52, 22,
     ""},
    {D "lab_rok_do", kLabel, D "pan_pitO_miesiac_uprawnienia", "", 498, 40, 60, 20, ""},

    {D "pan_pitO_miesiace", kPanel, "", "", 0, 246, 760, 104, "top;tab=2"},
    {D "lab_miesiace", kLabel, D "pan_pitO_miesiace", "Zaznacz miesiące, za które przysługuje odliczenie od dziecka",
     16, 6, 720, 20, "bold"},
    {D "pan_pitO_miesiace_podatnik", kPanel, D "pan_pitO_miesiace", "", 0, 30, 760, 36, ""},
    {D "lab_miesiace_podatnik", kLabel, D "pan_pitO_miesiace_podatnik", "Podatnik:", 16, 8, 80, 20, ""},
    {"ster_InfODzieciach_cb_mc_wszystkie_podatnik_dziecko", kButton, D "pan_pitO_miesiace_podatnik", "", 660, 6, 90,
     23, "hint=wszystkie miesiące"},
    {D "pan_pitO_miesiace_malzonek", kPanel, D "pan_pitO_miesiace", "", 0, 66, 760, 36, ""},
    {D "lab_miesiace_malzonek", kLabel, D "pan_pitO_miesiace_malzonek", "Małżonek:", 16, 8, 80, 20, ""},
    {"ster_InfODzieciach_cb_mc_wszystkie_malzonek_dziecko", kButton, D "pan_pitO_miesiace_malzonek", "", 660, 6, 90,
     23, "hint=wszystkie miesiące"},

    {D "pan_pitO_kwota_podatnik", kPanel, "", "", 0, 350, 760, 36, "top;tab=3"},
    {D "lab_kwota_podatnik", kLabel, D "pan_pitO_kwota_podatnik", "Kwota ulgi podatnika:", 16, 8, 150, 20, ""},
    {D "kom_pitO_kwota_dzieci_podatnik", kComboFloat, D "pan_pitO_kwota_podatnik", "", 170, 6, 120, 24,
     "dec=2;readonly"},
    {D "ster_pitO_kwota_dzieci_wlasna_podatnik", kCheckbox, D "pan_pitO_kwota_podatnik", "stosuj własną kwotę:", 320,
     8, 160, 20, ""},
    {D "kom_pitO_kwota_dzieci_wlasna_podatnik", kComboFloat, D "pan_pitO_kwota_podatnik", "", 484, 6, 120, 24,
     "dec=2"},
    {D "imgpytanie_1", kButton, D "pan_pitO_kwota_podatnik", "", 612, 8, 20, 20, ""},

    {D "pan_pitO_kwota_malzonek", kPanel, "", "", 0, 386, 760, 36, "top;tab=4"},
    {D "lab_kwota_malzonek", kLabel, D "pan_pitO_kwota_malzonek", "Kwota ulgi małżonka:", 16, 8, 150, 20, ""},
    {D "kom_pitO_kwota_dzieci_malzonek", kComboFloat, D "pan_pitO_kwota_malzonek", "", 170, 6, 120, 24,
     "dec=2;readonly"},
    {D "ster_pitO_kwota_dzieci_wlasna_malzonek", kCheckbox, D "pan_pitO_kwota_malzonek", "stosuj własną kwotę:", 320,
     8, 160, 20, ""},
    {D "kom_pitO_kwota_dzieci_wlasna_malzonek", kComboFloat, D "pan_pitO_kwota_malzonek", "", 484, 6, 120, 24,
     "dec=2"},
    {D "imgpytanie_2", kButton, D "pan_pitO_kwota_malzonek", "", 612, 8, 20, 20, ""},

    {D "pan_pitO_4plus", kPanel, "", "", 0, 422, 760, 40, "top;tab=5"},
    {D "lab_4plus", kLabel, D "pan_pitO_4plus",
     "Ulga dla rodzin 4+ oznacza zwolnienie od podatku określone w art. 21 ust. 1 pkt 153 ustawy", 16, 10, 720, 20,
     "bold"},
    {D "pan_pitO_4plus_pod", kPanel, "", "", 0, 462, 760, 30, "top;tab=6"},
    {D "kom_pitO_4plus_pod", kCheckbox, D "pan_pitO_4plus_pod",
     "Zaznacz, jeśli podatnik korzysta z ulgi dla rodzin 4+", 16, 5, 600, 20, ""},
    {D "pan_pitO_4plus_mal", kPanel, "", "", 0, 492, 760, 30, "top;tab=7"},
    {D "kom_pitO_4plus_mal", kCheckbox, D "pan_pitO_4plus_mal",
     "Zaznacz, jeśli małżonek korzysta z ulgi dla rodzin 4+", 16, 5, 600, 20, ""},
    {D "pan_pitO_4plus_info", kPanel, "", "", 0, 522, 760, 44, "top;tab=8"},
    {D "lab_4plus_info", kLabel, D "pan_pitO_4plus_info",
     "Aby skorzystać z ulgi dla rodzin 4+ należy zdefiniować przynajmniej czworo dzieci na karcie Skontroluj ulgi i "
     "odliczenia.",
     16, 6, 720, 34, "wrap"},
};

// Every optional panel; InitControls hides all of them first and then shows only those the current
// declaration needs.
const char* const kPanele[] = {
    D "pan_pitO_miesiac_uprawnienia", D "pan_pitO_miesiace",     D "pan_pitO_miesiace_podatnik",
    D "pan_pitO_miesiace_malzonek",   D "pan_pitO_kwota_podatnik", D "pan_pitO_kwota_malzonek",
    D "pan_pitO_4plus_pod",           D "pan_pitO_4plus_mal",      D "pan_pitO_4plus_info",
};

// Lists the integers between the two bounds inclusively, counting down when the first is larger:
// liczby(1, 3) gives 1, 2, 3 and liczby(RokPodatkowy, 1911) puts the tax year first. Equal bounds
// give a single item.
QStringList liczby(int od, int doLiczby)
{
    QStringList l;
    for (int i = od; od <= doLiczby ? i <= doLiczby : i >= doLiczby; i += od <= doLiczby ? 1 : -1)
        l << QString::number(i);
    return l;
}

// Gives a button its caption and a hand cursor.
void ustawPrzycisk(TVevavuButton* b, const QString& napis)
{
    UstawTekstPrzycisku(b, napis);
    b->setCursor(Qt::PointingHandCursor);
}

// Selects the item whose text is the number; a number not in the list makes findText return -1,
// which clears the selection (e.g. a birth year later than RokPodatkowy).
void wybierz(QComboBox* c, int liczba) { c->setCurrentIndex(c->findText(QString::number(liczba))); }

} // namespace

// Builds the static table, then adds twelve checkboxes to each parent's month row. Each box sits
// at x = 100 + (i - 1) * 46, so January is at 100 and December at 606, ending at 650, just left of
// the "wszystkie" button at 660.
TfmKreatorKrok_InfODzieciach::TfmKreatorKrok_InfODzieciach(const KontekstKroku& k) : TwzfmKreatorKrok(k)
{
    Zbuduj(kKontrolki);
    for (bool m : {false, true}) {
        QWidget* panel = K<QWidget>(m ? QStringLiteral(D "pan_pitO_miesiace_malzonek")
                                      : QStringLiteral(D "pan_pitO_miesiace_podatnik"));
        for (int i = 1; i <= 12; ++i) {
            auto* c = new TSCCheckbox(QString::number(i), panel);
            c->setObjectName(poleMiesiaca(i, m));
            c->setGeometry(100 + (i - 1) * 46, 8, 44, 20);
            UstawWygladKontrolki(c);
            // Every month click goes through KlikMiesiaca with the box itself, which reads the row
            // and month back from its object name.
            connect(c, &TSCCheckbox::OnClick, this, [this, c] { KlikMiesiaca(c); });
        }
    }
    K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_d"))->addItems(liczby(1, 31));
    K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_m"))->addItems(liczby(1, 12));
    K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_r"))->addItems(liczby(RokPodatkowy, 1911));
    auto* pesel = K<TSCMaskEdit>(QStringLiteral(D "kom_pitO_pesel_dziecko"));
    // Only up to 11 digits can be typed; the checksum is checked later in PeselExit.
    pesel->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,11}")), pesel));
    connect(pesel, &TSCMaskEdit::OnExit, this, [this] { PeselExit(); });
    connect(K<TSCCheckbox>(QStringLiteral(D "kom_pitO_czy_posiada_pesel")), &TSCCheckbox::OnClick, this,
            [this] { RegulaPesel(); });
    // A change of either range combo re-enables both month rows before recomputing, because
    // PrzeliczKwoty counts only boxes that are enabled and checked.
    for (const char* n : {D "ster_pitO_miesiac_uprawinienia_od_dziecko", D "ster_pitO_miesiac_uprawinienia_do_dziecko"})
        connect(K<TSCCombobox>(QLatin1String(n)), &TSCCombobox::OnChange, this, [this] {
            RegulaMiesiecy(false);
            RegulaMiesiecy(true);
            PrzeliczKwoty();
        });
    for (bool m : {false, true}) {
        auto* b = K<TVevavuButton>(przyciskWszystkich(m));
        ustawPrzycisk(b, QStringLiteral("wszystkie"));
        connect(b, &TVevavuButton::OnClick, this, [this, m] { WszystkieMiesiace(m); });
    }
    // The glyph beside the register button is named after the frame, so the
    // base does not dress it.
    auto* info = K<TVevavuButton>(QStringLiteral("fmKreatorKrok_InfODzieciach_imginfo_1"));
    info->SetPictureOff(ObrazekWzoru(QStringLiteral("imgInfoEnabled")));
    info->SetPictureOn(ObrazekWzoru(QStringLiteral("imgInfoEnabled"), 1));
    auto* pobierz = K<TVevavuButton>(QStringLiteral("ster_InfODzieciach_btn_pobierz_dane_dziecka"));
    ustawPrzycisk(pobierz, QStringLiteral("Pobierz dane dziecka z bazy"));
    connect(pobierz, &TVevavuButton::OnClick, this, [this] { PobierzDaneDziecka(); });
    for (const char* n : {D "imgpytanie_1", D "imgpytanie_2"})
        connect(K<TVevavuButton>(QLatin1String(n)), &TVevavuButton::OnClick, this,
                [] { glowna::ShowHelpWithParameter(QStringLiteral("wlasna_kwota_ulga_na_dziecko")); });
    // The card's delete button locates the source-of-reliefs step and, when there is one, removes
    // this card against that step's count of children; with no such step the click does nothing.
    PrzyciskUsunKarte(*this, [this] {
        const RozpoznanieUlg r = RozpoznajDeklaracjeUlg(*this);
        if (!r.zrodla)
            return;
        UsunKarte(*this, *r.zrodla,
                  r.zrodla->Kontrolka<QWidget>(QStringLiteral("kre_ZrodlaUlgOdliczen_ster_pitO_liczba_dzieci_pit36_37_28")));
    });
}

// Card caption: with no name typed, card 0 reads "1 dziecko (" plus the declaration name and ")";
// otherwise the trimmed first and last name in brackets precede the declaration name.
QString TfmKreatorKrok_InfODzieciach::GetNazwa()
{
    const QString forma = QLatin1Char('(') + NazwaDeklaracji(Deklaracja()) + QLatin1Char(')');
    const QString osoba = (K<TSCMaskEdit>(QStringLiteral(D "kom_pitO_imie_dziecko"))->Text() + QLatin1Char(' ') +
                           K<TSCMaskEdit>(QStringLiteral(D "kom_pitO_nazwisko_dziecko"))->Text())
                              .trimmed();
    if (osoba.isEmpty())
        return (QString::number(Numer() + 1) + QStringLiteral(" dziecko ") + forma).trimmed();
    return QLatin1Char('(') + osoba + QStringLiteral(") ") + forma;
}

// With the PESEL box checked only a non-empty number is required, its checksum not being tested
// here; without it both first name and surname must be non-empty. The birth date is never
// required.
bool TfmKreatorKrok_InfODzieciach::GetIsCorrect()
{
    auto tekst = [this](const char* n) { return K<TSCMaskEdit>(QLatin1String(n))->Text().trimmed(); };
    if (K<TSCCheckbox>(QStringLiteral(D "kom_pitO_czy_posiada_pesel"))->Checked())
        return !tekst(D "kom_pitO_pesel_dziecko").isEmpty();
    return !tekst(D "kom_pitO_imie_dziecko").isEmpty() && !tekst(D "kom_pitO_nazwisko_dziecko").isEmpty();
}

// Refills both range combos with months 1..12 and leaves them unselected; signals are blocked so
// clearing and refilling does not run the range handler mid-build.
void TfmKreatorKrok_InfODzieciach::TworzKontrolki()
{
    TwzfmKreatorKrok::TworzKontrolki();
    for (const char* n : {D "ster_pitO_miesiac_uprawinienia_od_dziecko", D "ster_pitO_miesiac_uprawinienia_do_dziecko"}) {
        auto* c = K<QComboBox>(QLatin1String(n));
        const QSignalBlocker blokada(c);
        c->clear();
        c->addItems(liczby(1, 12));
        c->setCurrentIndex(-1);
    }
    // The year labels and range captions all show the tax year.
    const QString rok = QString::number(RokPodatkowy);
    K<QLabel>(QStringLiteral(D "lab_rok_od"))->setText(QStringLiteral("/ ") + rok);
    K<QLabel>(QStringLiteral(D "lab_rok_do"))->setText(QStringLiteral("/ ") + rok);
    K<QLabel>(QStringLiteral(D "lab_miesiac_od"))
        ->setText(QStringLiteral("Miesiąc powstania uprawnienia do odliczenia w roku ") + rok + QLatin1Char(':'));
    K<QLabel>(QStringLiteral(D "lab_miesiac_do"))
        ->setText(QStringLiteral("Ostatni miesiąc uprawnienia do odliczenia w roku ") + rok + QLatin1Char(':'));
}

// Runs after the base setup, hides every optional panel, then shows the month, amount and 4+ rows
// for PIT-36/37 (the spouse rows only with a spouse chosen), or just the filer's own 4+ row for
// PIT-36L and PIT-28.
void TfmKreatorKrok_InfODzieciach::InitControls()
{
    TwzfmKreatorKrok::InitControls();
    for (const char* p : kPanele)
        PokazKontrolke(*this, QLatin1String(p), false);
    K<TSCCheckbox>(QStringLiteral(D "kom_pitO_4plus_pod"))->setEnabled(true);
    K<TSCCheckbox>(QStringLiteral(D "kom_pitO_4plus_mal"))->setEnabled(true);
    if (KartaPit36_37()) {
        for (const char* p : {D "pan_pitO_miesiac_uprawnienia", D "pan_pitO_miesiace", D "pan_pitO_miesiace_podatnik",
                              D "pan_pitO_kwota_podatnik", D "pan_pitO_4plus_pod"})
            PokazKontrolke(*this, QLatin1String(p), true);
        if (CzyMalzonekWybrany(*this))
            for (const char* p : {D "pan_pitO_miesiace_malzonek", D "pan_pitO_kwota_malzonek", D "pan_pitO_4plus_mal"})
                PokazKontrolke(*this, QLatin1String(p), true);
    } else if (Deklaracja() == dPIT36L || Deklaracja() == dPIT28) {
        PokazKontrolke(*this, KartaMalzonka() ? QStringLiteral(D "pan_pitO_4plus_mal") : QStringLiteral(D "pan_pitO_4plus_pod"),
                       true);
    }
    // The 4+ hint stays visible while fewer than four children are counted on the
    // source-of-reliefs step.
    const RozpoznanieUlg r = RozpoznajDeklaracjeUlg(*this);
    if (LiczbaZrodelUlg(r.zrodla, "ster_pitO_liczba_dzieci_pit36_37_28") < 4)
        PokazKontrolke(*this, QStringLiteral(D "pan_pitO_4plus_info"), true);
    RegulaPesel();
    // The computed amounts are display-only; the user's own amount goes into the separate editable
    // field.
    for (const char* n : {D "kom_pitO_kwota_dzieci_podatnik", D "kom_pitO_kwota_dzieci_malzonek"}) {
        auto* c = K<TVevavuComboFloat>(QLatin1String(n));
        c->SetEditReadOnly(true);
        c->SetButtonVisible(false);
    }
    // Month availability is settled before the amounts, since PrzeliczKwoty reads the enabled
    // state.
    RegulaMiesiecy(false);
    RegulaMiesiecy(true);
    PrzeliczKwoty();
    UporzadkujPanele();
}

// Defaults: a full-year range (first item January, last item December), the first item of each
// birth-date list, and a child with a PESEL.
void TfmKreatorKrok_InfODzieciach::InitValues()
{
    TwzfmKreatorKrok::InitValues();
    auto* od = K<TSCCombobox>(QStringLiteral(D "ster_pitO_miesiac_uprawinienia_od_dziecko"));
    auto* doM = K<TSCCombobox>(QStringLiteral(D "ster_pitO_miesiac_uprawinienia_do_dziecko"));
    {
        // Signals are blocked while the range is set so the change handler does not fire; the rows
        // are then updated explicitly below.
        const QSignalBlocker b1(od), b2(doM);
        od->setCurrentIndex(0);
        doM->setCurrentIndex(doM->count() - 1);
    }
    for (const char* n : {D "kom_pitO_data_ur_dziecko_d", D "kom_pitO_data_ur_dziecko_m", D "kom_pitO_data_ur_dziecko_r"})
        K<QComboBox>(QLatin1String(n))->setCurrentIndex(0);
    K<TSCCheckbox>(QStringLiteral(D "kom_pitO_czy_posiada_pesel"))->SetChecked(true);
    RegulaPesel();
    RegulaMiesiecy(false);
    RegulaMiesiecy(true);
    // The taxpayer's call runs last, so where it fills its row it also clears any enabled spouse
    // boxes of the same months.
    if (CzyMalzonekWybrany(*this))
        WszystkieMiesiace(true);
    WszystkieMiesiace(false);
}

// A child is identified either by PESEL or by name and birth date, so exactly one of the two
// groups is editable.
void TfmKreatorKrok_InfODzieciach::RegulaPesel()
{
    const bool pesel = K<TSCCheckbox>(QStringLiteral(D "kom_pitO_czy_posiada_pesel"))->Checked();
    K<QWidget>(QStringLiteral(D "kom_pitO_pesel_dziecko"))->setEnabled(pesel);
    for (const char* n : {D "kom_pitO_imie_dziecko", D "kom_pitO_nazwisko_dziecko", D "kom_pitO_data_ur_dziecko_d",
                          D "kom_pitO_data_ur_dziecko_m", D "kom_pitO_data_ur_dziecko_r"})
        K<QWidget>(QLatin1String(n))->setEnabled(!pesel);
}

// Enables only the months inside the chosen range and unchecks the rest, e.g. range 3..5 leaves
// March to May usable. An empty combo or a start after the end enables none.
void TfmKreatorKrok_InfODzieciach::RegulaMiesiecy(bool malzonek)
{
    const QString od = K<TSCCombobox>(QStringLiteral(D "ster_pitO_miesiac_uprawinienia_od_dziecko"))->Text();
    const QString doM = K<TSCCombobox>(QStringLiteral(D "ster_pitO_miesiac_uprawinienia_do_dziecko"))->Text();
    const bool zakres = !od.isEmpty() && !doM.isEmpty();
    const int f = StrToIntLubZero(od), l = StrToIntLubZero(doM);
    for (int k = 1; k <= 12; ++k) {
        auto* c = K<TSCCheckbox>(poleMiesiaca(k, malzonek));
        c->setEnabled(zakres && f <= k && k <= l);
        if (!c->isEnabled())
            c->SetChecked(false);
    }
}

// Amount per parent = number of enabled, checked months of that parent times the card's monthly
// rate; e.g. four ticked taxpayer months give 4 × KwotaUlgiNaDziecko(Numer()). Empty range combos
// zero both amounts, while an end before the start leaves them as they were.
void TfmKreatorKrok_InfODzieciach::PrzeliczKwoty()
{
    const QString od = K<TSCCombobox>(QStringLiteral(D "ster_pitO_miesiac_uprawinienia_od_dziecko"))->Text();
    const QString doM = K<TSCCombobox>(QStringLiteral(D "ster_pitO_miesiac_uprawinienia_do_dziecko"))->Text();
    auto* kp = K<TVevavuComboFloat>(QStringLiteral(D "kom_pitO_kwota_dzieci_podatnik"));
    auto* km = K<TVevavuComboFloat>(QStringLiteral(D "kom_pitO_kwota_dzieci_malzonek"));
    auto ustaw = [](TVevavuComboFloat* c, double v) {
        c->SetValue(v);
        c->SetRestrictedValue(v);
    };
    if (od.isEmpty() || doM.isEmpty()) {
        ustaw(kp, 0);
        ustaw(km, 0);
        return;
    }
    if (StrToIntLubZero(doM) < StrToIntLubZero(od))
        return;
    auto zaznaczone = [this](bool malzonek) {
        int n = 0;
        for (int k = 1; k <= 12; ++k) {
            const auto* c = K<TSCCheckbox>(poleMiesiaca(k, malzonek));
            n += c->isEnabled() && c->Checked();
        }
        return n;
    };
    // On a spouse's own card only the spouse row counts, into the second amount; elsewhere the
    // spouse row counts only when a spouse is chosen.
    const int t = KartaMalzonka() ? 0 : zaznaczone(false);
    const int s = KartaMalzonka() || CzyMalzonekWybrany(*this) ? zaznaczone(true) : 0;
    const double stawka = KwotaUlgiNaDziecko(Numer());
    ustaw(kp, t * stawka);
    ustaw(km, s * stawka);
}

// Finds the month of the clicked box by its name; checking it clears the same month for the other
// parent, unchecking it changes nothing else. The amounts are recomputed either way.
void TfmKreatorKrok_InfODzieciach::KlikMiesiaca(QObject* pole)
{
    // One month of one child belongs to one parent.
    const QString n = pole->objectName();
    const bool malzonek = n.endsWith(QLatin1String("_malzonek_dziecko"));
    for (int k = 1; k <= 12; ++k)
        if (poleMiesiaca(k, malzonek) == n) {
            if (static_cast<TSCCheckbox*>(pole)->Checked())
                K<TSCCheckbox>(poleMiesiaca(k, !malzonek))->SetChecked(false);
            break;
        }
    PrzeliczKwoty();
}

// Toggles a row: when every enabled box is already checked, all boxes of the row are cleared;
// otherwise every enabled box is checked and the other parent's enabled boxes for those months are
// cleared. A row with no enabled box counts as full, so the call only clears it.
void TfmKreatorKrok_InfODzieciach::WszystkieMiesiace(bool malzonek)
{
    bool wszystkie = true;
    for (int k = 1; k <= 12; ++k) {
        const auto* c = K<TSCCheckbox>(poleMiesiaca(k, malzonek));
        if (c->isEnabled() && !c->Checked())
            wszystkie = false;
    }
    for (int k = 1; k <= 12; ++k) {
        auto* c = K<TSCCheckbox>(poleMiesiaca(k, malzonek));
        auto* inny = K<TSCCheckbox>(poleMiesiaca(k, !malzonek));
        if (wszystkie) {
            c->SetChecked(false);
        } else {
            if (c->isEnabled())
                c->SetChecked(true);
            if (inny->isEnabled())
                inny->SetChecked(false);
        }
    }
    PrzeliczKwoty();
}

// Runs on leaving the PESEL field; an unchecked PESEL box, an empty value or a zero result from
// SprawdzPESEL means no question. When the two-button question returns true, focus goes back to
// the field.
void TfmKreatorKrok_InfODzieciach::PeselExit()
{
    auto* edit = K<TSCMaskEdit>(QStringLiteral(D "kom_pitO_pesel_dziecko"));
    const QString pesel = edit->Text().trimmed();
    if (!K<TSCCheckbox>(QStringLiteral(D "kom_pitO_czy_posiada_pesel"))->Checked() || pesel.isEmpty() ||
        SprawdzPESEL(pesel) == 0)
        return;
    if (PytanieDwaPrzyciski(QStringLiteral("Numer PESEL dziecka jest niepoprawny."), QStringLiteral("Poprawię"),
                            QStringLiteral("Zapisz jak jest"), 1)) {
        edit->setFocus();
        SprawdzStanPrzed();
        QCoreApplication::processEvents();
    }
}

// Fills the identity fields from the child register: the spouse's ID is passed only when a spouse
// is chosen, and nothing changes if the picker is not confirmed or the dataset is empty. The PESEL
// box follows whether the record has a PESEL, and RegulaPesel then syncs which fields are
// editable.
void TfmKreatorKrok_InfODzieciach::PobierzDaneDziecka()
{
    if (!dmBazaDanych || !RejestrDzieci)
        return;
    db::Dataset& dzieci = dmBazaDanych->tblDzieci;
    if (!dzieci.active())
        dzieci.open();
    TKreatorDaneNode& g = Dane().Globalne();
    const QString idMalzonka =
        CzyMalzonekWybrany(*this) ? g.GetWartoscAsString(QStringLiteral("mal_PESEL_NIP")) : QString();
    if (!RejestrDzieci(dzieci, g.GetWartoscAsString(QStringLiteral("pod_PESEL_NIP")), idMalzonka) || dzieci.isEmpty())
        return;
    const QString pesel = dzieci.text(QStringLiteral("PESEL")).trimmed();
    K<TSCMaskEdit>(QStringLiteral(D "kom_pitO_nazwisko_dziecko"))->SetText(dzieci.text(QStringLiteral("NAZWISKO")).trimmed());
    K<TSCMaskEdit>(QStringLiteral(D "kom_pitO_imie_dziecko"))->SetText(dzieci.text(QStringLiteral("IMIE")).trimmed());
    K<TSCMaskEdit>(QStringLiteral(D "kom_pitO_pesel_dziecko"))->SetText(pesel);
    // A date not present in the lists (e.g. a year later than the tax year) leaves that list
    // unselected.
    const QDate data = dzieci.asDateTime(QStringLiteral("DATA_UR")).date();
    wybierz(K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_d")), data.day());
    wybierz(K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_m")), data.month());
    wybierz(K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_r")), data.year());
    K<TSCCheckbox>(QStringLiteral(D "kom_pitO_czy_posiada_pesel"))->SetChecked(!pesel.isEmpty());
    RegulaPesel();
}

// Locates the PITO annex that holds this card's child: the host declaration is found first, then
// the annex numbered Numer() / LimitDzieciPITO, and the slot within it is Numer() %
// LimitDzieciPITO + 1, so the first child of each annex uses slot 1. Returns null when either is
// missing; slot is written only when non-null and a report was found.
TVXTReport* TfmKreatorKrok_InfODzieciach::PitODziecka(int* slot) const
{
    const TDeklaracjeLista& lista = Kreator().Deklaracje();
    const int host = lista.IndexOf(Deklaracja(), TypPodatnika());
    if (host < 0)
        return nullptr;
    const int a = lista.IndexOfAnnex(host, dPITO, TypPodatnika(), Numer() / LimitDzieciPITO);
    if (a < 0)
        return nullptr;
    if (slot)
        *slot = Numer() % LimitDzieciPITO + 1;
    return lista.GetReport(host)->AnnexList().Items(a);
}

namespace {

// The cells of one child slot.
struct KomorkiDziecka {
    // Annex the cells are read from; not owned.
    TVXTReport* r;
    // Slot number appended to each cell name.
    QString k;
    // Cell name = base + slot + suffix, e.g. base kom_pitO_imie_dziecko in slot 2 gives
    // kom_pitO_imie_dziecko2, and the relief cells add the _pomoc suffix.
    TVXTCustomCell* c(const char* nazwa, const char* po = "") const
    {
        return r->GetCell(QLatin1String(nazwa) + k + QLatin1String(po));
    }
};

} // namespace

// Copies the card into its annex slot after the base copy; with no matching annex nothing is
// written.
void TfmKreatorKrok_InfODzieciach::PrzepiszDoAktywnych()
{
    TwzfmKreatorKrok::PrzepiszDoAktywnych();
    int slot = 0;
    TVXTReport* pitO = PitODziecka(&slot);
    if (!pitO)
        return;
    pitO->SaveData();
    const KomorkiDziecka k{pitO, QString::number(slot)};
    auto tekst = [this](const char* n) { return K<TSCMaskEdit>(QLatin1String(n))->Text(); };
    auto pole = [this](const char* n) { return K<TSCCheckbox>(QLatin1String(n))->Checked(); };
    auto kwota = [this](const char* n) { return K<TVevavuComboFloat>(QLatin1String(n))->Value(); };
    auto widoczny = [this](const char* n) { return !K<QWidget>(QLatin1String(n))->isHidden(); };
    auto miesiace = [this](bool malzonek) {
        int n = 0;
        for (int m = 1; m <= 12; ++m)
            n += K<TSCCheckbox>(poleMiesiaca(m, malzonek))->Checked();
        return n;
    };

    // PESEL and name are exclusive in the annex: whichever group is not in use is written empty,
    // and a PESEL child gets the zero date.
    const bool pesel = pole(D "kom_pitO_czy_posiada_pesel");
    k.c("kom_pitO_pesel_dziecko")->SetAsString(pesel ? tekst(D "kom_pitO_pesel_dziecko") : QString());
    k.c("kom_pitO_imie_dziecko")->SetAsString(pesel ? QString() : tekst(D "kom_pitO_imie_dziecko"));
    k.c("kom_pitO_nazwisko_dziecko")->SetAsString(pesel ? QString() : tekst(D "kom_pitO_nazwisko_dziecko"));
    if (pesel) {
        k.c("kom_pitO_data_ur_dziecko")->SetAsDate(0);
    } else {
        const auto* d = K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_d"));
        const auto* m = K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_m"));
        const auto* r = K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_r"));
        // When any date list is empty the date cell keeps its previous value.
        if (!d->currentText().isEmpty() && !m->currentText().isEmpty() && !r->currentText().isEmpty()) {
            // Lists that form no date (31 February) give the zero date.
            const QDate data(r->currentText().toInt(), m->currentText().toInt(), d->currentText().toInt());
            k.c("kom_pitO_data_ur_dziecko")->SetAsDate(data.isValid() ? dayCountFromDate(data) : 0);
        }
    }
    // The filer's month count comes from the spouse row on a spouse's own card and from the
    // taxpayer row otherwise.
    k.c("kom_pitO_liczba_miesiecy_podatnik")->SetAsInteger(miesiace(KartaMalzonka()));
    // The user's own amount is stored only when its checkbox is ticked; otherwise zero is written.
    k.c("kom_pitO_przyslugujace_odliczenie_podatnik", "_pomoc")
        ->SetAsFloat(pole(D "ster_pitO_kwota_dzieci_wlasna_podatnik") ? kwota(D "kom_pitO_kwota_dzieci_wlasna_podatnik")
                                                                        : 0);
    // The 4+ mark of the return's own filer: the spouse's own box on a card
    // of the spouse's own return.
    const char* wlasny4plus = KartaMalzonka() ? D "pan_pitO_4plus_mal" : D "pan_pitO_4plus_pod";
    const char* wlasnePole4plus = KartaMalzonka() ? D "kom_pitO_4plus_mal" : D "kom_pitO_4plus_pod";
    // A 4+ mark counts only while its panel is shown, so a mark ticked on a hidden panel is
    // ignored.
    k.c("kom_pitO_4plus_podatnik")->SetAsBoolean(widoczny(wlasny4plus) && pole(wlasnePole4plus));
    // Spouse fields are filled only on a joint PIT-36/37 card with a spouse chosen; otherwise they
    // are zeroed.
    const bool malzonek = KartaPit36_37() && CzyMalzonekWybrany(*this);
    k.c("kom_pitO_liczba_miesiecy_malzonek")->SetAsInteger(malzonek ? miesiace(true) : 0);
    k.c("kom_pitO_przyslugujace_odliczenie_malzonek", "_pomoc")
        ->SetAsFloat(malzonek && pole(D "ster_pitO_kwota_dzieci_wlasna_malzonek")
                         ? kwota(D "kom_pitO_kwota_dzieci_wlasna_malzonek")
                         : 0);
    k.c("kom_pitO_4plus_malzonek")->SetAsBoolean(malzonek && widoczny(D "pan_pitO_4plus_mal") && pole(D "kom_pitO_4plus_mal"));
}

// Empties every cell of this child's slot and saves the annex; with no annex nothing happens.
void TfmKreatorKrok_InfODzieciach::zerujDziecko()
{
    int slot = 0;
    TVXTReport* pitO = PitODziecka(&slot);
    if (!pitO)
        return;
    const KomorkiDziecka k{pitO, QString::number(slot)};
    for (const char* n : {"kom_pitO_pesel_dziecko", "kom_pitO_imie_dziecko", "kom_pitO_nazwisko_dziecko"})
        k.c(n)->SetAsString(QString());
    k.c("kom_pitO_data_ur_dziecko")->SetAsDate(0);
    for (const char* n : {"kom_pitO_liczba_miesiecy_podatnik", "kom_pitO_liczba_miesiecy_malzonek"})
        k.c(n)->SetAsInteger(0);
    for (const char* n : {"kom_pitO_przyslugujace_odliczenie_podatnik", "kom_pitO_przyslugujace_odliczenie_malzonek"})
        k.c(n, "_pomoc")->SetAsFloat(0);
    for (const char* n : {"kom_pitO_4plus_podatnik", "kom_pitO_4plus_malzonek"})
        k.c(n)->SetAsBoolean(false);
    pitO->SaveData();
}

// Resets the card through the base step and then empties its annex slot.
void TfmKreatorKrok_InfODzieciach::ZerujDane()
{
    TwzfmKreatorKrok::ZerujDane();
    zerujDziecko();
}

// Loads the child from the pfr values of card Numer() + 1, e.g. pfr_dziecko1_pesel for card 0.
// With a PESEL only the number is set; without one the card switches to name and birth date.
void TfmKreatorKrok_InfODzieciach::UstawPFR()
{
    TwzfmKreatorKrok::UstawPFR();
    TKreatorDaneNode& g = Dane().Globalne();
    const QString n = QString::number(Numer() + 1);
    const QString klucz = QStringLiteral("pfr_dziecko") + n;
    const QString pesel = g.GetWartoscAsString(klucz + QStringLiteral("_pesel"));
    if (!pesel.isEmpty()) {
        K<TSCMaskEdit>(QStringLiteral(D "kom_pitO_pesel_dziecko"))->SetText(pesel);
    } else {
        K<TSCCheckbox>(QStringLiteral(D "kom_pitO_czy_posiada_pesel"))->SetChecked(false);
        RegulaPesel();
        K<TSCMaskEdit>(QStringLiteral(D "kom_pitO_imie_dziecko"))->SetText(g.GetWartoscAsString(klucz + QStringLiteral("_imie")));
        K<TSCMaskEdit>(QStringLiteral(D "kom_pitO_nazwisko_dziecko"))
            ->SetText(g.GetWartoscAsString(klucz + QStringLiteral("_nazwisko")));
        const QString data = g.GetWartoscAsString(klucz + QStringLiteral("_data_ur"));
        // The date is read as fixed positions dd?mm?yyyy, e.g. "05.03.2015" gives day 5, month 3,
        // year 2015; the separators are not checked, and any zero or non-numeric part leaves the
        // date lists unchanged.
        if (data.length() >= 10) {
            const bool liczby = data.mid(0, 2).toInt() > 0 && data.mid(3, 2).toInt() > 0 && data.mid(6, 4).toInt() > 0;
            if (liczby) {
                wybierz(K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_d")), data.mid(0, 2).toInt());
                wybierz(K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_m")), data.mid(3, 2).toInt());
                wybierz(K<QComboBox>(QStringLiteral(D "kom_pitO_data_ur_dziecko_r")), data.mid(6, 4).toInt());
            }
        }
    }
    // Month ownership is rebuilt from two counts: the first p months go to the taxpayer and the
    // next q to the spouse, capped at twelve; e.g. p = 5, q = 4 gives January–May to the taxpayer
    // and June–September to the spouse.
    for (int k = 1; k <= 12; ++k)
        K<TSCCheckbox>(poleMiesiaca(k, false))->SetChecked(false);
    const int p = StrToIntLubZero(g.GetWartoscAsString(QStringLiteral("pfr_pod_dziecko") + n + QStringLiteral("_miechy")));
    const int q = StrToIntLubZero(g.GetWartoscAsString(QStringLiteral("pfr_mal_dziecko") + n + QStringLiteral("_miechy")));
    const int m = std::min(p + q, 12);
    for (int k = 1; k <= m; ++k)
        K<TSCCheckbox>(poleMiesiaca(k, k > p))->SetChecked(true);
    PrzeliczKwoty();
}

#undef D

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_InfODzieciach)
