#pragma once

// A tiny HTTP/1.1 server for integration tests: listens on 127.0.0.1 at an
// ephemeral port, in its own thread, one connection at a time, and answers
// each request from a handler chosen by the request's path (404 when there
// is none). Every request is recorded. With certificates it speaks HTTPS.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace davevo::test {

struct LoopbackRequest {
    QByteArray method;
    QByteArray target;                   // as sent: path and query
    QByteArray path;
    QByteArray query;                    // without "?"
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;                     // de-chunked

    QByteArray header(const QByteArray& name) const;  // first of that name, any letter case
};

struct LoopbackResponse {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0;                     // wait before answering (timeouts)
    bool chunked = false;                // send the body in chunks, without a length
};

using LoopbackHandler = std::function<LoopbackResponse(const LoopbackRequest&)>;

// A throw-away certificate authority and a server certificate it signed,
// made with OpenSSL when a test runs (EC P-256, valid for a day).
struct TestCertificates {
    QByteArray caPem;
    QByteArray certPem;
    QByteArray keyPem;

    // The server certificate names these hosts (DNS names and IP addresses).
    static TestCertificates generate(const QStringList& dnsNames = {QStringLiteral("localhost")},
                                     const QStringList& ipAddresses = {QStringLiteral("127.0.0.1")});
    // Writes the authority's certificate as a PEM file into folder; returns its path.
    QString writeCaFile(const QString& folder) const;
    // Writes the server certificate with its key as a PKCS#12 file under the
    // password into folder (a signing certificate for tests); returns its path.
    QString writePkcs12(const QString& folder, const QByteArray& password) const;
};

// Building blocks of loopback servers (the HTTP server below, scripted
// responders of other protocols in tests).

// A listening socket on 127.0.0.1 at an ephemeral port.
class LoopbackListener {
public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;
    quint16 port() const { return port_; }
    // The next connection's socket, or -1 once stop is set (checked often).
    int accept(const std::atomic<bool>& stop);

private:
    int fd_ = -1;
    quint16 port_ = 0;
};

// A server-side TLS context holding a certificate and its key.
class ServerTlsContext {
public:
    explicit ServerTlsContext(const TestCertificates& certificates);
    ~ServerTlsContext();
    ServerTlsContext(const ServerTlsContext&) = delete;
    ServerTlsContext& operator=(const ServerTlsContext&) = delete;
    void* handle() const { return context_; }   // SSL_CTX

private:
    void* context_ = nullptr;
};

// An accepted connection (owns the socket), plain or upgraded to TLS.
class LoopbackStream {
public:
    explicit LoopbackStream(int fd);
    ~LoopbackStream();
    LoopbackStream(const LoopbackStream&) = delete;
    LoopbackStream& operator=(const LoopbackStream&) = delete;

    bool startTls(const ServerTlsContext& context);   // server handshake
    bool isTls() const { return ssl_ != nullptr; }
    // One line with its line end, or false at the end of the stream.
    bool readLine(QByteArray& line, qsizetype maxLength = 1 << 20);
    bool readExactly(qsizetype count, QByteArray& data);
    bool write(const QByteArray& data);

private:
    bool fill();
    int fd_;
    void* ssl_ = nullptr;                // SSL
    QByteArray buffer_;
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer();                                        // HTTP
    explicit LoopbackHttpServer(const TestCertificates& tls);    // HTTPS
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // The handler of a path; the path "*" answers every path without one.
    void handle(const QByteArray& path, LoopbackHandler handler);
    // A fixed answer for a path.
    void reply(const QByteArray& path, int status, const QByteArray& body,
               const QList<QPair<QByteArray, QByteArray>>& headers = {});

    quint16 port() const { return listener_.port(); }
    // "http(s)://127.0.0.1:<port>" + pathAndQuery
    QUrl url(const QString& pathAndQuery = QStringLiteral("/")) const;
    std::vector<LoopbackRequest> requests() const;

private:
    void run();
    void serve(LoopbackStream& stream);
    void waitStopped(int ms);

    LoopbackListener listener_;
    std::unique_ptr<ServerTlsContext> tls_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    QMap<QByteArray, LoopbackHandler> handlers_;
    std::vector<LoopbackRequest> requests_;
    std::thread thread_;
};

} // namespace davevo::test
