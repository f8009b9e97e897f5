// The attachment rules of ORD-ZU, PIT/B, PIT/MIT, PIT/D, PIT-2K and PIT/O:
// each fault of a valid attachment gives its own message with its title,
// text and marked cell; skip rules, copies and error gating hold.

#include "tests/checker/checker_fixtures.h"

#include <functional>

using namespace davevo;
using namespace davevo::test;

namespace {

// Formatted amounts in the expected texts group thousands with a non-breaking space, e.g. 2000
// becomes "2" + NBSP + "000,00". A plain space would not compare equal.
const QChar NBSP(0x00A0);

using Przypadek = PrzypadekZalacznika;

// Each parameter builds a fresh set. It adds a main return of p.glowny filled by the fixture, then
// one attachment of p.zalacznik filled the same way, then p.zmiana breaks or adjusts them. The
// checker runs with p.dochod as the income. The collected messages must equal p.oczekiwane in
// content and in order, and an empty list means the case is valid.
TEST_P(RegulyZalacznikow, FaultGivesItsOwnMessage)
{
    const PrzypadekZalacznika& p = GetParam();
    Zestaw z;
    TVXTReport& glowny = z.dodaj(p.glowny);
    wypelnijGlowny(glowny);
    TVXTReport& zal = z.zalacz(glowny, p.zalacznik);
    wypelnijZalacznik(zal);
    p.zmiana(z, glowny, zal);
    CollectingCheckerForm form;
    SprawdzDeklaracjeZZalacznikami(z.kontekst(), &glowny, &form, nullptr, p.dochod);
    const std::vector<Komunikat> wynik = komunikaty(form);
    EXPECT_EQ(wynik, p.oczekiwane);
    // Every message that names a cell must point at its report. That cell must carry the state the
    // kind implies: csError for mkError and csChecked for any other kind, so a notice never gives
    // its cell the error state.
    for (const Komunikat& k : wynik)
        if (!k.cell.isEmpty()) {
            ASSERT_NE(k.report, nullptr) << k;
            EXPECT_EQ(k.report->GetCell(k.cell)->CellState, k.kind == mkError ? csError : csChecked) << k;
        }
}

// Leaves both reports as the fixture filled them. Each "valid" case uses it, so the filled
// baseline alone is shown to give no message.
void nic(Zestaw&, TVXTReport&, TVXTReport&) {}

// The spouse chosen, and a joint PIT-37 with the spouse's data.
void zMalzonkiem(Zestaw& z, TVXTReport& g)
{
    // Marks the set as having a spouse, fills the spouse's data on the PIT-37 and clears
    // kom_pit37_sposob_1. The PIT/D, PIT-2K and PIT/O cases use it to make the spouse's fields on
    // the attachment required.
    z.malzonek(true);
    wypelnijMalzonkaPIT37(g);
    zaznacz(g, "kom_pit37_sposob_1", false);
}

// A correction that the ORD-ZU justifies.
void korekta(TVXTReport& g)
{
    // Clears kom_pit37_cel_1 and ticks kom_pit37_cel_2 and kom_pit37_korekta_2, so the attached
    // ORD-ZU is checked as the justification. The valid case shows the fixture's ORD-ZU text
    // satisfies it.
    zaznacz(g, "kom_pit37_cel_1", false);
    zaznacz(g, "kom_pit37_cel_2");
    zaznacz(g, "kom_pit37_korekta_2");
}

const Przypadek OrdZu[] = {
    {"valid", dORDZU, [](Zestaw&, TVXTReport& g, TVXTReport&) { korekta(g); }, {}},
    {"no justification", dORDZU,
     [](Zestaw&, TVXTReport& g, TVXTReport& a) {
         korekta(g);
         // An empty justification text is an error marked on the text cell itself, and it is the
         // only message.
         ustaw(a, "kom_ordzu_tresc", "");
     },
     {blad("ORD-ZU poz. 13", "Treść uzasadnienia korekty nie może być pusta", "kom_ordzu_tresc")}},
};
INSTANTIATE_TEST_SUITE_P(OrdZu, RegulyZalacznikow, ::testing::ValuesIn(OrdZu));

// Shared by the zero-amount notices. These are info messages, and the gating cases below show them
// dropped once an error precedes them.
const char* const KwotaZerowa = "Kwota w pozycji jest zerowa. Skontroluj ją lub pomiń tą informację.";
// Wraps an amount that the caller has already formatted with a comma as decimal mark, such as
// "800,00". The caller also supplies any thousands grouping.
QString dodatkoweZwolnienie(const QString& kwota)
{
    return u8("Istnieje możliwość dodatkowego zwolnienia od podatku części przychodów. Dodatkowa kwota możliwa do "
              "zwolnienia to: ")
        + kwota + u8(" zł. Należy tą kwotę odjąć z poz. 7 PIT-B.");
}

// Whitespace-only text counts as empty, so "   " in the tax number gives the same required-field
// error as "". A count of 0 attachments is treated as missing too.
const Przypadek PitB[] = {
    {"valid", dPITB, nic, {}},
    {"blank tax number", dPITB, [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitB_NIP_podatnik", "   "); },
     {blad("PIT/B poz. 1", P, "kom_pitB_NIP_podatnik")}},
    {"no count", dPITB, [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitB_ile_zalacznikow", 0); },
     {blad("PIT/B poz. 3", P, "kom_pitB_ile_zalacznikow")}},
    {"surname and first name", dPITB,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A single space in the surname and an empty first name give two errors, ordered by
         // position 4 then 5.
         ustaw(a, "kom_pitB_nazwisko_podatnik", " ");
         ustaw(a, "kom_pitB_imie_podatnik", "");
     },
     {blad("PIT/B poz. 4", P, "kom_pitB_nazwisko_podatnik"), blad("PIT/B poz. 5", P, "kom_pitB_imie_podatnik")}},
    {"partnership number of nine characters", dPITB,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         ustaw(a, "kom_pitB_spolka_1_nazwa", "Spółka A");
         ustaw(a, "kom_pitB_spolka_1_przychod", 10.0);
         // Surrounding spaces are trimmed before the length test. The eleven characters hold nine
         // digits, so the number is too short, while the next case shows ten digits pass.
         ustaw(a, "kom_pitB_spolka_1_nip", " 526025027 ");
     },
     {blad("PIT/B poz. C.1 13", "NIP jest za krótki.", "kom_pitB_spolka_1_nip")}},
    {"partnership number of ten characters", dPITB,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         ustaw(a, "kom_pitB_spolka_2_nazwa", "Spółka B");
         ustaw(a, "kom_pitB_spolka_2_przychod", 10.0);
         ustaw(a, "kom_pitB_spolka_2_nip", "5260250274");
     },
     {}},
    {"revenue without the partnership's name", dPITB,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A revenue on row 1, and only a cost on row 2, each make that row's name required. The
         // error is marked on the name cell, not on the amount that triggered it.
         ustaw(a, "kom_pitB_spolka_1_przychod", 10.0);
         ustaw(a, "kom_pitB_spolka_2_koszt", 5.0);
         ustaw(a, "kom_pitB_dzial_1_przychod", 0.0); // its notice is suppressed by the errors
     },
     {blad("PIT/B poz. C.1 11", "Jeśli wypełniłeś poz. 14 lub 16, wypełnij również poz. 11", "kom_pitB_spolka_1_nazwa"),
      blad("PIT/B poz. C.2 11", "Jeśli wypełniłeś poz. 14 lub 16, wypełnij również poz. 11", "kom_pitB_spolka_2_nazwa")}},
    {"zero amounts", dPITB,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Naming partnership 2 while its revenue stays blank makes that revenue read as zero, so
         // the named row gets the zero notice on its revenue cell. Notices come in position order,
         // with position 7 before part C.
         ustaw(a, "kom_pitB_dzial_1_przychod", 0.0);
         ustaw(a, "kom_pitB_spolka_2_nazwa", "Spółka B");
     },
     {info("PIT/B poz. 7", KwotaZerowa, "kom_pitB_dzial_1_przychod"),
      info("PIT/B poz. C.2 14", KwotaZerowa, "kom_pitB_spolka_2_przychod")}},
    {"an error of an earlier PIT/B suppresses the notices of a later one", dPITB,
     [](Zestaw& z, TVXTReport& g, TVXTReport& a) {
         // Error gating follows the order of the copies: the first copy's error stops the second
         // copy's zero notice from being reported.
         ustaw(a, "kom_pitB_imie_podatnik", "");
         TVXTReport& drugi = z.zalacz(g, dPITB, tpPodatnik, 1);
         wypelnijZalacznik(drugi);
         ustaw(drugi, "kom_pitB_dzial_1_przychod", 0.0);
     },
     {blad("PIT/B poz. 5", P, "kom_pitB_imie_podatnik")}},
    {"notices of a PIT/B before the error stay", dPITB,
     [](Zestaw& z, TVXTReport& g, TVXTReport& a) {
         // Here the order is reversed. The first copy's notice is reported before the second
         // copy's error and stays, so an error drops only the notices that come after it.
         ustaw(a, "kom_pitB_dzial_1_przychod", 0.0);
         TVXTReport& drugi = z.zalacz(g, dPITB, tpPodatnik, 1);
         wypelnijZalacznik(drugi);
         ustaw(drugi, "kom_pitB_imie_podatnik", "");
     },
     {info("PIT/B poz. 7", KwotaZerowa, "kom_pitB_dzial_1_przychod"), blad("PIT/B poz. 5", P, "kom_pitB_imie_podatnik")}},
    {"extra exemption on a PIT-36L: the smaller of room and position 7", dPITB,
     [](Zestaw&, TVXTReport& g, TVXTReport&) {
         // The two reliefs give a room of 1000 + 500 = 1500. The expected 800,00 is smaller than
         // that, so it is position 7 as the fixture fills it.
         zaznacz(g, "kom_pit36L_ulga_powrot");
         ustaw(g, "kom_pit36L_ulga_powrot_przychod", 1000.0);
         zaznacz(g, "kom_pit36L_ulga_senior");
         ustaw(g, "kom_pit36L_ulga_senior_przychod", 500.0);
     },
     {info("PIT/B poz. 7", dodatkoweZwolnienie(u8("800,00")), "kom_pitB_dzial_1_przychod")}, dPIT36L},
    {"extra exemption less what the PIT/B copies already exempt", dPITB,
     [](Zestaw&, TVXTReport& g, TVXTReport& a) {
         // A room of 1500, less the 1000 + 200 already exempt on the PIT/B, leaves 300. That is
         // below position 7, so 300,00 is offered.
         zaznacz(g, "kom_pit36L_ulga_senior");
         ustaw(g, "kom_pit36L_ulga_senior_przychod", 1500.0);
         ustaw(a, "kom_pitB_spolki_przychod_podatnik_spolka_zwolnione_1_POMOC", 1000.0);
         ustaw(a, "kom_pitB_spolki_przychod_podatnik_spolka_zwolnione_2_POMOC", 200.0);
     },
     {info("PIT/B poz. 7", dodatkoweZwolnienie(u8("300,00")), "kom_pitB_dzial_1_przychod")}, dPIT36L},
    {"no extra exemption in the guided method", dPITB,
     [](Zestaw& z, TVXTReport& g, TVXTReport&) {
         // Under the kmKreator method, a relief that gives a notice in the default method gives no
         // message.
         z.metoda = kmKreator;
         zaznacz(g, "kom_pit36L_ulga_powrot");
         ustaw(g, "kom_pit36L_ulga_powrot_przychod", 1000.0);
     },
     {}, dPIT36L},
    {"the spouse's PIT/B on a PIT-36 uses the spouse's exempt revenue", dPITB,
     [](Zestaw& z, TVXTReport& g, TVXTReport& a) {
         // Each person's room comes from their own exempt revenue on the PIT-36. The taxpayer has
         // 5000 less the 4000 already exempt, leaving 1000, which position 7 caps at 800,00. The
         // spouse's copy has 2000 against a position 7 of 3000, so 2000 is offered, titled with
         // (M).
         ustaw(g, "kom_pit36_zwolnione_pozarolnicza_malz", 2000.0);
         ustaw(g, "kom_pit36_zwolnione_pozarolnicza", 5000.0);
         ustaw(a, "kom_pitB_spolki_przychod_podatnik_spolka_zwolnione_1_POMOC", 4000.0); // the taxpayer's
         TVXTReport& malzonka = z.zalacz(g, dPITB, tpMalzonek);
         wypelnijZalacznik(malzonka);
         ustaw(malzonka, "kom_pitB_dzial_1_przychod", 3000.0);
     },
     {info("PIT/B poz. 7", dodatkoweZwolnienie(u8("800,00")), "kom_pitB_dzial_1_przychod"),
      info("PIT/B (M) poz. 7", dodatkoweZwolnienie(QStringLiteral("2") + NBSP + "000,00"), "kom_pitB_dzial_1_przychod")},
     dPIT36},
};
INSTANTIATE_TEST_SUITE_P(PitB, RegulyZalacznikow, ::testing::ValuesIn(PitB));

