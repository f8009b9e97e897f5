#pragma once

// The identifier of the computer an installation runs on, sent with the
// usage counts and some e-filing requests. It is built each time from two
// facts of the machine: the id of the file system that holds the program
// folder, and the serial number its disk reports about itself.
//
// The disk is read from the kernel's device tree (sysfs) and, where that has
// no serial, from the device manager's records (udev). Drive 0 is the disk
// that holds the program folder; drives 1 to 9 are the machine's other disks
// in name order.

#include <QString>

namespace davevo {

class THDDInfo {
public:
    // Reads drive 0. `sysRoot` and `udevRoot` are the roots of the device
    // tree and the device records (tests give folders of their own).
    THDDInfo(const QString& sysRoot = QStringLiteral("/sys"), const QString& udevRoot = QStringLiteral("/run/udev"));

    int DriveNumber() const { return FDriveNumber; }
    // Sets the number and reads that drive; numbers above 9 are never read.
    void SetDriveNumber(int ANumer);

    bool IsInfoAvailable() const { return FInfoAvailable; }
    // The descriptor's texts: each byte of the string as its decimal value,
    // concatenated ("AB" gives "6566").
    QString VendorId() const { return FVendorId; }
    QString ProductId() const { return FProductId; }
    QString ProductRevision() const { return FProductRevision; }
    QString SerialNumber() const { return FSerialNumber; }

    // The first four bytes of the serial text read as hexadecimal digit
    // pairs (the first byte lowest); 0 when nothing was read.
    int SerialNumberInt() const;
    // The serial text read as hexadecimal digit pairs, one character each,
    // then every two neighbours swapped; empty unless read and even in length.
    QString SerialNumberText() const;

    // The disk (a name under block/) that holds a folder, empty when unknown.
    QString DiskOfFolder(const QString& folder) const;

private:
    void read();

    QString FSysRoot;
    QString FUdevRoot;
    int FDriveNumber = 0;
    bool FInfoAvailable = false;
    QString FVendorId, FProductId, FProductRevision, FSerialNumber;
};

// The text with the character repeated in front until it has the length
// (unchanged when it is already as long or longer).
QString UzupelnijZnakami(const QString& tekst, QChar znak, int dlugosc);

// Sixteen upper-case hexadecimal digits of the id of the file system holding
// the program folder (all zeros when it cannot be had), then the trimmed
// serial text of drive 0 (empty when it cannot be read).
QString IdentyfikatorKomputera();
// The same over other device roots (tests).
QString IdentyfikatorKomputera(const QString& sysRoot, const QString& udevRoot);

} // namespace davevo
