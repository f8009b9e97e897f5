#pragma once

// One connection to an SQLite database file through Qt SQL, with what every
// connection of the program needs: foreign keys on, and the Polish-aware
// case-insensitive comparison registered (collation PL_NOCASE, functions
// PL_UPPER and PL_LOWER), so that "Łódź", "ŁÓDŹ" and "łódź" compare equal,
// and the collation PL_SORT that orders texts in the Polish alphabet.

#include "platform/db/db_error.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace davevo::db {

class SqlConnection {
public:
    enum class Mode { ReadWrite, ReadOnly };

    SqlConnection();
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // Opens the file (ReadWrite creates a missing file). Throws DbError.
    void open(const QString& path, Mode mode = Mode::ReadWrite);
    void close();
    bool isOpen() const;
    QString path() const { return path_; }

    // The Qt connection name, for datasets and queries on this connection.
    QString name() const { return name_; }
    QSqlDatabase database() const;

    // Runs one statement with bound values; throws DbError on failure.
    QSqlQuery exec(const QString& sql, const QVariantList& values = {}) const;

    // Table names as stored in the file (without SQLite's own tables), and
    // the column names of one table in their order.
    QStringList tables() const;
    QStringList columns(const QString& table) const;
    bool hasColumn(const QString& table, const QString& column) const;

    // Transactions nest: an inner one is a savepoint of the outer one, so
    // code that writes in a transaction can be called inside another.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return depth_; }

private:
    QString name_;
    QString path_;
    int depth_ = 0;
};

// Commits on commit(), rolls back when it ends without one (an exception).
class Transaction {
public:
    explicit Transaction(SqlConnection& connection) : connection_(connection) { connection_.begin(); }
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    SqlConnection& connection_;
    bool done_ = false;
};

// The text folded the way PL_NOCASE compares it (all Polish letters included).
QString foldCase(const QString& text);

// Whether the file begins as every SQLite database file begins. Only reads,
// so a file that is something else is left exactly as it was.
bool isDatabaseFile(const QString& path);

// Removes a database file with the journal and log files the engine keeps
// beside it; true when none of them is left.
bool removeDatabaseFile(const QString& path);

// Puts a finished database file in the place of `target` (replacing an empty
// one) in one step, its content on the disk first: after a power cut the
// target is either as it was or complete. Throws DbError.
void moveDatabaseIntoPlace(const QString& from, const QString& target);

// Quotes a name from code (table or column) for SQL; refuses anything that
// is not a plain identifier, so no outside text can become SQL.
QString quoteIdentifier(const QString& name);

} // namespace davevo::db
