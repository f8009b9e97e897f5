/*
 * Turns request pieces into wire bytes and holds the program-wide client. Text becomes UTF-8 or
 * Windows-1250 bytes in encodeText; percentEncode, formBody and withQuery then build form bodies
 * and queries from those bytes. composeMail builds a whole mail with one-line headers, an RFC 2047
 * subject and a base64 body. The HttpClient helpers only fill an HttpRequest and hand it to the
 * virtual send. httpClient and setHttpClient share one client slot under a mutex, and a
 * CurlHttpClient is created there on first use when nothing was set.
 */
#include "platform/net/http_client.h"

#include "platform/text/code_page.h"

#include <QLocale>

#include <mutex>

namespace davevo {

namespace {

// The RFC 3986 unreserved set; every other byte, the space included, is escaped by percentEncode.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Header texts keep to one line: typed values must not start header lines.
QString oneLine(const QString& text) {
    QString result = text;
    // CR LF is replaced first so a Windows line break becomes one space, not two; lone CR and LF
    // are then replaced one by one.
    result.replace(QLatin1String("\r\n"), QLatin1String(" "));
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return result;
}

QByteArray charsetName(TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? "UTF-8" : "windows-1250";
}

// RFC 2047 encoded words of at most 45 bytes each, never splitting a character.
QByteArray encodedHeaderText(const QString& text, TextEncoding encoding) {
    // Only printable ASCII passes through unchanged; a tab or any character from 0x7F up sends the
    // whole text through encoded words.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7F;
    if (ascii)
        return text.toLatin1();
    QByteArray result;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        // Words after the first go on folded continuation lines, CR LF followed by a space.
        if (!result.isEmpty())
            result += "\r\n ";
        result += "=?" + charsetName(encoding) + "?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is converted as one unit so a character outside the BMP is never split
        // across two words; a high surrogate at the very end goes alone.
        int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QByteArray bytes = encodeText(text.mid(i, length), encoding);
        // 45 raw bytes become 60 base64 characters; a new word starts when the next character
        // would go past that.
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
        i += length - 1;
    }
    flush();
    return result;
}

std::mutex clientMutex;
std::unique_ptr<HttpClient>& currentClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

} // namespace

QByteArray encodeText(const QString& text, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? text.toUtf8() : encode(text, CodePage::Windows1250);
}

QString decodeText(const QByteArray& bytes, TextEncoding encoding) {
    return encoding == TextEncoding::Utf8 ? QString::fromUtf8(bytes) : decode(bytes, CodePage::Windows1250);
}

QByteArray percentEncode(const QString& text, TextEncoding encoding) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray result;
    // Each byte of the converted text is checked, so one non-ASCII character can give several
    // escapes: "ą" in UTF-8 is C4 85 and gives "%C4%85".
    for (char ch : encodeText(text, encoding)) {
        auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            result += char(c);
        } else {
            result += '%';
            result += hex[c >> 4];
            result += hex[c & 15];
        }
    }
    return result;
}

// Fields keep their order and duplicates are kept; an empty list gives an empty body. Example:
// a="x y" and b="1" give "a=x%20y&b=1".
QByteArray formBody(const FormFields& fields, TextEncoding encoding) {
    QByteArray body;
    for (const FormField& field : fields) {
        if (!body.isEmpty())
            body += '&';
        body += percentEncode(field.name, encoding) + '=' + percentEncode(field.value, encoding);
    }
    return body;
}

QUrl withQuery(const QUrl& url, const FormFields& fields, TextEncoding encoding) {
    // Works on the fully encoded URL so the existing query is kept byte for byte; the fragment is
    // cut off and put back after the new fields.
    QByteArray encoded = url.toEncoded();
    int hash = encoded.indexOf('#');
    QByteArray fragment;
    if (hash >= 0) {
        fragment = encoded.mid(hash);
        encoded.truncate(hash);
    }
    QByteArray query = formBody(fields, encoding);
    if (!query.isEmpty()) {
        if (!encoded.contains('?'))
            encoded += '?';
        else if (!encoded.endsWith('?') && !encoded.endsWith('&'))
            encoded += '&';
        encoded += query;
    }
    return QUrl::fromEncoded(encoded + fragment, QUrl::StrictMode);
}

// User info, query and fragment are removed, so passwords and query values do not reach error
// texts.
QString describeUrl(const QUrl& url) {
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString(QUrl::FullyEncoded);
}

