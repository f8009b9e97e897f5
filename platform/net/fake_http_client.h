#pragma once

// A recording stand-in for HttpClient in unit tests: it keeps every request
// and mail as it would have gone out and answers from scripted replies.
// Nothing touches the network.

#include "platform/net/http_client.h"

#include <QMap>

#include <deque>
#include <vector>

namespace davevo {

class FakeHttpClient final : public HttpClient {
public:
    // A reply for the path of the request's URL wins (it answers every time);
    // otherwise the next queued reply; otherwise a failed exchange, so code
    // under test meets an unreachable server unless a test says otherwise.
    HttpReply send(const HttpRequest& request) override;
    MailResult sendMail(const SmtpServer& server, const MailMessage& message) override;

    static HttpReply okReply(const QByteArray& body, int status = 200);
    static HttpReply failedReply(const QString& error = QStringLiteral("Brak połączenia (test)."));

    struct SentMail {
        SmtpServer server;
        MailMessage message;
        QByteArray bytes;        // composeMail(message)
    };

    std::vector<HttpRequest> requests;
    QMap<QString, HttpReply> repliesByPath;
    std::deque<HttpReply> replies;

    std::vector<SentMail> mails;
    std::deque<MailResult> mailResults; // empty: every mail is sent
};

// Installs a client as the program-wide one for its lifetime.
class ScopedHttpClient {
public:
    explicit ScopedHttpClient(std::unique_ptr<HttpClient> client);
    ~ScopedHttpClient();
    ScopedHttpClient(const ScopedHttpClient&) = delete;
    ScopedHttpClient& operator=(const ScopedHttpClient&) = delete;

private:
    std::unique_ptr<HttpClient> previous_;
};

// Installs a FakeHttpClient as the program-wide client for its lifetime.
class ScopedFakeHttpClient {
public:
    ScopedFakeHttpClient() : ScopedFakeHttpClient(std::make_unique<FakeHttpClient>()) {}
    FakeHttpClient& fake;

private:
    explicit ScopedFakeHttpClient(std::unique_ptr<FakeHttpClient> client)
        : fake(*client), scope_(std::move(client)) {}
    ScopedHttpClient scope_;
};

// The name=value pairs of a form body or query, decoded from the given
// encoding ("+" read as a blank).
FormFields parseFormBody(const QByteArray& body, TextEncoding encoding);

} // namespace davevo
