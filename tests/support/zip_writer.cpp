/*
 * Writes a test ZIP archive through libarchive, one entry per ZipEntry in the order given. Each
 * entry gets its name as UTF-8, its permissions and a type. A file takes its bytes as content, a
 * folder has none, and a symlink takes its bytes as the link target. A failure in any step makes
 * the result false, but the remaining entries are still written and the archive is closed and
 * freed.
 */
#include "tests/support/zip_writer.h"

#include <QFile>

#include <archive.h>
#include <archive_entry.h>

namespace davevo::test {

bool writeZip(const QString& path, const std::vector<ZipEntry>& entries) {
    struct archive* a = archive_write_new();
    archive_write_set_format_zip(a);
    // The path is turned into the local 8-bit file-name encoding by QFile::encodeName. If it
    // cannot be opened, the writer is freed here, so nothing leaks on this early return.
    if (archive_write_open_filename(a, QFile::encodeName(path).constData()) != ARCHIVE_OK) {
        archive_write_free(a);
        return false;
    }
    bool ok = true;
    for (const ZipEntry& e : entries) {
        struct archive_entry* entry = archive_entry_new();
        const QByteArray name = e.name.toUtf8();
        archive_entry_set_pathname(entry, name.constData());
        archive_entry_set_perm(entry, e.permissions);
        switch (e.kind) {
        case ZipEntry::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_size(entry, e.data.size());
            break;
        case ZipEntry::Folder: archive_entry_set_filetype(entry, AE_IFDIR); break;
        case ZipEntry::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_set_symlink(entry, e.data.constData());
            break;
        }
        // The call comes before `&& ok` so that a header is still written after an earlier
        // failure. With the order swapped, short-circuiting would skip every later entry.
        ok = archive_write_header(a, entry) == ARCHIVE_OK && ok;
        // Empty files get a header only. Folders and symlinks never get data: a symlink's bytes go
        // to its target, not its content.
        if (e.kind == ZipEntry::File && !e.data.isEmpty())
            ok = archive_write_data(a, e.data.constData(), size_t(e.data.size())) == e.data.size() && ok;
        archive_entry_free(entry);
    }
    ok = archive_write_close(a) == ARCHIVE_OK && ok;
    archive_write_free(a);
    return ok;
}

} // namespace davevo::test
