/*
 * Tests the byte cipher for INI files and the TZaszyfrowaneIni object built on it. SzyfrujBajty
 * and OdszyfrujBajty work on raw bytes. ZaszyfrujTekstIni and OdszyfrujTekstIni turn a whole text
 * into one enciphered line ending in CRLF, and back into text with CRLF line ends.
 * TZaszyfrowaneIni is used in this order: Odszyfruj, then reads and writes, then Szyfruj, which
 * writes the file. The tests check that the bytes are stable, that the last Szyfruj on a shared
 * file wins, and that no plain copy is left in the program folder or in TMPDIR, failures included.
 * The last two tests run built programs: the default opcje.ini in bin and the davevo-ini-cipher
 * tool.
 */
#include "data/zaszyfrowane_ini.h"
#include "platform/text/code_page.h"
#include "tests/platform/ini/ini_file_bytes.h"
#include "tests/support/fake_services.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <set>

using namespace davevo;
using davevo::test::readBytes;
using davevo::test::writeBytes;

namespace {

// Regular and hidden file names, sorted by name. Used to prove that nothing but the enciphered
// file is left behind.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray allBytes()
{
    QByteArray all;
    // Every byte value once, 0x00 to 0xFF, so a round trip covers every input byte, the CR and LF
    // bytes included.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    return all;
}

} // namespace

TEST(SzyfrIni, EveryByteValueRoundTripsAndLineBreaksLeaveTheLine)
{
    const QByteArray all = allBytes();
    const QByteArray enciphered = SzyfrujBajty(all);
    EXPECT_EQ(OdszyfrujBajty(enciphered), all);
    // The 256 inputs are distinct, so 256 distinct outputs prove the mapping is one to one.
    EXPECT_EQ(std::set<char>(enciphered.begin(), enciphered.end()).size(), 256u); // a permutation
    // Rules out an identity mapping, which would pass both checks above.
    EXPECT_NE(enciphered, all);

    // a plain text (no 0x1C/0x1D) enciphers to one line
    QByteArray text = toAnsi(QStringLiteral("[opcje]\r\nnazwa=Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ\r\n\r\n"));
    // toAnsi turns the text into single bytes first, so the cipher never sees UTF-8 sequences.
    const QByteArray one = SzyfrujBajty(text);
    EXPECT_FALSE(one.contains('\r'));
    EXPECT_FALSE(one.contains('\n'));

    // a whole file with every byte value, line breaks included, comes back
    const QString plain = fromAnsi(all);
    const QByteArray file = ZaszyfrujTekstIni(plain);
    EXPECT_TRUE(file.endsWith("\r\n"));
    // The expected text mirrors how deciphering reports line breaks: CRLF and a lone CR both
    // become LF, then every LF becomes CRLF, e.g. "a\rb\r\nc\n" to "a\nb\nc\n" to
    // "a\r\nb\r\nc\r\n".
    QString expected = plain;
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The deciphered text carries one extra CRLF at the end, matching the line break that ends the
    // file.
    EXPECT_EQ(OdszyfrujTekstIni(file), expected + QStringLiteral("\r\n"));
}

TEST(TZaszyfrowaneIni, ReadWriteAndReencipherWithoutChange)
{
    test::TempProgramFolder folder;
    const QString path = folder.file(QStringLiteral("opcje.ini"));
    {
        TZaszyfrowaneIni ini(path);
        ini.Odszyfruj(); // missing file: nothing to read
        // Nothing was read, so readString falls back to the given default.
        EXPECT_EQ(ini.readString(QStringLiteral("opcje"), QStringLiteral("oppRodzajKRS"), QStringLiteral("jedna")), u"jedna");
        ini.writeString(QStringLiteral("opcje"), QStringLiteral("oppKRSNazwy"), QStringLiteral("1#Fundacja „Łąka”"));
        ini.writeBool(QStringLiteral("save"), QStringLiteral("stosujObecnyRok"), true);
        ini.Szyfruj();
    }
    const QByteArray first = readBytes(path);
    ASSERT_TRUE(first.endsWith("\r\n"));
    // The whole file is one line: its only LF is the final CRLF.
    EXPECT_EQ(first.count('\n'), 1);
    // Section names must not be readable in the file.
    EXPECT_FALSE(first.contains("opcje"));
    // Sections and keys come back in the order they were written, with true stored as 1.
    EXPECT_EQ(OdszyfrujTekstIni(first), QStringLiteral("[opcje]\r\noppKRSNazwy=1#Fundacja „Łąka”\r\n[save]\r\nstosujObecnyRok=1\r\n"));

    TZaszyfrowaneIni again(path, QString());
    again.Odszyfruj();
    // Section and key lookup ignores letter case.
    EXPECT_EQ(again.readString(QStringLiteral("OPCJE"), QStringLiteral("oppkrsnazwy")), QStringLiteral("1#Fundacja „Łąka”"));
    EXPECT_TRUE(again.readBool(QStringLiteral("save"), QStringLiteral("stosujObecnyRok"), false));
    again.Szyfruj();
    // Enciphering unchanged data gives the very same bytes, so a save without edits leaves the
    // file as it was.
    EXPECT_EQ(readBytes(path), first);
    // No plain or temporary copy remains beside the enciphered file.
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("opcje.ini")});
}

