#pragma once

// Test stand-ins for the seams of platform/shell/services.h. Install them with
// FakeServices, which restores the previous implementations when it ends.

#include "platform/shell/services.h"
#include "tests/support/qt_printers.h"

#include <QDateTime>
#include <QDialog>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

namespace davevo::test {

// Answers messages from a queue; records every request. An empty queue
// answers the cancel button (or "OK" for one-button messages).
class ScriptedMessages final : public MessagePresenter {
public:
    MessageAnswer present(const MessageRequest& request) override;

    std::deque<MessageAnswer> answers;
    std::vector<MessageRequest> shown;
};

// Runs a handler chosen by the dialog's objectName (or its class name); a
// dialog without a handler fails the test instead of blocking.
class ScriptedModal final : public ModalRunner {
public:
    using Handler = std::function<int(QDialog&)>;
    int run(QDialog& dialog) override;

    QMap<QString, Handler> handlers;
    std::vector<QString> ran;
};

class FixedClock final : public Clock {
public:
    QDateTime now() const override { return current; }
    QDateTime current = QDateTime(QDate(2026, 3, 5), QTime(10, 15, 0));
};

// Deterministic numbers: a cycling list (or a simple counter when empty).
class SequenceRandom final : public RandomSource {
public:
    quint32 bounded(quint32 bound) override;
    QByteArray cryptoBytes(int count) override;

    std::vector<quint32> values;
    size_t next = 0;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    bool openUrl(const QUrl& url) override;
    bool openLocalFile(const QString& path) override;

    std::vector<QUrl> opened;
    std::vector<QString> openedFiles;
};

// Installs all five fakes for the lifetime of the object.
class FakeServices {
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    ScriptedMessages& messages;
    ScriptedModal& modal;
    FixedClock& clock;
    SequenceRandom& random;
    RecordingUrlOpener& urls;

private:
    std::unique_ptr<MessagePresenter> previousMessages_;
    std::unique_ptr<ModalRunner> previousModal_;
    std::unique_ptr<Clock> previousClock_;
    std::unique_ptr<RandomSource> previousRandom_;
    std::unique_ptr<UrlOpener> previousUrls_;
};

// A fresh temporary program folder, set as the program folder for the
// lifetime of the object.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The source tree.
QString sourceDir();

// The ministry's schemas the tests validate against (tests/data/xsd): their
// folder, the catalog that resolves every URL to it, and the text of the
// schema published at `url` (a file that is not there fails the test, naming it).
QString schemaDir();
QString schemaCatalog();
QByteArray ministrySchema(const QString& url);

// The path of a program the build makes (build/bin/<name>); a program that is
// not there fails the test, naming the path, and gives an empty path.
QString builtProgram(const QString& name);

// The path of a tool the tests run from PATH (pdfinfo, xmllint); a tool that
// is not installed fails the test with the package that brings it, and gives
// an empty path.
QString requiredTool(const QString& name);

} // namespace davevo::test
