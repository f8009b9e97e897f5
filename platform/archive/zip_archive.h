#pragma once

// Unpacking of ZIP packages that come from outside. Only plain files and folders are written, each under
// the target folder: an entry whose name is absolute (a leading "/" or "\",
// a drive letter), holds a ".." part or is empty, and any link, device,
// pipe or socket entry refuses the whole archive. The caller unpacks into a
// fresh staging folder, so a refused archive leaves nothing it needs to
// undo beyond that folder.

#include <QString>
#include <QStringList>

#include <functional>

namespace davevo::archive {

struct ExtractResult {
    bool ok = false;
    QString error;         // why the archive was refused or could not be written
    QStringList files;     // relative paths ("/" separated) of the files written, in archive order
    QStringList folders;   // relative paths of the folders the archive named, in archive order
};

// The entry name as a safe relative path ("a/b.txt", "\" read as "/", "./"
// parts dropped), or an empty text when the name is not one.
QString safeRelativePath(const QString& entryName);

// Unpacks every entry of the archive file into the existing folder. The
// progress callback gets 0..100 after each entry. Files are written 0644
// (0755 when the entry was executable): never set-id, never writable by others.
// Unpacked contents larger than maxTotalBytes refuse the archive.
ExtractResult extractAll(const QString& archivePath, const QString& folder,
                         const std::function<void(int percent)>& progress = {},
                         qint64 maxTotalBytes = qint64(2) * 1024 * 1024 * 1024);

} // namespace davevo::archive