TEST(TZaszyfrowaneIni, TwoObjectsOnOneFileLastSzyfrujWins)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gen.ini"));
    TZaszyfrowaneIni a(path);
    TZaszyfrowaneIni b(path);
    a.Odszyfruj();
    b.Odszyfruj();
    // Each object keeps its own copy after Odszyfruj, so b's write does not reach a.
    a.writeInteger(QStringLiteral("globalne"), QStringLiteral("aktywnyIndexKRSListaWazona"), 1);
    b.writeInteger(QStringLiteral("globalne"), QStringLiteral("aktywnyIndexKRSListaWazona"), 2);
    EXPECT_EQ(a.readInteger(QStringLiteral("globalne"), QStringLiteral("aktywnyIndexKRSListaWazona"), 0), 1);
    a.Szyfruj();
    // b enciphers last, so its value 2 is what a fresh reader finds.
    b.Szyfruj();
    TZaszyfrowaneIni c(path);
    c.Odszyfruj();
    EXPECT_EQ(c.readInteger(QStringLiteral("globalne"), QStringLiteral("aktywnyIndexKRSListaWazona"), 0), 2);
    // Once Szyfruj has run, a names no plain file.
    EXPECT_TRUE(a.PlikOdszyfrowany().isEmpty());
}

TEST(TZaszyfrowaneIni, NoPlainFileIsLeftBehindErrorsIncluded)
{
    QTemporaryDir tmp;
    // Pointing TMPDIR at a private folder makes any temporary plain copy visible to the final
    // check.
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    test::TempProgramFolder folder;
    {
        TZaszyfrowaneIni ini(folder.file(QStringLiteral("podz.ini")));
        ini.Odszyfruj();
        ini.writeString(QStringLiteral("opcje"), QStringLiteral("emailFormularzaPodziekowan"), QStringLiteral("jan@example.test"));
        ini.Szyfruj();
        EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("podz.ini")});
    }
    {
        // enciphering into a folder that does not exist fails loudly and leaves nothing
        TZaszyfrowaneIni ini(folder.file(QStringLiteral("brak/aktu.ini")));
        // Writing needs no Odszyfruj first. Szyfruj into a folder that does not exist must throw
        // IniError.
        ini.writeString(QStringLiteral("opcje"), QStringLiteral("numerWersjiPoAktu"), QStringLiteral("2025.1"));
        EXPECT_THROW(ini.Szyfruj(), IniError);
    }
    {
        // an enciphered "file" that cannot be read
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("katalog.ini")));
        TZaszyfrowaneIni ini(folder.file(QStringLiteral("katalog.ini")));
        EXPECT_THROW(ini.Odszyfruj(), IniError);
    }
    // Neither failure leaves a file in the program folder or in TMPDIR.
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("podz.ini")});
    EXPECT_TRUE(filesIn(tmp.path()).isEmpty());
    // Cleared so that later tests in the process do not use the private folder, which is removed
    // at the end of this scope.
    qunsetenv("TMPDIR");
}

TEST(TZaszyfrowaneIni, ZaszyfrujPlikIniKeepsTheGivenPlainFile)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("opcje_jawne.ini"));
    writeBytes(plain, "[opcje]\nwersjaInfo=zwykla\n");
    TZaszyfrowaneIni ini(dir.filePath(QStringLiteral("opcje.ini")));
    ini.ZaszyfrujPlikIni(plain);
    EXPECT_TRUE(ini.ZachowajPlik());
    EXPECT_EQ(ini.PlikOdszyfrowany(), plain);
    EXPECT_EQ(readBytes(plain), QByteArray("[opcje]\nwersjaInfo=zwykla\n"));
    // The plain file has LF line ends, but the enciphered text deciphers with CRLF.
    EXPECT_EQ(OdszyfrujTekstIni(readBytes(ini.NazwaSzyfrowanego())), u"[opcje]\r\nwersjaInfo=zwykla\r\n");
    EXPECT_EQ(ini.readString(QStringLiteral("opcje"), QStringLiteral("wersjaInfo")), u"zwykla");

    TZaszyfrowaneIni other(dir.filePath(QStringLiteral("inne.ini")));
    other.SzyfrujPlik(plain);
    // SzyfrujPlik gives the same bytes from the same plain file.
    EXPECT_EQ(readBytes(other.NazwaSzyfrowanego()), readBytes(ini.NazwaSzyfrowanego()));

    // a missing plain file never wipes the enciphered one
    EXPECT_THROW(other.SzyfrujPlik(dir.filePath(QStringLiteral("brak.ini"))), IniError);
    EXPECT_THROW(other.ZaszyfrujPlikIni(dir.filePath(QStringLiteral("brak.ini"))), IniError);
    // Both failed calls throw before touching the enciphered file, so it still matches the earlier
    // one.
    EXPECT_EQ(readBytes(other.NazwaSzyfrowanego()), readBytes(ini.NazwaSzyfrowanego()));
    // A failed ZaszyfrujPlikIni leaves the object keeping no plain file.
    EXPECT_FALSE(other.ZachowajPlik());
}

