#pragma once

// The built-in form layouts: one document per layout, reached as the
// resource "VXT_" + layout name (for example "VXT_PIT37").

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace davevo::resources {

// Names of the built-in layouts ("PIT37", "PITO", "PRZEL_PODATEK_1", ...).
QStringList layoutNames();

// The layout document of `resourceName` ("VXT_PIT37"); empty when there is none.
QByteArray layoutResource(const QString& resourceName);

} // namespace davevo::resources
