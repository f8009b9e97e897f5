/*
 * Writes the PIT/O attachment for the main form it belongs to. grupa() sorts the main form into
 * scale, linear or lump-sum. That group picks the prefix and system code in UstawStaleXML, and
 * through the Poza flags of the three tables it decides which positions GenerujXML leaves out.
 * Amounts come from Suma, which adds a cell over the copies whose person kind matches the main
 * report's. Donation and child rows are read from every copy by their number. The order of calls
 * in GenerujXML sets where each element lands, so child rows move to the end for linear returns.
 */
#include "edeclaration/pito_xml.h"

#include "data/parametry_podatkowe.h"

namespace davevo {

namespace {

// Prefix of every cell name read here; "rok" becomes "kom_pitO_rok".
const QString R = QStringLiteral("kom_pitO_");

// Who an element is left out for: linear (L) and lump-sum (R) returns.
enum Poza { Zawsze = 0, BezL = 1, BezR = 2, BezLR = 3 };

// One position of a table: the XML position name, the cell name after R, and the Poza flags that
// say for which groups it is left out.
struct Kwota {
    const char* poz;
    const char* komorka;
    int poza;
};

// Donation positions in taxpayer and spouse pairs. Unlike the other tables, GenerujXML writes each
// of these only when its total is above zero.
constexpr Kwota Darowizny[] = {
    {"P_11", "darowizny_art26_podatnik", BezL}, {"P_12", "darowizny_art26_malzonek", BezLR},
    {"P_13", "darowizny_kultu_podatnik", BezL}, {"P_14", "darowizny_kultu_malzonek", BezLR},
    {"P_15", "darowizny_krwiodawstwa_podatnik", BezL}, {"P_16", "darowizny_krwiodawstwa_malzonek", BezLR},
    {"P_17", "szkoly_podatnik", Zawsze}, {"P_18", "szkoly_malz", BezLR},
    {"P_19", "palac_podatnik", BezL}, {"P_20", "palac_malz", BezLR},
    {"P_21", "darowizny_podatnik", Zawsze}, {"P_22", "darowizny_malzonek", BezLR},
};

constexpr Kwota Inne[] = {
    {"P_23", "rehabilitacja_podatnik", BezL}, {"P_24", "rehabilitacja_malzonek", BezLR},
    {"P_25", "zwrot_swiadczen_podatnik", BezL}, {"P_26", "zwrot_swiadczen_malzonek", BezLR},
    {"P_27", "internet_podatnik", BezL}, {"P_28", "internet_malzonek", BezLR},
    {"P_29", "nowe_technologie_podatnik", Zawsze}, {"P_30", "nowe_technologie_malzonek", BezLR},
    {"P_31", "IKZE_podatnik", Zawsze}, {"P_32", "IKZE_malzonek", BezLR},
    {"P_33", "skl_czlonkowskie_podatnik", BezL}, {"P_34", "skl_czlonkowskie_malzonek", BezLR},
    {"P_35", "zabytki_podatnik", Zawsze}, {"P_36", "zabytki_malzonek", BezLR},
    {"P_37", "udzialy_podatnik", BezR}, {"P_38", "udzialy_malzonek", BezLR},
};

constexpr Kwota Razem[] = {
    {"P_42", "razem_od_dochodu_podatnik", Zawsze}, {"P_43", "razem_od_dochodu_malzonek", BezLR},
    {"P_44", "uczniowie_podatnik", BezL}, {"P_45", "uczniowie_malzonek", BezLR},
    {"P_46", "ub_spoleczne_podatnik", BezL}, {"P_47", "ub_spoleczne_malzonek", BezLR},
};

} // namespace

// Any main form other than PIT-36L/36LS or PIT-28/28S counts as scale, an empty name included.
TPit_O_XML::Grupa TPit_O_XML::grupa() const
{
    const QString g = NazwaGlownego();
    if (g == QLatin1String("PIT-36L") || g == QLatin1String("PIT-36LS"))
        return Grupa::Liniowy;
    if (g == QLatin1String("PIT-28") || g == QLatin1String("PIT-28S"))
        return Grupa::Ryczalt;
    return Grupa::Skala;
}

// The defaults zo3x and PIT/OD stand for the scale group. The two branches test the same form
// names as grupa(), so the prefix and the group always agree.
void TPit_O_XML::UstawStaleXML()
{
    const QString g = NazwaGlownego();
    QString prefiks = QStringLiteral("zo3x");
    FXMLKodSystemowy = QStringLiteral("PIT/OD");
    if (g == QLatin1String("PIT-28") || g == QLatin1String("PIT-28S")) {
        prefiks = QStringLiteral("zo28");
        FXMLKodSystemowy = QStringLiteral("PPE/OD");
    } else if (g == QLatin1String("PIT-36L") || g == QLatin1String("PIT-36LS")) {
        prefiks = QStringLiteral("zo36lx");
        FXMLKodSystemowy = QStringLiteral("PPL/OD");
    }
    UstawPrefiks(prefiks, QStringLiteral("Zalacznik_PIT_O"));
    FXMLKodFormularza = QStringLiteral("PIT/O");
    FXMLWariantFormularza = QStringLiteral("30");
    FXMLWersjaSchemy = QStringLiteral("1-0E");
}

QString TPit_O_XML::NazwaPlikuXML()
{
    return QStringLiteral("PIT_O_ZA_") + QString::number(I(R + "rok")) + QLatin1Char('_') + S(R + "imie_podatnik") +
           QLatin1Char('_') + S(R + "nazwisko_podatnik");
}

// A copy counts only when its person kind equals the main report's; with no main report every copy
// counts. Example: two copies of kind 1 holding 100 and 50 and one of kind 2 holding 30, with a
// main report of kind 1, give 150.
double TPit_O_XML::Suma(const QString& komorka) const
{
    ReportSource* glowny = AktywnaDeklaracja->MasterReport();
    double suma = 0;
    for (ReportSource* k : Kopie(true))
        if (!glowny || k->TypeTag() == glowny->TypeTag())
            suma += k->AsFloat(komorka);
    return suma;
}

// Same filter as Suma, for whole-number cells.
int TPit_O_XML::SumaLiczb(const QString& komorka) const
{
    ReportSource* glowny = AktywnaDeklaracja->MasterReport();
    int suma = 0;
    for (ReportSource* k : Kopie(true))
        if (!glowny || k->TypeTag() == glowny->TypeTag())
            suma += k->AsInteger(komorka);
    return suma;
}

void TPit_O_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    const Grupa g = grupa();
    // True when the flags exclude the current group. BezLR (3) has both bits, so P_12 is written
    // only for scale returns; BezR (2) keeps P_37 for linear returns.
    const auto pomin = [g](int poza) {
        return (g == Grupa::Liniowy && (poza & BezL)) || (g == Grupa::Ryczalt && (poza & BezR));
    };
    OsobyA(R, true);
    xml::Element p = Pozycje();
    const auto kwota = [&](const char* poz, double wartosc) { DodajWezelKwota(p, P(poz), wartosc); };
    // Writes every position of a table that the group keeps, zero totals included.
    const auto sumy = [&](const auto& tabela) {
        for (const Kwota& k : tabela)
            if (!pomin(k.poza))
                kwota(k.poz, Suma(R + k.komorka));
    };