TEST(TZaszyfrowaneIni, ProgramFolderHasTheDefaultOptionsFromTheTemplate)
{
    const QString built = QString::fromUtf8(DAVEVO_BINARY_DIR) + QStringLiteral("/bin/opcje.ini");
    // The build must place the enciphered defaults in bin. If they are absent, the test stops here
    // and shows the path.
    ASSERT_TRUE(QFile::exists(built)) << built.toStdString();
    TZaszyfrowaneIni ini(built);
    ini.Odszyfruj();
    EXPECT_EQ(ini.readString(QStringLiteral("opcje"), QStringLiteral("oppRodzajKRS")), u"jedna");
    EXPECT_EQ(ini.readInteger(QStringLiteral("opcje"), QStringLiteral("oppSzerokoscPrzyciskuWiecej"), 0), 100);
    EXPECT_TRUE(ini.readString(QStringLiteral("opcje"), QStringLiteral("hostDaneGUS")).startsWith(u"https://"));
    // The account service and the support mail work out of the box: the
    // service over HTTPS, the word of four letters, the mail server on the
    // submission port with the mailbox's password, sent to the mailbox and a
    // second address.
    const auto opcja = [&](const char* klucz) { return ini.readString(QStringLiteral("opcje"), QString::fromLatin1(klucz)); };
    EXPECT_TRUE(opcja("hostKonta").startsWith(u"https://"));
    EXPECT_EQ(opcja("slowoAktywacji").size(), 4);
    const QUrl serwer(opcja("mailSerwer"));
    EXPECT_EQ(serwer.scheme(), u"smtp");
    EXPECT_EQ(serwer.port(), 587);
    EXPECT_EQ(opcja("mailHaslo"), u"Rm7tQwZ2");
    const QStringList odbiorcy = opcja("mailOdbiorcy").split(QLatin1Char(','));
    EXPECT_EQ(odbiorcy.size(), 2);
    // The first recipient is the account the mail is sent from.
    EXPECT_EQ(odbiorcy.value(0), opcja("mailKonto"));
    QString templ = QString::fromUtf8(readBytes(test::sourceDir() + QStringLiteral("/resources/templates/opcje.ini")));
    // The template is stored with LF, while deciphering yields CRLF, so the template is converted
    // before comparing the whole text.
    templ.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(OdszyfrujTekstIni(readBytes(built)), templ);
}

TEST(IniCipherTool, EnciphersAndDeciphersFiles)
{
    const QString tool = QString::fromUtf8(DAVEVO_BINARY_DIR) + QStringLiteral("/bin/davevo-ini-cipher");
    ASSERT_TRUE(QFile::exists(tool));
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.ini"));
    writeBytes(plain, QStringLiteral("[a]\nk=Łódź\n").toUtf8());
    auto run = [&](const QStringList& args) {
        QProcess p;
        p.start(tool, args);
        p.waitForFinished(30000);
        return p.exitCode();
    };
    // --utf8 marks the plain input as UTF-8. The enciphered result deciphers to the same text with
    // CRLF.
    EXPECT_EQ(run({QStringLiteral("encipher"), QStringLiteral("--utf8"), plain, dir.filePath(QStringLiteral("e.ini"))}), 0);
    EXPECT_EQ(OdszyfrujTekstIni(readBytes(dir.filePath(QStringLiteral("e.ini")))), QStringLiteral("[a]\r\nk=Łódź\r\n"));
    EXPECT_EQ(run({QStringLiteral("decipher"), dir.filePath(QStringLiteral("e.ini")), dir.filePath(QStringLiteral("d.ini"))}), 0);
    // decipher does not write the UTF-8 that was given to encipher: its bytes follow the program's
    // code page, with CRLF line ends.
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("d.ini"))), QByteArray("[a]\r\nk=\xA3\xF3" "d\x9F\r\n"));
    // A missing input file and an unknown command both end with exit code 2.
    EXPECT_EQ(run({QStringLiteral("encipher"), dir.filePath(QStringLiteral("brak.ini")), dir.filePath(QStringLiteral("x.ini"))}), 2);
    EXPECT_EQ(run({QStringLiteral("szyfruj")}), 2);
}
