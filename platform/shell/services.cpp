/*
 * Supplies the real implementation of each seam and keeps one replaceable instance per interface.
 * Each accessor creates its default on first use. Each setter swaps in the new instance,
 * installing a fresh default when given null, and returns what was installed before, which is null
 * if that seam was never used.
 */
#include "platform/shell/services.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

#include <openssl/rand.h>

#include <stdexcept>

namespace davevo {

namespace {

// Until the message window is registered at start-up (and in programs without
// windows) messages go to the error stream and questions take their cancel
// button, so nothing is ever confirmed by default.
class StreamMessagePresenter final : public MessagePresenter {
public:
    MessageAnswer present(const MessageRequest& request) override
    {
        QTextStream err(stderr);
        err << request.text << Qt::endl;
        MessageAnswer answer;
        // When the second caption is empty only the first button is shown, so the answer is 1.
        // Otherwise it is the cancel button, for example 2 with the default cancelButton.
        answer.button = request.captions[1].isEmpty() ? 1 : request.cancelButton;
        return answer;
    }
};

class ExecModalRunner final : public ModalRunner {
public:
    int run(QDialog& dialog) override { return dialog.exec(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class SystemRandom final : public RandomSource {
public:
    quint32 bounded(quint32 bound) override
    {
        return QRandomGenerator::global()->bounded(bound);
    }
    QByteArray cryptoBytes(int count) override
    {
        QByteArray bytes(count, '\0');
        // A count of 0 returns an empty array without calling OpenSSL. RAND_bytes returns 1 only
        // on success, and any other result throws rather than handing back the zero-filled array.
        if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
            throw std::runtime_error("no cryptographic random source");
        return bytes;
    }
};

class SystemUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override
    {
        if (!isWebUrl(url))
            return false;
        return QDesktopServices::openUrl(url);
    }
    bool openLocalFile(const QString& path) override
    {
        // A path that does not exist is refused before the desktop service is asked.
        if (!QFileInfo::exists(path))
            return false;
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
};

template <typename T>
std::unique_ptr<T>& slot()
{
    // One static slot per interface type, created by each template instantiation. It owns the
    // installed implementation.
    static std::unique_ptr<T> current;
    return current;
}

template <typename T, typename Default>
T& current()
{
    auto& s = slot<T>();
    if (!s)
        s = std::make_unique<Default>();
    return *s;
}

template <typename T, typename Default>
std::unique_ptr<T> replace(std::unique_ptr<T> next)
{
    auto& s = slot<T>();
    std::unique_ptr<T> previous = std::move(s);
    // A null argument reinstalls a default, so after any setter the slot is never empty.
    s = next ? std::move(next) : std::make_unique<Default>();
    return previous;
}

} // namespace

MessagePresenter& Services::messages() { return current<MessagePresenter, StreamMessagePresenter>(); }
ModalRunner& Services::modal() { return current<ModalRunner, ExecModalRunner>(); }
Clock& Services::clock() { return current<Clock, SystemClock>(); }
RandomSource& Services::random() { return current<RandomSource, SystemRandom>(); }
UrlOpener& Services::urls() { return current<UrlOpener, SystemUrlOpener>(); }

std::unique_ptr<MessagePresenter> Services::setMessages(std::unique_ptr<MessagePresenter> p)
{
    return replace<MessagePresenter, StreamMessagePresenter>(std::move(p));
}
std::unique_ptr<ModalRunner> Services::setModal(std::unique_ptr<ModalRunner> r)
{
    return replace<ModalRunner, ExecModalRunner>(std::move(r));
}
std::unique_ptr<Clock> Services::setClock(std::unique_ptr<Clock> c)
{
    return replace<Clock, SystemClock>(std::move(c));
}
std::unique_ptr<RandomSource> Services::setRandom(std::unique_ptr<RandomSource> r)
{
    return replace<RandomSource, SystemRandom>(std::move(r));
}
std::unique_ptr<UrlOpener> Services::setUrls(std::unique_ptr<UrlOpener> o)
{
    return replace<UrlOpener, SystemUrlOpener>(std::move(o));
}

bool isWebUrl(const QUrl& url)
{
    // A host is required, so "http:page" is refused. The scheme is compared in lower case, so
    // "HTTPS" passes.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

} // namespace davevo
