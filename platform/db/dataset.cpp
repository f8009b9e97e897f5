/*
 * Holds the rows of one table in memory, each tagged with its rowid, with a current-row cursor and
 * the states Inactive, Browse, Edit and Insert. select reads rows_ under the fixed condition, the
 * optional filter and the sort, and the navigation calls move current_ and notify listeners.
 * Editing follows append or edit, then setValue into buffer_ (recording changed_), then post,
 * which writes only the changed columns by rowid and re-reads that row; any navigation posts
 * pending edits first. open must precede navigation and editing, which throw through requireActive
 * otherwise.
 */
#include "platform/db/dataset.h"

#include "platform/db/sql_connection.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace davevo::db {

namespace {

// The rowid is selected first under this alias, so query column 0 is the rowid and table columns
// start at 1.
const QString rowidAlias = QStringLiteral("__rowid__");

// Field lookups ignore letter case because every name is upper-cased before use as a map key.
QString key(const QString& name)
{
    return name.toUpper();
}

} // namespace

// Dates are stored as text in the same layout storedDateTime reads first; an invalid date or
// date-time becomes a null value.
QVariant toStorage(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().isValid() ? QVariant(value.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")))
                                        : QVariant();
    case QMetaType::QDateTime:
        return value.toDateTime().isValid()
                   ? QVariant(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")))
                   : QVariant();
    default:
        return value;
    }
}

// Tries the stored layout, then ISO 8601, then a bare date taken as the start of that day; empty
// or unreadable text gives an invalid QDateTime.
QDateTime storedDateTime(const QVariant& value)
{
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return QDateTime();
    QDateTime result = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!result.isValid())
        result = QDateTime::fromString(text, Qt::ISODate);
    if (!result.isValid()) {
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            result = date.startOfDay();
    }
    return result;
}

Dataset::Dataset(SqlConnection& connection, const QString& table)
    : connection_(connection), table_(table)
{
    quoteIdentifier(table_);
}

// Every piece is checked before sort_ and orderBy_ change, so a rejected sort leaves the previous
// one in force. Example: "NAME desc, ID" gives two parts, DESC and ASC; "A B C" throws. An empty
// text clears the sort, and select then orders by rowid alone.
void Dataset::setSort(const QString& sort)
{
    QStringList parts;
    for (const QString& piece : sort.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList words = piece.simplified().split(QLatin1Char(' '));
        if (words.isEmpty() || words.size() > 2)
            throw DbError(QStringLiteral("Not a valid sort: %1").arg(sort));
        QString direction = QStringLiteral("ASC");
        if (words.size() == 2) {
            direction = words[1].toUpper();
            if (direction != QLatin1String("ASC") && direction != QLatin1String("DESC"))
                throw DbError(QStringLiteral("Not a valid sort: %1").arg(sort));
        }
        // Texts sort in the Polish alphabet; numbers are not affected by the collation.
        parts << quoteIdentifier(words[0]) + QStringLiteral(" COLLATE PL_SORT ") + direction;
    }
    sort_ = sort;
    orderBy_ = parts.join(QStringLiteral(", "));
    if (active())
        refresh();
}

void Dataset::setFilter(const Filter& filter)
{
    filter_ = filter;
    // While filtering is off the new filter is only stored, to be used when setFiltered(true)
    // reselects.
    if (active() && filtered_) {
        select();
        setCurrent(0);
    }
}

void Dataset::setFiltered(bool filtered)
{
    if (filtered_ == filtered)
        return;
    filtered_ = filtered;
    if (active()) {
        select();
        setCurrent(0);
    }
}

void Dataset::open()
{
    if (active())
        return;
    select();
    state_ = State::Browse;
    setCurrent(0);
}

void Dataset::close()
{
    const bool wasActive = active();
    state_ = State::Inactive;
    rows_.clear();
    buffer_.clear();
    changed_.clear();
    current_ = 0;
    bof_ = eof_ = true;
    // Listeners hear Closed only when the dataset was open.
    if (wasActive)
        notify(Change::Closed);
}

void Dataset::refresh()
{
    requireActive();
    // Pending edits are discarded, not posted.
    if (state_ != State::Browse)
        cancel();
    const Bookmark mark = bookmark();
    select();
    // The rowid bookmark survives the reselect; when that row is gone or there was none, the first
    // row becomes current.
    if (!gotoBookmark(mark))
        setCurrent(0);
}

