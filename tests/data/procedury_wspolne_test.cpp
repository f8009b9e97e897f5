/*
 * Checks the shared text, number and network helpers. Random and time helpers draw from
 * test::FakeServices: the tests fill its `values`, reset `next` to 0 before a new sequence and set
 * the clock through `current`. The upload goes through ScopedFakeHttpClient, which keeps the
 * requests it received and answers from replies queued beforehand.
 */
#include "data/procedury_wspolne.h"
#include "platform/net/fake_http_client.h"
#include "tests/support/fake_services.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace davevo;

TEST(PodzielTekst, KeepsEmptyPiecesAndBlanksInside)
{
    // The list starts with old content to show that each split replaces it instead of appending.
    QStringList l{QStringLiteral("stare")};
    // The whole text loses its outer blanks first, but each piece keeps its own, and an empty
    // piece between two separators stays.
    PodzielTekst(QStringLiteral("  a;;b ; c  "), QLatin1Char(';'), l);
    EXPECT_EQ(l, QStringList({u"a"_qs, u""_qs, u"b "_qs, u" c"_qs}));
    // Empty text still gives one empty piece, not an empty list.
    PodzielTekst(QString(), QLatin1Char(','), l);
    EXPECT_EQ(l, QStringList{QString()});
    PodzielTekst(QStringLiteral("1, 2"), QLatin1Char(','), l);
    EXPECT_EQ(l, QStringList({u"1"_qs, u" 2"_qs}));

    // A separator at the end leaves a trailing empty piece.
    PodzielTekstWg(QStringLiteral("a--b--"), QStringLiteral("--"), l);
    EXPECT_EQ(l, QStringList({u"a"_qs, u"b"_qs, u""_qs}));
    PodzielTekstWg(QStringLiteral(" x##########y "), QStringLiteral("##########"), l);
    EXPECT_EQ(l, QStringList({u"x"_qs, u"y"_qs}));
    PodzielTekstWg(QString(), QStringLiteral("--"), l);
    EXPECT_EQ(l, QStringList{QString()});
}

TEST(ParsujListeWartosci, NameValueEntries)
{
    QStringList l;
    // Each name:value entry becomes name=value, the form WartoscZListy looks up; an unknown name
    // gives empty text.
    ParsujListeWartosci(QStringLiteral("2024:131;2025:135"), l, QLatin1Char(';'), QLatin1Char(':'));
    EXPECT_EQ(l, QStringList({u"2024=131"_qs, u"2025=135"_qs}));
    EXPECT_EQ(WartoscZListy(l, QStringLiteral("2025")), u"135");
    EXPECT_EQ(WartoscZListy(l, QStringLiteral("2026")), u"");

    // A repeated name keeps its first position but takes the later value, and an empty value is
    // stored as a single blank.
    ParsujListeWartosci(QStringLiteral("1#Fundacja A;2#;1#Fundacja B"), l, QLatin1Char(';'), QLatin1Char('#'));
    EXPECT_EQ(l, QStringList({u"1=Fundacja B"_qs, u"2= "_qs}));

    ParsujListeWartosci(QString(), l, QLatin1Char(';'), QLatin1Char('#'));
    EXPECT_TRUE(l.isEmpty());
    // An entry without the name separator throws std::out_of_range.
    EXPECT_THROW(ParsujListeWartosci(QStringLiteral("a#1;b"), l, QLatin1Char(';'), QLatin1Char('#')), std::out_of_range);
}

TEST(WartoscAtrybutu, QuotedValueAfterNameAndEquals)
{
    EXPECT_EQ(WartoscAtrybutu(QStringLiteral("<a kod=\"0202\" x=\"1\">"), QStringLiteral("kod")), u"0202");
    // The name must be followed directly by =" and the value closed by a quote; a blank before =,
    // a missing closing quote or an empty value all give empty text.
    EXPECT_EQ(WartoscAtrybutu(QStringLiteral("<a kod =\"0202\">"), QStringLiteral("kod")), u"");
    EXPECT_EQ(WartoscAtrybutu(QStringLiteral("<a kod=\"0202>"), QStringLiteral("kod")), u"");
    EXPECT_EQ(WartoscAtrybutu(QStringLiteral("<a kod=\"\">"), QStringLiteral("kod")), u"");
}

