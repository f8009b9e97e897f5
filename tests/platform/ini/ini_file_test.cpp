/*
 * Checks IniFile, which reads and writes an options file on disk, and MemoryIniFile, which works
 * over an IniDocument. Section and key names match without regard to letter case. A write changes
 * only the line it touches, keeps the rest of the file byte for byte and saves text in
 * Windows-1250 with CRLF line ends. Reads fall back to a default for a missing file or key or for
 * an unparsable number. Writes that would break the file's layout, or that can't be saved, throw
 * IniError and change nothing.
 */
#include "platform/ini/ini_file.h"
#include "tests/platform/ini/ini_file_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace davevo;
using davevo::test::readBytes;
using davevo::test::writeBytes;

TEST(IniFile, WritesCrLfLinesInWindows1250)
{
    QTemporaryDir dir;
    // Each write goes straight to disk, so readBytes shows what the calls left.
    IniFile ini(dir.filePath(QStringLiteral("opcje_.ini")));
    ini.writeString(QStringLiteral("opcje"), QStringLiteral("nazwa"), QStringLiteral("Zażółć gęślą"));
    ini.writeInteger(QStringLiteral("opcje"), QStringLiteral("licznik"), -12);
    ini.writeBool(QStringLiteral("save"), QStringLiteral("CZY_STOSUJ_NOWE_PARAMETRY"), true);
    // The key may hold spaces, '#' and digits, and the value may hold '=' and ';'; only the first
    // '=' splits key from value.
    ini.writeString(QStringLiteral("net"), QStringLiteral("2026-03-05 10:15#tag_123"), QStringLiteral("a=b; c"));
    // The expected text is in the single-byte code page, not UTF-8, and booleans are written as 1.
    EXPECT_EQ(readBytes(ini.fileName()),
              QByteArray("[opcje]\r\nnazwa=Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9\r\nlicznik=-12\r\n"
                         "[save]\r\nCZY_STOSUJ_NOWE_PARAMETRY=1\r\n"
                         "[net]\r\n2026-03-05 10:15#tag_123=a=b; c\r\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("NET"), QStringLiteral("2026-03-05 10:15#TAG_123")), u"a=b; c");
    EXPECT_EQ(ini.readString(QStringLiteral("opcje"), QStringLiteral("nazwa")), QStringLiteral("Zażółć gęślą"));
    EXPECT_EQ(ini.readInteger(QStringLiteral("opcje"), QStringLiteral("licznik"), 0), -12);
    EXPECT_TRUE(ini.readBool(QStringLiteral("Save"), QStringLiteral("czy_stosuj_nowe_parametry"), false));
}

TEST(IniFile, ChangeTouchesOnlyItsOwnLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    // The file mixes a comment, padded key and value, a line ending in a bare LF, a blank line, a
    // quoted value holding a code-page byte, a line without '=' and a last line with no line end.
    const QByteArray before = "; komentarz\r\n"
                              "[Opcje]\r\n"
                              "  Host = https://example.test/  \r\n"
                              "staly=1\n"
                              "\r\n"
                              "[Druga]\r\n"
                              "x=\"  w cudzys\xB3owie  \"\r\n"
                              "bez znaku rownosci\r\n"
                              "y=2";
    writeBytes(path, before);
    IniFile ini(path);
    // Spaces around a value are trimmed, while a value in double quotes comes back without its
    // quotes and keeps its inner spaces.
    EXPECT_EQ(ini.readString(QStringLiteral("opcje"), QStringLiteral("host")), u"https://example.test/");
    EXPECT_EQ(ini.readString(QStringLiteral("druga"), QStringLiteral("x")), QStringLiteral("  w cudzysłowie  "));
    // A line without '=' is not counted as a key.
    EXPECT_EQ(ini.readSection(QStringLiteral("druga")), QStringList({QStringLiteral("x"), QStringLiteral("y")}));

    // A rewritten line keeps the key's stored case and loses its padding. New keys go after their
    // section's last key and before the blank line, and the unterminated last line gains CRLF
    // before the new key.
    ini.writeString(QStringLiteral("OPCJE"), QStringLiteral("HOST"), QStringLiteral("http://127.0.0.1:8080"));
    ini.writeString(QStringLiteral("opcje"), QStringLiteral("nowy"), QStringLiteral("n"));
    ini.writeString(QStringLiteral("druga"), QStringLiteral("z"), QStringLiteral("3"));
    EXPECT_EQ(readBytes(path), QByteArray("; komentarz\r\n"
                                          "[Opcje]\r\n"
                                          "Host=http://127.0.0.1:8080\r\n"
                                          "staly=1\n"
                                          "nowy=n\r\n"
                                          "\r\n"
                                          "[Druga]\r\n"
                                          "x=\"  w cudzys\xB3owie  \"\r\n"
                                          "bez znaku rownosci\r\n"
                                          "y=2\r\n"
                                          "z=3\r\n"));

    // Deleting a key and erasing a section remove only their own lines, with the section's header.
    ini.deleteKey(QStringLiteral("opcje"), QStringLiteral("staly"));
    ini.eraseSection(QStringLiteral("DRUGA"));
    EXPECT_EQ(readBytes(path), QByteArray("; komentarz\r\n[Opcje]\r\nHost=http://127.0.0.1:8080\r\nnowy=n\r\n\r\n"));
    EXPECT_EQ(ini.readSections(), QStringList{QStringLiteral("Opcje")});
    EXPECT_FALSE(ini.sectionExists(QStringLiteral("druga")));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("opcje"), QStringLiteral("staly")));
}