bool isPlainMailAddress(const QString& address) {
    // Exactly one "@" is required; control characters, space, DEL and the listed separators are
    // refused, and "@b" or "a@" fail because the "@" needs text on both sides.
    if (address.count(QLatin1Char('@')) != 1)
        return false;
    for (QChar c : address) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7F || c == QLatin1Char('<') || c == QLatin1Char('>') ||
            c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('"') || c == QLatin1Char('(') ||
            c == QLatin1Char(')'))
            return false;
    }
    int at = address.indexOf(QLatin1Char('@'));
    return at > 0 && at < address.size() - 1;
}

QByteArray composeMail(const MailMessage& message) {
    // An invalid date means the time of composing.
    QDateTime date = message.date.isValid() ? message.date : QDateTime::currentDateTime();
    QByteArray mail;
    mail += "From: " + oneLine(message.from).toUtf8() + "\r\n";
    mail += "To: " + oneLine(message.to.join(QLatin1String(", "))).toUtf8() + "\r\n";
    mail += "Date: " + QLocale::c().toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1();
    // Offset in minutes turned into ±hhmm: +7200 s gives 120 min, 120/60*100 + 120%60 = 200,
    // padded to "+0200"; -330 min gives "-0530".
    int offset = date.offsetFromUtc() / 60;
    mail += QByteArray(offset < 0 ? "-" : "+") +
            QByteArray::number(std::abs(offset) / 60 * 100 + std::abs(offset) % 60).rightJustified(4, '0') + "\r\n";
    mail += "Subject: " + encodedHeaderText(oneLine(message.subject), message.encoding) + "\r\n";
    mail += "MIME-Version: 1.0\r\n";
    mail += "Content-Type: text/plain; charset=" + charsetName(message.encoding) + "\r\n";
    // Base64 keeps any line length and any byte safe on every mail route; the
    // declarations in the body are single lines of many kilobytes.
    mail += "Content-Transfer-Encoding: base64\r\n";
    if (!message.mailer.isEmpty())
        mail += "X-Mailer: " + oneLine(QString::fromLatin1(message.mailer)).toLatin1() + "\r\n";
    mail += "\r\n";
    // Line ends are normalized in this order: CR LF to LF, lone CR to LF, then each LF to CR LF;
    // turning bare CR into LF after the last step would double every CR LF.
    QString body = message.body;
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    body.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QByteArray encoded = encodeText(body, message.encoding).toBase64();
    // Base64 output is cut into lines of 76 characters, the MIME line limit, each ended by CR LF.
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        mail += encoded.mid(i, 76) + "\r\n";
    return mail;
}

QByteArray HttpReply::header(const QByteArray& name) const {
    // Linear scan in header order, so the first of repeated headers wins; an absent name gives an
    // empty array.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QString HttpReply::problem() const {
    // A complete reply gives the status text with its code even when the status is 2xx.
    if (!ok)
        return error;
    return QStringLiteral("Serwer odpowiedział kodem %1.").arg(status);
}

HttpReply HttpClient::get(const QUrl& url, const HttpHeaders& headers) {
    HttpRequest request;
    request.url = url;
    request.headers = headers;
    return send(request);
}

HttpReply HttpClient::postForm(const QUrl& url, const FormFields& fields, TextEncoding encoding,
                               const HttpHeaders& headers) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url;
    request.headers = headers;
    request.contentType = "application/x-www-form-urlencoded";
    request.body = formBody(fields, encoding);
    request.textEncoding = encoding;
    return send(request);
}

HttpReply HttpClient::postMultipart(const QUrl& url, const std::vector<MultipartPart>& parts,
                                    TextEncoding encoding, const HttpHeaders& headers) {
    // contentType and body stay empty: the non-empty multipart list is what selects
    // multipart/form-data in send, and encoding applies to its text fields.
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url;
    request.headers = headers;
    request.multipart = parts;
    request.textEncoding = encoding;
    return send(request);
}

HttpReply HttpClient::postRaw(const QUrl& url, const QByteArray& contentType, const QByteArray& body,
                              const HttpHeaders& headers) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url;
    request.headers = headers;
    request.contentType = contentType;
    request.body = body;
    return send(request);
}

HttpClient& httpClient() {
    // The slot is filled on first use under the lock; the returned reference refers to whichever
    // client is installed at this moment.
    std::lock_guard lock(clientMutex);
    auto& client = currentClient();
    if (!client)
        client = std::make_unique<CurlHttpClient>();
    return *client;
}

std::unique_ptr<HttpClient> setHttpClient(std::unique_ptr<HttpClient> client) {
    std::lock_guard lock(clientMutex);
    // The swap installs the new client and hands back the previous one, which lives until the
    // caller drops it; installing null makes the next httpClient call create a default
    // CurlHttpClient.
    std::swap(currentClient(), client);
    return client;
}

} // namespace davevo
