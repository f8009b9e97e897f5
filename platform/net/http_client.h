#pragma once

// The one way the system talks to servers: HTTP(S) requests and the support
// mail over SMTP. Callers build a request, the client sends it and returns
// the whole reply (or a clear error). Requests run to their end on the
// calling thread.
//
// Safety defaults: HTTPS verifies the server's certificate and host name;
// plain HTTP is used only when the configured address itself says http://
// (and is refused altogether in the "HTTPS required" mode); replies larger
// than a limit are errors, never cut-off successes; nothing is logged, and
// error texts never carry passwords or query strings.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace davevo {

// The byte encoding of texts sent to a server: UTF-8, or the ANSI code page
// (Windows-1250) that the maker's servers expect. Characters the code page
// lacks are sent as "?".
enum class TextEncoding { Utf8, Windows1250 };

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// One name=value pair of a form or a query. The value is sent percent-encoded.
struct FormField {
    QString name;
    QString value;
};
using FormFields = std::vector<FormField>;

// A part of a multipart form: a text field, or a file (read from filePath
// when the request is sent, or taken from data when filePath is empty).
struct MultipartPart {
    QString name;
    QString value;               // text fields
    QString filePath;            // file parts
    QByteArray data;             // file parts without a file on disk
    QString fileName;            // the file name announced to the server (default: filePath's name)
    QByteArray contentType;      // file parts; default application/octet-stream
    bool isFile = false;
};

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    QUrl url;
    HttpHeaders headers;         // extra request headers (a SOAP action, for example)
    QByteArray contentType;      // POST with a body
    QByteArray body;             // POST with a body: the exact bytes sent
    std::vector<MultipartPart> multipart; // POST as multipart/form-data when not empty
    TextEncoding textEncoding = TextEncoding::Utf8; // of multipart text fields
    qint64 maxReplyBytes = 0;    // 0: the client's limit
    int timeoutMs = 0;           // 0: the client's timeout
};

struct HttpReply {
    bool ok = false;             // a complete reply arrived (whatever its status)
    int status = 0;              // HTTP status code
    HttpHeaders headers;         // of the final response, names as sent
    QByteArray body;
    QString error;               // why no complete reply arrived

    // A complete reply with a 2xx status.
    bool succeeded() const { return ok && status >= 200 && status < 300; }
    // The first header of that name (compared without letter case).
    QByteArray header(const QByteArray& name) const;
    // A short text for messages and logs: the error, or the status.
    QString problem() const;
};

// Where a mail goes in: "smtp://host:port" (the connection is upgraded with
// STARTTLS, which is required) or "smtps://host:port" (TLS from the start).
struct SmtpServer {
    QUrl url;
    QString user;
    QString password;
};

struct MailMessage {
    QString from;                // mailbox address
    QStringList to;              // mailbox addresses
    QString subject;
    QString body;                // lines separated by CR LF or LF
    TextEncoding encoding = TextEncoding::Utf8;
    QDateTime date;              // invalid: the current time
    QByteArray mailer;           // optional X-Mailer line
};

struct MailResult {
    bool ok = false;
    QString error;
};

struct HttpClientOptions {
    bool httpsRequired = false;                 // refuse http:// and smtp without TLS
    qint64 maxReplyBytes = 16 * 1024 * 1024;    // bigger replies are errors
    int connectTimeoutMs = 15000;
    int timeoutMs = 60000;                      // the whole exchange
    QString caFile;                             // extra trust anchors (PEM) instead of the system's
    QByteArray userAgent = "davevo";
    int maxRedirects = 5;                       // followed only to http/https (https when required)
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual HttpReply send(const HttpRequest& request) = 0;
    virtual MailResult sendMail(const SmtpServer& server, const MailMessage& message) = 0;

    HttpReply get(const QUrl& url, const HttpHeaders& headers = {});
    // application/x-www-form-urlencoded: name=value pairs joined by "&",
    // names and values percent-encoded in the given byte encoding.
    HttpReply postForm(const QUrl& url, const FormFields& fields, TextEncoding encoding,
                       const HttpHeaders& headers = {});
    HttpReply postMultipart(const QUrl& url, const std::vector<MultipartPart>& parts,
                            TextEncoding encoding, const HttpHeaders& headers = {});
    // A body as it stands (SOAP envelopes, XML): content type and headers given.
    HttpReply postRaw(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                      const HttpHeaders& headers = {});
};

// Percent-encoding of the form body and of queries: every byte except
// A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex); the text is first
// converted to the given encoding.
QByteArray percentEncode(const QString& text, TextEncoding encoding);
QByteArray formBody(const FormFields& fields, TextEncoding encoding);
// url with the fields appended as its query (after "?" or "&").
QUrl withQuery(const QUrl& url, const FormFields& fields, TextEncoding encoding);

// Text <-> bytes in the given encoding.
QByteArray encodeText(const QString& text, TextEncoding encoding);
QString decodeText(const QByteArray& bytes, TextEncoding encoding);

// The mail as it goes on the wire after the SMTP envelope: header lines
// (From, To, Date, Subject, MIME headers, optional X-Mailer), an empty line
// and the body with CR LF line ends. Header texts lose line breaks so typed
// values cannot add header lines; non-ASCII subjects are MIME encoded.
QByteArray composeMail(const MailMessage& message);
// An address fit for the envelope and headers: no line breaks, angle
// brackets, blanks or commas, one "@" with text around it.
bool isPlainMailAddress(const QString& address);

// The address of a URL for error texts: scheme, host, port and path only.
QString describeUrl(const QUrl& url);

// The libcurl client.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(HttpClientOptions options = {});
    HttpReply send(const HttpRequest& request) override;
    MailResult sendMail(const SmtpServer& server, const MailMessage& message) override;

    const HttpClientOptions& options() const { return options_; }

private:
    HttpClientOptions options_;
};

// The program-wide client (a CurlHttpClient with default options until one
// is set). Tests install a FakeHttpClient through setHttpClient.
HttpClient& httpClient();
std::unique_ptr<HttpClient> setHttpClient(std::unique_ptr<HttpClient> client);

} // namespace davevo
