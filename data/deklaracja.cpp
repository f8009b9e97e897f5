/*
 * Looks up values in the form tables of the header. Ordinals map to printed names and layout
 * names, with any ordinal out of range clamped to dNieznana. A printed name maps back to a form
 * kind, searched only among the forms filed on their own. A small table gives, for each form, the
 * text of "year:n" pairs naming the income element, and PozycjaKwotyPrzychodu parses one year's
 * number from that text.
 */
#include "data/deklaracja.h"

#include <QStringList>

namespace davevo {

QString NazwaDeklaracji(int deklaracja)
{
    // For example, -1 and 45 both read as ordinal 0.
    if (deklaracja < 0 || deklaracja >= LiczbaDeklaracji)
        deklaracja = dNieznana;
    return QString(NazwyDeklaracji[deklaracja]);
}

QString SkryptDeklaracji(int deklaracja)
{
    if (deklaracja < 0 || deklaracja >= LiczbaDeklaracji)
        deklaracja = dNieznana;
    return QString(SkryptyDeklaracji[deklaracja]);
}

TDeklaracja TypDeklaracjiZNazwy(const QString& nazwa)
{
    // Only the forms that are filed on their own; the order is the order
    // the names are tried in.
    static constexpr TDeklaracja znane[] = {
        dPIT11,  dPIT4R,  dPIT8AR, dIFT1,    dIFT1R, dPIT36,  dPIT36L,  dPIT37,  dPIT38,
        dPIT39,  dPIT28,  dPIT16A, dPIT19A,  dDSF1,  dPITOP,  dPITDZ,   dPITCSR, dPITCSRS,
        dPITRB,  dPITRBS, dZAP3,   dPIT36S,  dPIT36LS, dPIT28S, dNIP7,
    };
    for (TDeklaracja d : znane) {
        if (nazwa == NazwyDeklaracji[d])
            return d;
    }
    return dNieznana;
}

namespace {

struct PozycjaPrzychodu {
    QLatin1String formularz;
    QLatin1String pary;
};

// Keyed by printed form name. Each pair gives the element number for one tax year, and a form not
// listed has no entry.
constexpr PozycjaPrzychodu pozycjePrzychodu[] = {
    {QLatin1String("PIT-36"),
     QLatin1String("2011:82;2012:82;2013:86;2014:86;2015:90;2016:90;2017:90;2018:94;2019:116;2020:120;"
                   "2021:125;2022:147;2023:131;2024:131;2025:135")},
    {QLatin1String("PIT-36S"), QLatin1String("2019:18;2020:20;2021:19;2022:22;2023:20;2024:20;2025:20")},
    {QLatin1String("PIT-36L"),
     QLatin1String("2011:23;2012:23;2013:13;2014:13;2015:13;2016:13;2017:13;2018:13;2019:20;2020:22;"
                   "2021:21;2022:28;2023:28;2024:28;2025:28")},
    {QLatin1String("PIT-36LS"), QLatin1String("2019:18;2020:20;2021:19;2022:20;2023:20;2024:20;2025:20")},
    {QLatin1String("PIT-37"),
     QLatin1String("2011:60;2012:60;2013:64;2014:64;2015:64;2016:64;2017:64;2018:62;2019:69;2020:69;"
                   "2021:72;2022:83;2023:83;2024:83;2025:85")},
    {QLatin1String("PIT-38"),
     QLatin1String("2011:24;2012:24;2013:24;2014:24;2015:24;2016:24;2017:24;2018:23;2019:24;2020:24;"
                   "2021:24;2022:24;2023:24;2024:24;2025:26")},
    {QLatin1String("PIT-39"),
     QLatin1String("2011:20;2012:20;2013:20;2014:20;2015:20;2016:20;2017:20;2018:20;2019:20;2020:20;"
                   "2021:20;2022:20;2023:20;2024:20;2025:20")},
    {QLatin1String("PIT-28"),
     QLatin1String("2011:42;2012:42;2013:42;2014:42;2015:45;2016:45;2017:45;2018:47;2019:46;2020:46;"
                   "2021:50;2022:62;2023:62;2024:62;2025:63")},
    {QLatin1String("PIT-28S"), QLatin1String("2019:30;2020:30;2021:33;2022:39;2023:39;2024:39;2025:39")},
};

} // namespace

QString PozycjeKwotyPrzychodu(const QString& nazwaFormularza)
{
    for (const PozycjaPrzychodu& p : pozycjePrzychodu) {
        // Only an exact, case-sensitive name matches, so "pit-37" finds nothing.
        if (nazwaFormularza == p.formularz)
            return QString(p.pary);
    }
    return QString();
}

std::optional<int> PozycjaKwotyPrzychodu(const QString& nazwaFormularza, int rok)
{
    const QString rokTekst = QString::number(rok);
    // Empty pieces are dropped. For ("PIT-37", 2020) the scan reaches "2020:69" and returns 69.
    const QStringList pary = PozycjeKwotyPrzychodu(nazwaFormularza).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& para : pary) {
        const qsizetype dwukropek = para.indexOf(QLatin1Char(':'));
        // The whole year text must match, so 202 does not match "2020:…". A piece without a colon
        // or with a non-numeric number is skipped, and the scan goes on.
        if (dwukropek < 0 || para.left(dwukropek) != rokTekst)
            continue;
        bool ok = false;
        const int numer = para.mid(dwukropek + 1).toInt(&ok);
        if (ok)
            return numer;
    }
    return std::nullopt;
}

} // namespace davevo
