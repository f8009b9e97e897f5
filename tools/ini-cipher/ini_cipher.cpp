// davevo-ini-cipher encipher [--utf8] PLAIN ENCIPHERED
// davevo-ini-cipher decipher [--utf8] ENCIPHERED PLAIN
//
// Enciphers a plain INI file into the program's enciphered form, or deciphers
// one back (lines ended by CR LF). The plain file is in the ANSI code page
// (Windows-1250), or in UTF-8 with --utf8. Exit code 0 on success, 2 on a
// usage or file error (with a message on stderr).

#include "data/zaszyfrowane_ini.h"
#include "platform/text/code_page.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdio>

using namespace davevo;

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "davevo-ini-cipher: %s\n", message.toLocal8Bit().constData());
    return 2;
}

bool readFile(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool utf8 = args.removeAll(QStringLiteral("--utf8")) > 0;
    if (args.size() != 3 || (args[0] != QStringLiteral("encipher") && args[0] != QStringLiteral("decipher")))
        return fail(QStringLiteral("usage: davevo-ini-cipher encipher|decipher [--utf8] IN OUT"));

    QByteArray in;
    if (!readFile(args[1], in))
        return fail(QStringLiteral("cannot read ") + args[1]);

    QByteArray out;
    if (args[0] == QStringLiteral("encipher")) {
        const QString plain = utf8 ? QString::fromUtf8(in) : fromAnsi(in);
        int unmappable = 0;
        encode(plain, CodePage::Windows1250, &unmappable);
        if (unmappable > 0)
            return fail(QStringLiteral("%1 holds characters outside Windows-1250").arg(args[1]));
        out = ZaszyfrujTekstIni(plain);
    } else {
        const QString plain = OdszyfrujTekstIni(in);
        out = utf8 ? plain.toUtf8() : toAnsi(plain);
    }
    if (!writeFile(args[2], out))
        return fail(QStringLiteral("cannot write ") + args[2]);
    return 0;
}
