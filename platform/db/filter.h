#pragma once

// A condition over the columns of one table, built from typed terms. The SQL
// text holds only column names from code and "?" placeholders; every value is
// bound. Text searches fold letter case for Polish letters too, and take the
// typed text literally (%, _ and \ are escaped).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace davevo::db {

class Filter {
public:
    Filter() = default;

    static Filter equals(const QString& column, const QVariant& value);
    static Filter notEquals(const QString& column, const QVariant& value);
    // Equal without regard to letter case (Polish letters included).
    static Filter equalsNoCase(const QString& column, const QString& value);
    // The column's text holds the text anywhere / starts with it, any case.
    static Filter contains(const QString& column, const QString& text);
    static Filter startsWith(const QString& column, const QString& text);
    // Any of the columns holds the text (the usual "type to filter" search).
    static Filter containsAny(const QStringList& columns, const QString& text);
    static Filter in(const QString& column, const QVariantList& values);
    static Filter notIn(const QString& column, const QVariantList& values);

    // A condition read from an options file, of the simple form
    // "(COL = 'x') or (COL <> 'y') and (COL LIKE 'a%')": terms joined by
    // AND/OR, each in optional parentheses, columns limited to `allowed`.
    // Anything else gives no filter, so such a text can never become SQL.
    static std::optional<Filter> parseCondition(const QString& text, const QStringList& allowed);

    Filter operator&&(const Filter& other) const;
    Filter operator||(const Filter& other) const;

    bool isEmpty() const { return sql_.isEmpty(); }
    QString sql() const { return sql_; }
    QVariantList values() const { return values_; }

    // The text for a LIKE pattern that matches `text` literally.
    static QString escapeLike(const QString& text);

private:
    Filter(QString sql, QVariantList values) : sql_(std::move(sql)), values_(std::move(values)) {}
    static Filter combine(const Filter& a, const Filter& b, const char* op);
    static Filter likeTerm(const QString& column, const QString& pattern);

    QString sql_;
    QVariantList values_;
};

} // namespace davevo::db
