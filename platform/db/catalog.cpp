/*
 * Turns a catalog definition into SQL and applies it to a database file. CreateTableSql builds one
 * CREATE TABLE by passing each column through columnSql, which uses typeSql for the type,
 * literalSql for the default and deleteRuleSql for a reference. UtworzKatalog runs that for each
 * table of a new file in one transaction and removes the file if any step throws.
 * AktualizujStrukture first creates the tables the file lacks, then adds missing columns to the
 * existing tables the definition names, after adaptForExistingTable has relaxed what cannot be
 * added to a table with rows. Table and column names are matched through foldCase on both sides.
 */
#include "platform/db/catalog.h"

#include "platform/db/sql_connection.h"

#include <QFileInfo>

namespace davevo::db {

namespace {

// True for the type codes written as INTEGER. adSmallInt (2) never reaches this from typeSql
// because its switch catches it first; adInteger (3) is decided here.
bool isIntegerType(int type)
{
    return type == 2 || type == 3 || (type >= 16 && type <= 21);
}

// The type codes written as VARCHAR of the column's DataSize; adVarWChar (202) is one of them.
bool isCharacterType(int type)
{
    return type == 129 || type == 130 || type == 200 || type == 202;
}

// The named cases in the switch come first, then the integer and character groups, and TEXT for
// anything else. Example: adVarWChar with DataSize 40 gives VARCHAR(40); adNumeric with the
// default Precision 12 and Scale 2 gives NUMERIC(12,2).
QString typeSql(const TVevavuADOColumnDef& column)
{
    switch (column.DataType) {
    case adSmallInt:
        return QStringLiteral("SMALLINT");
    case adDouble:
        return QStringLiteral("DOUBLE");
    case adDate:
        return QStringLiteral("DATETIME");
    case adNumeric:
        return QStringLiteral("NUMERIC(%1,%2)").arg(column.Precision).arg(column.Scale);
    case adLongVarWChar:
        return QStringLiteral("TEXT");
    default:
        break;
    }
    if (isIntegerType(column.DataType))
        return QStringLiteral("INTEGER");
    if (isCharacterType(column.DataType))
        return QStringLiteral("VARCHAR(%1)").arg(column.DataSize);
    return QStringLiteral("TEXT");
}

QString literalSql(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        // True is written as -1 and false as 0.
        return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        // Seventeen significant digits are enough for the literal to read back as the same double.
        return QString::number(value.toDouble(), 'g', 17);
    default: {
        QString text = value.toString();
        // Single quotes are doubled so the text cannot end the literal early: it's becomes
        // 'it''s'. Any type not listed above, dates included, is written this way from its
        // toString form.
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    }
    }
}

// Rule 0 and any number outside 1..3 add no clause.
QString deleteRuleSql(int rule)
{
    switch (rule) {
    case 1:
        return QStringLiteral(" ON DELETE CASCADE");
    case 2:
        return QStringLiteral(" ON DELETE SET NULL");
    case 3:
        return QStringLiteral(" ON DELETE SET DEFAULT");
    default:
        return QString();
    }
}

// One column's definition; `keys` counts the keys the table has so far (the
// foreign key's name carries that number).
QString columnSql(const QString& table, const TVevavuADOColumnDef& column, int& keys)
{
    QString sql = quoteIdentifier(column.Name) + QLatin1Char(' ') + typeSql(column);
    // A primary key is always written NOT NULL, even when AllowNulls is set.
    if (!column.AllowNulls || column.PrimaryKey)
        sql += QStringLiteral(" NOT NULL");
    if (column.PrimaryKey) {
        sql += QStringLiteral(" CONSTRAINT %1 PRIMARY KEY").arg(quoteIdentifier(QStringLiteral("PK_") + table));
        // AUTOINCREMENT is written only for a primary key whose type counts as an integer; on
        // other types the flag is ignored.
        if (column.AutoIncrement && isIntegerType(column.DataType))
            sql += QStringLiteral(" AUTOINCREMENT");
        ++keys;
    }
    if (column.DefaultValue.isValid())
        sql += QStringLiteral(" DEFAULT ") + literalSql(column.DefaultValue);
    if (column.UniqueKey) {
        sql += QStringLiteral(" CONSTRAINT %1 UNIQUE")
                   .arg(quoteIdentifier(QStringLiteral("UK_%1_%2").arg(table, column.Name)));
        ++keys;
    }
    // The foreign key's name carries the count of keys written before it. Example from
    // CreateTableSql, with keys starting at 0: a primary key column raises it to 1, so a later
    // reference column of table T is named FK_T_1 and raises keys to 2.
    if (column.ForeignKey) {
        sql += QStringLiteral(" CONSTRAINT %1 REFERENCES %2(%3)")
                   .arg(quoteIdentifier(QStringLiteral("FK_%1_%2").arg(table).arg(keys)),
                        quoteIdentifier(column.ForeignTable), quoteIdentifier(column.ForeignColumn))
               + deleteRuleSql(column.ForeignDeleteRule);
        ++keys;
    }
    return sql;
}

// The value existing rows receive for a required column that has no default: an empty text for
// character and long text columns, 1899-12-30 00:00:00 for dates, and 0 for every other type.
QVariant neutralDefault(const TVevavuADOColumnDef& column)
{
    if (isCharacterType(column.DataType) || column.DataType == adLongVarWChar)
        return QString();
    if (column.DataType == adDate)
        return QStringLiteral("1899-12-30 00:00:00");
    return 0;
}

// A column added to a table that may already hold rows: the engine cannot add
// a key there, a required column needs a default for the existing rows, and
// a reference must start empty. Returns the adapted definition and a note.
TVevavuADOColumnDef adaptForExistingTable(const TVevavuADOColumnDef& column, QString& note)
{
    TVevavuADOColumnDef adapted = column;
    QStringList changes;
    // Dropping the primary key also allows nulls, so the required-column branch below gives it no
    // default.
    if (adapted.PrimaryKey) {
        adapted.PrimaryKey = false;
        adapted.AutoIncrement = false;
        adapted.AllowNulls = true;
        changes << QStringLiteral("added without its primary key");
    }
    if (adapted.UniqueKey) {
        adapted.UniqueKey = false;
        changes << QStringLiteral("added without its unique key");
    }
    // A required reference is made nullable and loses any default, so the else branch never
    // applies to it. Example for that branch: a required adInteger column without a default gets 0
    // and the note "required column given the default 0".
    if (adapted.ForeignKey && !adapted.AllowNulls) {
        adapted.AllowNulls = true;
        adapted.DefaultValue = QVariant();
        changes << QStringLiteral("reference added nullable (existing rows have none)");
    } else if (!adapted.AllowNulls && !adapted.DefaultValue.isValid()) {
        adapted.DefaultValue = neutralDefault(adapted);
        changes << QStringLiteral("required column given the default %1").arg(literalSql(adapted.DefaultValue));
    }
    // An empty note means the column went in as defined, and the caller then records no adapted
    // entry.
    note = changes.join(QStringLiteral("; "));
    return adapted;
}

bool containsNoCase(const QStringList& names, const QString& name)
{
    const QString folded = foldCase(name);
    for (const QString& n : names)
        if (foldCase(n) == folded)
            return true;
    return false;
}

// The pointer is owned by def's table list and stays valid only while def does; the first
// case-insensitive match wins.
const TVevavuADOTableDef* findTable(const TVevavuADOCatalogDef& def, const QString& name)
{
    const QString folded = foldCase(name);
    for (const auto& table : def.TableList)
        if (foldCase(table->Name) == folded)
            return table.get();
    return nullptr;
}

void DodajTabele(SqlConnection& connection, const TVevavuADOTableDef& table)
{
    connection.exec(CreateTableSql(table));
}

} // namespace

