#include "data/komunikat_okno.h"
#include "platform/net/http_client.h"
#include "platform/shell/program_folder.h"
#include "shell/frm_glowna.h"
#include "shell/start_programu.h"

#include <QApplication>
#include <QTimer>

// The program block: decides the program folder, runs the start in its fixed
// order and enters the message loop.
// "--quit-after-start" ends the loop at once and leaves messages on the error
// stream instead of the message window (a check that the program starts and
// exits cleanly without a user).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("davevo"));
    davevo::ProgramFolder::initFromCommandLine(QApplication::arguments());
    const bool bezUzytkownika = QApplication::arguments().contains(QStringLiteral("--quit-after-start"));
    if (!bezUzytkownika)
        davevo::ZainstalujOknoKomunikatow();

    davevo::StartProgramu start(davevo::httpClient());
    if (!start.Uruchom())
        return start.KodWyjscia();
    start.glowna()->show();
    if (bezUzytkownika)
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
