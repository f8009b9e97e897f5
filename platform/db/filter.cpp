/*
 * Builds SQL condition fragments that carry their own bound values. Each factory returns a
 * parenthesized text that names a column only through quoteIdentifier, with its values listed in
 * the order of its "?" marks. combine joins two fragments and concatenates their value lists, so
 * the positions stay aligned however deeply the fragments nest. Text searches go through likeTerm,
 * which upper-cases both sides with the connection's PL_UPPER and takes '\' as the LIKE escape, so
 * the output of escapeLike matches literally. parseCondition reads a restricted condition text
 * term by term and maps each term onto these same factories.
 */
#include "platform/db/filter.h"

#include "platform/db/dataset.h"
#include "platform/db/sql_connection.h"

#include <QRegularExpression>

namespace davevo::db {

// Puts a backslash before each backslash, percent sign and underscore, which matches the ESCAPE
// '\' of likeTerm; for example, "50%_a" becomes "50\%\_a".
QString Filter::escapeLike(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

Filter Filter::equals(const QString& column, const QVariant& value)
{
    // The value goes through toStorage, so a date is bound in the same text form in which stored
    // dates are written.
    return Filter(QStringLiteral("(%1 = ?)").arg(quoteIdentifier(column)), {toStorage(value)});
}

Filter Filter::notEquals(const QString& column, const QVariant& value)
{
    // A row whose value is missing (NULL) differs from any value too.
    return Filter(QStringLiteral("(%1 IS NOT ?)").arg(quoteIdentifier(column)), {toStorage(value)});
}

Filter Filter::equalsNoCase(const QString& column, const QString& value)
{
    // The value is bound as given, not through toStorage; the comparison uses the PL_NOCASE
    // collation that the connection registers.
    return Filter(QStringLiteral("(%1 = ? COLLATE PL_NOCASE)").arg(quoteIdentifier(column)), {value});
}

// The pattern is bound without escaping, so its % and _ act as wildcards: contains and startsWith
// escape the typed text first, while parseCondition passes an options-file pattern as written.
Filter Filter::likeTerm(const QString& column, const QString& pattern)
{
    return Filter(QStringLiteral("(PL_UPPER(%1) LIKE PL_UPPER(?) ESCAPE '\\')").arg(quoteIdentifier(column)),
                  {pattern});
}

Filter Filter::contains(const QString& column, const QString& text)
{
    return likeTerm(column, QLatin1Char('%') + escapeLike(text) + QLatin1Char('%'));
}

Filter Filter::startsWith(const QString& column, const QString& text)
{
    return likeTerm(column, escapeLike(text) + QLatin1Char('%'));
}

Filter Filter::containsAny(const QStringList& columns, const QString& text)
{
    // An empty filter combined with a term gives the term alone, so the first column stands on its
    // own and the later columns are ORed in; no columns gives an empty filter.
    Filter result;
    for (const QString& column : columns)
        result = result || contains(column, text);
    return result;
}

Filter Filter::in(const QString& column, const QVariantList& values)
{
    // An empty list gives the constant false "(0)", so no row matches.
    if (values.isEmpty())
        return Filter(QStringLiteral("(0)"), {});
    QStringList marks;
    // One "?" per value, bound in list order; three values give ("COL" IN (?,?,?)).
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    return Filter(QStringLiteral("(%1 IN (%2))").arg(quoteIdentifier(column), marks.join(QLatin1Char(','))), values);
}

Filter Filter::notIn(const QString& column, const QVariantList& values)
{
    // An empty exclusion list gives the constant true "(1)", so every row passes.
    if (values.isEmpty())
        return Filter(QStringLiteral("(1)"), {});
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    // NOT IN is not true for a NULL column in SQL, so the IS NULL branch keeps rows that have no
    // value.
    return Filter(QStringLiteral("(%1 IS NULL OR %1 NOT IN (%2))").arg(quoteIdentifier(column), marks.join(QLatin1Char(','))),
                  values);
}

Filter Filter::combine(const Filter& a, const Filter& b, const char* op)
{
    // An empty side adds nothing, so a default Filter acts as the identity for both AND and OR;
    // two empty sides give an empty filter.
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    // The values are a's followed by b's, the same left-to-right order as the "?" marks in the
    // joined text.
    return Filter(QStringLiteral("(%1 %2 %3)").arg(a.sql_, QLatin1String(op), b.sql_), a.values_ + b.values_);
}

Filter Filter::operator&&(const Filter& other) const
{
    return combine(*this, other, "AND");
}

Filter Filter::operator||(const Filter& other) const
{
    return combine(*this, other, "OR");
}

std::optional<Filter> Filter::parseCondition(const QString& text, const QStringList& allowed)
{
    // term := "("? NAME op 'literal' ")"?   op := = | <> | LIKE
    static const QRegularExpression term(QStringLiteral(
        R"(^\s*(\()?\s*([A-Za-z_][A-Za-z0-9_]*)\s*(=|<>|(?i:LIKE))\s*'((?:[^']|'')*)'\s*(\))?\s*)"));
    static const QRegularExpression joiner(QStringLiteral(R"(^\s*(?i:(AND|OR))\b)"));
    QString rest = text;
    Filter result;
    QString pendingJoin;
    bool first = true;
    while (true) {
        const QRegularExpressionMatch m = term.match(rest);
        // Capture groups: 1 is an opening parenthesis, 2 the column, 3 the operator, 4 the quoted
        // literal, 5 a closing parenthesis; a term must have both parentheses or neither, or the
        // whole text is rejected.
        if (!m.hasMatch() || m.captured(1).isEmpty() != m.captured(5).isEmpty())
            return std::nullopt;
        QString column;
        // Names match the allowed list case-insensitively, and the allowed spelling is the one
        // used, so only names given by code reach quoteIdentifier.
        for (const QString& name : allowed)
            if (name.compare(m.captured(2), Qt::CaseInsensitive) == 0)
                column = name;
        if (column.isEmpty())
            return std::nullopt;
        // A doubled quote inside the literal becomes a single one: 'O''Brien' gives O'Brien.
        const QString value = m.captured(4).replace(QStringLiteral("''"), QStringLiteral("'"));
        const QString op = m.captured(3).toUpper();
        Filter next;
        if (op == QLatin1String("="))
            next = equals(column, value);
        else if (op == QLatin1String("<>"))
            next = notEquals(column, value);
        else
            next = likeTerm(column, value);
        // Joins fold left to right with no precedence: "a or b and c" becomes ((a OR b) AND c).
        if (first)
            result = next;
        else
            result = pendingJoin == QLatin1String("AND") ? result && next : result || next;
        first = false;
        rest = rest.mid(m.capturedLength(0));
        // Only whitespace may end the text after a term; anything else must be AND or OR. The \b
        // rejects "ORDER" as a joiner.
        if (rest.trimmed().isEmpty())
            return result;
        const QRegularExpressionMatch j = joiner.match(rest);
        if (!j.hasMatch())
            return std::nullopt;
        pendingJoin = j.captured(1).toUpper();
        rest = rest.mid(j.capturedLength(0));
    }
}

} // namespace davevo::db
