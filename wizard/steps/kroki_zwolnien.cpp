/*
 * Builds three steps of the guided road that ask for exemption data and write it into the PIT/Z
 * and PIT/IP attachments of the returns: business revenue and costs outside and inside the
 * exemption for those starting a business, one person's qualified intellectual-property rights and
 * income, and the exemption years, 20% amounts and qualified income per return and person. Each
 * step builds its controls from a table made once. InitControls hides or shows panels according to
 * which returns, attachments, persons and statements exist. PrzepiszDoAktywnych copies the
 * controls into the attachment cells found through ZalacznikZeznania, skipping any attachment that
 * is not there.
 */
#include "data/deklaracja.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_podatkowe.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_sc_check_button.h"
#include "forms/vxt_cell.h"
#include "forms/vxt_report.h"
#include "wizard/kontrolki_sum.h"
#include "wizard/odczyt_krokow.h"
#include "wizard/steps/informacje_dodatkowe.h"
#include "wizard/steps/karty_przychodow.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QStringList>

#include <algorithm>
#include <string>

namespace davevo {

namespace {

// The tax year and the five years before it, newest first.
QStringList LataZwolnienia()
{
    QStringList lata;
    // Six entries. With a tax year Y, the list runs Y, Y-1, … down to Y-5.
    for (int rok = RokPodatkowy; rok >= RokPodatkowy - 5; --rok)
        lata << QString::number(rok);
    return lata;
}

// A year chosen in a list as the whole number its text is; 0 for an empty
// (or any other) text.
int RokZListy(const TwzfmKreatorKrok& krok, const QString& nazwa)
{
    // toInt gives 0 for text that is not a whole number, so the empty entry of an
    // intellectual-property year list writes 0.
    return krok.K<TSCCombobox>(nazwa)->Text().trimmed().toInt();
}

double KwotaZ(const TwzfmKreatorKrok& krok, const QString& nazwa) { return krok.K<TVevavuComboFloat>(nazwa)->Value(); }

// ================================================================ business exemption

#define DZ "kre_DaneDotDzialalnosciZwArt44_"

// The revenue and costs of one group (outside or inside the exemption) of
// one person, and the PIT/Z cells they fill.
struct GrupaZwolnienia {
    // The person's item panel, shown or hidden as a whole.
    const char* panel;
    const char* przychod;
    const char* koszt;
    TTypPodatnika osoba;
    // The cell names are the same for both persons, because each person's rows go to that person's
    // own PIT/Z.
    const char* komorkaPrzychodu;
    const char* komorkaKosztu;
};

// The b2 rows are the business outside the exemption and the b3 rows the business inside it,
// matching the two headings in kDzialalnosc.
const GrupaZwolnienia kGrupy[] = {
    {DZ "pan_pitZ_b2_pit36", DZ "kom_pitZ_przych_b2_pit36", DZ "kom_pitZ_koszt_b2_pit36", tpPodatnik,
     "kom_pitZ_przych_b2", "kom_pitZ_koszt_b2"},
    {DZ "pan_pitZ_b2_pit36_malz", DZ "kom_pitZ_przych_b2_pit36_malz", DZ "kom_pitZ_koszt_b2_pit36_malz", tpMalzonek,
     "kom_pitZ_przych_b2", "kom_pitZ_koszt_b2"},
    {DZ "pan_pitZ_b3_pit36", DZ "kom_pitZ_przych_b3_pit36", DZ "kom_pitZ_koszt_b3_pit36", tpPodatnik,
     "kom_pitZ_przych_b3", "kom_pitZ_koszt_b3"},
    {DZ "pan_pitZ_b3_pit36_malz", DZ "kom_pitZ_przych_b3_pit36_malz", DZ "kom_pitZ_koszt_b3_pit36_malz", tpMalzonek,
     "kom_pitZ_przych_b3", "kom_pitZ_koszt_b3"},
};

using NazwyZw = nazwy::DaneDotDzialalnosciZwArt44;

// Expands to a panel, a person label, a revenue label, the given revenue control, a costs label
// and the given costs control. The tab number becomes both the panel's top value and its "tab="
// option; for example, 1 becomes "tab=1". Callers wrap each braced control in parentheses so that
// its commas do not split it into several macro arguments.
#define DZ_PANEL(panel, tab, osoba, przychod, koszt)                                                               \
    {DZ "pan_" panel, kPanel, "", "", 0, tab, 760, 36, "top;tab=" #tab},                                            \
        {DZ "lab_" panel, kLabel, DZ "pan_" panel, osoba, 36, 8, 110, 20, ""},                                     \
        {DZ "lab_przych_" panel, kLabel, DZ "pan_" panel, "Przychód:", 150, 8, 80, 20, ""}, przychod,              \
        {DZ "lab_koszt_" panel, kLabel, DZ "pan_" panel, "Koszty:", 410, 8, 70, 20, ""}, koszt

const KontrolkaKroku kDzialalnosc[] = {
    {DZ "pan_naglowek_b2", kPanel, "", "", 0, 0, 760, 48, "top;tab=0"},
    {DZ "lab_naglowek_b2", kLabel, DZ "pan_naglowek_b2",
     "Podaj kwotę przychodów i kosztów z działalności nie objętej zwolnieniem dla rozpoczynających działalność", 16,
     6, 720, 38, "bold;wrap"},
    DZ_PANEL("pitZ_b2_pit36", 1, "Podatnik",
             WierszKontrolki(NazwyZw::kom_pitZ_przych_b2_pit36, DZ "pan_pitZ_b2_pit36", "", 230, 6, 140, 24,
                             "dec=2;tab=0"),
             (KontrolkaKroku{DZ "kom_pitZ_koszt_b2_pit36", kComboFloat, DZ "pan_pitZ_b2_pit36", "", 480, 6, 140, 24,
                             "dec=2;tab=1"})),
    DZ_PANEL("pitZ_b2_pit36_malz", 2, "Małżonek",
             WierszKontrolki(NazwyZw::kom_pitZ_przych_b2_pit36_malz, DZ "pan_pitZ_b2_pit36_malz", "", 230, 6, 140, 24,
                             "dec=2;tab=0"),
             (KontrolkaKroku{DZ "kom_pitZ_koszt_b2_pit36_malz", kComboFloat, DZ "pan_pitZ_b2_pit36_malz", "", 480, 6,
                             140, 24, "dec=2;tab=1"})),
    {DZ "pan_naglowek_b3", kPanel, "", "", 0, 3, 760, 48, "top;tab=3"},
    {DZ "lab_naglowek_b3", kLabel, DZ "pan_naglowek_b3",
     "Podaj kwotę przychodów i kosztów z działalności objętej zwolnieniem dla rozpoczynających działalność", 16, 6,
     720, 38, "bold;wrap"},
    DZ_PANEL("pitZ_b3_pit36", 4, "Podatnik",
             (KontrolkaKroku{DZ "kom_pitZ_przych_b3_pit36", kComboFloat, DZ "pan_pitZ_b3_pit36", "", 230, 6, 140, 24,
                             "dec=2;tab=0"}),
             (KontrolkaKroku{DZ "kom_pitZ_koszt_b3_pit36", kComboFloat, DZ "pan_pitZ_b3_pit36", "", 480, 6, 140, 24,
                             "dec=2;tab=1"})),
    DZ_PANEL("pitZ_b3_pit36_malz", 5, "Małżonek",
             (KontrolkaKroku{DZ "kom_pitZ_przych_b3_pit36_malz", kComboFloat, DZ "pan_pitZ_b3_pit36_malz", "", 230, 6,
                             140, 24, "dec=2;tab=0"}),
             (KontrolkaKroku{DZ "kom_pitZ_koszt_b3_pit36_malz", kComboFloat, DZ "pan_pitZ_b3_pit36_malz", "", 480, 6,
                             140, 24, "dec=2;tab=1"})),
};

#undef DZ_PANEL

} // namespace

// The revenue and costs of a PIT-36 business outside and inside the
// exemption for those starting a business, for each person's PIT/Z.
class TfmKreatorKrok_DaneDotDzialalnosciZwArt44 final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_DaneDotDzialalnosciZwArt44(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(kDzialalnosc);
    }

