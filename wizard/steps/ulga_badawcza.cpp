/*
 * Builds the wizard step for the research-and-development relief of one return and person, and the
 * card for one scientific unit of that relief. The relief step's radio buttons and checkboxes
 * decide which panels show. DodajNastepneKroki then inserts the data steps and one unit card per
 * unit asked for. UpdateKrok rebuilds the person's PIT/BR copies. PrzepiszDoAktywnych writes the
 * answers into the first copy and empties the unit rows no longer asked for. Each unit card finds
 * its relief step through KrokUlgiBadawczej and writes its own fields into its row of the matching
 * copy.
 */
#include "wizard/steps/ulga_badawcza.h"

#include "data/deklaracje_lista.h"
#include "data/frm_slowniki.h"
#include "data/parametry_podatkowe.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "platform/text/date_text.h"
#include "wizard/kreator_lista.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/steps/przycisk_usuwania_karty.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wiersze_zalacznikow.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QDate>

#include <algorithm>

namespace davevo {

namespace {

// R is joined to each control name by string-literal concatenation, so R "pan_naglowek" names the
// same widget in the table, in kPanele and kOkres, and in every lookup; a name changed in one
// place must change in all of them.
#define R "kre_OdliczenieKosztowBadawczych_"
// DNI and MIESIACE are the item lists of the day and month combos of the centre period; the table
// joins each one to its tab option with ";", so the lists themselves end without a separator.
#define DNI "items=1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31"
#define MIESIACE "items=1|2|3|4|5|6|7|8|9|10|11|12"

// Every control of the relief step: name, kind, parent panel, caption, four layout numbers and an
// option string. Panels marked hidden stay hidden until UstawWidocznoscPaneli shows them; the
// unit-count panel is a child of the research-kind panel, so it is seen only when both are shown.
const KontrolkaKroku kKontrolki[] = {
    {R "pan_naglowek", kPanel, "", "", 0, 0, 760, 56, "top;tab=0"},
    {R "lab_naglowek", kLabel, R "pan_naglowek",
     "Czy dołączasz informację o wysokości odliczonych kosztów kwalifikowanych z tytułu prowadzonej działalności "
     "badawczo-rozwojowej (PIT/BR)?",
     16, 8, 720, 40, "bold;wrap"},

    {R "pan_pit36_czy_koszty_pod", kPanel, "", "", 0, 1, 760, 72, "top;tab=1"},
    {R "lab_pit36_czy_koszty_pod", kLabel, R "pan_pit36_czy_koszty_pod", "", 16, 8, 720, 20, ""},
    {R "ster_pit36_czy_koszty_tak_pod", kRadio, R "pan_pit36_czy_koszty_pod", "tak", 40, 38, 80, 22, "tab=0"},
    {R "ster_pit36_czy_koszty_nie_pod", kRadio, R "pan_pit36_czy_koszty_pod", "nie", 130, 38, 80, 22, "tab=1"},
    {R "link_numer_1", kButton, R "pan_pit36_czy_koszty_pod", "", 230, 39, 20, 20,
     "hint=/jak-rozliczyc-pit/ulga-badawczo-rozwojowa"},

    {R "pan_pitBR_status_art17_tak", kPanel, "", "", 0, 2, 760, 128, "top;hidden;tab=2"},
    {R "lab_status_1", kLabel, R "pan_pitBR_status_art17_tak",
     "Podatnik posiadał w roku podatkowym status centrum badawczo-rozwojowego w rozumieniu", 16, 8, 680, 20, ""},
    {R "lab_status_2", kLabel, R "pan_pitBR_status_art17_tak",
     "art. 17 ustawy z dnia 30 maja 2008 r. o niektórych formach wspierania działalności innowacyjnej", 16, 28, 680,
     20, ""},
    {R "par_art_17", kButton, R "pan_pitBR_status_art17_tak", "", 700, 28, 20, 20, ""},
    {R "kom_pitBR_status_art17_tak", kRadio, R "pan_pitBR_status_art17_tak", "tak", 40, 56, 80, 22, "tab=0"},
    {R "kom_pitBR_status_art17_nie", kRadio, R "pan_pitBR_status_art17_tak", "nie", 130, 56, 80, 22, "tab=1"},
    {R "lab_status_od", kLabel, R "pan_pitBR_status_art17_tak", "w okresie od:", 40, 92, 90, 20, ""},
    {R "kom_pitBR_status_centrum_od_d", kCombobox, R "pan_pitBR_status_art17_tak", "", 130, 90, 52, 24, DNI ";tab=2"},
    {R "kom_pitBR_status_centrum_od_m", kCombobox, R "pan_pitBR_status_art17_tak", "", 186, 90, 52, 24,
     MIESIACE ";tab=3"},
    {R "lab_pitBR_status_centrum_od_r", kLabel, R "pan_pitBR_status_art17_tak", "", 244, 92, 40, 20, ""},
    {R "lab_status_do", kLabel, R "pan_pitBR_status_art17_tak", "do:", 300, 92, 30, 20, ""},
    {R "kom_pitBR_status_centrum_do_d", kCombobox, R "pan_pitBR_status_art17_tak", "", 330, 90, 52, 24, DNI ";tab=4"},
    {R "kom_pitBR_status_centrum_do_m", kCombobox, R "pan_pitBR_status_art17_tak", "", 386, 90, 52, 24,
     MIESIACE ";tab=5"},
    {R "lab_pitBR_status_centrum_do_r", kLabel, R "pan_pitBR_status_art17_tak", "", 444, 92, 40, 20, ""},
    {R "ster_caly_rok", kButton, R "pan_pitBR_status_art17_tak", "", 500, 90, 100, 24, ""},

    {R "pan_pitbr_micro_1", kPanel, "", "", 0, 3, 760, 80, "top;hidden;tab=3"},
    {R "lab_micro", kLabel, R "pan_pitbr_micro_1",
     "Podatnik jest mikroprzedsiębiorcą, małym lub średnim przedsiębiorcą w rozumieniu przepisów o swobodzie "
     "działalności gospodarczej",
     16, 8, 720, 40, "wrap"},
    {R "kom_pitbr_micro_1", kRadio, R "pan_pitbr_micro_1", "tak", 40, 50, 80, 22, "tab=0"},
    {R "kom_pitbr_micro_2", kRadio, R "pan_pitbr_micro_1", "nie", 130, 50, 80, 22, "tab=1"},

    {R "pan_pit36_koszty_info_pod", kPanel, "", "", 0, 4, 760, 100, "top;hidden;tab=4"},
    {R "lab_rodzaj_dzialalnosci", kLabel, R "pan_pit36_koszty_info_pod",
     "Określ rodzaj działalności badawczo rozwojowej:", 16, 8, 720, 20, "bold"},
    {R "pan_badania_naukowe", kPanel, R "pan_pit36_koszty_info_pod", "", 0, 34, 760, 30, "tab=0"},
    {R "lab_badania_naukowe", kLabel, R "pan_badania_naukowe", "Badania naukowe:", 40, 5, 140, 20, ""},
    {R "kom_pit36_czy_badania_naukowe_tak_pod", kRadio, R "pan_badania_naukowe", "tak", 190, 4, 80, 22, "tab=0"},
    {R "kom_pit36_czy_badania_naukowe_nie_pod", kRadio, R "pan_badania_naukowe", "nie", 280, 4, 80, 22, "tab=1"},
    {R "pan_prace_rozwojowe", kPanel, R "pan_pit36_koszty_info_pod", "", 0, 64, 760, 30, "tab=1"},
    {R "lab_prace_rozwojowe", kLabel, R "pan_prace_rozwojowe", "Prace rozwojowe:", 40, 5, 140, 20, ""},
    {R "kom_pit36_czy_prace_rozwojowe_tak_pod", kRadio, R "pan_prace_rozwojowe", "tak", 190, 4, 80, 22, "tab=0"},
    {R "kom_pit36_czy_prace_rozwojowe_nie_pod", kRadio, R "pan_prace_rozwojowe", "nie", 280, 4, 80, 22, "tab=1"},

    {R "pan_pit36_czy_badania_naukowe_pod", kPanel, "", "", 0, 5, 760, 104, "top;hidden;tab=5"},
    {R "lab_rodzaj_badan", kLabel, R "pan_pit36_czy_badania_naukowe_pod", "Rodzaj badań naukowych:", 16, 8, 300, 20,
     "bold"},
    {R "kom_pit36_rodzaj_badan_podstawowe_pod", kCheckbox, R "pan_pit36_czy_badania_naukowe_pod", "podstawowe", 40,
     36, 140, 22, "tab=0"},
    {R "kom_pit36_rodzaj_badan_aplikacyjne_pod", kCheckbox, R "pan_pit36_czy_badania_naukowe_pod", "aplikacyjne",
     190, 36, 140, 22, "tab=1"},
    {R "pan_pit36_liczba_jednostek_pod", kPanel, R "pan_pit36_czy_badania_naukowe_pod", "", 0, 64, 760, 36,
     "hidden;tab=2"},
    {R "lab_liczba_jednostek", kLabel, R "pan_pit36_liczba_jednostek_pod", "Liczba jednostek naukowych:", 40, 8, 200,
     20, ""},
    {R "ster_pit36_liczba_jednostek_pod", kIntSpin, R "pan_pit36_liczba_jednostek_pod", "", 250, 5, 70, 24,
     "min=0;max=30;tab=0"},
};

// The panels the answers show or hide, in their order.
const char* const kPanele[] = {R "pan_pitBR_status_art17_tak", R "pan_pitbr_micro_1", R "pan_pit36_koszty_info_pod",
                               R "pan_pit36_czy_badania_naukowe_pod", R "pan_pit36_liczba_jednostek_pod"};
// The period combos in a fixed order: from-day, from-month, to-day, to-month. UstawOkres and
// czyCalyRokBR index this array in step with their own four values, so the order must not change.
const char* const kOkres[] = {R "kom_pitBR_status_centrum_od_d", R "kom_pitBR_status_centrum_od_m",
                              R "kom_pitBR_status_centrum_do_d", R "kom_pitBR_status_centrum_do_m"};

// ---------------------------------------------------------------- the unit card

#define J "kre_DaneJednostkiNaukowej_kom_pitBR_jednostka_"

// A field of the unit card and the stem of the PIT/BR cells of its row.
struct PoleJednostki {
    // Name of the control on the unit card that TekstPola reads.
    const char* kontrolka;
    // Cell stem in the PIT/BR copy; the card's row number is appended, so this stem and row 2 give
    // "kom_pitbr_nazwa_jn_2".
    const char* komorka;
};
// Pairs each unit field with its cell. The unit card uses this table to write its row, and the
// relief step uses it to empty rows, so both go through the same pairs.
const PoleJednostki kPolaJednostki[] = {
    {J "nazwa", "kom_pitbr_nazwa_jn_"},         {J "kraj", "kom_pitbr_kraj_jn_"},
    {J "wojewodztwo", "kom_pitbr_wojew_jn_"},   {J "miejscowosc", "kom_pitbr_miasto_jn_"},
    {J "powiat", "kom_pitbr_powiat_jn_"},       {J "gmina", "kom_pitbr_gmina_jn_"},
    {J "ulica", "kom_pitbr_ulica_jn_"},         {J "nr_domu", "kom_pitbr_nrdomu_jn_"},
    {J "nr_lokalu", "kom_pitbr_nrlokalu_jn_"},  {J "kod_poczt", "kom_pitbr_kod_poczt_jn_"},
};

// Items of the province combo; TekstPola passes the chosen text into the cell as it stands.
#define WOJ                                                                                                         \
    "items=dolnośląskie|kujawsko-pomorskie|lubelskie|lubuskie|łódzkie|małopolskie|mazowieckie|opolskie|podkarpackie|" \
    "podlaskie|pomorskie|śląskie|świętokrzyskie|warmińsko-mazurskie|wielkopolskie|zachodniopomorskie"

// Controls of the unit card, named through J so they match kPolaJednostki. The country field is a
// string combo whose drop-down is assigned in TworzKontrolki, the province field is a plain combo,
// and the rest are mask edits with length limits.
const KontrolkaKroku kKontrolkiJednostki[] = {
    {"kre_DaneJednostkiNaukowej_pan_dane", kPanel, "", "", 0, 0, 760, 340, "top;tab=0"},
    {"kre_DaneJednostkiNaukowej_lab_naglowek", kLabel, "kre_DaneJednostkiNaukowej_pan_dane",
     "Dane jednostki naukowej", 16, 8, 720, 20, "bold"},
    {"kre_DaneJednostkiNaukowej_lab_nazwa", kLabel, "kre_DaneJednostkiNaukowej_pan_dane", "Nazwa pełna:", 40, 40,
     150, 20, ""},
    {J "nazwa", kMaskEdit, "kre_DaneJednostkiNaukowej_pan_dane", "", 200, 38, 520, 24, "maxlen=128;tab=0"},
    {"kre_DaneJednostkiNaukowej_lab_kraj", kLabel, "kre_DaneJednostkiNaukowej_pan_dane", "Kraj:", 40, 70, 150, 20,
     ""},
    {J "kraj", kComboString, "kre_DaneJednostkiNaukowej_pan_dane", "", 200, 68, 260, 24, "readonly;tab=1"},
    {"kre_DaneJednostkiNaukowej_lab_wojewodztwo", kLabel, "kre_DaneJednostkiNaukowej_pan_dane", "Województwo:", 40,
     100, 150, 20, ""},
    {J "wojewodztwo", kCombobox, "kre_DaneJednostkiNaukowej_pan_dane", "", 200, 98, 260, 24, WOJ ";tab=2"},
    {"kre_DaneJednostkiNaukowej_lab_powiat", kLabel, "kre_DaneJednostkiNaukowej_pan_dane", "Powiat:", 40, 130, 150,
     20, ""},
    {J "powiat", kMaskEdit, "kre_DaneJednostkiNaukowej_pan_dane", "", 200, 128, 260, 24, "maxlen=30;tab=3"},
    {"kre_DaneJednostkiNaukowej_lab_gmina", kLabel, "kre_DaneJednostkiNaukowej_pan_dane", "Gmina", 40, 160, 150, 20,
     ""},
    {J "gmina", kMaskEdit, "kre_DaneJednostkiNaukowej_pan_dane", "", 200, 158, 260, 24, "maxlen=30;tab=4"},
    {"kre_DaneJednostkiNaukowej_lab_ulica", kLabel, "kre_DaneJednostkiNaukowej_pan_dane", "Ulica:", 40, 190, 150, 20,
     ""},
    {J "ulica", kMaskEdit, "kre_DaneJednostkiNaukowej_pan_dane", "", 200, 188, 260, 24, "maxlen=30;tab=5"},
    {"kre_DaneJednostkiNaukowej_lab_nr_domu", kLabel, "kre_DaneJednostkiNaukowej_pan_dane", "Nr domu:", 40, 220, 150,
     20, ""},
    {J "nr_domu", kMaskEdit, "kre_DaneJednostkiNaukowej_pan_dane", "", 200, 218, 90, 24, "maxlen=10;tab=6"},
    {"kre_DaneJednostkiNaukowej_lab_nr_lokalu", kLabel, "kre_DaneJednostkiNaukowej_pan_dane", "Nr lokalu:", 310, 220,
     80, 20, ""},
    {J "nr_lokalu", kMaskEdit, "kre_DaneJednostkiNaukowej_pan_dane", "", 390, 218, 70, 24, "maxlen=10;tab=7"},
    {"kre_DaneJednostkiNaukowej_lab_miejscowosc", kLabel, "kre_DaneJednostkiNaukowej_pan_dane", "Miejscowość:", 40,
     250, 150, 20, ""},
    {J "miejscowosc", kMaskEdit, "kre_DaneJednostkiNaukowej_pan_dane", "", 200, 248, 260, 24, "maxlen=30;tab=8"},
    {"kre_DaneJednostkiNaukowej_lab_kod_poczt", kLabel, "kre_DaneJednostkiNaukowej_pan_dane", "Kod pocztowy:", 40,
     280, 150, 20, ""},
    {J "kod_poczt", kMaskEdit, "kre_DaneJednostkiNaukowej_pan_dane", "", 200, 278, 90, 24, "maxlen=6;tab=9"},
};

// The text of a unit field as it goes into its cell.
QString TekstPola(const TwzfmKreatorKrok& karta, const char* nazwa)
{
    // Tries the control as a mask edit, then as a combo; anything else is read as the string
    // combo, which in this table is only the country field.
    const QString n = QLatin1String(nazwa);
    if (auto* e = karta.Kontrolka<TSCMaskEdit>(n))
        return e->Text();
    if (auto* c = karta.Kontrolka<TSCCombobox>(n))
        return c->Text();
    return karta.K<TVevavuComboString>(n)->Value();
}

// Every relief step removes only the steps it inserted: its own return and
// person. The steps of the other person's relief stand on the same road.
void UsunKrokiUlgi(TwzfmKreatorKrok& krok, std::initializer_list<const char*> ramki)
{
    TKreatorLista& lista = krok.Kroki();
    // For each frame name, walks the road from the end so that Delete(i) shifts only steps already
    // checked. A step is removed only when its frame name, person and return all match the calling
    // step.
    for (const char* ramka : ramki)
        for (int i = lista.Count() - 1; i >= 0; --i) {
            TwzfmKreatorKrok* k = lista.GetFrame(i);
            if (k && k->Name() == QLatin1String(ramka) && k->TypPodatnika() == krok.TypPodatnika() &&
                k->Deklaracja() == krok.Deklaracja())
                lista.Delete(i);
        }
}

} // namespace

// ---------------------------------------------------------------- shared

TfmKreatorKrok_OdliczenieKosztowBadawczych* KrokUlgiBadawczej(const TwzfmKreatorKrok& krok)
{
    // Looks up the relief step by frame name, person and return with number 0. dynamic_cast turns
    // a frame of any other class into nullptr.
    TKreatorLista& lista = krok.Kroki();
    return dynamic_cast<TfmKreatorKrok_OdliczenieKosztowBadawczych*>(lista.GetFrame(
        lista.IndexOf(QLatin1String(kRamkaUlgiBadawczej), krok.TypPodatnika(), krok.Deklaracja(), 0)));
}

TVXTReport* ZalacznikBR(const TwzfmKreatorKrok& krok, int numer)
{
    // Delegates to ZalacznikKarty with the PIT/BR form; copy 0 is the one that holds the relief
    // answers.
    return ZalacznikKarty(krok, dPITBR, numer);
}

QString OsobaBR(const TwzfmKreatorKrok& krok)
{
    // The trailing space lets callers append the bracketed return name directly, as GetNazwa does.
    return krok.TypPodatnika() == tpMalzonek ? QStringLiteral("małż. ") : QStringLiteral("pod. ");
}

// ---------------------------------------------------------------- the relief step

TfmKreatorKrok_OdliczenieKosztowBadawczych::TfmKreatorKrok_OdliczenieKosztowBadawczych(const KontekstKroku& k)
    : TwzfmKreatorKrok(k)
{
    // The widgets must be built from the table before any K lookup below, because every lookup
    // goes by name.
    Zbuduj(kKontrolki);
    TylkoStrzalki(*this, QStringLiteral(R "ster_pit36_liczba_jednostek_pod"));
    // A click on any answer that can change which panels show re-runs UstawWidocznoscPaneli.
    for (const char* n : {R "ster_pit36_czy_koszty_tak_pod", R "ster_pit36_czy_koszty_nie_pod",
                          R "kom_pit36_czy_badania_naukowe_tak_pod", R "kom_pit36_czy_badania_naukowe_nie_pod",
                          R "kom_pit36_czy_prace_rozwojowe_tak_pod", R "kom_pit36_czy_prace_rozwojowe_nie_pod"})
        connect(K<TSCRadioButton>(QLatin1String(n)), &TSCRadioButton::OnClick, this,
                [this] { UstawWidocznoscPaneli(); });
    for (const char* n : {R "kom_pit36_rodzaj_badan_podstawowe_pod", R "kom_pit36_rodzaj_badan_aplikacyjne_pod"})
        connect(K<TSCCheckbox>(QLatin1String(n)), &TSCCheckbox::OnClick, this, [this] { UstawWidocznoscPaneli(); });
    // The art. 17 status also decides whether the period can be edited, so these two radios
    // refresh both the panels and the period.
    for (const char* n : {R "kom_pitBR_status_art17_tak", R "kom_pitBR_status_art17_nie"})
        connect(K<TSCRadioButton>(QLatin1String(n)), &TSCRadioButton::OnClick, this, [this] {
            UstawWidocznoscPaneli();
            UstawOkresCentrum();
        });
    auto* calyRok = K<TVevavuButton>(QStringLiteral(R "ster_caly_rok"));
    UstawTekstPrzycisku(calyRok, QStringLiteral("cały rok"));
    // The whole-year button fills 1 January to 31 December, the same four texts that czyCalyRokBR
    // compares against.
    connect(calyRok, &TVevavuButton::OnClick, this, [this] { UstawOkres("1", "1", "31", "12"); });
}

QString TfmKreatorKrok_OdliczenieKosztowBadawczych::GetNazwa()
{
    // Joins label, person and return: a spouse's step reads "Koszty bad-rozw. małż. (" followed by
    // the return name and ")".
    return QStringLiteral("Koszty bad-rozw. ") + OsobaBR(*this) + QLatin1Char('(') + NazwaDeklaracji(Deklaracja()) +
           QLatin1Char(')');
}

void TfmKreatorKrok_OdliczenieKosztowBadawczych::InitControls()
{
    TwzfmKreatorKrok::InitControls();
    UstawAdresyLinkow(*this);
    // The year of both period dates is fixed to the tax year and shown as a label; only the day
    // and month can be chosen.
    for (const char* n : {R "lab_pitBR_status_centrum_od_r", R "lab_pitBR_status_centrum_do_r"})
        K<TSCLabel>(QLatin1String(n))->setText(QString::number(RokPodatkowy));
    // The relief question panel always shows; its text names the return and says whether it is for
    // the taxpayer or the spouse.
    PokazKontrolke(*this, QStringLiteral(R "pan_pit36_czy_koszty_pod"), true);
    K<TSCLabel>(QStringLiteral(R "lab_pit36_czy_koszty_pod"))
        ->setText(QStringLiteral("Czy chcesz skorzystać z ulgi badawczo rozwojowej do ") +
                  NazwaDeklaracji(Deklaracja()) + QStringLiteral(" dla ") +
                  (TypPodatnika() == tpMalzonek ? QStringLiteral("małżonka") : QStringLiteral("podatnika")) +
                  QLatin1Char('?'));
    // Refreshes panels and period state from the current answers, so a step reopened with set
    // answers shows the matching panels.
    UstawWidocznoscPaneli();
    UstawOkresCentrum();
}

void TfmKreatorKrok_OdliczenieKosztowBadawczych::InitValues()
{
    TwzfmKreatorKrok::InitValues();
    // Default answers: centre status yes, relief no, micro-or-SME yes, research yes, development
    // work yes, basic research ticked, period the whole year. With relief no, every dependent
    // panel stays hidden until the user answers yes.
    for (const char* n : {R "kom_pitBR_status_art17_tak", R "ster_pit36_czy_koszty_nie_pod", R "kom_pitbr_micro_1",
                          R "kom_pit36_czy_badania_naukowe_tak_pod", R "kom_pit36_czy_prace_rozwojowe_tak_pod"})
        K<TSCRadioButton>(QLatin1String(n))->SetChecked(true);
    K<TSCCheckbox>(QStringLiteral(R "kom_pit36_rodzaj_badan_podstawowe_pod"))->SetChecked(true);
    UstawOkres("1", "1", "31", "12");
    // Boxes set from code run no handler.
    UstawWidocznoscPaneli();
    UstawOkresCentrum();
}

void TfmKreatorKrok_OdliczenieKosztowBadawczych::UstawWidocznoscPaneli()
{
    // Hides all five dependent panels first and then shows only what the answers call for, so no
    // panel from an earlier answer stays visible. Example: relief yes, status no, research yes,
    // basic unticked shows the status, activity and research-kind panels and keeps the unit count
    // hidden; status yes shows the micro panel and no research-kind panel instead.
    for (const char* p : kPanele)
        PokazKontrolke(*this, QLatin1String(p), false);
    if (Ulga()) {
        PokazKontrolke(*this, QStringLiteral(R "pan_pitBR_status_art17_tak"), true);
        PokazKontrolke(*this, QStringLiteral(R "pan_pit36_koszty_info_pod"), true);
        // Research kind and unit count are asked only without the centre status and only when
        // scientific research is done.
        if (!Status() && Zaznaczona(R "kom_pit36_czy_badania_naukowe_tak_pod")) {
            PokazKontrolke(*this, QStringLiteral(R "pan_pit36_czy_badania_naukowe_pod"), true);
            PokazKontrolke(*this, QStringLiteral(R "pan_pit36_liczba_jednostek_pod"),
                           Zaznaczona(R "kom_pit36_rodzaj_badan_podstawowe_pod"));
        }
        if (Status())
            PokazKontrolke(*this, QStringLiteral(R "pan_pitbr_micro_1"), true);
    }
    // UporzadkujPanele is called once the visibility of every panel is settled.
    UporzadkujPanele();
}

void TfmKreatorKrok_OdliczenieKosztowBadawczych::UstawOkresCentrum()
{
    // The period combos and the whole-year button are enabled only while the status answer is yes;
    // disabled combos keep their text, but PrzepiszDoAktywnych writes no dates then.
    const bool tak = Status();
    for (const char* n : kOkres)
        K<QWidget>(QLatin1String(n))->setEnabled(tak);
    K<QWidget>(QStringLiteral(R "ster_caly_rok"))->setEnabled(tak);
}

void TfmKreatorKrok_OdliczenieKosztowBadawczych::UstawOkres(const char* odD, const char* odM, const char* doD,
                                                           const char* doM)
{
    // teksty lines up with kOkres index by index: from-day, from-month, to-day, to-month.
    const char* teksty[] = {odD, odM, doD, doM};
    for (int i = 0; i < 4; ++i)
        K<TSCCombobox>(QLatin1String(kOkres[i]))->SetText(QLatin1String(teksty[i]));
}

bool TfmKreatorKrok_OdliczenieKosztowBadawczych::czyCalyRokBR() const
{
    // Compares the combo texts as strings, so only exactly "1", "1", "31", "12" count as the whole
    // year.
    const char* caly[] = {"1", "1", "31", "12"};
    for (int i = 0; i < 4; ++i)
        if (K<TSCCombobox>(QLatin1String(kOkres[i]))->Text() != QLatin1String(caly[i]))
            return false;
    return true;
}

bool TfmKreatorKrok_OdliczenieKosztowBadawczych::Zaznaczona(const char* nazwa) const
{
    // The namespace qualification calls the free function of the same name; unqualified, the name
    // would find this member and recurse.
    return ::davevo::Zaznaczona(this, QLatin1String(nazwa));
}

bool TfmKreatorKrok_OdliczenieKosztowBadawczych::Widoczny(const char* panel) const
{
    return Widoczna(this, QLatin1String(panel));
}

// Ulga, Status and Mikro read only the yes radio of each pair and do not check whether its panel
// shows, so callers that care must also test visibility.
bool TfmKreatorKrok_OdliczenieKosztowBadawczych::Ulga() const { return Zaznaczona(R "ster_pit36_czy_koszty_tak_pod"); }
bool TfmKreatorKrok_OdliczenieKosztowBadawczych::Status() const { return Zaznaczona(R "kom_pitBR_status_art17_tak"); }
bool TfmKreatorKrok_OdliczenieKosztowBadawczych::Mikro() const { return Zaznaczona(R "kom_pitbr_micro_1"); }

int TfmKreatorKrok_OdliczenieKosztowBadawczych::Jednostki() const
{
    // Returns 0 unless the unit-count panel shows and basic research is ticked; the spinner itself
    // allows 0 to 30.
    if (!Widoczny(R "pan_pit36_liczba_jednostek_pod") || !Zaznaczona(R "kom_pit36_rodzaj_badan_podstawowe_pod"))
        return 0;
    return Liczba(this, QStringLiteral(R "ster_pit36_liczba_jednostek_pod"));
}

int TfmKreatorKrok_OdliczenieKosztowBadawczych::DodajNastepneKroki(bool czyRekursywnie)
{
    // Inserts under this step in a fixed order: cost data, then kinds of activity when relief and
    // status are yes, then company data, then one unit card per unit. The activity panel shows
    // only with relief yes, so without the relief only the base class adds steps. Example: relief
    // yes, status no and 2 units insert the cost step, the company step and unit cards 0 and 1.
    TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
    WstawianieKrokow w(*this, czyRekursywnie);
    const WstawianieKrokow::Opcje opcje{.parent = ListIndex()};
    const bool dzialalnosc = Widoczny(R "pan_pit36_koszty_info_pod");
    if (dzialalnosc)
        w.Wstaw(QLatin1String(kRamkaKosztowBadawczych), TypPodatnika(), Deklaracja(), 0, opcje);
    if (Ulga() && Status())
        w.Wstaw(QLatin1String(kRamkaRodzajowDzialalnosciBR), TypPodatnika(), Deklaracja(), 0, opcje);
    if (dzialalnosc)
        w.Wstaw(QLatin1String(kRamkaSpolkiBR), TypPodatnika(), Deklaracja(), 0, opcje);
    // Numbers the unit cards 0 to Jednostki()-1; each card maps its number to a copy and a row
    // through KopiaKarty and WierszKarty.
    for (int n = 0; n < Jednostki(); ++n)
        w.Wstaw(QLatin1String(kRamkaJednostkiNaukowej), TypPodatnika(), Deklaracja(), n, opcje);
    return w.Wynik();
}

void TfmKreatorKrok_OdliczenieKosztowBadawczych::DeleteKroki()
{
    // This list must cover every frame DodajNastepneKroki can insert, or a step would stay on the
    // road after its answer changed.
    TwzfmKreatorKrok::DeleteKroki();
    UsunKrokiUlgi(*this,
                  {kRamkaKosztowBadawczych, kRamkaRodzajowDzialalnosciBR, kRamkaSpolkiBR, kRamkaJednostkiNaukowej});
}

void TfmKreatorKrok_OdliczenieKosztowBadawczych::UpdateKrok()
{
    TwzfmKreatorKrok::UpdateKrok();
    // A spouse's relief on a joint PIT-36 keeps its own copies under the
    // taxpayer's return; the taxpayer's copies stay as they are.
    const TTypPodatnika host = Deklaracja() == dPIT36 ? tpPodatnik : TypPodatnika();
    // Removes all of this person's copies before adding new ones, so the count always follows the
    // current unit count; with relief no, none remain.
    UsunZalaczniki(*this, Deklaracja(), host, dPITBR, TypPodatnika());
    if (!Ulga())
        return;
    // Keeps at least one copy even with no units, because the relief answers go into copy 0;
    // KopieNaKarty turns the unit count into a copy count.
    const int kopie = std::max(1, KopieNaKarty(Jednostki()));
    DodajZalaczniki(*this, Deklaracja(), host, dPITBR, TypPodatnika(), kopie);
}

void TfmKreatorKrok_OdliczenieKosztowBadawczych::PrzepiszDoAktywnych()
{
    TwzfmKreatorKrok::PrzepiszDoAktywnych();
    if (!Ulga())
        return;
    // Answers go only into copy 0; if there is none, nothing is written.
    TVXTReport* z = ZalacznikBR(*this, 0);
    if (!z)
        return;
    const bool status = Status();
    // Each radio of a pair is written to its own cell, so both cells are false when neither radio
    // is checked.
    z->GetCell(QStringLiteral("kom_pitBR_status_art17_tak"))->SetAsBoolean(status);
    z->GetCell(QStringLiteral("kom_pitBR_status_art17_nie"))->SetAsBoolean(Zaznaczona(R "kom_pitBR_status_art17_nie"));
    // A day and month that make no date of the tax year leave the date as
    // it was; an empty one writes no date.
    auto data = [&](const char* komorka, const char* dzien, const char* miesiac) {
        const QString d = K<TSCCombobox>(QLatin1String(dzien))->Text();
        const QString m = K<TSCCombobox>(QLatin1String(miesiac))->Text();
        TVXTCustomCell* c = z->GetCell(QLatin1String(komorka));
        if (!status || d.isEmpty() || m.isEmpty()) {
            c->SetAsDate(0);
            return;
        }
        // The year always comes from RokPodatkowy: day "15" and month "3" give 15 March of the tax
        // year, stored as a day count through dayCountFromDate.
        const QDate dt(RokPodatkowy, m.toInt(), d.toInt());
        if (dt.isValid())
            c->SetAsDate(dayCountFromDate(dt));
    };
    data("kom_pitBR_status_centrum_od", R "kom_pitBR_status_centrum_od_d", R "kom_pitBR_status_centrum_od_m");
    data("kom_pitBR_status_centrum_do", R "kom_pitBR_status_centrum_do_d", R "kom_pitBR_status_centrum_do_m");
    // The micro answer is written only while its panel shows, that is with relief and status yes;
    // otherwise both cells are false.
    const bool mikro = Widoczny(R "pan_pitbr_micro_1");
    z->GetCell(QStringLiteral("kom_pitbr_micro_1"))->SetAsBoolean(mikro && Zaznaczona(R "kom_pitbr_micro_1"));
    z->GetCell(QStringLiteral("kom_pitbr_micro_2"))->SetAsBoolean(mikro && Zaznaczona(R "kom_pitbr_micro_2"));
    const bool badania = Zaznaczona(R "kom_pit36_czy_badania_naukowe_tak_pod");
    z->GetCell(QStringLiteral("kom_pitbr_badania_naukowe_1"))->SetAsBoolean(badania);
    z->GetCell(QStringLiteral("kom_pitbr_badania_naukowe_2"))
        ->SetAsBoolean(Zaznaczona(R "kom_pit36_czy_badania_naukowe_nie_pod"));
    z->GetCell(QStringLiteral("kom_pitbr_prace_rozwojowe_1"))
        ->SetAsBoolean(Zaznaczona(R "kom_pit36_czy_prace_rozwojowe_tak_pod"));
    z->GetCell(QStringLiteral("kom_pitbr_prace_rozwojowe_2"))
        ->SetAsBoolean(Zaznaczona(R "kom_pit36_czy_prace_rozwojowe_nie_pod"));
    // Research kinds are written only when there is no status and research is yes, the same rule
    // UstawWidocznoscPaneli uses to show them.
    const bool rodzaj = !status && badania;
    z->GetCell(QStringLiteral("kom_pitbr_rodzaj_badan_1"))
        ->SetAsBoolean(rodzaj && Zaznaczona(R "kom_pit36_rodzaj_badan_podstawowe_pod"));
    z->GetCell(QStringLiteral("kom_pitbr_rodzaj_badan_2"))
        ->SetAsBoolean(rodzaj && Zaznaczona(R "kom_pit36_rodzaj_badan_aplikacyjne_pod"));
    // A copy added again brings back the rows it held: the rows of units no
    // longer asked for (a removed card, a lower count) are emptied, the
    // cards then write theirs.
    const int jednostki = Jednostki();
    // Walks the copies from 0 until ZalacznikBR finds none. Row w of copy c holds unit
    // c*kWierszyKopii+w-1, and a row whose unit index is not below the count is emptied. With
    // three rows to a copy and 4 units, copy 1 keeps row 1 (unit 3) and empties rows 2 and 3.
    for (int kopia = 0;; ++kopia) {
        TVXTReport* zal = ZalacznikBR(*this, kopia);
        if (!zal)
            break;
        for (int wiersz = 1; wiersz <= kWierszyKopii; ++wiersz)
            if (kopia * kWierszyKopii + wiersz - 1 >= jednostki)
                for (const PoleJednostki& p : kPolaJednostki)
                    zal->GetCell(QLatin1String(p.komorka) + QString::number(wiersz))->SetAsString(QString());
    }
}

// ---------------------------------------------------------------- the unit card

// One scientific unit of the relief: a row of the person's PIT/BR, three
// units to a copy.
class TfmKreatorKrok_DaneJednostkiNaukowej final : public TwzfmKreatorKrok {
public:
    // The remove button passes this card, the relief step and that step's unit-count spinner to
    // UsunKarte; if no relief step is found, it does nothing.
    explicit TfmKreatorKrok_DaneJednostkiNaukowej(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kKontrolkiJednostki);
        PrzyciskUsunKarte(*this, [this] {
            if (TfmKreatorKrok_OdliczenieKosztowBadawczych* ulga = KrokUlgiBadawczej(*this))
                UsunKarte(*this, *ulga, ulga->K<QWidget>(QStringLiteral(R "ster_pit36_liczba_jednostek_pod")));
        });
    }

