/*
 * Sends mail through CurlHttpClient to a scripted SMTP server and checks which commands arrive and
 * whether each was encrypted. A fixture writes the test authority's CA file into a temporary
 * folder before each test, so the client trusts the server's certificate. One test shows that
 * nothing beyond EHLO goes out when STARTTLS is missing or refused. The other shows that after
 * STARTTLS the login and the whole mail travel encrypted.
 */
#include "platform/net/http_client.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/scripted_smtp_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>


using namespace davevo;
using davevo::test::ScriptedSmtpServer;
using davevo::test::TestCertificates;

namespace {

MailMessage supportMail() {
    MailMessage mail;
    mail.from = QStringLiteral("pomoc@example.pl");
    mail.to = {QStringLiteral("pomoc@example.pl"), QStringLiteral("druga@example.pl")};
    mail.subject = QStringLiteral("E-Deklaracje # Jan Kowalski");
    // A line holding a lone dot and a line starting with two dots put SMTP dot-stuffing to the
    // test.
    mail.body = QStringLiteral("WERSJA: 2025.1.0.0\r\n.\r\n..kropki\r\nżółć");
    mail.encoding = TextEncoding::Windows1250;
    mail.date = QDateTime(QDate(2026, 3, 5), QTime(10, 15, 0));
    return mail;
}

// A client that trusts the test certificates' authority.
class SmtpMail : public ::testing::Test {
protected:
    // SetUp runs after the members are built, so the certificates and the folder exist when the CA
    // file is written.
    void SetUp() override {
        options.caFile = certificates.writeCaFile(folder.path());
        options.timeoutMs = 10000;
    }

    const TestCertificates certificates = TestCertificates::generate();
    QTemporaryDir folder;
    HttpClientOptions options;
};

} // namespace

TEST_F(SmtpMail, WithoutAnEncryptedChannelNothingIsSentInClear) {
    // Whether the server never offers STARTTLS or refuses it, the client must stop after EHLO: no
    // login or envelope is sent and the password stays out of the error.
    for (auto tls : {ScriptedSmtpServer::Tls::NotOffered, ScriptedSmtpServer::Tls::Refused}) {
        ScriptedSmtpServer server(tls, certificates);
        const MailResult result = CurlHttpClient(options).sendMail(
            {server.url(), QStringLiteral("pomoc@example.pl"), QStringLiteral("Rm7tQwZ2")}, supportMail());
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_FALSE(result.error.contains(QStringLiteral("Rm7tQwZ2")));
        EXPECT_TRUE(server.sawCommand("EHLO"));
        EXPECT_FALSE(server.sawCommand("AUTH"));
        EXPECT_FALSE(server.sawCommand("MAIL"));
        EXPECT_FALSE(server.sawCommand("RCPT"));
        EXPECT_TRUE(server.data().isEmpty());
    }
}

TEST_F(SmtpMail, AfterStartTlsTheLoginAndTheWholeMailGoEncrypted) {
    ScriptedSmtpServer server(ScriptedSmtpServer::Tls::Accepted, certificates);

    const MailMessage mail = supportMail();
    const MailResult result = CurlHttpClient(options).sendMail(
        {server.url(), QStringLiteral("pomoc@example.pl"), QStringLiteral("Rm7tQwZ2")}, mail);
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    bool sawCredentials = false;
    for (const auto& command : server.commands()) {
        // Only EHLO and STARTTLS may go out before encryption starts.
        const bool beforeTls = command.line.toUpper().startsWith("EHLO") || command.line.toUpper() == "STARTTLS";
        EXPECT_TRUE(command.encrypted || beforeTls) << command.line.toStdString();
        // The PLAIN login is Base64 of NUL, user, NUL and password, which comes to 1 + 16 + 1 + 8
        // = 26 bytes here.
        sawCredentials = sawCredentials || QByteArray::fromBase64(command.line.split(' ').last()) ==
                                               QByteArray("\0pomoc@example.pl\0Rm7tQwZ2", 26);
    }
    EXPECT_TRUE(sawCredentials);
    EXPECT_TRUE(server.sawCommand("MAIL FROM:<pomoc@example.pl>"));
    EXPECT_TRUE(server.sawCommand("RCPT TO:<druga@example.pl>"));
    // The mail arrives whole, its line of a lone dot included (dot-stuffed on the way).
    QByteArray received = server.data();
    // Turning doubled leading dots back into single ones must give exactly the bytes composeMail
    // produces.
    received.replace("\r\n..", "\r\n.");
    EXPECT_EQ(received, composeMail(mail));
}
