#pragma once

// One walk over the published properties of a report object serves reading,
// writing and copying: an object lists its properties in
// exchangeProperties(), and the exchange either collects their texts or
// applies texts to them.

#include "platform/report/report_types.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace davevo::report {

using AttributeList = QList<QPair<QString, QString>>;

class PropertyExchange {
public:
    enum class Mode { Collect, Apply };

    // Collects "name = text" of every property into the list.
    static PropertyExchange collector();
    // Applies the given texts; properties without a text keep their value.
    explicit PropertyExchange(const AttributeList& attributes);
    // Applies texts collected from an object of the same class: the
    // properties come in the same order, so no look-up by name is needed.
    static PropertyExchange sameClassCopy(const AttributeList& collected);

    Mode mode() const { return m_mode; }
    bool collecting() const { return m_mode == Mode::Collect; }
    const AttributeList& collected() const { return m_collected; }
    // Attributes that no property took (kept so a round trip loses nothing).
    AttributeList unconsumed() const;

    void integer(const QString& name, int& value);
    void real(const QString& name, double& value);
    void boolean(const QString& name, bool& value);
    void string(const QString& name, QString& value);
    void color(const QString& name, ReportColor& value);
    // A string list stored as one text "<name>.Text" with CR LF between lines.
    void strings(const QString& name, QStringList& lines);
    // "<prefix>.Charset", ".Color", ".Height", ".Name", ".Style".
    void font(const QString& prefix, ReportFont& font);
    // "<prefix>.Color", ".Style", ".Typ", ".Width".
    void frame(const QString& prefix, ReportFrame& frame);
    void hAlign(const QString& name, HAlign& value);
    void vAlign(const QString& name, VAlign& value);
    // An enumeration written by identifier; names are in ordinal order.
    template<class E>
    void enumeration(const QString& name, E& value, std::initializer_list<const char*> names)
    {
        int ordinal = static_cast<int>(value);
        enumerationOrdinal(name, ordinal, names);
        value = static_cast<E>(ordinal);
    }
    void enumerationOrdinal(const QString& name, int& ordinal, std::initializer_list<const char*> names);
    // Anything else: the property converts itself to and from text.
    void custom(const QString& name, const std::function<QString()>& get,
                const std::function<void(const QString&)>& set);

    // The name of the object whose properties are walked, for messages.
    void setObjectName(const QString& name) { m_objectName = name; }

private:
    PropertyExchange() = default;
    const QString* take(const QString& name);
    [[noreturn]] void fail(const QString& name, const QString& text) const;

    Mode m_mode = Mode::Collect;
    AttributeList m_collected;
    AttributeList m_attributes;
    QHash<QString, int> m_index;
    QList<bool> m_consumed;
    qsizetype m_next = -1; // position in an ordered copy, -1 otherwise
    QString m_objectName;
};

// "a\r\nb" <-> {"a", "b"}: string lists travel as one text.
QString joinLines(const QStringList& lines);
QStringList splitLines(const QString& text);

} // namespace davevo::report
