// The form-choice step of the active-forms method: the user ticks the forms
// of the set and, under each ticked form, its attachments and their copies.
// Every tick goes into the set's report list at once; the step writes no
// cell. One table of groups (a main form of one person with its estate
// variant and attachment lists) builds the window and is what the reactions,
// the applying of a box and the stacking of the panels read.

#include "data/deklaracje_lista.h"
#include "data/kreator_dane.h"
#include "forms/vevavu_sc_panel.h"
#include "wizard/frm_kreator.h"
#include "wizard/krok_kreatora.h"
#include "wizard/steps/wybor_deklaracji.h"

#include <QLineEdit>

#include <algorithm>
#include <deque>
#include <map>
#include <span>
#include <vector>

namespace davevo {

namespace {

// ---------------------------------------------------------------- the catalogue

// An attachment kind as its boxes show it.
struct RodzajZalacznika {
    // Spliced into attachment box names after the form and the person: "cbZal" + "Pit36" +
    // "Podatnik" + "PitB" gives "cbZalPit36PodatnikPitB". rodzaj() looks kinds up by it.
    const char* znacznik; // part of the control names ("PitB")
    // Budowa appends " - Podatnik" or " - Małżonek" to this caption, from the list's person,
    // except on SSE-R and ORD-ZU rows.
    const char* podpis;   // caption before the person
    // The kind added to or removed from the report list, under the main form, when the box is
    // applied.
    TDeklaracja typ;
    // Shown in the wrapped label under the box. For PIT/O under PIT-37, and under the spouse's
    // PIT-28, its last character is cut off.
    const char* opis;
    // Joined to "/jak-rozliczyc-pit/" as the hint of the row's help link, which is built only when
    // the row's link number is above 0.
    const char* slug; // help article, "" for none
};

// Every tag a list row names must match one znacznik here, or rodzaj() throws while the window is
// being built.
const RodzajZalacznika Rodzaje[] = {
    {"PitB", "PIT/B", dPITB, "Informacja o wysokości dochodu (straty) z pozarolniczej działalności gospodarczej.",
     "pit-b"},
    {"PitBR", "PIT/BR", dPITBR,
     "Informacja o odliczeniu od podstawy obliczenia podatku kosztów uzyskania przychodów poniesionych na "
     "działalność badawczo-rozwojową.",
     "pit-br"},
    {"PitZ", "PIT/Z", dPITZ,
     "Informacja o wysokości dochodu (straty) z pozarolniczej działalności gospodarczej,\nprowadzonej przez "
     "podatników korzystających ze zwolnienia na podstawie art.44 ust.7a ustawy.",
     "pit-z"},
    {"PitIP", "PIT/IP", dPITIP,
     "Informacja o wysokości dochodu (poniesionej straty) z kwalifikowanych praw własności intelektualnej.", ""},
    {"PitSE", "PIT/SE", dPITSE,
     "Informacja o wysokości dochodu osiągniętego z działalności gospodarczej prowadzonej na podstawie zezwolenia "
     "na terenie specjalnej strefy ekonomicznej lub na podstawie decyzji o wsparciu.",
     ""},
    {"PitD", "PIT/D", dPITD, "Informacja o odliczeniu wydatków mieszkaniowych.", "pit-d"},
    {"Pit2K", "PIT/2K", dPIT2K,
     "Oświadczenie o wysokości wydatków związanych z inwestycją służącą zaspokojeniu potrzeb mieszkaniowych.",
     "pit-2k"},
    {"PitM", "PIT/M", dPITM,
     "Informacja o dochodach małoletnich dzieci, podlegających łącznemu opodatkowaniu z dochodami rodziców.",
     "pit-m"},
    {"PitO", "PIT/O", dPITO, "Informacja o odliczeniach od dochodu (przychodu) i od podatku.", "pit-o"},
    {"PitMIT", "PIT/MIT", dPITMIT,
     "Informacja o środkach trwałych oraz o przychodach podatnika obowiązanego do zapłaty podatku, o którym mowa "
     "w art.30G ustawy",
     ""},
    {"PitZG", "PIT/ZG", dPITZG, "Informacja o wysokości dochodów z zagranicy i zapłaconym podatku.", "pit-zg"},
    {"PitDS", "PIT/DS", dPITDS, "Informacja o wysokości dochodu (straty) z działów specjalnych produkcji rolnej.",
     "pit-ds"},
    {"PitPM", "PIT/PM", dPITPM,
     "Informacja o wysokości wartości rynkowej składnika majątku tymczasowo przeniesionego poza terytorium "
     "Rzeczypospolitej Polskiej.",
     ""},
    {"PitNZI", "PIT/NZI", dPITNZI,
     "Informacja o wysokości wartości rynkowej składnika majątku określonej w państwie członkowskim Unii "
     "Europejskiej do celów opodatkowania podatkiem równoważnym do podatku od dochodów z niezrealizowanych zysków.",
     ""},
    {"PitWOT", "PIT/WOT", dPITWOT,
     "Informacja o odliczeniach z tytułu zatrudnienia żołnierzy terytorialnej służby wojskowej lub żołnierzy "
     "aktywnej rezerwy",
     ""},
    {"Pit28B", "PIT- 28B", dPIT28B,
     "Informacja o przychodach podatnika z działalności prowadzonej w formie spółki (spółek) osób fizycznych.",
     "pit-28b"},
    {"SSER", "SSE-R", dSSER,
     "Rozliczenie podatku dochodowego od dochodów osiąganych z tytułu prowadzonej działalności na terenie "
     "specjalnej strefy ekonomicznej na podstawie zezwolenia.",
     ""},
    {"ORDZU", "ORD-ZU - KOREKTA", dORDZU, "Uzasadnienie przyczyn korekty deklaracji.", ""},
};

// Linear search by C-string equality. A tag with no entry throws std::logic_error rather than
// returning a reference to nothing.
const RodzajZalacznika& rodzaj(const char* znacznik)
{
    for (const RodzajZalacznika& r : Rodzaje)
        if (qstrcmp(r.znacznik, znacznik) == 0)
            return r;
    throw std::logic_error(std::string("attachment kind missing: ") + znacznik);
}

// One attachment of a list: its kind, the most copies (0: a single one), the
// number of its help link (0: none), whether the estate variant goes without
// it, and whether its row stands indented under PIT/B or PIT/D.
struct Pozycja {
    const char* znacznik;
    // Above 0, the row gets a spin box limited to 1..maks, and that many copies are added. At 0
    // there is one copy at index 0 and no spin box.
    int maks = 0;
    // Appended to the control name kre_WyborDeklaracji_link_numer_; 0 builds no link.
    int link = 0;
    // Set only on rows of the group's own person. While the estate variant is chosen, ZmianaSpadku
    // disables and strikes out these rows and stosujeSie refuses them.
    bool bezSpadku = false;
    // Moves the box from x 40 to x 64. The dependency itself lives in ZmianaZaleznych.
    bool wciecie = false;
};

// The attachments of one person under a group, on one panel. A list of a
// single ORD-ZU names its box and panel (they are spelt apart).
struct ListaZalacznikow {
    // Only the spouse list under PIT-36 differs from its group's person. That difference hides the
    // list unless the spouse settles jointly.
    TTypPodatnika osoba;
    const char* panel;
    // Split evenly between the rows in Budowa.
    int wysokosc;
    std::vector<Pozycja> pozycje;
    // When set, this replaces the generated cbZal box name, and the list's row step is fixed at
    // 40.
    const char* skrzynka = nullptr; // the ORD-ZU box of a small panel
    // Numbers the extra buttons beside the PIT/Z and PIT/MIT rows; 0 builds none.
    int temat = 0;                  // the number of its PIT/Z and PIT/MIT topic buttons
};

// One main form of one person: its panel, its main box, an optional estate box that switches it to
// another form kind, and the attachment lists shown under it.
struct Grupa {
    const char* forma; // part of the control names ("Pit36")
    TTypPodatnika osoba;
    const char* panel;
    int wysokosc;
    // Name of the main box. It keys the group in Okno::miejsca, and its label's name is derived
    // from it.
    const char* glowny;
    const char* podpis;
    const char* opis;
    // Number used in the help link's control name, as for Pozycja::link.
    int link;              // 0: none
    const char* sciezka;   // of the help link
    // When non-null, the group has an estate variant, and wariant() returns spadkowa while this
    // box is ticked.
    const char* spadek;    // estate box, nullptr for none
    const char* podpisSpadku;
    // The form added when only the main box is ticked.
    TDeklaracja zwykla;
    TDeklaracja spadkowa;  // dNieznana without an estate variant
    std::vector<ListaZalacznikow> listy;
};

// Short names for the catalogue rows below.
constexpr TTypPodatnika P = tpPodatnik;
constexpr TTypPodatnika M = tpMalzonek;

// Descriptions shared by the taxpayer's and the spouse's groups of one form.
const char* const Opis36 =
    "Zeznanie o wysokości osiągniętego dochodu / poniesionej straty (dla osób prowadzących działalność gospodarczą).";
const char* const Opis36L = "Zeznanie o wysokości osiągniętego dochodu / poniesionej straty (podatek liniowy 19%).";
const char* const Opis38 = "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) z odpłatnego nabycia / "
                           "zbycia papierów wartościowych.";
const char* const Opis39 = "Zeznanie o wysokości osiągniętego dochodu (poniesionej straty) z odpłatnego zbycia "
                           "nieruchomości i praw majątkowych.";
const char* const Opis28 = "Zeznanie o wysokości uzyskanego dochodu, wysokości dokonanych odliczeń i należnego "
                           "ryczałtu od przychodów ewidencjonowanych.";
const char* const OpisOP = "Oświadczenie o przekazaniu 1,5% podatku Organizacji Pożytku Publicznego.";
const char* const OpisDSF1 = "Deklaracja o wysokości daniny solidarnościowej w roku kalendarzowym.";
const char* const Opis16A = "Deklaracja o wysokości składki na ubezpieczenie zdrowotne, zapłaconej i odliczonej od "
                            "Karty podatkowej.";
const char* const OpisCSR = "Informacja o kosztach uzyskania przychodów poniesionych na działalność sportową, "
                            "kulturalną oraz wspierającą szkolnictwo wyższe i naukę.";
const char* const OpisRB = "Informacja o kosztach uzyskania przychodów poniesionych na robotyzację.";

// The parameters are the link numbers of PIT/B, PIT/Z, PIT/O, PIT/ZG, PIT/BR and PIT/DS, then the
// most PIT/B copies. The taxpayer's list passes 10, the spouse's 5.
std::vector<Pozycja> zalacznikiPit36L(int b, int z, int o, int zg, int br, int ds, int maksB)
{
    return {{"PitB", maksB, b},        {"PitBR", 5, br, false, true}, {"PitZ", 0, z, false, true},
            {"PitIP", 0, 0, false, true}, {"PitSE", 10, 0, false, true}, {"PitO", 5, o},
            {"PitMIT", 5},             {"PitZG", 10, zg},             {"PitDS", 5, ds, true},
            {"PitPM", 5},              {"PitNZI", 5},                 {"PitWOT", 10},
            {"ORDZU"}};
}

// The parameters are the link numbers of PIT/D, PIT/2K, PIT/O and PIT-28B. PIT/D and PIT/2K drop
// out under the estate variant.
std::vector<Pozycja> zalacznikiPit28(int d, int dk, int o, int b28)
{
    return {{"PitD", 0, d, true}, {"Pit2K", 0, dk, true, true}, {"PitO", 5, o}, {"Pit28B", 10, b28}, {"ORDZU"}};
}

// A list of one ORD-ZU row on a 40-high panel, with its box name given explicitly.
std::vector<ListaZalacznikow> tylkoOrdZu(TTypPodatnika osoba, const char* panel, const char* skrzynka)
{
    return {{osoba, panel, 40, {{"ORDZU"}}, skrzynka}};
}

// The groups in the order their panels stand on the step. The rows of a
// list are in the order a main-box reaction applies them again; the rows
// under PIT/B and PIT/D follow their head in the window.
const std::vector<Grupa>& Grupy()
{
    // Built once and never changed, so the pointers kept into it by Okno::miejsca and the
    // constructor's lambdas stay valid for the program's life.
    static const std::vector<Grupa> g = {
        {"Pit36", P, "pnlPit36Podatnik", 80, "cbPit36Podatnik", "PIT-36", Opis36, 1, "/jak-rozliczyc-pit/pit-36",
         "cbPit36PodatnikTruposz", "Użyj jako PIT-36S (przedsiębiorstwo w spadku)", dPIT36, dPIT36S,
         {{P, "pnlZalacznikiPit36Podatnik", 880,
           {{"PitB", 10, 11},
            {"PitBR", 5, 18, false, true},
            {"PitZ", 0, 16, false, true},
            {"PitIP", 0, 0, false, true},
            {"PitSE", 10, 0, false, true},
            {"PitD", 0, 12, true},
            {"Pit2K", 0, 13, true, true},
            {"PitM", 0, 14, true},
            {"PitO", 5, 15},
            {"PitMIT", 5},
            {"PitZG", 5, 17},
            {"PitDS", 5, 19, true},
            {"PitPM", 5},
            {"PitNZI", 5},
            {"PitWOT", 10},
            {"SSER"},
            {"ORDZU"}},
           nullptr, 1},
          {M, "pnlZalacznikiPit36Malzonek", 620,
           {{"PitB", 10, 20},
            {"PitBR", 5, 24, false, true},
            {"PitZ", 0, 22, false, true},
            {"PitIP", 0, 0, false, true},
            {"PitSE", 10, 0, false, true},
            {"PitM", 0, 21},
            {"PitMIT", 5},
            {"PitZG", 10, 23},
            {"PitDS", 5, 25},
            {"PitPM", 5},
            {"PitNZI", 5},
            {"PitWOT", 10}},
           nullptr, 2}}},
        {"Pit36L", P, "pnlPit36LPodatnik", 80, "cbPit36LPodatnik", "PIT-36L - Podatnik", Opis36L, 2,
         "/jak-rozliczyc-pit/pit-36L", "cbPit36LPodatnikTruposz",
         "Użyj jako PIT-36LS - Podatnik (przedsiębiorstwo w spadku)", dPIT36L, dPIT36LS,
         {{P, "pnlZalacznikiPit36LPodatnik", 680, zalacznikiPit36L(26, 27, 61, 28, 29, 30, 10), nullptr, 3}}},
        {"Pit36L", M, "pnlPit36LMalzonek", 80, "cbPit36LMalzonek", "PIT-36L - Małżonek", Opis36L, 3,
         "/jak-rozliczyc-pit/pit-36L", "cbPit36LMalzonekTruposz",
         "Użyj jako PIT-36LS - Małżonek (przedsiębiorstwo w spadku)", dPIT36L, dPIT36LS,
         {{M, "pnlZalacznikiPit36LMalzonek", 680, zalacznikiPit36L(31, 32, 71, 33, 34, 35, 5), nullptr, 4}}},
        {"Pit37", P, "pnlPit37Podatnik", 44, "cbPit37Podatnik", "PIT-37",
         "Zeznanie o wysokości osiągniętego dochodu / poniesionej straty (dla osób nieprowadzących działalności "
         "gospodarczej).",
         4, "/jak-rozliczyc-pit/pit-37", nullptr, nullptr, dPIT37, dNieznana,
         {{P, "pnlZalacznikiPit37Podatnik", 180,
           {{"PitD", 0, 36}, {"Pit2K", 0, 37, false, true}, {"PitO", 5, 38}, {"ORDZU"}}}}},
        {"Pit38", P, "pnlPit38Podatnik", 47, "cbPit38Podatnik", "PIT-38 - Podatnik", Opis38, 39,
         "/jak-rozliczyc-pit/pit-38", nullptr, nullptr, dPIT38, dNieznana,
         {{P, "pnlZalacznikiPit38Podatnik", 90, {{"PitZG", 10, 40}, {"ORDZU"}}}}},
        {"Pit38", M, "pnlPit38Malzonek", 47, "cbPit38Malzonek", "PIT-38 - Małżonek", Opis38, 6,
         "/jak-rozliczyc-pit/pit-38", nullptr, nullptr, dPIT38, dNieznana,
         {{M, "pnlZalacznikiPit38Malzonek", 90, {{"PitZG", 10, 41}, {"ORDZU"}}}}},
        {"Pit39", P, "pnlPit39Podatnik", 47, "cbPit39Podatnik", "PIT-39 - Podatnik", Opis39, 7,
         "/jak-rozliczyc-pit/pit-39", nullptr, nullptr, dPIT39, dNieznana,
         {{P, "pnlZalacznikiPit39Podatnik", 90, {{"PitZG", 10, 42}, {"ORDZU"}}}}},
        {"Pit39", M, "pnlPit39Malzonek", 47, "cbPit39Malzonek", "PIT-39 - Małżonek", Opis39, 8,
         "/jak-rozliczyc-pit/pit-39", nullptr, nullptr, dPIT39, dNieznana,
         {{M, "pnlZalacznikiPit39Malzonek", 90, {{"PitZG", 10, 43}, {"ORDZU"}}}}},
        {"Pit28", P, "pnlPit28Podatnik", 80, "cbPit28Podatnik", "PIT-28 - Podatnik", Opis28, 9,
         "/jak-rozliczyc-pit/pit-28", "cbPit28PodatnikTruposz",
         "Użyj jako PIT-28S - Podatnik (przedsiębiorstwo w spadku)", dPIT28, dPIT28S,
         {{P, "pnlZalacznikiPit28Podatnik", 240, zalacznikiPit28(44, 45, 46, 48)}}},
        {"Pit28", M, "pnlPit28Malzonek", 80, "cbPit28Malzonek", "PIT-28 - Małżonek", Opis28, 10,
         "/jak-rozliczyc-pit/pit-28", "cbPit28MalzonekTruposz",
         "Użyj jako PIT-28S - Małżonek (przedsiębiorstwo w spadku)", dPIT28, dPIT28S,
         {{M, "pnlZalacznikiPit28Malzonek", 240, zalacznikiPit28(49, 50, 51, 53)}}},
        {"PitOP", P, "pnlPitOPPPodatnik", 50, "cbPitOPPodatnik", "PIT-OP - Podatnik", OpisOP, 55,
         "/jak-rozliczyc-pit/pit-op", nullptr, nullptr, dPITOP, dNieznana, {}},
        {"PitOP", M, "pnlPitOPMalzonek", 50, "cbPitOPMalzonek", "PIT-OP - Małżonek", OpisOP, 56,
         "/jak-rozliczyc-pit/pit-op", nullptr, nullptr, dPITOP, dNieznana, {}},
        {"DSF1", P, "pnlDSF1Podatnik", 50, "cbDSF1Podatnik", "DSF-1 - Podatnik", OpisDSF1, 0, "", nullptr, nullptr,
         dDSF1, dNieznana, tylkoOrdZu(P, "pnlZalDSF1PodanikORDZU", "cbZalDSF1PodanikORDZU")},
        {"DSF1", M, "pnlDSF1Malzonek", 50, "cbDSF1Malzonek", "DSF-1 - Małżonek", OpisDSF1, 0, "", nullptr, nullptr,
         dDSF1, dNieznana, tylkoOrdZu(M, "pnlZalDSF1MalzonekORDZU", "cbZalDSF1MalzonekORDZU")},
        {"Pit16A", P, "pnlPit16APodatnik", 47, "cbPit16APodatnik", "PIT-16A - Podatnik", Opis16A, 0, "", nullptr,
         nullptr, dPIT16A, dNieznana, tylkoOrdZu(P, "pnlZalPit16APodanikORDZU", "cbZalPit16APodanikORDZU")},
        {"Pit16A", M, "pnlPit16AMalzonek", 50, "cbPit16AMalzonek", "PIT-16A - Małżonek", Opis16A, 0, "", nullptr,
         nullptr, dPIT16A, dNieznana, tylkoOrdZu(M, "pnlZalPit16AMalzonekORDZU", "cbZalPit16AMalzonekORDZU")},
        {"Pit19A", P, "pnlPit19APodatnik", 47, "cbPit19APodatnik", "PIT-19A - Podatnik",
         "Deklaracja o wysokości składki na ubezpieczenie zdrowotne, zapłaconej i odliczonej od przychodów osób "
         "duchownych.",
         0, "", nullptr, nullptr, dPIT19A, dNieznana,
         tylkoOrdZu(P, "pnlZalPit19APodanikORDZU", "cbZalPit19APodanikORDZU")},
        {"PitDZ", P, "pnlPitDZPodatnik", 50, "cbPitDZPodatnik", "PIT-DZ - Podatnik",
         "Informacja o dzieciach uprawniających podatnika do ulgi dla rodzin 4+", 0, "", nullptr, nullptr, dPITDZ,
         dNieznana, tylkoOrdZu(P, "pnlZalPitDZPodanikORDZU", "cbZalPitDZPodanikORDZU")},
        {"PitDZ", M, "pnlPitDZMalzonek", 50, "cbPitDZMalzonek", "PIT-DZ - Małżonek",
         "Informacja o dzieciach uprawniających małżonka do ulgi dla rodzin 4+", 0, "", nullptr, nullptr, dPITDZ,
         dNieznana, tylkoOrdZu(M, "pnlZalPitDZMalzonekORDZU", "cbZalPitDZMalzonekORDZU")},
        {"PitCSR", P, "pnlPitCSRPodatnik", 80, "cbPitCSRPodatnik", "PIT-CSR - Podatnik", OpisCSR, 0, "",
         "cbPitCSRPodatnikTruposz", "Użyj jako PIT-CSRS - Podatnik (przedsiębiorstwo w spadku)", dPITCSR, dPITCSRS,
         tylkoOrdZu(P, "pnlZalPitCSRPodanikORDZU", "cbZalPitCSRPodatnikORDZU")},
        {"PitCSR", M, "pnlPitCSRMalzonek", 80, "cbPitCSRMalzonek", "PIT-CSR - Małżonek", OpisCSR, 0, "",
         "cbPitCSRMalzonekTruposz", "Użyj jako PIT-CSRS - Małżonek (przedsiębiorstwo w spadku)", dPITCSR, dPITCSRS,
         tylkoOrdZu(M, "pnlZalPitCSRMalzonekORDZU", "cbZalPitCSRMalzonekORDZU")},
        {"PitRB", P, "pnlPitRBPodatnik", 82, "cbPitRBPodatnik", "PIT-RB - Podatnik", OpisRB, 0, "",
         "cbPitRBPodatnikTruposz", "Użyj jako PIT-RBS - Podatnik (przedsiębiorstwo w spadku)", dPITRB, dPITRBS,
         tylkoOrdZu(P, "pnlZalPitRBPodanikORDZU", "cbZalPitRBPodatnikORDZU")},
        {"PitRB", M, "pnlPitRBMalzonek", 80, "cbPitRBMalzonek", "PIT-RB - Małżonek", OpisRB, 0, "",
         "cbPitRBMalzonekTruposz", "Użyj jako PIT-RBS - Małżonek (przedsiębiorstwo w spadku)", dPITRB, dPITRBS,
         tylkoOrdZu(M, "pnlZalPitRBMalzonekORDZU", "cbZalPitRBMalzonekORDZU")},
        {"Nip7", P, "pnlNip7", 53, "cbNip7", "NIP-7",
         "Zgłoszenie identyfikacyjne / zgłoszenie aktualizacyjne osoby fizycznej będącej podatnikiem lub "
         "płatnikiem.",
         57, "/jak-rozliczyc-pit/zap-3-nip-7", nullptr, nullptr, dNIP7, dNieznana, {}},
        {"Zap3", P, "pnlZap3", 53, "cbZap3", "ZAP-3", "Zgłoszenie aktualizacyjne osoby fizycznej będącej podatnikiem.",
         58, "/jak-rozliczyc-pit/zap-3-nip-7", nullptr, nullptr, dZAP3, dNieznana, {}},
    };
    return g;
}

// The boxes whose click reactions a loaded step replays, in their order.
const char* const KolejnoscWczytania[] = {
    "cbPit36Podatnik",         "cbPit36LPodatnik",         "cbPit37Podatnik",         "cbPit36LMalzonek",
    "cbPit38Podatnik",         "cbPit38Malzonek",          "cbPit39Podatnik",         "cbPit39Malzonek",
    "cbPit28Podatnik",         "cbPit28Malzonek",          "cbPit16APodatnik",        "cbZalPit16APodanikORDZU",
    "cbPit16AMalzonek",        "cbZalPit16AMalzonekORDZU", "cbPit19APodatnik",        "cbZalPit19APodanikORDZU",
    "cbPitOPPodatnik",         "cbPitOPMalzonek",          "cbPitDZPodatnik",         "cbZalPitDZPodanikORDZU",
    "cbPitDZMalzonek",         "cbZalPitDZMalzonekORDZU",  "cbPitCSRPodatnik",        "cbZalPitCSRPodatnikORDZU",
    "cbPitCSRMalzonek",        "cbZalPitCSRMalzonekORDZU", "cbPitRBPodatnik",         "cbZalPitRBPodatnikORDZU",
    "cbPitRBMalzonek",         "cbZalPitRBMalzonekORDZU",  "cbDSF1Podatnik",          "cbZalDSF1PodanikORDZU",
    "cbDSF1Malzonek",          "cbZalDSF1MalzonekORDZU",   "cbNip7",                  "cbZap3",
};

// The PIT-36 attachment boxes a ticked PIT-37 clears (those of business
// income stay with the estate variant), and the PIT-37 ones a ticked PIT-36
// clears.
const char* const CzyszczonePrzez37[] = {
    "cbZalPit36PodatnikPitB",   "cbZalPit36PodatnikPitD",  "cbZalPit36PodatnikPit2K", "cbZalPit36PodatnikPitIP",
    "cbZalPit36PodatnikPitM",   "cbZalPit36PodatnikPitO",  "cbZalPit36PodatnikPitZ",  "cbZalPit36PodatnikPitMIT",
    "cbZalPit36PodatnikPitZG",  "cbZalPit36PodatnikSSER",  "cbZalPit36PodatnikORDZU", "cbZalPit36MalzonekPitB",
    "cbZalPit36MalzonekPitIP",  "cbZalPit36MalzonekPitM",  "cbZalPit36MalzonekPitZ",  "cbZalPit36MalzonekPitMIT",
    "cbZalPit36MalzonekPitZG",
};
const char* const CzyszczonePrzez36[] = {"cbZalPit37PodatnikPitD", "cbZalPit37PodatnikPit2K", "cbZalPit37PodatnikPitO",
                                         "cbZalPit37PodatnikORDZU"};

// Any person other than tpMalzonek counts as the taxpayer in control names.
QString osobaSlowem(TTypPodatnika osoba) { return osoba == tpMalzonek ? QStringLiteral("Malzonek") : QStringLiteral("Podatnik"); }

// Group "Pit36", spouse list and tag "PitB" give "cbZalPit36MalzonekPitB".
QString nazwaSkrzynki(const Grupa& g, const ListaZalacznikow& l, const Pozycja& p)
{
    if (l.skrzynka)
        return QLatin1String(l.skrzynka);
    return QStringLiteral("cbZal") + QLatin1String(g.forma) + osobaSlowem(l.osoba) + QLatin1String(p.znacznik);
}

// Swaps the two-letter "cb" prefix for "ed": "cbZalPit36PodatnikPitB" gives
// "edZalPit36PodatnikPitB".
QString nazwaLicznika(const QString& skrzynka) { return QStringLiteral("ed") + skrzynka.mid(2); }

// What a box is: the main or estate box of a group, or an attachment of one
// of its lists.
struct Miejsce {
    // Always set. lista and pozycja are null for a main or estate box.
    const Grupa* grupa = nullptr;
    const ListaZalacznikow* lista = nullptr;
    const Pozycja* pozycja = nullptr;
    // True only for a group's estate box.
    bool spadek = false;
};

// The window rows made from the catalogue; their texts live as long as the
// program (the rows point into them).
struct Okno {
    // A deque, so push_back leaves earlier elements in place and the pointers handed out by t()
    // stay valid.
    std::deque<QByteArray> teksty;
    std::vector<KontrolkaKroku> wiersze;
    // Maps every checkbox name to the group, list and row it came from. The constructor,
    // ZastosujWybor and WczytajDane look boxes up here.
    std::map<QString, Miejsce> miejsca;

