/*
 * Builds the step for deductions from income on PIT/O. Each deduction is a row of kTematy, with
 * its amount controls, its PIT/O cells and a mask of the return kinds that take it. Okno builds
 * the panel table once: a taxpayer and a spouse panel per topic, plus the IKZE limit and
 * explanation panels. InitControls hides every panel and then shows those claimed on the
 * relief-sources step, for each selected return that holds this step's PIT/O. The MAX, copy and
 * exit handlers cap or fill the amounts. CheckRestricted shows the capped cell values back, and
 * PrzepiszDoAktywnych writes each claimed amount, or 0, into every such PIT/O.
 */
#include "data/parametry_podatkowe.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/kreator_lista.h"
#include "wizard/odczyt_krokow.h"
#include "wizard/sumy_krokow.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/ulgi_odliczenia.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <algorithm>
#include <string>

namespace davevo {

namespace {

// Prefix of every control on this step. The PIT/O cells use the names without it.
#define OD "kre_OdliczeniaOdDochodu_"

// The kinds of return that carry PIT/O, as bits of a topic's mask.
enum : unsigned { F36 = 1, F37 = 2, F28 = 4, F36L = 8, FWszystkie = F36 | F37 | F28 | F36L };

// Maps a return kind to its bit. Any other kind gives 0, so no topic mask matches it. For example,
// dPIT28 gives 4, and a mask F36|F37|F28 (7) ANDed with it is non-zero, so the topic applies.
unsigned Bit(TDeklaracja forma)
{
    switch (forma) {
    case dPIT36:
        return F36;
    case dPIT37:
        return F37;
    case dPIT28:
        return F28;
    case dPIT36L:
        return F36L;
    default:
        return 0;
    }
}

// One deduction from income: the box of the relief-sources step that claims
// it, its two amounts (taxpayer, spouse), the PIT/O cells they go to, the
// kinds of return that take it, and whether PIT-36L shows its capped value.
struct Temat {
    const char* pole;  // after "kre_ZrodlaUlgOdliczen_"
    const char* temat; // the panels "pan_pitO_<temat>_podatnik" and "_malzonek"
    const char* pod;   // the amounts, after "kre_OdliczeniaOdDochodu_"
    const char* mal;
    // These are the PIT/O cells. For union dues, monuments and shares they differ from the control
    // names: the controls end in "_pod" and "_malz", the cells in "_podatnik" and "_malzonek".
    const char* komorkaPod;
    const char* komorkaMal;
    // This is the bold question at the top of the taxpayer panel. Spouse panels have none.
    const char* pytanie;
    // Set of Bit values; a topic is offered and written only for carriers whose bit is set here.
    unsigned formy;
    // Checked only in CheckRestricted. When false, a PIT-36L carrier leaves the topic's field as
    // typed.
    bool odczytNa36L;
};

// The row order must match the index enum that follows: Okno, Kwota and the handlers pick topics
// by that index. For example, kIKZE is 4, which is the fifth row, "IKZE".
const Temat kTematy[] = {
    {"ster_dochod_cele_rehabilitacyjne", "rehabilitacja", "kom_pitO_rehabilitacja_podatnik",
     "kom_pitO_rehabilitacja_malzonek", "kom_pitO_rehabilitacja_podatnik", "kom_pitO_rehabilitacja_malzonek",
     "Podaj kwotę wydatków na cele rehabilitacyjne", F36 | F37 | F28, false},
    {"ster_dochod_zwrot_swiadczen", "zwrot_swiadczen", "kom_pitO_zwrot_swiadczen_podatnik",
     "kom_pitO_zwrot_swiadczen_malzonek", "kom_pitO_zwrot_swiadczen_podatnik", "kom_pitO_zwrot_swiadczen_malzonek",
     "Podaj kwotę zwróconych nienależnie pobranych świadczeń", F36 | F37 | F28, false},
    {"ster_dochod_internet", "internet", "kom_pitO_internet_podatnik", "kom_pitO_internet_malzonek",
     "kom_pitO_internet_podatnik", "kom_pitO_internet_malzonek", "Podaj kwotę wydatków na internet", F36 | F37 | F28,
     false},
    {"ster_dochod_technologie", "nowe_technologie", "kom_pitO_nowe_technologie_podatnik",
     "kom_pitO_nowe_technologie_malzonek", "kom_pitO_nowe_technologie_podatnik", "kom_pitO_nowe_technologie_malzonek",
     "Podaj kwotę wydatków na realizację przedsięwzięcia termomodernizacyjnego", FWszystkie, true},
    {"ster_dochod_IKZE", "IKZE", "kom_pitO_IKZE_podatnik", "kom_pitO_IKZE_malzonek", "kom_pitO_IKZE_podatnik",
     "kom_pitO_IKZE_malzonek", "Podaj kwotę wpłat na indywidualne konto zabezpieczenia emerytalnego (IKZE)",
     FWszystkie, true},
    {"ster_pitO_skl_czlonkowskie_podatnik", "skl_czlonkowskie", "kom_pitO_skl_czlonkowskie_podatnik_pod",
     "kom_pitO_skl_czlonkowskie_podatnik_malz", "kom_pitO_skl_czlonkowskie_podatnik",
     "kom_pitO_skl_czlonkowskie_malzonek", "Podaj kwotę składek członkowskich na rzecz związków zawodowych",
     F36 | F37 | F28, false},
    {"ster_pitO_zabytki_podatnik", "zabytki", "kom_pitO_zabytki_podatnik_pod", "kom_pitO_zabytki_podatnik_malz",
     "kom_pitO_zabytki_podatnik", "kom_pitO_zabytki_malzonek",
     "Podaj kwotę wydatków poniesionych w ramach ulgi na zabytki", FWszystkie, false},
    {"ster_pitO_udzialy_podatnik", "udzialy", "kom_pitO_udzialy_podatnik_pod", "kom_pitO_udzialy_podatnik_malz",
     "kom_pitO_udzialy_podatnik", "kom_pitO_udzialy_malzonek",
     "Podaj kwotę wydatków na inwestowanie i nabycie udziałów, akcji", F36 | F37 | F36L, false},
    {"ster_dochod_inne_ulgi", "inne", "kom_pitO_inne_podatnik", "kom_pitO_inne_malzonek", "kom_pitO_inne_podatnik",
     "kom_pitO_inne_malzonek", "Podaj rodzaj i kwotę innych ulg od dochodu", FWszystkie, true},
};

enum { kRehabilitacja, kZwrot, kInternet, kTermo, kIKZE, kSkladki, kZabytki, kUdzialy, kInne };

// Gives a reference into the table, so InitControls can recognise the IKZE topic by address.
const Temat& TematNr(int i) { return kTematy[i]; }

// Only PIT-36 and PIT-37 carry the spouse's amounts on this step. Every other kind writes and
// shows the taxpayer's side only.
bool Wspolne(TDeklaracja forma) { return forma == dPIT36 || forma == dPIT37; }

// For example, the IKZE topic with malz set gives
// "kre_OdliczeniaOdDochodu_pan_pitO_IKZE_malzonek".
std::string PanelTematu(const Temat& t, bool malz)
{
    return std::string(OD "pan_pitO_") + t.temat + (malz ? "_malzonek" : "_podatnik");
}

// The raised IKZE limit checkboxes and their panels. LimitIKZEOsoby honours a box only while its
// panel is visible.
const char* const kLimitPod = OD "ster_pitO_IKZE_chce_zwiekszyc_limit_pod";
const char* const kLimitMal = OD "ster_pitO_IKZE_chce_zwiekszyc_limit_mal";
const char* const kPanelLimituPod = OD "pan_pitO_IKZE_chce_zwiekszyc_limit_pod";
const char* const kPanelLimituMal = OD "pan_pitO_IKZE_chce_zwiekszyc_limit_mal";
const char* const kPanelIKZE = OD "pan_pitO_IKZE";
const char* const kRodzaj = OD "kom_pitO_inne_rodzaj";
// The "MAX" buttons (the spouse's thermo-modernisation one is spelt so).
const char* const kMaxTermo[] = {OD "btn_pitO_nowe_technologie_podatnik", OD "bnt_pitO_nowe_technologie_malzonek"};
// Indexed by malz: 0 is the taxpayer, 1 is the spouse.
const char* const kMaxIKZE[] = {OD "btn_pitO_IKZE_podatnik", OD "btn_pitO_IKZE_malzonek"};
// The union dues of the PIT-11 statements, and the buttons that copy them.
const char* const kSkladkiPit11[] = {OD "ster_pitO_skl_czlonkowskie_podatnik_pod",
                                     OD "ster_pitO_skl_czlonkowskie_podatnik_malz"};
// These buttons copy the matching kSkladkiPit11 sum into the person's union-dues amount.
const char* const kPrzepiszSkladki[] = {OD "btn_pitO_skl_czlonkowskie_przepisz_pod",
                                        OD "btn_pitO_skl_czlonkowskie_przepisz_malz"};

// The window: per topic a taxpayer panel with the question and a spouse
// panel, the IKZE panels with the higher-limit boxes and the explanation.
const TabelaKroku& Okno()
{
    // Built once, on the first call, and kept for all later ones. The shared tab counter gives
    // each panel the next tab and the same number in its second position field. So the panel order
    // is, per topic, taxpayer then spouse, with the IKZE taxpayer limit panel between them, and
    // the spouse limit and explanation panels after the IKZE spouse panel.
    static const TabelaKroku t = [] {
        TabelaKroku w;
        int tab = 0;
        auto panel = [&](const std::string& nazwa, int wysokosc) {
            w.Dodaj(nazwa, kPanel, "", "", 0, tab, 760, wysokosc, "top;hidden;tab=" + std::to_string(tab));
            ++tab;
        };
        for (int i = 0; i < int(std::size(kTematy)); ++i) {
            const Temat& t = kTematy[i];
            for (const bool malz : {false, true}) {
                const std::string p = PanelTematu(t, malz);
                // A spouse panel has only the amount row, at y 4 in a height of 34. A taxpayer
                // panel puts the amount at y 40 under the question, in a height of 72.
                int y = 4;
                int wysokosc = 34;
                if (!malz) {
                    y = 40;
                    wysokosc = 72;
                    // The extra heights fit the extra rows. Rehabilitation goes to 138 for the
                    // 62-high warning at y 72. Thermo-modernisation goes to 98 for the ceiling
                    // note. Dues and "other" go to 104. A spouse's dues panel goes from 34 to 66
                    // for the PIT-11 row.
                    if (i == kRehabilitacja)
                        wysokosc += 66;
                    if (i == kTermo)
                        wysokosc += 26;
                    if (i == kSkladki || i == kInne)
                        wysokosc += 32;
                } else if (i == kSkladki) {
                    wysokosc += 32;
                }
                panel(p, wysokosc);
                if (!malz) {
                    w.Dodaj(std::string(OD "lab_pitO_") + t.temat, kLabel, p, t.pytanie, 16, 8, 560, 20, "bold");
                    if (i == kInternet)
                        w.Dodaj(OD "par_Art_26_ust_1_pkt_6a", kButton, p, "", 590, 8, 20, 20);
                    if (i == kUdzialy)
                        w.Dodaj(OD "par_art_26_hc", kButton, p, "", 590, 8, 20, 20);
                }
                // The amount control is the prefix plus pod or mal. Kwota() rebuilds the same
                // name.
                const std::string kwota = std::string(OD) + (malz ? t.mal : t.pod);
                // The taxpayer label's text is replaced in InitControls once it is known whether
                // spouse panels are shown.
                w.Dodaj(std::string(OD "lab_kwota_") + t.temat + (malz ? "_malzonek" : "_podatnik"), kLabel, p, malz ? "Kwota małżonka:" : "Kwota:", 36, y + 2, 220, 20);
                w.Dodaj(kwota, kComboFloat, p, "", 260, y, 140, 24, "dec=2;tab=0");
                if (i == kTermo)
                    w.Dodaj(kMaxTermo[malz], kButton, p, "", 410, y, 60, 24);
                if (i == kIKZE)
                    w.Dodaj(kMaxIKZE[malz], kButton, p, "", 410, y, 60, 24);
                if (i == kSkladki) {
                    // The PIT-11 row sits 32 below the amount. In a taxpayer panel that puts the
                    // calculator at y 72, inside the height of 104.
                    w.Dodaj(std::string(OD "lab_pit11_") + (malz ? "malzonek" : "podatnik"), kLabel, p, "Składki wykazane w PIT-11:", 36,
                            y + 34, 220, 20);
                    w.Dodaj(kSkladkiPit11[malz], kCalculator, p, "", 260, y + 32, 140, 24, "dec=2;readonly;disabled");
                    w.Dodaj(kPrzepiszSkladki[malz], kButton, p, "", 410, y + 32, 80, 24);
                }
                // Only taxpayer panels get the rows below: the warnings, the kind-of-relief field
                // and the taxpayer's limit panel.
                if (malz)
                    continue;
                if (i == kRehabilitacja)
                    w.Dodaj(OD "labwykrzyknik_1", kLabel, p, "", 36, 72, 700, 62, "wrap");
                if (i == kTermo)
                    w.Dodaj(OD "lbl_pitO_nowe_technologie_ogranicz", kLabel, p, "", 36, 72, 700, 20, "");
                if (i == kInne) {
                    w.Dodaj(OD "lab_pitO_inne_rodzaj", kLabel, p, "Rodzaj ulg:", 36, 74, 220, 20);
                    w.Dodaj(kRodzaj, kMaskEdit, p, "", 260, 72, 460, 24, "tab=1");
                }
                if (i == kIKZE) {
                    panel(kPanelLimituPod, 30);
                    w.Dodaj(kLimitPod, kCheckbox, kPanelLimituPod,
                            "Chcę zwiększyć limit odliczenia z uwagi na samozatrudnienie podatnika", 36, 4, 600, 22);
                }
            }
            // Added after the spouse's IKZE panel, so the spouse's limit box and then the
            // explanation follow it.
            if (i == kIKZE) {
                panel(kPanelLimituMal, 30);
                w.Dodaj(kLimitMal, kCheckbox, kPanelLimituMal,
                        "Chcę zwiększyć limit odliczenia z uwagi na samozatrudnienie małżonka", 36, 4, 600, 22);
                panel(kPanelIKZE, 76);
                w.Dodaj(OD "labwykrzyknik_3", kLabel, kPanelIKZE, "", 36, 4, 700, 68, "wrap");
            }
        }
        return w;
    }();
    return t;
}

} // namespace

// The amounts of the deductions from income claimed on the relief-sources
// step, written into the PIT/O of the return that carries it; the two
// deductions with a ceiling of their own are held to it here, the others
// show the capped value the form leaves them.
class TfmKreatorKrok_OdliczeniaOdDochodu final : public TwzfmKreatorKrok {
public:
    // The MAX buttons set both the restricted value and the value to the ceiling. The IKZE ceiling
    // is the person's own, taken at click time from LimitIKZEOsoby. The copy button overwrites the
    // dues amount with the PIT-11 sum and moves focus there.
    explicit TfmKreatorKrok_OdliczeniaOdDochodu(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(Okno().Wiersze());
        for (const bool malz : {false, true}) {
            TVevavuButton* termo = K<TVevavuButton>(QLatin1String(kMaxTermo[malz]));
            UstawTekstPrzycisku(termo, QStringLiteral("MAX"));
            connect(termo, &TVevavuButton::OnClick, this,
                    [this, malz] { UstawKwote(Kwota(kTermo, malz), LimitTermomodernizacji); });
            TVevavuButton* ikze = K<TVevavuButton>(QLatin1String(kMaxIKZE[malz]));
            UstawTekstPrzycisku(ikze, QStringLiteral("MAX"));
            connect(ikze, &TVevavuButton::OnClick, this,
                    [this, malz] { UstawKwote(Kwota(kIKZE, malz), LimitIKZEOsoby(malz)); });
            TVevavuButton* przepisz = K<TVevavuButton>(QLatin1String(kPrzepiszSkladki[malz]));
            UstawTekstPrzycisku(przepisz, QStringLiteral("przepisz"));
            connect(przepisz, &TVevavuButton::OnClick, this, [this, malz] {
                TVevavuComboFloat* c = Kwota(kSkladki, malz);
                c->SetValue(K<TSCPopupCalculator>(QLatin1String(kSkladkiPit11[malz]))->Value());
                c->setFocus();
            });
            // Leaving an IKZE amount clamps it. For example, with the plain limit at 9000, an
            // entry of 12000 becomes 9000, and an entry of 5000 stays.
            connect(Kwota(kIKZE, malz), &TVevavuCombo::OnExit, this, [this, malz] {
                TVevavuComboFloat* c = Kwota(kIKZE, malz);
                c->SetValue(std::min(c->Value(), LimitIKZEOsoby(malz)));
            });
            // The thermo-modernisation amount is held to its ceiling also
            // when the amounts after it are left.
            for (int i : {kTermo, kSkladki, kZabytki, kUdzialy})
                connect(Kwota(i, malz), &TVevavuCombo::OnExit, this, [this, malz] {
                    TVevavuComboFloat* c = Kwota(kTermo, malz);
                    c->SetValue(std::min(c->Value(), LimitTermomodernizacji));
                });
        }
    }

