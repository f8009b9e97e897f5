#pragma once

// A scripted mail server for one session on 127.0.0.1: it offers STARTTLS or
// not, accepts or refuses it, and records every command with whether it came
// encrypted, and the mail data as received (dot-stuffed lines as they came).

#include "tests/support/loopback_http_server.h"

#include <QByteArray>
#include <QUrl>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace davevo::test {

class ScriptedSmtpServer {
public:
    enum class Tls { NotOffered, Refused, Accepted };

    ScriptedSmtpServer(Tls tls, const TestCertificates& certificates);
    ~ScriptedSmtpServer();
    ScriptedSmtpServer(const ScriptedSmtpServer&) = delete;
    ScriptedSmtpServer& operator=(const ScriptedSmtpServer&) = delete;

    QUrl url() const;

    struct Command {
        QByteArray line;
        bool encrypted;
    };
    std::vector<Command> commands() const;
    QByteArray data() const;
    // Whether a command began with verb (compared without regard to case).
    bool sawCommand(const QByteArray& verb) const;

private:
    void run();

    Tls tls_;
    ServerTlsContext context_;
    LoopbackListener listener_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Command> commands_;
    QByteArray data_;
    std::thread thread_;
};

} // namespace davevo::test
