/*
 * Wraps one named Qt SQLite connection. open registers the connection under a name unique to each
 * object. It then installs the Polish collations and case functions on the native sqlite3 handle,
 * turns foreign keys on and probes sqlite_master, closing again if any of these steps fails. exec
 * prepares, binds positionally and runs each statement, turning Qt errors into DbError with the
 * engine code. begin, commit and rollback share a depth counter: the outermost level uses the
 * driver's transaction and deeper levels use savepoints named after the depth, so calls must pair
 * in reverse order. Free helpers check, remove and replace database files.
 */
#include "platform/db/sql_connection.h"

#include <QAtomicInteger>
#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace davevo::db {

namespace {

// Shared by every SqlConnection; each one takes the next number for its Qt connection name.
QAtomicInteger<int> connectionCounter;

// The length comes from sqlite3_value_bytes, called after sqlite3_value_text, so it is the byte
// count of the UTF-8 text just produced and no closing zero is needed.
QString textArgument(sqlite3_value* value)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return QString::fromUtf8(bytes, sqlite3_value_bytes(value));
}

// Collation callback, whose texts are not zero-terminated. Both sides are case-folded and then
// compared by UTF-16 code units, so "Łódź" and "ŁÓDŹ" give 0, but the order is not the Polish
// alphabet.
int compareNoCase(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    const QString left = foldCase(QString::fromUtf8(static_cast<const char*>(a), lengthA));
    const QString right = foldCase(QString::fromUtf8(static_cast<const char*>(b), lengthB));
    return left.compare(right);
}

// Sorting in the Polish alphabet (ą after a, ł after l, ...), without regard to case.
int comparePolish(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    // Built once per thread on the first call and then reused; with numeric mode off, "a10" sorts
    // before "a2".
    thread_local const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Polish, QLocale::Poland)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        return c;
    }();
    return collator.compare(QString::fromUtf8(static_cast<const char*>(a), lengthA),
                            QString::fromUtf8(static_cast<const char*>(b), lengthB));
}

void setTextResult(sqlite3_context* context, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is destroyed when this function
    // returns.
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void upperFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // NULL stays NULL, so PL_UPPER(col) LIKE ... is not true for a row with no value; other values
    // are read as text.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    setTextResult(context, textArgument(arguments[0]).toUpper());
}

void lowerFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    setTextResult(context, textArgument(arguments[0]).toLower());
}

sqlite3* nativeHandle(const QSqlDatabase& database)
{
    // The driver hands out the handle inside a QVariant; any type other than sqlite3* gives null,
    // which registerFunctions reports as an error.
    const QVariant handle = database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

void registerFunctions(const QSqlDatabase& database)
{
    sqlite3* handle = nativeHandle(database);
    if (!handle)
        throw DbError(QStringLiteral("The SQLite driver gives no native handle."));
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // Each registration runs only while the ones before it succeeded, so rc holds the first
    // failure and sqlite3_errmsg describes that one.
    int rc = sqlite3_create_collation(handle, "PL_NOCASE", SQLITE_UTF8, nullptr, compareNoCase);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_collation(handle, "PL_SORT", SQLITE_UTF8, nullptr, comparePolish);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(handle, "PL_UPPER", 1, flags, nullptr, upperFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(handle, "PL_LOWER", 1, flags, nullptr, lowerFunction, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(handle)));
}

QString errorText(const QSqlError& error)
{
    // Prefers the engine's own message and falls back to Qt's text when the driver gave none.
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.text();
    return text;
}

DbError engineError(const QSqlError& error)
{
    // nativeErrorCode is a string; toInt gives 0 for a non-number, which DbError treats as an
    // error that is not the engine's.
    return DbError(errorText(error), error.nativeErrorCode().toInt());
}

} // namespace

QString foldCase(const QString& text)
{
    return text.toCaseFolded();
}

bool isDatabaseFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Sixteen bytes are compared; a shorter file reads fewer bytes and so compares unequal.
    static const QByteArray header("SQLite format 3", 16); // with its closing zero byte
    return file.read(header.size()) == header;
}

bool removeDatabaseFile(const QString& path)
{
    bool removed = true;
    // The empty suffix stands for the main file. Missing files count as removed, and one file that
    // cannot be deleted still lets the others be tried.
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString file = path + QLatin1String(suffix);
        if (QFileInfo::exists(file) && !QFile::remove(file))
            removed = false;
    }
    return removed;
}

namespace {

bool syncPath(const QString& path, int flags)
{
    // Opens the path only to fsync it; O_DIRECTORY allows this for a folder, so its entries reach
    // the disk. Gives false when either the open or the fsync fails.
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

void moveDatabaseIntoPlace(const QString& from, const QString& target)
{
    // Builds the error without throwing; the callers throw it right after the failing call, while
    // errno still belongs to that call.
    const auto fail = [&](const QString& why) {
        return DbError(QStringLiteral("Cannot put %1 in place of %2: %3").arg(from, target, why));
    };
    // The source's content is flushed before the rename, so the renamed target can never point to
    // data that has not been written.
    if (!syncPath(from, O_RDONLY))
        throw fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) != 0)
        throw fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The new name itself lasts once the folder is on the disk.
    syncPath(QFileInfo(target).absolutePath(), O_RDONLY | O_DIRECTORY);
}