    // Copies the text as UTF-8 into teksty and returns a pointer into that copy, because
    // KontrolkaKroku rows hold plain C strings.
    const char* t(const QString& s)
    {
        teksty.push_back(s.toUtf8());
        return teksty.back().constData();
    }
    void dodaj(const QString& nazwa, KlasaKontrolki klasa, const QString& rodzic, const QString& tekst, int x, int y,
               int w, int h, const QString& opcje)
    {
        wiersze.push_back({t(nazwa), klasa, t(rodzic), t(tekst), x, y, w, h, t(opcje)});
    }
    void link(const QString& rodzic, int numer, const QString& sciezka, int x, int y)
    {
        if (numer > 0)
            dodaj(QStringLiteral("kre_WyborDeklaracji_link_numer_%1").arg(numer), kButton, rodzic, {}, x, y, 20, 20,
                  QStringLiteral("hint=") + sciezka);
    }
};

// Built once on first use, by a static initialised from a lambda. Every step instance shares the
// same rows and map.
const Okno& Budowa()
{
    static const Okno okno = [] {
        Okno o;
        for (const Grupa& g : Grupy()) {
            const QString panel = QLatin1String(g.panel);
            // Panels start at 0,0. OdswiezWidok later sets their real position and height.
            o.dodaj(panel, kPanel, {}, {}, 0, 0, 760, g.wysokosc, {});
            o.dodaj(QLatin1String(g.glowny), kCheckbox, panel, QString::fromUtf8(g.podpis), 16, 4, 400, 22,
                    QStringLiteral("bold"));
            // The label is named by swapping "cb" for "lbl": "cbPit36Podatnik" gives
            // "lblPit36Podatnik".
            o.dodaj(QStringLiteral("lbl") + QLatin1String(g.glowny).mid(2), kLabel, panel, QString::fromUtf8(g.opis),
                    38, 26, 640, 20, QStringLiteral("wrap;font=10"));
            o.link(panel, g.link, QLatin1String(g.sciezka), 700, 6);
            o.miejsca[QLatin1String(g.glowny)] = {&g, nullptr, nullptr, false};
            if (g.spadek) {
                o.dodaj(QLatin1String(g.spadek), kCheckbox, panel, QString::fromUtf8(g.podpisSpadku), 38, 50, 520, 22,
                        QStringLiteral("bold"));
                o.miejsca[QLatin1String(g.spadek)] = {&g, nullptr, nullptr, true};
            }
            for (const ListaZalacznikow& l : g.listy) {
                const QString lp = QLatin1String(l.panel);
                // Attachment panels start hidden until OdswiezWidok shows those of ticked groups.
                o.dodaj(lp, kPanel, {}, {}, 0, 0, 760, l.wysokosc, QStringLiteral("hidden"));
                // Row step for the taxpayer's PIT-36 list: (880 − 8) / 17 rows = 51 pixels. That
                // leaves a 30-pixel label under each box.
                const int krok = l.skrzynka ? 40 : (l.wysokosc - 8) / static_cast<int>(l.pozycje.size());
                int y = 4;
                for (const Pozycja& p : l.pozycje) {
                    const RodzajZalacznika& r = rodzaj(p.znacznik);
                    const QString skrzynka = nazwaSkrzynki(g, l, p);
                    QString podpis = QString::fromUtf8(r.podpis);
                    if (r.typ != dSSER && r.typ != dORDZU)
                        podpis += l.osoba == tpMalzonek ? QStringLiteral(" - Małżonek") : QStringLiteral(" - Podatnik");
                    QString opis = QString::fromUtf8(r.opis);
                    // Cuts the description's final character.
                    if (r.typ == dPITO && (g.zwykla == dPIT37 || (g.zwykla == dPIT28 && l.osoba == tpMalzonek)))
                        opis.chop(1);
                    const int x = p.wciecie ? 64 : 40;
                    o.dodaj(skrzynka, kCheckbox, lp, podpis, x, y, 230, 20, QStringLiteral("bold"));
                    if (p.maks > 0)
                        o.dodaj(nazwaLicznika(skrzynka), kIntSpin, lp, {}, 300, y - 1, 56, 22,
                                QStringLiteral("min=1;max=%1").arg(p.maks));
                    // The label fills the rest of the row under the box, krok − 21 pixels high.
                    o.dodaj(QStringLiteral("lbl") + skrzynka.mid(2), kLabel, lp, opis, x + 20, y + 19, 620 - x,
                            krok - 21, QStringLiteral("wrap;font=10"));
                    o.link(lp, p.link, QStringLiteral("/jak-rozliczyc-pit/") + QLatin1String(r.slug), 700, y);
                    if (l.temat > 0 && r.typ == dPITZ)
                        o.dodaj(QStringLiteral("kre_WyborDeklaracji_par_Art_44_ust_7a_numer_%1").arg(l.temat), kButton,
                                lp, {}, 676, y + 19, 20, 20, {});
                    if (l.temat > 0 && r.typ == dPITMIT)
                        o.dodaj(QStringLiteral("kre_WyborDeklaracji_par_art_30g_numer_%1").arg(l.temat), kButton, lp,
                                {}, 676, y + 19, 20, 20, {});
                    // Records the box so that clicks and loading can find its group, list and row.
                    o.miejsca[skrzynka] = {&g, &l, &p, false};
                    y += krok;
                }
            }
        }
        return o;
    }();
    return okno;
}

} // namespace

// Writes the step's stored ticks and counts from an existing report list, so loading the step
// afterwards replays the same choices.
void ZapiszWyborDeklaracji(TKreatorDane& dane, const TDeklaracjeLista& lista)
{
    TKreatorDaneNode& w = dane.GetKrok(QStringLiteral("fmKreatorKrok_WyborDeklaracji_0_0_0_"));
    for (const Grupa& g : Grupy()) {
        // The estate form, when present for the person, wins as the parent. Otherwise the parent
        // is the ordinary form's index, or −1.
        const int spadkowa = g.spadek ? lista.IndexOf(g.spadkowa, g.osoba) : -1;
        const int rodzic = spadkowa >= 0 ? spadkowa : lista.IndexOf(g.zwykla, g.osoba);
        // A main box counts as ticked under either variant.
        w.SetWartoscAsBoolean(QLatin1String(g.glowny), rodzic >= 0);
        if (g.spadek)
            w.SetWartoscAsBoolean(QLatin1String(g.spadek), spadkowa >= 0);
        for (const ListaZalacznikow& l : g.listy)
            for (const Pozycja& p : l.pozycje) {
                const QString skrzynka = nazwaSkrzynki(g, l, p);
                // The count reaches the highest copy there.
                int ile = 0;
                // Counts down from the highest allowed copy and stops at the first one present.
                // With maks 5 and copies 0..2, n = 4 and n = 3 miss, and n = 2 gives ile = 3. With
                // no parent, ile stays 0.
                for (int n = std::max(p.maks, 1) - 1; rodzic >= 0 && n >= 0 && ile == 0; --n)
                    if (lista.IndexOfAnnex(rodzic, rodzaj(p.znacznik).typ, l.osoba, n) >= 0)
                        ile = n + 1;
                w.SetWartoscAsBoolean(skrzynka, ile > 0);
                if (p.maks > 0)
                    w.SetWartoscAsInteger(nazwaLicznika(skrzynka), std::max(ile, 1));
            }
    }
}

// The step's controls come from Budowa. Each click reaction applies boxes to the set's report list
// under a Reakcja, so the forms are reloaded and recalculated once per user action.
class TfmKreatorKrok_WyborDeklaracji final : public TwzfmKreatorKrok {
public:
    explicit TfmKreatorKrok_WyborDeklaracji(const KontekstKroku& k) : TwzfmKreatorKrok(k)
    {
        setToolTip(QStringLiteral("aktywne_krok_wybor_deklaracji"));
        Zbuduj(Budowa().wiersze);
        for (const auto& [nazwa, m] : Budowa().miejsca) {
            // Main and estate boxes react through their group; attachment boxes apply only
            // themselves.
            TSCCheckbox* box = K<TSCCheckbox>(nazwa);
            const QString n = nazwa;
            if (!m.pozycja) {
                if (m.spadek)
                    connect(box, &TSCCheckbox::OnChange, this, [this, g = m.grupa] { ZmianaSpadku(*g); });
                connect(box, &TSCCheckbox::OnClick, this, [this, g = m.grupa, s = m.spadek] {
                    if (s)
                        KlikSpadku(*g);
                    else
                        KlikGlownego(*g);
                });
                continue;
            }
            const QString znacznik = QLatin1String(m.pozycja->znacznik);
            // Changing PIT/B or PIT/D enables or disables the boxes that hang on it.
            if (znacznik == QLatin1String("PitB") || znacznik == QLatin1String("PitD"))
                connect(box, &TSCCheckbox::OnChange, this, [this, m] { ZmianaZaleznych(*m.grupa, *m.lista, m.pozycja->znacznik); });
            connect(box, &TSCCheckbox::OnClick, this, [this, n] {
                // One Reakcja covers the apply and the refresh, so PoZmianie runs once afterwards
                // if the list changed.
                Reakcja r(*this);
                ZastosujWybor(K<TSCCheckbox>(n));
                OdswiezWidok();
            });
            if (m.pozycja->maks > 0) {
                TSCIntSpinEdit* licznik = K<TSCIntSpinEdit>(nazwaLicznika(n));
                licznik->SetIntValue(1);
                // The count changes only by its arrows.
                if (auto* e = licznik->findChild<QLineEdit*>())
                    e->setReadOnly(true);
                connect(licznik, &TSCIntSpinEdit::OnChange, this, [this, n, m] {
                    const QString ln = nazwaLicznika(n);
                    // Stores the new value before KlikLicznika reads it as the remembered count.
                    FZapamietane[ln] = K<TSCIntSpinEdit>(ln)->IntValue();
                    KlikLicznika(m, n);
                });
            }
        }
    }

