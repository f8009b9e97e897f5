#include "tools/support/picture_files.h"

#include <QApplication>
#include <QDir>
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

QImage grabWidget(QWidget& widget)
{
    widget.show();
    QApplication::processEvents();
    return widget.grab().toImage();
}

} // namespace davevo::tools
