/*
 * Checks the text encoding helpers that network requests build on, then the fake HTTP client that
 * other tests use. Text goes through percentEncode, formBody, withQuery and composeMail in UTF-8
 * or the Windows-1250 code page, and each test compares the exact bytes produced. The fake is
 * installed for one test scope. While it is installed, httpClient() answers first from its path
 * table, then from its reply queue, then with a failure, and records every request and mail.
 */
#include "platform/net/fake_http_client.h"
#include "platform/net/http_client.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace davevo;

// Each case pairs one text and code page with its exact percent-encoded bytes, and the text is
// printed on failure to tell the cases apart. A space becomes %20, not +, and the same text yields
// different bytes under UTF-8 and Windows-1250.
TEST(PercentEncoding, EncodesEveryByteOutsideTheUnreservedSetInTheChosenCodePage) {
    struct Case {
        QString text;
        TextEncoding encoding;
        QByteArray expected;
    };
    const Case cases[] = {
        {QStringLiteral("AZaz09-._~"), TextEncoding::Utf8, "AZaz09-._~"},
        {QStringLiteral("a b&c=d+e/f?g#h%"), TextEncoding::Utf8, "a%20b%26c%3Dd%2Be%2Ff%3Fg%23h%25"},
        {QStringLiteral("Łódź ąę"), TextEncoding::Utf8, "%C5%81%C3%B3d%C5%BA%20%C4%85%C4%99"},
        {QStringLiteral("Łódź ąę"), TextEncoding::Windows1250, "%A3%F3d%9F%20%B9%EA"},
        {QStringLiteral("ŚśŹźŻż"), TextEncoding::Windows1250, "%8C%9C%8F%9F%AF%BF"},
        // The code page has the euro sign but no arrow: that goes as "?".
        {QStringLiteral("€→"), TextEncoding::Windows1250, "%80%3F"},
        {QStringLiteral("line\r\nbreak"), TextEncoding::Windows1250, "line%0D%0Abreak"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(percentEncode(c.text, c.encoding), c.expected) << c.text.toStdString();
}

TEST(PercentEncoding, FormBodyAndQueryJoinPairsAndDecodeBackToTheSameFields) {
    const FormFields fields = {{QStringLiteral("email"), QStringLiteral("jan+test@example.pl")},
                               {QStringLiteral("sciezka"), QStringLiteral("01&02=03")},
                               {QStringLiteral("nazwa"), QStringLiteral("Żółw")},
                               {QStringLiteral("pusta"), QString()}};
    const QByteArray body = formBody(fields, TextEncoding::Windows1250);
    // Reserved characters inside names and values are escaped, so & and = only ever separate
    // pairs. An empty value still writes its name and an equals sign.
    EXPECT_EQ(body, "email=jan%2Btest%40example.pl&sciezka=01%2602%3D03&nazwa=%AF%F3%B3w&pusta=");
    const FormFields back = parseFormBody(body, TextEncoding::Windows1250);
    ASSERT_EQ(back.size(), fields.size());
    // Field order and count survive the trip, and the empty value reads back as empty.
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(back[i].name, fields[i].name);
        EXPECT_EQ(back[i].value, fields[i].value);
    }

    EXPECT_EQ(withQuery(QUrl(QStringLiteral("https://h.example/duriv/")), {{QStringLiteral("wer"), QStringLiteral("1.2")}},
                        TextEncoding::Utf8)
                  .toEncoded(),
              "https://h.example/duriv/?wer=1.2");
    // An existing query is kept and the new pair is joined to it with &. The value is encoded in
    // the code page passed in.
    EXPECT_EQ(withQuery(QUrl(QStringLiteral("https://h.example/a?x=1")), {{QStringLiteral("y"), QStringLiteral("ą b")}},
                        TextEncoding::Windows1250)
                  .toEncoded(),
              "https://h.example/a?x=1&y=%B9%20b");
}

TEST(CodePage, Windows1250RoundTripsPolishLettersAndEveryByte) {
    const QString polish = QStringLiteral("ĄĆĘŁŃÓŚŹŻąćęłńóśźż");
    const QByteArray bytes = encodeText(polish, TextEncoding::Windows1250);
    EXPECT_EQ(bytes, QByteArray("\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"));
    EXPECT_EQ(decodeText(bytes, TextEncoding::Windows1250), polish);
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // Decoding all 256 byte values and encoding them again must give the same bytes, so no byte
    // value is lost or merged with another on the way.
    EXPECT_EQ(encodeText(decodeText(all, TextEncoding::Windows1250), TextEncoding::Windows1250), all);
}

TEST(MailComposition, HeadersStayOneLineAndTheBodyIsEncodedInTheChosenCodePage) {
    MailMessage mail;
    mail.from = QStringLiteral("pomoc@example.pl");
    mail.to = {QStringLiteral("pomoc@example.pl"), QStringLiteral("druga@example.pl")};
    mail.subject = QStringLiteral("E-Deklaracje # Jan\r\nBcc: obcy@example.com");
    mail.body = QStringLiteral("WERSJA: 1\nTREŚĆ:\r\nżółć");
    mail.encoding = TextEncoding::Windows1250;
    mail.date = QDateTime(QDate(2026, 3, 5), QTime(10, 15, 0), QTimeZone(3600));
    mail.mailer = "davevo";

    const QByteArray bytes = composeMail(mail);
    const qsizetype split = bytes.indexOf("\r\n\r\n");
    ASSERT_GT(split, 0);
    // Splitting on LF alone leaves the CR of each CRLF at the end of every header line, which is
    // why the expected values end in \r.
    const QList<QByteArray> headers = bytes.left(split).split('\n');
    EXPECT_EQ(headers.value(0), "From: pomoc@example.pl\r");
    EXPECT_EQ(headers.value(1), "To: pomoc@example.pl, druga@example.pl\r");
    // QTimeZone(3600) is an offset of 3600 seconds, which is written as +0100.
    EXPECT_EQ(headers.value(2), "Date: Thu, 05 Mar 2026 10:15:00 +0100\r");
    // The typed line break cannot start a header line of its own.
    EXPECT_EQ(headers.value(3), "Subject: E-Deklaracje # Jan Bcc: obcy@example.com\r");
    EXPECT_TRUE(bytes.contains("Content-Type: text/plain; charset=windows-1250\r\n"));
    EXPECT_TRUE(bytes.contains("X-Mailer: davevo\r\n"));
    // The body follows the blank line as Base64. Decoded, its lone LF has become CRLF and its
    // letters are Windows-1250 bytes.
    EXPECT_EQ(QByteArray::fromBase64(bytes.mid(split + 4)), QByteArray("WERSJA: 1\r\nTRE\x8C\xC6:\r\n\xBF\xF3\xB3\xE6"));

    mail.subject = QStringLiteral("Zażółć gęślą jaźń, Zażółć gęślą jaźń, Zażółć gęślą jaźń");
    mail.encoding = TextEncoding::Utf8;
    const QByteArray encoded = composeMail(mail);
    // 9 is the length of "Subject: " with its space, and the header value ends where the
    // MIME-Version line begins.
    const qsizetype from = encoded.indexOf("Subject: ") + 9;
    const QByteArray subject = encoded.mid(from, encoded.indexOf("\r\nMIME-Version") - from);
    QByteArray decoded;
    // A long UTF-8 subject is folded into encoded words on separate lines, and each word must keep
    // the =?UTF-8?B? ... ?= form within 75 characters.
    for (QByteArray word : subject.split('\n')) {
        word = word.trimmed();
        ASSERT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?=")) << word.toStdString();
        EXPECT_LE(word.size(), 75);
        // The offset 10 skips the prefix and the 12 drops prefix plus suffix. Raw bytes are joined
        // before the final UTF-8 decode, so a letter split between two words still reads back
        // whole.
        decoded += QByteArray::fromBase64(word.mid(10, word.size() - 12));
    }
    EXPECT_EQ(QString::fromUtf8(decoded), mail.subject);
}

TEST(MailComposition, OnlyPlainAddressesAreAccepted) {
    EXPECT_TRUE(isPlainMailAddress(QStringLiteral("jan.kowalski@example.pl")));
    // Each rejected form breaks one rule: an empty text, a missing or repeated at sign, an empty
    // side, a space, a line break, angle brackets, or a list of addresses.
    for (const char* bad : {"", "jan", "@example.pl", "jan@", "a@b@c", "jan kowalski@example.pl",
                            "jan@example.pl\r\nRCPT TO:<x@y>", "<jan@example.pl>", "a@b.pl,c@d.pl"})
        EXPECT_FALSE(isPlainMailAddress(QString::fromLatin1(bad))) << bad;
}

TEST(FakeHttpClient, RecordsRequestsAndAnswersByPathThenQueueThenFailure) {
    ScopedFakeHttpClient scope;
    // The path entry answers every request to that path whatever its query, while the queued reply
    // is used only once.
    scope.fake.repliesByPath[QStringLiteral("/stale/")] = FakeHttpClient::okReply("zawsze");
    scope.fake.replies.push_back(FakeHttpClient::okReply("raz", 201));

    HttpClient& client = httpClient();
    EXPECT_EQ(client.get(QUrl(QStringLiteral("https://h.example/stale/?a=1"))).body, "zawsze");
    const HttpReply queued = client.postForm(QUrl(QStringLiteral("https://h.example/inna/")),
                                             {{QStringLiteral("rok"), QStringLiteral("2025")}}, TextEncoding::Windows1250);
    EXPECT_EQ(queued.status, 201);
    EXPECT_EQ(queued.body, "raz");
    // No path entry matches and the queue is now empty, so the request fails with a non-empty
    // error instead of an empty success.
    const HttpReply none = client.get(QUrl(QStringLiteral("https://h.example/inna/")));
    EXPECT_FALSE(none.ok);
    EXPECT_FALSE(none.error.isEmpty());

    // Requests are kept in call order, so index 1 is the form post with its content type and
    // encoded body.
    ASSERT_EQ(scope.fake.requests.size(), 3u);
    EXPECT_EQ(scope.fake.requests[1].method, HttpRequest::Method::Post);
    EXPECT_EQ(scope.fake.requests[1].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(scope.fake.requests[1].body, "rok=2025");

    scope.fake.mailResults.push_back({false, QStringLiteral("odrzucono")});
    MailMessage mail;
    mail.from = QStringLiteral("a@b.pl");
    mail.to = {QStringLiteral("c@d.pl")};
    // The first mail takes the queued failure. With the queue empty the second succeeds, and both
    // mails are recorded.
    EXPECT_FALSE(client.sendMail({}, mail).ok);
    EXPECT_TRUE(client.sendMail({}, mail).ok);
    EXPECT_EQ(scope.fake.mails.size(), 2u);
}