    // Set when any donation total is positive. Only then are the donee rows written, right after
    // the donation amounts and before P_23.
    bool darowizny = false;
    for (const Kwota& k : Darowizny) {
        if (pomin(k.poza))
            continue;
        const double s = Suma(R + k.komorka);
        if (s > 0) {
            kwota(k.poz, s);
            darowizny = true;
        }
    }
    if (darowizny) {
        for (ReportSource* kopia : Kopie(true)) {
            // Rows are numbered from 1 in each copy and are read without the person-kind filter
            // that Suma applies.
            for (int i = 1; i <= LimitDarczyncowPITO; ++i) {
                const QString n = QString::number(i);
                const QString nazwa = kopia->AsString(R + "nazwa_darowizna" + n);
                const QString kraj = kopia->AsString(R + "kod_kraju_darowizna" + n);
                const double kp = kopia->AsFloat(R + "kwota_podatnik_darowizna" + n);
                const double km = kopia->AsFloat(R + "kwota_malzonek_darowizna" + n);
                // A row needs a name, a country code and a non-zero amount for the taxpayer or the
                // spouse.
                if (nazwa.isEmpty() || kraj.isEmpty() || (kp == 0 && km == 0))
                    continue;
                xml::Element wiersz = DodajWezel(p, P("P_D"), true);
                UstawAtrybut(wiersz, QStringLiteral("typ"), QStringLiteral("G"));
                DodajWezelTekst(wiersz, P("P_D1"), nazwa);
                DodajWezelTekst(wiersz, P("P_D3"), kraj);
                DodajWezelKwota(wiersz, P("P_D4"), kp);
                if (g == Grupa::Skala)
                    DodajWezelKwota(wiersz, P("P_D5"), km);
            }
        }
    }
    sumy(Inne);

    // The kind of other deduction is read from the current report only, while its amounts are
    // totals over the copies. Without that text none of P_39 to P_41 is written.
    if (!S(R + "inne_rodzaj").isEmpty()) {
        DodajWezelTekst(p, P("P_39"), PrzytnijTekst(S(R + "inne_rodzaj"), 70));
        kwota("P_40", Suma(R + "inne_podatnik"));
        if (g == Grupa::Skala)
            kwota("P_41", Suma(R + "inne_malzonek"));
    }
    sumy(Razem);

