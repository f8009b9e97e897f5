#pragma once

// INI files with the operations the program's windows and options use:
// read and write texts, integers and flags, list sections and keys, delete a
// key or a whole section. The rules of the text are those of IniDocument.
//
// IniFile works on a file as the Windows profile functions do: every read
// reads the file as it is now (a missing or unreadable file reads as empty,
// so every read gives its default), every write changes the file at once
// (read, change the one line, write back through a temporary file). A file
// that exists but cannot be read is never overwritten: the write throws
// IniError, as does a file that cannot be written.
//
// MemoryIniFile works the same way on a text in memory (an enciphered file is
// deciphered into one).

#include "platform/ini/ini_document.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace davevo {

// The bytes of a file about to be changed: none when it does not exist;
// IniError when it exists but cannot be read.
std::optional<QByteArray> readFileForUpdate(const QString& path);
// Replaces a file's bytes through a temporary file; IniError when it fails.
void replaceFile(const QString& path, const QByteArray& bytes);

class CustomIniFile {
public:
    virtual ~CustomIniFile() = default;

    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // Decimal, or hexadecimal after "0x"; the default for any other text.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // An integer other than 0 is true; text that is not an integer gives the default.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value); // "1" or "0"

    QStringList readSections() const;
    QStringList readSection(const QString& section) const; // the key names, in file order
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;

    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

protected:
    // The current content; an unreadable source reads as empty.
    virtual IniDocument load() const = 0;
    // The current content for a change; throws IniError when it cannot be read.
    virtual IniDocument loadForUpdate() const = 0;
    // Replaces the content; throws IniError when it cannot be written.
    virtual void save(const IniDocument& document) = 0;
};

class IniFile : public CustomIniFile {
public:
    explicit IniFile(QString path);
    const QString& fileName() const { return path_; }

protected:
    IniDocument load() const override;
    IniDocument loadForUpdate() const override;
    void save(const IniDocument& document) override;

private:
    QString path_;
};

class MemoryIniFile : public CustomIniFile {
public:
    MemoryIniFile() = default;
    explicit MemoryIniFile(IniDocument document) : document_(std::move(document)) {}

    const IniDocument& document() const { return document_; }
    void setDocument(IniDocument document) { document_ = std::move(document); }

protected:
    IniDocument load() const override { return document_; }
    IniDocument loadForUpdate() const override { return document_; }
    void save(const IniDocument& document) override { document_ = document; }

private:
    IniDocument document_;
};

} // namespace davevo
