/*
 * Exercises the self-update path end to end: parsing a size text, deciding whether a package
 * address may be fetched, installing a zip package into a program folder, and the update window
 * that downloads, installs and restarts. Instalacja builds a temporary program folder holding an
 * old program, an older backup copy, help and an options file, and it builds zip packages for that
 * folder. stanFolderu snapshots every entry with its content, so the failure cases can compare the
 * folder before and after byte for byte. Aktualizacja swaps the global restart hooks for
 * recorders, restores them in its destructor and answers the update dialog by driving it directly.
 */
#include "shell/aktualizacja.h"
#include "shell/frm_aktualizacja.h"

#include "tests/support/fake_services.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/zip_writer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

using namespace davevo;
using davevo::test::ZipEntry;

namespace {

// An unreadable or missing file yields the marker "<brak>" rather than empty bytes, so a vanished
// file never compares equal to an emptied one.
QByteArray plik(const QString& sciezka) {
    QFile f(sciezka);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

// Parent folders are created first so nested paths such as help/wstep.htm can be written; the
// ASSERT_TRUE only returns from this helper, not from the calling test.
void zapisz(const QString& sciezka, const QByteArray& tresc) {
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile f(sciezka);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// Every file and folder under the folder (hidden ones too) with its content.
QMap<QString, QByteArray> stanFolderu(const QString& folder) {
    QMap<QString, QByteArray> stan;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sciezka = it.next();
        // Keys are paths relative to the folder so expectations can use short names like
        // "help/wstep.htm", and folders map to "<folder>" so an added or removed empty folder
        // still changes the snapshot.
        const QString nazwa = QDir(folder).relativeFilePath(sciezka);
        stan[nazwa] = it.fileInfo().isDir() ? QByteArray("<folder>") : plik(sciezka);
    }
    return stan;
}

QString sha256(const QByteArray& dane) {
    return QString::fromLatin1(QCryptographicHash::hash(dane, QCryptographicHash::Sha256).toHex());
}

// A program folder with an installed program, an earlier copy and help.
struct Instalacja {
    test::TempProgramFolder folder;
    QString program = QStringLiteral("davevo");

    // The program name is a parameter so the window test can use the real program file name that
    // the update window launches.
    explicit Instalacja(const QString& nazwa = QStringLiteral("davevo")) : program(nazwa) {
        zapisz(folder.file(program), "stary program");
        zapisz(folder.file(program + QStringLiteral("_bcp")), "starsza kopia");
        zapisz(folder.file(QStringLiteral("help/wstep.htm")), "stara pomoc");
        zapisz(folder.file(QStringLiteral("opcje.ini")), "opcje");
    }
    // A package with the new program, new help and a new file.
    QByteArray pakiet(std::vector<ZipEntry> dodatkowe = {}, bool zProgramem = true) const {
        std::vector<ZipEntry> wpisy;
        // Mode 0755 lets the install test check that the owner-executable bit survives the swap.
        if (zProgramem)
            wpisy.push_back({program, "nowy program", ZipEntry::File, 0755});
        wpisy.push_back({QStringLiteral("help/wstep.htm"), "nowa pomoc"});
        wpisy.push_back({QStringLiteral("img/nowy.bmp"), "obrazek"});
        for (ZipEntry& e : dodatkowe)
            wpisy.push_back(std::move(e));
        // The zip lives in a temporary folder that is deleted when tmp goes out of scope, so its
        // bytes are read before returning; EXPECT_TRUE is used because ASSERT cannot appear in a
        // function returning a value.
        QTemporaryDir tmp;
        const QString zip = tmp.filePath(QStringLiteral("p.zip"));
        EXPECT_TRUE(test::writeZip(zip, wpisy));
        return plik(zip);
    }
};

} // namespace

// " 77 " is trimmed to 77, while "", blank, "abc", "-5" and "1.5" all fall back to 10000.
TEST(RozmiarPlikuZTekstu, AnEmptyOrNonNumericSizeMeansTenThousandBlocks) {
    EXPECT_EQ(RozmiarPlikuZTekstu(QStringLiteral("120")), 120u);
    EXPECT_EQ(RozmiarPlikuZTekstu(QStringLiteral(" 77 ")), 77u);
    for (const char* zly : {"", "   ", "abc", "-5", "1.5"})
        EXPECT_EQ(RozmiarPlikuZTekstu(QString::fromLatin1(zly)), 10000u) << zly;
}

// https is accepted under an https setting; plain http only when the setting, after trimming
// spaces, is an http address; an empty setting refuses http, and file and ftp are refused even
// with an http setting.
TEST(CzyAdresPakietuDozwolony, PlainHttpOnlyWhenTheServerSettingIsHttp) {
    const QUrl https(QStringLiteral("https://u.example/duriv.cab"));
    const QUrl http(QStringLiteral("http://u.example/duriv.cab"));
    EXPECT_TRUE(CzyAdresPakietuDozwolony(https, QStringLiteral("https://kom.example")));
    EXPECT_FALSE(CzyAdresPakietuDozwolony(http, QStringLiteral("https://kom.example")));
    EXPECT_FALSE(CzyAdresPakietuDozwolony(http, QString()));
    EXPECT_TRUE(CzyAdresPakietuDozwolony(http, QStringLiteral(" http://127.0.0.1:8080 ")));
    EXPECT_FALSE(CzyAdresPakietuDozwolony(QUrl(QStringLiteral("file:///tmp/duriv.cab")), QStringLiteral("http://k")));
    EXPECT_FALSE(CzyAdresPakietuDozwolony(QUrl(QStringLiteral("ftp://u.example/d.cab")), QStringLiteral("http://k")));
}

TEST(InstalujPakiet, AGoodPackageReplacesTheFilesAndKeepsTheProgramAsBcp) {
    Instalacja inst;
    const QByteArray zip = inst.pakiet();
    zapisz(inst.folder.file(QStringLiteral("duriv.cab")), zip);
    // The digest is passed in upper case, so a match requires hex case not to matter.
    const WynikAktualizacji w = InstalujPakiet(inst.folder.file(QStringLiteral("duriv.cab")), sha256(zip).toUpper(),
                                               inst.folder.path(), inst.program);
    ASSERT_TRUE(w.ok()) << w.blad.toStdString();
    QMap<QString, QByteArray> stan = stanFolderu(inst.folder.path());
    // The package file is dropped from the snapshot so the expectation covers only installed
    // content.
    stan.remove(QStringLiteral("duriv.cab"));
    // The old program becomes davevo_bcp, replacing the older copy; help is overwritten, img is
    // new, and opcje.ini, absent from the package, is untouched.
    const QMap<QString, QByteArray> oczekiwany{{QStringLiteral("davevo"), "nowy program"},
                                               {QStringLiteral("davevo_bcp"), "stary program"},
                                               {QStringLiteral("help"), "<folder>"},
                                               {QStringLiteral("help/wstep.htm"), "nowa pomoc"},
                                               {QStringLiteral("img"), "<folder>"},
                                               {QStringLiteral("img/nowy.bmp"), "obrazek"},
                                               {QStringLiteral("opcje.ini"), "opcje"}};
    EXPECT_EQ(stan, oczekiwany);
    EXPECT_TRUE(QFileInfo(inst.folder.file(QStringLiteral("davevo"))).permissions() & QFileDevice::ExeOwner);
}

TEST(InstalujPakiet, AnyFailureLeavesTheFolderByteIdentical) {
    struct Case {
        const char* nazwa;
        std::vector<ZipEntry> dodatkowe;
        bool zProgramem = true;
        // skrot indexes the skroty array built inside the loop.
        int skrot = 0; // 0 the package's, 1 another, 2 none, 3 not hexadecimal
        WynikAktualizacji::Stan stan = WynikAktualizacji::BladPakietu;
    };
    const Case cases[] = {
        {"wrong digest", {}, true, 1},
        {"no digest", {}, true, 2},
        {"digest not hexadecimal", {}, true, 3},
        {"entry ../x", {{QStringLiteral("../x"), "x"}}},
        {"absolute entry", {{QStringLiteral("/tmp/davevo-update-absolute"), "x"}}},
        {"link", {{QStringLiteral("link"), "/etc/passwd", ZipEntry::Symlink}}},
        {"no program file", {}, false},
        // A file where the folder has a folder fails once other files were moved in.
        {"failing swap", {{QStringLiteral("dane"), "plik zamiast folderu"}}, true, 0, WynikAktualizacji::BladZamiany},
        {"failing swap in a new folder", {{QStringLiteral("img/nowy.bmp/x"), "x"}}, true, 0,
         WynikAktualizacji::BladPakietu},
    };
    for (const Case& c : cases) {
        Instalacja inst;
        const QByteArray zip = inst.pakiet(c.dodatkowe, c.zProgramem);
        const QString pakiet = inst.folder.file(QStringLiteral("duriv.cab"));
        zapisz(pakiet, zip);
        // This creates a dane folder, so the "failing swap" package, which carries a file named
        // dane, collides with it.
        zapisz(inst.folder.file(QStringLiteral("dane/baza.db")), "dane");
        const QMap<QString, QByteArray> przed = stanFolderu(inst.folder.path());
        // Index 1 hashes different bytes and so mismatches; index 3 has the right length of 64
        // characters but is not hexadecimal.
        const QString skroty[] = {sha256(zip), sha256(zip + "x"), QString(), QString(64, QLatin1Char('z'))};
        const WynikAktualizacji w = InstalujPakiet(pakiet, skroty[c.skrot], inst.folder.path(), inst.program);
        EXPECT_FALSE(w.ok()) << c.nazwa;
        EXPECT_EQ(w.stan, c.stan) << c.nazwa;
        EXPECT_EQ(stanFolderu(inst.folder.path()), przed) << c.nazwa;
    }
    // The absolute entry would land outside the program folder, where the snapshot cannot see it,
    // so its target is checked separately.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/davevo-update-absolute")));
}

namespace {

// The update window against a loopback server, the restart recorded.
struct Aktualizacja {
    test::FakeServices services;
    Instalacja inst{NazwaPlikuProgramu()};
    test::LoopbackHttpServer serwer;
    CurlHttpClient http;
    // The previous global hooks are kept so the destructor can restore them for later tests.
    RestartProgramu poprzedni = RestartPoAktualizacji();
    QStringList uruchomione;
    int zakonczenia = 0;

