/*
 * Makes throw-away TLS certificates with OpenSSL and the socket building blocks for loopback
 * servers, then uses them in an HTTP server. The server's thread loops over run, which accepts one
 * connection, optionally starts TLS, lets serve parse a single request and answer it, and closes
 * the connection. handlers_ and requests_ are shared with the test thread under mutex_. stop_ ends
 * both the accept loop and any delayed answer, which is how the destructor stops the thread before
 * joining it.
 */
#include "tests/support/loopback_http_server.h"

#include <QDir>
#include <QFile>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace davevo::test {

namespace {

// The static initializer runs once per process, even when several listeners are built from
// different threads.
void ignoreBrokenPipes() {
    // A client that gave up (a timeout test) must not kill the test program
    // when the server answers it late.
    static const bool once = [] {
        signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)once;
}

// The writer's status is ignored. The bytes are copied out of the memory BIO before it is freed,
// because data points into its buffer.
QByteArray pemOf(const std::function<int(BIO*)>& write) {
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    long length = BIO_get_mem_data(bio, &data);
    QByteArray pem(data, length);
    BIO_free(bio);
    return pem;
}

// Issuer and subject both go into the context, so that values such as hash and keyid:always can be
// computed from their keys. The extension built here is freed once X509_add_ext has stored its own
// copy.
void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        throw std::runtime_error("test certificate extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// Version 2 is the zero-based code for an X.509 v3 certificate, which extensions require. The
// certificate is valid from an hour before now to a day after. The issuer is left for the caller
// to set before signing.
X509* newCertificate(EVP_PKEY* key, const char* commonName, long serial) {
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return cert;
}

} // namespace

TestCertificates TestCertificates::generate(const QStringList& dnsNames, const QStringList& ipAddresses) {
    EVP_PKEY* caKey = EVP_EC_gen("P-256");
    EVP_PKEY* serverKey = EVP_EC_gen("P-256");
    if (!caKey || !serverKey)
        throw std::runtime_error("test key generation");

    X509* ca = newCertificate(caKey, "davevo test authority", 1);
    X509_set_issuer_name(ca, X509_get_subject_name(ca));
    addExtension(ca, ca, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(ca, ca, NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(ca, ca, NID_subject_key_identifier, "hash");
    X509_sign(ca, caKey, EVP_sha256());

    X509* server = newCertificate(serverKey, "davevo test server", 2);
    X509_set_issuer_name(server, X509_get_subject_name(ca));
    QStringList names;
    for (const QString& dns : dnsNames)
        names << QStringLiteral("DNS:") + dns;
    for (const QString& ip : ipAddresses)
        names << QStringLiteral("IP:") + ip;
    addExtension(server, ca, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(server, ca, NID_ext_key_usage, "serverAuth");
    addExtension(server, ca, NID_authority_key_identifier, "keyid:always");
    if (!names.isEmpty())
        addExtension(server, ca, NID_subject_alt_name, names.join(QLatin1Char(',')).toLatin1().constData());
    X509_sign(server, caKey, EVP_sha256());

    TestCertificates result;
    result.caPem = pemOf([ca](BIO* bio) { return PEM_write_bio_X509(bio, ca); });
    result.certPem = pemOf([server](BIO* bio) { return PEM_write_bio_X509(bio, server); });
    result.keyPem = pemOf([serverKey](BIO* bio) {
        return PEM_write_bio_PrivateKey(bio, serverKey, nullptr, nullptr, 0, nullptr, nullptr);
    });
    X509_free(ca);
    X509_free(server);
    EVP_PKEY_free(caKey);
    EVP_PKEY_free(serverKey);
    return result;
}

QString TestCertificates::writeCaFile(const QString& folder) const {
    QString path = QDir(folder).filePath(QStringLiteral("test-ca.pem"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(caPem) != caPem.size())
        throw std::runtime_error("cannot write the test authority");
    return path;
}

// The PEM texts are parsed back and bundled under the friendly name davevo test. The zero
// arguments leave algorithms and iteration counts to OpenSSL's defaults. If creation or encoding
// fails, the bytes stay empty, everything is still freed, and the function throws instead of
// writing a file.
QString TestCertificates::writePkcs12(const QString& folder, const QByteArray& password) const {
    BIO* certBio = BIO_new_mem_buf(certPem.constData(), int(certPem.size()));
    BIO* keyBio = BIO_new_mem_buf(keyPem.constData(), int(keyPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    PKCS12* p12 = PKCS12_create(password.constData(), "davevo test", key, cert, nullptr, 0, 0, 0, 0, 0);
    unsigned char* der = nullptr;
    const int size = p12 ? i2d_PKCS12(p12, &der) : 0;
    const QByteArray bytes(reinterpret_cast<const char*>(der), size > 0 ? size : 0);
    OPENSSL_free(der);
    PKCS12_free(p12);
    EVP_PKEY_free(key);
    X509_free(cert);
    BIO_free(certBio);
    BIO_free(keyBio);
    const QString path = QDir(folder).filePath(QStringLiteral("test-certificate.p12"));
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test certificate");
    return path;
}

// Port 0 lets the kernel pick a free port, which getsockname then reads back into port_. A failure
// at any step throws.
LoopbackListener::LoopbackListener() {
    ignoreBrokenPipes();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 16) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
    if (fd_ >= 0)
        ::close(fd_);
}

// Polling 20 ms at a time lets a set stop end the wait within about that long, and a failed
// accept4 simply polls again. The 10-second receive timeout makes reads from a silent client fail
// rather than block the server thread.
int LoopbackListener::accept(const std::atomic<bool>& stop) {
    while (!stop) {
        pollfd waiting{fd_, POLLIN, 0};
        if (::poll(&waiting, 1, 20) > 0) {
            int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                timeval timeout{10, 0};
                setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
                return fd;
            }
        }
    }
    return -1;
}

// Succeeds only when the context, the certificate and the key all exist and both are installed.
// The context keeps its own references, so the parsed copies are freed either way, and on failure
// the context is freed too before throwing.
ServerTlsContext::ServerTlsContext(const TestCertificates& certificates) {
    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    BIO* certBio = BIO_new_mem_buf(certificates.certPem.constData(), int(certificates.certPem.size()));
    BIO* keyBio = BIO_new_mem_buf(certificates.keyPem.constData(), int(certificates.keyPem.size()));
    X509* cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    EVP_PKEY* key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    bool ok = context && cert && key && SSL_CTX_use_certificate(context, cert) == 1 &&
              SSL_CTX_use_PrivateKey(context, key) == 1;
    X509_free(cert);
    EVP_PKEY_free(key);
    BIO_free(certBio);
    BIO_free(keyBio);
    if (!ok) {
        SSL_CTX_free(context);
        throw std::runtime_error("test TLS context");
    }
    context_ = context;
}

ServerTlsContext::~ServerTlsContext() {
    SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

LoopbackStream::LoopbackStream(int fd) : fd_(fd) {}

LoopbackStream::~LoopbackStream() {
    if (ssl_) {
        SSL_shutdown(static_cast<SSL*>(ssl_));
        SSL_free(static_cast<SSL*>(ssl_));
    }
    ::close(fd_);
}

// A failed handshake clears OpenSSL's error queue so it does not surface in later calls on this
// thread. Buffered plain bytes are dropped, because from here on everything is read through TLS.
bool LoopbackStream::startTls(const ServerTlsContext& context) {
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(context.handle()));
    SSL_set_fd(ssl, fd_);
    if (SSL_accept(ssl) != 1) {
        ERR_clear_error();
        SSL_free(ssl);
        return false;
    }
    ssl_ = ssl;
    buffer_.clear();
    return true;
}

// A result of zero or less covers the peer closing, an error and the receive timeout alike.
bool LoopbackStream::fill() {
    char chunk[16384];
    long count = ssl_ ? SSL_read(static_cast<SSL*>(ssl_), chunk, sizeof chunk) : ::recv(fd_, chunk, sizeof chunk, 0);
    if (count <= 0)
        return false;
    buffer_.append(chunk, count);
    return true;
}

// Lines already buffered are returned without reading. Otherwise reading continues until the
// buffer exceeds maxLength (1 MiB by default) or the stream ends, and any partial text stays
// buffered.
bool LoopbackStream::readLine(QByteArray& line, qsizetype maxLength) {
    for (;;) {
        qsizetype end = buffer_.indexOf('\n');
        if (end >= 0) {
            line = buffer_.left(end + 1);
            buffer_.remove(0, end + 1);
            return true;
        }
        if (buffer_.size() > maxLength || !fill())
            return false;
    }
}

bool LoopbackStream::readExactly(qsizetype count, QByteArray& data) {
    while (buffer_.size() < count)
        if (!fill())
            return false;
    data = buffer_.left(count);
    buffer_.remove(0, count);
    return true;
}

// Loops because one send or SSL_write may take only part of the data. MSG_NOSIGNAL keeps a closed
// peer from raising SIGPIPE on plain sockets.
bool LoopbackStream::write(const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        long count = ssl_ ? SSL_write(static_cast<SSL*>(ssl_), data.constData() + done, int(data.size() - done))
                          : ::send(fd_, data.constData() + done, size_t(data.size() - done), MSG_NOSIGNAL);
        if (count <= 0)
            return false;
        done += count;
    }
    return true;
}

QByteArray LoopbackRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

// The thread starts in the body, after listener_ is bound and tls_ is set, because run uses both.
LoopbackHttpServer::LoopbackHttpServer() {
    thread_ = std::thread([this] { run(); });
}

LoopbackHttpServer::LoopbackHttpServer(const TestCertificates& tls)
    : tls_(std::make_unique<ServerTlsContext>(tls)) {
    thread_ = std::thread([this] { run(); });
}

// stop_ is set under the mutex so that waitStopped cannot check it and then sleep past the
// notification. The join returns once accept sees stop_ or the connection being served finishes.
LoopbackHttpServer::~LoopbackHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopped_.notify_all();
    thread_.join();
}

void LoopbackHttpServer::handle(const QByteArray& path, LoopbackHandler handler) {
    std::lock_guard lock(mutex_);
    handlers_[path] = std::move(handler);
}

// The values are captured by value, so the path gets the same answer on every request.
void LoopbackHttpServer::reply(const QByteArray& path, int status, const QByteArray& body,
                               const QList<QPair<QByteArray, QByteArray>>& headers) {
    handle(path, [=](const LoopbackRequest&) { return LoopbackResponse{status, headers, body, 0, false}; });
}

// pathAndQuery is appended right after the port, so it has to begin with a slash.
QUrl LoopbackHttpServer::url(const QString& pathAndQuery) const {
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3")
                    .arg(tls_ ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(port())
                    .arg(pathAndQuery));
}

std::vector<LoopbackRequest> LoopbackHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Returns early when the destructor sets stop_, so a delayed answer does not hold up teardown.
void LoopbackHttpServer::waitStopped(int ms) {
    std::unique_lock lock(mutex_);
    stopped_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stop_.load(); });
}

// Each stream is destroyed at the end of its iteration, which closes the connection after one
// request and answer. A failed TLS handshake drops that connection only.
void LoopbackHttpServer::run() {
    for (;;) {
        int fd = listener_.accept(stop_);
        if (fd < 0)
            return;
        LoopbackStream stream(fd);
        if (tls_ && !stream.startTls(*tls_))
            continue;                    // a client that refused our certificate
        serve(stream);
    }
}

// A request line such as GET /x?y=1 HTTP/1.1 gives path /x and query y=1. A line with fewer than
// three words, or a connection that ends early, is dropped without an answer.
void LoopbackHttpServer::serve(LoopbackStream& stream) {
    LoopbackRequest request;
    QByteArray line;
    if (!stream.readLine(line))
        return;
    QList<QByteArray> words = line.trimmed().split(' ');
    if (words.size() < 3)
        return;
    request.method = words[0];
    request.target = words[1];
    qsizetype question = request.target.indexOf('?');
    request.path = question < 0 ? request.target : request.target.left(question);
    request.query = question < 0 ? QByteArray() : request.target.mid(question + 1);
    // Headers run up to the first blank line. Lines with no colon, or starting with one, are
    // ignored.
    for (;;) {
        if (!stream.readLine(line))
            return;
        line = line.trimmed();
        if (line.isEmpty())
            break;
        qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    if (request.header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0)
        stream.write("HTTP/1.1 100 Continue\r\n\r\n");
    if (request.header("Transfer-Encoding").toLower().contains("chunked")) {
        for (;;) {
            if (!stream.readLine(line))
                return;
            bool ok = false;
            // The size is hexadecimal and anything after a semicolon is ignored, so 1a;x reads 26
            // bytes. The line end after each chunk is consumed, and a zero-size chunk ends the
            // body.
            qsizetype size = line.trimmed().split(';').value(0).toLongLong(&ok, 16);
            if (!ok)
                return;
            QByteArray chunk;
            if (size > 0 && !stream.readExactly(size, chunk))
                return;
            request.body += chunk;
            if (!stream.readLine(line))
                return;
            if (size == 0)
                break;
        }
    } else if (QByteArray length = request.header("Content-Length"); !length.isEmpty()) {
        // A Content-Length that does not parse reads as 0, which leaves the body empty.
        if (!stream.readExactly(length.toLongLong(), request.body))
            return;
    }

    // The request is recorded before its handler runs. The handler is called outside the lock, so
    // it can call requests or handle without deadlocking on the non-recursive mutex. An exact path
    // beats *, and with neither the answer is 404.
    LoopbackHandler handler;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        handler = handlers_.value(request.path);
        if (!handler)
            handler = handlers_.value("*");
    }
    LoopbackResponse response = handler ? handler(request) : LoopbackResponse{404, {}, "not found", 0, false};
    if (response.delayMs > 0)
        waitStopped(response.delayMs);
    // The reason phrase is always Test. If a handler sets its own Content-Length, it is kept and
    // none is added.
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.status) + " Test\r\n";
    bool hasLength = false;
    for (const auto& [name, value] : response.headers) {
        reply += name + ": " + value + "\r\n";
        hasLength = hasLength || name.compare("Content-Length", Qt::CaseInsensitive) == 0;
    }
    QByteArray body = response.body;
    if (response.chunked) {
        reply += "Transfer-Encoding: chunked\r\n";
        body.clear();
        // The body is split into 1000-byte chunks. For example, 2500 bytes become chunks sized
        // 3e8, 3e8 and 1f4, followed by the 0 terminator, and an empty body sends only the
        // terminator.
        for (qsizetype at = 0; at < response.body.size(); at += 1000) {
            QByteArray chunk = response.body.mid(at, 1000);
            body += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        body += "0\r\n\r\n";
    } else if (!hasLength) {
        reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    reply += "Connection: close\r\n\r\n";
    stream.write(reply + body);
}

} // namespace davevo::test
