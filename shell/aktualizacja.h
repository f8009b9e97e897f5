#pragma once

// The program's update from a package the version reply offers: the
// download, the check of the package against the SHA-256 digest that came
// with the offer, and the swap of the program folder's files.
//
// Nothing of a package is unpacked before its digest matched. It is
// unpacked into a staging folder inside the program folder (entries with
// absolute names, ".." parts, links or devices refuse it, see
// platform/archive); then the program file becomes "<program>_bcp" and the
// staged files are moved in, each replaced file kept aside. Any failure on
// the way puts every file back as it was, so the folder is left unchanged.

#include "platform/net/http_client.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace davevo {

// The files in the program folder.
inline constexpr const char* PlikPakietuAktualizacji = "duriv.cab";
inline constexpr const char* PlikPakietuDllChromium = "dcf3_dll.cab";
inline constexpr const char* PrzyrostekKopiiProgramu = "_bcp";

// The progress maximum from the offer's size text: its whole number of
// 1024-byte blocks, 10000 when the trimmed text is empty or not a number.
unsigned RozmiarPlikuZTekstu(const QString& rozmiar);

// Whether a package may be fetched from the address: https, or http when the
// communication server itself is configured with http://.
bool CzyAdresPakietuDozwolony(const QUrl& adres, const QString& hostKomunikacja);

// Downloads the address to the file (created or replaced); true when a
// complete reply with a 2xx status arrived and was written. The progress
// callback gets the number of 1024-byte blocks received.
bool PobierzPlik(HttpClient& http, const QUrl& adres, const QString& plik,
                 const std::function<void(qint64 bloki)>& postep = {});

// Whether the file's SHA-256 is the 64 hexadecimal digits given (any case).
bool ZgodnySkrotSha256(const QString& plik, const QString& sha256);

struct WynikAktualizacji {
    enum Stan {
        Zainstalowano,
        BladPakietu,       // no or a wrong digest, or a package refused or not unpackable
        BladKopiiProgramu, // the program file could not be moved aside
        BladZamiany,       // a file could not be moved in (everything was put back)
    };
    Stan stan = BladPakietu;
    QString blad;
    bool ok() const { return stan == Zainstalowano; }
};

// Installs the package file into the folder, whose program file is
// `nazwaProgramu`. The package must hold that file. The progress callback
// gets 0..100 while unpacking.
WynikAktualizacji InstalujPakiet(const QString& pakiet, const QString& sha256, const QString& folder,
                                 const QString& nazwaProgramu, const std::function<void(int)>& postep = {});

// The program file's name in the program folder (the running program's name).
QString NazwaPlikuProgramu();

// How the program ends after an update and the new program starts. Tests
// replace them.
struct RestartProgramu {
    // Starts the program file detached from this process; false when it could not.
    std::function<bool(const QString& plik)> uruchom;
    // Asks the running program to end.
    std::function<void()> zakoncz;
};
RestartProgramu& RestartPoAktualizacji();

} // namespace davevo
