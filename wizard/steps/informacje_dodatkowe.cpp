/*
 * Builds and runs the wizard step of additional-information statements for PIT-36, PIT-36L and
 * PIT-28. One table of statements drives every part of the step. Each entry becomes a panel
 * holding a check box, a wrapped label and help buttons, once for the taxpayer and once for the
 * spouse. InitControls hides all of these and then shows the panels the step's form asks for.
 * PrzepiszDoAktywnych writes the ticks into the return's cells. DodajNastepneKroki, DeleteKroki
 * and UpdateKrok add or remove sub-steps and the PIT/Z and PIT/IP attachments according to the
 * ticks. Other steps read a single tick through ZaznaczoneOswiadczenie.
 */
#include "wizard/steps/informacje_dodatkowe.h"

#include "data/deklaracja.h"
#include "forms/vevavu_sc_check_button.h"
#include "wizard/kreator_lista.h"
#include "wizard/odczyt_krokow.h"
#include "wizard/steps/karty_kroku.h"
#include "wizard/steps/tabela_kroku.h"
#include "wizard/steps/wzorzec_kroku.h"

#include <QEvent>

#include <string>

namespace davevo {

namespace {

// Every control name of the step starts with this prefix, so the name builders below and the table
// have to use the same text. The macro is undefined before the file ends.
#define ID "kre_InformacjeDodatkowe_"

// One statement of the additional information: its panel and box (after
// the step's prefix; the spouse's end in "_malz"), the designed caption, the
// help topic with the numbers of its button for the taxpayer and the
// spouse, the returns it is asked on and the cell of each return it fills.
struct Oswiadczenie {
    const char* panel;
    const char* pole;
    const char* tekst;
    const char* pomoc; // nullptr: no help; the quarterly statement has three
    // The digit that ends the name of the entry's help button, as in "_numer_1". Two entries share
    // the topic "Art_14b_2", so the second one uses 3 and 4 to keep its buttons' names distinct.
    // The value is 0 where the entry has no single help topic.
    int numerPodatnika;
    int numerMalzonka;
    // Whether the entry's panel is shown on the PIT-36L step. PIT-36 shows every entry, and PIT-28
    // shows only the entries that have a pit28 cell.
    bool naPit36L;
    const char* pit36;  // the spouse's cell of PIT-36 is this one + "_malz"
    const char* pit36L; // the same in the taxpayer's and the spouse's own PIT-36L
    const char* pit28;  // likewise; also the statements asked on PIT-28
};

// Positions of the statements other code names.
constexpr int kArt44Ust7a = 0;
// These are indices into kOswiadczenia and must follow its order. For example, kKwartalny = 4 is
// the fifth entry, the quarterly one that has no help topic of its own.
constexpr int kArt44Ust7f = 1;
constexpr int kKwartalny = 4;
constexpr int kWlasnoscIntelektualna = 9;
constexpr int kArt21 = 11;

// The order of the entries sets the tab order of the panels. The intellectual-property entry has
// no cells in any return, so its tick is only read to add a step and the PIT/IP attachment.
const Oswiadczenie kOswiadczenia[] = {
    {"pit36_zwolnienie_art44_ust7a", "kom_pit36_zwolnienie_art44_ust7a",
     "korzystał, w roku podatkowym wykazanym w poz.5, ze zwolnienia na podstawie art.44 ust.7a ustawy",
     "art_44_ust_7a", 1, 2, false, "kom_pit36_zwolnienie_art44_ust7a", nullptr, nullptr},
    {"pit36_36L_5lat_zwolnienie_art44_ust7f", "kom_pit36_36L_5lat_zwolnienie_art44_ust7f",
     "korzystał ze zwolnienia w jednym roku w ciągu ostatnich 5 lat przed bieżącym rokiem rozliczeniowym na "
     "podstawie art.44 ust.7a oraz dokonuje doliczenia na podstawie art.44 ust.7f",
     "art_44_ust_7f", 1, 2, true, "kom_pit36_5lat_zwolnienie_art44_ust7f", "kom_pit36L_5lat_zwolnienie_art44_ust7f",
     nullptr},
    {"pit36_36L_5lat_zwrot", "kom_pit36_5lat_zwrot",
     "występuje o zwrot niewykorzystanego odliczenia na podstawie art. 26ea ustawy ", "Art_26_ea", 1, 2, true,
     "kom_pit36_5lat_zwrot", "kom_pit36L_5lat_zwrot", nullptr},
    {"pit36_36L_28_dodatkowe_metoda_ustalania_daty", "kom_pit36_36L_28_dodatkowe_metoda_ustalania_daty",
     "wybrał metodę ustalania daty powstania przychodów na podstawie art. 14 ust. 1j ustawy", "Art_14_1j", 1, 2, true,
     "kom_pit36_metoda_art14_ust1j", "kom_pit36L_metoda_art14_ust1j", "kom_pit28_dodatkowe_metoda_ustalania_daty"},
    {"pit36_36L_28_dodatkowe_kwartalny_sposob", "kom_pit36_36L_28_dodatkowe_kwartalny_sposob",
     "wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3g ustawy", nullptr, 0, 0, true,
     "kom_pit36_kwartalne_zaliczki_44_ust3g", "kom_pit36L_kwartalne_zaliczki_44_ust3g",
     "kom_pit28_dodatkowe_kwartalny_sposob"},
    {"pit36_36L_metoda_art14b_ust2", "kom_pit36_36L_metoda_art14b_ust2",
     "wybrał metodę ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy", "Art_14b_2", 1, 2, true,
     "kom_pit36_metoda_art14b_ust2", "kom_pit36L_metoda_art14b_ust2", nullptr},
    {"pit36_36L_prowadzenie_ksiag_24a_ust5", "kom_pit36_36L_prowadzenie_ksiag_24a_ust5",
     "wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust. 5 ustawy", "Art_24a_5", 1, 2, true,
     "kom_pit36_prowadzenie_ksiag_24a_ust5", "kom_pit36L_prowadzenie_ksiag_24a_ust5", nullptr},
    {"pit36_36L_rezygnacja_art14b_ust2", "kom_pit36_36L_rezygnacja_art14b_ust2",
     "rezygnuje ze stosowania metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy", "Art_14b_2",
     3, 4, true, "kom_pit36_rezygnacja_art14b_ust2", "kom_pit36L_rezygnacja_art14b_ust2", nullptr},
    {"pit36_36L_uproszczone_zaliczki_44_ust6b", "kom_pit36_36L_uproszczone_zaliczki_44_ust6b",
     "wybrał wpłacanie zaliczek w formie uproszczonej na podstawie art. 44 ust. 6b ustawy", "Art_44_ust_6b", 1, 2,
     true, "kom_pit36_uproszczone_zaliczki_44_ust6b", "kom_pit36L_uproszczone_zaliczki_44_ust6b", nullptr},
    {"pit36_36L_czy_wlasnosc_intelektualna", "ster_pit36_36L_czy_wlasnosc_intelektualna",
     "dołącza informację o wysokości dochodu z kwalifikowanych praw własności intelektualnej", nullptr, 0, 0, true,
     nullptr, nullptr, nullptr},
    {"pit36_36L_sprawozdanie_apap", "kom_pit36_36L_sprawozdanie_apap",
     "złożył sprawozdanie o realizacji uprzedniego porozumienia cenowego APA-P", nullptr, 0, 0, true,
     "kom_pit36_sprawozdanie_apap", "kom_pit36L_sprawozdanie_apap", nullptr},
    {"pit36_zwolnienie_art21_ust1_1pkt63a", "kom_pit36_zwolnienie_art21_ust1_1pkt63a",
     "korzystał, w roku podatkowym wykazanym w poz. 5, ze zwolnienia na podstawie art. 21 ust. 1 pkt 63a lub 63b "
     "ustawy",
     "art_21_ust_1_pkt_63a_63b", 1, 2, true, "kom_pit36_zwolnienie_art21_ust1_1pkt63a",
     "kom_pit36L_zwolnienie_art21_ust1_1pkt63b", nullptr},
};

// The help topics of the quarterly statement, one per form it cites.
const char* const kPomocKwartalna[] = {"Art_44_ust_3g", "Art_44_ust_3h", "Art_21_ust_1a"};

// Only the spouse gets a suffix. Every other person, including an unknown one, gets the taxpayer's
// names.
QString Koncowka(TTypPodatnika osoba) { return osoba == tpMalzonek ? QStringLiteral("_malz") : QString(); }

// For the spouse's art. 44 ust. 7a entry this gives
// "kre_InformacjeDodatkowe_pan_pit36_zwolnienie_art44_ust7a_malz". The lookups by K<> depend on
// these names matching the names the table was built with.
QString NazwaPanelu(const Oswiadczenie& o, TTypPodatnika osoba)
{
    return QStringLiteral(ID "pan_") + QLatin1String(o.panel) + Koncowka(osoba);
}
// The label is named after the panel field, not the box field, so that it keeps the "lab_" prefix
// next to the panel's "pan_".
QString NazwaEtykiety(const Oswiadczenie& o, TTypPodatnika osoba)
{
    return QStringLiteral(ID "lab_") + QLatin1String(o.panel) + Koncowka(osoba);
}
// The box's name is the prefix plus the field itself, with no extra part. For example, the
// taxpayer's art. 44 ust. 7a box is "kre_InformacjeDodatkowe_kom_pit36_zwolnienie_art44_ust7a".
QString NazwaPola(const Oswiadczenie& o, TTypPodatnika osoba)
{
    return QStringLiteral(ID) + QLatin1String(o.pole) + Koncowka(osoba);
}
// The group panel that carries each person's bold heading. It is shown only when at least one of
// that person's statements is shown.
QString NazwaGrupy(TTypPodatnika osoba)
{
    return osoba == tpMalzonek ? QStringLiteral(ID "ster_pit36_36L_28_malzonek")
                               : QStringLiteral(ID "ster_pit36_36L_28_podatnik");
}
// "kre_InformacjeDodatkowe_par_Art_44_ust_3h", the spouse's with "_numer_2".
QString NazwaPomocyKwartalnej(const char* temat, TTypPodatnika osoba)
{
    return QStringLiteral(ID "par_") + QLatin1String(temat) +
           (osoba == tpMalzonek ? QStringLiteral("_numer_2") : QString());
}

// For each person the table holds a group panel and its heading, then for each statement a panel
// with a box, a label and help buttons.
const std::span<const KontrolkaKroku> Kontrolki()
{
    // The table is built on the first call only, and later calls reuse it. The returned span
    // points into this static object, so it stays valid.
    static const TabelaKroku tabela = [] {
        TabelaKroku t;
        for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
            const bool malz = osoba == tpMalzonek;
            const std::string k = malz ? "_malz" : "";
            // Tab numbers start at 0 for the taxpayer and 20 for the spouse, and each statement
            // adds one. With twelve statements the taxpayer's panels take 1..12 and the spouse's
            // take 21..32.
            int tab = malz ? 20 : 0;
            const std::string grupa = NazwaGrupy(osoba).toStdString();
            t.Dodaj(grupa, kPanel, "", "", 0, tab, 760, 34, "top;tab=" + std::to_string(tab));
            t.Dodaj(std::string(ID "lab_pit36_36L_28_") + (malz ? "malzonek" : "podatnik"), kLabel, grupa,
                    malz ? "Zaznacz w przypadku gdy małżonek:" : "Zaznacz w przypadku gdy podatnik:", 16, 10, 700,
                    20, "bold");
            for (const Oswiadczenie& o : kOswiadczenia) {
                ++tab;
                const std::string panel = NazwaPanelu(o, osoba).toStdString();
                t.Dodaj(panel, kPanel, "", "", 0, tab, 760, 42, "top;tab=" + std::to_string(tab));
                // The captions are long: the box carries its caption and a
                // wrapped label beside it shows it (a click on it ticks the box).
                t.Dodaj(NazwaPola(o, osoba).toStdString(), kCheckbox, panel, o.tekst, 32, 4, 20, 20, "tab=0");
                t.Dodaj(NazwaEtykiety(o, osoba).toStdString(), kLabel, panel, o.tekst, 56, 6, 620, 34, "wrap");
                // An entry with a topic gets one button, such as "par_Art_14b_2_numer_3" for the
                // taxpayer's withdrawal. The quarterly entry gets three hidden buttons in the same
                // place, and PokazOsobe shows only the one for the step's form.
                if (o.pomoc)
                    t.Dodaj(std::string(ID "par_") + o.pomoc + "_numer_" +
                                std::to_string(malz ? o.numerMalzonka : o.numerPodatnika),
                            kButton, panel, "", 690, 4, 20, 20, "");
                else if (&o == &kOswiadczenia[kKwartalny])
                    for (const char* temat : kPomocKwartalna)
                        t.Dodaj(NazwaPomocyKwartalnej(temat, osoba).toStdString(), kButton, panel, "", 690, 4, 20,
                                20, "hidden");
            }
        }
        return t;
    }();
    return tabela.Wiersze();
}

// The quarterly caption and help of each form and person.
struct TekstFormy {
    // PokazOsobe chooses the entry whose form equals the step's form. A form with no entry keeps
    // the designed quarterly caption. PIT-28 uses the same caption for both persons.
    TDeklaracja forma;
    const char* podatnik;
    const char* malzonek;
    const char* pomoc;
};

const TekstFormy kKwartalne[] = {
    {dPIT36, "wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3g ustawy",
     "wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 44 ust. 3g ustawy", "Art_44_ust_3g"},
    {dPIT36L, "wybrał kwartalny sposób opłacania zaliczek na podstawie art. 44 ust. 3h ustawy",
     "wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 44 ust. 3h ustawy", "Art_44_ust_3h"},
    {dPIT28, "wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy",
     "wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy", "Art_21_ust_1a"},
};

// The taxpayer's art. 21 caption on PIT-36L names its one exemption; the
// spouse's keeps the designed caption.
constexpr const char* kArt21Pit36L = "korzystał w roku podatkowym ze zwolnienia na podstawie art. 21 ust. 1 pkt 63b ustawy";

// wlasnosc_intelektualna leaves the switch and falls to the final return. Any enum value not
// listed there also falls to the intellectual-property entry.
const Oswiadczenie& Statement(OswiadczenieZwolnienia o)
{
    switch (o) {
    case OswiadczenieZwolnienia::art44_ust7a: return kOswiadczenia[kArt44Ust7a];
    case OswiadczenieZwolnienia::art44_ust7f: return kOswiadczenia[kArt44Ust7f];
    case OswiadczenieZwolnienia::wlasnosc_intelektualna: break;
    }
    return kOswiadczenia[kWlasnoscIntelektualna];
}

} // namespace

