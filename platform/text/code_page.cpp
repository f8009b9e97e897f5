/*
 * Converts between QString and Windows-1250 or ISO-8859-2 through a table of each code page's 256
 * characters, built once through iconv on first use. encode copies ASCII directly, maps other
 * characters through the reverse map and writes "?" for anything missing. decode indexes the table
 * byte by byte, and reduceToCodePage chains the two.
 */
#include "platform/text/code_page.h"

#include <QHash>

#include <iconv.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace davevo {
namespace {

// The 256 characters of one code page, looked up once through iconv, and
// the reverse map for encoding.
struct CodePageTable {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, uchar> fromUnicode;

    explicit CodePageTable(const char* iconvName)
    {
        iconv_t cd = iconv_open("UTF-16LE", iconvName);
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + iconvName);
        for (int b = 0; b < 256; ++b) {
            char in = static_cast<char>(b);
            char out[4] = {};
            char* inPtr = &in;
            char* outPtr = out;
            size_t inLeft = 1;
            size_t outLeft = sizeof out;
            // The converter is reset before each byte so that no shift state carries over from the
            // previous one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
            char16_t c;
            // A conversion error, or any output other than exactly one UTF-16 unit, counts as an
            // undefined byte.
            if (r == static_cast<size_t>(-1) || outLeft != 2)
                c = static_cast<char16_t>(b); // undefined byte: the control character of the same number
            else
                c = static_cast<char16_t>(static_cast<uchar>(out[0]) | (static_cast<uchar>(out[1]) << 8));
            toUnicode[b] = c;
        }
        iconv_close(cd);
        // The map is filled from 255 down, so if two bytes share a character, the lower byte wins.
        for (int b = 255; b >= 0; --b)
            fromUnicode.insert(toUnicode[b], static_cast<uchar>(b));
    }
};

const CodePageTable& table(CodePage codePage)
{
    // Both tables are built on the first call, whichever code page is asked for. If iconv lacks
    // either one, that call throws and a later call tries again.
    static const CodePageTable windows1250("WINDOWS-1250");
    static const CodePageTable iso8859_2("ISO-8859-2");
    return codePage == CodePage::Windows1250 ? windows1250 : iso8859_2;
}

} // namespace

QByteArray encode(QStringView text, CodePage codePage, int* unmappable)
{
    const CodePageTable& t = table(codePage);
    QByteArray out;
    out.reserve(text.size());
    int missing = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out.append(static_cast<char>(c));
            continue;
        }
        // A surrogate pair consumes both units and writes a single "?": "a😀b" gives "a?b" with one
        // unmappable character.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode()))
            ++i; // one "?" for the whole character
        const auto it = t.fromUnicode.constFind(c);
        if (it != t.fromUnicode.constEnd() && !QChar::isSurrogate(c)) {
            out.append(static_cast<char>(it.value()));
        } else {
            out.append('?');
            ++missing;
        }
    }
    if (unmappable)
        *unmappable = missing;
    return out;
}

QString decode(QByteArrayView bytes, CodePage codePage)
{
    const CodePageTable& t = table(codePage);
    // One character per byte, so the result has the same length as the input.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* p = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        p[i] = QChar(t.toUnicode[static_cast<uchar>(bytes[i])]);
    return out;
}

QString reduceToCodePage(QStringView text, CodePage codePage)
{
    return decode(encode(text, codePage), codePage);
}

} // namespace davevo
