/*
 * Unpacks a ZIP archive into a folder through libarchive. Each entry name is made relative and
 * checked, links and special entries are refused, and parent folders are made as needed. File data
 * is copied in 64 KiB pieces while the total unpacked size is kept under maxTotalBytes. The first
 * problem stops the work with a message in result.error and leaves what was already written in
 * place, and ok is set only after the last entry. Progress is reported from the compressed bytes
 * read.
 */
#include "platform/archive/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

namespace davevo::archive {

namespace {

// Frees the reader on every return path.
struct ArchiveCloser {
    void operator()(struct archive* a) const { archive_read_free(a); }
};

QString entryName(struct archive_entry* entry) {
    if (const char* utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    if (const char* local = archive_entry_pathname(entry))
        return QString::fromLocal8Bit(local);
    // An entry without a name yields empty text, which safeRelativePath rejects.
    return QString();
}

} // namespace

// Backslashes count as slashes, and empty and "." parts are dropped: "a\\b/./c" gives "a/b/c".
// Absolute paths, drive letters, ".." parts and NUL characters give empty text, as does a name
// made only of "." parts.
QString safeRelativePath(const QString& entryName) {
    QString name = entryName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || (name.size() >= 2 && name.at(1) == QLatin1Char(':')))
        return QString();
    QStringList parts;
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..") || part.contains(QChar(0)))
            return QString();
        parts << part;
    }
    return parts.join(QLatin1Char('/'));
}

ExtractResult extractAll(const QString& archivePath, const QString& folder,
                         const std::function<void(int percent)>& progress, qint64 maxTotalBytes) {
    ExtractResult result;
    std::unique_ptr<struct archive, ArchiveCloser> reader(archive_read_new());
    // ZIP only: other readers (mtree) may take contents from files on disk.
    archive_read_support_format_zip(reader.get());
    const QByteArray path = QFile::encodeName(archivePath);
    if (archive_read_open_filename(reader.get(), path.constData(), 64 * 1024) != ARCHIVE_OK) {
        result.error = QStringLiteral("the package cannot be read: ") + QString::fromUtf8(archive_error_string(reader.get()));
        return result;
    }
    const qint64 archiveSize = QFileInfo(archivePath).size();
    const QDir target(folder);
    qint64 total = 0;
    struct archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            break;
        // A warning still lets the entry be read.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN) {
            result.error = QStringLiteral("the package is damaged: ") + QString::fromUtf8(archive_error_string(reader.get()));
            return result;
        }
        const QString name = entryName(entry);
        const QString relative = safeRelativePath(name);
        if (relative.isEmpty()) {
            result.error = QStringLiteral("the package names a file outside its folder: ") + name;
            return result;
        }
        const mode_t type = archive_entry_filetype(entry);
        // Hard links, symbolic links and every type other than a regular file or folder are
        // refused before anything is made on disk.
        if (archive_entry_hardlink(entry) || archive_entry_symlink(entry) || (type != AE_IFREG && type != AE_IFDIR)) {
            result.error = QStringLiteral("the package holds an entry that is not a plain file or folder: ") + name;
            return result;
        }
        const QString destination = target.filePath(relative);
        if (type == AE_IFDIR) {
            if (!target.mkpath(relative)) {
                result.error = QStringLiteral("a folder cannot be made: ") + relative;
                return result;
            }
            result.folders << relative;
        } else {
            // Makes the parent folders of files whose folders have no entries of their own; slash
            // > 0 skips files at the top level.
            const qsizetype slash = relative.lastIndexOf(QLatin1Char('/'));
            if (slash > 0 && !target.mkpath(relative.left(slash))) {
                result.error = QStringLiteral("a folder cannot be made: ") + relative.left(slash);
                return result;
            }
            QFile file(destination);
            // A path that is already a folder cannot be opened as a file; an existing file is
            // overwritten.
            if (QFileInfo(destination).isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                result.error = QStringLiteral("a file cannot be written: ") + relative;
                return result;
            }
            char buffer[64 * 1024];
            for (;;) {
                const la_ssize_t read = archive_read_data(reader.get(), buffer, sizeof buffer);
                if (read == 0)
                    break;
                if (read < 0) {
                    result.error = QStringLiteral("the package is damaged: ") +
                                   QString::fromUtf8(archive_error_string(reader.get()));
                    return result;
                }
                total += read;
                // The limit covers all entries together and is checked before the piece is
                // written, so the piece that crosses it is never written; earlier pieces of the
                // same file stay on disk.
                if (total > maxTotalBytes) {
                    result.error = QStringLiteral("the package unpacks to more than it may");
                    return result;
                }
                if (file.write(buffer, read) != read) {
                    result.error = QStringLiteral("a file cannot be written: ") + relative;
                    return result;
                }
            }
            file.close();
            QFileDevice::Permissions permissions =
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
            // Any execute bit in the entry gives execute to everyone; otherwise the file gets
            // read-write for the owner and read for the rest.
            if (archive_entry_perm(entry) & 0111)
                permissions |= QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
            file.setPermissions(permissions);
            // A name that occurs twice is written over and listed once.
            if (!result.files.contains(relative))
                result.files << relative;
        }
        if (progress && archiveSize > 0)
            progress(int(std::clamp<qint64>(archive_filter_bytes(reader.get(), -1) * 100 / archiveSize, 0, 100)));
    }
    result.ok = true;
    if (progress)
        progress(100);
    return result;
}

} // namespace davevo::archive