const Przypadek PitMit[] = {
    {"valid", dPITMIT, nic, {}},
    {"every field empty", dPITMIT,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A date of 0 counts as an empty date. All five identity and asset fields give their own
         // errors, in position order.
         ustaw(a, "kom_pitMIT_NIP_PESEL_podatnik", "");
         ustaw(a, "kom_pitMIT_nazwisko_podatnik", "");
         ustaw(a, "kom_pitMIT_imie_podatnik", "");
         data(a, "kom_pitMIT_data_ur_podatnik", 0);
         ustaw(a, "kom_pitMIT_srodek1_nazwa_srodka_trwalego", "");
     },
     {blad("PIT/MIT poz. 1", P, "kom_pitMIT_NIP_PESEL_podatnik"), blad("PIT/MIT poz. 6", P, "kom_pitMIT_nazwisko_podatnik"),
      blad("PIT/MIT poz. 7", P, "kom_pitMIT_imie_podatnik"), blad("PIT/MIT poz. 8", P, "kom_pitMIT_data_ur_podatnik"),
      blad("PIT/MIT poz. 9", P, "kom_pitMIT_srodek1_nazwa_srodka_trwalego")}},
};
INSTANTIATE_TEST_SUITE_P(PitMit, RegulyZalacznikow, ::testing::ValuesIn(PitMit));