    QString GetNazwa() override { return QStringLiteral("Działalność zwolniona art.44 ust.7A"); }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // A spouse's rows also go on the taxpayer's PIT-36, so only the taxpayer's return is
        // checked.
        const bool pit36 = JestZeznanie(*this, dPIT36, tpPodatnik);
        for (const GrupaZwolnienia& g : kGrupy)
            PokazKontrolke(*this, QLatin1String(g.panel),
                           pit36 && (g.osoba == tpPodatnik || CzyMalzonekWybrany(*this)));
        for (const char* naglowek : {DZ "pan_naglowek_b2", DZ "pan_naglowek_b3"})
            PokazKontrolke(*this, QLatin1String(naglowek), pit36);
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        for (const GrupaZwolnienia& g : kGrupy) {
            // Skipping here means the spouse's PIT/Z cells are left as they were when no spouse is
            // chosen.
            if (g.osoba == tpMalzonek && !CzyMalzonekWybrany(*this))
                continue;
            // The PIT/Z of person g.osoba is looked up on the taxpayer's PIT-36. A row whose
            // attachment does not exist writes nothing.
            TVXTReport* z = ZalacznikZeznania(*this, dPIT36, tpPodatnik, dPITZ, g.osoba, 0);
            if (!z)
                continue;
            z->GetCell(QLatin1String(g.komorkaPrzychodu))->SetAsFloat(KwotaZ(*this, QLatin1String(g.przychod)));
            z->GetCell(QLatin1String(g.komorkaKosztu))->SetAsFloat(KwotaZ(*this, QLatin1String(g.koszt)));
        }
    }
};

#undef DZ

