#include "platform/net/http_client.h"
#include "tests/support/loopback_http_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

using namespace davevo;
using davevo::test::LoopbackListener;
using davevo::test::LoopbackStream;
using davevo::test::ServerTlsContext;
using davevo::test::TestCertificates;

namespace {

// A scripted mail server for one session: it offers STARTTLS or not, accepts
// or refuses it, and records every command with whether it came encrypted.
class ScriptedSmtpServer {
public:
    enum class Tls { NotOffered, Refused, Accepted };

    ScriptedSmtpServer(Tls tls, const TestCertificates& certificates)
        : tls_(tls), context_(certificates), thread_([this] { run(); }) {}
    ~ScriptedSmtpServer() {
        stop_ = true;
        thread_.join();
    }

    QUrl url() const { return QUrl(QStringLiteral("smtp://127.0.0.1:%1").arg(listener_.port())); }

    struct Command {
        QByteArray line;
        bool encrypted;
    };
    std::vector<Command> commands() const {
        std::lock_guard lock(mutex_);
        return commands_;
    }
    QByteArray data() const {
        std::lock_guard lock(mutex_);
        return data_;
    }
    bool sawCommand(const QByteArray& verb) const {
        for (const Command& command : commands())
            if (command.line.left(verb.size()).compare(verb, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

private:
    void run() {
        int fd = listener_.accept(stop_);
        if (fd < 0)
            return;
        LoopbackStream stream(fd);
        stream.write("220 test ESMTP\r\n");
        QByteArray line;
        while (stream.readLine(line)) {
            line = line.trimmed();
            {
                std::lock_guard lock(mutex_);
                commands_.push_back({line, stream.isTls()});
            }
            const QByteArray verb = line.split(' ').value(0).toUpper();
            if (verb == "EHLO") {
                if (stream.isTls())
                    stream.write("250-test\r\n250 AUTH PLAIN\r\n");
                else if (tls_ == Tls::NotOffered)
                    stream.write("250-test\r\n250 AUTH PLAIN LOGIN\r\n");
                else
                    stream.write("250-test\r\n250 STARTTLS\r\n");
            } else if (verb == "STARTTLS") {
                if (tls_ != Tls::Accepted) {
                    stream.write("454 TLS not available\r\n");
                    continue;
                }
                stream.write("220 go ahead\r\n");
                if (!stream.startTls(context_))
                    return;
            } else if (verb == "AUTH") {
                // "AUTH PLAIN <credentials>" or the credentials on the next line.
                if (line.split(' ').size() < 3) {
                    stream.write("334 \r\n");
                    if (!stream.readLine(line))
                        return;
                    std::lock_guard lock(mutex_);
                    commands_.push_back({line.trimmed(), stream.isTls()});
                }
                stream.write("235 ok\r\n");
            } else if (verb == "MAIL" || verb == "RCPT") {
                stream.write("250 ok\r\n");
            } else if (verb == "DATA") {
                stream.write("354 send\r\n");
                QByteArray data;
                while (stream.readLine(line) && line != ".\r\n")
                    data += line;
                {
                    std::lock_guard lock(mutex_);
                    data_ = data;
                }
                stream.write("250 queued\r\n");
            } else if (verb == "QUIT") {
                stream.write("221 bye\r\n");
                return;
            } else {
                stream.write("502 unknown\r\n");
            }
        }
    }

    Tls tls_;
    ServerTlsContext context_;
    LoopbackListener listener_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Command> commands_;
    QByteArray data_;
    std::thread thread_;
};

MailMessage supportMail() {
    MailMessage mail;
    mail.from = QStringLiteral("pomoc@example.pl");
    mail.to = {QStringLiteral("pomoc@example.pl"), QStringLiteral("druga@example.pl")};
    mail.subject = QStringLiteral("E-Deklaracje # Jan Kowalski");
    mail.body = QStringLiteral("WERSJA: 2025.1.0.0\r\n.\r\n..kropki\r\nżółć");
    mail.encoding = TextEncoding::Windows1250;
    mail.date = QDateTime(QDate(2026, 3, 5), QTime(10, 15, 0));
    return mail;
}

// A client that trusts the test certificates' authority.
class SmtpMail : public ::testing::Test {
protected:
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
        const bool beforeTls = command.line.toUpper().startsWith("EHLO") || command.line.toUpper() == "STARTTLS";
        EXPECT_TRUE(command.encrypted || beforeTls) << command.line.toStdString();
        sawCredentials = sawCredentials || QByteArray::fromBase64(command.line.split(' ').last()) ==
                                               QByteArray("\0pomoc@example.pl\0Rm7tQwZ2", 26);
    }
    EXPECT_TRUE(sawCredentials);
    EXPECT_TRUE(server.sawCommand("MAIL FROM:<pomoc@example.pl>"));
    EXPECT_TRUE(server.sawCommand("RCPT TO:<druga@example.pl>"));
    // The mail arrives whole, its line of a lone dot included (dot-stuffed on the way).
    QByteArray received = server.data();
    received.replace("\r\n..", "\r\n.");
    EXPECT_EQ(received, composeMail(mail));
}