const char* const TakiSamNumer =
    "Małżonek nie może mieć takiego samego numeru PESEL/NIP jak podatnik (lub innych danych osobowych)";

// The spouse's four identity fields become required only after zMalzonkiem marks a spouse. The
// duplicate-number check is different: the number put in the spouse cell is reported as the
// taxpayer's own even with no spouse chosen.
const Przypadek PitD[] = {
    {"valid", dPITD, nic, {}},
    {"taxpayer's fields", dPITD,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // The taxpayer's number and birth date are required while no spouse is chosen, and the
         // spouse's fields stay silent then.
         ustaw(a, "kom_pitD_NIP_PESEL_podatnik", "");
         data(a, "kom_pitD_data_ur_podatnik", 0);
     },
     {blad("PIT/D poz. 1", P, "kom_pitD_NIP_PESEL_podatnik"), blad("PIT/D poz. 6", P, "kom_pitD_data_ur_podatnik")}},
    {"spouse's fields only when the spouse was chosen", dPITD, [](Zestaw& z, TVXTReport& g, TVXTReport&) { zMalzonkiem(z, g); },
     {blad("PIT/D poz. 2", P, "kom_pitD_NIP_PESEL_malzonek"), blad("PIT/D poz. 7", P, "kom_pitD_nazwisko_malzonek"),
      blad("PIT/D poz. 8", P, "kom_pitD_imie_malzonek"), blad("PIT/D poz. 9", P, "kom_pitD_data_ur_malzonek")}},
    {"spouse's number equal to the taxpayer's even without a spouse", dPITD,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitD_NIP_PESEL_malzonek", "44051401359"); },
     {blad("PIT/D poz. 2", TakiSamNumer, "kom_pitD_NIP_PESEL_malzonek")}},
    {"acquired rights without an amount", dPITD,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitD_prawa_nabyte_rodzaj", "lokal"); },
     {blad("PIT/D poz. 17 i 18", W, "kom_pitD_prawa_nabyte_rodzaj")}},
    {"an amount without the kind of rights", dPITD,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitD_prawa_nabyte_kwota1", 100.0); },
     {blad("PIT/D poz. 17 i 18", W, "kom_pitD_prawa_nabyte_rodzaj")}},
    {"kind and amount", dPITD,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // The kind of acquired rights and an amount must come together. Either one alone gives
         // the same error, always marked on the kind cell.
         ustaw(a, "kom_pitD_prawa_nabyte_rodzaj", "lokal");
         ustaw(a, "kom_pitD_prawa_nabyte_kwota1", 100.0);
     },
     {}},
};
INSTANTIATE_TEST_SUITE_P(PitD, RegulyZalacznikow, ::testing::ValuesIn(PitD));

