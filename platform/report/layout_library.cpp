/*
 * Looks up built-in layout text by name: registered providers are asked first, in order, then two
 * Qt resource paths.
 */
#include "platform/report/layout_library.h"

#include <QFile>

#include <vector>

namespace davevo::report {

namespace {
std::vector<LayoutProvider>& providers()
{
    static std::vector<LayoutProvider> list;
    return list;
}
} // namespace

void addLayoutProvider(LayoutProvider provider)
{
    providers().push_back(std::move(provider));
}

std::optional<QByteArray> builtInLayout(const QString& name)
{
    // An empty name or one containing "/" is refused, so a name cannot reach resource paths
    // outside the two tried below.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return std::nullopt;
    for (const LayoutProvider& provider : providers()) {
        if (std::optional<QByteArray> text = provider(name))
            return text;
    }
    for (const QString& path : {QStringLiteral(":/VXT_%1").arg(name), QStringLiteral(":/layouts/VXT_%1").arg(name)}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            return file.readAll();
    }
    return std::nullopt;
}

} // namespace davevo::report
