/*
 * Writes the PIT/ZG attachment for income earned abroad, whose positions depend on the main form.
 * UstawStaleXML picks the prefix by the main form's name, and GenerujXML picks the block of
 * positions the same way. Values are single cells of this report read with F, and each block reads
 * its own cells.
 */
#include "edeclaration/pitzg_xml.h"

namespace davevo {

namespace {

const QString R = QStringLiteral("kom_pitZG_");

} // namespace

void TPit_ZG_XML::UstawStaleXML()
{
    const QString glowny = NazwaGlownego();
    // A main form outside the five names leaves the prefix empty.
    QString prefiks;
    if (glowny == QLatin1String("PIT-36"))
        prefiks = QStringLiteral("zg36");
    else if (glowny == QLatin1String("PIT-36S"))
        prefiks = QStringLiteral("zg36s");
    else if (glowny == QLatin1String("PIT-36L") || glowny == QLatin1String("PIT-36LS"))
        prefiks = QStringLiteral("zg36lx");
    else if (glowny == QLatin1String("PIT-38"))
        prefiks = QStringLiteral("zg38");
    else if (glowny == QLatin1String("PIT-39"))
        prefiks = QStringLiteral("zg39");
    UstawPrefiks(prefiks, QStringLiteral("Zalacznik_PIT_ZG"));
    FXMLKodFormularza = QStringLiteral("PIT/ZG");
    FXMLKodSystemowy = QStringLiteral("PIT/ZG");
    FXMLWariantFormularza = QStringLiteral("8");
    FXMLWersjaSchemy = QStringLiteral("1-0E");
}

QString TPit_ZG_XML::NazwaPlikuXML()
{
    return QStringLiteral("PIT_ZG_ZA_") + QString::number(I(R + "rok")) + QLatin1Char('_') + S(R + "imie_podatnik") +
           QLatin1Char('_') + S(R + "nazwisko_podatnik");
}

void TPit_ZG_XML::GenerujXML()
{
    TZalacznikXML::GenerujXML();
    const QString glowny = NazwaGlownego();
    // Part B of the person is written for PIT-36 only, not for PIT-36S.
    if (glowny == QLatin1String("PIT-36"))
        OsobaB(R);
    xml::Element p = Pozycje();
    DodajWezelTekst(p, P("P_7"), S(R + "kod_kraju"));
    const auto kwota = [&](const char* poz, const char* komorka) { DodajWezelKwota(p, P(poz), F(R + komorka)); };
    if (glowny == QLatin1String("PIT-36") || glowny == QLatin1String("PIT-36S")) {
        // A group has three or four positions. In the three-position groups, aggregate
        // initialisation leaves the fourth pointer null; that ends the write loop, and the sign
        // check passes over it.
        struct Grupa {
            const char* poz[4];
            const char* komorki[4];
        };
        static constexpr Grupa grupy[] = {
            {{"P_8", "P_9", "P_10"}, {"praca_art27_ust8", "praca_art27_ust9", "praca_podatek"}},
            {{"P_11", "P_12", "P_13", "P_14"},
             {"pozarolnicza_art27_ust8_przychod", "pozarolnicza_art27_ust8", "pozarolnicza_art27_ust9",
              "pozarolnicza_podatek"}},
            {{"P_15", "P_16", "P_17"}, {"osobista_art27_ust8", "osobista_art27_ust9", "osobista_podatek"}},
            {{"P_18", "P_19", "P_20"},
             {"prawa_autorskie_art27_ust8", "prawa_autorskie_art27_ust9", "prawa_autorskie_podatek"}},
            {{"P_21", "P_22", "P_23"}, {"inne_art27_ust8", "inne_art27_ust9", "inne_podatek"}},
        };
        // A group is left out whole if any of its cells is negative. With praca_podatek at -5,
        // none of P_8 to P_10 is written, while the other groups still are.
        for (const Grupa& g : grupy) {
            bool pisz = true;
            for (const char* k : g.komorki)
                if (k && F(R + k) < 0)
                    pisz = false;
            if (!pisz)
                continue;
            for (int i = 0; i < 4 && g.poz[i]; ++i)
                kwota(g.poz[i], g.komorki[i]);
        }
        // The totals are written whatever their sign, even when groups above were left out.
        kwota("P_24", "razem_art27_ust8");
        kwota("P_25", "razem_art27_ust9");
        kwota("P_26", "razem_podatek");
    } else if (glowny == QLatin1String("PIT-36L") || glowny == QLatin1String("PIT-36LS")) {
        kwota("P_27", "dochod_pit36l");
        kwota("P_28", "podatek_pit36l");
    } else if (glowny == QLatin1String("PIT-38")) {
        kwota("P_29", "dochod_pit38");
        kwota("P_30", "podatek_pit38");
        kwota("P_31", "dochod_30b_ust5e_i_5f");
        kwota("P_32", "podatek_30b_ust5e_i_5f");
    } else if (glowny == QLatin1String("PIT-39")) {
        kwota("P_33", "dochod_pit39");
        kwota("P_34", "podatek_pit39");
    }
}

} // namespace davevo
