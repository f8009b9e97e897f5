/*
 * Computes lower-case hexadecimal SHA-1 or MD5 digests. SkrotStrumienia feeds a readable device to
 * QCryptographicHash in 10240-byte blocks until the end of the stream. SkrotTekstu wraps the
 * text's ANSI bytes in a read-only QBuffer and passes it to SkrotStrumienia.
 */
#include "data/skroty.h"

#include "platform/text/code_page.h"

#include <QBuffer>
#include <QCryptographicHash>

namespace davevo {

QString SkrotStrumienia(QIODevice& strumien, bool sha1)
{
    if (!strumien.isReadable())
        return QString();
    QCryptographicHash skrot(sha1 ? QCryptographicHash::Sha1 : QCryptographicHash::Md5);
    char blok[10240];
    for (;;) {
        const qint64 n = strumien.read(blok, sizeof blok);
        // A read error throws away the partial digest and gives the empty text, just as an
        // unreadable stream does.
        if (n < 0)
            return QString();
        if (n == 0)
            break;
        skrot.addData(QByteArrayView(blok, n));
    }
    return QString::fromLatin1(skrot.result().toHex());
}

QString SkrotTekstu(const QString& tekst, bool sha1)
{
    QByteArray bajty = toAnsi(tekst);
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::ReadOnly);
    return SkrotStrumienia(bufor, sha1);
}

} // namespace davevo