    // Scale returns only, and only when the matching copies list at least one child.
    if (g == Grupa::Skala && Suma(R + "dzieci_ile") > 0) {
        DodajWezelLiczba(p, P("P_48"), SumaLiczb(R + "dzieci_ile"));
        if (B(R + "dzieci_niepelnosprawnosc"))
            DodajWezelTekst(p, P("P_49"), QStringLiteral("1"));
        double podatnik = 0;
        double malzonek = 0;
        // P_48A and P_48B add each numbered child's deduction, for taxpayer and spouse, over the
        // matching copies.
        for (int i = 1; i <= LimitDzieciPITO; ++i) {
            podatnik += Suma(R + "przyslugujace_odliczenie_podatnik" + QString::number(i));
            malzonek += Suma(R + "przyslugujace_odliczenie_malzonek" + QString::number(i));
        }
        kwota("P_48A", podatnik);
        kwota("P_50", Suma(R + "dzieci_podatnik"));
        kwota("P_48B", malzonek);
        kwota("P_51", Suma(R + "dzieci_malzonek"));
    }
    // Child rows follow P_48 to P_51 for scale and lump-sum returns, but come last, after P_57,
    // for linear ones.
    if (g != Grupa::Liniowy)
        DodajDzieci(p);
    kwota("P_52", Suma(R + "ulga_art27_podatnik"));
    if (g == Grupa::Skala)
        kwota("P_53", Suma(R + "ulga_art27_malzonek"));
    if (!S(R + "inne_pod_rodzaj").isEmpty()) {
        DodajWezelTekst(p, P("P_54"), PrzytnijTekst(S(R + "inne_pod_rodzaj"), 70));
        kwota("P_55", Suma(R + "inne_pod_podatnik"));
        if (g == Grupa::Skala)
            kwota("P_56", Suma(R + "inne_pod_malzonek"));
    }
    kwota("P_57", Suma(R + "razem_od_podatku_podatnik"));
    if (g == Grupa::Skala)
        kwota("P_58", Suma(R + "razem_od_podatku_malzonek"));
    if (g == Grupa::Liniowy)
        DodajDzieci(p);
}

// Writes one P_E row for each filled child of every copy.
void TPit_O_XML::DodajDzieci(xml::Element p)
{
    const QString glowny = NazwaGlownego();
    const bool skala = grupa() == Grupa::Skala;
    // Only the plain PIT-28 and PIT-36L leave out the spouse's fields; PIT-28S and PIT-36LS keep
    // them.
    const bool bezMalzonka = glowny == QLatin1String("PIT-28") || glowny == QLatin1String("PIT-36L");
    for (ReportSource* kopia : Kopie(true)) {
        for (int i = 1; i <= LimitDzieciPITO; ++i) {
            const QString n = QString::number(i);
            const QString pesel = kopia->AsString(R + "pesel_dziecko" + n);
            const QString imie = kopia->AsString(R + "imie_dziecko" + n);
            const QString nazwisko = kopia->AsString(R + "nazwisko_dziecko" + n);
            const double dataUr = kopia->AsDate(R + "data_ur_dziecko" + n);
            // A child is skipped unless it has a PESEL, or else all of first name, surname and a
            // birth date (0 means none).
            if (pesel.isEmpty() && (imie.isEmpty() || nazwisko.isEmpty() || dataUr == 0))
                continue;
            xml::Element wiersz = DodajWezel(p, P("P_E"), true);
            UstawAtrybut(wiersz, QStringLiteral("typ"), QStringLiteral("G"));
            // With a PESEL only P_E1 is written; names and date identify the child only when the
            // PESEL is missing.
            if (!pesel.isEmpty()) {
                DodajWezelTekst(wiersz, P("P_E1"), PrzytnijTekst(pesel, 11));
            } else {
                DodajWezelTekst(wiersz, P("P_E2"), PrzytnijTekst(imie, 30));
                DodajWezelTekst(wiersz, P("P_E3"), PrzytnijTekst(nazwisko, 40));
                DodajWezelTekst(wiersz, P("P_E4"), DataXML(dataUr));
            }
            // Months and deductions go to scale returns only, written in the order E5, E7, E6, E8.
            if (skala) {
                DodajWezelKwota(wiersz, P("P_E5"), kopia->AsFloat(R + "liczba_miesiecy_podatnik" + n), 0);
                DodajWezelKwota(wiersz, P("P_E7"), kopia->AsFloat(R + "przyslugujace_odliczenie_podatnik" + n));
                DodajWezelKwota(wiersz, P("P_E6"), kopia->AsFloat(R + "liczba_miesiecy_malzonek" + n), 0);
                DodajWezelKwota(wiersz, P("P_E8"), kopia->AsFloat(R + "przyslugujace_odliczenie_malzonek" + n));
            }
            if (kopia->AsBoolean(R + "4plus_podatnik" + n))
                DodajWezelLiczba(wiersz, P("P_E9"), 1);
            if (!bezMalzonka) {
                if (kopia->AsBoolean(R + "4plus_malzonek" + n))
                    DodajWezelLiczba(wiersz, P("P_E10"), 1);
                // When spouse fields are kept, P_E11 is 1 on every written child row.
                DodajWezelLiczba(wiersz, P("P_E11"), 1);
            }
        }
    }
}

} // namespace davevo