    QString GetNazwa() override { return QStringLiteral("Odliczenia od dochodu"); }

    // Every panel is hidden first, so only panels shown again below stay visible. This holds even
    // when the selection changed since the last visit.
    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        for (const Temat& t : kTematy)
            for (const bool malz : {false, true})
                PokazKontrolke(*this, QString::fromStdString(PanelTematu(t, malz)), false);
        for (const char* p : {kPanelIKZE, kPanelLimituPod, kPanelLimituMal})
            PokazKontrolke(*this, QLatin1String(p), false);

        K<TSCLabel>(QStringLiteral(OD "labwykrzyknik_1"))
            ->setText(QStringLiteral("Należy wpisać sumę różnych typów wydatków. Odliczenia niektórych z nich są "
                                     "ograniczone kwotowo (np. utrzymanie psa asystującego, opłacenie przewoźnika osób "
                                     "niepełnosprawnych, wydatki na samochód – każde z nich do kwoty ") +
                      KwotaWNotacji(LimitRehabilitacyjnejPozycji) +
                      QStringLiteral(" zł, a wydatki na leki – jako nadwyżka ponad 100 zł w każdym z miesięcy)."));
        QString ikze = QStringLiteral("Wpłaty dokonywane na IKZE nie mogą przekroczyć kwoty odpowiadającej "
                                      "1,2-krotności przeciętnego prognozowanego wynagrodzenia miesięcznego na dany "
                                      "rok. Za ubiegły rok limit ten wynosi ") +
                       KwotaWNotacji(LimitIKZE) + QStringLiteral(" zł.");
        // On PIT-37 the self-employment sentence is left out, since the taxpayer's raised-limit
        // panel is never shown there.
        if (Deklaracja() != dPIT37)
            ikze += QStringLiteral("\r\nW przypadku samozatrudnienia limit zwiekszony jest do ") +
                    KwotaWNotacji(LimitIKZESamozatrudnieni) + QStringLiteral(" zł.");
        K<TSCLabel>(QStringLiteral(OD "labwykrzyknik_3"))->setText(ikze);
        K<TSCLabel>(QStringLiteral(OD "lbl_pitO_nowe_technologie_ogranicz"))
            ->setText(QStringLiteral("Kwota odliczenia termomodernizacyjnego nie może przekroczyć ") +
                      KwotaWNotacji(LimitTermomodernizacji) + QStringLiteral(" zł."));

