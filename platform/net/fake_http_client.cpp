/*
 * Answers HttpClient calls in tests from scripted replies while recording each call, and swaps the
 * program-wide client for a scope. Each request or mail is stored before an answer is chosen, so
 * tests see it even when it fails.
 */
#include "platform/net/fake_http_client.h"

namespace davevo {

HttpReply FakeHttpClient::send(const HttpRequest& request) {
    requests.push_back(request);
    // A path reply stays in the map and answers every matching request; queued replies are used
    // once each, oldest first.
    auto byPath = repliesByPath.constFind(request.url.path());
    if (byPath != repliesByPath.constEnd())
        return *byPath;
    if (!replies.empty()) {
        HttpReply reply = replies.front();
        replies.pop_front();
        return reply;
    }
    return failedReply();
}

MailResult FakeHttpClient::sendMail(const SmtpServer& server, const MailMessage& message) {
    mails.push_back({server, message, composeMail(message)});
    if (mailResults.empty())
        return {true, {}};
    MailResult result = mailResults.front();
    mailResults.pop_front();
    return result;
}

HttpReply FakeHttpClient::okReply(const QByteArray& body, int status) {
    HttpReply reply;
    reply.ok = true;
    reply.status = status;
    reply.body = body;
    return reply;
}

HttpReply FakeHttpClient::failedReply(const QString& error) {
    HttpReply reply;
    reply.error = error;
    return reply;
}

// The client that setHttpClient replaced is kept and put back by the destructor.
ScopedHttpClient::ScopedHttpClient(std::unique_ptr<HttpClient> client)
    : previous_(setHttpClient(std::move(client))) {}

ScopedHttpClient::~ScopedHttpClient() {
    setHttpClient(std::move(previous_));
}

FormFields parseFormBody(const QByteArray& body, TextEncoding encoding) {
    FormFields fields;
    // Splitting an empty body would otherwise give one field with an empty name.
    if (body.isEmpty())
        return fields;
    for (const QByteArray& pair : body.split('&')) {
        int equals = pair.indexOf('=');
        QByteArray name = equals < 0 ? pair : pair.left(equals);
        QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        auto decode = [encoding](QByteArray text) {
            // "+" becomes a blank before percent decoding, so "%2B" stays a literal "+"; "a=1&b"
            // gives a = "1" and b with an empty value.
            text.replace('+', ' ');
            return decodeText(QByteArray::fromPercentEncoding(text), encoding);
        };
        fields.push_back({decode(name), decode(value)});
    }
    return fields;
}

} // namespace davevo
