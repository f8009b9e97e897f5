/*
 * Writes four single-person attachments whose rows are gathered from every copy of the same
 * attachment under the main form. Each writer's UstawStaleXML picks the namespace prefix and
 * header constants, and NazwaPlikuXML builds the file name from year and name cells. GenerujXML
 * runs the base writer, adds a Podmiot1 block (PM, NZI and MIT only under PIT-36), then opens one
 * PozycjeSzczegolowe. ZbierzWiersze calls a row lambda for each filled row of each copy. The
 * lambda appends a P_B or P_C group, filled from a constant Pole table or by hand.
 */
#include "edeclaration/wykazy_xml.h"

namespace davevo {

using T = TZalacznikXML::Typ;
using G = TZalacznikXML::Gdy;
using Pole = TZalacznikXML::Pole;

namespace {

// The key cell of row j: stem + `przed` + j + `po`.
std::function<QString(int)> klucz(const QString& rdzen, const char* przed, const char* po = "")
{
    // Captures by value, so the stem copy stays valid after the call returns. Example: klucz(RPM,
    // "kraj_")(3) yields "kom_pitPM_kraj_3", and klucz(RMIT, "srodek",
    // "_nazwa_srodka_trwalego")(2) yields "kom_pitMIT_srodek2_nazwa_srodka_trwalego".
    return [=](int j) { return rdzen + QLatin1String(przed) + QString::number(j) + QLatin1String(po); };
}

// The suffix the row tables take: rzad(2) is "_2", so "kod_kraj" in SkladnikPM reads
// "kom_pitPM_kod_kraj_2".
QString rzad(int j) { return QStringLiteral("_%1").arg(j); }

// --- PIT/PM ---------------------------------------------------------------

const QString RPM = QStringLiteral("kom_pitPM_");

// Cells + "_" + row. The market value is written with its fraction dropped.
constexpr Pole SkladnikPM[] = {
    {"P_B10", "kod_kraj", T::Tekst, 0},
    {"P_B11", "rodzaj_skladnika_majatku", T::Tekst, 70},
    {"P_B12", "data_przeniesienia", T::Data},
    {"P_B13", "wartrosc_rynkowa", T::KwotaInt, 2},
    {"P_B14", "data_powrotu", T::Data, 0, G::Dodatni},
    {"P_B15", "przewidywany_termin_powrotu", T::Data, 0, G::Dodatni},
};

// --- PIT/NZI --------------------------------------------------------------

const QString RNZI = QStringLiteral("kom_pitNZI_");

// --- PIT/MIT --------------------------------------------------------------

const QString RMIT = QStringLiteral("kom_pitMIT_");

// Cells "kom_pitMIT_srodek" + row + item.
constexpr Pole SrodekMIT[] = {
    {"P_B9", "_nazwa_srodka_trwalego", T::Tekst, 70},
    {"P_B10", "_liczba", T::KwotaInt, 0},
};

// --- PIT/WOT --------------------------------------------------------------

const QString RWOT = QStringLiteral("kom_pitWOT_");

// Znak writes "1" only for a ticked box, so each unticked kind leaves no element at all; n keeps
// its default but Znak never uses it.
constexpr Pole RodzajPrzedsiebiorcyWOT[] = {
    {"P_7", "podatnik_1_mikro", T::Znak},
    {"P_8", "podatnik_2_maly", T::Znak},
    {"P_9", "podatnik_3_przedsiebiorca", T::Znak},
    {"P_10", "podatnik_1_inny", T::Znak},
};

// The employment period in years and the months beyond them (the schema's
// P_B12_2), each only when above 0.
constexpr Pole OkresWOT[] = {
    {"P_B12_1", "zolnierz_zatr_lata", T::Kwota, 0, G::Dodatni},
    {"P_B12_2", "zolnierz_zatr_miesiace", T::Kwota, 0, G::Dodatni},
};

} // namespace

// --- PIT/PM ---------------------------------------------------------------

void TPit_PM_XML::UstawStaleXML()
{
    // Only PIT-36 gets "zpm36"; PIT-36S and every other main form share "zpm36x", since the last
    // two arguments are equal.
    UstawPrefiks36("zpm36", "zpm36x", "zpm36x", QStringLiteral("Zalacznik_PIT_PM"));
    // Here the form code and the system code are the same text; NZI and MIT pass a system code
    // without the slash.
    UstawStale("PIT/PM", "PIT/PM", "1", "5-0E");
}

// Example: "PIT_PM_ZA_" followed by the year cell read as an integer, then "_", the first name and
// "_" the surname.
QString TPit_PM_XML::NazwaPlikuXML() { return NazwaPliku("PIT_PM", RPM + "rok", RPM + "imie", RPM + "nazwisko"); }

void TPit_PM_XML::GenerujXML()
{
    // The base writer runs first, so the person block and positions are appended after whatever it
    // has built.
    TZalacznikXML::GenerujXML();
    if (PodPIT36())
        OsobaBPoNIP(RPM + "NIP_PESEL", RPM + "imie", RPM + "nazwisko", RPM + "data_ur");
    // Taken once, so the rows of every copy go under a single PozycjeSzczegolowe.
    xml::Element p = Pozycje();
    // Up to 5 rows per copy; a row counts when its kraj_ cell holds any text. Each such row gets
    // its own P_B group holding the six SkladnikPM positions read from that copy.
    ZbierzWiersze(5, klucz(RPM, "kraj_"),
                  [&](const ReportSource& kopia, int j) { Pola(Grupa(p, "P_B"), kopia, RPM, SkladnikPM, rzad(j)); });
}

// --- PIT/NZI --------------------------------------------------------------

void TPit_NZI_XML::UstawStaleXML()
{
    UstawPrefiks36("zzi36", "zzi36x", "zzi36x", QStringLiteral("Zalacznik_PIT_NZI"));
    UstawStale("PIT/NZI", "PITNZI", "1", "5-0E");
}

QString TPit_NZI_XML::NazwaPlikuXML()
{
    return NazwaPliku("PIT_NZI", RNZI + "rok", RNZI + "imie", RNZI + "nazwisko");
}

void TPit_NZI_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    if (PodPIT36())
        OsobaBPoNIP(RNZI + "NIP_PESEL", RNZI + "imie", RNZI + "nazwisko", RNZI + "data_ur");
    xml::Element p = Pozycje();
    // Read from the active declaration only, so P_9 appears once, before any row group.
    DodajWezelTekst(p, P("P_9"), S(RNZI + "kod_kraju"));
    ZbierzWiersze(4, klucz(RNZI, "rodzaj_skladnika_"), [&](const ReportSource& kopia, int j) {
        // Reads from the copy being walked, not from the active declaration.
        const auto b = [&](const char* komorka) { return kopia.AsBoolean(RNZI + QLatin1String(komorka) + rzad(j)); };
        xml::Element w = Grupa(p, "P_C");
        DodajWezelTekst(w, P("P_C11"), PrzytnijTekst(kopia.AsString(RNZI + "rodzaj_skladnika" + rzad(j)), 70));
        DodajWezelKwota(w, P("P_C12"), kopia.AsFloat(RNZI + "wartosc_skladnika" + rzad(j)));
        DodajWezelWybor(w, P("P_C13"), b("wartosc_okreslona_tak"), b("wartosc_okreslona_nie"));
        // The method is written only when the "not determined" box is ticked, cut to 120
        // characters.
        if (b("wartosc_okreslona_nie"))
            DodajWezelTekst(w, P("P_C14"), PrzytnijTekst(kopia.AsString(RNZI + "metoda" + rzad(j)), 120));
        DodajWezelWybor(w, P("P_C15"), b("wartosc_potwierdzona_tak"), b("wartosc_potwierdzona_nie"));
    });
}