    Aktualizacja() {
        // The first hook records the launched path and reports success; the second counts exit
        // requests instead of ending the test process.
        RestartPoAktualizacji() = {[this](const QString& p) {
                                       uruchomione << p;
                                       return true;
                                   },
                                   [this] { ++zakonczenia; }};
        // The handler checks the initial label and size, then calls the timer slot once by hand so
        // the work runs inside the modal call without an event loop.
        services.modal.handlers[QStringLiteral("frmAktualizacja")] = [](QDialog& d) {
            auto& okno = static_cast<TfrmAktualizacja&>(d);
            EXPECT_EQ(okno.lblAkcja->text(), QStringLiteral("sprawdzam wersję..."));
            EXPECT_EQ(okno.size(), QSize(525, 198));
            okno.tmrPostepTimer();
            return okno.result();
        };
    }
    ~Aktualizacja() { RestartPoAktualizacji() = poprzedni; }
    bool pobierz(const QString& sciezka, const QString& skrot, const QString& host = {}) {
        // With no host given, the server setting is the loopback root, an http address, so the
        // plain-http package address is allowed.
        return PobierzAktualizacje(http, host.isEmpty() ? serwer.url(QStringLiteral("/")).toString() : host,
                                   serwer.url(sciezka).toString(), QString(), QStringLiteral("2025.3.0.0"), skrot,
                                   nullptr);
    }
};

// The expected text keeps the "\n\r" sequence exactly as the window shows it.
const QString KomunikatPobrania = QStringLiteral("Nie udało się ściągnąć pliku aktualizacji.\n\rProszę spróbować za pare minut.");

} // namespace

TEST(TfrmAktualizacja, DownloadsChecksInstallsAndStartsTheNewProgram) {
    Aktualizacja a;
    const QByteArray zip = a.inst.pakiet();
    a.serwer.reply("/duriv.cab", 200, zip, {{"Content-Type", "application/octet-stream"}});
    ASSERT_TRUE(a.pobierz(QStringLiteral("/duriv.cab"), sha256(zip)));
    const QString program = a.inst.folder.file(a.inst.program);
    EXPECT_EQ(plik(program), QByteArray("nowy program"));
    EXPECT_EQ(plik(program + QStringLiteral("_bcp")), QByteArray("stary program"));
    // A successful install also removes the downloaded package.
    EXPECT_FALSE(QFileInfo::exists(a.inst.folder.file(QStringLiteral("duriv.cab"))));
    EXPECT_EQ(a.uruchomione, QStringList{program});
    EXPECT_EQ(a.zakonczenia, 1);
    // Success shows no message at all.
    EXPECT_TRUE(a.services.messages.shown.empty());
}

TEST(TfrmAktualizacja, AnErrorPageOrARefusedPackageChangesNothingAndSaysSo) {
    struct Case {
        const char* nazwa;
        int status;
        bool dobryPakiet;
        bool dobrySkrot;
        bool httpsHost = false;
    };
    const Case cases[] = {{"404", 404, true, true},
                          {"wrong digest", 200, true, false},
                          {"package with ../x", 200, false, true},
                          {"plain http to an https server setting", 200, true, true, true}};
    for (const Case& c : cases) {
        Aktualizacja a;
        const QByteArray zip = c.dobryPakiet ? a.inst.pakiet() : a.inst.pakiet({{QStringLiteral("../x"), "x"}});
        a.serwer.reply("/duriv.cab", c.status, zip);
        const QMap<QString, QByteArray> przed = stanFolderu(a.inst.folder.path());
        EXPECT_FALSE(a.pobierz(QStringLiteral("/duriv.cab"), c.dobrySkrot ? sha256(zip) : sha256("inny"),
                               c.httpsHost ? QStringLiteral("https://kom.example") : QString()))
            << c.nazwa;
        EXPECT_EQ(stanFolderu(a.inst.folder.path()), przed) << c.nazwa;
        // Every failure cause leads to exactly one message, always the same download text.
        ASSERT_EQ(a.services.messages.shown.size(), 1u) << c.nazwa;
        EXPECT_EQ(a.services.messages.shown[0].text, KomunikatPobrania);
        EXPECT_TRUE(a.uruchomione.isEmpty());
        EXPECT_EQ(a.zakonczenia, 0);
        // Under an https server setting the plain-http address is refused before any request
        // reaches the server.
        if (c.httpsHost)
            EXPECT_TRUE(a.serwer.requests().empty());
    }
}