// ================================================================ intellectual property

namespace {

#define WI "kre_WlasnoscIntelektualna_"

// The kinds of qualified rights: the ending of the control and of the PIT/IP
// cell, and the caption.
struct RodzajPrawa {
    const char* koncowka;
    const char* tekst;
};

// The nine kinds, in screen order. Each ending is used both in the control's name (NazwaPrawa)
// and, after "kom_pitIP_kwalifikowane_prawo_", in the PIT/IP cell name, so the two must stay in
// step.
const RodzajPrawa kRodzajePraw[] = {
    {"patent", "Patent:"},
    {"prawo_ochronne", "Prawo ochronne na wzór użytkowy:"},
    {"prawo_z_rejestracji_wzoru", "Prawo z rejestracji wzoru przemysłowego:"},
    {"prawo_z_rejestracji_topografii", "Prawo z rejestracji topografii układu scalonego:"},
    {"dodatkowe_prawo_patentu", "Dodatkowe prawo ochronne dla patentu na produkt leczniczy lub produkt ochronny roślin:"},
    {"prawo_z_rejestracji_prod_leczniczego",
     "Prawo z rejestracji produktu leczniczego i produktu leczniczego weterynaryjnego:"},
    {"wylaczne_prawo_odmian_roslin",
     "Prawo o którym mowa w ustawie z dnia 26 czerwca 2003 r. o ochronie prawnej odmian roślin:"},
    {"autorskie_prawo", "Autorskie prawo do programu komputerowego:"},
    {"ekspektatywa", "Ekspektatywa:"},
};

// The six amounts of the qualified income, after "kom_pitIP_" (control and
// cell alike).
struct KwotaDochodu {
    const char* koncowka;
    const char* tekst;
    const char* pomoc; // help topic, nullptr when none
};

// The order matters: DochodZPrzychodowIKosztow reads rows 0 and 1 as revenue and costs and writes
// row 2 as income. KontrolkiWlasnosci puts the income button beside the row ending
// "dochody_z_kwalifikowanych_praw".
const KwotaDochodu kKwotyDochodu[] = {
    {"przychody_z_kwalifikowanych_praw", "Przychody z kwalifikowanych praw:", nullptr},
    {"_koszty_z_kwalifikowanych_praw", "Koszty uzyskania przychodu z kwalifikowanych praw:", nullptr},
    {"dochody_z_kwalifikowanych_praw", "Dochody z kwalifikowanych praw:", nullptr},
    {"odliczenia_zmiejszajace_dochod_z_kwalifikowanego_prawa_wlasnosci",
     "Odliczenia zmniejszające dochód z kwalifikowanego prawa (koszty prac badawczo-rozwojowych):", nullptr},
    {"kwalifikowany_dochod_art30ca_ust4",
     "Kwalifikowany dochód z kwalifikowanych praw obliczony zgodnie z art. 30ca ust. 4 ustawy:", "art_30ca_ust_4"},
    {"dochod_z_kwalifikowanych_praw_art30ca_ust1",
     "Dochód z kwalifikowanych praw niepodlegający opodatkowaniu stawką 5%, o której mowa w art. 30ca ust. 1 ustawy:",
     "art_30ca_ust_1"},
};

// Shown only while kCzyDochod is ticked; PrzepiszDoAktywnych writes zeros for all six amounts
// while it is hidden.
const QString kPanelDochodu = QStringLiteral(WI "pan_pitIP_czy_kwalifikowany_dochod");
const QString kCzyDochod = QStringLiteral(WI "kom_pitIP_kwalifikowany_dochod");
// The button that fills the income with revenue less costs. The name is used as it stands.
const QString kPrzychodyMinusKoszty = QStringLiteral("fmKreatorKrok_SumaZaliczek_ster_pit36_suma_wp_zaliczek_przepisz");

QString NazwaPrawa(const RodzajPrawa& r)
{
    // For "patent", this gives WI followed by "kom_pitIP_kwalifikowane_prawo_patent".
    return QStringLiteral(WI "kom_pitIP_kwalifikowane_prawo_") + QLatin1String(r.koncowka);
}
QString NazwaKwoty(const KwotaDochodu& k) { return QStringLiteral(WI "kom_pitIP_") + QLatin1String(k.koncowka); }

std::span<const KontrolkaKroku> KontrolkiWlasnosci()
{
    // The static is built on the first call only. The returned span points into it, so the span
    // stays valid for the rest of the program.
    static const TabelaKroku tabela = [] {
        TabelaKroku t;
        const std::string liczby = WI "pan_pitIP_kwalifikowane_prawa";
        const int wiersz = 32;
        // One 32-pixel row per kind plus 40 for the heading: 40 + 32 × 9 = 328.
        t.Dodaj(liczby, kPanel, "", "", 0, 0, 760, 40 + wiersz * static_cast<int>(std::size(kRodzajePraw)),
                "top;tab=0");
        t.Dodaj(WI "lab_pitIP_kwalifikowane_prawa", kLabel, liczby,
                "Podaj liczbę kwalifikowanych praw ze względu na rodzaj:", 16, 8, 700, 20, "bold");
        int top = 36;
        int tab = 0;
        for (const RodzajPrawa& r : kRodzajePraw) {
            const std::string nazwa = NazwaPrawa(r).toStdString();
            // The label name is the control name with WI "kom_" replaced by WI "lab_", e.g. WI
            // "lab_pitIP_kwalifikowane_prawo_patent".
            t.Dodaj(WI "lab_" + nazwa.substr(std::string(WI "kom_").size()), kLabel, liczby, r.tekst, 36, top, 500,
                    30, "wrap");
            // "dec=0" asks for whole counts; tab runs 0 to 8 down the list.
            t.Dodaj(nazwa, kComboFloat, liczby, "", 560, top + 3, 100, 24, "dec=0;tab=" + std::to_string(tab++));
            top += wiersz;
        }
        const std::string czy = WI "pan_pitIP_kwalifikowany_dochod";
        t.Dodaj(czy, kPanel, "", "", 0, 1, 760, 48, "top;tab=1");
        const char* tekst = "Kwalifikowany dochód z kwalifikowanego prawa obliczany jest dla tego samego rodzaju "
                            "produktu lub usługi lub dla tej samej grupy produktów";
        // The caption is long: the box carries it and a wrapped label shows it.
        t.Dodaj(kCzyDochod.toStdString(), kCheckbox, czy, tekst, 16, 8, 20, 20, "tab=0");
        // Clicks on this label are passed to the box through eventFilter.
        t.Dodaj(WI "lab_pitIP_kwalifikowany_dochod", kLabel, czy, tekst, 40, 6, 680, 36, "wrap");
        const std::string panel = kPanelDochodu.toStdString();
        // 8 + 40 × 6 = 248 pixels, one 40-pixel row per amount.
        t.Dodaj(panel, kPanel, "", "", 0, 2, 760, 8 + 40 * static_cast<int>(std::size(kKwotyDochodu)), "top;tab=2");
        top = 8;
        tab = 0;
        for (const KwotaDochodu& k : kKwotyDochodu) {
            const std::string nazwa = NazwaKwoty(k).toStdString();
            t.Dodaj(WI "lab_" + nazwa.substr(std::string(WI "kom_").size()), kLabel, panel, k.tekst, 36, top, 420,
                    34, "wrap");
            t.Dodaj(nazwa, kComboFloat, panel, "", 470, top + 4, 140, 24, "dec=2;tab=" + std::to_string(tab++));
            if (k.pomoc)
                t.Dodaj(std::string(WI "par_") + k.pomoc, kButton, panel, "", 640, top + 6, 20, 20, "");
            if (std::string(k.koncowka) == "dochody_z_kwalifikowanych_praw")
                t.Dodaj(kPrzychodyMinusKoszty.toStdString(), kButton, panel, "", 640, top + 4, 140, 24, "");
            top += 40;
        }
        return t;
    }();
    return tabela.Wiersze();
}

} // namespace

