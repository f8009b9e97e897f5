// Every message text of the rules, as the forms' rules word them (typos
// included), stands in the checker's sources: a text mistyped in a table
// fails here with the text and its part named. Numbers and form names
// ("PIT-37") in a text may be composed from the tax parameters and the form's
// table, so the words around them are looked up.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString czytaj(const QString& sciezka)
{
    QFile f(sciezka);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << sciezka.toStdString();
    return QString::fromUtf8(f.readAll());
}

// The string literals of a C++ source, adjacent ones joined as the compiler
// joins them, escapes resolved; one run per literal or chain.
QStringList literaly(const QString& zrodlo)
{
    static const QRegularExpression literal(QStringLiteral(R"re((?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)")re"));
    static const QRegularExpression odstep(QStringLiteral(R"(^\s*$)"));
    QStringList runy;
    qsizetype koniec = -1;
    for (auto it = literal.globalMatch(zrodlo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString tekst = m.captured(1);
        tekst.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        tekst.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        const bool dalej = koniec >= 0 && !runy.isEmpty() && odstep.match(zrodlo.mid(koniec, m.capturedStart() - koniec)).hasMatch();
        if (dalej)
            runy.last() += tekst;
        else
            runy << tekst;
        koniec = m.capturedEnd();
    }
    return runy;
}

TEST(TekstyRegul, EveryMessageTextOfTheRulesIsInTheCheckerSources)
{
    const QDir katalog(QStringLiteral(DAVEVO_SOURCE_DIR "/checker"));
    QStringList runy;
    for (const QString& plik : katalog.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files))
        runy += literaly(czytaj(katalog.filePath(plik)));
    ASSERT_GT(runy.size(), 300);
    const QString korpus = runy.join(QChar(1));

    static const QRegularExpression liczby(QStringLiteral(R"(PIT-\d+|\d+)"));
    static const QRegularExpression litery(QStringLiteral(R"(\p{L}{2})"));
    int teksty = 0;
    for (const QString& wiersz : czytaj(QStringLiteral(DAVEVO_SOURCE_DIR "/tests/checker/data/teksty_regul.tsv")).split('\n')) {
        if (wiersz.isEmpty() || wiersz.startsWith('#'))
            continue;
        const QString czesc = wiersz.section('\t', 0, 0);
        const QString tekst = wiersz.section('\t', 1);
        for (const QString& kawalek : tekst.split(liczby))
            if (litery.match(kawalek).hasMatch())
                EXPECT_TRUE(korpus.contains(kawalek)) << czesc.toStdString() << ": \"" << kawalek.toStdString() << "\"";
        ++teksty;
    }
    EXPECT_GT(teksty, 300);
}

} // namespace
