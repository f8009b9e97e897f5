#pragma once

// The form kinds the program knows, with their printed names and layout
// names, and the small enumerations passed around with them (person kind,
// preparation method, output kind, statistics event).
//
// Ordinals are stored (in the step keys of the wizard data and the keys of
// stored report values), so the order of every enumeration here is fixed.

#include <QLatin1String>
#include <QString>

#include <array>
#include <optional>

namespace davevo {

enum TDeklaracja : int {
    dNieznana = 0,
    dPIT36 = 1,
    dPIT36L = 2,
    dPIT37 = 3,
    dPIT38 = 4,
    dPIT39 = 5,
    dPIT28 = 6,
    dPIT36S = 7,
    dPIT36LS = 8,
    dPIT28S = 9,
    dPITB = 10,
    dPITD = 11,
    dPIT2K = 12,
    dPITM = 13,
    dPITO = 14,
    dPITZG = 15,
    dPITZ = 16,
    dSSER = 17,
    dPITIP = 18,
    dPITPM = 19,
    dPITNZI = 20,
    dPIT28B = 21,
    dCFR1 = 22,
    dNIP7 = 23,
    dZAP3 = 24,
    dORDZU = 25,
    dPIT11 = 26,
    dPIT4R = 27,
    dPIT8AR = 28,
    dPITDS = 29,
    dPITBR = 30,
    dPITOP = 31,
    dIFT1 = 32,
    dIFT1R = 33,
    dPITMIT = 34,
    dPITWOT = 35,
    dPITSE = 36,
    dPIT16A = 37,
    dPIT19A = 38,
    dDSF1 = 39,
    dPITDZ = 40,
    dPITCSR = 41,
    dPITCSRS = 42,
    dPITRB = 43,
    dPITRBS = 44,
};

inline constexpr int LiczbaDeklaracji = 45;

// Printed form names by ordinal: a report's ReportName, the DEKL_GL of a
// stored e-declaration, and what attachment lists count attachments by.
inline constexpr std::array<QLatin1String, LiczbaDeklaracji> NazwyDeklaracji = {
    QLatin1String(""),        QLatin1String("PIT-36"),  QLatin1String("PIT-36L"), QLatin1String("PIT-37"),
    QLatin1String("PIT-38"),  QLatin1String("PIT-39"),  QLatin1String("PIT-28"),  QLatin1String("PIT-36S"),
    QLatin1String("PIT-36LS"), QLatin1String("PIT-28S"), QLatin1String("PIT/B"),  QLatin1String("PIT/D"),
    QLatin1String("PIT-2K"),  QLatin1String("PIT/M"),   QLatin1String("PIT/O"),   QLatin1String("PIT/ZG"),
    QLatin1String("PIT/Z"),   QLatin1String("SSE-R"),   QLatin1String("PIT/IP"),  QLatin1String("PIT/PM"),
    QLatin1String("PIT/NZI"), QLatin1String("PIT-28B"), QLatin1String("CFR-1"),   QLatin1String("NIP-7"),
    QLatin1String("ZAP-3"),   QLatin1String("ORD-ZU"),  QLatin1String("PIT-11"),  QLatin1String("PIT-4R"),
    QLatin1String("PIT-8AR"), QLatin1String("PIT/DS"),  QLatin1String("PIT/BR"),  QLatin1String("PIT-OP"),
    QLatin1String("IFT-1"),   QLatin1String("IFT-1R"),  QLatin1String("PIT/MIT"), QLatin1String("PIT/WOT"),
    QLatin1String("PIT/SE"),  QLatin1String("PIT-16A"), QLatin1String("PIT-19A"), QLatin1String("DSF-1"),
    QLatin1String("PIT-DZ"),  QLatin1String("PIT-CSR"), QLatin1String("PIT-CSRS"), QLatin1String("PIT-RB"),
    QLatin1String("PIT-RBS"),
};

// Layout names by ordinal; the layout resource is "VXT_" + the name. The
// estate variants PIT-CSRS and PIT-RBS print on the layouts of PIT-CSR and
// PIT-RB.
inline constexpr std::array<QLatin1String, LiczbaDeklaracji> SkryptyDeklaracji = {
    QLatin1String(""),       QLatin1String("PIT36"),  QLatin1String("PIT36L"), QLatin1String("PIT37"),
    QLatin1String("PIT38"),  QLatin1String("PIT39"),  QLatin1String("PIT28"),  QLatin1String("PIT36S"),
    QLatin1String("PIT36LS"), QLatin1String("PIT28S"), QLatin1String("PITB"),  QLatin1String("PITD"),
    QLatin1String("PIT2K"),  QLatin1String("PITM"),   QLatin1String("PITO"),   QLatin1String("PITZG"),
    QLatin1String("PITZ"),   QLatin1String("SSER"),   QLatin1String("PITIP"),  QLatin1String("PITPM"),
    QLatin1String("PITNZI"), QLatin1String("PIT28B"), QLatin1String("CFR1"),   QLatin1String("NIP7"),
    QLatin1String("ZAP3"),   QLatin1String("ORDZU"),  QLatin1String("PIT11"),  QLatin1String("PIT4R"),
    QLatin1String("PIT8AR"), QLatin1String("PITDS"),  QLatin1String("PITBR"),  QLatin1String("PITOP"),
    QLatin1String("IFT1"),   QLatin1String("IFT1R"),  QLatin1String("PITMIT"), QLatin1String("PITWOT"),
    QLatin1String("PITSE"),  QLatin1String("PIT16A"), QLatin1String("PIT19A"), QLatin1String("DSF1"),
    QLatin1String("PITDZ"),  QLatin1String("PITCSR"), QLatin1String("PITCSR"), QLatin1String("PITRB"),
    QLatin1String("PITRB"),
};

// Convenience readers; an ordinal outside 0..44 reads as dNieznana.
QString NazwaDeklaracji(int deklaracja);
QString SkryptDeklaracji(int deklaracja);

// The form kind of a printed form name, for the forms that are filed on
// their own. Exact, case-sensitive comparison without trimming; attachment
// names and any other text give dNieznana.
TDeklaracja TypDeklaracjiZNazwy(const QString& nazwa);

// Person kind of a report (its TypeTag) and part of every step key.
enum TTypPodatnika : int {
    tpNieznany = 0,
    tpPodatnik = 1,
    tpMalzonek = 2,
};

// How a declaration set is prepared.
enum TKreatorMetoda : int {
    kmNieznana = 0,
    kmKreator = 1,    // the guided wizard
    kmAktywna = 2,    // forms edited directly
    kmPracodawca = 3, // payer forms
};

// Display texts of the preparation methods by ordinal.
inline constexpr std::array<QLatin1String, 4> NazwyMetod = {
    QLatin1String(""), QLatin1String("Kreator deklaracji"), QLatin1String("Aktywna deklaracja"),
    QLatin1String("Pity pracodawcy"),
};

// The output a set is validated for before it is produced.
enum TRodzajRozliczenia : int {
    rrWydruk = 0,
    rrPDF = 1,
    rrEdeklaracja = 2,
};

// The event reported with declaration data to the usage counts.
enum TSkadTykniecieZlozenie : int {
    stzWysylkaEdeklaracji = 0,
    stzOtrzymanieUpo = 1,
    stzWydruk = 2,
    stzPDF = 3,
};

// Which numbered element "P_n" of a filed e-declaration holds the income
// amount, per printed form name: a text of "year:n" pairs joined by ";".
// Empty for a form without such an entry.
QString PozycjeKwotyPrzychodu(const QString& nazwaFormularza);

// The number n of that element for one form and year; nothing when the form
// or the year has no entry.
std::optional<int> PozycjaKwotyPrzychodu(const QString& nazwaFormularza, int rok);

} // namespace davevo
