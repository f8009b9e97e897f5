#pragma once

// The registry of report object classes by element name. The reader creates
// every element of a layout through it; the engine's own classes are
// registered on first use, other libraries register theirs before the
// first layout is read (see report.h).

#include "platform/report/report_objects.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

namespace davevo::report {

class ReportClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<ReportComponent>()>;

    static ReportClassRegistry& instance();

    // Registers (or replaces) the class of that element name.
    void registerClass(const QString& className, Factory factory);
    template<class T>
    void registerClass()
    {
        registerClass(T().className(), [] { return std::unique_ptr<ReportComponent>(new T()); });
    }
    void unregisterClass(const QString& className);
    bool isRegistered(const QString& className) const;
    QStringList classNames() const;

    // A new object with the class's defaults; ReportError for an unknown name.
    std::unique_ptr<ReportComponent> create(const QString& className) const;
    // The default property texts of a class (what the writer leaves out).
    const QHash<QString, QString>& defaults(const QString& className) const;

private:
    ReportClassRegistry();
    QHash<QString, Factory> m_factories;
    mutable QHash<QString, QHash<QString, QString>> m_defaults;
};

// Shorthand for libraries: registerReportClass<TVXTCellString>();
template<class T>
void registerReportClass()
{
    ReportClassRegistry::instance().registerClass<T>();
}

} // namespace davevo::report
