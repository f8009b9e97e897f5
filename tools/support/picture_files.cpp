/*
 * Shared helpers for the picture tools: choose the offscreen platform, set the Polish locale,
 * create the output folder, grab a shown widget as an image, and save that image, reporting the
 * path on stdout or the failure on stderr.
 */
#include "tools/support/picture_files.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTextStream>
#include <QWidget>

namespace davevo::tools {

bool savePicture(const QImage& image, const QString& folder, const QString& name)
{
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path)) {
        QTextStream(stderr) << "cannot write " << path << Qt::endl;
        return false;
    }
    QTextStream(stdout) << path << Qt::endl;
    return true;
}

void drawOffscreenUnlessAsked()
{
    // Only when the variable is unset or empty, so a platform named in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString startPictures(int argc, char** argv)
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    if (!QDir().mkpath(folder)) {
        QTextStream(stderr) << "cannot create " << folder << Qt::endl;
        return {};
    }
    return folder;
}

QImage grabWidget(QWidget& widget)
{
    widget.show();
    // Lets pending layout and paint events run, so the grab shows the finished widget.
    QApplication::processEvents();
    return widget.grab().toImage();
}

} // namespace davevo::tools
