#include "platform/shell/program_folder.h"

#include <QApplication>
#include <QTimer>

// The program block: decides the program folder and enters the message loop.
// "--quit-after-start" ends the loop at once (used to check that the program
// starts and exits cleanly without a user).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("davevo"));
    davevo::ProgramFolder::initFromCommandLine(QApplication::arguments());
    if (QApplication::arguments().contains(QStringLiteral("--quit-after-start")))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
