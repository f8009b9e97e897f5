/*
 * Sends HTTP requests and SMTP mail through libcurl, with one easy handle per call. send and
 * sendMail first check the address and inputs and return an error text without any connection when
 * they fail. They then fill an EasyHandle through setCommonOptions and options of their own, run
 * one blocking transfer and turn its outcome into a reply or result. Incoming gathers the reply
 * through onBody and onHeader under a single byte limit, and Outgoing feeds a composed mail to
 * onRead. Failures come back as user-facing text from transferError and oversizeError.
 */
#include "platform/net/http_client.h"

#include <QFileInfo>

#include <curl/curl.h>

#include <mutex>

namespace davevo {

namespace {

void initialiseCurl() {
    // The library's global setup runs once per process, in whichever thread first builds a client.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns one transfer's handle and every list and form attached to it, and frees them together
// however send or sendMail returns; copying is deleted because the handle points at errorBuffer
// inside the object.
struct EasyHandle {
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    curl_slist* recipients = nullptr;
    curl_mime* mime = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    EasyHandle() {
        // Set at creation, the buffer receives libcurl's own detail of a failure, which
        // transferError reads.
        if (curl)
            curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    }
    ~EasyHandle() {
        if (mime)
            curl_mime_free(mime);
        curl_slist_free_all(headers);
        curl_slist_free_all(recipients);
        if (curl)
            curl_easy_cleanup(curl);
    }
    EasyHandle(const EasyHandle&) = delete;
    EasyHandle& operator=(const EasyHandle&) = delete;
};

// What arrives while a reply is read; more than the limit ends the transfer.
struct Incoming {
    // Header lines of every response, redirects included, count against the same limit as the
    // body.
    qint64 limit = 0;
    qint64 received = 0;         // body and header bytes
    bool oversize = false;
    QByteArray body;
    HttpHeaders headers;
};

size_t onBody(char* data, size_t size, size_t count, void* context) {
    auto* in = static_cast<Incoming*>(context);
    const size_t length = size * count;
    // With a limit of 1000 and 300 header bytes counted, an 800-byte body chunk makes 1100 and is
    // refused; returning less than the chunk's length makes libcurl abort the transfer.
    if (in->received + qint64(length) > in->limit) {
        in->oversize = true;
        return 0;
    }
    in->received += qint64(length);
    in->body.append(data, qsizetype(length));
    return length;
}

size_t onHeader(char* data, size_t size, size_t count, void* context) {
    auto* in = static_cast<Incoming*>(context);
    const size_t length = size * count;
    if (in->received + qint64(length) > in->limit) {
        in->oversize = true;
        return 0;
    }
    in->received += qint64(length);
    QByteArray line(data, qsizetype(length));
    if (line.startsWith("HTTP/")) {
        // A new response begins (after "100 Continue" or a redirect): only the
        // final response's headers count.
        in->headers.clear();
        return length;
    }
    // The blank line that closes the headers has no colon and is skipped, as is a line starting
    // with ":"; trimming drops the line end and the blanks around name and value.
    int colon = line.indexOf(':');
    if (colon > 0)
        in->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return length;
}

struct Outgoing {
    QByteArray data;
    qsizetype position = 0;
};

size_t onRead(char* buffer, size_t size, size_t count, void* context) {
    auto* out = static_cast<Outgoing*>(context);
    // Returns 0 once every byte has been handed over, which tells libcurl the upload is complete.
    const size_t length = std::min(size * count, size_t(out->data.size() - out->position));
    memcpy(buffer, out->data.constData() + out->position, length);
    out->position += qsizetype(length);
    return length;
}

bool isLoopback(const QUrl& url) {
    const QString host = url.host().toLower();
    // QUrl gives an IPv6 host without brackets, so "[::1]" compares as "::1"; every host starting
    // with "127." counts as loopback.
    return host == QLatin1String("localhost") || host.startsWith(QLatin1String("127.")) || host == QLatin1String("::1");
}

bool hasLineBreak(const QByteArray& text) {
    // Any of these bytes would split or cut the "name: value" line later built for libcurl, so
    // send refuses such a header.
    return text.contains('\r') || text.contains('\n') || text.contains('\0');
}

// What every transfer sets: the checked TLS peer, the time limits, the
// address with the protocols allowed for it, and no proxy for this machine.
void setCommonOptions(CURL* curl, const HttpClientOptions& options, int timeoutMs, const QUrl& url,
                      const char* protocols) {
    // libcurl is told to use no signals, as it needs when transfers may run on threads other than
    // the main one.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // Value 2 makes libcurl check that the certificate names the host, on top of the chain check
    // above.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.isEmpty()) {
        // A configured CA file replaces the default store; clearing CAPATH keeps a certificate
        // directory from adding other authorities.
        curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(options.caFile).constData());
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    // A positive per-call time-out wins over the configured one; sendMail passes 0 and so gets the
    // configured one.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs > 0 ? timeoutMs : options.timeoutMs));
    const QByteArray address = url.toEncoded();
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    // libcurl copies string options, so the local address may go out of scope; a scheme outside
    // the list is refused.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    // The machine itself is never reached through a proxy from the environment.
    if (isLoopback(url))
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
}

// The reason a transfer failed, in words a user can act on, with the
// library's own detail behind it.
QString transferError(CURLcode code, const char* detail, const QString& address, int timeoutMs) {
    QString reason;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        reason = QStringLiteral("Nie znaleziono serwera %1.").arg(address);
        break;
    case CURLE_COULDNT_CONNECT:
        reason = QStringLiteral("Nie można nawiązać połączenia z %1.").arg(address);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        // A time-out of 15000 ms shows as "15 s".
        reason = QStringLiteral("Serwer %1 nie odpowiedział w ciągu %2 s.").arg(address).arg(timeoutMs / 1000.0);
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        reason = QStringLiteral("Nie potwierdzono tożsamości serwera %1 (certyfikat).").arg(address);
        break;
    case CURLE_SSL_CONNECT_ERROR:
        reason = QStringLiteral("Nie udało się nawiązać bezpiecznego połączenia z %1.").arg(address);
        break;
    case CURLE_USE_SSL_FAILED:
        reason = QStringLiteral("Serwer %1 nie zapewnia szyfrowanego połączenia (STARTTLS).").arg(address);
        break;
    case CURLE_LOGIN_DENIED:
        reason = QStringLiteral("Serwer %1 odrzucił logowanie.").arg(address);
        break;
    case CURLE_TOO_MANY_REDIRECTS:
        reason = QStringLiteral("Zbyt wiele przekierowań z %1.").arg(address);
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
        reason = QStringLiteral("Niedozwolone przekierowanie z %1.").arg(address);
        break;
    default:
        reason = QStringLiteral("Błąd połączenia z %1.").arg(address);
        break;
    }
    // The handle's error buffer is preferred; when it is empty, the library's generic text for the
    // code stands in.
    QString more = QString::fromUtf8(detail && *detail ? detail : curl_easy_strerror(code)).trimmed();
    return reason + QStringLiteral(" (") + more + QLatin1Char(')');
}

QString oversizeError(const QString& address, qint64 limit) {
    return QStringLiteral("Odpowiedź serwera %1 przekracza dopuszczalny rozmiar %2 bajtów.").arg(address).arg(limit);
}

} // namespace

