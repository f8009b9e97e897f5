// The rules of PIT-16A, PIT-19A, DSF-1, PIT-OP, PIT-DZ and the cost
// statements PIT-CSR, PIT-CSRS, PIT-RB and PIT-RBS: each fault of a valid form
// gives its own message with its title, text and marked cell.

#include "tests/checker/checker_fixtures.h"

using namespace davevo;
using namespace davevo::test;

namespace {

using Przypadek = PrzypadekDeklaracji;

// Short alias so each case below reads as na(form kind, case name, change applied to the valid
// set, expected faults), where every expected fault is blad(title, message, marked cell).
constexpr auto na = naFormularzu;

// The seven rules PIT-16A and PIT-19A share, on the form of the prefix.
std::vector<Przypadek> oswiadczenie(TDeklaracja rodzaj, const char* forma, const char* prefiks)
{
    // Builds a fault title from the form name and a position: forma "PIT-16A" with poz "5" gives
    // "PIT-16A poz. 5".
    auto t = [forma](const char* poz) { return QByteArray(forma) + " poz. " + poz; };
    // Builds a cell name from the shared stem: prefiks "kom_pit19A_" with rdzen "urzad" gives
    // "kom_pit19A_urzad", so one case list serves both forms.
    auto k = [prefiks](const char* rdzen) { return QByteArray(prefiks) + rdzen; };
    return {
        na(rodzaj, "valid statement", bezZmian, {}),
        na(rodzaj, "no number, office or persons",
           [k](Zestaw&, TVXTReport& r) {
               // Emptying these cells and the birth date must give one fault for each, in the
               // order the expected list gives them.
               for (const char* c : {"NIP_PESEL", "urzad", "nazwisko", "imie"})
                   ustaw(r, k(c), "");
               // The birth date gets 0 here, and the checker flags it at poz. 9 as it does the
               // emptied text cells.
               data(r, k("data_ur"), 0);
           },
           {blad(t("1"), P, k("NIP_PESEL")), blad(t("5"), P, k("urzad")), blad(t("7"), P, k("nazwisko")),
            blad(t("8"), P, k("imie")), blad(t("9"), P, k("data_ur"))}),
        na(rodzaj, "a specialised office is no rule of it",
           [k](Zestaw&, TVXTReport& r) { ustaw(r, k("urzad"), UrzadWyspecjalizowany); }, {}),
        na(rodzaj, "no purpose skips the ORD-ZU row",
           [k](Zestaw& z, TVXTReport& r) {
               // With the purpose unmarked, the ORD-ZU attached next must raise no fault of its
               // own: only the missing-purpose fault is expected.
               zaznacz(r, k("cel_1"), false);
               dolaczORDZU(z, r);
           },
           {blad(t("6"), TekstBrakuCelu, k("cel_1"))}),
        na(rodzaj, "ORD-ZU on a first filing", dolaczORDZU, {blad(t("6"), TekstORDZUBezKorekty, k("cel_2"))}),
        na(rodzaj, "a correction without its kind is accepted",
           [k](Zestaw&, TVXTReport& r) {
               // Unmarking the first filing and marking the correction leaves no correction kind
               // chosen, yet no fault is expected for these two forms, unlike DSF-1 and PIT-RB.
               zaznacz(r, k("cel_1"), false);
               zaznacz(r, k("cel_2"));
           },
           {}),
    };
}

// The cases take the PIT-16A titles and the "kom_pit16A_" cell stem.
const std::vector<Przypadek> Pit16A = oswiadczenie(dPIT16A, "PIT-16A", "kom_pit16A_");
// Each element becomes its own parameterised test of the RegulyDeklaracji suite, named under the
// Pit16A prefix.
INSTANTIATE_TEST_SUITE_P(Pit16A, RegulyDeklaracji, ::testing::ValuesIn(Pit16A));

// An immediately invoked lambda appends the one case that only PIT-19A has to the shared list, so
// the vector is complete before the suite is instantiated.
const std::vector<Przypadek> Pit19A = [] {
    std::vector<Przypadek> p = oswiadczenie(dPIT19A, "PIT-19A", "kom_pit19A_");
    p.push_back(na(dPIT19A, "no country or town",
                   [](Zestaw&, TVXTReport& r) {
                       // Country and town are both required on PIT-19A; emptying both gives two
                       // faults, at poz. 10 and poz. 18.
                       ustaw(r, "kom_pit19A_kraj_podatnik", "");
                       ustaw(r, "kom_pit19A_miasto_podatnik", "");
                   },
                   {blad("PIT-19A poz. 10", P, "kom_pit19A_kraj_podatnik"),
                    blad("PIT-19A poz. 18", P, "kom_pit19A_miasto_podatnik")}));
    return p;
}();
INSTANTIATE_TEST_SUITE_P(Pit19A, RegulyDeklaracji, ::testing::ValuesIn(Pit19A));

// The message asks for more than 1,000,000, and the DSF-1 case that sets exactly 1000000.0 expects
// it, so the bound is strict.
const char* const Dochody = "Łączne dochode muszą być większe niż 1 000 000 zł";

const Przypadek Dsf1[] = {
    na(dDSF1, "valid return", bezZmian, {}),
    na(dDSF1, "no number, office or persons",
       [](Zestaw&, TVXTReport& r) {
           // DSF-1 cells carry the "kom_DSF1_" stem with a "_podatnik" suffix, so they are spelt
           // out in full rather than built from a stem.
           for (const char* c : {"kom_DSF1_NIP_PESEL_podatnik", "kom_DSF1_urzad", "kom_DSF1_nazwisko_podatnik",
                                 "kom_DSF1_imie_podatnik"})
               ustaw(r, c, "");
           data(r, "kom_DSF1_data_ur_podatnik", 0);
       },
       {blad("DSF-1 poz. 1", P, "kom_DSF1_NIP_PESEL_podatnik"), blad("DSF-1 poz. 5", P, "kom_DSF1_urzad"),
        blad("DSF-1 poz. 6", P, "kom_DSF1_nazwisko_podatnik"), blad("DSF-1 poz. 7", P, "kom_DSF1_imie_podatnik"),
        blad("DSF-1 poz. 8", P, "kom_DSF1_data_ur_podatnik")}),
    na(dDSF1, "no purpose", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_DSF1_cel_1", false); },
       {blad("DSF-1 poz. 6", TekstBrakuCelu, "kom_DSF1_cel_1")}),
    na(dDSF1, "the first correction kind is spelt in lower case",
       [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_dsf1_korekta_1"); },
       {blad("DSF-1 poz. 6", TekstRodzajuPrzyZlozeniu, "kom_DSF1_cel_2")}),
    na(dDSF1, "correction without its kind",
       [](Zestaw&, TVXTReport& r) {
           // A correction with no kind chosen fails on DSF-1, and the fault marks the first kind
           // cell at poz. 7.1.
           zaznacz(r, "kom_DSF1_cel_1", false);
           zaznacz(r, "kom_DSF1_cel_2");
       },
       {blad("DSF-1 poz. 7.1", TekstBrakuRodzaju, "kom_dsf1_korekta_1")}),
    na(dDSF1, "correction of art. 81b without ORD-ZU",
       [](Zestaw&, TVXTReport& r) {
           // Marking the second correction kind on a correction requires an ORD-ZU; the fault is
           // placed on that kind cell at poz. 7.
           zaznacz(r, "kom_DSF1_cel_1", false);
           zaznacz(r, "kom_DSF1_cel_2");
           zaznacz(r, "kom_DSF1_korekta_2");
       },
       {blad("DSF-1 poz. 7", "Do deklaracji należy dołączyć załącznik ORD-ZU.", "kom_DSF1_korekta_2")}),
    na(dDSF1, "ORD-ZU on a first filing", dolaczORDZU, {blad("DSF-1 poz. 6", TekstORDZUBezKorekty, "kom_DSF1_cel_2")}),
    na(dDSF1, "an empty country skips the address and income rows",
       [](Zestaw&, TVXTReport& r) {
           // An income of 5000 would fail the income rule, and the emptied town would fail the
           // address rule, yet only the country fault is expected: with no country, neither rule
           // runs.
           ustaw(r, "kom_DSF1_kraj_podatnik", "");
           ustaw(r, "kom_DSF1_miasto_podatnik", "");
           ustaw(r, "kom_DSF1_laczne_dochody", 5000.0);
       },
       {blad("DSF-1 poz. 9", P, "kom_DSF1_kraj_podatnik")}),
    na(dDSF1, "an address in Poland without its parts",
       [](Zestaw&, TVXTReport& r) {
           // With the country left as in the valid set, each of these Polish address parts is
           // required and faults on its own position (poz. 10, 11, 12, 16, 17).
           for (const char* c : {"kom_DSF1_wojew_podatnik", "kom_DSF1_powiat_podatnik", "kom_DSF1_gmina_podatnik",
                                 "kom_DSF1_miasto_podatnik", "kom_DSF1_kod_poczt_podatnik"})
               ustaw(r, c, "");
       },
       {blad("DSF-1 poz. 10", P, "kom_DSF1_wojew_podatnik"), blad("DSF-1 poz. 11", P, "kom_DSF1_powiat_podatnik"),
        blad("DSF-1 poz. 12", P, "kom_DSF1_gmina_podatnik"), blad("DSF-1 poz. 16", P, "kom_DSF1_miasto_podatnik"),
        blad("DSF-1 poz. 17", P, "kom_DSF1_kod_poczt_podatnik")}),
    na(dDSF1, "a foreign address without its town",
       [](Zestaw&, TVXTReport& r) {
           // Any other country, here "NIEMCY", needs only the town; the voivodeship, district,
           // commune and postal code are not checked.
           ustaw(r, "kom_DSF1_kraj_podatnik", "NIEMCY");
           ustaw(r, "kom_DSF1_miasto_podatnik", "");
       },
       {blad("DSF-1 poz. 16", P, "kom_DSF1_miasto_podatnik")}),
    na(dDSF1, "income of exactly 1,000,000",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_DSF1_laczne_dochody", 1000000.0); },
       {blad("DSF-1 poz. 18", Dochody, "kom_DSF1_laczne_dochody")}),
};
INSTANTIATE_TEST_SUITE_P(Dsf1, RegulyDeklaracji, ::testing::ValuesIn(Dsf1));

// PIT-OP also requires the KRS cell, and a specialised office gives no fault on it.
const Przypadek PitOP[] = {
    na(dPITOP, "valid request", bezZmian, {}),
    na(dPITOP, "every field empty",
       [](Zestaw&, TVXTReport& r) {
           // These five cells and the birth date give six faults, from poz. 1 to poz. 9.
           for (const char* c : {"kom_pitOP_NIP_PESEL_podatnik", "kom_pitOP_urzad", "kom_pitOP_nazwisko_podatnik",
                                 "kom_pitOP_imie_podatnik", "kom_pitOP_krs"})
               ustaw(r, c, "");
           data(r, "kom_pitOP_data_ur_podatnik", 0);
       },
       {blad("PIT-OP poz. 1", P, "kom_pitOP_NIP_PESEL_podatnik"), blad("PIT-OP poz. 5", P, "kom_pitOP_urzad"),
        blad("PIT-OP poz. 6", P, "kom_pitOP_nazwisko_podatnik"), blad("PIT-OP poz. 7", P, "kom_pitOP_imie_podatnik"),
        blad("PIT-OP poz. 8", P, "kom_pitOP_data_ur_podatnik"), blad("PIT-OP poz. 9", P, "kom_pitOP_krs")}),
    na(dPITOP, "a specialised office is no rule of it",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pitOP_urzad", UrzadWyspecjalizowany); }, {}),
};
INSTANTIATE_TEST_SUITE_P(PitOP, RegulyDeklaracji, ::testing::ValuesIn(PitOP));

// Raised for a child row that has no PESEL and lacks a non-blank first name, surname or birth
// date; the title names the row as part C.n, so dziecko2 gives C.2 and dziecko3 gives C.3.
const char* const BezPesel = "W przypadku braku numeru PESEL należy wypełnić imię, nazwisko oraz datę urodzenia dziecka.";
// Raised with the bare "PIT-DZ" title and an empty cell when fewer than four rows count. A PESEL
// of two blanks already counts as missing. A row with a malformed PESEL still counts, so the last
// case expects only the PESEL fault.
const char* const CzworoDzieci = "Należy podać dane 4 dzieci.";

const Przypadek PitDZ[] = {
    na(dPITDZ, "valid statement of four children by PESEL", bezZmian, {}),
    na(dPITDZ, "no number, office or persons",
       [](Zestaw&, TVXTReport& r) {
           // On PIT-DZ the country and town belong to the required identity cells, giving seven
           // faults from poz. 1 to poz. 18.
           for (const char* c : {"kom_pitDZ_NIP_PESEL_podatnik", "kom_pitDZ_urzad", "kom_pitDZ_nazwisko_podatnik",
                                 "kom_pitDZ_imie_podatnik", "kom_pitDZ_kraj_podatnik", "kom_pitDZ_miasto_podatnik"})
               ustaw(r, c, "");
           data(r, "kom_pitDZ_data_ur_podatnik", 0);
       },
       {blad("PIT-DZ poz. 1", P, "kom_pitDZ_NIP_PESEL_podatnik"), blad("PIT-DZ poz. 6", P, "kom_pitDZ_urzad"),
        blad("PIT-DZ poz. 8", P, "kom_pitDZ_nazwisko_podatnik"), blad("PIT-DZ poz. 9", P, "kom_pitDZ_imie_podatnik"),
        blad("PIT-DZ poz. 10", P, "kom_pitDZ_data_ur_podatnik"), blad("PIT-DZ poz. 11", P, "kom_pitDZ_kraj_podatnik"),
        blad("PIT-DZ poz. 18", P, "kom_pitDZ_miasto_podatnik")}),
    na(dPITDZ, "specialised office",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pitDZ_urzad", UrzadWyspecjalizowany); },
       {blad("PIT-DZ poz. 6", TekstUrzeduWyspecjalizowanego, "kom_pitDZ_urzad")}),
    na(dPITDZ, "no purpose skips the ORD-ZU row",
       [](Zestaw& z, TVXTReport& r) {
           // As on PIT-16A, the ORD-ZU rule is skipped when no purpose is marked, so only poz. 7
           // is expected.
           zaznacz(r, "kom_pitDZ_cel_1", false);
           dolaczORDZU(z, r);
       },
       {blad("PIT-DZ poz. 7", TekstBrakuCelu, "kom_pitDZ_cel_1")}),
    na(dPITDZ, "ORD-ZU on a first filing", dolaczORDZU, {blad("PIT-DZ poz. 7", TekstORDZUBezKorekty, "kom_pitDZ_cel_2")}),
    na(dPITDZ, "a correction without its kind is accepted",
       [](Zestaw&, TVXTReport& r) {
           // No correction kind is required here, so this change is expected to pass.
           zaznacz(r, "kom_pitDZ_cel_1", false);
           zaznacz(r, "kom_pitDZ_cel_2");
       },
       {}),
    na(dPITDZ, "three children", [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pitDZ_pesel_dziecko4", "  "); },
       {blad("PIT-DZ", CzworoDzieci, "")}),
    na(dPITDZ, "a row with only a birth date is not counted",
       [](Zestaw&, TVXTReport& r) {
           // Row 2 loses its PESEL and keeps only a birth date, so it both raises the missing-data
           // fault and drops out of the count of four.
           ustaw(r, "kom_pitDZ_pesel_dziecko2", "");
           data(r, "kom_pitDZ_data_ur_dziecko2", DataUr);
       },
       {blad("PIT-DZ poz. 1, 2, 3, 4 w części C.2.", BezPesel, "kom_pitDZ_pesel_dziecko2"),
        blad("PIT-DZ", CzworoDzieci, "")}),
    na(dPITDZ, "a row with names of blanks and a birth date",
       [](Zestaw&, TVXTReport& r) {
           // A first name of one blank counts as empty, so a surname and a birth date are not
           // enough and the row is neither valid nor counted.
           ustaw(r, "kom_pitDZ_pesel_dziecko3", "");
           ustaw(r, "kom_pitDZ_imie_dziecko3", " ");
           ustaw(r, "kom_pitDZ_nazwisko_dziecko3", "Kowalska");
           data(r, "kom_pitDZ_data_ur_dziecko3", DataUr);
       },
       {blad("PIT-DZ poz. 1, 2, 3, 4 w części C.3.", BezPesel, "kom_pitDZ_pesel_dziecko3"),
        blad("PIT-DZ", CzworoDzieci, "")}),
    na(dPITDZ, "a child described by name and birth date is counted",
       [](Zestaw&, TVXTReport& r) {
           // A row with no PESEL is counted when its first name, surname and birth date are all
           // filled, so no fault is expected.
           ustaw(r, "kom_pitDZ_pesel_dziecko1", "");
           ustaw(r, "kom_pitDZ_imie_dziecko1", "Ola");
           ustaw(r, "kom_pitDZ_nazwisko_dziecko1", "Kowalska");
           data(r, "kom_pitDZ_data_ur_dziecko1", DataUr);
       },
       {}),
    na(dPITDZ, "a wrong PESEL is reported and still counted",
       [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pitDZ_pesel_dziecko4", " 20220404566 "); },
       {blad("PIT-DZ poz. 1 w części C.4.", "Nieprawidłowy numer PESEL dziecka", "kom_pitDZ_pesel_dziecko4")}),
};
INSTANTIATE_TEST_SUITE_P(PitDZ, RegulyDeklaracji, ::testing::ValuesIn(PitDZ));

// PIT-CSRS and PIT-RBS are checked as their base forms are.
std::vector<Przypadek> csr(TDeklaracja rodzaj, const char* forma)
{
    // Titles differ between PIT-CSR and PIT-CSRS, but the cells below keep the "kom_pitCSR_" stem
    // for both kinds.
    auto t = [forma](const char* poz) { return QByteArray(forma) + " poz. " + poz; };
    return {
        na(rodzaj, "valid statement", bezZmian, {}),
        na(rodzaj, "no number, office or persons",
           [](Zestaw&, TVXTReport& r) {
               // Four emptied cells and the birth date give five faults at poz. 1, 5, 7, 8 and 9.
               for (const char* c : {"kom_pitCSR_NIP_podatnik", "kom_pitCSR_urzad", "kom_pitCSR_nazwisko_podatnik",
                                     "kom_pitCSR_imie_podatnik"})
                   ustaw(r, c, "");
               data(r, "kom_pitCSR_data_ur_podatnik", 0);
           },
           {blad(t("1"), P, "kom_pitCSR_NIP_podatnik"), blad(t("5"), P, "kom_pitCSR_urzad"),
            blad(t("7"), P, "kom_pitCSR_nazwisko_podatnik"), blad(t("8"), P, "kom_pitCSR_imie_podatnik"),
            blad(t("9"), P, "kom_pitCSR_data_ur_podatnik")}),
        na(rodzaj, "specialised office",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pitCSR_urzad", UrzadWyspecjalizowany); },
           {blad(t("5"), TekstUrzeduWyspecjalizowanego, "kom_pitCSR_urzad")}),
        na(rodzaj, "no purpose", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pitCSR_cel_1", false); },
           {blad(t("6"), TekstBrakuCelu, "kom_pitCSR_cel_1")}),
        na(rodzaj, "ORD-ZU on a first filing", dolaczORDZU, {blad(t("6"), TekstORDZUBezKorekty, "kom_pitCSR_cel_2")}),
        na(rodzaj, "a correction without its kind is accepted",
           [](Zestaw&, TVXTReport& r) {
               // As on PIT-16A, a correction with no kind chosen is accepted on both cost
               // statements.
               zaznacz(r, "kom_pitCSR_cel_1", false);
               zaznacz(r, "kom_pitCSR_cel_2");
           },
           {}),
    };
}

// The two statements share one case list and differ only in form kind and title, so every PIT-CSR
// rule is checked again for PIT-CSRS.
const std::vector<Przypadek> PitCSR = csr(dPITCSR, "PIT-CSR");
INSTANTIATE_TEST_SUITE_P(PitCSR, RegulyDeklaracji, ::testing::ValuesIn(PitCSR));
const std::vector<Przypadek> PitCSRS = csr(dPITCSRS, "PIT-CSRS");
INSTANTIATE_TEST_SUITE_P(PitCSRS, RegulyDeklaracji, ::testing::ValuesIn(PitCSRS));

// Used for a group of choices where none is marked.
const char* const JednaZPozycji = "Należy wybrać jedną z pozycji";

std::vector<Przypadek> rb(TDeklaracja rodzaj, const char* forma)
{
    // Titles depend on forma; cells keep the "kom_pitRB_" stem for both PIT-RB and PIT-RBS.
    auto t = [forma](const char* poz) { return QByteArray(forma) + " poz. " + poz; };
    return {
        na(rodzaj, "valid statement", bezZmian, {}),
        na(rodzaj, "no number, office, persons or address",
           [](Zestaw&, TVXTReport& r) {
               // Besides number, office and persons, the address country and town are required,
               // giving faults up to poz. 18.
               for (const char* c : {"kom_pitRB_NIP_podatnik", "kom_pitRB_urzad", "kom_pitRB_nazwisko_podatnik",
                                     "kom_pitRB_imie_podatnik", "kom_pitRB_kraj_podatnik", "kom_pitRB_miasto_podatnik"})
                   ustaw(r, c, "");
               data(r, "kom_pitRB_data_ur_podatnik", 0);
           },
           {blad(t("1"), P, "kom_pitRB_NIP_podatnik"), blad(t("5"), P, "kom_pitRB_urzad"),
            blad(t("8"), P, "kom_pitRB_nazwisko_podatnik"), blad(t("9"), P, "kom_pitRB_imie_podatnik"),
            blad(t("10"), P, "kom_pitRB_data_ur_podatnik"), blad(t("11"), P, "kom_pitRB_kraj_podatnik"),
            blad(t("18"), P, "kom_pitRB_miasto_podatnik")}),
        na(rodzaj, "specialised office",
           [](Zestaw&, TVXTReport& r) { ustaw(r, "kom_pitRB_urzad", UrzadWyspecjalizowany); },
           {blad(t("5"), TekstUrzeduWyspecjalizowanego, "kom_pitRB_urzad")}),
        na(rodzaj, "no purpose skips the correction rows",
           [](Zestaw& z, TVXTReport& r) {
               // With no purpose, the marked correction kind and the attached ORD-ZU are both
               // ignored; only the poz. 6 fault is expected.
               zaznacz(r, "kom_pitRB_cel_1", false);
               zaznacz(r, "kom_pitRB_korekta_2");
               dolaczORDZU(z, r);
           },
           {blad(t("6"), TekstBrakuCelu, "kom_pitRB_cel_1")}),
        na(rodzaj, "correction kind on a first filing", [](Zestaw&, TVXTReport& r) { zaznacz(r, "kom_pitRB_korekta_1"); },
           {blad(t("6"), TekstRodzajuPrzyZlozeniu, "kom_pitRB_cel_2")}),
        na(rodzaj, "a correction without its kind fails",
           [](Zestaw&, TVXTReport& r) {
               // Unlike PIT-CSR, a correction without a kind fails here, at poz. 7 on the first
               // kind cell.
               zaznacz(r, "kom_pitRB_cel_1", false);
               zaznacz(r, "kom_pitRB_cel_2");
           },
           {blad(t("7"), TekstBrakuRodzaju, "kom_pitRB_korekta_1")}),
        na(rodzaj, "correction of art. 81b without ORD-ZU",
           [](Zestaw&, TVXTReport& r) {
               // A second-kind correction needs an ORD-ZU; the fault carries position "6a" and
               // marks that kind cell.
               zaznacz(r, "kom_pitRB_cel_1", false);
               zaznacz(r, "kom_pitRB_cel_2");
               zaznacz(r, "kom_pitRB_korekta_2");
           },
           {blad(t("6a"), "Do deklaracji należy dołączyć załącznik ORD-ZU.", "kom_pitRB_korekta_2")}),
        na(rodzaj, "ORD-ZU on a first filing", dolaczORDZU, {blad(t("6"), TekstORDZUBezKorekty, "kom_pitRB_cel_2")}),
        na(rodzaj, "no size and no answer on the first robot",
           [](Zestaw&, TVXTReport& r) {
               // Each group then has nothing marked. The robot question's fault marks its "tak"
               // cell even though the "nie" cell was the one cleared.
               zaznacz(r, "kom_pitRB_wielkosc_1", false);
               zaznacz(r, "kom_pitRB_pierwszy_robot_nie", false);
           },
           {blad(t("20"), JednaZPozycji, "kom_pitRB_wielkosc_1"),
            blad(t("43"), JednaZPozycji, "kom_pitRB_pierwszy_robot_tak")}),
        na(rodzaj, "cost years: 2021 fails, 2022 passes, a year with amount 0 passes",
           [](Zestaw&, TVXTReport& r) {
               // Each cost row takes two positions, so the year of row n is at poz. 29 + 2n: row 2
               // gives poz. 33. Row 1 with 2022 and row 3 with 2023 raise nothing; only row 2 with
               // 2021 fails.
               ustaw(r, "kom_pitRB_kosztyart52jbust8_rok1", 2022);
               ustaw(r, "kom_pitRB_kosztyart52jbust8_kwota1", 100.0);
               ustaw(r, "kom_pitRB_kosztyart52jbust8_rok2", 2021);
               ustaw(r, "kom_pitRB_kosztyart52jbust8_kwota2", 100.0);
               ustaw(r, "kom_pitRB_kosztyart52jbust8_rok3", 2023);
           },
           {blad(t("33"), "Nalezy podać rok min 2022", "kom_pitRB_kosztyart52jbust8_rok2")}),
        na(rodzaj, "every year row before every missing-year row",
           [](Zestaw&, TVXTReport& r) {
               // Row 1 gets an amount but no year, so it fails with "Należy podać rok." at poz.
               // 31. Row 5 gets 2020, below the 2022 minimum, at poz. 39. The expected list puts
               // the year-too-early fault first.
               ustaw(r, "kom_pitRB_kosztyart52jbust8_kwota1", 100.0);
               ustaw(r, "kom_pitRB_kosztyart52jbust8_rok5", 2020);
               ustaw(r, "kom_pitRB_kosztyart52jbust8_kwota5", 100.0);
           },
           {blad(t("39"), "Nalezy podać rok min 2022", "kom_pitRB_kosztyart52jbust8_rok5"),
            blad(t("31"), "Należy podać rok.", "kom_pitRB_kosztyart52jbust8_rok1")}),
    };
}

// PIT-RBS repeats every PIT-RB case under its own titles.
const std::vector<Przypadek> PitRB = rb(dPITRB, "PIT-RB");
INSTANTIATE_TEST_SUITE_P(PitRB, RegulyDeklaracji, ::testing::ValuesIn(PitRB));
const std::vector<Przypadek> PitRBS = rb(dPITRBS, "PIT-RBS");
INSTANTIATE_TEST_SUITE_P(PitRBS, RegulyDeklaracji, ::testing::ValuesIn(PitRBS));

} // namespace
