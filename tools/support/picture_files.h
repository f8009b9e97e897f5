#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace davevo::tools {

// Writes `image` as folder/name, prints the written path on stdout, or says on
// stderr that it could not be written (then false).
bool savePicture(const QImage& image, const QString& folder, const QString& name);

// Before the application object: draws offscreen unless a platform is named.
void drawOffscreenUnlessAsked();

// After it: numbers and dates in their Polish forms, as the program shows
// them, and the folder the pictures go to (the first argument, "screenshots"
// without one) made. Empty, said on stderr, when it cannot be made.
QString startPictures(int argc, char** argv);

// Shows the widget, lets it lay out and paint, and returns what it looks like.
QImage grabWidget(QWidget& widget);

} // namespace davevo::tools
