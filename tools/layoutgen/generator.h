#pragma once

// Layout generator: turns the inventory of a form layout (its pages,
// sections and cells in tab order) into the report pack's XML document that
// the form engine loads, and writes the resource list of all layouts.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace davevo::layoutgen {

struct InventoryCell {
    QString kind;     // "cell" or "text"
    QString name;
    QString className;
    QString number;   // "12", "12a", "9.5" or empty
    QString cellType; // etEditable, etCalculated, etConst
    QString format;
    QString limits;   // "min=0;max=100"
    QString mask;
    int radioGroup = 0;
    int width = 4;    // twelfths of the page width
    QStringList flags;
    QString caption;
    int line = 0;
};

struct InventorySection {
    QString title;
    bool newPage = false;
    bool landscape = false;
    std::vector<InventoryCell> cells;
};

struct Inventory {
    QString layout;
    QString symbol;   // printed form symbol, empty for layouts without footer
    int version = 0;
    int pages = 1;    // page count of the official form
    bool landscapeFirst = false;
    bool outline = true; // the script builds the outline of pages and sections
    std::vector<InventorySection> sections;
};

// Reads an inventory; on error returns false and fills `error` with
// "file:line: message".
bool readInventory(const QString& path, Inventory& out, QString& error);

// The layout XML of an inventory. `pageCount` receives the number of pages.
QByteArray generateLayout(const Inventory& inv, int* pageCount = nullptr);

// Generates every inventory of `inventoryDir` into `outDir` as VXT_<name>.xml,
// plus the resource list "layouts.qrc". Returns the messages (errors first,
// prefixed "error:"; page-count differences as "warning:").
QStringList generateAll(const QString& inventoryDir, const QString& outDir);

} // namespace davevo::layoutgen
