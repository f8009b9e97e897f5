/*
 * Carries out the CustomIniFile operations on top of IniDocument and gives IniFile its file
 * access. Each operation loads a fresh document through the virtual load or loadForUpdate, works
 * on it and, for a change, hands it to save, so nothing is kept between calls. Reads use load,
 * where a missing or unreadable file becomes an empty document. Changes use loadForUpdate, which
 * throws before anything is written when an existing file cannot be read.
 */
#include "platform/ini/ini_file.h"

#include "platform/text/number_text.h"

#include <QFile>
#include <QSaveFile>

#include <limits>

namespace davevo {

QString CustomIniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return load().value(section, key).value_or(defaultValue);
}

int CustomIniFile::readInteger(const QString& section, const QString& key, int defaultValue) const
{
    const QString text = readString(section, key);
    std::optional<qint64> value;
    // Hexadecimal needs at least one digit after "0x": "0x1F" reads as 31, while "0x" alone goes
    // to parseInteger.
    if (text.size() > 2 && text[0] == QLatin1Char('0') && (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X'))) {
        bool ok = false;
        const qint64 hex = QStringView(text).mid(2).toLongLong(&ok, 16);
        if (ok)
            value = hex;
    } else {
        value = parseInteger(text);
    }
    // The number is held in 64 bits, so a value outside int gives the default instead of wrapping:
    // "0x80000000" is 2147483648, above the int maximum.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(*value);
}

bool CustomIniFile::readBool(const QString& section, const QString& key, bool defaultValue) const
{
    // The default goes in as 1 or 0, so a missing or unparsable value keeps it, and any nonzero
    // integer such as "2" or "-1" reads as true.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void CustomIniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // Both loading and setValue may throw IniError before save is reached, so an unreadable file
    // or a name the file cannot hold leaves the file as it was.
    IniDocument document = loadForUpdate();
    document.setValue(section, key, value);
    save(document);
}

void CustomIniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void CustomIniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList CustomIniFile::readSections() const
{
    return load().sections();
}

QStringList CustomIniFile::readSection(const QString& section) const
{
    return load().keys(section);
}

bool CustomIniFile::sectionExists(const QString& section) const
{
    return load().hasSection(section);
}

bool CustomIniFile::valueExists(const QString& section, const QString& key) const
{
    return load().value(section, key).has_value();
}

void CustomIniFile::deleteKey(const QString& section, const QString& key)
{
    IniDocument document = loadForUpdate();
    // Nothing is written when there was nothing to remove.
    if (document.removeKey(section, key))
        save(document);
}

void CustomIniFile::eraseSection(const QString& section)
{
    IniDocument document = loadForUpdate();
    if (document.removeSection(section))
        save(document);
}

IniFile::IniFile(QString path) : path_(std::move(path)) {}

IniDocument IniFile::load() const
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return IniDocument::fromBytes(file.readAll());
}

IniDocument IniFile::loadForUpdate() const
{
    // A missing file becomes an empty document, so the first write creates the file.
    return IniDocument::fromBytes(readFileForUpdate(path_).value_or(QByteArray()));
}

void IniFile::save(const IniDocument& document)
{
    replaceFile(path_, document.bytes());
}

std::optional<QByteArray> readFileForUpdate(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        throw IniError("Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    QByteArray bytes = file.readAll();
    // An error during readAll throws, so a partly read file is never written back short.
    if (file.error() != QFileDevice::NoError)
        throw IniError("Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    return bytes;
}

void replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Where no temporary file can be made beside the target, QSaveFile writes the file in place
    // instead.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniError("Cannot write " + path.toStdString() + ": " + file.errorString().toStdString());
}

} // namespace davevo
