/*
 * Exercises three types together. Dataset is a cursor over one table of an SqlConnection, with
 * navigation, locate, filters, editing, bookmarks, calculated fields and change callbacks. Filter
 * builds conditions whose values are bound rather than written into the SQL, and Transaction nests
 * on one connection. The DatasetTest fixture creates a fresh file per test holding six towns whose
 * names mix Polish letters, letter case, LIKE wildcards and an apostrophe. A Dataset is opened
 * before it is moved, and an edit runs append or edit, then setValue, then post or cancel.
 */
#include "platform/db/dataset.h"
#include "platform/db/filter.h"
#include "platform/db/sql_connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo::db;

namespace {

// SetUp gives each test its own QTemporaryDir and connection, and IDs run 1 to 6 in the order of
// the rows below.
class DatasetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        connection.open(dir.filePath("t.db"));
        // LICZBA defaults to 7 so a later test can see defaults read back after a post.
        connection.exec("CREATE TABLE MIASTA (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAZWA VARCHAR(50), "
                        "KOD VARCHAR(6), LICZBA INTEGER DEFAULT 7)");
        // The names include two starting with the same Polish capital in different case forms, one
        // holding % and _, and one with an apostrophe, to test case folding and literal matching.
        const char* rows[][2] = {{"Łódź", "90-001"}, {"Kraków", "30-001"}, {"Gdańsk", "80-001"},
                                 {"ŁOMŻA", "18-400"}, {"50%_off", "00-000"}, {"O'Brien", "11-111"}};
        for (const auto& row : rows)
            connection.exec("INSERT INTO MIASTA (NAZWA, KOD) VALUES (?, ?)", {QString::fromUtf8(row[0]), row[1]});
    }

    // Walks from the first row, so calling it leaves the cursor at end of data.
    QStringList names(Dataset& d)
    {
        QStringList result;
        for (d.first(); !d.eof(); d.next())
            result << d.text("NAZWA");
        return result;
    }

    QTemporaryDir dir;
    SqlConnection connection;
};

TEST_F(DatasetTest, walks_rows_with_bof_and_eof_like_a_static_cursor)
{
    Dataset d(connection, "MIASTA");
    EXPECT_FALSE(d.active());
    d.open();
    // recNo is one-based.
    EXPECT_EQ(d.recordCount(), 6);
    EXPECT_EQ(d.recNo(), 1);
    EXPECT_FALSE(d.bof());
    // Moving before the first row sets bof but keeps the first row current.
    d.prior();
    EXPECT_TRUE(d.bof());
    EXPECT_EQ(d.text("nazwa"), QString::fromUtf8("Łódź")) << "field names are case-insensitive";
    // From row 1, moveBy(3) reaches row 4.
    d.moveBy(3);
    EXPECT_EQ(d.text("NAZWA"), QString::fromUtf8("ŁOMŻA"));
    d.last();
    d.next();
    EXPECT_TRUE(d.eof());
    EXPECT_EQ(d.text("NAZWA"), "O'Brien") << "the last row stays current past the end";
}

TEST_F(DatasetTest, locate_exact_case_insensitive_and_partial)
{
    Dataset d(connection, "MIASTA");
    d.open();
    // By default an exact match is case-sensitive, Polish letters included.
    EXPECT_FALSE(d.locate("NAZWA", QString::fromUtf8("łódź")));
    EXPECT_TRUE(d.locate("NAZWA", QString::fromUtf8("łÓdŹ"), {.caseInsensitive = true}));
    EXPECT_EQ(d.text("KOD"), "90-001");
    // partialKey matches a prefix, so "łom" finds the fourth row.
    EXPECT_TRUE(d.locate("NAZWA", QString::fromUtf8("łom"), {.caseInsensitive = true, .partialKey = true}));
    EXPECT_EQ(d.text("KOD"), "18-400");
    // Every listed field must match, so changing only the second value fails.
    EXPECT_TRUE(d.locate(QStringList{"NAZWA", "KOD"}, QVariantList{QString::fromUtf8("Gdańsk"), "80-001"}));
    EXPECT_FALSE(d.locate(QStringList{"NAZWA", "KOD"}, QVariantList{QString::fromUtf8("Gdańsk"), "80-002"}));
}

