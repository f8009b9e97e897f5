// What a person types into a main form comes back when the saved set is
// reopened: every entry cell of every return is typed, the set is saved to a
// wizard data file, opened again, and each entry shows what it showed before.

#include "tests/calc/calc_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <set>

using namespace davevo;
using namespace davevo::test;

namespace {

// What the program does with each cell of a layout (harvest.tsv): "E" a
// person or the wizard enters it, "L"/"K" the load writes it from the
// person's data on every load (what is typed there gives way to the wizard's
// data, by design).
std::map<QString, QString> usesOf(const QString& layout)
{
    std::map<QString, QString> out;
    QFile h(QStringLiteral(DAVEVO_SOURCE_DIR "/resources/layouts/harvest.tsv"));
    if (!h.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& raw : h.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(raw).split(QLatin1Char('\t'));
        if (f.size() > 4 && f[0] == layout)
            out[f[1].toLower()] = f[4];
    }
    return out;
}

// A value of the cell's kind, different from cell to cell.
QString typedValue(const TVXTCustomCell* cell, int i)
{
    switch (cell->ControlType()) {
    case ctCheckBox:
        return QStringLiteral("1");
    case ctDate:
        return QStringLiteral("2025-03-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
    case ctFloat:
    case ctMoney:
        return QStringLiteral("%1,37").arg(1000 + i);
    case ctInteger:
    case ctPlusMinusCheckBox:
        return QString::number(i % 9 + 1);
    case ctString:
        return QStringLiteral("T%1").arg(i);
    case ctNone:
        break;
    }
    return QString();
}

std::map<QString, QString> shownEntries(const TVXTReport* r, const std::set<QString>& names)
{
    std::map<QString, QString> out;
    for (const TVXTCustomCell* c : r->AllCells()) {
        if (names.count(c->name()))
            out[c->name()] = ZestawObliczeniowy::TekstKomorki(c);
    }
    return out;
}

using SavedEntriesTest = WholeSetTest;

} // namespace

TEST_F(SavedEntriesTest, every_typed_entry_of_every_main_form_comes_back_when_the_set_is_reopened)
{
    for (const TDeklaracja kind : {dPIT36, dPIT36S, dPIT36L, dPIT36LS, dPIT37, dPIT38, dPIT39, dPIT28, dPIT28S}) {
        const QString form = NazwaDeklaracji(kind);
        SCOPED_TRACE(form.toStdString());
        QTemporaryDir temp;
        const QString saved = temp.filePath(QStringLiteral("set.xml"));
        OpisZestawu opis;
        opis.form = kind;
        opis.spouse = true;

        std::set<QString> typed;
        std::map<QString, QString> before;
        int kept = 0;
        {
            ZestawObliczeniowy zestaw;
            zestaw.Zbuduj(opis);
            TVXTReport* r = zestaw.Raport(form);
            const std::map<QString, QString> uses = usesOf(SkryptDeklaracji(kind));
            ASSERT_FALSE(uses.empty());
            std::map<QString, QString> values;
            int i = 0;
            for (TVXTCustomCell* c : r->AllCells()) {
                // the layout's editable cells and every cell the program has people enter
                const auto use = uses.find(c->name().toLower());
                const QString u = use == uses.end() ? QString() : use->second;
                if (c->ControlType() == ctNone || u == QLatin1String("L") || u == QLatin1String("K") ||
                    (c->CellType != etEditable && u != QLatin1String("E")))
                    continue;
                const QString v = typedValue(c, ++i);
                zestaw.Ustaw(form, c->name(), v);
                typed.insert(c->name());
                values[c->name()] = v;
            }
            zestaw.PrzeliczListe();
            before = shownEntries(r, typed);
            // most entries show what was typed (limits and radio groups change a few)
            for (const auto& [name, v] : values) {
                const TVXTCustomCell* c = r->GetCell(name);
                kept += c->ControlType() == ctString ? before[name] == v : !before[name].trimmed().isEmpty();
            }
            ASSERT_TRUE(zestaw.ZapiszDoPliku(saved));
        }
        ASSERT_GT(typed.size(), 20u);
        EXPECT_GT(kept, int(typed.size()) * 3 / 4);

        ZestawObliczeniowy reopened(saved);
        reopened.Zbuduj(opis);
        reopened.PrzeliczListe();
        const std::map<QString, QString> after = shownEntries(reopened.Raport(form), typed);
        QStringList lost;
        for (const auto& [name, text] : before) {
            const auto it = after.find(name);
            const QString back = it == after.end() ? QStringLiteral("(missing)") : it->second;
            if (back != text)
                lost << name + ": " + plain(text) + " -> " + plain(back);
        }
        EXPECT_TRUE(lost.isEmpty()) << lost.size() << " entries changed:\n" << lost.mid(0, 40).join('\n').toStdString();
    }
}
