#pragma once

// INI files kept enciphered beside the program ("opcje.ini", "podz.ini",
// "aktu.ini", "poucz.ini", "gen.ini", "gen_seed.ini", "davevomsg.ini"), so
// they cannot be read or edited casually.
//
// On disk: one line, the enciphered content followed by CR LF. The content is
// the plain INI text in the ANSI code page with every line ended by CR LF,
// passed byte by byte through the system's substitution (SzyfrujBajty). The
// substitution turns CR and LF into other control characters, so the whole
// content stays on one line.
//
// The deciphered text lives only in memory: no plain copy of the file is
// ever written, so nothing is left behind, whatever fails.
//
// Use: create with the enciphered file's name; Odszyfruj; read (and write)
// keys; Szyfruj when something was written; destroy. Changes not enciphered
// with Szyfruj are lost with the object. Read and write errors of either file
// throw IniError.

#include "platform/ini/ini_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace davevo {

// The system's substitution, shared by both programs and the build's cipher
// tool: a fixed permutation of the 256 byte values.
QByteArray SzyfrujBajty(QByteArrayView plain);
QByteArray OdszyfrujBajty(QByteArrayView enciphered);

// The whole enciphered file for a plain INI text, and back.
QByteArray ZaszyfrujTekstIni(const QString& plainText);
QString OdszyfrujTekstIni(QByteArrayView fileContent);

class TZaszyfrowaneIni : public CustomIniFile {
public:
    // The second argument is not used (callers pass the empty text).
    explicit TZaszyfrowaneIni(QString NazwaSzyfrowanego, const QString& ExeFilePath = QString());

    const QString& NazwaSzyfrowanego() const { return nazwaSzyfrowanego_; }
    // The plain file the object works on: empty while it works in memory,
    // the given file after ZaszyfrujPlikIni.
    QString PlikOdszyfrowany() const { return plikJawny_.value_or(QString()); }
    // Set by ZaszyfrujPlikIni: the given plain file is the caller's and stays.
    bool ZachowajPlik() const { return zachowajPlik_; }

    // Reads and deciphers the enciphered file, replacing the plain text;
    // a missing file does nothing (every read then gives its default).
    void Odszyfruj();
    // Enciphers the plain text into the enciphered file (replacing it).
    void Szyfruj();
    // The same, from the given plain INI file instead of the object's text.
    void SzyfrujPlik(const QString& sciezka);
    // Makes the given plain INI file the object's plain file, keeps it, and
    // enciphers it into the enciphered file.
    void ZaszyfrujPlikIni(const QString& NazwaNieSzyfrowanego);

protected:
    IniDocument load() const override;
    IniDocument loadForUpdate() const override;
    void save(const IniDocument& document) override;

private:
    void zapiszSzyfrowany(const QString& plainText);

    QString nazwaSzyfrowanego_;
    IniDocument jawny_;
    std::optional<QString> plikJawny_;
    bool zachowajPlik_ = false;
};

// A key of section "opcje" of the options file "opcje.ini" in the program
// folder, trimmed; the default when the key is missing or empty, or when the
// file cannot be read (the addresses of the outside services).
QString OpcjaZPlikuOpcji(const QString& klucz, const QString& domyslnie);

} // namespace davevo