    QString GetNazwa() override { return QStringLiteral("Wybór deklaracji"); }

    bool GetIsCorrect() override
    {
        // Never blocks leaving the step; an empty list only hides the declarations tab.
        if (Kreator().Deklaracje().Count() == 0)
            ZakladkaDeklaracji(false);
        return true;
    }

    void InitControls() override
    {
        // After the base class runs, the panels are stacked and every PIT/B and PIT/D head passes
        // its state to its dependents.
        TwzfmKreatorKrok::InitControls();
        OdswiezWidok();
        for (const Grupa& g : Grupy())
            for (const ListaZalacznikow& l : g.listy)
                for (const Pozycja& p : l.pozycje)
                    if (qstrcmp(p.znacznik, "PitD") == 0 || qstrcmp(p.znacznik, "PitB") == 0)
                        ZmianaZaleznych(g, l, p.znacznik);
    }

    void WczytajDane() override
    {
        // The base class restores the stored ticks first; the replay below turns them into the
        // report list.
        TwzfmKreatorKrok::WczytajDane();
        {
            // One Reakcja covers the whole replay, so the forms are reloaded at most once, at the
            // end.
            Reakcja r(*this);
            for (const char* nazwa : KolejnoscWczytania) {
                // at() throws for a name not built by Budowa. Main boxes replay through
                // KlikGlownego, which also applies their ticked attachments. The single ORD-ZU
                // boxes of small panels are applied directly.
                const Miejsce& m = Budowa().miejsca.at(QLatin1String(nazwa));
                if (m.pozycja) {
                    ZastosujWybor(K<TSCCheckbox>(QLatin1String(nazwa)));
                    OdswiezWidok();
                } else {
                    KlikGlownego(*m.grupa);
                }
            }
        }
        OdswiezWidok();
    }