        const bool M = CzyMalzonekWybrany(*this);
        for (const NosnikPitO& n : kNosnikiPitO) {
            // A carrier counts only when it holds this step's PIT/O and NosnikWybrany accepts it.
            // A topic then shows when it is claimed and the carrier's kind takes it.
            if (!PitO(n) || !NosnikWybrany(*this, n))
                continue;
            for (const Temat& t : kTematy) {
                if (!Zgloszony(n, t))
                    continue;
                PokazKontrolke(*this, QString::fromStdString(PanelTematu(t, false)), true);
                const bool ikzeTematu = &t == &TematNr(kIKZE);
                // The taxpayer's limit box is shown for every carrier kind except PIT-37. The
                // spouse's box is shown only on PIT-36, and only with a spouse.
                if (ikzeTematu && n.forma != dPIT37)
                    PokazKontrolke(*this, QLatin1String(kPanelLimituPod), true);
                if (Wspolne(n.forma) && M) {
                    PokazKontrolke(*this, QString::fromStdString(PanelTematu(t, true)), true);
                    if (ikzeTematu && n.forma == dPIT36)
                        PokazKontrolke(*this, QLatin1String(kPanelLimituMal), true);
                }
            }
        }
        // Beside the spouse's amounts the taxpayer's say whose they are.
        bool obie = false;
        // If any spouse panel ended up visible, every taxpayer amount label reads "Kwota
        // podatnika:"; otherwise each reads "Kwota:".
        for (const Temat& t : kTematy)
            obie = obie || !K<QWidget>(QString::fromStdString(PanelTematu(t, true)))->isHidden();
        for (const Temat& t : kTematy)
            K<TSCLabel>(QStringLiteral(OD "lab_kwota_") + QLatin1String(t.temat) + QStringLiteral("_podatnik"))
                ->setText(obie ? QStringLiteral("Kwota podatnika:") : QStringLiteral("Kwota:"));
        // The spouse's PIT-11 dues are filled only when a spouse is chosen. Otherwise the spouse
        // field keeps its earlier value.
        UstawSkladkiPit11(false, SumaSkladekZwiazkowychPit11(tpPodatnik));
        if (M)
            UstawSkladkiPit11(true, SumaSkladekZwiazkowychPit11(tpMalzonek));
        // The IKZE explanation follows the visibility of the taxpayer's IKZE panel.
        PokazKontrolke(*this, QLatin1String(kPanelIKZE),
                       !K<QWidget>(QString::fromStdString(PanelTematu(TematNr(kIKZE), false)))->isHidden());
        UporzadkujPanele();
    }