void Dataset::requireActive() const
{
    if (!active())
        throw DbError(QStringLiteral("The dataset %1 is not open.").arg(table_));
}

void Dataset::select()
{
    // condition_ always applies; filter_ is joined to it only while filtered_ is set.
    Filter where = condition_;
    if (filtered_)
        where = where && filter_;
    QString sql = QStringLiteral("SELECT rowid AS %1, * FROM %2").arg(rowidAlias, quoteIdentifier(table_));
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.sql();
    // Adding rowid after the sort columns gives rows with equal sort values a fixed order between
    // reads.
    if (randomOrder_)
        sql += QStringLiteral(" ORDER BY RANDOM()");
    else if (!orderBy_.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy_ + QStringLiteral(", rowid");
    else
        sql += QStringLiteral(" ORDER BY rowid");
    QSqlQuery query = connection_.exec(sql, where.values());
    const QSqlRecord record = query.record();
    columns_.clear();
    columnIndex_.clear();
    // Starting at 1 leaves the rowid out, so a column's position in Row::values is its query
    // position minus one.
    for (int i = 1; i < record.count(); ++i) {
        columns_ << record.fieldName(i);
        columnIndex_.insert(key(record.fieldName(i)), i - 1);
    }
    // rows_ is replaced only after every row has been read.
    QVector<Row> rows;
    const int width = int(columns_.size());
    while (query.next()) {
        Row row;
        row.rowid = query.value(0).toLongLong();
        row.values.resize(width);
        for (int i = 0; i < width; ++i)
            row.values[i] = query.value(i + 1);
        rows.push_back(std::move(row));
    }
    rows_ = std::move(rows);
    rowsChanged();
}

Dataset::Row Dataset::readRow(qint64 rowid) const
{
    QSqlQuery query = connection_.exec(
        QStringLiteral("SELECT rowid AS %1, * FROM %2 WHERE rowid = ?").arg(rowidAlias, quoteIdentifier(table_)),
        {rowid});
    Row row;
    if (!query.next())
        throw DbError(QStringLiteral("The row was not found in %1.").arg(table_));
    row.rowid = query.value(0).toLongLong();
    // Reads as many values as the last select found columns, assuming the table layout has not
    // changed since.
    for (int i = 0; i < columns_.size(); ++i)
        row.values.push_back(query.value(i + 1));
    return row;
}

int Dataset::columnIndex(const QString& name) const
{
    return columnIndex_.value(key(name), -1);
}

bool Dataset::hasField(const QString& name) const
{
    return columnIndex(name) >= 0 || calcFields_.contains(key(name));
}

void Dataset::setCurrent(int index)
{
    if (rows_.isEmpty()) {
        current_ = 0;
        bof_ = eof_ = true;
    } else {
        // Out-of-range indexes are clamped: with 5 rows, 9 gives 4 and -1 gives 0. Listeners are
        // told even when the row did not change.
        current_ = std::clamp(index, 0, int(rows_.size()) - 1);
        bof_ = eof_ = false;
    }
    scrolled();
}

void Dataset::scrolled()
{
    if (afterScroll)
        afterScroll(*this);
    notify(Change::Moved);
}

void Dataset::rowsChanged()
{
    if (afterRowsChanged)
        afterRowsChanged(*this);
    notify(Change::Rows);
}

void Dataset::notify(Change change)
{
    // A listener may stop listening (or start) while it is told.
    const QMap<int, Listener> listeners = listeners_;
    // Because the copy is iterated, a listener added during the loop is first called on the next
    // notification.
    for (auto it = listeners.begin(); it != listeners.end(); ++it)
        if (listeners_.contains(it.key()))
            it.value()(*this, change);
}

// Handles only grow and are never reused; QMap keeps listeners called in the order they were
// added.
int Dataset::listen(Listener listener)
{
    const int handle = nextListener_++;
    listeners_.insert(handle, std::move(listener));
    return handle;
}

void Dataset::unlisten(int handle) { listeners_.remove(handle); }

QVariant Dataset::valueAt(int row, const QString& name) const
{
    if (row < 0 || row >= rows_.size())
        return QVariant();
    // The current row goes through value(), so a pending edit buffer is seen.
    if (row == current_ || calcFields_.contains(key(name))) {
        if (row == current_)
            return value(name);
        // A calculated field of another row: computed with that row current.
        Dataset& self = const_cast<Dataset&>(*this);
        // current_ is switched directly without scrolled(), so listeners see no movement while the
        // calculated field runs.
        const int keep = current_;
        self.current_ = row;
        const QVariant result = value(name);
        self.current_ = keep;
        return result;
    }
    const int index = columnIndex(name);
    if (index < 0)
        throw DbError(QStringLiteral("The field %1 is not in %2.").arg(name, table_));
    return rows_[row].values[index];
}

void Dataset::setRecNo(int recNo)
{
    requireActive();
    if (state_ != State::Browse)
        post();
    // recNo counts from 1.
    setCurrent(recNo - 1);
}

void Dataset::first()
{
    requireActive();
    if (state_ != State::Browse)
        post();
    setCurrent(0);
}

void Dataset::last()
{
    requireActive();
    if (state_ != State::Browse)
        post();
    setCurrent(int(rows_.size()) - 1);
}

void Dataset::next()
{
    moveBy(1);
}

void Dataset::prior()
{
    moveBy(-1);
}

void Dataset::moveBy(int distance)
{
    requireActive();
    if (state_ != State::Browse)
        post();
    // With no rows, or a zero step, nothing moves and no listener is told.
    if (rows_.isEmpty() || distance == 0)
        return;
    const int target = current_ + distance;
    const int before = current_;
    // Past the end the last row stays current and eof_ is set. Example: 3 rows, current 2, next
    // gives target 3, so current stays 2, eof_ becomes true and no scroll is reported.
    if (target >= rows_.size()) {
        current_ = int(rows_.size()) - 1;
        bof_ = false;
        eof_ = true;
        // Moving past the end still makes the last row current.
        if (current_ != before)
            scrolled();
        return;
    }
    if (target < 0) {
        current_ = 0;
        bof_ = true;
        eof_ = false;
        if (current_ != before)
            scrolled();
        return;
    }
    current_ = target;
    bof_ = eof_ = false;
    scrolled();
}

QVariant Dataset::value(const QString& name) const
{
    // A calculated field is looked up first and so hides a stored column of the same name.
    const auto calc = calcFields_.constFind(key(name));
    if (calc != calcFields_.constEnd())
        return (*calc)(*this);
    const int index = columnIndex(name);
    if (index < 0)
        throw DbError(QStringLiteral("The field %1 is not in %2.").arg(name, table_));
    // While editing or inserting, reads come from the buffer.
    if (state_ == State::Edit || state_ == State::Insert)
        return buffer_[index];
    if (!active() || rows_.isEmpty())
        return QVariant();
    return rows_[current_].values[index];
}

void Dataset::append()
{
    requireActive();
    if (state_ != State::Browse)
        post();
    // The new row starts with every value null and is not in rows_ until post.
    buffer_ = QVector<QVariant>(columns_.size());
    changed_.clear();
    state_ = State::Insert;
}

void Dataset::edit()
{
    requireActive();
    // Calling edit while already editing or inserting keeps the current buffer.
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (rows_.isEmpty())
        throw DbError(QStringLiteral("There is no row to edit in %1.").arg(table_));
    buffer_ = rows_[current_].values;
    changed_.clear();
    state_ = State::Edit;
}

void Dataset::setValue(const QString& name, const QVariant& value)
{
    if (state_ != State::Edit && state_ != State::Insert)
        throw DbError(QStringLiteral("The dataset %1 is not being edited.").arg(table_));
    const int index = columnIndex(name);
    if (index < 0)
        throw DbError(QStringLiteral("The field %1 is not in %2.").arg(name, table_));
    // The column is marked changed even when the new value equals the old one.
    buffer_[index] = toStorage(value);
    changed_.insert(index);
}

void Dataset::post()
{
    if (state_ == State::Browse || state_ == State::Inactive)
        return;
    QStringList names;
    QVariantList values;
    QList<int> indexes(changed_.begin(), changed_.end());
    // Sorting gives the SQL a fixed column order and keeps names and values paired.
    std::sort(indexes.begin(), indexes.end());
    for (int index : indexes) {
        names << quoteIdentifier(columns_[index]);
        values << buffer_[index];
    }
    bool updated = false;
    if (state_ == State::Insert) {
        QString sql;
        // With no changed column the table's defaults fill the whole row.
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table_));
        } else {
            QStringList marks;
            for (qsizetype i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteIdentifier(table_), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        QSqlQuery query = connection_.exec(sql, values);
        const qint64 rowid = query.lastInsertId().toLongLong();
        // Reading the row back picks up the defaults and generated values; it is added at the end
        // whatever the sort or filter, and becomes current.
        rows_.push_back(readRow(rowid));
        state_ = State::Browse;
        rowsChanged();
        setCurrent(int(rows_.size()) - 1);
    } else {
        const qint64 rowid = rows_[current_].rowid;
        // An edit with no changed column runs no SQL and tells no listener about rows.
        updated = !names.isEmpty();
        if (updated) {
            QStringList sets;
            for (const QString& name : names)
                sets << name + QStringLiteral(" = ?");
            // The rowid parameter is appended last to match the WHERE placeholder.
            connection_.exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                 .arg(quoteIdentifier(table_), sets.join(QStringLiteral(", "))),
                             values + QVariantList{rowid});
            rows_[current_] = readRow(rowid);
        }
        state_ = State::Browse;
    }
    buffer_.clear();
    changed_.clear();
    // Insert already reported its row change above, so only an update reports here.
    if (updated)
        rowsChanged();
}

