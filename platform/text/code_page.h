#pragma once

// Conversion between the program's texts (QString) and the single-byte code
// pages its files and peers use: Windows-1250 ("the ANSI code page" of a
// Polish system) and ISO-8859-2.
//
// Both directions are total and lossless for every byte: the five bytes that
// Windows-1250 leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) decode to the
// control characters U+0081 ... U+0098 and encode back to the same byte, as
// Windows itself does. A character the code page cannot hold is written as
// "?" (the usual best effort of the ANSI functions); callers that must know
// can ask for the count of such characters.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace davevo {

enum class CodePage {
    Windows1250,
    Iso8859_2,
};

// Text to bytes of the code page; characters outside it become "?" and are
// counted in *unmappable when given.
QByteArray encode(QStringView text, CodePage codePage, int* unmappable = nullptr);

// Bytes of the code page to text.
QString decode(QByteArrayView bytes, CodePage codePage);

// The text as it survives a trip through the code page (others become "?").
QString reduceToCodePage(QStringView text, CodePage codePage);

// Shorthands for the ANSI code page.
inline QByteArray toAnsi(QStringView text) { return encode(text, CodePage::Windows1250); }
inline QString fromAnsi(QByteArrayView bytes) { return decode(bytes, CodePage::Windows1250); }

} // namespace davevo