// Clearing the ticked purchase box leaves no kind of investment, and that error is marked on the
// budowa box rather than on the box that was cleared.
const Przypadek Pit2K[] = {
    {"valid, years at their bounds", dPIT2K, nic, {}},
    {"spouse chosen and a number equal to the taxpayer's", dPIT2K,
     [](Zestaw& z, TVXTReport& g, TVXTReport& a) {
         // With a spouse chosen, the missing birth date at position 8 is reported before the
         // duplicate number at position 2. Required-field errors therefore precede the duplicate
         // check here.
         zMalzonkiem(z, g);
         ustaw(a, "kom_pit2K_NIP_PESEL_malzonek", "44051401359");
         ustaw(a, "kom_pit2K_nazwisko_malzonek", "Kowalska");
         ustaw(a, "kom_pit2K_imie_malzonek", "Anna");
     },
     {blad("PIT-2K poz. 8", P, "kom_pit2K_data_ur_malzonek"), blad("PIT-2K poz. 2", TakiSamNumer, "kom_pit2K_NIP_PESEL_malzonek")}},
    {"no kind of investment", dPIT2K,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { zaznacz(a, "kom_pit2K_rodz_inwest_zakup", false); },
     {blad("PIT-2K poz. 9", "Proszę zaznaczyć rodzaj inwestycji.", "kom_pit2K_rodz_inwest_budowa")}},
    {"zero amounts", dPIT2K,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A zero amount at positions 11 and 15 is an error on the PIT-2K, unlike the zero notices
         // of the PIT/B.
         ustaw(a, "kom_pit2K_kwota2", 0.0);
         ustaw(a, "kom_pit2K_kwota3", 0.0);
     },
     {blad("PIT-2K poz. 11", "Kwota nie może być równa zero.", "kom_pit2K_kwota2"),
      blad("PIT-2K poz. 15", "Kwota nie może być równa zero.", "kom_pit2K_kwota3")}},
    {"expense above the investment", dPIT2K, [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pit2K_kwota2", 1000.01); },
     {blad("PIT-2K poz. 11", "Kwota w poz. 11 nie może być większa niż kwota w poz. 10", "kom_pit2K_kwota2")}},
    {"years outside their bounds", dPIT2K,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Each year has its own bound. 1989 is below 1990, 2001 is below 2002, and 2007 is
         // outside the 2002 to 2006 range of position 14.
         ustaw(a, "kom_pit2K_rok1", 1989);
         ustaw(a, "kom_pit2K_rok2", 2001);
         ustaw(a, "kom_pit2K_rok3", 2007);
     },
     {blad("PIT-2K poz. 12", "Rok w polu 12 nie może być wczesniejszy niż 1990.", "kom_pit2K_rok1"),
      blad("PIT-2K poz. 13", "Rok w polu 13 nie może być wczesniejszy niż 2002.", "kom_pit2K_rok2"),
      blad("PIT-2K poz. 14", "Rok w polu 14 musi się mieścić w przedziale od 2002 do 2006 włącznie.", "kom_pit2K_rok3")}},
};
INSTANTIATE_TEST_SUITE_P(Pit2K, RegulyZalacznikow, ::testing::ValuesIn(Pit2K));

