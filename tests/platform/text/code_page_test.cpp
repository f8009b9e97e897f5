/*
 * Tests encoding to and decoding from the two single-byte Polish code pages: the Polish letters
 * get their expected bytes, text survives a round trip, every byte value survives
 * decode-then-encode, and characters a page lacks become '?' and are counted through the optional
 * out-parameter.
 */
#include "platform/text/code_page.h"

#include <gtest/gtest.h>

using namespace davevo;

namespace {
const QString polishLetters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
}

TEST(CodePage, PolishLettersHaveTheirWindows1250AndIso8859_2Bytes)
{
    EXPECT_EQ(encode(polishLetters, CodePage::Windows1250),
              QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"));
    EXPECT_EQ(encode(polishLetters, CodePage::Iso8859_2),
              QByteArray("\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF\xA1\xC6\xCA\xA3\xD1\xD3\xA6\xAC\xAF"));
    const QString sentence = QStringLiteral("Zażółć gęślą jaźń – „cudzysłów” €100");
    EXPECT_EQ(decode(encode(sentence, CodePage::Windows1250), CodePage::Windows1250), sentence);
    EXPECT_EQ(decode(encode(polishLetters, CodePage::Iso8859_2), CodePage::Iso8859_2), polishLetters);
}

// Every one of the 256 byte values decodes to some character, including unassigned ones such as
// 0x81, which comes back as U+0081, so encoding it again misses nothing.
TEST(CodePage, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    for (const CodePage cp : {CodePage::Windows1250, CodePage::Iso8859_2}) {
        // Starting at -1 proves encode writes the count rather than leaving it unchanged.
        int missing = -1;
        EXPECT_EQ(encode(decode(all, cp), cp, &missing), all);
        EXPECT_EQ(missing, 0);
    }
    EXPECT_EQ(decode("\x80\x81", CodePage::Windows1250), QStringLiteral("€\u0081"));
}

TEST(CodePage, CharactersOutsideBecomeQuestionMarks)
{
    int missing = 0;
    // The euro sign and the emoji are missing from this page, giving two '?' and a count of 2; the
    // emoji is a surrogate pair yet yields one '?'. ä exists here and keeps its byte.
    EXPECT_EQ(encode(QStringLiteral("a€b😀cä"), CodePage::Iso8859_2, &missing), QByteArray("a?b?c\xE4"));
    EXPECT_EQ(missing, 2);
    EXPECT_EQ(reduceToCodePage(QStringLiteral("Ελλάδα ł"), CodePage::Windows1250), QStringLiteral("?????? ł"));
    EXPECT_EQ(toAnsi(QString()), QByteArray());
}
