/*
 * Resolves names and codes of tax offices and countries against the database module's dictionary
 * tables. Each public function normalises its key and passes it, with the result and key columns,
 * to one helper. The helper opens the shared dataset when it is closed and then asks the
 * connection directly with an SQL query, returning the first matching row's value or an empty
 * string.
 */
#include "data/wyszukiwanie_slownikow.h"

#include "data/baza_danych.h"

#include <QSqlQuery>

namespace davevo {

namespace {

// The first row (in table order) of the dictionary with the value, read
// straight from the table so a browser's filter on the shared dataset does
// not hide it.
QString szukaj(db::Dataset& zbior, const char* kolumnaWyniku, const char* kolumnaKlucza, const QString& klucz)
{
    // Without the database module there is nothing to search, so the answer is empty.
    if (!dmBazaDanych)
        return QString();
    if (!zbior.active())
        zbior.open();
    // Column and table names are quoted and the key is bound as a parameter, so quotes in a name
    // do not break the query. When several rows share the key, rowid order with LIMIT 1 picks the
    // earliest one.
    QSqlQuery q = dmBazaDanych->conPolaczenie.exec(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
            .arg(db::quoteIdentifier(QString::fromLatin1(kolumnaWyniku)), db::quoteIdentifier(zbior.table()),
                 db::quoteIdentifier(QString::fromLatin1(kolumnaKlucza))),
        {klucz});
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

QString KodUrzeduSkarbowego(const QString& nazwa)
{
    // The name is only trimmed, so its letter case must match the dictionary exactly; codes, by
    // contrast, are upper-cased.
    return szukaj(dmBazaDanych->tblUrzedySkarbowe, "EDEKL_NUMER", "NAZWA", nazwa.trimmed());
}

QString NazwaUrzeduSkarbowego(const QString& kod)
{
    return szukaj(dmBazaDanych->tblUrzedySkarbowe, "NAZWA", "EDEKL_NUMER", kod.trimmed().toUpper());
}

bool CzyUrzadNieWyspecjalizowany(const QString& nazwa)
{
    static const QStringList wyspecjalizowane = {
        QStringLiteral("0271"), QStringLiteral("0471"), QStringLiteral("0671"), QStringLiteral("0871"),
        QStringLiteral("1071"), QStringLiteral("1271"), QStringLiteral("1436"), QStringLiteral("1471"),
        QStringLiteral("1472"), QStringLiteral("1473"), QStringLiteral("1671"), QStringLiteral("1871"),
        QStringLiteral("2071"), QStringLiteral("2271"), QStringLiteral("2471"), QStringLiteral("2472"),
        QStringLiteral("2671"), QStringLiteral("2871"), QStringLiteral("3071"), QStringLiteral("3072"),
        QStringLiteral("3271")};
    // A name the dictionary lacks yields an empty code, which is not in the list, so the answer is
    // true. A name whose code is "1436" gives false.
    return !wyspecjalizowane.contains(KodUrzeduSkarbowego(nazwa));
}

QString SkrotKraju(const QString& nazwa)
{
    const QString klucz = nazwa.trimmed().toUpper();
    // A blank name returns empty without a query.
    if (klucz.isEmpty())
        return QString();
    return szukaj(dmBazaDanych->tblKraje, "SKROT", "NAZWA", klucz);
}

QString NazwaKraju(const QString& skrot)
{
    const QString klucz = skrot.trimmed().toUpper();
    if (klucz.isEmpty())
        return QString();
    return szukaj(dmBazaDanych->tblKraje, "NAZWA", "SKROT", klucz);
}

} // namespace davevo
