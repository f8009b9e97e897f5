/*
 * Tests disk and machine identification against a fake device tree and a fake device-manager data
 * folder. Urzadzenia points ProgramFolder at a temporary folder, builds the tree so that the
 * folder's file system resolves to partition sdb1, and restores the previous folder when
 * destroyed. THDDInfo then reports the program's disk as drive 0, the other disks after it, and
 * each identification string as the decimal codes of its trimmed bytes. IdentyfikatorKomputera
 * joins sixteen hex digits with that decimal disk serial, and UzupelnijZnakami pads on the left.
 */
#include "platform/shell/installation_id.h"

#include "platform/shell/program_folder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace davevo;

namespace {

// Parent folders are created first; a failed ASSERT_TRUE here returns only from zapisz, not from
// the calling test.
void zapisz(const QString& sciezka, const QByteArray& tresc)
{
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(tresc);
}

// A device tree in which the program folder lies on partition sdb1 of disk
// sdb; sda is another disk.
struct Urzadzenia {
    // Declaration order matters: poprzedni is read before the constructor body replaces the
    // folder, and drzewo is built before sys and udev are derived from it.
    QTemporaryDir program, drzewo;
    QString poprzedni = ProgramFolder::path();
    QString sys = drzewo.filePath(QStringLiteral("sys"));
    QString udev = drzewo.filePath(QStringLiteral("udev"));

    // stat gives the device number of the file system holding the program folder; the dev/block
    // link named by its major:minor points at sdb1, so the lookup lands on sdb whatever real
    // device the temporary folder is on.
    Urzadzenia()
    {
        ProgramFolder::set(program.path());
        struct stat st {};
        ::stat(QFile::encodeName(program.path()).constData(), &st);
        zapisz(sys + QStringLiteral("/block/sdb/dev"), "8:16\n");
        // Trailing blanks and newlines in these files check that values are trimmed before their
        // bytes are turned into decimal codes.
        zapisz(sys + QStringLiteral("/block/sdb/device/vendor"), "ATA     \n");
        zapisz(sys + QStringLiteral("/block/sdb/sdb1/partition"), "1\n");
        zapisz(sys + QStringLiteral("/block/sda/dev"), "8:0\n");
        zapisz(sys + QStringLiteral("/block/sda/device/serial"), "AB\n");
        zapisz(sys + QStringLiteral("/block/loop0/dev"), "7:0\n");
        QDir().mkpath(sys + QStringLiteral("/dev/block"));
        QFile::link(sys + QStringLiteral("/block/sdb/sdb1"),
                    sys + QStringLiteral("/dev/block/%1:%2").arg(major(st.st_dev)).arg(minor(st.st_dev)));
    }
    ~Urzadzenia() { ProgramFolder::set(poprzedni); }
};

} // namespace

TEST(THDDInfo, DriveZeroIsTheProgramsDiskAndItsStringsAreDecimalBytes)
{
    Urzadzenia u;
    THDDInfo dysk(u.sys, u.udev);
    ASSERT_TRUE(dysk.IsInfoAvailable());
    EXPECT_EQ(dysk.DiskOfFolder(u.program.path()), QStringLiteral("sdb"));
    EXPECT_EQ(dysk.VendorId(), QStringLiteral("658465")); // "ATA", blanks trimmed
    // No serial in the device tree: the device manager's record gives it.
    EXPECT_EQ(dysk.SerialNumber(), QString());
    // The record name matches sdb's device number 8:16; it is written after the first read, and
    // SetDriveNumber(0) makes the new serial visible.
    zapisz(u.udev + QStringLiteral("/data/b8:16"), "S:disk/by-id/x\nE:ID_SERIAL_SHORT=Z9\n");
    dysk.SetDriveNumber(0);
    EXPECT_EQ(dysk.SerialNumber(), QStringLiteral("9057"));

    // The other disks follow in name order; loop devices have no device.
    dysk.SetDriveNumber(1);
    ASSERT_TRUE(dysk.IsInfoAvailable());
    EXPECT_EQ(dysk.SerialNumber(), QStringLiteral("6566"));
    EXPECT_EQ(dysk.SerialNumberText(), QStringLiteral("fe")); // 0x65 0x66 swapped
    EXPECT_EQ(dysk.SerialNumberInt(), 0x6665);
    // Index 2 would be loop0, which has no device folder, so no information is available; index 10
    // is past the end.
    dysk.SetDriveNumber(2);
    EXPECT_FALSE(dysk.IsInfoAvailable());
    EXPECT_EQ(dysk.SerialNumberInt(), 0);
    EXPECT_EQ(dysk.SerialNumberText(), QString());
    dysk.SetDriveNumber(10);
    EXPECT_FALSE(dysk.IsInfoAvailable());
}

// Trimming drops the blanks around "S3Z" and each byte becomes its decimal code: 83, 51, 90 give
// the suffix "835190".
TEST(IdentyfikatorKomputera, SixteenHexDigitsOfTheFileSystemThenTheDiskSerial)
{
    Urzadzenia u;
    const QRegularExpression ksztalt(QStringLiteral("^[0-9A-F]{16}[0-9]*$"));
    // The disk reports no serial: exactly the sixteen digits.
    const QString bez = IdentyfikatorKomputera(u.sys, u.udev);
    EXPECT_TRUE(ksztalt.match(bez).hasMatch()) << bez.toStdString();
    EXPECT_EQ(bez.size(), 16);
    zapisz(u.sys + QStringLiteral("/block/sdb/device/serial"), "  S3Z \n");
    const QString z = IdentyfikatorKomputera(u.sys, u.udev);
    EXPECT_EQ(z, bez + QStringLiteral("835190"));

    // The machine's own: the same shape, the same every time.
    const QString wlasny = IdentyfikatorKomputera();
    EXPECT_TRUE(ksztalt.match(wlasny).hasMatch()) << wlasny.toStdString();
    EXPECT_EQ(IdentyfikatorKomputera(), wlasny);
}

// Padding only lengthens: "1F" to width 4 gains two zeros, while a longer input is returned
// unchanged, not truncated.
TEST(UzupelnijZnakami, PadsOnTheLeftOnlyWhenShorter)
{
    EXPECT_EQ(UzupelnijZnakami(QStringLiteral("1F"), QLatin1Char('0'), 4), QStringLiteral("001F"));
    EXPECT_EQ(UzupelnijZnakami(QStringLiteral("12345"), QLatin1Char('0'), 4), QStringLiteral("12345"));
}
