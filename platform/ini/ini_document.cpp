/*
 * Holds an INI file as a list of lines, each with its own line end, so text() gives back exactly
 * what fromText read, apart from the lines that edits touched. Every lookup scans the lines anew
 * for headers and key lines, matching names without regard to case. A section runs from its header
 * up to the next header line of any name. setValue rewrites a key line in place or inserts lines
 * ending in CRLF, and returns the index of the first line it changed. fromBytes and bytes convert
 * through the code page helpers.
 */
#include "platform/ini/ini_document.h"

#include "platform/text/code_page.h"

#include <algorithm>

namespace davevo {
namespace {

// The line end of every inserted line, and of a last line that had none when something is inserted
// after it.
const QString crlf = QStringLiteral("\r\n");

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isHeader(const QString& line)
{
    // Any line whose trimmed text starts with '[' is a header, even without a closing ']'.
    return line.trimmed().startsWith(QLatin1Char('['));
}

QStringView headerName(const QString& line)
{
    // Takes the text after '[' up to the first ']', trimmed: "[ Main ] ;x" gives "Main"; without a
    // ']' the rest of the line is taken.
    QStringView t = QStringView(line).trimmed().mid(1);
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close >= 0)
        t = t.left(close);
    return t.trimmed();
}

// Key name of a key line, or empty for any other line.
QStringView keyName(const QString& line)
{
    // Splits at the first '=', so "a=b=c" has the key "a"; a key that starts with ';' or '[' means
    // the line is a comment or header, not a key.
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    const QStringView key = QStringView(line).left(eq).trimmed();
    if (key.startsWith(QLatin1Char(';')) || key.startsWith(QLatin1Char('[')))
        return {};
    return key;
}

QString valueOf(const QString& line)
{
    QStringView v = QStringView(line).mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    // Removes one pair of matching quotes around the whole trimmed value: "x y" in double quotes
    // gives x y; a lone quote or a mismatched pair stays.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v.toString();
}

bool hasLineBreak(QStringView s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

void checkNames(QStringView section, QStringView key)
{
    // Rejects names that would not read back the same: a section with ']' or spaces at its ends,
    // or a key that is empty, contains '=', starts with '[' or ';', or has spaces at its ends.
    if (hasLineBreak(section) || section.contains(QLatin1Char(']')) || section.trimmed() != section)
        throw IniError("INI section name cannot be stored: " + section.toString().toStdString());
    if (key.isEmpty() || hasLineBreak(key) || key.contains(QLatin1Char('=')) || key.trimmed() != key
        || key.startsWith(QLatin1Char('[')) || key.startsWith(QLatin1Char(';')))
        throw IniError("INI key name cannot be stored: " + key.toString().toStdString());
}

} // namespace

IniDocument IniDocument::fromText(QStringView text)
{
    IniDocument doc;
    qsizetype start = 0;
    // Each "\r", "\n" or "\r\n" ends a line and is kept as that line's end: "a\r\n\nb" gives a
    // with CRLF, an empty line with LF, and b with no end. Text that ends in a break gives no
    // empty last line.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        qsizetype endLength = 1;
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            endLength = 2;
        doc.lines_.push_back({text.mid(start, i - start).toString(), text.mid(i, endLength).toString()});
        i += endLength - 1;
        start = i + 1;
    }
    if (start < text.size())
        doc.lines_.push_back({text.mid(start).toString(), QString()});
    return doc;
}

IniDocument IniDocument::fromBytes(QByteArrayView ansi)
{
    return fromText(fromAnsi(ansi));
}

QString IniDocument::text() const
{
    return text(0);
}

QString IniDocument::text(qsizetype from) const
{
    QString out;
    // A negative start counts as 0; a start past the end gives empty text.
    for (qsizetype i = std::max<qsizetype>(from, 0); i < lineCount(); ++i)
        out += lines_[i].text + lines_[i].end;
    return out;
}

QByteArray IniDocument::bytes() const
{
    return toAnsi(text());
}

