/*
 * Downloads an update package, checks its SHA-256 digest and installs it by swapping files in the
 * program folder. InstalujPakiet runs its steps in order: it checks the digest, unpacks into a
 * temporary staging folder beside the program, moves the program file to its backup name, then
 * creates folders and moves the staged files in. Every rename and folder creation is recorded in a
 * Dziennik, and a failure replays that record backwards. The temporary folders, including the one
 * holding displaced files, are deleted when the function returns.
 */
#include "shell/aktualizacja.h"

#include "platform/archive/zip_archive.h"
#include "platform/shell/program_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

namespace davevo {

namespace {

// A package may be large and the line slow; the download has its own limits.
constexpr qint64 LimitPakietuBajtow = qint64(1024) * 1024 * 1024;
// One hour for the whole download.
constexpr int CzasPobieraniaMs = 60 * 60 * 1000;

// The moves of a swap, undone in reverse order when a later one fails.
class Dziennik {
public:
    bool przenies(const QString& z, const QString& na) {
        // A failed rename records nothing, so undoing never touches that file.
        if (!QFile::rename(z, na))
            return false;
        kroki_.push_back({z, na, false});
        return true;
    }
    bool utworzFolder(const QString& folder) {
        if (!QDir().mkdir(folder))
            return false;
        kroki_.push_back({folder, QString(), true});
        return true;
    }
    void cofnij() {
        // Reverse order matters: a folder is removed only after the files moved into it have gone
        // back, and rmdir fails on a folder that is not empty instead of deleting its content.
        for (auto it = kroki_.rbegin(); it != kroki_.rend(); ++it) {
            if (it->folder)
                QDir().rmdir(it->z);
            else
                QFile::rename(it->na, it->z);
        }
        // Cleared, so a second cofnij does nothing.
        kroki_.clear();
    }

private:
    struct Krok {
        QString z;
        QString na;
        bool folder;
    };
    std::vector<Krok> kroki_;
};

WynikAktualizacji wynik(WynikAktualizacji::Stan stan, const QString& blad) { return {stan, blad}; }

// Makes the folders of `wzgledna` under `folder` that are missing, journaled.
bool utworzFoldery(Dziennik& dziennik, const QDir& folder, const QString& wzgledna) {
    QString sciezka;
    // For "a/b/c" the loop checks "a", then "a/b", then "a/b/c", so only the missing tail is
    // created and recorded.
    for (const QString& czesc : wzgledna.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        sciezka = sciezka.isEmpty() ? czesc : sciezka + QLatin1Char('/') + czesc;
        const QFileInfo info(folder.filePath(sciezka));
        // An existing real folder is reused; a link, even one to a folder, is refused, so nothing
        // is created through a link.
        if (info.isDir() && !info.isSymLink())
            continue;
        // A file or link standing in the way fails the whole step.
        if (info.exists() || info.isSymLink() || !dziennik.utworzFolder(folder.filePath(sciezka)))
            return false;
    }
    return true;
}

} // namespace

unsigned RozmiarPlikuZTekstu(const QString& rozmiar) {
    bool liczba = false;
    const uint wartosc = rozmiar.trimmed().toUInt(&liczba);
    // For example " 250 " gives 250, while "" or "12kB" give 10000.
    return liczba ? wartosc : 10000u;
}

bool CzyAdresPakietuDozwolony(const QUrl& adres, const QString& hostKomunikacja) {
    if (!adres.isValid() || adres.host().isEmpty())
        return false;
    const QString schemat = adres.scheme().toLower();
    if (schemat == QLatin1String("https"))
        return true;
    // Plain http is accepted only when the configured communication server URL itself uses http;
    // every other scheme is refused.
    return schemat == QLatin1String("http") &&
           QUrl(hostKomunikacja.trimmed()).scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0;
}

bool PobierzPlik(HttpClient& http, const QUrl& adres, const QString& plik, const std::function<void(qint64)>& postep) {
    HttpRequest zapytanie;
    zapytanie.url = adres;
    zapytanie.maxReplyBytes = LimitPakietuBajtow;
    zapytanie.timeoutMs = CzasPobieraniaMs;
    const HttpReply odpowiedz = http.send(zapytanie);
    // An error page is no package, however completely it arrived.
    if (!odpowiedz.succeeded())
        return false;
    QFile cel(plik);
    if (!cel.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write removes the partial file, so no truncated package is left behind.
    if (cel.write(odpowiedz.body) != odpowiedz.body.size()) {
        cel.close();
        cel.remove();
        return false;
    }
    cel.close();
    // Progress is reported once, after the write, rounded up to whole blocks: 1500 bytes give 2.
    if (postep)
        postep((odpowiedz.body.size() + 1023) / 1024);
    return true;
}

bool ZgodnySkrotSha256(const QString& plik, const QString& sha256) {
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    const QString oczekiwany = sha256.trimmed();
    // The expected digest must be exactly 64 hexadecimal digits after trimming; anything else
    // fails before the file is opened.
    if (!hex.match(oczekiwany).hasMatch())
        return false;
    QFile f(plik);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash skrot(QCryptographicHash::Sha256);
    if (!skrot.addData(&f))
        return false;
    return QString::fromLatin1(skrot.result().toHex()).compare(oczekiwany, Qt::CaseInsensitive) == 0;
}

WynikAktualizacji InstalujPakiet(const QString& pakiet, const QString& sha256, const QString& folder,
                                 const QString& nazwaProgramu, const std::function<void(int)>& postep) {
    // 1. Only a package that is the one the offer named is opened at all.
    if (!ZgodnySkrotSha256(pakiet, sha256))
        return wynik(WynikAktualizacji::BladPakietu, QStringLiteral("the package's digest does not match the offer"));

    // 2. Unpacked beside the program, so the moves stay on one file system.
    const QDir cel(folder);
    // Both temporary folders are removed on every return path when they go out of scope, which
    // discards the displaced files once the install has finished or been undone.
    QTemporaryDir staging(cel.filePath(QStringLiteral(".aktualizacja-XXXXXX")));
    QTemporaryDir kopie(cel.filePath(QStringLiteral(".kopia-XXXXXX")));
    if (!staging.isValid() || !kopie.isValid())
        return wynik(WynikAktualizacji::BladZamiany, QStringLiteral("no staging folder can be made"));
    const archive::ExtractResult rozpakowane = archive::extractAll(pakiet, staging.path(), postep);
    if (!rozpakowane.ok)
        return wynik(WynikAktualizacji::BladPakietu, rozpakowane.error);
    // The program file must be listed under exactly this name in the unpacked files, which are
    // paths relative to the staging folder.
    if (!rozpakowane.files.contains(nazwaProgramu))
        return wynik(WynikAktualizacji::BladPakietu, QStringLiteral("the package holds no program file"));
    const QDir zrodlo(staging.path());
    const QDir schowek(kopie.path());

    // 3. The program file moves aside (an earlier copy is kept until the end).
    Dziennik dziennik;
    const QString program = cel.filePath(nazwaProgramu);
    const QString kopiaProgramu = program + QLatin1String(PrzyrostekKopiiProgramu);
    // A leftover backup, even a dangling link, is moved into kopie so the backup name is free; if
    // the install succeeds it is discarded along with kopie.
    if (QFileInfo::exists(kopiaProgramu) || QFileInfo(kopiaProgramu).isSymLink())
        if (!dziennik.przenies(kopiaProgramu, schowek.filePath(QStringLiteral("poprzednia_kopia"))))
            return wynik(WynikAktualizacji::BladKopiiProgramu, QStringLiteral("the earlier copy cannot be moved"));
    // A missing program file is not an error; the staged one is still moved in later.
    if (QFileInfo::exists(program) && !dziennik.przenies(program, kopiaProgramu)) {
        dziennik.cofnij();
        return wynik(WynikAktualizacji::BladKopiiProgramu, QStringLiteral("the program file cannot be moved aside"));
    }

    // 4. The folders, then the files, in the package's order; a file that
    // stands where a new one goes is kept aside.
    const auto nieudane = [&dziennik](const QString& blad) {
        dziennik.cofnij();
        return wynik(WynikAktualizacji::BladZamiany, blad);
    };
    for (const QString& f : rozpakowane.folders)
        if (!utworzFoldery(dziennik, cel, f))
            return nieudane(QStringLiteral("a folder cannot be made: ") + f);
    // Displaced files are named 1, 2, and so on inside kopie, so files with equal names from
    // different folders do not collide.
    int numer = 0;
    for (const QString& plik : rozpakowane.files) {
        const qsizetype ukosnik = plik.lastIndexOf(QLatin1Char('/'));
        // ukosnik > 0 skips files at the top level, which need no folder.
        if (ukosnik > 0 && !utworzFoldery(dziennik, cel, plik.left(ukosnik)))
            return nieudane(QStringLiteral("a folder cannot be made: ") + plik.left(ukosnik));
        const QString docelowy = cel.filePath(plik);
        const QFileInfo istniejacy(docelowy);
        // A real folder at the target aborts the install, while a link, even one to a folder, is
        // moved aside like a file.
        if (istniejacy.isDir() && !istniejacy.isSymLink())
            return nieudane(QStringLiteral("a folder stands where a file goes: ") + plik);
        if ((istniejacy.exists() || istniejacy.isSymLink()) &&
            !dziennik.przenies(docelowy, schowek.filePath(QString::number(++numer))))
            return nieudane(QStringLiteral("a file cannot be replaced: ") + plik);
        if (!dziennik.przenies(zrodlo.filePath(plik), docelowy))
            return nieudane(QStringLiteral("a file cannot be moved in: ") + plik);
    }
    // On success the old program stays beside the new one under its backup name.
    return wynik(WynikAktualizacji::Zainstalowano, QString());
}

QString NazwaPlikuProgramu() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

RestartProgramu& RestartPoAktualizacji() {
    // The new program starts with no arguments and with its own folder as the working directory.
    static RestartProgramu restart{
        [](const QString& plik) { return QProcess::startDetached(plik, {}, QFileInfo(plik).absolutePath()); },
        [] { QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection); }};
    return restart;
}

} // namespace davevo