TEST_F(DatasetTest, typed_filter_folds_polish_case_and_takes_text_literally)
{
    Dataset d(connection, "MIASTA");
    d.open();
    struct Case {
        const char* typed;
        QStringList expected;
    };
    // Each typed text is searched for without regard to case in NAZWA or KOD. "%" and "_" match
    // only the row that contains them literally, and a quote-laden text matches nothing instead of
    // altering the SQL.
    const Case cases[] = {
        {"ł", {QString::fromUtf8("Łódź"), QString::fromUtf8("ŁOMŻA")}},
        {"ŁÓDŹ", {QString::fromUtf8("Łódź")}},
        {"mż", {QString::fromUtf8("ŁOMŻA")}},
        {"%", {"50%_off"}},
        {"_", {"50%_off"}},
        {"o'b", {"O'Brien"}},
        {"x' OR '1'='1", {}},
    };
    for (const Case& c : cases) {
        d.setFilter(Filter::containsAny({"NAZWA", "KOD"}, QString::fromUtf8(c.typed)));
        d.setFiltered(true);
        EXPECT_EQ(names(d), c.expected) << c.typed;
    }
    // Turning the filter off brings back all six rows.
    d.setFiltered(false);
    EXPECT_EQ(d.recordCount(), 6);
}

TEST_F(DatasetTest, append_edit_post_cancel_and_delete_reach_the_table)
{
    Dataset d(connection, "MIASTA");
    d.open();
    // append and then post insert a row, which is re-read so its default LICZBA 7 and new ID 7
    // appear.
    d.append();
    d.setValue("NAZWA", QString::fromUtf8("Żywiec"));
    d.post();
    EXPECT_EQ(d.recordCount(), 7);
    EXPECT_EQ(d.text("NAZWA"), QString::fromUtf8("Żywiec"));
    EXPECT_EQ(d.asInt("LICZBA"), 7) << "the posted row is read back with its defaults";
    EXPECT_EQ(d.asInt("ID"), 7);

    d.edit();
    d.setValue("KOD", "34-300");
    EXPECT_EQ(d.text("KOD"), "34-300") << "the edit buffer is what the row shows";
    // cancel drops the edit buffer, and KOD was never set, so it reads as empty.
    d.cancel();
    EXPECT_EQ(d.text("KOD"), "");
    d.edit();
    d.setValue("KOD", "34-300");
    d.post();

    // A second dataset on the same connection sees the posted change, so post writes through to
    // the table.
    Dataset other(connection, "MIASTA");
    other.open();
    ASSERT_TRUE(other.locate("NAZWA", QString::fromUtf8("Żywiec")));
    EXPECT_EQ(other.text("KOD"), "34-300");

    d.first();
    // After the first row is removed, the next row becomes current.
    d.remove();
    EXPECT_EQ(d.recordCount(), 6);
    EXPECT_EQ(d.text("NAZWA"), QString::fromUtf8("Kraków"));
    EXPECT_EQ(connection.exec("SELECT count(*) FROM MIASTA").next(), true);
    // other keeps its earlier rows until refresh.
    other.refresh();
    EXPECT_EQ(other.recordCount(), 6);
}

TEST_F(DatasetTest, a_failed_post_raises_and_keeps_the_edit_open)
{
    connection.exec("CREATE TABLE WYMAGANE (ID INTEGER PRIMARY KEY, NAZWA TEXT NOT NULL)");
    Dataset d(connection, "WYMAGANE");
    d.open();
    d.append();
    // NAZWA is NOT NULL, so post throws and the dataset stays in Insert, letting the value be set
    // and posted again.
    EXPECT_THROW(d.post(), DbError);
    EXPECT_EQ(d.state(), Dataset::State::Insert);
    d.setValue("NAZWA", "x");
    d.post();
    EXPECT_EQ(d.recordCount(), 1);
}

