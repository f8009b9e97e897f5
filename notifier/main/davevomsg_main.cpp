#include "platform/shell/program_folder.h"

#include <QApplication>
#include <QTimer>

// The message notifier: asks whether a message is due and shows it.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("davevomsg"));
    davevo::ProgramFolder::initFromCommandLine(QApplication::arguments());
    if (QApplication::arguments().contains(QStringLiteral("--quit-after-start")))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
