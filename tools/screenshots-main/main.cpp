// Draws the main window and its small windows offscreen into PNG files, each
// on a fresh program folder with the default options file.

#include "data/baza_danych.h"
#include "data/zaszyfrowane_ini.h"
#include "notifier/frm_main.h"
#include "platform/ini/ini_document.h"
#include "platform/net/fake_http_client.h"
#include "platform/shell/program_folder.h"
#include "shell/frm_aktualizacja.h"
#include "shell/frm_glowna.h"
#include "shell/frm_podziekowanie.h"
#include "shell/frm_pomoc.h"
#include "shell/frm_splash.h"
#include "shell/start_programu.h"
#include "tools/screenshots-main/okna_pomocnicze.h"
#include "tools/support/picture_files.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

using namespace davevo;

namespace {

// Output folder, set once by main before any picture is saved. zapisz below writes every picture
// of this file into it.
QString folder;

bool zapisz(const QImage& image, const QString& name)
{
    return tools::savePicture(image, folder, name);
}

// A sample picture standing in for a distribution's logo or banner.
void obrazek(const QString& path, int w, int h, const QColor& kolor, const QString& napis)
{
    // RGB image of the given size filled with one colour, with a bold white caption centred on it.
    // It is saved as BMP whatever the extension of the path.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kolor);
    QPainter p(&img);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
    p.drawText(img.rect(), Qt::AlignCenter, napis);
    p.end();
    img.save(path, "BMP");
}

// A page of the maker's site served by the fake client: the body in UTF-8.
void stronaHtml(FakeHttpClient& http, const QString& sciezka, const QByteArray& tresc)
{
    // Wraps the body in a page declared as UTF-8 in both the meta tag and the Content-Type header.
    // The reply is stored under the path alone, so a request is matched by its URL's path.
    HttpReply odpowiedz = FakeHttpClient::okReply(
        "<html><head><meta charset=\"utf-8\"></head><body style=\"font-family: 'DejaVu Sans'\">" + tresc +
        "</body></html>");
    odpowiedz.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/html; charset=utf-8")));
    http.repliesByPath.insert(sciezka, odpowiedz);
}

// Runs the program on its own temporary folder with the default options plus the extra ones, and
// grabs the main window. Only the run named "glowna" goes on to draw the menu, the helper windows
// and a wider second view.
bool glowneOkno(const QString& nazwa, const QList<QPair<QString, QString>>& opcjeDodatkowe, bool obrazki, int pfr,
                int rovex)
{
    // The folder is deleted when this function returns. ProgramFolder points at it, so each call
    // starts from an empty program folder.
    QTemporaryDir programFolder;
    ProgramFolder::set(programFolder.path());
    // The default options file sits next to the executable and is stored encrypted. If it cannot
    // be opened, the text stays empty and only the extra options end up in the file.
    QFile domyslne(QCoreApplication::applicationDirPath() + QStringLiteral("/opcje.ini"));
    QString tekst;
    if (domyslne.open(QIODevice::ReadOnly))
        tekst = OdszyfrujTekstIni(domyslne.readAll());
    IniDocument dokument = IniDocument::fromText(tekst);
    // The extra options are written into the "opcje" section, where they replace any default value
    // with the same key.
    for (const auto& [klucz, wartosc] : opcjeDodatkowe)
        dokument.setValue(u"opcje", klucz, wartosc);
    tekst = dokument.text();
    QFile opcje(programFolder.filePath(QStringLiteral("opcje.ini")));
    if (!opcje.open(QIODevice::WriteOnly))
        return false;
    // The file is encrypted again, because the program reads its options in that form. Writing
    // happens before the start so the program loads them.
    opcje.write(ZaszyfrujTekstIni(tekst));
    opcje.close();
    // The b1.bmp and b2.bmp pictures match the baner1 and baner2 values that main passes for the
    // partner run.
    if (obrazki) {
        QDir(programFolder.path()).mkdir(QStringLiteral("img"));
        const QString img = programFolder.filePath(QStringLiteral("img/"));
        obrazek(img + QStringLiteral("logo3.bmp"), 120, 50, QColor(0x2E, 0x7D, 0x32), QStringLiteral("Partner 1"));
        obrazek(img + QStringLiteral("logo4.bmp"), 120, 50, QColor(0x6A, 0x1B, 0x9A), QStringLiteral("Partner 2"));
        obrazek(img + QStringLiteral("b1.bmp"), 300, 60, QColor(0xC6, 0x28, 0x28), QStringLiteral("Baner 1"));
        obrazek(img + QStringLiteral("b2.bmp"), 300, 60, QColor(0x00, 0x83, 0x8F), QStringLiteral("Baner 2"));
    }

    FakeHttpClient http;
    // The program starts against the fake HTTP client. If the start fails, this picture and all
    // the extra windows are skipped with false.
    StartProgramu start(http);
    if (!start.Uruchom())
        return false;
    TfrmGlowna& okno = *start.glowna();
    // These two modes are set after the start and before the first show, so the first drawing
    // already uses them.
    okno.global_pfrTryb = pfr;
    okno.global_reklamaRovexTryb = rovex;
    // The window is shown first and events are handled. Then showNormal and resize set the
    // 1280×800 size, and events are handled again after the tiles are chosen, so the layout is
    // finished before the grab.
    okno.show();
    QApplication::processEvents();
    okno.showNormal();
    okno.resize(1280, 800);
    okno.WybierzKafelki();
    QApplication::processEvents();
    bool ok = zapisz(okno.grab().toImage(), nazwa + QStringLiteral(".png"));
    if (nazwa == QLatin1String("glowna")) {
        // The help menu pops up at the origin and is grabbed once events have laid it out. It is
        // hidden again before the next window.
        okno.acPomoc->popup(QPoint(0, 0));
        QApplication::processEvents();
        // The save comes before && ok, so it still runs after an earlier failure.
        ok = zapisz(okno.acPomoc->grab().toImage(), QStringLiteral("glowna_menu_pomoc.png")) && ok;
        okno.acPomoc->hide();
        TfrmSplashShow splash(okno);
        splash.bUruchom->show();
        ok = zapisz(tools::grabWidget(splash), QStringLiteral("splash.png")) && ok;
        TfrmInneProgramyShowNowe inne(okno);
        ok = zapisz(tools::grabWidget(inne), QStringLiteral("inne_programy.png")) && ok;
        TfrmWiadomosciShow wiadomosc(&okno);
        wiadomosc.Numer = 7;
        wiadomosc.resize(781, 561);
        wiadomosc.WebBrowser->setHtml(QStringLiteral(
            "<h2 style='color:#132852'>Nowe przepisy na 2025 rok</h2>"
            "<p>W zeznaniu za 2025 rok możesz przekazać 1,5% podatku wybranej organizacji pożytku publicznego.</p>"
            "<p><a href='https://www.example.pl/'>Dowiedz się więcej</a></p>"));
        ok = zapisz(tools::grabWidget(wiadomosc), QStringLiteral("wiadomosci.png")) && ok;
        // The update window while the package comes in, and the notice of
        // the first start after an update.
        TfrmAktualizacja aktualizacja(http, QString(), &okno);
        // The timer is stopped so the progress bar stays at the value set here: 4200 of 10000,
        // which is 42%.
        aktualizacja.tmrPostep->stop();
        aktualizacja.lblAkcja->setText(QStringLiteral("pobieram nową wersję..."));
        aktualizacja.prgPostep->setRange(0, 10000);
        aktualizacja.prgPostep->setValue(4200);
        ok = zapisz(tools::grabWidget(aktualizacja), QStringLiteral("aktualizacja.png")) && ok;
        TfrmKomunikatPoAktuVelmo poAktualizacji(&okno);
        ok = zapisz(tools::grabWidget(poAktualizacji), QStringLiteral("po_aktualizacji.png")) && ok;
        // The guide on its introduction, with the pages the build put
        // beside the program.
        QDir(programFolder.path()).mkdir(QStringLiteral("help"));
        // Help pages placed next to the executable are copied into the temporary program folder,
        // where the help window looks for them.
        const QDir strony(QCoreApplication::applicationDirPath() + QStringLiteral("/help"));
        for (const QString& plik : strony.entryList({QStringLiteral("*.htm")}, QDir::Files))
            QFile::copy(strony.filePath(plik), programFolder.filePath(QStringLiteral("help/") + plik));
        // The shared help window opens a topic, and events are handled so its page is shown before
        // the grab.
        OknoPomocy->ShowHelpWithParameter(QStringLiteral("wstep"));
        QApplication::processEvents();
        ok = zapisz(tools::grabWidget(*OknoPomocy), QStringLiteral("pomoc_wstep.png")) && ok;
        OknoPomocy->ShowHelpWithParameter(QStringLiteral("deklaracje_podatkowe_pit_28a"));
        QApplication::processEvents();
        ok = zapisz(tools::grabWidget(*OknoPomocy), QStringLiteral("pomoc_1procent.png")) && ok;
        OknoPomocy->hide();
        // The thank-you window on a page of the maker's site.
        okno.opcje_hostStronaProducenta = QStringLiteral("https://www.example.pl");
        FakeHttpClient strona;
        stronaHtml(strona, QStringLiteral("/podziekowanie"),
                   "<h1 style=\"color:#3782BF\">Dzi\xc4\x99kujemy za rozliczenie z programem davevo!</h1>"
                   "<p>Tw\xc3\xb3j PIT jest gotowy. Podaj adres e-mail, a przypomnimy Ci o rozliczeniu w przysz\xc5\x82ym roku.</p>"
                   "<p><a href=\"davevo:GetPrecis?OK%3Ajan%40example.pl\">Zapisz adres jan@example.pl</a></p>"
                   "<p><a href=\"https://www.example.pl/pomoc\">Pomoc techniczna</a></p>");
        TfrmPodziekowanieNaKoniecShow podziekowanie(okno, okno, strona);
        podziekowanie.Nawiguj(QUrl(QStringLiteral("https://www.example.pl/podziekowanie?rok=2025")));
        ok = zapisz(tools::grabWidget(podziekowanie), QStringLiteral("podziekowanie.png")) && ok;
        // The same main window is grabbed again at 1600×900 to show the wider layout.
        okno.resize(1600, 900);
        QApplication::processEvents();
        ok = zapisz(okno.grab().toImage(), QStringLiteral("glowna_1600.png")) && ok;
    }
    // The window is hidden before returning, because the temporary program folder is removed at
    // the end of this function.
    okno.hide();
    return ok;
}

// The notifier's window on a message page of the maker's server.
bool oknoKomunikatu()
{
    // Uses its own temporary folder for the notifier's ini file, passed straight to Projektowe,
    // without changing ProgramFolder.
    QTemporaryDir programFolder;
    FakeHttpClient strona;
    stronaHtml(strona, QStringLiteral("/komunikat"),
               "<h2 style=\"color:#3782BF\">Rozlicz PIT za 2025 rok przez internet</h2>"
               "<p><img src=\"/baner.png\" width=\"540\" height=\"120\"></p>"
               "<p>Nowa wersja programu davevo jest ju\xc5\xbc gotowa. Sprawd\xc5\xba, co si\xc4\x99 zmieni\xc5\x82o "
               "w ulgach i terminach tegorocznego rozliczenia.</p>"
               "<p><a href=\"https://www.example.pl/nowosci\">Przeczytaj o nowo\xc5\x9b"
               "ciach</a></p>");
    // The banner is drawn and encoded as PNG in memory, then served at "/baner.png", the address
    // the page's img tag asks for.
    QImage baner(540, 120, QImage::Format_RGB32);
    baner.fill(QColor(0x37, 0x82, 0xBF));
    QPainter p(&baner);
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 22, QFont::Bold));
    p.drawText(baner.rect(), Qt::AlignCenter, QStringLiteral("PIT 2025"));
    p.end();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    baner.save(&png, "PNG");
    strona.repliesByPath.insert(QStringLiteral("/baner.png"), FakeHttpClient::okReply(png.data()));

    Projektowe projektowe(strona, QString(), programFolder.filePath(QStringLiteral("davevomsg.ini")));
    projektowe.komunikatUrl = QStringLiteral("https://www.example.pl/komunikat");
    // Message number and date tell the notifier which message it is showing.
    projektowe.komunikatNumer = 7;
    projektowe.komunikatData = QStringLiteral("2026-02-01");
    TfrmMain okno(projektowe);
    return zapisz(tools::grabWidget(okno), QStringLiteral("komunikat.png"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The application name is set before any window or settings use it.
    QApplication::setApplicationName(QStringLiteral("davevo"));
    if (argc < 2) {
        QTextStream(stderr) << "usage: davevo-screenshots-main OUTPUT_FOLDER" << Qt::endl;
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // Three variants of the main window: plain; with partner banners and one extra option; and
    // with both modes set to 1. Each variant gets a fresh program folder.
    bool ok = glowneOkno(QStringLiteral("glowna"), {}, false, 0, 0);
    ok = glowneOkno(QStringLiteral("glowna_partnerzy"),
                    {{QStringLiteral("baner1"), QStringLiteral("b1.bmp")},
                     {QStringLiteral("baner2"), QStringLiteral("b2.bmp")},
                     {QStringLiteral("czyKestrumImportWysylkaMasowaPit37PitO"), QStringLiteral("1")}},
                    true, 0, 0) &&
         ok;
    ok = glowneOkno(QStringLiteral("glowna_twoj_pit"), {}, false, 1, 1) && ok;
    // Each call is made whatever the earlier ones returned, so one failure does not stop the rest
    // of the pictures.
    ok = oknoKomunikatu() && ok;
    ok = tools::oknaPomocnicze(folder) && ok;
    ok = tools::okna1Procent(folder) && ok;
    return ok ? 0 : 1;
}
