/*
 * Tests the program's own date-time pattern letters against one fixed moment, including literals
 * in quotes. Also tested: conversion between dates and fractional day counts, where the whole part
 * is days from day 0 and the fraction is the time of day.
 */
#include "platform/text/date_text.h"

#include <gtest/gtest.h>

using namespace davevo;

TEST(FormatDateTime, PatternsOfTheProgram)
{
    // The 42 milliseconds show that zzz pads to three digits, "042".
    const QDateTime t(QDate(2026, 3, 9), QTime(14, 5, 7, 42));
    struct Case {
        const char* pattern;
        const char* expected;
    };
    // Letters match in either case, "nn" is minutes, and "mm" is minutes after an hour but months
    // elsewhere. '/' prints as the date separator '.', and single letters drop leading zeros.
    const Case cases[] = {
        {"dd-mm-yyyy", "09-03-2026"},
        {"yyyy-mm-dd", "2026-03-09"},
        {"yyyy-mm-dd hh:nn", "2026-03-09 14:05"},
        {"dd-mm-yyyy hh:mm", "09-03-2026 14:05"},
        {"YYYYMMDD_HH_NN", "20260309_14_05"},
        {"yyyy-mm-dd hh:nn:ss.zzz", "2026-03-09 14:05:07.042"},
        {"d/m/yy", "9.3.26"},
        {"dd.mm.yyyy", "09.03.2026"},
        {"'dnia' d 'o' h:mm", "dnia 9 o 14:05"},
        {"hh mm", "14 05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDateTime(QString::fromLatin1(c.pattern), t), QString::fromUtf8(c.expected)) << c.pattern;
    EXPECT_EQ(formatDate(shortDatePattern(), QDate(2025, 12, 31)), u"31.12.2025");
}

TEST(DayCount, DaysSince30December1899)
{
    // Day 0 and an invalid date both map to 0; the first day of 1900 is two days later.
    EXPECT_EQ(dayCountFromDate(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(dayCountFromDate(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(dayCountFromDate(QDate(2025, 12, 31)), 46022);
    EXPECT_EQ(dayCountFromDate(QDate()), 0);
    EXPECT_EQ(dateFromDayCount(46022), QDate(2025, 12, 31));
    EXPECT_EQ(dateFromDayCount(0), QDate(1899, 12, 30));
    // A fraction does not move the date forward: 46022.99 is still day 46022. A count far out of
    // range gives an invalid date.
    EXPECT_EQ(dateFromDayCount(46022.99), QDate(2025, 12, 31));
    EXPECT_FALSE(dateFromDayCount(1e12).isValid());

    // 18:00 is three quarters of a day, so 46022 becomes 46022.75.
    EXPECT_DOUBLE_EQ(dayCountFromDateTime(QDateTime(QDate(2025, 12, 31), QTime(18, 0))), 46022.75);
    EXPECT_EQ(dateTimeFromDayCount(46022.75), QDateTime(QDate(2025, 12, 31), QTime(18, 0)));
    // before day 0 the fraction still counts forward from midnight
    EXPECT_DOUBLE_EQ(dayCountFromDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(dateTimeFromDayCount(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // 0.9999999999 of a day falls within a millisecond of midnight, so the time rounds up to the
    // next day instead of being truncated.
    EXPECT_EQ(dateTimeFromDayCount(46022.9999999999), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
}