// Looks up the step of this kind for the given form, with an unknown person, and reads the
// person's box by its name. Callers get the tick from that step's box and not from the return.
bool ZaznaczoneOswiadczenie(const TwzfmKreatorKrok& krok, TDeklaracja forma, TTypPodatnika osoba,
                            OswiadczenieZwolnienia oswiadczenie)
{
    return Zaznaczona(KrokONazwie(krok, kRamkaInformacjeDodatkowe, tpNieznany, forma),
                      NazwaPola(Statement(oswiadczenie), osoba));
}

// The statements of the additional-information part of PIT-36, PIT-36L or
// PIT-28 for the taxpayer and the spouse; the exemption and intellectual-
// property statements bring their attachments and amount steps.
class TfmKreatorKrok_InformacjeDodatkowe final : public TwzfmKreatorKrok {
public:
    // Zbuduj has to run first, because K<> finds controls by name only after the table has created
    // them. The event filter on each of the 24 labels sends their clicks to eventFilter.
    explicit TfmKreatorKrok_InformacjeDodatkowe(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        Zbuduj(Kontrolki());
        for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
            for (const Oswiadczenie& o : kOswiadczenia) {
                auto* etykieta = K<TSCLabel>(NazwaEtykiety(o, osoba));
                etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                etykieta->installEventFilter(this);
            }
    }

