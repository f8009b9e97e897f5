#include "resources/layout_resources.h"

#include <QDir>
#include <QFile>

// The resource list lives in a static library: without an explicit
// initialisation the linker drops it from the programs.
static void initLayoutResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(layouts);
        return true;
    }();
    (void)done;
}

namespace davevo::resources {

namespace {
const QString kPrefix = QStringLiteral(":/layouts/");
}

QStringList layoutNames()
{
    initLayoutResources();
    QStringList names;
    for (const QString& entry : QDir(kPrefix).entryList(QDir::Files, QDir::Name)) {
        if (entry.startsWith("VXT_"))
            names << entry.mid(4);
    }
    return names;
}

QByteArray layoutResource(const QString& resourceName)
{
    initLayoutResources();
    if (resourceName.isEmpty() || resourceName.contains('/'))
        return {};
    QFile f(kPrefix + resourceName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace davevo::resources
