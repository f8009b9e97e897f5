#pragma once

// The definition of a database's structure in code (tables, columns, keys)
// and the two operations over it: create a new file with every table, or
// bring an existing file up to the definition by adding what it lacks.
// Nothing is ever dropped, renamed, re-typed or resized, and no row is
// touched. Names are compared without regard to letter case, as the engine
// itself compares them.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace davevo::db {

// Column types (the numbering of the original ADO type codes, kept so the
// definitions read as they always have).
enum AdoTyp : int {
    adSmallInt = 2,
    adInteger = 3,
    adDouble = 5,
    adDate = 7,
    adNumeric = 131,
    adVarWChar = 202,
    adLongVarWChar = 203,
};

class TVevavuADOColumnDef {
public:
    TVevavuADOColumnDef(const QString& AName, int AType) : Name(AName), DataType(AType) {}

    QString Name;
    int DataType;
    QString Description;
    int DataSize = 0;
    bool AllowNulls = true;
    bool PrimaryKey = false;
    bool UniqueKey = false;
    bool ForeignKey = false;
    QString ForeignTable;
    QString ForeignColumn;
    int ForeignDeleteRule = 0; // 0 no action, 1 cascade, 2 set null, 3 set default
    bool AutoIncrement = false;
    int Seed = 1;
    int Step = 1;
    bool AllowEmpty = true;
    int Precision = 12;
    int Scale = 2;
    QVariant DefaultValue; // not written while invalid (unassigned)
};

template <typename T>
class TVevavuADODefList {
public:
    T* Add(const QString& AName, int AType)
    {
        items_.push_back(std::make_unique<T>(AName, AType));
        return items_.back().get();
    }
    int Count() const { return int(items_.size()); }
    T* Items(int index) const { return items_.at(size_t(index)).get(); }
    void Delete(int index) { items_.erase(items_.begin() + index); }
    // Index of the definition of that exact name, or -1.
    int IndexOf(const QString& AName) const
    {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i]->Name == AName)
                return int(i);
        return -1;
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

using TVevavuADOColumnDefList = TVevavuADODefList<TVevavuADOColumnDef>;

class TVevavuADOTableDef {
public:
    TVevavuADOTableDef(const QString& AName, int = 0) : Name(AName) {}
    QString Name;
    TVevavuADOColumnDefList ColumnList;
};

class TVevavuADOTableDefList : public TVevavuADODefList<TVevavuADOTableDef> {
public:
    TVevavuADOTableDef* Add(const QString& AName) { return TVevavuADODefList::Add(AName, 0); }
};

class TVevavuADOCatalogDef {
public:
    explicit TVevavuADOCatalogDef(const QString& AFileName) : FileName(AFileName) {}
    QString FileName;
    TVevavuADOTableDefList TableList;
};

using NotifyProgress = std::function<void()>;

// What an upgrade had to do differently from the definition because a column
// added to a table that already has rows cannot always take it as defined.
struct UpgradeNotes {
    QStringList addedTables;   // "SLOW_WALUTY"
    QStringList addedColumns;  // "E_DEKLARACJA.KWOTA_AUT"
    QStringList adaptedColumns; // "E_DEKLARACJA.KWOTA_AUT: default 0 (required column)"
};

// Creates a new database file at ADef.FileName with every table of ADef (in
// one transaction). Throws DbError; a file that exists already is refused.
void UtworzKatalog(const TVevavuADOCatalogDef& ADef, const NotifyProgress& AOnProgress = {});

// Adds to the existing file the tables and columns of ADef it lacks (in one
// transaction: an error leaves the file as it was). Throws DbError.
UpgradeNotes AktualizujStrukture(const QString& AFileName, const TVevavuADOCatalogDef& ADef,
                                 const NotifyProgress& AOnProgress = {});

// The SQL of one table's creation (for tests and diagnostics).
QString CreateTableSql(const TVevavuADOTableDef& table);

} // namespace davevo::db