// --- PIT/O ---------------------------------------------------------------------

QString tekstIKZE()
{
    // Both limits in the expected text use a non-breaking space as the thousands separator.
    return u8("Wpłaty dokonywane na IKZE nie mogą przekroczyć kwoty odpowiadającej 1,2-krotności przeciętnego "
              "prognozowanego wynagrodzenia miesięcznego na dany rok. W 2025 r. limit ten wynosi 10")
        + NBSP + u8("407,60 zł.\nW przypadku samozatrudnienia limit zwiekszony jest do 15") + NBSP + u8("611,40 zł.");
}

const char* const LimitJednegoDziecka =
    "Jeżeli posiadasz jedno dziecko i osiągasz w danym roku dochód ze wszystkich źródeł w wysokości 56 000 zł (dla nie "
    "pozostających w związku małżeńskim) lub 112 000 zł (dla małżonków lub osób samotnie wychowujących dzieci) - ulga "
    "ta nie przysługuje ci.";
const char* const KwotyUlgi =
    "Dopuszczalna kwota odliczenia to 92,67 zł miesięcznie za pierwsze i drugie dziecko, 166,67 zł za trzecie dziecko i "
    "225 zł za każde kolejne dziecko.";

// One child described by PESEL, twelve months, counted in position 48.
void jednoDziecko(TVXTReport& a)
{
    ustaw(a, "kom_pitO_dzieci_ile", 1);
    ustaw(a, "kom_pitO_pesel_dziecko1", "16321500006");
    ustaw(a, "kom_pitO_liczba_miesiecy_podatnik1", 12);
}