    // Applies one box to the set's report list.
    void ZastosujWybor(TSCCheckbox* box)
    {
        // Boxes not in the catalogue are ignored.
        const auto it = Budowa().miejsca.find(box->objectName());
        if (it == Budowa().miejsca.end())
            return;
        const Miejsce& m = it->second;
        const Grupa& g = *m.grupa;
        // The spouse's attachments of a joint PIT-36 belong to it only while
        // the spouse settles with the taxpayer.
        if (m.lista && m.lista->osoba != g.osoba && !malzonek())
            return;
        // Marks the list changed, so the enclosing Reakcja reloads the forms.
        FZmieniono = true;
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        const TDeklaracja k = wariant(g);
        // With the main box ticked, the form is added, then the clicked attachment if it applies
        // to the current variant.
        if (glowny(g)->Checked()) {
            ZakladkaDeklaracji(true);
            lista.Add(k, g.osoba, Kreator().EkranObliczen());
            const int rodzic = lista.IndexOf(k, g.osoba);
            if (m.pozycja && rodzic >= 0 && stosujeSie(g, *m.lista, *m.pozycja))
                zastosujZalacznik(rodzic, g, *m.lista, *m.pozycja, box->Checked());
            // The taxpayer's PIT-36 and PIT-37 exclude each other: adding one removes the other
            // with all its attachments.
            if (g.zwykla == dPIT36)
                usun(dPIT37, tpPodatnik);
            if (g.zwykla == dPIT37)
                usun(dPIT36, tpPodatnik);
        } else if (!g.spadek) {
            usun(g.zwykla, g.osoba);
        }
        // With an estate variant, whichever of the two kinds the group does not stand for now is
        // removed. When the group is unticked, wariant gives dNieznana and both go.
        if (g.spadek) {
            if (k != g.zwykla)
                usun(g.zwykla, g.osoba);
            if (k != g.spadkowa)
                usun(g.spadkowa, g.osoba);
        }
    }