    // After the transfer and recalculation each claimed amount shows the
    // value its cell was capped to.
    void CheckRestricted(QObject* ASender) override
    {
        // A topic is read back only when claimed and taken by the carrier. On PIT-36L it also
        // needs odczytNa36L, so only thermo-modernisation, IKZE and "other" are read back there.
        TwzfmKreatorKrok::CheckRestricted(ASender);
        const bool M = CzyMalzonekWybrany(*this);
        for (const NosnikPitO& n : kNosnikiPitO) {
            TVXTReport* pitO = PitO(n);
            if (!pitO)
                continue;
            for (int i = 0; i < int(std::size(kTematy)); ++i) {
                const Temat& t = kTematy[i];
                if (!Zgloszony(n, t) || (n.forma == dPIT36L && !t.odczytNa36L))
                    continue;
                Kwota(i, false)->SetRestrictedValue(pitO->GetCell(QLatin1String(t.komorkaPod))->GetRestrictedAsFloat());
                // The spouse's field is read back only on PIT-36 or PIT-37 with a spouse, which
                // are the only cases where the spouse panels are shown.
                if (Wspolne(n.forma) && M)
                    Kwota(i, true)->SetRestrictedValue(
                        pitO->GetCell(QLatin1String(t.komorkaMal))->GetRestrictedAsFloat());
            }
        }
    }

