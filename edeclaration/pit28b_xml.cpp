/*
 * Writes the PIT-28/B attachment from cells under the kom_pit28B_ prefix. After the common
 * attachment part, it marks P_6 and adds one P_C group for each partnership row that ZbierzWiersze
 * hands over with its own source. It then writes the rate totals at positions 48 to 65 and the
 * optional P_66 text. The rows are read through that per-row source, while the totals and the text
 * are read through F and S.
 */
#include "edeclaration/pit28b_xml.h"

namespace davevo {

namespace {

const QString R = QStringLiteral("kom_pit28B_");

// The lump-sum rates as the cell names carry them, in the form's order.
constexpr const char* Stawki[] = {"3", "55", "85", "10", "12", "125", "14", "15", "17"};

} // namespace

void TPit_28B_XML::UstawStaleXML()
{
    UstawPrefiks(QStringLiteral("z28b"), QStringLiteral("Zalacznik_PIT-28_B"));
    UstawStale("PIT-28/B", "PIT28B", "20", "1-0E");
}

QString TPit_28B_XML::NazwaPlikuXML()
{
    return NazwaPliku("PIT_28B", R + "rok", R + "imie_podatnik", R + "nazwisko_podatnik");
}

void TPit_28B_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    xml::Element p = Pozycje();
    DodajWezelTekst(p, P("P_6"), QStringLiteral("1"));
    ZbierzWiersze(
        2, [](int j) { return R + QStringLiteral("spolka_%1_nazwa").arg(j); },
        [&](const ReportSource& kopia, int j) {
            const QString s = R + QStringLiteral("spolka_%1").arg(j);
            const QString sp = QStringLiteral("_sp%1").arg(j);
            // A partnership is left out when its tax number is empty, when its share is not above
            // zero, or when either revenue is negative.
            if (kopia.AsString(s + "_nip").isEmpty() || !(kopia.AsFloat(s + "_udzial") > 0) ||
                kopia.AsFloat(s + "_przychod") < 0 || kopia.AsFloat(s + "_przychod_podatnika") < 0)
                return;
            xml::Element w = Grupa(p, "P_C");
            // Items are numbered from P_C7 upward: name 7, tax number 8, share 9, revenue 10, the
            // nine rates 11 to 19, their art17 twins 20 to 28, the taxpayer's revenue 29, then 30
            // to 38 and 39 to 47.
            int poz = 7;
            const auto kwota = [&](const QString& komorka) {
                DodajWezelKwota(w, P(QStringLiteral("P_C%1").arg(poz++)), kopia.AsFloat(komorka));
            };
            DodajWezelTekst(w, P(QStringLiteral("P_C%1").arg(poz++)), PrzytnijTekst(kopia.AsString(s + "_nazwa"), 240));
            DodajWezelTekst(w, P(QStringLiteral("P_C%1").arg(poz++)), UsunMyslniki(kopia.AsString(s + "_nip")));
            kwota(s + "_udzial");
            kwota(s + "_przychod");
            for (const char* r : Stawki)
                kwota(s + "_przychod_" + QLatin1String(r));
            for (const char* r : Stawki)
                kwota(s + "_przychod_art17_" + QLatin1String(r));
            kwota(s + "_przychod_podatnika");
            for (const char* r : Stawki)
                kwota(R + "przychod_udzial_" + QLatin1String(r) + sp);
            for (const char* r : Stawki)
                kwota(R + "przychod_udzial_" + QLatin1String(r) + "_art17" + sp);
        },
        true);
    // There are 18 totals, the nine plain rates and then the nine art17 ones, running from
    // position 48 to 65, just before P_66.
    int poz = 48;
    for (const char* rodzaj : {"przychod_razem_", "przychod_razem_art17_"})
        for (const char* r : Stawki)
            DodajWezelKwota(p, P(Poz(poz++)), F(R + QLatin1String(rodzaj) + QLatin1String(r)));
    // The text is written only when something is left after Przytnij, and at most 240 characters
    // of it.
    if (!Przytnij(S(R + "zawieszenie")).isEmpty())
        DodajWezelTekst(p, P("P_66"), PrzytnijTekst(S(R + "zawieszenie"), 240));
}

} // namespace davevo
