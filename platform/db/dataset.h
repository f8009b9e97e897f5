#pragma once

// A dataset over one table: the rows the current statement selects, held in
// memory (a static cursor), a current row, locate, a typed filter and sort,
// append/edit/post/cancel/delete, bookmarks and calculated fields. This is
// what the registers, browsers and e-filing windows work through.
//
// Rows are identified by SQLite's rowid; every value is bound. Engine errors
// are thrown as DbError.

#include "platform/db/db_error.h"
#include "platform/db/filter.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace davevo::db {

class SqlConnection;

// The stored form of a value: dates and date-times as "yyyy-mm-dd hh:mm:ss",
// everything else as it is.
QVariant toStorage(const QVariant& value);
// A stored date-time text read back; invalid for an empty or other text.
QDateTime storedDateTime(const QVariant& value);

struct LocateOptions {
    bool caseInsensitive = false; // letter case ignored (Polish letters too)
    bool partialKey = false;      // the row's value starts with the given one
};

class Dataset {
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Bookmark = qint64;
    static constexpr Bookmark NoBookmark = -1;

    Dataset(SqlConnection& connection, const QString& table);
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    SqlConnection& connection() const { return connection_; }
    QString table() const { return table_; }

    // The fixed part of the statement (what a query over the table selects);
    // applied on the next open.
    void setCondition(const Filter& condition) { condition_ = condition; }
    const Filter& condition() const { return condition_; }
    // Rows in random order (a freshly shuffled list at every open).
    void setRandomOrder(bool random) { randomOrder_ = random; }
    // "COL ASC", "COL DESC" or a comma-separated list of those; empty is the
    // table's own order. Texts sort in the Polish alphabet, any letter case.
    // Reselects when open.
    void setSort(const QString& sort);
    QString sort() const { return sort_; }

    // The user's filter; takes effect while filtered() is set. Reselects
    // when open; the first row becomes current.
    void setFilter(const Filter& filter);
    const Filter& filter() const { return filter_; }
    void setFiltered(bool filtered);
    bool filtered() const { return filtered_; }

    void open();
    void close();
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    // Reselects the rows, keeping the current row when it is still there.
    void refresh();

    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    // 1-based number of the current row; 0 when there is none.
    int recNo() const { return rows_.isEmpty() ? 0 : current_ + 1; }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveBy(int distance);

    QStringList fieldNames() const { return columns_; }
    bool hasField(const QString& name) const;
    QVariant value(const QString& name) const;
    QString text(const QString& name) const { return value(name).toString(); }
    // A date-time column ("yyyy-mm-dd hh:mm:ss"); invalid when empty.
    QDateTime asDateTime(const QString& name) const { return storedDateTime(value(name)); }
    int asInt(const QString& name) const { return value(name).toInt(); }
    double asDouble(const QString& name) const { return value(name).toDouble(); }

    // Any row by its 0-based position, without moving (for grids).
    QVariant valueAt(int row, const QString& name) const;
    // Makes the row at the 1-based position current.
    void setRecNo(int recNo);

    // Changes of the current row: append() or edit(), setValue(), post().
    // Dates and date-times are stored as the text "yyyy-mm-dd hh:mm:ss".
    void append();
    void edit();
    void setValue(const QString& name, const QVariant& value);
    void post();
    void cancel();
    void remove();

    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark bookmark) const;
    bool gotoBookmark(Bookmark bookmark);

    // Makes the first row (from the first) with the given values current.
    bool locate(const QStringList& columns, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& column, const QVariant& value, LocateOptions options = {})
    {
        return locate(QStringList{column}, QVariantList{value}, options);
    }

    // A calculated field: computed from the current row when read.
    void addCalcField(const QString& name, std::function<QVariant(const Dataset&)> compute);
    // Called after the current row changed (moves, locate, open, filter).
    std::function<void(Dataset&)> afterScroll;
    // Called after the rows were selected anew or a row was added, changed
    // or deleted (a grid shows the rows again).
    std::function<void(Dataset&)> afterRowsChanged;

    // Views of the rows (grids) follow the dataset here, beside the two
    // hooks above: each listener hears of moves of the current row, of the
    // rows shown anew (as afterRowsChanged) and of closing. listen() answers
    // the handle that unlisten() takes.
    enum class Change { Moved, Rows, Closed };
    using Listener = std::function<void(Dataset&, Change)>;
    int listen(Listener listener);
    void unlisten(int handle);

private:
    struct Row {
        qint64 rowid = -1;
        QVector<QVariant> values;
    };

    void requireActive() const;
    void select();
    Row readRow(qint64 rowid) const;
    int columnIndex(const QString& name) const;
    void setCurrent(int index);
    void scrolled();
    void rowsChanged();
    void notify(Change change);
    bool valueMatches(const QVariant& stored, const QVariant& wanted, LocateOptions options) const;

    SqlConnection& connection_;
    QString table_;
    Filter condition_;
    Filter filter_;
    bool filtered_ = false;
    bool randomOrder_ = false;
    QString sort_;
    QString orderBy_;

    State state_ = State::Inactive;
    QStringList columns_;
    QHash<QString, int> columnIndex_;
    QVector<Row> rows_;
    int current_ = 0;
    bool bof_ = true;
    bool eof_ = true;

    QVector<QVariant> buffer_;
    QSet<int> changed_;

    QHash<QString, std::function<QVariant(const Dataset&)>> calcFields_;
    QMap<int, Listener> listeners_;
    int nextListener_ = 1;
};

} // namespace davevo::db