    // Uses the unit's trimmed name when one is given, else its number counted from 1: card 0
    // without a name reads "1 jednostka naukowa " followed by person and return.
    QString GetNazwa() override
    {
        const QString koniec = OsobaBR(*this) + QLatin1Char('(') + NazwaDeklaracji(Deklaracja()) + QLatin1Char(')');
        const QString nazwa = K<TSCMaskEdit>(QStringLiteral(J "nazwa"))->Text().trimmed();
        if (!nazwa.isEmpty())
            return (nazwa + QLatin1Char(' ') + koniec).trimmed();
        return (QString::number(Numer() + 1) + QStringLiteral(" jednostka naukowa ") + koniec).trimmed();
    }

    // Focus moves to the name field after the base class has set its own.
    void UstawFokus() override
    {
        TwzfmKreatorKrok::UstawFokus();
        K<TSCMaskEdit>(QStringLiteral(J "nazwa"))->setFocus();
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        // A new card starts with the country set to POLSKA.
        K<TVevavuComboString>(QStringLiteral(J "kraj"))->SetValue(QStringLiteral("POLSKA"));
    }

    void TworzKontrolki() override
    {
        TwzfmKreatorKrok::TworzKontrolki();
        // The country combo gets its drop-down browser only once the controls exist.
        K<TVevavuComboString>(QStringLiteral(J "kraj"))->AssignDropDownControl(new TfrmKrajeBrow(this));
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Card n writes to copy KopiaKarty(n), row WierszKarty(n); if that copy is missing,
        // nothing is written.
        TVXTReport* z = ZalacznikBR(*this, KopiaKarty(Numer()));
        if (!z)
            return;
        const QString wiersz = QString::number(WierszKarty(Numer()));
        // Each field goes into the cell named by its stem and the row number, always as text.
        for (const PoleJednostki& p : kPolaJednostki)
            z->GetCell(QLatin1String(p.komorka) + wiersz)->SetAsString(TekstPola(*this, p.kontrolka));
    }
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_OdliczenieKosztowBadawczych)
DAVEVO_KROK(TfmKreatorKrok_DaneJednostkiNaukowej)
