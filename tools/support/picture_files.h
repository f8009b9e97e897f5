#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace davevo::tools {

// Writes `image` as folder/name, prints the written path on stdout, or says on
// stderr that it could not be written (then false).
bool savePicture(const QImage& image, const QString& folder, const QString& name);

// Shows the widget, lets it lay out and paint, and returns what it looks like.
QImage grabWidget(QWidget& widget);

} // namespace davevo::tools