    // Shows, sizes and stacks the panels.
    void OdswiezWidok()
    {
        // Stacks every panel from the top in catalogue order. A hidden panel gets height 0, so the
        // panels after it close the gap.
        const bool zMalzonkiem = malzonek();
        int y = 0;
        auto postaw = [&](const char* nazwa, bool widoczny, int wysokosc) {
            TSCPanel* p = K<TSCPanel>(QLatin1String(nazwa));
            const int h = widoczny ? wysokosc : 0;
            p->setGeometry(0, y, 760, h);
            p->setVisible(widoczny);
            y += h;
        };
        for (const Grupa& g : Grupy()) {
            // Spouse groups show only when the spouse flag is set.
            const bool widocznaGrupa = g.osoba == tpPodatnik || zMalzonkiem;
            postaw(g.panel, widocznaGrupa, g.wysokosc);
            for (const ListaZalacznikow& l : g.listy) {
                // An attachment panel needs its group visible and its main box ticked.
                bool widoczny = widocznaGrupa && glowny(g)->Checked();
                // The spouse's attachments of a joint PIT-36, never on its estate variant.
                if (l.osoba != g.osoba)
                    widoczny = widoczny && zMalzonkiem && !(g.spadek && K<TSCCheckbox>(QLatin1String(g.spadek))->Checked());
                postaw(l.panel, widoczny, l.wysokosc);
            }
        }
        scrollZawartosc->Realign();
    }

private:
    // Every reaction that changes the report list ends, once, with the values
    // of every form loaded again from the set and recalculated, or with the
    // declarations tab hidden when no form is left.
    struct Reakcja {
        // Counts nesting, because reactions call each other: KlikGlownego calls ZastosujWybor, and
        // WczytajDane wraps KlikGlownego. Only the outermost destructor acts.
        explicit Reakcja(TfmKreatorKrok_WyborDeklaracji& k) : krok(k) { ++krok.FGlebokosc; }
        ~Reakcja()
        {
            // Reloads only when some inner step set FZmieniono, and clears the flag first.
            if (--krok.FGlebokosc == 0 && krok.FZmieniono) {
                krok.FZmieniono = false;
                krok.PoZmianie();
            }
        }
        TfmKreatorKrok_WyborDeklaracji& krok;
    };