QString CreateTableSql(const TVevavuADOTableDef& table)
{
    QStringList columns;
    // One counter runs through all columns, so key names are numbered in column order.
    int keys = 0;
    for (const auto& column : table.ColumnList)
        columns << columnSql(table.Name, *column, keys);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdentifier(table.Name), columns.join(QStringLiteral(", ")));
}

void UtworzKatalog(const TVevavuADOCatalogDef& ADef, const NotifyProgress& AOnProgress)
{
    // Checked before opening, so an existing file is neither written nor removed by the cleanup
    // below.
    if (QFileInfo::exists(ADef.FileName))
        throw DbError(QStringLiteral("The database file exists already: %1").arg(ADef.FileName));
    SqlConnection connection;
    connection.open(ADef.FileName);
    // The transaction is declared inside the try, so it is destroyed before the handler closes the
    // connection and removes the half-built file; the exception then goes on to the caller.
    try {
        Transaction transaction(connection);
        for (const auto& table : ADef.TableList) {
            DodajTabele(connection, *table);
            if (AOnProgress)
                AOnProgress();
        }
        transaction.commit();
    } catch (...) {
        connection.close();
        QFile::remove(ADef.FileName);
        throw;
    }
}

UpgradeNotes AktualizujStrukture(const QString& AFileName, const TVevavuADOCatalogDef& ADef,
                                 const NotifyProgress& AOnProgress)
{
    if (!QFileInfo(AFileName).isFile())
        throw DbError(QStringLiteral("The database file does not exist: %1").arg(AFileName));
    UpgradeNotes notes;
    SqlConnection connection;
    connection.open(AFileName);
    // Every addition happens inside this transaction; an exception before commit leaves it
    // uncommitted.
    Transaction transaction(connection);
    const QStringList existing = connection.tables();
    for (const auto& table : ADef.TableList) {
        // Compared against the table list read before any table was added.
        if (!containsNoCase(existing, table->Name)) {
            DodajTabele(connection, *table);
            notes.addedTables << table->Name;
        }
    }
    // The list is read again so it includes the tables just created; those are skipped for columns
    // below but still report progress.
    for (const QString& name : connection.tables()) {
        const TVevavuADOTableDef* table = findTable(ADef, name);
        if (!table)
            continue;
        // A table created above already has every defined column.
        if (!notes.addedTables.contains(table->Name)) {
            // UzupelnijKolumny: the columns of the definition the table lacks.
            const QStringList columns = connection.columns(name);
            for (const auto& column : table->ColumnList) {
                if (containsNoCase(columns, column->Name))
                    continue;
                QString note;
                const TVevavuADOColumnDef adapted = adaptForExistingTable(*column, note);
                int keys = 1; // foreign keys added later are numbered after the table's own
                connection.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                    .arg(quoteIdentifier(name), columnSql(name, adapted, keys)));
                const QString label = table->Name + QLatin1Char('.') + column->Name;
                notes.addedColumns << label;
                if (!note.isEmpty())
                    notes.adaptedColumns << label + QStringLiteral(": ") + note;
            }
        }
        // Reached once for each table of the file that the definition names; tables it does not
        // name are skipped by the continue above.
        if (AOnProgress)
            AOnProgress();
    }
    transaction.commit();
    return notes;
}

} // namespace davevo::db