    QString GetNazwa() override { return QStringLiteral("Informacje dodatkowe ") + NazwaDeklaracji(Deklaracja()); }

    void InitControls() override
    {
        // Every group panel, statement panel and quarterly help button of both persons is hidden
        // first. Only what the form's branch shows below stays visible, and a form outside the
        // three cases shows nothing.
        TwzfmKreatorKrok::InitControls();
        for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
            PokazKontrolke(*this, NazwaGrupy(osoba), false);
            for (const Oswiadczenie& o : kOswiadczenia)
                PokazKontrolke(*this, NazwaPanelu(o, osoba), false);
            for (const char* temat : kPomocKwartalna)
                PokazKontrolke(*this, NazwaPomocyKwartalnej(temat, osoba), false);
        }
        switch (Deklaracja()) {
        case dPIT36:
            // PIT-36 is one joint return held by the taxpayer. Without it the step shows nothing,
            // and the spouse's part appears only when a spouse is chosen.
            if (JestZeznanie(*this, dPIT36, tpPodatnik)) {
                PokazOsobe(tpPodatnik);
                // On PIT-36 the taxpayer's art. 21 box and label are given the designed caption.
                UstawArt21(tpPodatnik, kOswiadczenia[kArt21].tekst);
                if (CzyMalzonekWybrany(*this))
                    PokazOsobe(tpMalzonek);
            }
            break;
        case dPIT36L:
            for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
                if (JestZeznanie(*this, dPIT36L, osoba))
                    PokazOsobe(osoba);
            // On PIT-36L only the taxpayer's art. 21 caption is replaced, and only when the
            // taxpayer has that return.
            if (JestZeznanie(*this, dPIT36L, tpPodatnik))
                UstawArt21(tpPodatnik, kArt21Pit36L);
            break;
        case dPIT28:
            for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
                if (JestZeznanie(*this, dPIT28, osoba))
                    PokazOsobe(osoba);
            break;
        default:
            break;
        }
        // Called last, once the visibility of every panel is settled.
        UporzadkujPanele();
    }

    int DodajNastepneKroki(bool czyRekursywnie) override
    {
        // The base steps are added first, and the result is the base count plus what the inserter
        // added here. Every insertion is a sub-step whose parent is this step's list index.
        const int wynik = TwzfmKreatorKrok::DodajNastepneKroki(czyRekursywnie);
        WstawianieKrokow w(*this, czyRekursywnie);
        const WstawianieKrokow::Opcje podkrok{.parent = ListIndex()};
        const bool malzonek = CzyMalzonekWybrany(*this);
        if (Deklaracja() == dPIT36 || Deklaracja() == dPIT36L) {
            if (Zaznaczony(tpPodatnik, OswiadczenieZwolnienia::wlasnosc_intelektualna))
                w.Wstaw(QLatin1String(kRamkaWlasnoscIntelektualna), tpPodatnik, Deklaracja(), 0, podkrok);
            // A spouse's tick brings a step only while a spouse is chosen. A tick left in the
            // hidden spouse panel adds nothing.
            if (Zaznaczony(tpMalzonek, OswiadczenieZwolnienia::wlasnosc_intelektualna) && malzonek)
                w.Wstaw(QLatin1String(kRamkaWlasnoscIntelektualna), tpMalzonek, Deklaracja(), 0, podkrok);
        }
        const bool pit36 = JestZeznanie(*this, dPIT36, tpPodatnik);
        // The business-exemption step carries PIT-36 as its form: the
        // sharing of the 0% relief limit reads its revenue from there.
        if (pit36 && KtorakolwiekOsoba(OswiadczenieZwolnienia::art44_ust7a))
            w.Wstaw(QLatin1String(kRamkaDaneDotDzialalnosciZwArt44), tpNieznany, dPIT36, 0, podkrok);
        // The amount step uses no form and no person, because it serves both the PIT-36 and the
        // PIT-36L statements.
        if (WymagaKwotZwolnienia())
            w.Wstaw(QLatin1String(kRamkaZwolnienieZPodatkuDoch), tpNieznany, dNieznana, 0, podkrok);
        return wynik + w.Wynik();
    }

    // The PIT-36 and the PIT-36L step each take away only what is theirs: a
    // change on the PIT-36L step rebuilds the road from there, and the
    // PIT-36 step's sub-steps before it must stay. The exemption amounts
    // serve both and go only when neither asks for them.
    void DeleteKroki() override
    {
        // The base removal runs first, and only the PIT-36 and PIT-36L steps remove anything more.
        // For example, if the PIT-36 step is removed while the PIT-36L step still has art. 44 ust.
        // 7f ticked, the exemption amounts are kept.
        TwzfmKreatorKrok::DeleteKroki();
        if (Deklaracja() != dPIT36 && Deklaracja() != dPIT36L)
            return;
        const TDeklaracja inna = Deklaracja() == dPIT36 ? dPIT36L : dPIT36;
        auto* drugi = dynamic_cast<TfmKreatorKrok_InformacjeDodatkowe*>(
            KrokONazwie(*this, kRamkaInformacjeDodatkowe, tpNieznany, inna));
        if (!drugi || !drugi->WymagaKwotZwolnienia())
            UsunKroki(*this, {kRamkaZwolnienieZPodatkuDoch});
        // Only the PIT-36 step inserts the business-exemption step, so only it removes that step.
        if (Deklaracja() == dPIT36)
            Kroki().DeleteByNazwaDeklaracja(QLatin1String(kRamkaDaneDotDzialalnosciZwArt44), dPIT36);
        Kroki().DeleteByNazwaDeklaracja(QLatin1String(kRamkaWlasnoscIntelektualna), Deklaracja());
    }

    // PIT/Z and PIT/IP follow the statements: removed from the return and
    // added again for each person whose statement calls for them (what was
    // typed into them is kept in the set and comes back with them).
    void UpdateKrok() override
    {
        // The base update runs first. odnow takes the return's person before the form, while dodaj
        // takes the form first; keep this order when calling them.
        TwzfmKreatorKrok::UpdateKrok();
        const bool malzonek = CzyMalzonekWybrany(*this);
        auto odnow = [this](TTypPodatnika zeznanie, TDeklaracja forma) {
            UsunZalaczniki(*this, forma, zeznanie, dPITZ);
            UsunZalaczniki(*this, forma, zeznanie, dPITIP);
        };
        auto dodaj = [this](TDeklaracja forma, TTypPodatnika zeznanie, TDeklaracja rodzaj, TTypPodatnika osoba) {
            DodajZalaczniki(*this, forma, zeznanie, rodzaj, osoba, 1);
        };
        using O = OswiadczenieZwolnienia;
        // On the joint PIT-36 every attachment goes into the taxpayer's return, and the last
        // person argument says whose it is. Either exemption statement brings one PIT/Z for that
        // person, even when both are ticked.
        if (Deklaracja() == dPIT36 && JestZeznanie(*this, dPIT36, tpPodatnik)) {
            odnow(tpPodatnik, dPIT36);
            for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
                if (osoba == tpMalzonek && !malzonek)
                    continue;
                if (Zaznaczony(osoba, O::art44_ust7f) || Zaznaczony(osoba, O::art44_ust7a))
                    dodaj(dPIT36, tpPodatnik, dPITZ, osoba);
            }
            for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
                if ((osoba == tpPodatnik || malzonek) && Zaznaczony(osoba, O::wlasnosc_intelektualna))
                    dodaj(dPIT36, tpPodatnik, dPITIP, osoba);
        } else if (Deklaracja() == dPIT36L) {
            // Each person's PIT-36L is handled only if it exists. The spouse's old attachments are
            // still removed when no spouse is chosen, but new ones are not added. On PIT-36L only
            // art. 44 ust. 7f brings PIT/Z, because 7a is not asked there. PIT-28 gets no
            // attachments.
            for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek}) {
                if (!JestZeznanie(*this, dPIT36L, osoba))
                    continue;
                odnow(osoba, dPIT36L);
                if (osoba == tpMalzonek && !malzonek)
                    continue;
                if (Zaznaczony(osoba, O::art44_ust7f))
                    dodaj(dPIT36L, osoba, dPITZ, osoba);
                if (Zaznaczony(osoba, O::wlasnosc_intelektualna))
                    dodaj(dPIT36L, osoba, dPITIP, osoba);
            }
        }
    }

    void PrzepiszDoAktywnych() override
    {
        // Each box is written to the cell its entry names for the step's form. Entries with no
        // cell, such as intellectual property, are skipped.
        TwzfmKreatorKrok::PrzepiszDoAktywnych();
        for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
            for (const Oswiadczenie& o : kOswiadczenia) {
                const QWidget* pole = K<QWidget>(NazwaPola(o, osoba));
                switch (Deklaracja()) {
                case dPIT36:
                    // The joint return holds the spouse's answers in "_malz" cells.
                    if (o.pit36 && (osoba == tpPodatnik || CzyMalzonekWybrany(*this)))
                        PrzepiszKontrolke(*this, pole, dPIT36, tpPodatnik, QLatin1String(o.pit36) + Koncowka(osoba));
                    break;
                case dPIT36L:
                    // PIT-36L and PIT-28 are each person's own return, so both persons use the
                    // same cell name in their own return.
                    if (o.pit36L)
                        PrzepiszKontrolke(*this, pole, dPIT36L, osoba, QLatin1String(o.pit36L));
                    break;
                case dPIT28:
                    if (o.pit28)
                        PrzepiszKontrolke(*this, pole, dPIT28, osoba, QLatin1String(o.pit28));
                    break;
                default:
                    break;
                }
            }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A button release on a label clicks its box, which also sends the box's own click
        // handling. The event is then passed on to the base filter, so the label still receives
        // it.
        if (event->type() == QEvent::MouseButtonRelease)
            for (const TTypPodatnika osoba : {tpPodatnik, tpMalzonek})
                for (const Oswiadczenie& o : kOswiadczenia)
                    if (watched->objectName() == NazwaEtykiety(o, osoba))
                        K<TSCCheckbox>(NazwaPola(o, osoba))->click();
        return TwzfmKreatorKrok::eventFilter(watched, event);
    }