void Dataset::cancel()
{
    if (state_ == State::Edit || state_ == State::Insert)
        state_ = State::Browse;
    buffer_.clear();
    changed_.clear();
}

void Dataset::remove()
{
    requireActive();
    // An unposted insert is just dropped; no row is deleted.
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    // Any pending edit is discarded before the current row is deleted.
    cancel();
    if (rows_.isEmpty())
        throw DbError(QStringLiteral("There is no row to delete in %1.").arg(table_));
    connection_.exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(table_)),
                     {rows_[current_].rowid});
    rows_.removeAt(current_);
    rowsChanged();
    // Clamping moves to the new last row when the last one was deleted: 3 rows, current 2, leaves
    // 2 rows and current 1.
    setCurrent(current_);
}

Dataset::Bookmark Dataset::bookmark() const
{
    if (!active() || rows_.isEmpty())
        return NoBookmark;
    return rows_[current_].rowid;
}

bool Dataset::bookmarkValid(Bookmark bookmark) const
{
    for (const Row& row : rows_)
        if (row.rowid == bookmark)
            return true;
    return false;
}

bool Dataset::gotoBookmark(Bookmark bookmark)
{
    requireActive();
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i].rowid == bookmark) {
            // Pending edits are posted only when the row is found; otherwise nothing changes.
            if (state_ != State::Browse)
                post();
            setCurrent(i);
            return true;
        }
    }
    return false;
}