// One person's qualified intellectual-property rights on PIT-36 or PIT-36L:
// the number of rights of each kind and the qualified income, for that
// person's PIT/IP.
class TfmKreatorKrok_WlasnoscIntelektualna final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_WlasnoscIntelektualna(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiWlasnosci());
        // Ticking or unticking the box shows or hides the amount panel right away.
        connect(K<TSCCheckbox>(kCzyDochod), &TSCCheckbox::OnClick, this, [this] { PokazKwotyDochoduKwalifikowanego(); });
        // The long caption is on a separate label; this filter lets a click on it act on the box.
        K<QWidget>(QStringLiteral(WI "lab_pitIP_kwalifikowany_dochod"))->installEventFilter(this);
        auto* przepisz = K<TVevavuButton>(kPrzychodyMinusKoszty);
        UstawTekstPrzycisku(przepisz, QStringLiteral("przychody - koszty"));
        connect(przepisz, &TVevavuButton::OnClick, this, [this] { DochodZPrzychodowIKosztow(); });
    }

    QString GetNazwa() override
    {
        QString osoba;
        // The person is named only when a spouse is chosen. For example, the spouse on PIT-36L
        // gets "Własność intelekt. - małż. (" followed by the return's name and ")".
        if (CzyMalzonekWybrany(*this))
            osoba = TypPodatnika() == tpPodatnik ? QStringLiteral("pod. ") : QStringLiteral("małż. ");
        return QStringLiteral("Własność intelekt. - ") + osoba + QLatin1Char('(') + NazwaDeklaracji(Deklaracja()) +
               QLatin1Char(')');
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Brings the panel's visibility into line with the box's saved state.
        PokazKwotyDochoduKwalifikowanego();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        // The joint PIT-36 holds both persons' PIT/IP; PIT-36L is each
        // person's own.
        const TTypPodatnika zeznanie = Deklaracja() == dPIT36 ? tpPodatnik : TypPodatnika();
        // The attachment belongs to the step's own person, whichever return holds it.
        TVXTReport* ip = ZalacznikZeznania(*this, Deklaracja(), zeznanie, dPITIP, TypPodatnika(), 0);
        if (!ip)
            return;
        // A right is counted whole.
        for (const RodzajPrawa& r : kRodzajePraw)
            ip->GetCell(QStringLiteral("kom_pitIP_kwalifikowane_prawo_") + QLatin1String(r.koncowka))
                ->SetAsInteger(static_cast<int>(Obetnij(0, KwotaZ(*this, NazwaPrawa(r)))));
        ip->GetCell(QStringLiteral("kom_pitIP_kwalifikowany_dochod"))->SetAsBoolean(K<TSCCheckbox>(kCzyDochod)->Checked());
        // isHidden reflects only the explicit hide, so the check holds even when the step's page
        // is not on screen; isVisible would be false then.
        const bool kwoty = !K<QWidget>(kPanelDochodu)->isHidden();
        for (const KwotaDochodu& k : kKwotyDochodu)
            ip->GetCell(QStringLiteral("kom_pitIP_") + QLatin1String(k.koncowka))
                ->SetAsFloat(kwoty ? KwotaZ(*this, NazwaKwoty(k)) : 0.0);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a released click on the long label counts; every event then goes on to the base
        // filter.
        if (event->type() == QEvent::MouseButtonRelease &&
            watched->objectName() == QLatin1String(WI "lab_pitIP_kwalifikowany_dochod"))
            K<TSCCheckbox>(kCzyDochod)->click();
        return TwzfmKreatorKrok::eventFilter(watched, event);
    }