    void PoZmianie()
    {
        // With forms left, they are loaded again and recalculated; otherwise the tab is hidden.
        if (Kreator().Deklaracje().Count() > 0) {
            Kreator().WczytajListeDeklaracji();
            Kreator().PrzeliczListeDeklaracji();
        } else {
            ZakladkaDeklaracji(false);
        }
    }

    void ZakladkaDeklaracji(bool widoczna)
    {
        Kreator().pcZawartosc->setTabVisible(Kreator().pcZawartosc->indexOf(Kreator().tsAktywne), widoczna);
    }

    // The global choice of settling jointly with the spouse.
    bool malzonek() const { return Dane().Globalne().GetWartoscAsBoolean(QStringLiteral("malzonek_wybr")); }
    TSCCheckbox* glowny(const Grupa& g) const { return K<TSCCheckbox>(QLatin1String(g.glowny)); }
    // Null when the list has no row with that tag, as for PIT/D on the spouse's PIT-36 list.
    TSCCheckbox* skrzynka(const Grupa& g, const ListaZalacznikow& l, const char* znacznik) const
    {
        for (const Pozycja& p : l.pozycje)
            if (qstrcmp(p.znacznik, znacznik) == 0)
                return K<TSCCheckbox>(nazwaSkrzynki(g, l, p));
        return nullptr;
    }