IniDocument::Span IniDocument::findSection(QStringView section) const
{
    // The first section whose header matches is the one returned; when none matches, header stays
    // -1 and end stays as the Span default.
    const QStringView wanted = section.trimmed();
    Span span;
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines_.size()); ++i) {
        if (!isHeader(lines_[i].text))
            continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(headerName(lines_[i].text), wanted))
            span.header = i;
    }
    if (span.header >= 0)
        span.end = static_cast<qsizetype>(lines_.size());
    return span;
}

qsizetype IniDocument::findKey(const Span& span, QStringView key) const
{
    const QStringView wanted = key.trimmed();
    if (span.header < 0 || wanted.isEmpty())
        return -1;
    // The first matching key in the span wins; later duplicates are not seen by value().
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        if (sameName(keyName(lines_[i].text), wanted))
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    const qsizetype at = findKey(findSection(section), key);
    if (at < 0)
        return std::nullopt;
    return valueOf(lines_[at].text);
}

void IniDocument::insertLine(qsizetype at, const QString& text)
{
    // A line with no end (the file's last line) gets CRLF first; otherwise its text would run into
    // the inserted line.
    if (at > 0 && lines_[at - 1].end.isEmpty())
        lines_[at - 1].end = crlf;
    lines_.insert(lines_.begin() + at, Line{text, crlf});
}

qsizetype IniDocument::setValue(QStringView section, QStringView key, QStringView value)
{
    checkNames(section, key);
    if (hasLineBreak(value))
        throw IniError("INI value cannot hold a line break (key " + key.toString().toStdString() + ")");
    // An insertion gives the line before it a line end when it had none.
    const auto firstTouched = [this](qsizetype at) { return at > 0 && lines_[at - 1].end.isEmpty() ? at - 1 : at; };
    const Span span = findSection(section);
    if (span.header < 0) {
        const qsizetype end = static_cast<qsizetype>(lines_.size());
        const qsizetype first = firstTouched(end);
        insertLine(end, QLatin1Char('[') + section.toString() + QLatin1Char(']'));
        insertLine(end + 1, key.toString() + QLatin1Char('=') + value.toString());
        return first;
    }
    const qsizetype at = findKey(span, key);
    if (at >= 0) {
        // The key keeps its spelling as found ("Klucz" stays even when set as "KLUCZ"), and the
        // line end is kept.
        lines_[at].text = keyName(lines_[at].text).toString() + QLatin1Char('=') + value.toString();
        return at;
    }
    qsizetype last = span.end - 1;
    while (last > span.header && lines_[last].text.trimmed().isEmpty())
        --last;
    const qsizetype first = firstTouched(last + 1);
    insertLine(last + 1, key.toString() + QLatin1Char('=') + value.toString());
    return first;
}

bool IniDocument::removeKey(QStringView section, QStringView key)
{
    bool removed = false;
    // The search repeats after each erase because the indexes shift, which removes every copy of
    // the key in the first section of that name.
    for (qsizetype at = findKey(findSection(section), key); at >= 0; at = findKey(findSection(section), key)) {
        lines_.erase(lines_.begin() + at);
        removed = true;
    }
    return removed;
}

bool IniDocument::removeSection(QStringView section)
{
    bool removed = false;
    // Each search finds the first section of that name that remains, so all sections with the name
    // are erased, each from its header up to the next header.
    for (Span span = findSection(section); span.header >= 0; span = findSection(section)) {
        lines_.erase(lines_.begin() + span.header, lines_.begin() + span.end);
        removed = true;
    }
    return removed;
}

QStringList IniDocument::sections() const
{
    QStringList names;
    for (const Line& line : lines_) {
        if (!isHeader(line.text))
            continue;
        const QString name = headerName(line.text).toString();
        // Names come in first-seen order; a later header differing only in case is left out, and
        // the first spelling is kept.
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

QStringList IniDocument::keys(QStringView section) const
{
    const Span span = findSection(section);
    QStringList names;
    // Keys come from the first matching section only; the header >= 0 test gives an empty list for
    // a missing section.
    for (qsizetype i = span.header + 1; span.header >= 0 && i < span.end; ++i) {
        const QString name = keyName(lines_[i].text).toString();
        if (!name.isEmpty() && !names.contains(name, Qt::CaseInsensitive))
            names << name;
    }
    return names;
}

bool IniDocument::hasSection(QStringView section) const
{
    return findSection(section).header >= 0;
}

} // namespace davevo