TEST_F(DatasetTest, bookmarks_sort_calculated_fields_and_after_scroll)
{
    Dataset d(connection, "MIASTA");
    int scrolls = 0;
    // afterScroll fires on moves; the open, locate, first and re-sort below add up to more than
    // three.
    d.afterScroll = [&scrolls](Dataset&) { ++scrolls; };
    d.addCalcField("OPIS", [](const Dataset& row) { return row.text("KOD") + " " + row.text("NAZWA"); });
    // A sort set before open applies on open, following the Polish alphabet without regard to
    // case.
    d.setSort("NAZWA DESC");
    d.open();
    EXPECT_EQ(names(d), (QStringList{"O'Brien", QString::fromUtf8("Łódź"), QString::fromUtf8("ŁOMŻA"),
                                     QString::fromUtf8("Kraków"), QString::fromUtf8("Gdańsk"), "50%_off"}))
        << "descending in the Polish alphabet: Ł between L and M, ó after o, any letter case";
    ASSERT_TRUE(d.locate("KOD", "30-001"));
    EXPECT_EQ(d.text("OPIS"), QString::fromUtf8("30-001 Kraków"));
    const Dataset::Bookmark mark = d.bookmark();
    d.first();
    // Changing the sort reorders the rows, yet the bookmark still finds the same row.
    d.setSort("KOD ASC");
    EXPECT_TRUE(d.bookmarkValid(mark));
    EXPECT_TRUE(d.gotoBookmark(mark));
    EXPECT_EQ(d.text("NAZWA"), QString::fromUtf8("Kraków"));
    EXPECT_GT(scrolls, 3);
    // setSort accepts only a plain order clause and throws DbError for anything else.
    EXPECT_THROW(d.setSort("KOD; DROP TABLE MIASTA"), DbError);
}

TEST_F(DatasetTest, fixed_condition_and_random_order)
{
    Dataset d(connection, "MIASTA");
    // The fixed condition joins two filters with ||, and equalsNoCase folds Polish case. Because
    // the order is random, results are sorted before they are compared.
    d.setCondition(Filter::in("KOD", {"90-001", "80-001"}) || Filter::equalsNoCase("NAZWA", QString::fromUtf8("łomża")));
    d.setRandomOrder(true);
    d.open();
    QStringList got = names(d);
    got.sort();
    EXPECT_EQ(got, (QStringList{QString::fromUtf8("Gdańsk"), QString::fromUtf8("ŁOMŻA"), QString::fromUtf8("Łódź")}));
}

TEST(FilterTest, conditions_from_options_are_read_only_in_their_simple_form)
{
    // parseCondition accepts only simple comparisons of allowed fields against quoted text, joined
    // by and/or with balanced brackets. It returns no value for an unquoted number, an unknown
    // field, unbalanced brackets, a trailing statement or a bare 1=1.
    const QStringList allowed = {"KRS", "NAZWA", "MIASTO"};
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"(KRS = '0000012345') or (KRS = '0000054321')", true},
        {"MIASTO = 'KRAKÓW' AND NAZWA LIKE 'FUNDACJA%'", true},
        {"(krs <> 'O''Brien')", true},
        {"KRS = '1'; DROP TABLE SLOW_OPP", false},
        {"KRS = 1", false},
        {"HASLO = 'x'", false},
        {"(KRS = '1'", false},
        {"KRS = '1' OR 1=1", false},
    };
    for (const Case& c : cases) {
        const auto filter = Filter::parseCondition(QString::fromUtf8(c.text), allowed);
        EXPECT_EQ(filter.has_value(), c.accepted) << c.text;
        if (filter) {
            // In an accepted condition the quoted values become bound parameters.
            EXPECT_FALSE(filter->sql().contains("= '") || filter->sql().contains("LIKE '"))
                << "values are bound, not written into SQL: " << c.text;
        }
    }
}

} // namespace

namespace {

TEST_F(DatasetTest, transactions_nest_and_an_inner_rollback_keeps_the_outer_work)
{
    {
        // An inner Transaction destroyed without commit rolls back only its own insert, and the
        // outer commit keeps the rest. An outer one destroyed uncommitted loses all its work, and
        // the depth returns to zero.
        Transaction outer(connection);
        connection.exec("INSERT INTO MIASTA (NAZWA) VALUES ('zewnętrzny')");
        {
            Transaction inner(connection);
            connection.exec("INSERT INTO MIASTA (NAZWA) VALUES ('wewnętrzny, wycofany')");
        }
        {
            Transaction inner(connection);
            connection.exec("INSERT INTO MIASTA (NAZWA) VALUES ('wewnętrzny')");
            inner.commit();
        }
        outer.commit();
    }
    {
        Transaction outer(connection);
        connection.exec("INSERT INTO MIASTA (NAZWA) VALUES ('wycofany z całością')");
    }
    EXPECT_EQ(connection.transactionDepth(), 0);
    Dataset d(connection, "MIASTA");
    // "wn" occurs in both kept names and in the rolled-back inner one, so only rows that survived
    // are listed.
    d.setCondition(Filter::contains("NAZWA", "wn"));
    d.open();
    EXPECT_EQ(names(d), (QStringList{QString::fromUtf8("zewnętrzny"), QString::fromUtf8("wewnętrzny")}));
}

} // namespace