TEST(Dopelnij, PadsTrimmedTextNeverCuts)
{
    EXPECT_EQ(DopelnijZLewej(QStringLiteral("7"), QLatin1Char('0'), 2), u"07");
    // The text is trimmed before padding, and the last argument decides whether blank text stays
    // empty or is padded like any other. Text longer than the width is never cut.
    EXPECT_EQ(DopelnijZLewej(QStringLiteral("  "), QLatin1Char('0'), 2, true), u"");
    EXPECT_EQ(DopelnijZLewej(QStringLiteral("  "), QLatin1Char('0'), 2, false), u"00");
    EXPECT_EQ(DopelnijZLewej(QStringLiteral("12345"), QLatin1Char('0'), 2), u"12345");
    EXPECT_EQ(DopelnijZPrawej(QStringLiteral(" ab "), QLatin1Char('*'), 5), u"ab***");
    EXPECT_EQ(UsunZnak(QStringLiteral("123-456-78-90"), QLatin1Char('-')), u"1234567890");
}

TEST(StrToIntLubZero, BlankIsZeroOtherTextThrows)
{
    EXPECT_EQ(StrToIntLubZero(QStringLiteral("  ")), 0);
    EXPECT_EQ(StrToIntLubZero(QStringLiteral(" 42")), 42);
    EXPECT_EQ(StrToIntLubZero(QStringLiteral("-3")), -3);
    // Trailing characters and a number too large both throw std::invalid_argument, while a leading
    // blank and a minus sign are accepted.
    EXPECT_THROW(StrToIntLubZero(QStringLiteral("4x")), std::invalid_argument);
    EXPECT_THROW(StrToIntLubZero(QStringLiteral("99999999999")), std::invalid_argument);
}

TEST(MikrorachunekPodatkowy, CheckDigitsOfNipAndPesel)
{
    EXPECT_EQ(MikrorachunekPodatkowy(QStringLiteral("1234567890")), u"53101000712222123456789000");
    EXPECT_EQ(MikrorachunekPodatkowy(QStringLiteral("12345678901")), u"66101000712221123456789010");
    // Only ten or eleven plain digits are accepted; any other length or any non-digit gives empty
    // text.
    EXPECT_EQ(MikrorachunekPodatkowy(QStringLiteral("123456789")), u"");
    EXPECT_EQ(MikrorachunekPodatkowy(QStringLiteral("12345678a0")), u"");
    EXPECT_EQ(MikrorachunekPodatkowy(QStringLiteral("123-456-78")), u"");
    // a valid IBAN checksum: the whole number with "PL" is 1 modulo 97
    const QString r = MikrorachunekPodatkowy(QStringLiteral("5260250274"));
    ASSERT_EQ(r.size(), 26);
    int mod = 0;
    // Checks the result as an IBAN. The two check digits and the country code PL (as 2521) move to
    // the end, and the number is reduced modulo 97 digit by digit so it never outgrows int.
    for (const QChar c : r.mid(2) + QStringLiteral("2521") + r.left(2))
        mod = (mod * 10 + c.digitValue()) % 97;
    EXPECT_EQ(mod, 1);
}

TEST(RachunekWGrupach, TwoThenSixGroupsOfFour)
{
    EXPECT_EQ(RachunekWGrupach(QStringLiteral("53101000712222123456789000")), u"53 1010 0071 2222 1234 5678 9000");
    // Only a plain 26-digit number is grouped; one with PL in front or of another length comes
    // back unchanged.
    EXPECT_EQ(RachunekWGrupach(QStringLiteral("PL53101000712222123456789000")), u"PL53101000712222123456789000");
    EXPECT_EQ(RachunekWGrupach(QStringLiteral(" 123")), u" 123");
}