private:
    // The qualified-income amounts are asked exactly while the box is ticked.
    void PokazKwotyDochoduKwalifikowanego()
    {
        PokazKontrolke(*this, kPanelDochodu, K<TSCCheckbox>(kCzyDochod)->Checked());
        UporzadkujPanele();
    }

    // The income as revenue less costs, never below 0.
    void DochodZPrzychodowIKosztow()
    {
        // Revenue 5000 and costs 1200 give 3800; revenue 1000 and costs 1500 give 0, not -500.
        const double dochod = std::max(0.0, KwotaZ(*this, NazwaKwoty(kKwotyDochodu[0])) -
                                                KwotaZ(*this, NazwaKwoty(kKwotyDochodu[1])));
        UstawKwoteOgraniczona(K<TVevavuComboFloat>(NazwaKwoty(kKwotyDochodu[2])), dochod);
    }
};

#undef WI

// ================================================================ exemption amounts

namespace {

#define ZZ "kre_ZwolnienieZPodatkuDoch_"

// One return and person of the exemption step: the item-panel endings of the
// intellectual-property groups (p) and of the PIT/Z year and amount (z).
struct ZeznanieZwolnienia {
    // p ends the names of the three intellectual-property items, z ends the names of the PIT/Z
    // year and amount items.
    const char* p;
    const char* z;
    TDeklaracja forma;
    TTypPodatnika zeznanie; // whose return holds the attachments
    TTypPodatnika osoba;    // whose attachments and statements
    // True only for the spouse on the joint PIT-36; the spouse's PIT-36L row is a return of its
    // own and is not tied to the spouse choice.
    bool zMalzonkiem;       // only while the spouse is settled with the taxpayer
    // Used as it stands by Pozycja for the dochodIP item and by PrzepiszDoAktywnych.
    const char* dochodIP;   // the control of the income not taxed at 5%
    const char* etykietaKwoty;
    const char* etykietaRoku;
};

// The spouse's PIT-36 attachments are found on the taxpayer's return (zeznanie tpPodatnik, osoba
// tpMalzonek); the spouse's PIT-36L attachments are found on the spouse's own return.
const ZeznanieZwolnienia kZeznania[] = {
    {"pit36_pod", "p36", dPIT36, tpPodatnik, tpPodatnik, false,
     ZZ "kom_pitIP_dochod_z_kwalifikowanych_praw_art44_ust7a_pit36_pod", "Podaj kwotę dla PIT-36 podatnika",
     "Podaj rok dla PIT-36 podatnika:"},
    {"pit36_malz", "p36_malz", dPIT36, tpPodatnik, tpMalzonek, true,
     ZZ "kom_pitIP_dochod_z_kwalifikowanych_praw_art44_ust7a_pit36_malz", "Podaj kwotę dla PIT-36 małżonka",
     "Podaj rok dla PIT-36 małżonka:"},
    {"pit36L_pod", "p36L", dPIT36L, tpPodatnik, tpPodatnik, false, ZZ "kom_pitZ_wlasnosc_intelektualna_pit36L_pod",
     "Podaj kwotę dla PIT-36L podanika", "Podaj rok dla PIT-36L podatnika:"},
    {"pit36L_malz", "p36L_malz", dPIT36L, tpMalzonek, tpMalzonek, false,
     ZZ "kom_pitZ_wlasnosc_intelektualna_pit36L_malz", "Podaj kwotę dla PIT-36L małżonka",
     "Podaj rok dla PIT-36L małżonka:"},
};

// The groups of the step in their order: a heading panel and, per return
// and person, an item panel.
enum class RodzajGrupy { kwalifikowanyIP, dochodIP, rokIP, rokZ, kwotaZ };

struct GrupaKwot {
    const char* naglowek; // panel after ZZ "pan_"
    const char* tekst;
    RodzajGrupy rodzaj;
    // Matters only for the rokZ and kwotaZ groups; Pozycja gives each of those groups only the
    // rows of its own person.
    bool malzonek; // the PIT/Z groups are one per person
};

// Seven groups in screen order. Each of the three intellectual-property groups gets one item for
// every one of the four returns. rokZ and kwotaZ each appear twice: once for the taxpayer's two
// returns and once for the spouse's two.
const GrupaKwot kGrupyKwot[] = {
    {"pitIP_kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a_all",
     "Podaj kwotę dochodu z kwalifikowanych praw podlegający opodatkowaniu stawką 5%, który korzysta ze zwolnienia na "
     "podstawie art. 44 ust. 7a ustawy\r\n",
     RodzajGrupy::kwalifikowanyIP, false},
    {"pitZ_wlasnosc_intelektualna_all",
     "Podaj kwotę dochodu z kwalifikowanych praw niepodlegający opodatkowaniu stawką 5%, który korzysta ze zwolnienia "
     "na podstawie art. 44 ust. 7a ustawy:",
     RodzajGrupy::dochodIP, false},
    {"pitIP_20procent_rok_all",
     "Podaj rok podatkowy objęty zwolnieniem, o którym mowa w art. 44 ust. 7a ustawy, dla dochodu z kwalifikowanych "
     "praw podlegający opodatkowaniu stawką 5%",
     RodzajGrupy::rokIP, false},
    {"pit36_zwolnienie_art44_ust7a", "Podaj rok, w którym podatnik korzystał ze zwolnienia na podstawie art.44 ust.7a ustawy",
     RodzajGrupy::rokZ, false},
    {"pitZ_kwota_zwolnienia_art44_ust7a", "Podaj 20% kwoty dochodu objętego zwolnieniem", RodzajGrupy::kwotaZ, false},
    {"pit36_zwolnienie_art44_ust7a_malz",
     "Podaj rok, w którym małżonek korzystał ze zwolnienia na podstawie art.44 ust.7a ustawy", RodzajGrupy::rokZ,
     true},
    {"pitZ_kwota_zwolnienia_art44_ust7a_malz", "Podaj 20% kwoty dochodu małżonka objętego zwolnieniem",
     RodzajGrupy::kwotaZ, true},
};

// The item of a group for a return and person: its panel, its control and
// the control's label; an empty panel name when the group has no item there.
struct PozycjaGrupy {
    QString panel;
    QString kontrolka;
    QString etykieta;
};

// Builds the names from the row's endings. For example, kwotaZ for the taxpayer's PIT-36L gives ZZ
// "pan_pitZ_kwota_zwolnienia_art44_ust7a_p36L", the matching "kom_" control and the label "Podaj
// kwotę dla PIT-36L".
PozycjaGrupy Pozycja(const GrupaKwot& g, const ZeznanieZwolnienia& z)
{
    const QString p = QLatin1String(z.p);
    const QString zz = QLatin1String(z.z);
    switch (g.rodzaj) {
    case RodzajGrupy::kwalifikowanyIP:
        return {ZZ "pan_pitIP_kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a_" + p,
                ZZ "kom_pitIP_kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a_" + p,
                QString::fromUtf8(z.etykietaKwoty)};
    case RodzajGrupy::dochodIP:
        return {ZZ "pan_pitZ_wlasnosc_intelektualna_" + p, QLatin1String(z.dochodIP), QString::fromUtf8(z.etykietaKwoty)};
    case RodzajGrupy::rokIP:
        return {ZZ "pan_pitIP_20procent_rok_" + p, ZZ "kom_pitIP_20procent_rok_" + p, QString::fromUtf8(z.etykietaRoku)};
    case RodzajGrupy::rokZ:
    case RodzajGrupy::kwotaZ: {
        // A taxpayer group paired with a spouse row, or the other way round, has no item; the
        // empty panel name tells every caller to skip it.
        if (g.malzonek != (z.osoba == tpMalzonek))
            return {};
        // "_p36_malz" names both the spouse's year and amount; the labels
        // name only the form.
        const QString forma = z.forma == dPIT36 ? QStringLiteral("PIT-36") : QStringLiteral("PIT-36L");
        const bool rok = g.rodzaj == RodzajGrupy::rokZ;
        const QString r = rok ? QStringLiteral("rok") : QStringLiteral("kwota");
        return {ZZ "pan_pitZ_" + r + "_zwolnienia_art44_ust7a_" + zz, ZZ "kom_pitZ_" + r + "_zwolnienia_art44_ust7a_" + zz,
                rok ? QStringLiteral("Podaj rok dla ") + forma + QLatin1Char(':') : QStringLiteral("Podaj kwotę dla ") + forma};
    }
    }
    // Reached only by a value outside the enum; it has no item either.
    return {};
}

bool GrupaRoku(const GrupaKwot& g) { return g.rodzaj == RodzajGrupy::rokIP || g.rodzaj == RodzajGrupy::rokZ; }

std::span<const KontrolkaKroku> KontrolkiZwolnienia()
{
    static const TabelaKroku tabela = [] {
        TabelaKroku t;
        int tab = 0;
        for (const GrupaKwot& g : kGrupyKwot) {
            // Each group starts at the next multiple of 10: the heading takes 10, 20, … and its
            // items take the numbers after it. For example, the first group uses 10 and 11 to 14.
            tab += 10;
            const std::string naglowek = std::string(ZZ "pan_") + g.naglowek;
            t.Dodaj(naglowek, kPanel, "", "", 0, tab, 760, 48, "top;tab=" + std::to_string(tab));
            t.Dodaj(std::string(ZZ "lab_") + g.naglowek, kLabel, naglowek, g.tekst, 16, 6, 720, 38, "bold;wrap");
            int n = tab;
            for (const ZeznanieZwolnienia& z : kZeznania) {
                const PozycjaGrupy poz = Pozycja(g, z);
                if (poz.panel.isEmpty())
                    continue;
                const std::string panel = poz.panel.toStdString();
                const std::string kontrolka = poz.kontrolka.toStdString();
                ++n;
                t.Dodaj(panel, kPanel, "", "", 0, n, 760, 32, "top;tab=" + std::to_string(n));
                // The item label drops ZZ "kom_" from the control name and puts ZZ "lab_" in its
                // place. The dochodIP control names also start with ZZ "kom_", so the cut fits
                // them too.
                t.Dodaj(ZZ "lab_" + kontrolka.substr(std::string(ZZ "kom_").size()), kLabel, panel,
                        poz.etykieta.toStdString(), 36, 6, 300, 20, "");
                // Years are chosen from a plain list that LataZwolnienia fills in TworzKontrolki;
                // amounts go in float controls.
                if (GrupaRoku(g))
                    t.Dodaj(kontrolka, kCombobox, panel, "", 340, 4, 100, 24, "tab=0");
                else
                    t.Dodaj(kontrolka, kComboFloat, panel, "", 340, 4, 140, 24, "dec=2;tab=0");
            }
        }
        return t;
    }();
    return tabela.Wiersze();
}

} // namespace