namespace {

TEST_F(DatasetTest, dates_are_stored_as_text_and_any_row_can_be_read_for_a_grid)
{
    connection.exec("CREATE TABLE OSOBY (ID INTEGER PRIMARY KEY, DATA_UR DATETIME)");
    Dataset d(connection, "OSOBY");
    int changes = 0;
    // afterRowsChanged fires on open and on each posted append.
    d.afterRowsChanged = [&changes](Dataset&) { ++changes; };
    d.addCalcField("ROK", [](const Dataset& row) { return row.asDateTime("DATA_UR").date().year(); });
    d.open();
    d.append();
    // A date-only value is stored as text with a zero time.
    d.setValue("DATA_UR", QDate(1980, 2, 29));
    d.post();
    d.append();
    d.setValue("DATA_UR", QDateTime(QDate(2001, 12, 31), QTime(13, 5, 9)));
    d.post();
    d.append();
    // A row posted without a date stores NULL, which group_concat skips, and reads back as an
    // invalid QDateTime.
    d.post();
    EXPECT_EQ(changes, 4) << "open and three appends";
    QSqlQuery q = connection.exec("SELECT group_concat(DATA_UR, '|') FROM OSOBY");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "1980-02-29 00:00:00|2001-12-31 13:05:09");
    // valueAt reads a row by zero-based index, calculated fields included, without moving the
    // cursor.
    EXPECT_EQ(d.valueAt(0, "ROK").toInt(), 1980);
    EXPECT_EQ(d.valueAt(1, "DATA_UR").toString(), "2001-12-31 13:05:09");
    EXPECT_EQ(d.recNo(), 3) << "reading other rows does not move";
    EXPECT_FALSE(d.asDateTime("DATA_UR").isValid());
    d.setRecNo(1);
    EXPECT_EQ(d.asDateTime("DATA_UR"), QDateTime(QDate(1980, 2, 29), QTime(0, 0)));
    // equals with a QDateTime compares against the same stored text, so exactly one row matches.
    d.setFilter(Filter::equals("DATA_UR", QDateTime(QDate(2001, 12, 31), QTime(13, 5, 9))));
    d.setFiltered(true);
    EXPECT_EQ(d.recordCount(), 1);
}

} // namespace

TEST_F(DatasetTest, listeners_hear_of_moves_new_rows_and_closing)
{
    Dataset d(connection, "MIASTA");
    QList<Dataset::Change> heard;
    // listen returns a handle that unlisten takes.
    const int handle = d.listen([&](Dataset&, Dataset::Change change) { heard << change; });
    d.open();
    // open reports Rows and then Moved.
    EXPECT_EQ(heard, (QList<Dataset::Change>{Dataset::Change::Rows, Dataset::Change::Moved}));
    heard.clear();
    // moveBy past the end stops at the last row, row 6, and still reports Moved.
    d.moveBy(100);
    EXPECT_EQ(heard, QList<Dataset::Change>{Dataset::Change::Moved}) << "moving past the end still moves";
    EXPECT_EQ(d.recNo(), 6);
    heard.clear();
    d.edit();
    d.setValue("NAZWA", "Opole");
    d.post();
    // Posting an edit reports only Rows.
    EXPECT_EQ(heard, QList<Dataset::Change>{Dataset::Change::Rows}) << "a changed row is shown anew";
    heard.clear();
    d.close();
    EXPECT_EQ(heard, QList<Dataset::Change>{Dataset::Change::Closed});
    heard.clear();
    // After unlisten, no further changes reach the callback.
    d.unlisten(handle);
    d.open();
    EXPECT_TRUE(heard.isEmpty());
}
