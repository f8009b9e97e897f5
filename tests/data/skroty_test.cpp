/*
 * Checks the digest helpers against fixed hex digests for empty, ASCII and Polish text, where the
 * test name says these are standard digests. A stream digest must equal the text digest of the
 * bytes read from the stream's current position, and a device that was never opened gives an empty
 * result.
 */
#include "data/skroty.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace davevo;

TEST(Skroty, StandardDigestsOfAnsiBytes)
{
    EXPECT_EQ(SkrotSHA1(QString()), u"da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(SkrotTekstu(QString(), false), u"d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SkrotSHA1(QStringLiteral("abc")), u"a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(SkrotTekstu(QStringLiteral("abc"), false), u"900150983cd24fb0d6963f7d28e17f72");
    // "zażółć" as Windows-1250 bytes 7A 61 BF F3 B3 E6, not its UTF-8 form
    EXPECT_EQ(SkrotSHA1(QStringLiteral("zażółć")), u"7ee6003d69a03da5ceaba10dd061b10623d1efe0");
    EXPECT_EQ(SkrotTekstu(QStringLiteral("zażółć"), false), u"9cea8c9328255b093805b4313d1c543d");
}

TEST(Skroty, StreamFromItsPositionInBlocks)
{
    QByteArray data(25000, 'x');
    data.prepend("skip");
    QBuffer b(&data);
    b.open(QIODevice::ReadOnly);
    // Seeking past the four prepended bytes leaves only the 25000 'x' bytes to be hashed, so the
    // result must match the digest of that text alone.
    b.seek(4);
    EXPECT_EQ(SkrotStrumienia(b, true), SkrotTekstu(QString(25000, QLatin1Char('x')), true));
    QBuffer closed;
    EXPECT_EQ(SkrotStrumienia(closed, false), u"");
}
