/*
 * Builds a temporary SQLite file holding a six-row OPP table and opens a dataset on it. The rows
 * mix Polish letters, a duplicated name and lower case. The dataset is shown in a 500 by 200
 * TVevavuDBGrid with ID, KRS, NAZWA and MIASTO columns. Columns are added and the dataset attached
 * before open, so the grid is already bound when the records arrive. kliknijZ and mysz send mouse
 * events straight to a widget, so tests need no real pointer.
 */
#pragma once

// A small table of organisations in a temporary SQLite file, shown in a grid
// of four columns, and mouse presses with modifiers for the grid's viewport.

#include "forms/vevavu_dbgrid.h"
#include "platform/db/dataset.h"
#include "platform/db/sql_connection.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace davevo::test {

// Sends a left press and then a release at the same point, both carrying the modifiers, so a Shift
// click reaches the grid as one click.
inline void kliknijZ(QWidget* target, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointF local(at);
    const QPointF global = target->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, modifiers);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, modifiers);
    QApplication::sendEvent(target, &release);
}

// Sends a single event of the given type with the given held buttons, so a test can build a press,
// move and release drag step by step. The event's own button is always the left one.
inline void mysz(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    const QPointF local(at);
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class GridFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        connection.open(dir.filePath("t.db"));
        connection.exec("CREATE TABLE OPP (ID INTEGER PRIMARY KEY AUTOINCREMENT, KRS VARCHAR(10), "
                        "NAZWA VARCHAR(100), MIASTO VARCHAR(50))");
        // Insertion order, which is ID order, differs from every sorted order. The two "Ala" rows
        // with different towns exercise a second sort key, and "zielony" exercises sorting without
        // letter case.
        const char* rows[][3] = {{"0000000004", "Źródło", "Łódź"},    {"0000000001", "Ala", "Kraków"},
                                 {"0000000003", "Ćma", "Łódź"},       {"0000000002", "Ala", "Gdańsk"},
                                 {"0000000005", "zielony", "Kraków"}, {"0000000006", "Łąka", "Warszawa"}};
        for (const auto& row : rows)
            connection.exec("INSERT INTO OPP (KRS, NAZWA, MIASTO) VALUES (?, ?, ?)",
                            {row[0], QString::fromUtf8(row[1]), QString::fromUtf8(row[2])});
        dataset = std::make_unique<db::Dataset>(connection, "OPP");
        grid = std::make_unique<TVevavuDBGrid>();
        grid->resize(500, 200);
        grid->AddColumn("ID", "Id", 30);
        grid->AddColumn("KRS", "KRS", 90);
        grid->AddColumn("NAZWA", "Nazwa", 150);
        grid->AddColumn("MIASTO", "Miasto", 120);
        grid->SetDataSet(dataset.get());
        grid->show();
        dataset->open();
    }

    // Reads one field from every record in the dataset's current order, so after a sort it returns
    // the sorted values.
    QStringList column(const QString& field)
    {
        QStringList result;
        for (int i = 0; i < dataset->recordCount(); ++i)
            result << dataset->valueAt(i, field).toString();
        return result;
    }

    // The middle of a column's title cell.
    QPoint title(int columnIndex) { return grid->CellRect(columnIndex, -1).center(); }

    QTemporaryDir dir;
    db::SqlConnection connection;
    std::unique_ptr<db::Dataset> dataset;
    std::unique_ptr<TVevavuDBGrid> grid;
};

} // namespace davevo::test
