#pragma once

// Hexadecimal digests (lower case) of streams and texts: SHA-1 (40 digits)
// or MD5 (32 digits). Texts are digested in their ANSI code page bytes
// (Windows-1250), as the stored login digests were made.

#include <QIODevice>
#include <QString>

namespace davevo {

// The digest of the stream's remaining bytes; the empty text when the stream
// cannot be read.
QString SkrotStrumienia(QIODevice& strumien, bool sha1);
QString SkrotTekstu(const QString& tekst, bool sha1);
inline QString SkrotSHA1(const QString& tekst) { return SkrotTekstu(tekst, true); }

} // namespace davevo
