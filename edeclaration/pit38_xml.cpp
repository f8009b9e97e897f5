/*
 * Builds the PIT-38 return as XML. A single GenerujXML does the whole job in order: the base
 * generation, the root attributes, the header, the taxpayer's identity and address, the detailed
 * positions, the closing part and the save. Values come from cells named with the R prefix. Two
 * local lambdas write the amounts, so the output order is the order of the calls.
 */
#include "edeclaration/pit38_xml.h"

#include "data/deklaracja.h"
#include "edeclaration/zapis_edeklaracji.h"

namespace davevo {

namespace {

// Prefix of every cell read here except the cb_pit38_zgoda box.
const QString R = QStringLiteral("kom_pit38_");

using Kwota = TZeznanieRoczne::Kwota;

// Positions written whatever their value, in document order (P_31 to P_50).
constexpr Kwota Podatek[] = {
    {"P_30", "straty_lata_ub", 2},
    {"P_31", "podstawa_ob_podatku", 0},
    {"P_32", "stawka_podatku", 2},
    {"P_33", "podatek", 2},
    {"P_34", "podatek_zagranica1", 2},
    {"P_35", "podatek_nalezny", 0},
    {"P_36", "waluty_wirtualne_przychod", 2},
    {"P_37", "waluty_wirtualne_koszt", 2},
    {"P_38", "waluty_wirtualne_koszt_lata_ub", 2},
    {"P_39", "waluty_wirtualne_dochod", 2},
    {"P_40", "waluty_wirtualne_koszty_niepotracone", 2},
    {"P_41", "30b_ust_1a_podstawa_ob_podatku", 0},
    {"P_42", "30b_ust_1a_stawka_podatku", 2},
    {"P_43", "30b_ust_1a_podatek", 2},
    {"P_44", "30b_ust_1a_podatek_zagranica", 2},
    {"P_45", "30b_ust_1a_podatek_nalezny", 0},
    {"P_46", "podatek_art29_30_30a", 2},
    {"P_47", "podatek_art30a_ust1", 2},
    {"P_48", "podatek_art30a_ust9", 2},
    {"P_49", "podatek_zagranica_roznica1", 2},
    {"P_50", "suma_zliczek_przekazanych_platnikowi", 0},
};

} // namespace

void TPit_38_XML::UstawStaleXML()
{
    StaleZeznania("PIT-38", "", "18", "PPW", "1-0E");
}

QString TPit_38_XML::NazwaPlikuXML()
{
    return NazwaPlikuZeznania(R, "PIT_38");
}

void TPit_38_XML::GenerujXML()
{
    TZeznanieRoczne::GenerujXML();
    UstawAtrybutyKorzenia(QStringLiteral("/wzor/2025/10/09/13914/"),
                          {{"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/"},
                           {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/"},
                           {"xmlns:zg38", "/xml/schematy/dziedzinowe/mf/2023/10/18/eD/PITZGZ38/"},
                           {"xmlns:xsi", "xsi"}});
    // P_6 is passed as the header's position name.
    NaglowekZeznania(R, QStringLiteral("P_6"));

    xml::Element podmiot = PodmiotPodatnika();
    const Osoba podatnik{R, QStringLiteral("_podatnik")};
    // Unlike PIT-37, the identity is written with the etd: prefix and no position name.
    OsobaFizyczna(podmiot, podatnik, QStringLiteral("etd:"), QString());
    // The form's schema wants the Polish postal code as two digits, a dash
    // and three digits.
    AdresZamieszkania(podmiot, podatnik);

    xml::Element p = DodajWezel(FRootNode, QStringLiteral("PozycjeSzczegolowe"));
    // Takes a full cell name, unlike PIT-37's suffix-based lambda, so callers add R themselves;
    // the default is two decimals.
    const auto kwota = [&](const char* poz, const QString& komorka, int miejsca = 2) {
        DodajWezelKwota(p, QString::fromLatin1(poz), F(komorka), miejsca);
    };
    // Writes both positions only when both cells are >= 0. For example, przy_pit8c 100 with
    // koszt_pit8c −1 writes neither P_20 nor P_21.
    const auto para = [&](const char* poz1, const char* k1, const char* poz2, const char* k2) {
        if (F(R + k1) >= 0 && F(R + k2) >= 0) {
            kwota(poz1, R + k1);
            kwota(poz2, R + k2);
        }
    };

    Korekta(p, R, QStringLiteral("P_7"));
    para("P_20", "przy_pit8c", "P_21", "koszt_pit8c");
    para("P_22", "przy_inne", "P_23", "koszt_inne");
    para("P_24", "przy_sprzedaz_spolek", "P_25", "koszt_sprzedaz_spolek");
    kwota("P_26", R + "przy_razem");
    kwota("P_27", R + "koszt_razem");
    // P_28 holds income only when it is positive; otherwise, zero included, P_29 is written from
    // strata_razem.
    if (F(R + "dochod_razem") > 0)
        kwota("P_28", R + "dochod_razem");
    else
        kwota("P_29", R + "strata_razem");
    for (const Kwota& k : Podatek)
        kwota(k.poz, R + k.komorka, k.miejsca);
    // Exactly one of P_51 and P_52 is written, and a zero amount due goes to P_52.
    if (F(R + "do_zaplaty") > 0)
        kwota("P_51", R + "do_zaplaty");
    else
        kwota("P_52", R + "do_naplata");
    // Monthly positions start at P_53. The %1 placeholder in the cell name is left for Miesiace to
    // fill.
    Miesiace(p, 53, R + QStringLiteral("podatek_art44_ust1b_%1"));
    kwota("P_65", R + "informacja_dochod_art45_ust3c");

    const QString krs = S(R + "krs");
    // Besides the non-correction and positive-amount tests, the krs cell must pass
    // CzyWypelnionyNIP; otherwise P_66 to P_69 are all left out.
    if (!czyKorekta && F(R + "jeden_procent") > 0 && CzyWypelnionyNIP(krs)) {
        DodajWezelTekst(p, QStringLiteral("P_66"), PrzytnijTekst(krs, 10));
        kwota("P_67", R + "jeden_procent", 1);
        const QString cel = S(R + "cel");
        if (!Przytnij(cel).isEmpty())
            DodajWezelTekst(p, QStringLiteral("P_68"), PrzytnijTekst(cel, 240));
        if (B(QStringLiteral("cb_pit38_zgoda")))
            DodajWezelTekst(p, QStringLiteral("P_69"), QStringLiteral("1"));
    }
    Kontakt(p, R, "P_70", "P_71");
    // The attachment count is written as it stands, and only when it is positive.
    const int zalZG = I(R + "zal_pitzg");
    if (zalZG > 0)
        DodajWezelLiczba(p, QStringLiteral("P_72"), zalZG);
    RachunekBankowy(p, R, {"P_73A", "P_75_2", "P_74", "P_75_1"}, true);
    if (B(R + "karta_rodziny_tak"))
        DodajWezelTekst(p, QStringLiteral("P_76"), QStringLiteral("1"));

    Zakonczenie(false);

    // The third argument is true when the active declaration's type tag is tpMalzonek.
    ZapiszZeznanie(R, "jeden_procent", AktywnaDeklaracja->TypeTag() == tpMalzonek, 0, QStringLiteral("PIT-38"));
}

} // namespace davevo