bool Dataset::valueMatches(const QVariant& stored, const QVariant& wanted, LocateOptions options) const
{
    // Values compare as text; a null wanted value matches only null. Example: stored "ABCD" with
    // "ab" matches when both caseInsensitive and partialKey are set.
    if (wanted.isNull())
        return stored.isNull();
    if (stored.isNull())
        return false;
    QString have = stored.toString();
    QString want = wanted.toString();
    if (options.caseInsensitive) {
        have = foldCase(have);
        want = foldCase(want);
    }
    return options.partialKey ? have.startsWith(want) : have == want;
}

bool Dataset::locate(const QStringList& columns, const QVariantList& values, LocateOptions options)
{
    requireActive();
    if (columns.size() != values.size())
        throw DbError(QStringLiteral("Locate needs one value per field."));
    // All fields are checked before the scan, so an unknown name throws even when an earlier row
    // would match.
    QVector<int> indexes;
    for (const QString& column : columns) {
        const int index = columnIndex(column);
        if (index < 0)
            throw DbError(QStringLiteral("The field %1 is not in %2.").arg(column, table_));
        indexes << index;
    }
    // The first matching row in the current order becomes current; pending edits are posted only
    // when one matches.
    for (int i = 0; i < rows_.size(); ++i) {
        bool all = true;
        for (int c = 0; c < indexes.size() && all; ++c)
            all = valueMatches(rows_[i].values[indexes[c]], values[c], options);
        if (all) {
            if (state_ != State::Browse)
                post();
            setCurrent(i);
            return true;
        }
    }
    return false;
}

// A calculated field of the same name, in any letter case, is replaced; the function runs on every
// read.
void Dataset::addCalcField(const QString& name, std::function<QVariant(const Dataset&)> compute)
{
    calcFields_.insert(key(name), std::move(compute));
}

} // namespace davevo::db