    // Every carrying return's PIT/O: a claimed deduction its amounts, one
    // not claimed (any more) 0, so an unticked topic files nothing.
    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // Without the relief-sources step nothing is written after the base transfer, not even
        // zeros.
        if (!Zrodla())
            return;
        const bool M = CzyMalzonekWybrany(*this);
        bool zwrot = false;
        for (const NosnikPitO& n : kNosnikiPitO) {
            TVXTReport* pitO = PitO(n);
            if (!pitO)
                continue;
            const bool wspolne = Wspolne(n.forma);
            for (int i = 0; i < int(std::size(kTematy)); ++i) {
                const Temat& t = kTematy[i];
                // A topic the carrier's kind does not take is skipped, and its cells there are
                // left untouched.
                if (!(t.formy & Bit(n.forma)))
                    continue;
                const bool tak = Zaznaczony(t);
                // The kind of "other" relief is cleared along with its amount when that topic is
                // unticked.
                if (i == kInne)
                    pitO->GetCell(QStringLiteral("kom_pitO_inne_rodzaj"))
                        ->SetAsString(tak ? K<TSCMaskEdit>(QLatin1String(kRodzaj))->Text() : QString());
                // On PIT-36 and PIT-37 a claimed refund is not written here; an unticked one still
                // falls through and is zeroed. PrzepiszZwrotSwiadczen runs once after the loop,
                // however many carriers set the flag. On PIT-28 the refund amount is written
                // directly.
                if (wspolne && i == kZwrot && tak) {
                    zwrot = true; // with the pension statements' refunds, below
                    continue;
                }
                pitO->GetCell(QLatin1String(t.komorkaPod))->SetAsFloat(tak ? Kwota(i, false)->Value() : 0.0);
                // The spouse cell is written when the topic is unticked, to zero it even without a
                // spouse, or when a spouse is chosen. For example, on PIT-37 with no spouse and
                // "internet" ticked, only the taxpayer cell gets the amount.
                if (wspolne && (!tak || M))
                    pitO->GetCell(QLatin1String(t.komorkaMal))->SetAsFloat(tak ? Kwota(i, true)->Value() : 0.0);
            }
            const bool ikze = Zaznaczony(TematNr(kIKZE));
            // The taxpayer's higher-limit flag is written on every kind except PIT-37 and PIT-36.
            // On PIT-36 it is written only when IKZE is claimed.
            if (n.forma != dPIT37 && (n.forma != dPIT36 || ikze))
                pitO->GetCell(QStringLiteral("ster_pitO_IKZE_czy_wiekszy_limit_pod"))
                    ->SetAsBoolean(K<TSCCheckbox>(QLatin1String(kLimitPod))->Checked());
            // The spouse's flag is written only on PIT-36, with IKZE claimed and a spouse chosen,
            // matching where its box is shown.
            if (n.forma == dPIT36 && ikze && M)
                pitO->GetCell(QStringLiteral("ster_pitO_IKZE_czy_wiekszy_limit_mal"))
                    ->SetAsBoolean(K<TSCCheckbox>(QLatin1String(kLimitMal))->Checked());
        }
        if (zwrot)
            PrzepiszZwrotSwiadczen(*this);
    }

