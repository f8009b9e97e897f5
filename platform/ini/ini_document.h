#pragma once

// The text of an INI file with the rules of the Windows profile functions,
// which the program's INI files were always written and read with:
// - "[name]" starts a section; "name=value" is a key of the section; lines
//   before the first section and lines without "=" belong to no key;
// - section and key names are found without regard to letter case (Polish
//   letters included); where a name occurs twice, the first one counts;
// - names and values are read without the blanks around them, and a value
//   enclosed in a pair of matching quotes (" or ') is read without them;
// - a key name may hold any character but "=" and line breaks, and may not
//   begin with "[" or ";" ("2026-03-05 10:15#tag_123" is a good key);
// - writing changes only the line of its key: a new key goes after the last
//   line of its section, a new section at the end of the text; every other
//   line keeps its bytes and its own line end, new lines end with CR LF.
// On disk the text is in the ANSI code page (Windows-1250).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <stdexcept>
#include <vector>

namespace davevo {

// A name or value an INI file cannot hold, or a file that cannot be read for
// a change or cannot be written.
class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniDocument {
public:
    IniDocument() = default;
    static IniDocument fromText(QStringView text);
    static IniDocument fromBytes(QByteArrayView ansi);

    QString text() const;
    QByteArray bytes() const;

    std::optional<QString> value(QStringView section, QStringView key) const;
    // Throws IniError for a name or value that the file could not hold.
    // Returns the first line the change touched: every line before it keeps
    // its bytes (a change at the end of the text can be appended to a file).
    qsizetype setValue(QStringView section, QStringView key, QStringView value);

    qsizetype lineCount() const { return static_cast<qsizetype>(lines_.size()); }
    // The text from line `from` to the end.
    QString text(qsizetype from) const;
    // False when there was nothing to remove.
    bool removeKey(QStringView section, QStringView key);
    bool removeSection(QStringView section);

    QStringList sections() const;
    QStringList keys(QStringView section) const;
    bool hasSection(QStringView section) const;

private:
    struct Line {
        QString text;
        QString end; // "\r\n", "\n", "\r" or empty for a last line without one
    };
    // Lines [header, end) of the first section of that name; header -1 when absent.
    struct Span {
        qsizetype header = -1;
        qsizetype end = -1;
    };
    Span findSection(QStringView section) const;
    qsizetype findKey(const Span& span, QStringView key) const;
    void insertLine(qsizetype at, const QString& text);

    std::vector<Line> lines_;
};

} // namespace davevo