    // The form kind the group stands for now.
    TDeklaracja wariant(const Grupa& g) const
    {
        // The estate tick wins over the main box. With neither ticked, the group stands for
        // dNieznana.
        if (g.spadek && K<TSCCheckbox>(QLatin1String(g.spadek))->Checked())
            return g.spadkowa;
        return glowny(g)->Checked() ? g.zwykla : dNieznana;
    }

    // The estate variant goes without some attachments, and without the
    // spouse's on a joint PIT-36.
    bool stosujeSie(const Grupa& g, const ListaZalacznikow& l, const Pozycja& p) const
    {
        // Refuses bezSpadku rows and the spouse's list only while the estate variant is chosen;
        // otherwise every row applies.
        if (g.spadek && wariant(g) == g.spadkowa && (p.bezSpadku || l.osoba != g.osoba))
            return false;
        return true;
    }

    void zastosujZalacznik(int rodzic, const Grupa& g, const ListaZalacznikow& l, const Pozycja& p, bool zaznaczony)
    {
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        // Single attachments live at copy index 0.
        const TDeklaracja a = rodzaj(p.znacznik).typ;
        auto usunWszystkie = [&](TDeklaracja typ) {
            // The count is taken once, before copies are deleted at indices 0 .. c − 1.
            const int c = lista.GetAnnexesCount(rodzic, typ, l.osoba);
            for (int i = 0; i < c; ++i)
                lista.DeleteAnnex(rodzic, typ, l.osoba, i);
        };
        if (p.maks == 0) {
            if (zaznaczony) {
                lista.AddAnnex(rodzic, a, l.osoba, Kreator().EkranObliczen(), 0);
            } else {
                lista.DeleteAnnex(rodzic, a, l.osoba, 0);
                // Unticking PIT/D also unticks the PIT/2K box and removes its copy.
                if (a == dPITD)
                    if (TSCCheckbox* k2 = skrzynka(g, l, "Pit2K")) {
                        k2->SetChecked(false);
                        lista.DeleteAnnex(rodzic, dPIT2K, l.osoba, 0);
                    }
            }
            return;
        }
        if (zaznaczony) {
            // When ticked, the spin's value decides how many copies are added, at indices 0 .. n −
            // 1. A value of 3 gives 0, 1 and 2.
            const int n = K<TSCIntSpinEdit>(nazwaLicznika(nazwaSkrzynki(g, l, p)))->IntValue();
            for (int i = 0; i < n; ++i)
                lista.AddAnnex(rodzic, a, l.osoba, Kreator().EkranObliczen(), i);
            return;
        }
        usunWszystkie(a);
        // Unticking PIT/B also unticks PIT/BR and removes all its copies.
        if (a == dPITB)
            if (TSCCheckbox* br = skrzynka(g, l, "PitBR")) {
                br->SetChecked(false);
                usunWszystkie(dPITBR);
            }
    }

    // Removes a main form of a person with all its attachments.
    void usun(TDeklaracja typ, TTypPodatnika osoba)
    {
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        // Does nothing when the form is missing.
        const int i = lista.IndexOf(typ, osoba);
        if (i < 0)
            return;
        // The attachments are removed through the form's index before the form itself is removed
        // by kind and person.
        lista.DeleteAnnexesAll(i);
        lista.Delete(typ, osoba);
    }