private:
    // For example, Kwota(kSkladki, true) is the control
    // "kre_OdliczeniaOdDochodu_kom_pitO_skl_czlonkowskie_podatnik_malz".
    TVevavuComboFloat* Kwota(int temat, bool malz) const
    {
        const Temat& t = kTematy[temat];
        return K<TVevavuComboFloat>(QStringLiteral(OD) + QLatin1String(malz ? t.mal : t.pod));
    }
    // The restricted value and the value get the same number, so a MAX entry starts out showing no
    // cap.
    static void UstawKwote(TVevavuComboFloat* c, double kwota)
    {
        c->SetRestrictedValue(kwota);
        c->SetValue(kwota);
    }
    // A ticked box counts only while its panel is visible. On PIT-37, where InitControls never
    // shows the taxpayer's panel, the plain LimitIKZE applies.
    double LimitIKZEOsoby(bool malz) const
    {
        const QWidget* panel = K<QWidget>(QLatin1String(malz ? kPanelLimituMal : kPanelLimituPod));
        const bool wiekszy = !panel->isHidden() && K<TSCCheckbox>(QLatin1String(malz ? kLimitMal : kLimitPod))->Checked();
        return wiekszy ? LimitIKZESamozatrudnieni : LimitIKZE;
    }
    void UstawSkladkiPit11(bool malz, double suma)
    {
        // Enabled only around the SetValue call and left disabled, so the sum stays out of the
        // user's reach.
        auto* c = K<TSCPopupCalculator>(QLatin1String(kSkladkiPit11[malz]));
        c->setEnabled(true);
        c->SetValue(suma);
        c->setEnabled(false);
    }
    // The union dues the person's PIT-11 statements show (part G).
    double SumaSkladekZwiazkowychPit11(TTypPodatnika osoba) const
    {
        // Walks every step named "fmKreatorKrok_Pit11_czG" and adds the dues of those whose
        // TypPodatnika matches. With no such step the result is 0.
        double suma = 0;
        ZaKrokami(*this, "fmKreatorKrok_Pit11_czG", [&](TwzfmKreatorKrok& k) {
            if (k.TypPodatnika() == osoba)
                suma += davevo::Kwota(k, "kre_Pit11_czG_kom_pit11_skl_czlonkowskie");
        });
        return suma;
    }

    // Found by name alone, with any person and any return, so there is one source of claims for
    // both spouses and all carriers. It can be null, which PrzepiszDoAktywnych checks.
    TwzfmKreatorKrok* Zrodla() const { return KrokONazwie(*this, kRamkaZrodlaUlgOdliczen, tpNieznany, dNieznana); }
    bool Zaznaczony(const Temat& t) const { return PoleZrodelUlg(Zrodla(), t.pole); }
    // Claimed on the relief-sources step and taken by that kind of return.
    bool Zgloszony(const NosnikPitO& n, const Temat& t) const { return (t.formy & Bit(n.forma)) && Zaznaczony(t); }
    // The return carries PIT/O when it holds its own PIT/O of the step's number.
    TVXTReport* PitO(const NosnikPitO& n) const
    {
        // Asks for the carrier's own PIT/O with this step's Numer(). A null result means the
        // carrier holds none, and every method here skips it.
        return ZalacznikZeznania(*this, n.forma, n.osoba, dPITO, n.osoba, Numer());
    }
};

#undef OD

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_OdliczeniaOdDochodu)
