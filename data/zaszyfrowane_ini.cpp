#include "data/zaszyfrowane_ini.h"

#include "platform/shell/program_folder.h"
#include "platform/text/code_page.h"

#include <array>

namespace davevo {
namespace {

// The substitution: printable and upper bytes are shuffled among themselves;
// CR and LF trade places with the control characters 0x1C and 0x1D; the other
// control characters stay. Never change it: the files shipped beside the
// program and those written by earlier runs are enciphered with it.
constexpr std::array<unsigned char, 256> szyfr = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x1D, 0x0B, 0x0C, 0x1C, 0x0E, 0x0F,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B, 0x0D, 0x0A, 0x1E, 0x1F,
    0xF9, 0x83, 0x40, 0xD6, 0x80, 0xFB, 0x3C, 0xB0, 0xCF, 0xE1, 0x8D, 0x5F, 0x4D, 0xE8, 0x82, 0xEC,
    0xE3, 0x25, 0x41, 0x60, 0xEA, 0xF1, 0xD2, 0xAB, 0x65, 0x2C, 0x5A, 0xB6, 0xB1, 0x77, 0xFD, 0x57,
    0x3A, 0x30, 0x50, 0xC3, 0xFA, 0x4B, 0x78, 0xC7, 0x3F, 0x91, 0xF0, 0xCB, 0x22, 0xF4, 0x7A, 0xA6,
    0xC8, 0xAC, 0xE9, 0xAD, 0xED, 0xFC, 0x6E, 0xBC, 0x4A, 0xE0, 0x7D, 0xC5, 0xA2, 0x72, 0x73, 0x74,
    0x8A, 0xC4, 0x24, 0x9A, 0xD1, 0x34, 0xA3, 0x5D, 0xD9, 0xB9, 0x8C, 0x93, 0x69, 0x98, 0x67, 0xB7,
    0xE6, 0xDA, 0x28, 0x8E, 0xF2, 0xE2, 0xCE, 0x2E, 0xAA, 0x59, 0x66, 0x94, 0xA0, 0x6A, 0x89, 0x7F,
    0xA1, 0x62, 0x95, 0xBE, 0x76, 0x6F, 0x21, 0x68, 0x84, 0xFF, 0x9D, 0x92, 0xA5, 0x43, 0x3B, 0xBD,
    0x38, 0x56, 0xD7, 0x4F, 0x35, 0x71, 0x2B, 0xB3, 0x88, 0x23, 0x51, 0x8B, 0xC0, 0xDC, 0xFE, 0x5E,
    0x52, 0x6C, 0xB8, 0xBB, 0x81, 0xD3, 0x53, 0x46, 0xF5, 0xA8, 0xF6, 0x5B, 0x3D, 0xB4, 0x27, 0x42,
    0xD5, 0x9C, 0x36, 0xDD, 0xAF, 0x99, 0x37, 0x47, 0xCD, 0x96, 0x49, 0x64, 0x39, 0xD0, 0x63, 0xE7,
    0xF8, 0x48, 0xA4, 0xA9, 0xC6, 0x7C, 0xEF, 0xAE, 0x3E, 0x9F, 0x9B, 0xB2, 0x32, 0xEB, 0x7E, 0xE5,
    0x44, 0x86, 0xDB, 0xC9, 0x87, 0xC2, 0x58, 0x45, 0x31, 0x20, 0xD8, 0x2D, 0xB5, 0xE4, 0x97, 0x75,
    0xA7, 0x55, 0xEE, 0x70, 0xF7, 0x61, 0x90, 0x2A, 0x29, 0x6D, 0xCC, 0x5C, 0x4C, 0xDF, 0xBA, 0x33,
    0xD4, 0x79, 0xCA, 0x54, 0xBF, 0x7B, 0x2F, 0x6B, 0x9E, 0xF3, 0x26, 0x85, 0xC1, 0xDE, 0x4E, 0x8F,
};

constexpr std::array<unsigned char, 256> odwrotnosc(const std::array<unsigned char, 256>& t)
{
    std::array<unsigned char, 256> inv{};
    for (int i = 0; i < 256; ++i)
        inv[t[i]] = static_cast<unsigned char>(i);
    return inv;
}

constexpr std::array<unsigned char, 256> deszyfr = odwrotnosc(szyfr);

static_assert(szyfr['\r'] != '\r' && szyfr['\r'] != '\n' && szyfr['\n'] != '\r' && szyfr['\n'] != '\n');
static_assert(deszyfr[szyfr[0xB9]] == 0xB9);

QByteArray zamien(QByteArrayView in, const std::array<unsigned char, 256>& t)
{
    QByteArray out(in.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < in.size(); ++i)
        out[i] = static_cast<char>(t[static_cast<unsigned char>(in[i])]);
    return out;
}

// The plain text with every line ended by CR LF (a text without lines stays empty).
QString linieZakonczoneCrLf(const QString& text)
{
    QString out;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n'))
            continue;
        if (i == text.size() && start == i)
            break;
        out += QStringView(text).mid(start, i - start);
        out += QStringLiteral("\r\n");
        if (i + 1 < text.size() && text[i] == QLatin1Char('\r') && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    return out;
}

// A plain file given to be enciphered must exist: enciphering nothing in its
// place would wipe the enciphered file.
QByteArray istniejacyPlik(const QString& path)
{
    std::optional<QByteArray> bytes = readFileForUpdate(path);
    if (!bytes)
        throw IniError("Cannot read " + path.toStdString() + ": no such file");
    return *bytes;
}

} // namespace

QByteArray SzyfrujBajty(QByteArrayView plain)
{
    return zamien(plain, szyfr);
}

QByteArray OdszyfrujBajty(QByteArrayView enciphered)
{
    return zamien(enciphered, deszyfr);
}

QByteArray ZaszyfrujTekstIni(const QString& plainText)
{
    return SzyfrujBajty(toAnsi(linieZakonczoneCrLf(plainText))) + QByteArrayLiteral("\r\n");
}

QString OdszyfrujTekstIni(QByteArrayView fileContent)
{
    // Only the final line end is the file's own: a CR or LF before it is an
    // enciphered character.
    if (fileContent.endsWith("\r\n"))
        fileContent.chop(2);
    else if (fileContent.endsWith("\n"))
        fileContent.chop(1);
    return fromAnsi(OdszyfrujBajty(fileContent));
}

TZaszyfrowaneIni::TZaszyfrowaneIni(QString NazwaSzyfrowanego, const QString&)
    : nazwaSzyfrowanego_(std::move(NazwaSzyfrowanego))
{
}

void TZaszyfrowaneIni::Odszyfruj()
{
    const std::optional<QByteArray> content = readFileForUpdate(nazwaSzyfrowanego_);
    if (!content)
        return;
    save(IniDocument::fromText(OdszyfrujTekstIni(*content)));
}

void TZaszyfrowaneIni::Szyfruj()
{
    zapiszSzyfrowany(loadForUpdate().text());
}

void TZaszyfrowaneIni::SzyfrujPlik(const QString& sciezka)
{
    zapiszSzyfrowany(fromAnsi(istniejacyPlik(sciezka)));
}

void TZaszyfrowaneIni::ZaszyfrujPlikIni(const QString& NazwaNieSzyfrowanego)
{
    istniejacyPlik(NazwaNieSzyfrowanego);
    plikJawny_ = NazwaNieSzyfrowanego;
    zachowajPlik_ = true;
    Szyfruj();
}

void TZaszyfrowaneIni::zapiszSzyfrowany(const QString& plainText)
{
    replaceFile(nazwaSzyfrowanego_, ZaszyfrujTekstIni(plainText));
}

IniDocument TZaszyfrowaneIni::load() const
{
    if (!plikJawny_)
        return jawny_;
    try {
        return loadForUpdate();
    } catch (const IniError&) {
        return {}; // an unreadable plain file reads as empty, as any INI file does
    }
}

IniDocument TZaszyfrowaneIni::loadForUpdate() const
{
    if (!plikJawny_)
        return jawny_;
    return IniDocument::fromBytes(readFileForUpdate(*plikJawny_).value_or(QByteArray()));
}

void TZaszyfrowaneIni::save(const IniDocument& document)
{
    if (!plikJawny_)
        jawny_ = document;
    else
        replaceFile(*plikJawny_, document.bytes());
}

QString OpcjaZPlikuOpcji(const QString& klucz, const QString& domyslnie)
{
    QString wartosc;
    try {
        TZaszyfrowaneIni opcje(ProgramFolder::file(QStringLiteral("opcje.ini")));
        opcje.Odszyfruj();
        wartosc = opcje.readString(QStringLiteral("opcje"), klucz).trimmed();
    } catch (const IniError&) {
        // an unreadable options file leaves the default
    }
    return wartosc.isEmpty() ? domyslnie : wartosc;
}

} // namespace davevo
