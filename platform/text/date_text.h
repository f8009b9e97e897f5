#pragma once

// Dates as text and as day counts.
//
// formatDateTime writes a date-time with the patterns the program uses
// ("dd-mm-yyyy", "yyyy-mm-dd", "yyyy-mm-dd hh:nn", "dd-mm-yyyy hh:mm",
// "YYYYMMDD_HH_NN"). Letters are read without regard to case:
//   d, dd      day without / with a leading zero
//   m, mm      month; minutes when they follow an hour (h or hh)
//   yy, yyyy   year with two / four digits (one or two y: two digits)
//   h, hh      hour 0-23;  n, nn  minutes;  s, ss  seconds;  z, zzz  milliseconds
//   /  the date separator,  :  the time separator
//   '...' or "..." literal text; every other character is literal.
// Names of months and days and a 12-hour clock are not part of the program's
// patterns and are not supported: a run of three or more "m" or "d" is written
// as the number with two digits.
//
// Day counts: a date-time stored as a number is the count of days since
// 30 December 1899 (day 0), the time of day as the fraction. A negative count
// still carries the time as a positive fraction (-1.25 is 29 December 1899,
// 06:00), as the stored files have it.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>

namespace davevo {

struct DateSeparators {
    QChar date = QLatin1Char('.');
    QChar time = QLatin1Char(':');
};

// The short date pattern of the Polish settings, used where no pattern is set.
inline QString shortDatePattern() { return QStringLiteral("dd.mm.yyyy"); }

QString formatDateTime(QStringView pattern, const QDateTime& value, const DateSeparators& separators = {});
QString formatDate(QStringView pattern, QDate value, const DateSeparators& separators = {});

// Day 0 of the day counts.
inline QDate dayCountZero() { return QDate(1899, 12, 30); }

// Whole days since 30 December 1899; an invalid date gives 0.
double dayCountFromDate(QDate date);
// Days and the time of day as the fraction; an invalid value gives 0.
double dayCountFromDateTime(const QDateTime& value);
// The date of a day count (the whole part); outside years 1..9999 an invalid date.
QDate dateFromDayCount(double days);
// The date and the time (to the millisecond) of a day count.
QDateTime dateTimeFromDayCount(double days);

} // namespace davevo
