/*
 * Implements fakes for the service seams, plus helpers that find test data and programs.
 * FakeServices gives Services one instance of each fake and keeps the implementations they
 * displaced, then puts those back in its destructor, so its member references are meant for use
 * only while that object lives. Each fake answers from state the test sets beforehand and records
 * what was asked of it. The lookup helpers report a missing file or program as a non-fatal gtest
 * failure and still return.
 */
#include "tests/support/fake_services.h"

#include "platform/shell/program_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace davevo::test {

// Each request is recorded before it is answered. Queued answers are used first, in order. With
// the queue empty, a message whose second caption is empty gets button 1, and any other message
// gets its cancelButton.
MessageAnswer ScriptedMessages::present(const MessageRequest& request)
{
    shown.push_back(request);
    if (!answers.empty()) {
        MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    MessageAnswer answer;
    answer.button = request.captions[1].isEmpty() ? 1 : request.cancelButton;
    return answer;
}

// A handler for the objectName wins; otherwise the class name is the key. That key is what ran
// records, even when no handler matches. A missing handler returns Rejected instead of showing the
// dialog, so the test fails rather than hangs.
int ScriptedModal::run(QDialog& dialog)
{
    QString key = dialog.objectName();
    if (!handlers.contains(key))
        key = QString::fromLatin1(dialog.metaObject()->className());
    ran.push_back(key);
    auto it = handlers.find(key);
    if (it == handlers.end()) {
        ADD_FAILURE() << "no scripted answer for modal window " << key.toStdString();
        return QDialog::Rejected;
    }
    return it.value()(dialog);
}

// With values {7, 300} and bound 256, successive calls give 7, 44, 7, 44. With no values they give
// the counter 0, 1, 2. A bound of 0 gives 0 but still uses up a value.
quint32 SequenceRandom::bounded(quint32 bound)
{
    quint32 value = values.empty() ? quint32(next) : values[next % values.size()];
    ++next;
    return bound ? value % bound : 0;
}

// Each byte takes one bounded(256) value, so these bytes advance the same sequence that bounded
// uses.
QByteArray SequenceRandom::cryptoBytes(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(char(bounded(256)));
    return bytes;
}

bool RecordingUrlOpener::openUrl(const QUrl& url)
{
    if (!isWebUrl(url))
        return false;
    opened.push_back(url);
    return true;
}

bool RecordingUrlOpener::openLocalFile(const QString& path)
{
    openedFiles.push_back(path);
    return true;
}

FakeServices::FakeServices()
    : messages(*new ScriptedMessages)
    , modal(*new ScriptedModal)
    , clock(*new FixedClock)
    , random(*new SequenceRandom)
    , urls(*new RecordingUrlOpener)
{
    // Each setter takes ownership of a fake, and what it hands back is kept so the destructor can
    // reinstall it.
    previousMessages_ = Services::setMessages(std::unique_ptr<MessagePresenter>(&messages));
    previousModal_ = Services::setModal(std::unique_ptr<ModalRunner>(&modal));
    previousClock_ = Services::setClock(std::unique_ptr<Clock>(&clock));
    previousRandom_ = Services::setRandom(std::unique_ptr<RandomSource>(&random));
    previousUrls_ = Services::setUrls(std::unique_ptr<UrlOpener>(&urls));
}

FakeServices::~FakeServices()
{
    Services::setMessages(std::move(previousMessages_));
    Services::setModal(std::move(previousModal_));
    Services::setClock(std::move(previousClock_));
    Services::setRandom(std::move(previousRandom_));
    Services::setUrls(std::move(previousUrls_));
}

TempProgramFolder::TempProgramFolder()
    : previous_(ProgramFolder::path())
{
    ProgramFolder::set(dir_.path());
}

TempProgramFolder::~TempProgramFolder()
{
    ProgramFolder::set(previous_);
}

QString sourceDir() { return QStringLiteral(DAVEVO_SOURCE_DIR); }

QString schemaDir() { return sourceDir() + QStringLiteral("/tests/data/xsd"); }

QString schemaCatalog()
{
    const QString catalog = schemaDir() + QStringLiteral("/catalog.xml");
    if (!QFileInfo::exists(catalog))
        ADD_FAILURE() << "the schema catalog is missing: " << catalog.toStdString();
    return catalog;
}

// The http or https scheme is stripped and the rest is used as a path under schemaDir. For
// example, a URL with host h and path /a/b.xsd reads schemaDir/h/a/b.xsd. A missing file fails the
// test and gives empty bytes.
QByteArray ministrySchema(const QString& url)
{
    QString path = url;
    path.remove(QRegularExpression(QStringLiteral("^https?://")));
    QFile file(schemaDir() + QLatin1Char('/') + path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the schema " << url.toStdString() << " is not in the test data: "
                      << file.fileName().toStdString() << " (see tests/data/xsd/README.md)";
        return {};
    }
    return file.readAll();
}

QString builtProgram(const QString& name)
{
    const QString path = QStringLiteral(DAVEVO_BINARY_DIR "/bin/") + name;
    if (QFileInfo(path).isExecutable())
        return path;
    ADD_FAILURE() << "the program " << name.toStdString() << " is not built: " << path.toStdString();
    return {};
}

// The package map only feeds the failure message; a tool that is not in it is reported with
// package ?.
QString requiredTool(const QString& name)
{
    static const QMap<QString, QString> packages = {
        {QStringLiteral("pdfinfo"), QStringLiteral("poppler-utils")},
        {QStringLiteral("pdftotext"), QStringLiteral("poppler-utils")},
        {QStringLiteral("pdffonts"), QStringLiteral("poppler-utils")},
        {QStringLiteral("xmllint"), QStringLiteral("libxml2-utils")},
    };
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        ADD_FAILURE() << name.toStdString() << " is not installed (package "
                      << packages.value(name, QStringLiteral("?")).toStdString() << "; scripts/setup.sh installs it)";
    return path;
}

} // namespace davevo::test
