/*
 * Checks that UtworzKatalog builds a new SQLite file from a TVevavuADOCatalogDef and that
 * AktualizujStrukture brings an older file up to the same definition. definition() describes two
 * tables, the second holding a foreign key to the first. Each test reads the result back through
 * SqlConnection and sqlite_master. The upgrade tests cover adding only what is missing while
 * keeping existing rows and columns, running a second time, and leaving the file untouched when a
 * step throws DbError.
 */
#include "platform/db/catalog.h"
#include "platform/db/sql_connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo::db;

namespace {

// ADRES gets an auto-increment key and a sized text column. OSOBA gets a key, a required reference
// to ADRES.ID, a required double, an integer defaulting to -1 and a required 20-character text.
// Tests may add further columns to the returned definition.
std::unique_ptr<TVevavuADOCatalogDef> definition(const QString& file)
{
    auto def = std::make_unique<TVevavuADOCatalogDef>(file);
    auto* a = def->TableList.Add("ADRES");
    auto* id = a->ColumnList.Add("ID", adInteger);
    id->PrimaryKey = true;
    id->AutoIncrement = true;
    id->AllowNulls = false;
    a->ColumnList.Add("ULICA", adVarWChar)->DataSize = 150;
    auto* o = def->TableList.Add("OSOBA");
    auto* oid = o->ColumnList.Add("ID", adInteger);
    oid->PrimaryKey = true;
    oid->AutoIncrement = true;
    oid->AllowNulls = false;
    auto* ref = o->ColumnList.Add("ID_ADRES", adInteger);
    ref->ForeignKey = true;
    ref->ForeignTable = "ADRES";
    ref->ForeignColumn = "ID";
    ref->AllowNulls = false;
    auto* kwota = o->ColumnList.Add("KWOTA", adDouble);
    kwota->AllowNulls = false;
    o->ColumnList.Add("FLAGA", adInteger)->DefaultValue = -1;
    auto* nazwa = o->ColumnList.Add("NAZWA", adVarWChar);
    nazwa->DataSize = 20;
    nazwa->AllowNulls = false;
    return def;
}

TEST(CatalogTest, create_writes_types_sizes_defaults_and_named_keys)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("a.db");
    UtworzKatalog(*definition(file));
    SqlConnection c;
    c.open(file);
    EXPECT_EQ(c.tables(), (QStringList{"ADRES", "OSOBA"}));
    QSqlQuery q = c.exec("SELECT sql FROM sqlite_master WHERE name = 'OSOBA'");
    ASSERT_TRUE(q.next());
    const QString sql = q.value(0).toString();
    // Key constraints are named after their table, and foreign keys are numbered, as in PK_OSOBA
    // and FK_OSOBA_1.
    EXPECT_TRUE(sql.contains("\"PK_OSOBA\" PRIMARY KEY AUTOINCREMENT")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("\"FK_OSOBA_1\" REFERENCES \"ADRES\"(\"ID\")")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("\"NAZWA\" VARCHAR(20) NOT NULL")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("\"FLAGA\" INTEGER DEFAULT -1")) << sql.toStdString();
    // Foreign keys are enforced.
    EXPECT_THROW(c.exec("INSERT INTO OSOBA (ID_ADRES, KWOTA, NAZWA) VALUES (99, 0, 'x')"), DbError);
    EXPECT_THROW(UtworzKatalog(*definition(file)), DbError) << "an existing file is never overwritten";
}

TEST(CatalogTest, upgrade_adds_missing_tables_and_columns_whatever_their_letter_case)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("old.db");
    {
        SqlConnection c;
        c.open(file);
        // An older file: "osoba" in other letter case, lacking three columns, with
        // one row and a column of its own; no table ADRES at all.
        c.exec("CREATE TABLE osoba (id INTEGER PRIMARY KEY AUTOINCREMENT, nazwa TEXT, WLASNA TEXT)");
        c.exec("INSERT INTO osoba (nazwa, WLASNA) VALUES ('Kowalski', 'zostaje')");
    }
    int progress = 0;
    // The callback only counts its calls; this file yields two.
    const UpgradeNotes notes = AktualizujStrukture(file, *definition(file), [&progress] { ++progress; });
    EXPECT_EQ(notes.addedTables, QStringList{"ADRES"});
    // Columns match without regard to letter case, so id and nazwa count as present. Only the
    // three absent columns are added, reported under the definition's upper-case table name.
    EXPECT_EQ(notes.addedColumns, (QStringList{"OSOBA.ID_ADRES", "OSOBA.KWOTA", "OSOBA.FLAGA"}));
    ASSERT_EQ(notes.adaptedColumns.size(), 2);
    // A required column can't be added as NOT NULL to a table that already has rows. The reference
    // is added nullable and the required double is given default 0, each reported in
    // adaptedColumns.
    EXPECT_TRUE(notes.adaptedColumns[0].startsWith("OSOBA.ID_ADRES: reference added nullable"));
    EXPECT_EQ(notes.adaptedColumns[1], "OSOBA.KWOTA: required column given the default 0");
    EXPECT_EQ(progress, 2);

    SqlConnection c;
    c.open(file);
    // Added columns follow the existing ones, and the file's own WLASNA column is kept.
    EXPECT_EQ(c.columns("osoba"), (QStringList{"id", "nazwa", "WLASNA", "ID_ADRES", "KWOTA", "FLAGA"}));
    QSqlQuery q = c.exec("SELECT nazwa, WLASNA, ID_ADRES, KWOTA, FLAGA FROM osoba");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Kowalski");
    EXPECT_EQ(q.value(1).toString(), "zostaje");
    EXPECT_TRUE(q.value(2).isNull());
    EXPECT_EQ(q.value(3).toDouble(), 0.0);
    EXPECT_EQ(q.value(4).toInt(), -1);
    c.close();

    // A second run on the now-matching file must add nothing.
    const UpgradeNotes again = AktualizujStrukture(file, *definition(file));
    EXPECT_TRUE(again.addedTables.isEmpty());
    EXPECT_TRUE(again.addedColumns.isEmpty()) << "a file that matches is left as it is";
}

TEST(CatalogTest, a_failing_upgrade_leaves_the_file_as_it_was)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("old.db");
    {
        SqlConnection c;
        c.open(file);
        c.exec("CREATE TABLE OSOBA (ID INTEGER PRIMARY KEY)");
    }
    auto def = definition(file);
    // A default that is not a valid literal and a column name with a space make the upgrade fail
    // partway.
    def->TableList.Items(1)->ColumnList.Add("ZLY", adInteger)->DefaultValue = QString("nie'liczba(");
    def->TableList.Items(1)->ColumnList.Items(0)->Name = "ID";
    auto* bad = def->TableList.Items(1)->ColumnList.Add("bad name", adInteger);
    (void)bad;
    EXPECT_THROW(AktualizujStrukture(file, *def), DbError);
    SqlConnection c;
    c.open(file);
    // After the throw the file keeps only its original table and column, so nothing from the
    // failed run remains, ADRES included.
    EXPECT_EQ(c.tables(), QStringList{"OSOBA"});
    EXPECT_EQ(c.columns("OSOBA"), QStringList{"ID"});
}

} // namespace
