/*
 * Runs one scripted SMTP session on a background thread: it accepts a single connection, greets
 * it, and answers each line by its verb until QUIT or the end of the stream. Each command, with
 * its TLS state, and the last DATA text are stored under mutex_ for the test thread. tls_ decides
 * what EHLO advertises and whether STARTTLS is honoured.
 */
#include "tests/support/scripted_smtp_server.h"

namespace davevo::test {

// thread_ is declared last, so it starts only after context_ and listener_ exist.
ScriptedSmtpServer::ScriptedSmtpServer(Tls tls, const TestCertificates& certificates)
    : tls_(tls), context_(certificates), thread_([this] { run(); })
{
}

// stop_ ends only the wait for a client. A session in progress ends when the client quits or
// closes, or when it stays silent past the receive timeout.
ScriptedSmtpServer::~ScriptedSmtpServer()
{
    stop_ = true;
    thread_.join();
}

QUrl ScriptedSmtpServer::url() const
{
    return QUrl(QStringLiteral("smtp://127.0.0.1:%1").arg(listener_.port()));
}

std::vector<ScriptedSmtpServer::Command> ScriptedSmtpServer::commands() const
{
    std::lock_guard lock(mutex_);
    return commands_;
}

QByteArray ScriptedSmtpServer::data() const
{
    std::lock_guard lock(mutex_);
    return data_;
}

bool ScriptedSmtpServer::sawCommand(const QByteArray& verb) const
{
    for (const Command& command : commands())
        if (command.line.left(verb.size()).compare(verb, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void ScriptedSmtpServer::run()
{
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
        // Once on TLS, only AUTH PLAIN is offered. In plain text, NotOffered offers AUTH PLAIN
        // LOGIN, and the other modes offer only STARTTLS.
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
            // A failed handshake ends the session. Plain text sent before the handshake is
            // discarded, never read as an encrypted command.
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
            // Lines up to the lone dot are kept with their line ends and dots as sent, and each
            // DATA replaces the stored text.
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

} // namespace davevo::test