// --- PIT/MIT --------------------------------------------------------------

void TPit_MIT_XML::UstawStaleXML()
{
    UstawPrefiks36("zmt36", "zmt36x", "zmt36x", QStringLiteral("Zalacznik_PIT_MIT"));
    UstawStale("PIT/MIT", "PITMIT", "2", "5-0E");
}

QString TPit_MIT_XML::NazwaPlikuXML()
{
    return NazwaPliku("PIT_MIT", RMIT + "rok", RMIT + "imie_podatnik", RMIT + "nazwisko_podatnik");
}

void TPit_MIT_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    // The schema names this taxpayer by tax number or PESEL.
    if (PodPIT36())
        OsobaB(RMIT);
    xml::Element p = Pozycje();
    // The row number goes straight after "srodek" with no underscore, and the table cells follow
    // it: for row 2, "kom_pitMIT_srodek2" + "_liczba".
    ZbierzWiersze(5, klucz(RMIT, "srodek", "_nazwa_srodka_trwalego"), [&](const ReportSource& kopia, int j) {
        Pola(Grupa(p, "P_B"), kopia, RMIT + QStringLiteral("srodek") + QString::number(j), SrodekMIT);
    });
    // Months 1 to 12 map to positions 11 to 22. A month whose base is 0 or less is left out, and a
    // written base carries 0 decimals.
    for (int k = 1; k <= 12; ++k) {
        const int podstawa = I(RMIT + QStringLiteral("podstawa_opodatkowania_") + QString::number(k));
        if (podstawa > 0)
            DodajWezelKwota(p, P(Poz(10 + k)), podstawa, 0);
    }
}

