// Whole-set scenarios as data: tests/calc/data/NAME.values.tsv holds the
// davevo-tool calc command line in its first comment ("# calc --form ...")
// and the typed values; NAME.expected.tsv the cells expected afterwards, in
// the tool's output format. Every scenario is also recalculated once more
// (nothing may change) and saved and reopened (the same cells come back).

#include "tests/calc/calc_fixture.h"
#include "tests/support/fake_services.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

using namespace davevo;
using namespace davevo::test;

namespace {

// Returns an empty string when the file cannot be opened; callers treat empty text as a missing
// file.
QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

OpisZestawu commandOf(const QString& values)
{
    // Only the first line of the values file is read here; the typed values below it are applied
    // later by UstawZTekstu.
    const QString first = values.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString prefix = QStringLiteral("# calc ");
    if (!first.startsWith(prefix))
        throw ZestawError(QStringLiteral("the first line must be \"# calc ARGUMENTS\""));
    // The arguments are split on single spaces with empty parts dropped, so an argument that
    // itself contains a space cannot be written on this line.
    return ParsujOpisZestawu(first.mid(prefix.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// The values are typed only when no set file is given; with a set file, the set comes from the
// file alone. The cells returned are those after the first recalculation. The optional second pass
// and the save both happen after that snapshot, so the save holds the state after every pass that
// ran.
QStringList computed(const OpisZestawu& opis, const QString& values, const QString& setFile = QString(),
                     QStringList* afterSecondPass = nullptr, const QString& saveTo = QString())
{
    ZestawObliczeniowy zestaw(setFile);
    zestaw.Zbuduj(opis);
    if (setFile.isEmpty())
        zestaw.UstawZTekstu(values, QStringLiteral("values"));
    zestaw.PrzeliczListe();
    const QStringList first = zestaw.Komorki();
    if (afterSecondPass) {
        zestaw.PrzeliczListe();
        *afterSecondPass = zestaw.Komorki();
    }
    if (!saveTo.isEmpty()) {
        EXPECT_TRUE(zestaw.ZapiszDoPliku(saveTo));
    }
    return first;
}

QStringList differences(const QStringList& a, const QStringList& b)
{
    QStringList out;
    // Lines are paired by position, with the shorter list padded by empty strings. A line added or
    // removed in the middle therefore shows up as a difference on every line after it.
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QString();
        const QString y = i < b.size() ? b[i] : QString();
        if (x != y)
            out << x + QStringLiteral("  ->  ") + y;
    }
    return out;
}

using ScenarioTest = WholeSetTest;

TEST_F(ScenarioTest, every_scenario_gives_its_expected_cells_and_is_stable)
{
    const QDir dir(sourceDir() + QStringLiteral("/tests/calc/data"));
    const QStringList files = dir.entryList({QStringLiteral("*.values.tsv")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // The fixture is reset by hand before each scenario, because all scenarios run inside one
        // test and would otherwise share its state.
        SetUp();
        const QString values = readText(dir.filePath(file));
        // NAME.values.tsv pairs with NAME.expected.tsv; a scenario without an expected file fails
        // here instead of passing with nothing checked.
        const QString expectedText = readText(dir.filePath(QString(file).replace(QStringLiteral(".values."), QStringLiteral(".expected."))));
        ASSERT_FALSE(expectedText.isEmpty()) << "no expected cells";
        const OpisZestawu opis = commandOf(values);

        QTemporaryDir temp;
        const QString saved = temp.filePath(QStringLiteral("set.xml"));
        QStringList second;
        // One run yields the first-pass cells, the cells after a second pass and a saved copy of
        // the set.
        const QStringList cells = computed(opis, values, QString(), &second, saved);

        QMap<QString, QString> byCell;
        for (const QString& line : cells) {
            // The key is everything before the last tab, so a cell key may itself contain tabs.
            // The value is passed through plain() before it is compared with the expected text.
            const int cut = line.lastIndexOf(QLatin1Char('\t'));
            byCell.insert(line.left(cut), plain(line.mid(cut + 1)));
        }
        for (const QString& raw : expectedText.split(QLatin1Char('\n'))) {
            // Whitespace-only lines are treated as empty and skipped like comment lines starting
            // with '#'.
            const QString line = raw.trimmed().isEmpty() ? QString() : raw;
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const int cut = line.lastIndexOf(QLatin1Char('\t'));
            ASSERT_GT(cut, 0) << line.toStdString();
            const QString key = line.left(cut);
            // Every expected cell must exist in the output; the output may hold more cells than
            // the expected file lists.
            ASSERT_TRUE(byCell.contains(key)) << "no cell " << key.toStdString();
            EXPECT_EQ(byCell.value(key), line.mid(cut + 1)) << key.toStdString();
        }

        EXPECT_EQ(differences(cells, second).join(QLatin1Char('\n')).toStdString(), "")
            << "a second full recalculation changed cells";

        // Reset again so the reopened set starts from the same fixture state as the first run.
        SetUp();
        const QStringList reopened = computed(opis, values, saved);
        EXPECT_EQ(differences(cells, reopened).join(QLatin1Char('\n')).toStdString(), "") << "the reopened set differs";
    }
}

} // namespace