QString quoteIdentifier(const QString& name)
{
    // Accepts only ASCII letters, digits and underscore, not starting with a digit; "Name 2"
    // throws. The double quotes let a keyword such as "order" serve as a name.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw DbError(QStringLiteral("Not a valid name: %1").arg(name));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

SqlConnection::SqlConnection()
    : name_(QStringLiteral("davevo_db_%1").arg(connectionCounter.fetchAndAddRelaxed(1) + 1))
{
}

SqlConnection::~SqlConnection()
{
    close();
}

void SqlConnection::open(const QString& path, Mode mode)
{
    // Closes any earlier file, so the same Qt name can be added again.
    close();
    if (mode == Mode::ReadOnly && !QFileInfo(path).isFile())
        throw DbError(QStringLiteral("The database file does not exist: %1").arg(path));
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    database.setDatabaseName(path);
    if (mode == Mode::ReadOnly)
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!database.open()) {
        // The error is read before the handle is dropped, and the local copy is reset so that no
        // QSqlDatabase is still using the name when removeDatabase runs.
        const DbError error = engineError(database.lastError());
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        throw error;
    }
    // Set before the checks, so the close() in the catch clears it again.
    path_ = path;
    try {
        registerFunctions(database);
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // Fails on a file that is not an SQLite database at all.
        exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (...) {
        close();
        throw;
    }
}

void SqlConnection::close()
{
    // A name that was never opened or is already closed returns here, so close can be called
    // again, as the destructor does.
    if (!QSqlDatabase::contains(name_))
        return;
    {
        // This copy ends with the block, before removeDatabase, so the connection is no longer in
        // use when it is removed.
        QSqlDatabase database = QSqlDatabase::database(name_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name_);
    path_.clear();
    // The depth restarts at 0 for the next open.
    depth_ = 0;
}

bool SqlConnection::isOpen() const
{
    // contains is checked first, so a name that was never opened simply gives false.
    return QSqlDatabase::contains(name_) && QSqlDatabase::database(name_, false).isOpen();
}

QSqlDatabase SqlConnection::database() const
{
    if (!QSqlDatabase::contains(name_))
        throw DbError(QStringLiteral("The database is not open."));
    return QSqlDatabase::database(name_, false);
}

QSqlQuery SqlConnection::exec(const QString& sql, const QVariantList& values) const
{
    QSqlQuery query(database());
    // Forward-only, since the results are read in one pass. Values bind by position, so they must
    // follow the order of the "?" marks.
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw engineError(query.lastError());
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw engineError(query.lastError());
    return query;
}

QStringList SqlConnection::tables() const
{
    QStringList names;
    QSqlQuery query = exec(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QStringList SqlConnection::columns(const QString& table) const
{
    QStringList names;
    QSqlQuery query = exec(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    while (query.next())
        names << query.value(0).toString();
    return names;
}

bool SqlConnection::hasColumn(const QString& table, const QString& column) const
{
    // Compares the folded forms, so "NAZWA" finds "nazwa" the way PL_NOCASE would.
    const QString folded = foldCase(column);
    for (const QString& name : columns(table))
        if (foldCase(name) == folded)
            return true;
    return false;
}

void SqlConnection::begin()
{
    // Trace: begin at depth 0 opens the transaction (depth 1); another begin runs SAVEPOINT level1
    // (depth 2); commit at depth 2 runs RELEASE level1 (depth 1); commit at depth 1 commits.
    if (depth_ == 0) {
        if (!database().transaction())
            throw engineError(database().lastError());
    } else {
        exec(QStringLiteral("SAVEPOINT level%1").arg(depth_));
    }
    ++depth_;
}

void SqlConnection::commit()
{
    if (depth_ == 0)
        throw DbError(QStringLiteral("No transaction to commit."));
    if (depth_ == 1) {
        if (!database().commit())
            throw engineError(database().lastError());
    } else {
        exec(QStringLiteral("RELEASE level%1").arg(depth_ - 1));
    }
    --depth_;
}

void SqlConnection::rollback()
{
    if (depth_ == 0)
        return;
    // The depth drops before the statements run, so even a failing statement leaves the counter at
    // the level being left. ROLLBACK TO keeps its savepoint, so the RELEASE afterwards removes it.
    --depth_;
    if (depth_ == 0) {
        database().rollback();
    } else {
        exec(QStringLiteral("ROLLBACK TO level%1").arg(depth_));
        exec(QStringLiteral("RELEASE level%1").arg(depth_));
    }
}

Transaction::~Transaction()
{
    // Rolls back exactly the one level that the constructor's begin() opened.
    if (!done_)
        connection_.rollback();
}

void Transaction::commit()
{
    // done_ is set only after the commit succeeds; when commit throws, the destructor still rolls
    // back.
    connection_.commit();
    done_ = true;
}

} // namespace davevo::db
