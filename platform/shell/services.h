#pragma once

// The seams through which the system reaches the user and the outside world:
// messages and questions, modal windows, the clock, randomness and opening
// links or files. Each has one real implementation and is replaced in tests
// (see tests/support), so no test needs a display or blocks on a window.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QDialog;

namespace davevo {

// One message or question as the message window shows it.
struct MessageRequest {
    int kind = 1;              // picture kind 0..9 (1 information, 2 question, 3 error, 4 warning, 8 closing)
    QString title;
    QString text;
    QString captions[4];       // an empty caption hides its button (the first is always shown)
    int defaultButton = 1;     // 1..4
    int cancelButton = 2;      // 1..4
    bool monospace = false;
    QString phrase;            // when not empty, the user must type it to confirm
};

// How the user ended the message window.
struct MessageAnswer {
    int button = 0;            // 1..4 the button pressed, 0 closed without a button
    QString typed;             // the text typed in the phrase edit
};

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual MessageAnswer present(const MessageRequest& request) = 0;
};

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modally and returns its result (QDialog::exec()).
    virtual int run(QDialog& dialog) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number in [0, bound), bound > 0.
    virtual quint32 bounded(quint32 bound) = 0;
    // Bytes from a cryptographic source (activation codes, salts, file names).
    virtual QByteArray cryptoBytes(int count) = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Opens an http or https address in the system browser; refuses (false)
    // every other scheme.
    virtual bool openUrl(const QUrl& url) = 0;
    // Opens a local file or folder (a PDF, the program folder) with the
    // system's program for it.
    virtual bool openLocalFile(const QString& path) = 0;
};

// Program-wide access to the current implementations. Each setter takes
// ownership and returns the previous implementation so a test can restore it.
class Services {
public:
    static MessagePresenter& messages();
    static ModalRunner& modal();
    static Clock& clock();
    static RandomSource& random();
    static UrlOpener& urls();

    static std::unique_ptr<MessagePresenter> setMessages(std::unique_ptr<MessagePresenter> presenter);
    static std::unique_ptr<ModalRunner> setModal(std::unique_ptr<ModalRunner> runner);
    static std::unique_ptr<Clock> setClock(std::unique_ptr<Clock> clock);
    static std::unique_ptr<RandomSource> setRandom(std::unique_ptr<RandomSource> random);
    static std::unique_ptr<UrlOpener> setUrls(std::unique_ptr<UrlOpener> opener);
};

// True for the only schemes a link from options, server replies or pages may
// have before it is handed to the system browser.
bool isWebUrl(const QUrl& url);

} // namespace davevo