// --- PIT/WOT --------------------------------------------------------------

void TPit_WOT_XML::UstawStaleXML()
{
    // Unlike the other three writers, the prefix is fixed and does not depend on the main form.
    UstawPrefiks(QStringLiteral("zwt"), QStringLiteral("Zalacznik_PIT_WOT"));
    UstawStale("PIT/WOT", "PITWOT", "1", "1-0E");
}

QString TPit_WOT_XML::NazwaPlikuXML()
{
    return NazwaPliku("PIT_WOT", RWOT + "rok", RWOT + "imie", RWOT + "nazwisko");
}

void TPit_WOT_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    // Written unconditionally and always as NIP, whatever the main form is.
    OsobaBPoNIP(RWOT + "NIP", RWOT + "imie", RWOT + "nazwisko", RWOT + "data_ur");
    xml::Element p = Pozycje();
    Pola(p, RWOT, RodzajPrzedsiebiorcyWOT);
    // A running total across every copy and row, written once as P_16 after all groups.
    double razem = 0;
    ZbierzWiersze(4, klucz(RWOT, "zolnierz_PESEL_"), [&](const ReportSource& kopia, int j) {
        const auto k = [&](const char* komorka) { return RWOT + QLatin1String(komorka) + rzad(j); };
        xml::Element w = Grupa(p, "P_B");
        DodajWezelTekst(w, P("P_B11"), kopia.AsString(k("zolnierz_PESEL")));
        Pola(w, kopia, RWOT, OkresWOT, rzad(j));
        // A full year wins if both boxes are ticked. With neither box ticked, the group gets no
        // P_B13 and no P_B14.
        if (kopia.AsBoolean(k("zolnierz_zatr_caly_rok"))) {
            DodajWezelTekst(w, P("P_B13"), QStringLiteral("1"));
        } else if (kopia.AsBoolean(k("zolnierz_zatr_niepelny_rok"))) {
            DodajWezelTekst(w, P("P_B13"), QStringLiteral("2"));
            // The months of a partial year are written with 0 decimals.
            DodajWezelKwota(w, P("P_B14"), kopia.AsFloat(k("zolnierz_zatr_miesiace_kalendarzowy")), 0);
        }
        DodajWezelKwota(w, P("P_B15"), kopia.AsFloat(k("zolnierz_odliczenie")));
        // Adds the same cell that P_B15 writes, so P_16 is the sum of every P_B15 cell read.
        razem += kopia.AsFloat(k("zolnierz_odliczenie"));
    });
    DodajWezelKwota(p, P("P_16"), razem);
}

} // namespace davevo