TEST(IniFile, FirstOfDuplicateNamesCountsAndErasingRemovesAll)
{
    // Duplicate key and section names here differ only in letter case.
    MemoryIniFile ini(IniDocument::fromText(u"[a]\r\nk=1\r\nK=2\r\n[b]\r\nk=3\r\n[A]\r\nk=4\r\n"));
    // The first of the duplicates is read, and readSections lists each name once, in the case
    // first seen.
    EXPECT_EQ(ini.readString(QStringLiteral("a"), QStringLiteral("k")), u"1");
    EXPECT_EQ(ini.readSections(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    // Both copies of the section are searched, yet the key is listed once.
    EXPECT_EQ(ini.readSection(QStringLiteral("A")), QStringList{QStringLiteral("k")});
    // No copy of the key stays readable afterwards.
    ini.deleteKey(QStringLiteral("a"), QStringLiteral("k"));
    EXPECT_FALSE(ini.valueExists(QStringLiteral("a"), QStringLiteral("k")));
    // Erasing removes both headers and their lines, leaving only [b].
    ini.eraseSection(QStringLiteral("a"));
    EXPECT_EQ(ini.document().text(), u"[b]\r\nk=3\r\n");
}

TEST(IniFile, MissingFileReadsDefaultsAndIsCreatedOnWrite)
{
    QTemporaryDir dir;
    // With no file, reads give their defaults and deleting a key doesn't create the file.
    IniFile ini(dir.filePath(QStringLiteral("brak.ini")));
    EXPECT_EQ(ini.readString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")), u"d");
    EXPECT_EQ(ini.readInteger(QStringLiteral("s"), QStringLiteral("k"), 7), 7);
    EXPECT_TRUE(ini.readSections().isEmpty());
    ini.deleteKey(QStringLiteral("s"), QStringLiteral("k"));
    EXPECT_FALSE(QFile::exists(ini.fileName()));
    // An empty value still creates the key, which then reads as empty, not as the default.
    ini.writeString(QStringLiteral("s"), QStringLiteral("k"), QString());
    EXPECT_EQ(readBytes(ini.fileName()), QByteArray("[s]\r\nk=\r\n"));
    EXPECT_TRUE(ini.valueExists(QStringLiteral("s"), QStringLiteral("k")));
    EXPECT_EQ(ini.readString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")), u"");
}

TEST(IniFile, IntegerAndBooleanReadingFallsBackToDefault)
{
    MemoryIniFile ini(IniDocument::fromText(u"[s]\nhex=0x1F\nneg=-5\nbad=12a\nbig=99999999999\ntak=true\nzero=0\n"));
    // A 0x prefix is read as hex, while trailing junk or a number outside int gives the default.
    EXPECT_EQ(ini.readInteger(QStringLiteral("s"), QStringLiteral("hex"), 0), 31);
    EXPECT_EQ(ini.readInteger(QStringLiteral("s"), QStringLiteral("neg"), 0), -5);
    EXPECT_EQ(ini.readInteger(QStringLiteral("s"), QStringLiteral("bad"), 4), 4);
    EXPECT_EQ(ini.readInteger(QStringLiteral("s"), QStringLiteral("big"), 4), 4);
    // "true" is not a number, so the default comes back; 0 is false and any other number, such as
    // 31, is true.
    EXPECT_TRUE(ini.readBool(QStringLiteral("s"), QStringLiteral("tak"), true));
    EXPECT_FALSE(ini.readBool(QStringLiteral("s"), QStringLiteral("tak"), false));
    EXPECT_FALSE(ini.readBool(QStringLiteral("s"), QStringLiteral("zero"), true));
    EXPECT_TRUE(ini.readBool(QStringLiteral("s"), QStringLiteral("hex"), false));
}

TEST(IniFile, RefusesWhatWouldBreakTheFile)
{
    MemoryIniFile ini;
    // A value with line breaks, a key with '=', an empty key, a key starting with '[' and a
    // section name with ']' are all refused, and the document stays empty.
    EXPECT_THROW(ini.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("a\r\nb")), IniError);
    EXPECT_THROW(ini.writeString(QStringLiteral("s"), QStringLiteral("a=b"), QStringLiteral("v")), IniError);
    EXPECT_THROW(ini.writeString(QStringLiteral("s"), QString(), QStringLiteral("v")), IniError);
    EXPECT_THROW(ini.writeString(QStringLiteral("s"), QStringLiteral("[k"), QStringLiteral("v")), IniError);
    EXPECT_THROW(ini.writeString(QStringLiteral("s]"), QStringLiteral("k"), QStringLiteral("v")), IniError);
    EXPECT_EQ(ini.document().text(), QString());
}

TEST(IniFile, UnreadableOrUnwritableFileIsNeverClobbered)
{
    QTemporaryDir dir;
    IniFile inFolder(dir.filePath(QStringLiteral("brak/zly.ini")));
    // A path inside an absent folder, or a path that is itself a folder, can't be written, so the
    // write throws.
    EXPECT_THROW(inFolder.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("2")), IniError);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("katalog.ini")));
    IniFile folder(dir.filePath(QStringLiteral("katalog.ini")));
    EXPECT_THROW(folder.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("2")), IniError);

    const QString path = dir.filePath(QStringLiteral("zamkniety.ini"));
    writeBytes(path, "[s]\r\nk=1\r\n");
    // Write-only permission makes the file unreadable; the test skips when the process can read it
    // anyway.
    QFile::setPermissions(path, QFileDevice::WriteOwner);
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    IniFile ini(path);
    // An unreadable file reads as defaults, but a write throws instead of saving, and the original
    // bytes stay as they were.
    EXPECT_EQ(ini.readString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("d")), u"d");
    EXPECT_THROW(ini.writeString(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("2")), IniError);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(readBytes(path), QByteArray("[s]\r\nk=1\r\n"));
}

TEST(IniFile, TwoObjectsOnOneFileSeeEachOthersWrites)
{
    QTemporaryDir dir;
    // Two objects share one path, and b's write keeps the key that a wrote, so each sees the
    // other's change.
    IniFile a(dir.filePath(QStringLiteral("w.ini")));
    IniFile b(a.fileName());
    a.writeString(QStringLiteral("s"), QStringLiteral("x"), QStringLiteral("1"));
    b.writeString(QStringLiteral("s"), QStringLiteral("y"), QStringLiteral("2"));
    EXPECT_EQ(a.readString(QStringLiteral("s"), QStringLiteral("y")), u"2");
    EXPECT_EQ(readBytes(a.fileName()), QByteArray("[s]\r\nx=1\r\ny=2\r\n"));
}
