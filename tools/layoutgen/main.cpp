// layoutgen INVENTORY_DIR OUT_DIR
// Writes the form layouts VXT_<name>.xml and the resource list layouts.qrc
// from the layout inventories.
#include "tools/layoutgen/generator.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: layoutgen INVENTORY_DIR OUT_DIR\n";
        return 2;
    }
    const QStringList messages = davevo::layoutgen::generateAll(args[1], args[2]);
    bool failed = false;
    for (const QString& m : messages) {
        QTextStream(stderr) << m << "\n";
        failed = failed || m.startsWith("error:");
    }
    return failed ? 1 : 0;
}