// The year and 20% amount of the exemption for those starting a business
// that is added back, and the part of the qualified intellectual-property
// income under that exemption, per return and person.
class TfmKreatorKrok_ZwolnienieZPodatkuDoch final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_ZwolnienieZPodatkuDoch(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(KontrolkiZwolnienia());
    }

    QString GetNazwa() override { return QStringLiteral("Zwolnienie z podatku dochodowego"); }

    void TworzKontrolki() override
    {
        TwzfmKreatorKrok::TworzKontrolki();
        for (const GrupaKwot& g : kGrupyKwot) {
            if (!GrupaRoku(g))
                continue;
            for (const ZeznanieZwolnienia& z : kZeznania) {
                const PozycjaGrupy poz = Pozycja(g, z);
                if (poz.panel.isEmpty())
                    continue;
                auto* lista = K<TSCCombobox>(poz.kontrolka);
                lista->clear();
                // The intellectual-property year may be left out.
                lista->addItems(g.rodzaj == RodzajGrupy::rokIP ? LataZwolnienia() << QString() : LataZwolnienia());
                // No year is chosen at first.
                lista->setCurrentIndex(-1);
            }
        }
    }

    void InitValues() override
    {
        TwzfmKreatorKrok::InitValues();
        for (const ZeznanieZwolnienia& z : kZeznania)
            K<TSCCombobox>(QStringLiteral(ZZ "kom_pitZ_rok_zwolnienia_art44_ust7a_") + QLatin1String(z.z))->setCurrentIndex(0);
    }

    void InitControls() override
    {
        TwzfmKreatorKrok::InitControls();
        // Everything is hidden first, and Pokaz can only show, so the checks below together decide
        // what ends up visible.
        for (const GrupaKwot& g : kGrupyKwot) {
            PokazKontrolke(*this, QStringLiteral(ZZ "pan_") + QLatin1String(g.naglowek), false);
            for (const ZeznanieZwolnienia& z : kZeznania)
                if (const PozycjaGrupy poz = Pozycja(g, z); !poz.panel.isEmpty())
                    PokazKontrolke(*this, poz.panel, false);
        }
        using O = OswiadczenieZwolnienia;
        for (const ZeznanieZwolnienia& z : kZeznania) {
            // A PIT-36 spouse row counts only while the spouse is chosen; a row whose return does
            // not exist shows nothing.
            if (!JestZeznanie(*this, z.forma, z.zeznanie) || (z.zMalzonkiem && !CzyMalzonekWybrany(*this)))
                continue;
            if (ZalacznikZeznania(*this, z.forma, z.zeznanie, dPITZ, z.osoba, 0)) {
                // The art44_ust7f statement shows both the year and the 20% amount of that
                // person's PIT/Z.
                const bool art7f = ZaznaczoneOswiadczenie(*this, z.forma, z.osoba, O::art44_ust7f);
                Pokaz(RodzajGrupy::rokZ, z, art7f);
                Pokaz(RodzajGrupy::kwotaZ, z, art7f);
                if (z.forma == dPIT36)
                    Pokaz(RodzajGrupy::dochodIP, z, ZaznaczoneOswiadczenie(*this, z.forma, z.osoba, O::art44_ust7a));
            }
            // The intellectual-property branch can show the dochodIP item even when the
            // art44_ust7a check above was false, since a false never hides.
            if (ZalacznikZeznania(*this, z.forma, z.zeznanie, dPITIP, z.osoba, 0) &&
                ZaznaczoneOswiadczenie(*this, z.forma, z.osoba, O::wlasnosc_intelektualna))
                for (const RodzajGrupy r : {RodzajGrupy::kwalifikowanyIP, RodzajGrupy::dochodIP, RodzajGrupy::rokIP})
                    Pokaz(r, z, true);
        }
        for (const GrupaKwot& g : kGrupyKwot) {
            bool jest = false;
            for (const ZeznanieZwolnienia& z : kZeznania)
                if (const PozycjaGrupy poz = Pozycja(g, z); !poz.panel.isEmpty())
                    jest = jest || !K<QWidget>(poz.panel)->isHidden();
            PokazKontrolke(*this, QStringLiteral(ZZ "pan_") + QLatin1String(g.naglowek), jest);
        }
        UporzadkujPanele();
    }

    void PrzepiszDoAktywnych() override
    {
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        for (const ZeznanieZwolnienia& z : kZeznania) {
            // The spouse's PIT-36L row is not held back here; it writes whenever the spouse's own
            // return has the attachment.
            if (z.zMalzonkiem && !CzyMalzonekWybrany(*this))
                continue;
            const QString zz = QLatin1String(z.z);
            const QString p = QLatin1String(z.p);
            if (TVXTReport* pitZ = ZalacznikZeznania(*this, z.forma, z.zeznanie, dPITZ, z.osoba, 0)) {
                pitZ->GetCell(QStringLiteral("kom_pitZ_rok_zwolnienia_art44_ust7a"))
                    ->SetAsInteger(RokZListy(*this, ZZ "kom_pitZ_rok_zwolnienia_art44_ust7a_" + zz));
                pitZ->GetCell(QStringLiteral("kom_pitZ_kwota_zwolnienia_art44_ust7a"))
                    ->SetAsFloat(KwotaZ(*this, ZZ "kom_pitZ_kwota_zwolnienia_art44_ust7a_" + zz));
            }
            if (TVXTReport* ip = ZalacznikZeznania(*this, z.forma, z.zeznanie, dPITIP, z.osoba, 0)) {
                ip->GetCell(QStringLiteral("kom_pitIP_kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a"))
                    ->SetAsFloat(KwotaZ(*this, ZZ "kom_pitIP_kwalifikowany_dochod_z_kwalifikowanych_prawa_art44_ust7a_" + p));
                ip->GetCell(QStringLiteral("kom_pitIP_dochod_z_kwalifikowanych_praw_art44_ust7a"))
                    ->SetAsFloat(KwotaZ(*this, QLatin1String(z.dochodIP)));
                ip->GetCell(QStringLiteral("kom_pitIP_20procent_rok"))
                    ->SetAsInteger(RokZListy(*this, ZZ "kom_pitIP_20procent_rok_" + p));
            }
        }
    }

private:
    // For rokZ and kwotaZ there are two groups of the kind, but Pozycja leaves only the one for
    // z's person with an item. For example, rokZ for the spouse's PIT-36 shows only ZZ
    // "pan_pitZ_rok_zwolnienia_art44_ust7a_p36_malz".
    void Pokaz(RodzajGrupy rodzaj, const ZeznanieZwolnienia& z, bool pokaz)
    {
        if (!pokaz)
            return;
        for (const GrupaKwot& g : kGrupyKwot)
            if (g.rodzaj == rodzaj)
                if (const PozycjaGrupy poz = Pozycja(g, z); !poz.panel.isEmpty())
                    PokazKontrolke(*this, poz.panel, true);
    }
};

#undef ZZ

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_DaneDotDzialalnosciZwArt44)
DAVEVO_KROK(TfmKreatorKrok_WlasnoscIntelektualna)
DAVEVO_KROK(TfmKreatorKrok_ZwolnienieZPodatkuDoch)