private:
    // The exemption amounts follow a PIT-36 or PIT-36L statement of adding
    // the exemption back or of intellectual-property income.
    bool WymagaKwotZwolnienia() const
    {
        // Exemption amounts are needed only when a PIT-36 or PIT-36L return exists and either
        // person ticked art. 44 ust. 7f or intellectual property on this step.
        return (JestZeznanie(*this, dPIT36, tpPodatnik) || JestZeznanie(*this, dPIT36L, tpPodatnik) ||
                JestZeznanie(*this, dPIT36L, tpMalzonek)) &&
               (KtorakolwiekOsoba(OswiadczenieZwolnienia::art44_ust7f) ||
                KtorakolwiekOsoba(OswiadczenieZwolnienia::wlasnosc_intelektualna));
    }
    bool Zaznaczony(TTypPodatnika osoba, OswiadczenieZwolnienia o) const
    {
        // Reads this step's box whether or not its panel is shown or a spouse is chosen. Callers
        // filter the spouse themselves.
        return K<TSCCheckbox>(NazwaPola(Statement(o), osoba))->Checked();
    }
    bool KtorakolwiekOsoba(OswiadczenieZwolnienia o) const
    {
        return Zaznaczony(tpPodatnik, o) || Zaznaczony(tpMalzonek, o);
    }

    // The person's statements asked on the step's form, with the quarterly
    // caption and help of that form.
    void PokazOsobe(TTypPodatnika osoba)
    {
        const TDeklaracja forma = Deklaracja();
        for (const Oswiadczenie& o : kOswiadczenia) {
            // PIT-36 shows all twelve entries. PIT-36L shows all but art. 44 ust. 7a. PIT-28 shows
            // only the two entries with a pit28 cell, the date method and the quarterly payment.
            const bool pytane = forma == dPIT36 || (forma == dPIT36L && o.naPit36L) || (forma == dPIT28 && o.pit28);
            if (pytane)
                PokazKontrolke(*this, NazwaPanelu(o, osoba), true);
        }
        // The form's quarterly caption replaces the designed one, and only that form's help button
        // out of the three becomes visible. The group panel is shown last so that its heading
        // appears with the statements.
        for (const TekstFormy& f : kKwartalne)
            if (f.forma == forma) {
                const QString tekst = QString::fromUtf8(osoba == tpMalzonek ? f.malzonek : f.podatnik);
                UstawTekst(kOswiadczenia[kKwartalny], osoba, tekst);
                PokazKontrolke(*this, NazwaPomocyKwartalnej(f.pomoc, osoba), true);
            }
        PokazKontrolke(*this, NazwaGrupy(osoba), true);
    }
    void UstawArt21(TTypPodatnika osoba, const char* tekst)
    {
        UstawTekst(kOswiadczenia[kArt21], osoba, QString::fromUtf8(tekst));
    }
    // The box carries the caption as well as the label, so both are set to keep them the same.
    void UstawTekst(const Oswiadczenie& o, TTypPodatnika osoba, const QString& tekst)
    {
        K<TSCCheckbox>(NazwaPola(o, osoba))->setText(tekst);
        K<TSCLabel>(NazwaEtykiety(o, osoba))->setText(tekst);
    }
};

#undef ID

} // namespace davevo

DAVEVO_KROK(TfmKreatorKrok_InformacjeDodatkowe)
