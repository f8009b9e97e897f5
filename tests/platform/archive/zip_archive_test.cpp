/*
 * Checks the archive extraction helpers. safeRelativePath turns an entry name into a normalised
 * relative path, or into an empty string when the name would leave the target folder. extractAll
 * unpacks a zip made by test::writeZip into an existing folder and reports the file and folder
 * names, progress and an error text through ExtractResult. Every archive is built on the fly
 * inside a QTemporaryDir, so each run starts from empty folders. The tests check both what lands
 * in the target and what must not land outside it.
 */
#include "platform/archive/zip_archive.h"

#include "tests/support/zip_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;
using davevo::test::ZipEntry;

namespace {

// Gives "<missing>" instead of empty bytes when the file can't be opened, so a failed comparison
// shows an absent file rather than an empty one.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(SafeRelativePath, KeepsRelativeNamesAndRefusesTheRest) {
    // Each pair is an entry name and its expected result, where empty means refused. Backslashes
    // become slashes, and a leading "./" and doubled slashes are dropped. Rooted names, drive
    // prefixes with or without a backslash, any ".." that climbs out (including "a/..", which ends
    // at the folder itself) and the empty name are all refused.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b.txt", "a/b.txt"}, {"./c.txt", "c.txt"},   {"x\\y.txt", "x/y.txt"}, {"d//e/", "d/e"},
        {"/etc/passwd", ""},    {"\\x", ""},            {"C:\\x", ""},           {"c:x", ""},
        {"../x", ""},           {"a/../../x", ""},      {"a/..", ""},            {"", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(archive::safeRelativePath(QString::fromUtf8(name)), QString::fromUtf8(expected)) << name;
}

TEST(ExtractAll, WritesFilesAndFoldersWithTheirContentAndOnlyExecBits) {
    QTemporaryDir dir;
    const QString zip = dir.filePath(QStringLiteral("p.zip"));
    // The entries are an empty folder, a file with mode 04777 (setuid plus all write bits), a
    // world-writable file without execute bits, and a name starting with "./".
    ASSERT_TRUE(test::writeZip(zip, {{QStringLiteral("pusty/"), {}, ZipEntry::Folder, 0755},
                                     {QStringLiteral("bin/davevo"), "#!/bin/sh\n", ZipEntry::File, 04777},
                                     {QStringLiteral("help/a.htm"), "<p>a</p>", ZipEntry::File, 0666},
                                     {QStringLiteral("./b.txt"), "b", ZipEntry::File, 0644}}));
    const QString out = dir.filePath(QStringLiteral("out"));
    QDir().mkdir(out);
    std::vector<int> progress;
    const archive::ExtractResult r = archive::extractAll(zip, out, [&](int p) { progress.push_back(p); });
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // Names come back normalised and in archive order, with "./b.txt" listed as "b.txt" and the
    // folder kept apart from the files.
    EXPECT_EQ(r.files, (QStringList{QStringLiteral("bin/davevo"), QStringLiteral("help/a.htm"), QStringLiteral("b.txt")}));
    EXPECT_EQ(r.folders, QStringList{QStringLiteral("pusty")});
    EXPECT_TRUE(QFileInfo(out + QStringLiteral("/pusty")).isDir());
    EXPECT_EQ(readAll(out + QStringLiteral("/bin/davevo")), QByteArray("#!/bin/sh\n"));
    EXPECT_EQ(readAll(out + QStringLiteral("/help/a.htm")), QByteArray("<p>a</p>"));
    EXPECT_EQ(readAll(out + QStringLiteral("/b.txt")), QByteArray("b"));
    // Mode 04777 becomes an owner-executable file that others can't write, and 0666 gets neither
    // bit, so only execute bits carry over from the archive.
    const QFileDevice::Permissions wykonywalny = QFileInfo(out + QStringLiteral("/bin/davevo")).permissions();
    EXPECT_TRUE(wykonywalny & QFileDevice::ExeOwner);
    EXPECT_FALSE(wykonywalny & QFileDevice::WriteOther);
    EXPECT_FALSE(QFileInfo(out + QStringLiteral("/help/a.htm")).permissions() & (QFileDevice::ExeOwner | QFileDevice::WriteOther));
    // The callback receives percentages, and the last call must report 100.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 100);
}

TEST(ExtractAll, RefusesArchivesWithEntriesOutsideTheFolderOrNotPlain) {
    // Each element is a whole archive. The last one pairs a plain file with a symlink entry, so
    // the refusal must cover the archive, not just the bad entry.
    const std::vector<ZipEntry> refused[] = {
        {{QStringLiteral("../x"), "x"}},
        {{QStringLiteral("a/../../x"), "x"}},
        {{QStringLiteral("/tmp/davevo-absolute-entry"), "x"}},
        {{QStringLiteral("ok.txt"), "ok"}, {QStringLiteral("link"), "/etc/passwd", ZipEntry::Symlink}},
    };
    for (const std::vector<ZipEntry>& entries : refused) {
        QTemporaryDir dir;
        const QString zip = dir.filePath(QStringLiteral("p.zip"));
        ASSERT_TRUE(test::writeZip(zip, entries));
        // Extracting into out/in puts out/x exactly where "../x" would land if it escaped.
        const QString out = dir.filePath(QStringLiteral("out/in"));
        QDir().mkpath(out);
        const archive::ExtractResult r = archive::extractAll(zip, out);
        EXPECT_FALSE(r.ok) << entries.back().name.toStdString();
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out/x"))));
        EXPECT_FALSE(QFileInfo(out + QStringLiteral("/link")).isSymLink());
    }
    // The absolute entry must not appear at its rooted path either.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/davevo-absolute-entry")));
}

TEST(ExtractAll, RefusesWhatIsNoArchiveAndContentsBeyondTheLimit) {
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("junk.zip"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // HTML text saved under a zip name stands in for an error page downloaded in place of an
        // archive.
        f.write("<html>404 Not Found</html>");
    }
    EXPECT_FALSE(archive::extractAll(junk, dir.path()).ok);
    const QString big = dir.filePath(QStringLiteral("big.zip"));
    ASSERT_TRUE(test::writeZip(big, {{QStringLiteral("a.bin"), QByteArray(5000, 'a')}}));
    QDir().mkdir(dir.filePath(QStringLiteral("out")));
    // The fourth argument is a size limit. A 5000-byte entry fails at 4096 and passes at exactly
    // 5000, so the limit is inclusive.
    EXPECT_FALSE(archive::extractAll(big, dir.filePath(QStringLiteral("out")), {}, 4096).ok);
    EXPECT_TRUE(archive::extractAll(big, dir.filePath(QStringLiteral("out")), {}, 5000).ok);
}