CurlHttpClient::CurlHttpClient(HttpClientOptions options) : options_(std::move(options)) {
    initialiseCurl();
}

HttpReply CurlHttpClient::send(const HttpRequest& request) {
    HttpReply reply;
    const QString address = describeUrl(request.url);
    const QString scheme = request.url.scheme().toLower();
    // The address and headers are checked before any handle exists, so a bad request comes back
    // with ok false and no connection made.
    if (!request.url.isValid() || request.url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        reply.error = QStringLiteral("Nieprawidłowy adres serwera: %1.").arg(address);
        return reply;
    }
    if (scheme == QLatin1String("http") && options_.httpsRequired) {
        reply.error = QStringLiteral("Adres %1 nie używa HTTPS, a wymagane jest połączenie szyfrowane.").arg(address);
        return reply;
    }
    for (const auto& [name, value] : request.headers) {
        if (name.isEmpty() || name.contains(':') || hasLineBreak(name) || hasLineBreak(value)) {
            reply.error = QStringLiteral("Nieprawidłowy nagłówek żądania do %1.").arg(address);
            return reply;
        }
    }

    EasyHandle easy;
    if (!easy.curl) {
        reply.error = QStringLiteral("Nie można przygotować połączenia z %1.").arg(address);
        return reply;
    }
    CURL* curl = easy.curl;
    // Chosen here with the same precedence as in setCommonOptions, so the time-out message names
    // the time actually used.
    const int timeoutMs = request.timeoutMs > 0 ? request.timeoutMs : options_.timeoutMs;
    // Plain HTTP only where the configured address says so: a redirect may
    // lead from http to https but never from https back to http.
    const char* protocols = scheme == QLatin1String("http") ? "http,https" : "https";
    setCommonOptions(curl, options_, timeoutMs, request.url, protocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    // A maxRedirects of 0 turns following off, so a redirect comes back as it is, with its 3xx
    // status.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, options_.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, long(options_.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, options_.userAgent.constData());

    Incoming in;
    in.limit = request.maxReplyBytes > 0 ? request.maxReplyBytes : options_.maxReplyBytes;
    // Where the server announces a length above the limit, libcurl stops before the body; that
    // code and the callbacks' oversize flag give the same message.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(in.limit));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &in);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &in);

    // No "Expect: 100-continue" round trip before bodies.
    easy.headers = curl_slist_append(easy.headers, "Expect:");
    // Every user header was checked above, so each joined line holds exactly one header.
    for (const auto& [name, value] : request.headers)
        easy.headers = curl_slist_append(easy.headers, (name + ": " + value).constData());

    if (request.method == HttpRequest::Method::Get) {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else if (!request.multipart.empty()) {
        easy.mime = curl_mime_init(curl);
        for (const MultipartPart& part : request.multipart) {
            curl_mimepart* field = curl_mime_addpart(easy.mime);
            // Names, plain values and file names use the request's text encoding; file contents go
            // as they are.
            curl_mime_name(field, encodeText(part.name, request.textEncoding).constData());
            if (!part.isFile) {
                QByteArray value = encodeText(part.value, request.textEncoding);
                curl_mime_data(field, value.constData(), size_t(value.size()));
                continue;
            }
            QString fileName = part.fileName;
            if (!part.filePath.isEmpty()) {
                QFileInfo info(part.filePath);
                // The file is checked now because curl_mime_filedata reads it only during the
                // transfer.
                if (!info.isFile() || !info.isReadable()) {
                    reply.error = QStringLiteral("Nie można odczytać pliku %1.").arg(part.filePath);
                    return reply;
                }
                curl_mime_filedata(field, QFile::encodeName(part.filePath).constData());
                // Without a given name, the part is sent under the file's own name without its
                // directory.
                if (fileName.isEmpty())
                    fileName = info.fileName();
            } else {
                curl_mime_data(field, part.data.constData(), size_t(part.data.size()));
            }
            curl_mime_filename(field, encodeText(fileName, request.textEncoding).constData());
            curl_mime_type(field, part.contentType.isEmpty() ? "application/octet-stream" : part.contentType.constData());
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, easy.mime);
    } else {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The size is set before COPYPOSTFIELDS, so libcurl copies exactly that many bytes, NUL
        // bytes included, rather than stopping at the first NUL.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body.constData());
        if (!request.contentType.isEmpty())
            easy.headers = curl_slist_append(easy.headers, ("Content-Type: " + request.contentType).constData());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, easy.headers);

    CURLcode code = curl_easy_perform(curl);
    // Checked before the code, since a refused write ends with a write error code that would
    // otherwise be reported as a plain connection failure.
    if (in.oversize || code == CURLE_FILESIZE_EXCEEDED) {
        reply.error = oversizeError(address, in.limit);
        return reply;
    }
    if (code != CURLE_OK) {
        reply.error = transferError(code, easy.errorBuffer, address, timeoutMs);
        return reply;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // ok means the exchange completed: a 404 or 500 also comes back with ok true, so callers must
    // read status.
    reply.ok = true;
    reply.status = int(status);
    reply.headers = std::move(in.headers);
    reply.body = std::move(in.body);
    return reply;
}

MailResult CurlHttpClient::sendMail(const SmtpServer& server, const MailMessage& message) {
    MailResult result;
    const QString address = describeUrl(server.url);
    const QString scheme = server.url.scheme().toLower();
    if (!server.url.isValid() || server.url.host().isEmpty() ||
        (scheme != QLatin1String("smtp") && scheme != QLatin1String("smtps"))) {
        result.error = QStringLiteral("Nieprawidłowy adres serwera poczty: %1.").arg(address);
        return result;
    }
    // Every address is checked before any connection, and one bad recipient stops the whole mail.
    if (!isPlainMailAddress(message.from) || message.to.isEmpty()) {
        result.error = QStringLiteral("Nieprawidłowy adres nadawcy lub brak odbiorców.");
        return result;
    }
    for (const QString& to : message.to) {
        if (!isPlainMailAddress(to)) {
            result.error = QStringLiteral("Nieprawidłowy adres odbiorcy: %1.").arg(to);
            return result;
        }
    }

    EasyHandle easy;
    if (!easy.curl) {
        result.error = QStringLiteral("Nie można przygotować połączenia z %1.").arg(address);
        return result;
    }
    CURL* curl = easy.curl;
    // User info is removed from the address, so only server.user and server.password log in; with
    // smtp, requiring TLS for all traffic makes STARTTLS mandatory, and a server without it fails
    // with CURLE_USE_SSL_FAILED.
    setCommonOptions(curl, options_, 0, server.url.adjusted(QUrl::RemoveUserInfo),
                     scheme == QLatin1String("smtp") ? "smtp" : "smtps");
    // The mail carries personal data and a password: it never goes in clear.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    if (!server.user.isEmpty()) {
        const QByteArray user = server.user.toUtf8();
        const QByteArray password = server.password.toUtf8();
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    // Envelope addresses go in angle brackets, the form SMTP's MAIL FROM and RCPT TO take.
    const QByteArray from = "<" + message.from.toUtf8() + ">";
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    for (const QString& to : message.to)
        easy.recipients = curl_slist_append(easy.recipients, ("<" + to.toUtf8() + ">").constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, easy.recipients);

    // The whole message is composed up front and its size declared, and onRead then hands it out
    // in the pieces libcurl asks for.
    Outgoing out{composeMail(message)};
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, onRead);
    curl_easy_setopt(curl, CURLOPT_READDATA, &out);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(out.data.size()));

    CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        // sendMail sets no time-out of its own, so the message names the configured one.
        result.error = transferError(code, easy.errorBuffer, address, options_.timeoutMs);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace davevo
