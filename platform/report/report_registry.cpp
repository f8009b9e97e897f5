/*
 * Keeps one process-wide table from element names to factories that build report objects, plus a
 * cache of each class's default property texts that is filled on first request. The constructor
 * registers the engine's own classes. registerClass and unregisterClass both drop a name's cached
 * defaults, so a replaced factory never serves old values. defaults builds a throwaway object
 * through create to read them.
 */
#include "platform/report/report_registry.h"

#include "platform/report/report.h"

namespace davevo::report {

ReportClassRegistry& ReportClassRegistry::instance()
{
    // A function-local static is built on the first call, so the engine's classes are registered
    // before any lookup can run.
    static ReportClassRegistry registry;
    return registry;
}

ReportClassRegistry::ReportClassRegistry()
{
    registerClass<Report>();
    registerClass<DataPage>();
    registerClass<ReportPage>();
    registerClass<PageHeaderBand>();
    registerClass<PageFooterBand>();
    registerClass<ChildBand>();
    registerClass<ReportTitleBand>();
    registerClass<ReportSummaryBand>();
    registerClass<MasterDataBand>();
    registerClass<MemoView>();
    registerClass<ShapeView>();
    registerClass<LineView>();
    registerClass<PictureView>();
    registerClass<RichView>();
}

void ReportClassRegistry::registerClass(const QString& className, Factory factory)
{
    m_factories.insert(className, std::move(factory));
    // Drops the cached defaults so the next defaults() call reads them from the new factory.
    m_defaults.remove(className);
}

void ReportClassRegistry::unregisterClass(const QString& className)
{
    m_factories.remove(className);
    m_defaults.remove(className);
}

bool ReportClassRegistry::isRegistered(const QString& className) const
{
    return m_factories.contains(className);
}

QStringList ReportClassRegistry::classNames() const
{
    QStringList names = m_factories.keys();
    names.sort();
    return names;
}

std::unique_ptr<ReportComponent> ReportClassRegistry::create(const QString& className) const
{
    const auto it = m_factories.constFind(className);
    if (it == m_factories.constEnd())
        throw ReportError(QStringLiteral("Class %1 not found").arg(className));
    return (*it)();
}

const QHash<QString, QString>& ReportClassRegistry::defaults(const QString& className) const
{
    // defaults is const but fills the mutable cache. The first call for a name creates one object
    // and copies its properties. An unknown name throws ReportError from create, and nothing is
    // cached.
    auto it = m_defaults.find(className);
    if (it == m_defaults.end()) {
        QHash<QString, QString> values;
        for (const auto& [key, value] : create(className)->properties())
            values.insert(key, value);
        it = m_defaults.insert(className, values);
    }
    return *it;
}

} // namespace davevo::report
