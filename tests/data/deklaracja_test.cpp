/*
 * Checks the declaration-kind table: each TDeklaracja ordinal, its printed name from
 * NazwaDeklaracji and its layout script from SkryptDeklaracji. It also checks that each layout has
 * an XML resource, which printed names TypDeklaracjiZNazwy maps back to a kind, the ordinals of
 * the small enumerations, and the per-year income position lookup. The raw arrays NazwyDeklaracji
 * and SkryptyDeklaracji are read directly in one test and through the functions in the others.
 */
#include "data/deklaracja.h"
#include "tests/support/fake_services.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;

TEST(Deklaracja, EveryKindHasItsPrintedNameAndLayoutAtItsStoredOrdinal)
{
    // Ordinals are stored in step keys, so a few anchors along the table pin the order.
    struct Case { TDeklaracja kind; int ordinal; const char* name; const char* layout; } cases[] = {
        {dNieznana, 0, "", ""},          {dPIT36, 1, "PIT-36", "PIT36"},     {dPIT37, 3, "PIT-37", "PIT37"},
        {dPIT28S, 9, "PIT-28S", "PIT28S"}, {dPITB, 10, "PIT/B", "PITB"},     {dPITO, 14, "PIT/O", "PITO"},
        {dPIT28B, 21, "PIT-28B", "PIT28B"}, {dCFR1, 22, "CFR-1", "CFR1"},    {dORDZU, 25, "ORD-ZU", "ORDZU"},
        {dPIT11, 26, "PIT-11", "PIT11"}, {dPITOP, 31, "PIT-OP", "PITOP"},    {dPITWOT, 35, "PIT/WOT", "PITWOT"},
        {dDSF1, 39, "DSF-1", "DSF1"},    {dPITDZ, 40, "PIT-DZ", "PITDZ"},    {dPITCSR, 41, "PIT-CSR", "PITCSR"},
        {dPITCSRS, 42, "PIT-CSRS", "PITCSR"}, {dPITRB, 43, "PIT-RB", "PITRB"}, {dPITRBS, 44, "PIT-RBS", "PITRB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.kind), c.ordinal);
        // The ordinal streamed after a failure tells which anchor broke.
        EXPECT_EQ(NazwaDeklaracji(c.kind), QString::fromLatin1(c.name)) << c.ordinal;
        EXPECT_EQ(SkryptDeklaracji(c.kind), QString::fromLatin1(c.layout)) << c.ordinal;
    }
    // LiczbaDeklaracji is one past the last kind, so 45 and -1 both fall outside the table and
    // must give empty strings.
    EXPECT_EQ(LiczbaDeklaracji, 45);
    EXPECT_EQ(NazwaDeklaracji(45), QString());
    EXPECT_EQ(SkryptDeklaracji(-1), QString());
}

TEST(Deklaracja, NamesAreUniqueAndLayoutsAreSharedOnlyByTheEstateVariants)
{
    // Starts at 1 to skip dNieznana, whose name is empty.
    for (int a = 1; a < LiczbaDeklaracji; ++a) {
        EXPECT_FALSE(QString(NazwyDeklaracji[a]).isEmpty()) << a;
        for (int b = a + 1; b < LiczbaDeklaracji; ++b) {
            EXPECT_NE(NazwyDeklaracji[a], NazwyDeklaracji[b]) << a << " " << b;
            // Only two pairs may share a layout, PIT-CSR with PIT-CSRS and PIT-RB with PIT-RBS, as
            // the layout column of the first test shows; every other pair must differ.
            const bool shared = (a == dPITCSR && b == dPITCSRS) || (a == dPITRB && b == dPITRBS);
            EXPECT_EQ(SkryptyDeklaracji[a] == SkryptyDeklaracji[b], shared) << a << " " << b;
        }
    }
}

TEST(Deklaracja, EveryKindHasItsLayoutResource)
{
    for (int k = 1; k < LiczbaDeklaracji; ++k) {
        // The path is built from the source tree as resources/layouts/VXT_<layout>.xml, so dPIT37
        // needs VXT_PIT37.xml, and a new kind fails here until its layout file exists.
        const QString path = test::sourceDir() + QStringLiteral("/resources/layouts/VXT_") + SkryptDeklaracji(k)
            + QStringLiteral(".xml");
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    }
}

TEST(Deklaracja, KindFromNameKnowsOnlyFormsFiledOnTheirOwn)
{
    // The 25 kinds whose printed names TypDeklaracjiZNazwy resolves; annexes such as PIT/O and
    // forms such as CFR-1 or PIT-28B are absent, so their names map to dNieznana.
    const TDeklaracja filed[] = {dPIT11, dPIT4R, dPIT8AR, dIFT1, dIFT1R, dPIT36, dPIT36L, dPIT37, dPIT38,
                                 dPIT39, dPIT28, dPIT16A, dPIT19A, dDSF1, dPITOP, dPITDZ, dPITCSR, dPITCSRS,
                                 dPITRB, dPITRBS, dZAP3, dPIT36S, dPIT36LS, dPIT28S, dNIP7};
    int known = 0;
    for (int k = 0; k < LiczbaDeklaracji; ++k) {
        const bool isFiled = std::find(std::begin(filed), std::end(filed), k) != std::end(filed);
        // Round trip: a listed kind's printed name must map back to the same kind, and any other
        // kind's name must map to dNieznana.
        EXPECT_EQ(TypDeklaracjiZNazwy(NazwaDeklaracji(k)), isFiled ? TDeklaracja(k) : dNieznana) << k;
        known += isFiled;
    }
    // Guards the list above against duplicates or gaps.
    EXPECT_EQ(known, 25);

    // Matching is exact: a different letter case, or a leading or trailing space, gives dNieznana,
    // as does the empty string.
    struct Case { const char* text; TDeklaracja kind; } cases[] = {
        {"pit-37", dNieznana}, {" PIT-37", dNieznana}, {"PIT-37 ", dNieznana}, {"PIT/O", dNieznana},
        {"CFR-1", dNieznana},  {"", dNieznana},         {"PIT-36S", dPIT36S},  {"PIT-28B", dNieznana},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypDeklaracjiZNazwy(QString::fromLatin1(c.text)), c.kind) << c.text;
}

TEST(Deklaracja, SmallEnumerationsKeepTheirStoredOrdinals)
{
    // These ordinals and method names are stored values, so reordering the enumerations would
    // change what saved data means.
    EXPECT_EQ(int(tpNieznany), 0);
    EXPECT_EQ(int(tpPodatnik), 1);
    EXPECT_EQ(int(tpMalzonek), 2);
    EXPECT_EQ(int(kmPracodawca), 3);
    EXPECT_EQ(QString(NazwyMetod[kmKreator]), QStringLiteral("Kreator deklaracji"));
    EXPECT_EQ(QString(NazwyMetod[kmAktywna]), QStringLiteral("Aktywna deklaracja"));
    EXPECT_EQ(QString(NazwyMetod[kmPracodawca]), QStringLiteral("Pity pracodawcy"));
    EXPECT_EQ(int(rrEdeklaracja), 2);
    EXPECT_EQ(int(stzPDF), 3);
}

TEST(Deklaracja, IncomePositionOfLastYearsEDeclaration)
{
    // Each case gives a form name, a tax year and the expected income position; std::nullopt means
    // none, as for PIT-36 before 2011, PIT-36S before 2019, annexes, forms without one and a
    // lower-case name.
    struct Case { const char* form; int year; std::optional<int> position; } cases[] = {
        {"PIT-36", 2025, 135}, {"PIT-36", 2011, 82},  {"PIT-36", 2010, std::nullopt}, {"PIT-36S", 2018, std::nullopt},
        {"PIT-36S", 2019, 18}, {"PIT-37", 2024, 83},  {"PIT-37", 2025, 85},           {"PIT-28S", 2025, 39},
        {"PIT-38", 2025, 26},  {"PIT-39", 2025, 20},  {"PIT-36LS", 2022, 20},         {"PIT-36L", 2013, 13},
        {"PIT-28", 2025, 63},  {"PIT/O", 2025, std::nullopt}, {"PIT-11", 2025, std::nullopt},
        {"pit-37", 2025, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PozycjaKwotyPrzychodu(QString::fromLatin1(c.form), c.year), c.position) << c.form << " " << c.year;
    // PozycjeKwotyPrzychodu returns the whole year:position list as text, so the PIT-36 entry for
    // 2025 must close it as ";2025:135"; a form without positions gives an empty string.
    EXPECT_TRUE(PozycjeKwotyPrzychodu(QStringLiteral("PIT-36")).endsWith(QLatin1String(";2025:135")));
    EXPECT_TRUE(PozycjeKwotyPrzychodu(QStringLiteral("NIP-7")).isEmpty());
}
