/*
 * Writes dates and times by a pattern and converts between dates and fractional day counts from 30
 * December 1899. formatDateTime reads the pattern run by run, a run being repeats of one letter
 * with case ignored, and turns each run into one field. An afterHour flag turns the next "m" run
 * into minutes when only separators, other punctuation, spaces or quoted text stand between it and
 * an hour. dateTimeFromDayCount builds on dateFromDayCount and adds the fraction as milliseconds.
 */
#include "platform/text/date_text.h"

#include <cmath>

namespace davevo {
namespace {

QString number(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

qsizetype runLength(QStringView pattern, qsizetype from)
{
    const QChar c = pattern[from].toLower();
    qsizetype n = 1;
    while (from + n < pattern.size() && pattern[from + n].toLower() == c)
        ++n;
    return n;
}

} // namespace

QString formatDateTime(QStringView pattern, const QDateTime& value, const DateSeparators& separators)
{
    const QDate date = value.date();
    // A value with an invalid time is written with the time 00:00.
    const QTime time = value.time().isValid() ? value.time() : QTime(0, 0);
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        const QChar lower = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const qsizetype n = runLength(pattern, i);
        switch (lower.unicode()) {
        case 'd':
            out += number(date.day(), n == 1 ? 1 : 2);
            break;
        case 'm':
            // In "dd-mm-yyyy hh:mm" the first mm is the month; after hh the ':' keeps afterHour
            // set, so the second mm gives minutes.
            if (afterHour)
                out += number(time.minute(), n == 1 ? 1 : 2);
            else
                out += number(date.month(), n == 1 ? 1 : 2);
            afterHour = false;
            break;
        case 'y':
            // One or two y give the last two digits (2024 gives "24"); three or more give the year
            // padded to four digits.
            out += n <= 2 ? number(date.year() % 100, 2) : number(date.year(), 4);
            break;
        case 'h':
            out += number(time.hour(), n == 1 ? 1 : 2);
            afterHour = true;
            i += n;
            continue;
        case 'n':
            out += number(time.minute(), n == 1 ? 1 : 2);
            break;
        case 's':
            out += number(time.second(), n == 1 ? 1 : 2);
            break;
        case 'z':
            out += number(time.msec(), n == 1 ? 1 : 3);
            break;
        case '/':
            out += QString(n, separators.date);
            break;
        case ':':
            out += QString(n, separators.time);
            i += n;
            continue; // "hh:mm" still means minutes
        default:
            out += pattern.mid(i, n);
            // Punctuation and spaces keep afterHour, so "hh.mm" also gives minutes; a literal
            // letter or digit clears it.
            if (lower.isLetterOrNumber())
                afterHour = false;
            i += n;
            continue;
        }
        afterHour = false;
        i += n;
    }
    return out;
}

QString formatDate(QStringView pattern, QDate value, const DateSeparators& separators)
{
    return formatDateTime(pattern, QDateTime(value, QTime(0, 0)), separators);
}

double dayCountFromDate(QDate date)
{
    if (!date.isValid())
        return 0;
    return static_cast<double>(dayCountZero().daysTo(date));
}

double dayCountFromDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return 0;
    const double days = dayCountFromDate(value.date());
    const double fraction = value.time().msecsSinceStartOfDay() / 86400000.0;
    // A negative count carries the time as a positive fraction: 29 December 1899 at 06:00 gives -1
    // - 0.25 = -1.25.
    return days < 0 ? days - fraction : days + fraction;
}

QDate dateFromDayCount(double days)
{
    // 1 January of year 1 to 31 December 9999
    if (!std::isfinite(days) || days < -693593 || days >= 2958466)
        return {};
    // trunc drops the fraction toward zero, so -1.25 is day -1, which is 29 December 1899.
    return dayCountZero().addDays(static_cast<qint64>(std::trunc(days)));
}

QDateTime dateTimeFromDayCount(double days)
{
    const QDate date = dateFromDayCount(days);
    if (!date.isValid())
        return {};
    const double whole = std::trunc(days);
    // The fraction's magnitude is used for either sign: -1.25 gives 0.25 × 86400000 = 21600000 ms,
    // which is 06:00.
    qint64 msecs = std::llround(std::fabs(days - whole) * 86400000.0);
    QDate day = date;
    if (msecs >= 86400000) { // a fraction that rounds up to the next midnight
        msecs = 0;
        day = day.addDays(1);
    }
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs)));
}

} // namespace davevo
