/*
 * Walks an object's published properties in one of two modes. Collecting turns each field into a
 * name/text pair in m_collected. Applying looks each name up among the given attributes, parses
 * the text, writes the field, and throws ReportError on text it cannot parse. Taken attributes are
 * marked consumed so that unconsumed() returns the rest. An exchange built by sameClassCopy
 * matches attributes by position until the first mismatch, then switches to a name index.
 */
#include "platform/report/property_exchange.h"

namespace davevo::report {

PropertyExchange PropertyExchange::collector()
{
    return PropertyExchange();
}

// Every attribute is indexed by name; with a duplicate name the later position wins, so the
// earlier pair is never taken and stays in unconsumed().
PropertyExchange::PropertyExchange(const AttributeList& attributes)
    : m_mode(Mode::Apply), m_attributes(attributes), m_consumed(attributes.size(), false)
{
    for (int i = 0; i < m_attributes.size(); ++i)
        m_index.insert(m_attributes[i].first, i);
}

// Leaves m_index empty and starts m_next at 0, so take() compares each requested name with the
// next attribute in order and builds the index only when a name breaks the sequence.
PropertyExchange PropertyExchange::sameClassCopy(const AttributeList& collected)
{
    PropertyExchange exchange;
    exchange.m_mode = Mode::Apply;
    exchange.m_attributes = collected;
    exchange.m_consumed = QList<bool>(collected.size(), false);
    exchange.m_next = 0;
    return exchange;
}

AttributeList PropertyExchange::unconsumed() const
{
    AttributeList rest;
    for (int i = 0; i < m_attributes.size(); ++i) {
        if (!m_consumed[i])
            rest.append(m_attributes[i]);
    }
    return rest;
}

// Returns nullptr when no attribute has the name, and the caller then keeps the field's value. In
// sequential mode a match costs one comparison and advances m_next; the first mismatch builds the
// index once and sets m_next to -1 for good.
const QString* PropertyExchange::take(const QString& name)
{
    if (m_next >= 0) {
        if (m_next < m_attributes.size() && m_attributes[m_next].first == name) {
            m_consumed[m_next] = true;
            return &m_attributes[m_next++].second;
        }
        // Not the same sequence after all: fall back to look-ups by name.
        for (int i = 0; i < m_attributes.size(); ++i)
            m_index.insert(m_attributes[i].first, i);
        m_next = -1;
    }
    const auto it = m_index.constFind(name);
    if (it == m_index.constEnd())
        return nullptr;
    m_consumed[*it] = true;
    return &m_attributes[*it].second;
}

void PropertyExchange::fail(const QString& name, const QString& text) const
{
    throw ReportError(QStringLiteral("Invalid value \"%1\" of the property %2 of \"%3\".")
                          .arg(text, name, m_objectName));
}

// Text is trimmed before conversion, so " 42 " gives 42; text that is not a whole number in int
// range throws through fail().
void PropertyExchange::integer(const QString& name, int& value)
{
    if (collecting()) {
        m_collected.append({name, QString::number(value)});
    } else if (const QString* text = take(name)) {
        bool ok = false;
        const int v = text->trimmed().toInt(&ok);
        if (!ok)
            fail(name, *text);
        value = v;
    }
}

void PropertyExchange::real(const QString& name, double& value)
{
    if (collecting()) {
        m_collected.append({name, formatReal(value)});
    } else if (const QString* text = take(name)) {
        bool ok = false;
        const double v = parseReal(*text, &ok);
        if (!ok)
            fail(name, *text);
        value = v;
    }
}

// Accepts True or False in any case, or 1 or 0, after trimming: "TRUE" and " 0" are valid, "yes"
// throws.
void PropertyExchange::boolean(const QString& name, bool& value)
{
    if (collecting()) {
        m_collected.append({name, formatBool(value)});
    } else if (const QString* text = take(name)) {
        const QString t = text->trimmed();
        if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1"))
            value = true;
        else if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
            value = false;
        else
            fail(name, *text);
    }
}

void PropertyExchange::string(const QString& name, QString& value)
{
    if (collecting())
        m_collected.append({name, value});
    else if (const QString* text = take(name))
        value = *text;
}

// Any whole number from INT32_MIN to UINT32_MAX is accepted and its low 32 bits kept, so "-1" and
// "4294967295" store the same value.
void PropertyExchange::color(const QString& name, ReportColor& value)
{
    if (collecting()) {
        m_collected.append({name, QString::number(value)});
    } else if (const QString* text = take(name)) {
        bool ok = false;
        const qint64 v = text->trimmed().toLongLong(&ok);
        if (!ok || v < INT32_MIN || v > UINT32_MAX)
            fail(name, *text);
        value = static_cast<ReportColor>(static_cast<std::uint32_t>(v));
    }
}

QString joinLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// CR LF and lone CR become LF before splitting, so "a\r\nb\r\n" gives {"a", "b"} and "\n" gives
// {""}; an empty text gives an empty list.
QStringList splitLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    // A final line break ends the last line; it adds no empty line.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void PropertyExchange::strings(const QString& name, QStringList& lines)
{
    const QString key = name + QStringLiteral(".Text");
    if (collecting())
        m_collected.append({key, joinLines(lines)});
    else if (const QString* text = take(key))
        lines = splitLines(*text);
}

// Each part goes through its own typed call under a dotted name, and the fixed order keeps
// sequential copies between objects of one class in step.
void PropertyExchange::font(const QString& prefix, ReportFont& font)
{
    integer(prefix + QStringLiteral(".Charset"), font.charset);
    color(prefix + QStringLiteral(".Color"), font.color);
    integer(prefix + QStringLiteral(".Height"), font.height);
    string(prefix + QStringLiteral(".Name"), font.name);
    integer(prefix + QStringLiteral(".Style"), font.style);
}

void PropertyExchange::frame(const QString& prefix, ReportFrame& frame)
{
    color(prefix + QStringLiteral(".Color"), frame.color);
    enumeration(prefix + QStringLiteral(".Style"), frame.style,
                {"fsSolid", "fsDash", "fsDot", "fsDashDot", "fsDashDotDot", "fsDouble"});
    integer(prefix + QStringLiteral(".Typ"), frame.lines);
    real(prefix + QStringLiteral(".Width"), frame.width);
}

void PropertyExchange::hAlign(const QString& name, HAlign& value)
{
    enumeration(name, value, {"haLeft", "haRight", "haCenter", "haBlock"});
}

void PropertyExchange::vAlign(const QString& name, VAlign& value)
{
    enumeration(name, value, {"vaTop", "vaBottom", "vaCenter"});
}

// Collecting writes the identifier at the ordinal's position, or the bare number when the ordinal
// lies outside the list. Applying accepts only identifiers, compared case-insensitively after
// trimming, and stores their position: with {"haLeft", "haRight"} the text "HARIGHT" gives 1.
void PropertyExchange::enumerationOrdinal(const QString& name, int& ordinal,
                                          std::initializer_list<const char*> names)
{
    if (collecting()) {
        const int count = static_cast<int>(names.size());
        m_collected.append({name, ordinal >= 0 && ordinal < count
                                      ? QString::fromLatin1(names.begin()[ordinal])
                                      : QString::number(ordinal)});
    } else if (const QString* text = take(name)) {
        const QString t = text->trimmed();
        int i = 0;
        for (const char* n : names) {
            if (t.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) {
                ordinal = i;
                return;
            }
            ++i;
        }
        fail(name, *text);
    }
}

// The setter runs only when an attribute with the name exists, and it may throw its own errors.
void PropertyExchange::custom(const QString& name, const std::function<QString()>& get,
                              const std::function<void(const QString&)>& set)
{
    if (collecting())
        m_collected.append({name, get()});
    else if (const QString* text = take(name))
        set(*text);
}

} // namespace davevo::report