const Przypadek PitO[] = {
    {"valid", dPITO, nic, {}},
    {"identification", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A count of 0 attachments and a date of 0 are both read as missing.
         ustaw(a, "kom_pitO_ile_zalocznikow", 0);
         data(a, "kom_pitO_data_ur_podatnik", 0);
     },
     {blad("PIT/O poz. 4", P, "kom_pitO_ile_zalocznikow"), blad("PIT/O poz. 7", P, "kom_pitO_data_ur_podatnik")}},
    {"spouse's identification", dPITO,
     [](Zestaw& z, TVXTReport& g, TVXTReport& a) {
         // The number in the spouse cell is reported as the taxpayer's own. As on the PIT-2K, the
         // missing surname at position 8 precedes the duplicate error at position 2.
         zMalzonkiem(z, g);
         ustaw(a, "kom_pitO_NIP_PESEL_malzonek", "44051401359");
         ustaw(a, "kom_pitO_imie_malzonek", "Anna");
         data(a, "kom_pitO_data_ur_malzonek", DataUr);
     },
     {blad("PIT/O poz. 8", P, "kom_pitO_nazwisko_malzonek"), blad("PIT/O poz. 2", TakiSamNumer, "kom_pitO_NIP_PESEL_malzonek")}},
    {"IKZE at the limit passes", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitO_IKZE_podatnik", 10407.60); }, {}},
    {"IKZE above the limit", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitO_IKZE_malzonek", 10407.61); },
     {blad("PIT/O poz. 32", tekstIKZE(), "kom_pitO_IKZE_malzonek")}},
    {"IKZE up to the higher limit of the self-employed", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // The higher limit applies only when its box is both ticked and visible. Here 15611.40
         // passes, while the next case hides the box and gets the error on position 31. The plain
         // limit passes at exactly 10407.60 and fails at 10407.61.
         zaznacz(a, "ster_pitO_IKZE_czy_wiekszy_limit_pod");
         a.GetCell("ster_pitO_IKZE_czy_wiekszy_limit_pod")->SetVisible(true);
         ustaw(a, "kom_pitO_IKZE_podatnik", 15611.40);
     },
     {}},
    {"the higher limit only when its box is shown", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         zaznacz(a, "ster_pitO_IKZE_czy_wiekszy_limit_pod");
         a.GetCell("ster_pitO_IKZE_czy_wiekszy_limit_pod")->SetVisible(false);
         ustaw(a, "kom_pitO_IKZE_podatnik", 15611.40);
     },
     {blad("PIT/O poz. 31", tekstIKZE(), "kom_pitO_IKZE_podatnik")}},
    {"IKZE is not checked in the guided method", dPITO,
     [](Zestaw& z, TVXTReport&, TVXTReport& a) {
         // Under kmKreator the IKZE amount is not checked, so 20000 gives no message.
         z.metoda = kmKreator;
         ustaw(a, "kom_pitO_IKZE_podatnik", 20000.0);
     },
     {}},
    {"other deductions without kind or amount", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A kind without an amount, and an amount without a kind, each give an error. The second
         // error is marked on the kind cell of the spouse's group, not on the amount that was
         // entered.
         ustaw(a, "kom_pitO_inne_rodzaj", "wydatki");
         ustaw(a, "kom_pitO_inne_pod_malzonek", 50.0);
     },
     {blad("PIT/O poz. 39, 40 i 41", W, "kom_pitO_inne_rodzaj"), blad("PIT/O poz. 53, 54 i 55", W, "kom_pitO_inne_pod_rodzaj")}},
    {"a donee row without amount and country", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitO_nazwa_darowizna3", "Fundacja"); },
     {blad("PIT/O poz. D.3. 1 i 4( i/lub 5)", W, "kom_pitO_nazwa_darowizna3"),
      blad("PIT/O poz. D.3. 2", "Należy wybrać kraj obdarowanego", "kom_pitO_kraj_darowizna3")}},
    {"donation amounts without donees", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitO_palac_malz", 100.0); },
     {blad("PIT/O",
           "Zdefiniowana jest kwota darowizny w poz. 12, 14, 16, 18, 20, 22 ale nie są podane żadne kwoty darowizn w "
           "części D dla małżonka.",
           "kom_pitO_kwota_malzonek_darowizna1")}},
    {"donees without donation amounts, counted over every copy", dPITO,
     [](Zestaw& z, TVXTReport& g, TVXTReport&) {
         // Donees and amounts are counted over every PIT/O copy. The second copy holds a complete
         // donee row with a taxpayer amount, but the amounts of positions 11 to 21 are missing, so
         // one error is given for the taxpayer.
         TVXTReport& druga = z.zalacz(g, dPITO, tpPodatnik, 1);
         wypelnijPITO(druga);
         ustaw(druga, "kom_pitO_nazwa_darowizna1", "Fundacja");
         ustaw(druga, "kom_pitO_kod_kraju_darowizna1", "PL");
         ustaw(druga, "kom_pitO_kraj_darowizna1", "POLSKA");
         ustaw(druga, "kom_pitO_kwota_podatnik_darowizna1", 100.0);
     },
     {blad("PIT/O",
           "Zdefiniowana jest kwota darowizn na w części D ale nie są podane żadne kwoty darowizn w poz. 11, 13, 15, 17, "
           "19, 21 dla podatnika.",
           "kom_pitO_darowizny_art26_podatnik")}},
    {"a child row with a name only", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitO_imie_dziecko2", "Ola"); },
     {blad("PIT/O poz. 1, 2, 3, 4 w części E.2.",
           "W przypadku braku numeru PESEL należy wypełnić imię, nazwisko oraz datę urodzenia dziecka.",
           "kom_pitO_pesel_dziecko2")}},
    // The month cells do not cap an entry (an imported count can exceed
    // twelve), so the rule of more than twelve months reports it.
    {"an invalid PESEL and more than 12 months", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Changing the last digit of the PESEL that passes in jednoDziecko makes it invalid.
         jednoDziecko(a);
         ustaw(a, "kom_pitO_pesel_dziecko1", "16321500007");
         ustaw(a, "kom_pitO_liczba_miesiecy_malzonek1", 13);
     },
     {blad("PIT/O poz. 1 w części E.1.", "Nieprawidłowy numer PESEL dziecka", "kom_pitO_pesel_dziecko1"),
      blad("PIT/O poz. 5 w części E.1.", "Liczba miesięcy dla odliczenia na dziecko nie może być większa niż 12.",
           "kom_pitO_liczba_miesiecy_malzonek1")}},
    {"the same PESEL twice on one copy", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A PESEL repeated within one copy is reported on the later row, here row 8 after row 1.
         jednoDziecko(a);
         ustaw(a, "kom_pitO_dzieci_ile", 2);
         ustaw(a, "kom_pitO_pesel_dziecko8", "16321500006");
         ustaw(a, "kom_pitO_liczba_miesiecy_podatnik8", 12);
     },
     {blad("PIT/O poz. 1 w części E.8.", "Zostało już zdefioniowane dziecko o takim numerze PESEL.",
           "kom_pitO_pesel_dziecko8")}},
    {"the same PESEL on two copies passes; counts on the first copy only", dPITO,
     [](Zestaw& z, TVXTReport& g, TVXTReport& a) {
         // The same PESEL on two copies is allowed. The relief notice appears once, marked on the
         // count of the first copy only.
         jednoDziecko(a);
         ustaw(a, "kom_pitO_dzieci_ile", 2);
         TVXTReport& druga = z.zalacz(g, dPITO, tpPodatnik, 1);
         wypelnijPITO(druga);
         ustaw(druga, "kom_pitO_pesel_dziecko1", "16321500006");
         ustaw(druga, "kom_pitO_liczba_miesiecy_podatnik1", 12);
     },
     {info("PIT/O poz. 50, 51", KwotyUlgi, "kom_pitO_dzieci_ile")}},
    {"a count of children without any child", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) { ustaw(a, "kom_pitO_dzieci_ile", 2); },
     {blad("PIT/O",
           "Zdefiniowana jest liczba dzieci w poz. 48 ale nie są podane żadne informacje o dzieciach na następnej "
           "stronie.",
           "kom_pitO_pesel_dziecko1")}},
    {"a child described by name and date but not counted", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // A child given by name, surname and date, with months, makes the count at position 48
         // required.
         ustaw(a, "kom_pitO_imie_dziecko1", "Ola");
         ustaw(a, "kom_pitO_nazwisko_dziecko1", "Kowalska");
         data(a, "kom_pitO_data_ur_dziecko1", DataUr);
         ustaw(a, "kom_pitO_liczba_miesiecy_malzonek1", 12);
     },
     {blad("PIT/O poz. 48", "Zdefiniowane jest przynajmniej jedno dziecko ale nie jest podana liczba dzieci w poz. 48.",
           "kom_pitO_dzieci_ile")}},
    {"the count is not asked on a PIT-36L", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // On a PIT-36L a child's PESEL asks for no count and gives no relief notice, so the list
         // stays empty.
         ustaw(a, "kom_pitO_pesel_dziecko1", "16321500006");
     },
     {}, dPIT36L},
    {"disability with two children", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // The disability box needs exactly one child, so a count of 2 gives an error on the box.
         jednoDziecko(a);
         ustaw(a, "kom_pitO_dzieci_ile", 2);
         zaznacz(a, "kom_pitO_dzieci_niepelnosprawnosc");
     },
     {blad("PIT/O", "Aby zaznaczyć orzeczoną niepełnosprawność u dziecka musi być zdefiniowane 1 dziecko.",
           "kom_pitO_dzieci_niepelnosprawnosc")}},
    {"single with one child and 56000.00 passes", dPITO, [](Zestaw&, TVXTReport&, TVXTReport& a) { jednoDziecko(a); },
     {info("PIT/O poz. 50, 51", KwotyUlgi, "kom_pitO_dzieci_ile")}, dPIT37, 56000.00},
    {"single with one child and 56000.01", dPITO, [](Zestaw&, TVXTReport&, TVXTReport& a) { jednoDziecko(a); },
     {blad("PIT/O poz. 50", LimitJednegoDziecka, "kom_pitO_dzieci_niepelnosprawnosc")}, dPIT37, 56000.01},
    {"a disabled child has no income limit", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // The income limit is inclusive: for a single filer 56000.00 passes and 56000.01 fails. A
         // ticked disability box lifts the limit, so 90000 passes. The limit error is marked on
         // the disability box and takes the place of the relief notice.
         jednoDziecko(a);
         zaznacz(a, "kom_pitO_dzieci_niepelnosprawnosc");
     },
     {info("PIT/O poz. 50, 51", KwotyUlgi, "kom_pitO_dzieci_ile")}, dPIT37, 90000},
    {"married: 112000.00 passes", dPITO,
     [](Zestaw& z, TVXTReport&, TVXTReport& a) {
         // Marital status here comes only from the global flag czy_pozostaje_w_zwiazku, which
         // raises the limit to 112000.
         z.dane.Globalne().SetWartoscAsBoolean("czy_pozostaje_w_zwiazku", true);
         jednoDziecko(a);
     },
     {info("PIT/O poz. 50, 51", KwotyUlgi, "kom_pitO_dzieci_ile")}, dPIT37, 112000.00},
    {"married: 112000.01", dPITO,
     [](Zestaw& z, TVXTReport&, TVXTReport& a) {
         z.dane.Globalne().SetWartoscAsBoolean("czy_pozostaje_w_zwiazku", true);
         jednoDziecko(a);
     },
     {blad("PIT/O poz. 50", LimitJednegoDziecka, "kom_pitO_dzieci_niepelnosprawnosc")}, dPIT37, 112000.01},
    {"filing jointly: 112000.01", dPITO,
     [](Zestaw& z, TVXTReport& g, TVXTReport& a) {
         // Filing jointly with a complete spouse also gets the 112000 limit, so 112000.01 fails.
         // Under a PIT-28, in the next case, no limit error appears even at 1e6.
         zMalzonkiem(z, g);
         ustaw(a, "kom_pitO_NIP_PESEL_malzonek", "02070803628");
         ustaw(a, "kom_pitO_nazwisko_malzonek", "Kowalska");
         ustaw(a, "kom_pitO_imie_malzonek", "Anna");
         data(a, "kom_pitO_data_ur_malzonek", DataUr);
         jednoDziecko(a);
     },
     {blad("PIT/O poz. 50", LimitJednegoDziecka, "kom_pitO_dzieci_niepelnosprawnosc")}, dPIT37, 112000.01},
    {"never under a PIT-28", dPITO, [](Zestaw&, TVXTReport&, TVXTReport& a) { jednoDziecko(a); },
     {info("PIT/O poz. 50, 51", KwotyUlgi, "kom_pitO_dzieci_ile")}, dPIT28, 1e6},
    {"notices of reliefs", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // Relief amounts give notices in position order: the spouse's rehabilitation at 24 comes
         // before the taxpayer's relief at 52.
         ustaw(a, "kom_pitO_rehabilitacja_malzonek", 10.0);
         ustaw(a, "kom_pitO_ulga_art27_podatnik", 10.0);
     },
     {info("PIT/O poz. 24",
           "Należy wpisać sumę różnych typów wydatków. Odliczenia niektórych z nich są ograniczone kwotowo (np. "
           "utrzymanie psa asystującego, opłacenie przewoźnika osób niepełnosprawnych, wydatki na samochód – każde z "
           "nich do kwoty 2280,00 zł, a wydatki na leki – jako nadwyżka ponad 100 zł w każdym z miesięcy).",
           "kom_pitO_rehabilitacja_malzonek"),
      info("PIT/O poz. 52", "Pamiętaj że ulga abolicyjna przysługuje tylko w przypadku osiągania dochodów z zagranicy.",
           "kom_pitO_ulga_art27_podatnik")}},
    {"notices of a child: months, count, PESEL with a name", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // The three notices come in this order: months of 0 for the row, then the relief amounts
         // on the count, then a name given with a PESEL, marked on the first-name cell.
         jednoDziecko(a);
         ustaw(a, "kom_pitO_liczba_miesiecy_podatnik1", 0);
         ustaw(a, "kom_pitO_nazwisko_dziecko1", "Kowalska");
     },
     {info("PIT/O poz. 5 w części E.1.", "Skontroluj liczbę miesięcy dla odliczenia na dziecko...",
           "kom_pitO_liczba_miesiecy_podatnik1"),
      info("PIT/O poz. 50, 51", KwotyUlgi, "kom_pitO_dzieci_ile"),
      info("PIT/O poz. 1, 2, 3, 4 w części E.1.",
           "W przypadku podania numeru PESEL nie jest konieczne podawanie imienia, nazwiska i daty urodzenia dziecka.",
           "kom_pitO_imie_dziecko1")}},
    {"an attachment error suppresses the notices", dPITO,
     [](Zestaw&, TVXTReport&, TVXTReport& a) {
         // An empty first name is an error of the attachment. With it, every notice of the
         // previous case is dropped and only the error is left.
         jednoDziecko(a);
         ustaw(a, "kom_pitO_nazwisko_dziecko1", "Kowalska");
         ustaw(a, "kom_pitO_imie_podatnik", "");
     },
     {blad("PIT/O poz. 6", P, "kom_pitO_imie_podatnik")}},
};
INSTANTIATE_TEST_SUITE_P(PitO, RegulyZalacznikow, ::testing::ValuesIn(PitO));

// A PIT/O attached for the spouse puts (M) after the form name. With one child and an income of
// 60000, the single message is titled poz. 50 and not poz. 50, 51. It is therefore the limit
// error, which also drops the relief notice.
TEST(RegulyPITO, SpousesCopyIsMarkedM)
{
    SmallDictionaries slowniki;
    Zestaw z;
    TVXTReport& pit37 = z.dodaj(dPIT37);
    wypelnijPIT37(pit37);
    TVXTReport& pitO = z.zalacz(pit37, dPITO, tpMalzonek);
    wypelnijPITO(pitO);
    jednoDziecko(pitO);
    CollectingCheckerForm form;
    SprawdzDeklaracjeZZalacznikami(z.kontekst(), &pit37, &form, nullptr, 60000);
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0].title, "PIT/O (M) poz. 50");
}

} // namespace
