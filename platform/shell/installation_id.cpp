/*
 * Builds a machine identifier from the file system holding the program folder and from a disk's
 * identity strings. It reads the kernel's sysfs tree and the udev database under roots that
 * callers pass in. THDDInfo picks a disk by number, with the program's own disk as 0. It reads
 * vendor, model, revision and serial from sysfs files, or from udev "E:KEY=value" records when
 * those are empty. Each value is stored as the decimal codes of its bytes. IdentyfikatorKomputera
 * joins a 16-digit hex file-system id with drive 0's trimmed serial.
 */
#include "platform/shell/installation_id.h"

#include "platform/shell/program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>

namespace davevo {

namespace {

// A small text file of the device tree, without its line end.
QByteArray czytajPlik(const QString& sciezka)
{
    // A file that cannot be opened gives an empty array, which callers treat as an absent value.
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return QByteArray();
    // The descriptor's strings are short; the device tree never holds more.
    return plik.read(548).trimmed();
}

// The text form of a descriptor string: the bytes up to a zero, each as its
// decimal value.
QString tekstBajtow(const QByteArray& bajty)
{
    // For example, the bytes "S1" give "8349", with no separator between the codes.
    QString tekst;
    for (char c : bajty) {
        if (c == '\0')
            break;
        tekst += QString::number(static_cast<unsigned char>(c));
    }
    return tekst;
}

// Values of the device manager's record of a block device ("E:KEY=value").
QByteArray wartoscUdev(const QString& udevRoot, dev_t urzadzenie, const QByteArray& klucz)
{
    // The record is data/b<major>:<minor> under the udev root, for example data/b8:0 for device
    // 8:0.
    QFile plik(QStringLiteral("%1/data/b%2:%3").arg(udevRoot).arg(major(urzadzenie)).arg(minor(urzadzenie)));
    if (!plik.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray przedrostek = "E:" + klucz + "=";
    while (!plik.atEnd()) {
        // Lines are trimmed before matching, and the first line with the key wins.
        const QByteArray linia = plik.readLine(4096).trimmed();
        if (linia.startsWith(przedrostek))
            return linia.mid(przedrostek.size()).trimmed();
    }
    return QByteArray();
}

// "8:0" of a disk's "dev" file.
bool numerUrzadzenia(const QString& katalogDysku, dev_t& wynik)
{
    const QList<QByteArray> czesci = czytajPlik(katalogDysku + QStringLiteral("/dev")).split(':');
    // Needs exactly one colon; any other shape fails.
    if (czesci.size() != 2)
        return false;
    bool ok1 = false, ok2 = false;
    const unsigned maj = czesci[0].toUInt(&ok1), min = czesci[1].toUInt(&ok2);
    // wynik is set even when a part fails to parse; only the return value says whether it is
    // usable.
    wynik = makedev(maj, min);
    return ok1 && ok2;
}

} // namespace

THDDInfo::THDDInfo(const QString& sysRoot, const QString& udevRoot) : FSysRoot(sysRoot), FUdevRoot(udevRoot)
{
    // Reads drive 0 at once, so IsInfoAvailable is meaningful straight after construction.
    SetDriveNumber(0);
}

void THDDInfo::SetDriveNumber(int ANumer)
{
    FDriveNumber = ANumer;
    // Every change of number reads the device tree again.
    read();
}

QString THDDInfo::DiskOfFolder(const QString& folder) const
{
    struct stat st {};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
        return QString();
    // The folder's device number is looked up as the sysfs link dev/block/MAJ:MIN. Its canonical
    // path is the directory of the partition or disk.
    const QString wezel = QStringLiteral("%1/dev/block/%2:%3").arg(FSysRoot).arg(major(st.st_dev)).arg(minor(st.st_dev));
    const QFileInfo info(wezel);
    if (!info.exists())
        return QString();
    const QString katalog = info.canonicalFilePath();
    // A partition's disk is the folder above it.
    if (QFileInfo::exists(katalog + QStringLiteral("/partition")))
        return QFileInfo(QFileInfo(katalog).absolutePath()).fileName();
    return QFileInfo(katalog).fileName();
}

void THDDInfo::read()
{
    // The fields are cleared first, so every early return leaves empty values and FInfoAvailable
    // false.
    FInfoAvailable = false;
    FVendorId.clear();
    FProductId.clear();
    FProductRevision.clear();
    FSerialNumber.clear();
    // The device name carries one digit.
    if (FDriveNumber < 0 || FDriveNumber > 9)
        return;

    // Drive 0 holds the program; the other disks follow in name order.
    const QString dyskProgramu = DiskOfFolder(ProgramFolder::path());
    QStringList dyski;
    if (!dyskProgramu.isEmpty())
        dyski << dyskProgramu;
    const QDir blok(FSysRoot + QStringLiteral("/block"));
    for (const QString& nazwa : blok.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        // Only entries with a device subdirectory count, so block devices without a backing device
        // are left out.
        if (nazwa != dyskProgramu && QFileInfo::exists(blok.filePath(nazwa) + QStringLiteral("/device")))
            dyski << nazwa;
    }
    // For example, with the program on sdb and the disks sda, sdb and sdc, the order is sdb, sda,
    // sdc, so drive 1 is sda.
    if (FDriveNumber >= dyski.size())
        return;
    const QString katalog = blok.filePath(dyski[FDriveNumber]);
    if (!QFileInfo(katalog).isDir())
        return;

    dev_t urzadzenie{};
    const bool maNumer = numerUrzadzenia(katalog, urzadzenie);
    // Uses the first non-empty sysfs file in the list. Only when all are empty does it fall back
    // to udev, and only if the device number parsed.
    auto pole = [&](std::initializer_list<const char*> pliki, const QByteArray& kluczUdev) {
        for (const char* plik : pliki) {
            const QByteArray wartosc = czytajPlik(katalog + QLatin1Char('/') + QLatin1String(plik));
            if (!wartosc.isEmpty())
                return tekstBajtow(wartosc);
        }
        return maNumer ? tekstBajtow(wartoscUdev(FUdevRoot, urzadzenie, kluczUdev)) : QString();
    };
    FVendorId = pole({"device/vendor"}, "ID_VENDOR");
    FProductId = pole({"device/model"}, "ID_MODEL");
    FProductRevision = pole({"device/rev", "device/firmware_rev"}, "ID_REVISION");
    FSerialNumber = pole({"device/serial", "serial"}, "ID_SERIAL_SHORT");
    // Set even when every field came back empty.
    FInfoAvailable = true;
}

int THDDInfo::SerialNumberInt() const
{
    // Reads up to the first four two-character pairs as hex bytes, lowest byte first. For example,
    // "12345678" gives 0x78563412. The loop stops at the first pair that is not hex.
    if (!FInfoAvailable || FSerialNumber.isEmpty())
        return 0;
    quint32 wynik = 0;
    for (int i = 0; i < 4 && 2 * i + 1 < FSerialNumber.size(); ++i) {
        bool ok = false;
        const quint32 bajt = FSerialNumber.mid(2 * i, 2).toUInt(&ok, 16);
        if (!ok)
            break;
        wynik |= bajt << (8 * i);
    }
    return static_cast<int>(wynik);
}

QString THDDInfo::SerialNumberText() const
{
    // Needs an even number of characters. Each pair becomes one character, and then neighbouring
    // characters swap, so "30313233" gives "0123" and then "1032".
    if (!FInfoAvailable || FSerialNumber.isEmpty() || FSerialNumber.size() % 2 != 0)
        return QString();
    QString znaki;
    for (int i = 0; i + 1 < FSerialNumber.size(); i += 2)
        znaki += QChar(FSerialNumber.mid(i, 2).toUShort(nullptr, 16));
    for (int i = 0; i + 1 < znaki.size(); i += 2)
        std::swap(znaki[i], znaki[i + 1]);
    return znaki;
}

QString UzupelnijZnakami(const QString& tekst, QChar znak, int dlugosc)
{
    // Pads on the left, so ("1F", '0', 4) gives "001F". Longer text comes back unchanged, not cut.
    return tekst.size() >= dlugosc ? tekst : QString(dlugosc - tekst.size(), znak) + tekst;
}

QString IdentyfikatorKomputera(const QString& sysRoot, const QString& udevRoot)
{
    const QString folder = ProgramFolder::path();
    THDDInfo dysk(sysRoot, udevRoot);
    // Only drive 0, the program's disk, contributes, and its serial is empty when unavailable.
    const QString czescDysku = dysk.IsInfoAvailable() ? dysk.SerialNumber().trimmed() : QString();

    quint64 numer = 0;
    struct statvfs vfs {};
    if (::statvfs(QFile::encodeName(folder).constData(), &vfs) == 0)
        numer = static_cast<quint64>(vfs.f_fsid);
    // For example, an id of 0xabc gives "0000000000000ABC", followed by the serial text.
    return UzupelnijZnakami(QString::number(numer, 16).toUpper(), QLatin1Char('0'), 16) + czescDysku;
}

QString IdentyfikatorKomputera()
{
    // Uses the live system's roots; the other overload takes any pair of roots.
    return IdentyfikatorKomputera(QStringLiteral("/sys"), QStringLiteral("/run/udev"));
}

} // namespace davevo
