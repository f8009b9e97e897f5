#include "notifier/frm_main.h"
#include "platform/net/http_client.h"
#include "platform/shell/program_folder.h"

#include <QApplication>
#include <QTimer>

#include <memory>

using namespace davevo;

// The message notifier: asks whether a message is due and shows it; without
// one it ends at once, with no window.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("davevomsg"));
    ProgramFolder::initFromCommandLine(QApplication::arguments());

    // Short waits: the question is asked before any window exists.
    HttpClientOptions opcje;
    opcje.connectTimeoutMs = 5000;
    opcje.timeoutMs = 15000;
    opcje.maxReplyBytes = 4 * 1024 * 1024;
    setHttpClient(std::make_unique<CurlHttpClient>(opcje));

    Projektowe projektowe = Projektowe::zFolderuProgramu(httpClient());
    if (!TfrmMain::pokazNiepokazInformacje(projektowe))
        return 0;
    TfrmMain okno(projektowe);
    QObject::connect(&okno, &TfrmMain::zakonczAplikacje, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    okno.show();
    if (QApplication::arguments().contains(QStringLiteral("--quit-after-start")))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