TEST(Losowe, DrawnFromTheRandomSeam)
{
    test::FakeServices services;
    services.random.values = {0, 31, 5, 40};
    EXPECT_EQ(LosowyTekst(4), u"a0fj");
    EXPECT_EQ(LosowyTekst(0), u"");

    services.random.values = {3, 1};
    services.random.next = 0;
    QStringList l{QStringLiteral("x")};
    LosowaKolejnosc(2, 4, l);
    // Unlike the splitting helpers, the shuffle appends to the list and keeps its earlier entry.
    EXPECT_EQ(l, QStringList({u"x"_qs, u"3"_qs, u"2"_qs, u"1"_qs, u"0"_qs}));

    services.random.values = {8, 89999, 8999};
    services.random.next = 0;
    EXPECT_EQ(LosowyNumer(), u"9999999999");
    services.random.values = {0};
    EXPECT_EQ(LosowyNumer(), u"1100001000");
    EXPECT_EQ(LosowaLiczba(5, 5), 5);
    services.random.values = {7};
    EXPECT_EQ(LosowaLiczba(-3, 2), -1);
}

TEST(ZnacznikCzasu, LocalTimeForFileNames)
{
    test::FakeServices services;
    services.clock.current = QDateTime(QDate(2026, 3, 9), QTime(14, 5, 59));
    // The stamp is yyyyMMdd_HH_mm; the seconds are dropped.
    EXPECT_EQ(ZnacznikCzasu(), u"20260309_14_05");
}

TEST(WyslijPlikPost, FieldsAndFileAsMultipartReplyInAnsi)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("declaration.pdf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4");
    f.close();

    ScopedFakeHttpClient http;
    http.fake.replies.push_back(FakeHttpClient::okReply("success \xB3"));
    // Each field is name;value with outer blanks trimmed, and a third part such as ;x is dropped.
    const QString odp = WyslijPlikPost(QUrl(QStringLiteral("https://example.test/send-declaration")), QStringLiteral("file"), path,
                                       {QStringLiteral("email;jan@example.test"), QStringLiteral(" nazwa;Łódź;x ")});
    // The reply is decoded as Windows-1250, in which the byte 0xB3 is ł.
    EXPECT_EQ(odp, QStringLiteral("success ł"));
    ASSERT_EQ(http.fake.requests.size(), 1u);
    const HttpRequest& r = http.fake.requests[0];
    EXPECT_EQ(r.method, HttpRequest::Method::Post);
    EXPECT_EQ(r.textEncoding, TextEncoding::Windows1250);
    ASSERT_EQ(r.multipart.size(), 3u);
    EXPECT_EQ(r.multipart[0].name, u"email");
    EXPECT_EQ(r.multipart[0].value, u"jan@example.test");
    EXPECT_EQ(r.multipart[1].name, u"nazwa");
    EXPECT_EQ(r.multipart[1].value, QStringLiteral("Łódź"));
    EXPECT_TRUE(r.multipart[2].isFile);
    EXPECT_EQ(r.multipart[2].name, u"file");
    EXPECT_EQ(r.multipart[2].filePath, path);

    EXPECT_THROW(WyslijPlikPost(QUrl(QStringLiteral("https://example.test/x")), QStringLiteral("file"), path,
                                {QStringLiteral("bez-srednika")}),
                 std::out_of_range);
    // The malformed field throws before any request is sent, so the count stays at one.
    EXPECT_EQ(http.fake.requests.size(), 1u);
    http.fake.replies.push_back(FakeHttpClient::okReply("blad", 500));
    // A status of 500 is reported as BladWysylki, and the call after it throws BladWysylki too.
    EXPECT_THROW(WyslijPlikPost(QUrl(QStringLiteral("https://example.test/x")), QStringLiteral("file"), path, {}), BladWysylki);
    EXPECT_THROW(WyslijPlikPost(QUrl(QStringLiteral("https://example.test/x")), QStringLiteral("file"), path, {}), BladWysylki);
}