    // Only sets the ticks. For the PIT-36/PIT-37 pair, the other form and its attachments leave
    // the list through usun in ZastosujWybor.
    void ustaw(const char* const* nazwy, std::size_t ile, bool zaznaczony)
    {
        for (std::size_t i = 0; i < ile; ++i)
            K<TSCCheckbox>(QLatin1String(nazwy[i]))->SetChecked(zaznaczony);
    }

    // The exclusive partner and its attachment ticks are cleared first. Then an unticked main box
    // drops its estate tick, the estate styling is refreshed and the main box is applied. Last,
    // every ticked attachment is applied again, so a re-added form gets its attachments back.
    void KlikGlownego(const Grupa& g)
    {
        Reakcja r(*this);
        TSCCheckbox* box = glowny(g);
        if (g.zwykla == dPIT36 && box->Checked()) {
            K<TSCCheckbox>(QStringLiteral("cbPit37Podatnik"))->SetChecked(false);
            ustaw(CzyszczonePrzez36, std::size(CzyszczonePrzez36), false);
        }
        if (g.zwykla == dPIT37 && box->Checked()) {
            K<TSCCheckbox>(QStringLiteral("cbPit36Podatnik"))->SetChecked(false);
            ustaw(CzyszczonePrzez37, std::size(CzyszczonePrzez37), false);
        }
        // The estate box never stays ticked without its main box.
        if (g.spadek && !box->Checked())
            K<TSCCheckbox>(QLatin1String(g.spadek))->SetChecked(false);
        if (g.spadek)
            ZmianaSpadku(g);
        ZastosujWybor(box);
        for (const ListaZalacznikow& l : g.listy)
            for (const Pozycja& p : l.pozycje)
                if (TSCCheckbox* z = K<TSCCheckbox>(nazwaSkrzynki(g, l, p)); z->Checked())
                    ZastosujWybor(z);
        OdswiezWidok();
    }

    void KlikSpadku(const Grupa& g)
    {
        // Ticking the estate box also ticks the main box, so the group has a form to stand for.
        if (K<TSCCheckbox>(QLatin1String(g.spadek))->Checked())
            glowny(g)->SetChecked(true);
        KlikGlownego(g);
    }

    // The estate variant: the attachments it goes without are shown struck
    // out and cannot be ticked; their ticks stay.
    void ZmianaSpadku(const Grupa& g)
    {
        // Only rows of the group's own person are touched. Their ticks stay, so leaving the estate
        // variant restores the rows as they were.
        const bool spadek = K<TSCCheckbox>(QLatin1String(g.spadek))->Checked();
        for (const ListaZalacznikow& l : g.listy) {
            if (l.osoba != g.osoba)
                continue;
            for (const Pozycja& p : l.pozycje) {
                if (!p.bezSpadku)
                    continue;
                const QString n = nazwaSkrzynki(g, l, p);
                TSCCheckbox* box = K<TSCCheckbox>(n);
                // ZmianaZaleznych treats a disabled head as off, so the later loop over PIT/D
                // passes the estate state on to PIT/2K.
                box->setEnabled(!spadek);
                QFont f = box->font();
                f.setBold(!spadek);
                f.setStrikeOut(spadek);
                box->setFont(f);
                if (p.maks > 0)
                    K<TSCIntSpinEdit>(nazwaLicznika(n))->setEnabled(!spadek);
            }
        }
        // The boxes that hang on PIT/D follow it again.
        for (const ListaZalacznikow& l : g.listy)
            if (skrzynka(g, l, "PitD"))
                ZmianaZaleznych(g, l, "PitD");
    }

    // PIT/2K hangs on PIT/D; PIT/BR, PIT/Z, PIT/IP and PIT/SE on PIT/B.
    void ZmianaZaleznych(const Grupa& g, const ListaZalacznikow& l, const char* glowa)
    {
        TSCCheckbox* box = skrzynka(g, l, glowa);
        if (!box)
            return;
        // A dependent is enabled only while its head is both ticked and enabled.
        const bool wlaczone = box->Checked() && box->isEnabled();
        static const char* const PodD[] = {"Pit2K"};
        static const char* const PodB[] = {"PitBR", "PitZ", "PitIP", "PitSE"};
        const bool d = qstrcmp(glowa, "PitD") == 0;
        // Picks the dependent tags by head; any head other than "PitD" is taken as PIT/B.
        for (const char* z : d ? std::span<const char* const>(PodD) : std::span<const char* const>(PodB)) {
            for (const Pozycja& p : l.pozycje) {
                if (qstrcmp(p.znacznik, z) != 0)
                    continue;
                const QString n = nazwaSkrzynki(g, l, p);
                K<TSCCheckbox>(n)->setEnabled(wlaczone);
                // Among the dependents, only PIT/BR's count spin follows its box.
                if (p.maks > 0 && qstrcmp(z, "PitBR") == 0)
                    K<TSCIntSpinEdit>(nazwaLicznika(n))->setEnabled(wlaczone);
            }
        }
    }

    // A new count: the copies follow it. The values typed into the copies
    // that stay come back from the set.
    void KlikLicznika(const Miejsce& m, const QString& nazwaBoxu)
    {
        // Renews the copies of one multi-copy attachment when its count changes.
        Reakcja r(*this);
        const QString ln = nazwaLicznika(nazwaBoxu);
        const int v = K<TSCIntSpinEdit>(ln)->IntValue();
        const int zapamietany = FZapamietane[ln];
        TDeklaracjeLista& lista = Kreator().Deklaracje();
        // Finds the parent under the group's current variant. Without a parent, only the
        // remembered count is updated.
        const int rodzic = lista.IndexOf(wariant(*m.grupa), m.grupa->osoba);
        if (rodzic >= 0) {
            FZmieniono = true;
            const TDeklaracja a = rodzaj(m.pozycja->znacznik).typ;
            const TTypPodatnika q = m.lista->osoba;
            const int c = lista.GetAnnexesCount(rodzic, a, q);
            // An unticked box keeps no copies, so all c are removed.
            if (!K<TSCCheckbox>(nazwaBoxu)->Checked()) {
                for (int i = 0; i < c; ++i)
                    lista.DeleteAnnex(rodzic, a, q, i);
            } else {
                // Deletion starts at the remembered count minus the new one, floored at 0. From
                // the count's own reaction, which stores the new value first, that start is 0.
                // With v = 4 and c = 2, indices 0 and 1 are deleted and 0 to 3 are added.
                for (int i = std::max(0, zapamietany - v); i <= c - 1; ++i)
                    lista.DeleteAnnex(rodzic, a, q, i);
                for (int i = 0; i < v; ++i)
                    lista.AddAnnex(rodzic, a, q, Kreator().EkranObliczen(), i);
            }
        }
        // Remembers the count for the next change.
        FZapamietane[ln] = v;
    }

    // Nesting depth of live Reakcja objects.
    int FGlebokosc = 0;
    // Set when the report list has changed since the outermost Reakcja began.
    bool FZmieniono = false;
    // The count each count control last handed over.
    std::map<QString, int> FZapamietane;
};

} // namespace davevo
DAVEVO_KROK(TfmKreatorKrok_WyborDeklaracji)
