#pragma once

// ZIP files for tests, written with libarchive: plain files, folders and
// the entries a safe unpacker must refuse (links, absolute names, "..").

#include <QByteArray>
#include <QString>

#include <vector>

namespace davevo::test {

struct ZipEntry {
    enum Kind { File, Folder, Symlink };
    QString name;
    QByteArray data;       // File: the content; Symlink: the target
    Kind kind = File;
    int permissions = 0644;
};

// Writes the entries in order; false when the file cannot be written.
bool writeZip(const QString& path, const std::vector<ZipEntry>& entries);

} // namespace davevo::test
