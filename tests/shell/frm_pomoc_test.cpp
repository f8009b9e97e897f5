/*
 * Drives the guide window TfrmHelpShow against temporary help pages and a recording host, checking
 * how a topic maps to a page and paragraph, how the 1.5% page comes before the introduction, and
 * how a page link hands a KRS back to the host. It also checks how maximizing turns off the resize
 * edges. A source scan collects every topic the program's code opens and checks that each has a
 * shipped page whose links resolve. The last test builds the real main window and checks that it
 * owns the guide hidden and that its help menu and its interface open topics.
 */
#include "shell/frm_pomoc.h"

#include "data/okno_glowne.h"
#include "data/zaszyfrowane_ini.h"
#include "platform/net/fake_http_client.h"
#include "shell/frm_glowna.h"
#include "tests/support/fake_services.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// The main window's side of the guide: its two answers and the KRS numbers
// handed to it.
struct Gospodarz : GospodarzPomocy {
    // Returned as-is by czyWstawiacKRSHelpowy, so a test sets it before showing a topic; together
    // with moze it decides which paragraphs the introduction route lands on.
    bool opcja = false;
    bool moze = false;
    // Each KRS handed over is appended in call order, so repeated and empty values stay visible to
    // the assertions.
    QStringList krs;
    bool czyWstawiacKRSHelpowy() const override { return opcja; }
    bool czyHelpMozeUdostepnicZmianeKrsu() const override { return moze; }
    void przepiszKRSHelpowy(const QString& k) override { krs << k; }
};

// Writes a minimal page with anchors par=0 and par=1 around the title, so a test can tell which
// page loaded by its text and which paragraph by the URL fragment. ASSERT_TRUE in a void helper
// returns only from the helper, not from the test.
void strona(const QString& sciezka, const QString& tytul)
{
    QFile plik(sciezka);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.write(QStringLiteral("<html><body><a name=\"par=0\"></a><h1>%1</h1><p>tekst</p>"
                              "<a name=\"par=1\"></a><p>dalej</p></body></html>")
                   .arg(tytul)
                   .toUtf8());
}

// Member order matters: the fake services and the temporary folder exist before the window is
// built. okno is declared last, so it is destroyed first, before the host it was given.
struct Pomoc {
    test::FakeServices services;
    test::TempProgramFolder folder;
    Gospodarz glowna;
    std::unique_ptr<TfrmHelpShow> okno;

    Pomoc()
    {
        // Four topic pages go into help/, while obca.htm sits outside it so a test can show a page
        // that is not part of the guide.
        QDir(folder.path()).mkdir(QStringLiteral("help"));
        for (const char* temat : {"pit37", "wstep", "deklaracje_podatkowe_pit_28a", "inne_programy_kerdano"})
            strona(folder.file(QStringLiteral("help/%1.htm").arg(QLatin1String(temat))), QLatin1String(temat));
        strona(folder.file(QStringLiteral("obca.htm")), QStringLiteral("obca"));
        okno = std::make_unique<TfrmHelpShow>(glowna);
    }

    // Builds the URL the browser is expected to hold from the canonical folder path,
    // help/<topic>.htm and fragment par=N. The canonical path makes it compare equal to what the
    // window resolves. For example, adres("pit37", 0) ends in /help/pit37.htm#par=0.
    QUrl adres(const QString& temat, int akapit) const
    {
        QUrl url = QUrl::fromLocalFile(QDir(folder.path()).canonicalPath() + QStringLiteral("/help/") + temat +
                                       QStringLiteral(".htm"));
        url.setFragment(QStringLiteral("par=%1").arg(akapit));
        return url;
    }
};

// Topics named in the program's code: the calls that open the guide.
QSet<QString> tematyWKodzie()
{
    // Captures the literal first argument of a call to ShowHelpWithParameter, PokazPomoc,
    // pokazPomoc() or Nawiguj. A topic passed through a variable or built at run time is not
    // found, which is why the test first checks that known topics were seen.
    static const QRegularExpression wywolanie(
        QStringLiteral("(?:ShowHelpWithParameter|PokazPomoc|pokazPomoc\\(\\)|Nawiguj)\\s*\\(\\s*"
                       "QStringLiteral\\(\\s*\"([^\"]+)\""));
    QSet<QString> tematy;
    // Only these source folders are scanned, recursively, for .cpp and .h files. An unreadable
    // file is skipped rather than failing the scan.
    for (const char* folder : {"forms", "data", "calc", "checker", "wizard", "edeclaration", "efiling", "shell",
                               "notifier"}) {
        QDirIterator it(test::sourceDir() + QLatin1Char('/') + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile plik(it.next());
            if (!plik.open(QIODevice::ReadOnly))
                continue;
            const QString tekst = QString::fromUtf8(plik.readAll());
            for (auto m = wywolanie.globalMatch(tekst); m.hasNext();)
                tematy.insert(m.next().captured(1));
        }
    }
    // Kept as a set, so a topic opened from several places counts once.
    return tematy;
}

} // namespace

TEST(TfrmHelpShow, ATopicShowsItsPageAtTheFirstParagraph)
{
    Pomoc p;
    // Before any topic is shown, the window is hidden; it stays on top and has fixed initial and
    // minimum sizes.
    EXPECT_FALSE(p.okno->isVisible());
    EXPECT_TRUE(p.okno->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(p.okno->size(), QSize(820, 600));
    EXPECT_EQ(p.okno->minimumSize(), QSize(820, 550));

    p.okno->ShowHelpWithParameter(QStringLiteral("pit37"));
    EXPECT_TRUE(p.okno->isVisible());
    EXPECT_EQ(p.okno->parameter, QStringLiteral("pit37"));
    EXPECT_EQ(p.okno->WebBrowser->page(), p.adres(QStringLiteral("pit37"), 0));
    EXPECT_TRUE(p.okno->WebBrowser->toPlainText().contains(QStringLiteral("pit37")));

    // index has no page of its own and shows another topic's page, yet parameter keeps the name
    // that was asked for.
    p.okno->ShowHelpWithParameter(QStringLiteral("index"));
    EXPECT_EQ(p.okno->WebBrowser->page(), p.adres(QStringLiteral("inne_programy_kerdano"), 0));
    EXPECT_EQ(p.okno->parameter, QStringLiteral("index"));
}

TEST(TfrmHelpShow, TheIntroductionComesAfterTheOnePointFivePageMarkedByWhetherTheKrsMayChange)
{
    // Truth table of the host's two answers. Only when both are true does the 1.5% page stop at
    // paragraph 0 and the introduction at paragraph 1; in every other case it is 1 and 0.
    struct Case {
        bool opcja, moze;
        int akapit28a, akapitWstep;
    } cases[] = {{false, false, 1, 0}, {false, true, 1, 0}, {true, false, 1, 0}, {true, true, 0, 1}};
    for (const Case& c : cases) {
        Pomoc p;
        p.glowna.opcja = c.opcja;
        p.glowna.moze = c.moze;
        p.okno->ShowHelpWithParameter(QStringLiteral("wstep"));
        EXPECT_EQ(p.okno->WebBrowser->page(), p.adres(QStringLiteral("wstep"), c.akapitWstep)) << c.opcja << c.moze;
        // Showing wstep always passes through the pit_28a page first, leaving exactly one step
        // back in history whose fragment depends on the case.
        ASSERT_EQ(p.okno->WebBrowser->backwardHistoryCount(), 1);
        EXPECT_EQ(p.okno->WebBrowser->historyUrl(-1), p.adres(QStringLiteral("deklaracje_podatkowe_pit_28a"), c.akapit28a))
            << c.opcja << c.moze;
    }
}

TEST(TfrmHelpShow, ATopicWithoutAPageShowsANotice)
{
    Pomoc p;
    // A missing page, a path leaving help/ and a topic that already carries the help/ prefix are
    // all refused. The page stays empty and a notice quoting the topic is shown, while the window
    // still appears.
    for (const char* temat : {"brak_strony", "../obca", "help/pit37"}) {
        p.okno->ShowHelpWithParameter(QString::fromLatin1(temat));
        EXPECT_TRUE(p.okno->isVisible());
        EXPECT_TRUE(p.okno->WebBrowser->page().isEmpty()) << temat;
        EXPECT_TRUE(p.okno->WebBrowser->toPlainText().contains(QStringLiteral("Poradnik nie zawiera strony „%1”")
                                                                   .arg(QLatin1String(temat))))
            << temat;
    }
}

TEST(TfrmHelpShow, AGuidePageHandsTheKrsToTheMainWindowAndTheWindowHides)
{
    Pomoc p;
    p.okno->ShowHelpWithParameter(QStringLiteral("pit37"));
    // The query is name.KRS: the text after the single point is trimmed, so " 123 " hands over
    // 123, and the guide then hides.
    p.okno->WebBrowser->followLink(QUrl(QStringLiteral("davevo:GetPrecis?Fundacja.%20123%20")));
    EXPECT_EQ(p.glowna.krs, QStringList{QStringLiteral("123")});
    EXPECT_FALSE(p.okno->isVisible());

    // Two points (or none) give an empty KRS; the main window decides.
    p.okno->ShowHelpWithParameter(QStringLiteral("pit37"));
    // "Fundacja.im. A.123" has two points and "123" has none, so each appends an empty QString,
    // leaving three entries in krs.
    p.okno->WebBrowser->followLink(QUrl(QStringLiteral("davevo:GetPrecis?Fundacja.im.%20A.123")));
    p.okno->ShowHelpWithParameter(QStringLiteral("pit37"));
    p.okno->WebBrowser->followLink(QUrl(QStringLiteral("davevo:GetPrecis?123")));
    EXPECT_EQ(p.glowna.krs, (QStringList{QStringLiteral("123"), QString(), QString()}));

    // The same link on a page from outside the guide is ignored.
    p.okno->ShowHelpWithParameter(QStringLiteral("pit37"));
    // showLocalPage leaves the guide for obca.htm, outside help/. The same link then neither
    // reaches the host, so krs stays at 3 entries, nor hides the window.
    ASSERT_TRUE(p.okno->WebBrowser->showLocalPage(p.folder.file(QStringLiteral("obca.htm"))));
    p.okno->WebBrowser->followLink(QUrl(QStringLiteral("davevo:GetPrecis?Fundacja.%20123%20")));
    EXPECT_EQ(p.glowna.krs.size(), 3);
    EXPECT_TRUE(p.okno->isVisible());
}

TEST(TfrmHelpShow, FullScreenTogglesAndAMaximizedWindowIgnoresItsEdges)
{
    Pomoc p;
    p.okno->ShowHelpWithParameter(QStringLiteral("pit37"));
    // krawedzie holds the resize edges; at normal size every one is active.
    for (const KrawedzOkna* k : p.okno->krawedzie)
        EXPECT_TRUE(k->CzyAktywna()) << k->objectName().toStdString();
    EXPECT_EQ(p.okno->krawedzie[2]->objectName(), QStringLiteral("panTopTop"));
    // Index 7 is the 3x3 bottom-right corner: 820-3 = 817 and 600-3 = 597.
    EXPECT_EQ(p.okno->krawedzie[7]->geometry(), QRect(817, 597, 3, 3));
    // btnClose starts 7 pixels past the last pixel column of btnFullScreen, since right() is x +
    // width - 1.
    EXPECT_EQ(p.okno->btnFullScreen->geometry().right() + 7, p.okno->btnClose->x());

    // A double click on the title panel maximizes the window. The event is sent directly, so no
    // real mouse or event loop is needed. While maximized, every edge reports inactive.
    const QPointF srodek(200, 10);
    QMouseEvent dwuklik(QEvent::MouseButtonDblClick, srodek, p.okno->panTop->mapToGlobal(srodek), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(p.okno->panTop, &dwuklik);
    EXPECT_TRUE(p.okno->windowState() & Qt::WindowMaximized);
    for (const KrawedzOkna* k : p.okno->krawedzie)
        EXPECT_FALSE(k->CzyAktywna()) << k->objectName().toStdString();

    // PelnyEkran toggles back out of the maximized state, and the edges work again.
    p.okno->PelnyEkran();
    EXPECT_FALSE(p.okno->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(p.okno->krawedzie[0]->CzyAktywna());
}

TEST(TfrmHelpShow, EveryTopicTheProgramOpensHasAPageAndThePagesHoldTogether)
{
    // Checks the shipped help folder in the source tree, not the temporary one.
    const QString help = test::sourceDir() + QStringLiteral("/resources/program/help");
    const QSet<QString> tematy = tematyWKodzie();
    // If the scan's pattern stopped seeing these known topics, the page check below would pass on
    // too few topics, so their absence fails first.
    for (const char* znany : {"wstep", "ostatnie_zmiany", "inne_operacje", "wydruk_dwustronny",
                              "deklaracje_podatkowe_pit_28a", "inne_programy_kerdano"})
        EXPECT_TRUE(tematy.contains(QLatin1String(znany))) << "the scan misses " << znany;
    for (const QString& temat : tematy)
        EXPECT_TRUE(QFile::exists(help + QLatin1Char('/') + temat + QStringLiteral(".htm")))
            << "no page for the topic " << temat.toStdString();

    // The build puts the pages beside the program.
    EXPECT_TRUE(QFile::exists(QStringLiteral(DAVEVO_BINARY_DIR "/bin/help/wstep.htm")));

    // No page runs a script; every link between pages finds its page; every
    // call to the program carries a name and a ten-digit KRS.
    static const QRegularExpression odnosnik(QStringLiteral("href=\"([^\"]*)\""));
    // After percent-decoding, a call must be GetPrecis?, then a name without points, one point,
    // and exactly ten digits.
    static const QRegularExpression wywolanie(QStringLiteral("^davevo:GetPrecis\\?[^.]+\\.\\d{10}$"));
    int wywolan = 0;
    for (const QFileInfo& info : QDir(help).entryInfoList({QStringLiteral("*.htm")}, QDir::Files)) {
        QFile plik(info.filePath());
        ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
        const QString tekst = QString::fromUtf8(plik.readAll());
        EXPECT_FALSE(tekst.contains(QStringLiteral("<script"), Qt::CaseInsensitive)) << info.fileName().toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("javascript:"), Qt::CaseInsensitive)) << info.fileName().toStdString();
        // Every page needs the par=0 anchor, the paragraph the guide opens at.
        EXPECT_TRUE(tekst.contains(QStringLiteral("<a name=\"par=0\">"))) << info.fileName().toStdString();
        for (auto m = odnosnik.globalMatch(tekst); m.hasNext();) {
            const QString link = m.next().captured(1);
            if (link.startsWith(QLatin1String("davevo:"))) {
                EXPECT_TRUE(wywolanie.match(QUrl::fromPercentEncoding(link.toUtf8())).hasMatch()) << link.toStdString();
                ++wywolan;
                continue;
            }
            // The fragment after # is dropped, so page.htm#par=3 is checked only as the file
            // page.htm; the anchor itself is not verified.
            const QString plikLinku = link.section(QLatin1Char('#'), 0, 0);
            EXPECT_TRUE(QFile::exists(help + QLatin1Char('/') + plikLinku))
                << info.fileName().toStdString() << " -> " << link.toStdString();
        }
    }
    // At least one program call must be found, so a page set without any GetPrecis link fails.
    EXPECT_GT(wywolan, 0);
}

TEST(TfrmGlowna, TheGuideIsMadeHiddenAtStartAndTheHelpMenuOpensItsTopics)
{
    test::FakeServices services;
    test::TempProgramFolder folder;
    // Copies the real pages into a temporary folder and writes an encrypted options file with an
    // empty [opcje] section before TfrmGlowna is built.
    QDir().mkpath(folder.file(QStringLiteral("help")));
    for (const QFileInfo& info : QDir(test::sourceDir() + QStringLiteral("/resources/program/help"))
                                     .entryInfoList({QStringLiteral("*.htm")}, QDir::Files))
        QFile::copy(info.filePath(), folder.file(QStringLiteral("help/") + info.fileName()));
    QFile opcje(folder.file(QStringLiteral("opcje.ini")));
    ASSERT_TRUE(opcje.open(QIODevice::WriteOnly));
    opcje.write(ZaszyfrujTekstIni(QStringLiteral("[opcje]\r\n")));
    opcje.close();
    FakeHttpClient http;
    TfrmGlowna glowna(http);
    // OknoPomocy is a global set up by the main window; it must be its child and must start
    // hidden.
    ASSERT_NE(OknoPomocy, nullptr);
    EXPECT_EQ(OknoPomocy->parentWidget(), &glowna);
    EXPECT_FALSE(OknoPomocy->isVisible());

    const QPair<const char*, const char*> pozycje[] = {
        {"Poradnik", "wstep"}, {"Ostatnie zmiany w programie", "ostatnie_zmiany"}, {"Dowolny wybór OPP", "inne_operacje"}};
    // Each menu entry is found by its visible text, and triggering it shows the guide at that
    // topic's file with some text in it.
    for (const auto& [napis, temat] : pozycje) {
        QAction* pozycja = nullptr;
        for (QAction* a : glowna.acPomoc->actions())
            if (a->text() == QString::fromUtf8(napis))
                pozycja = a;
        ASSERT_NE(pozycja, nullptr) << napis;
        EXPECT_TRUE(pozycja->isEnabled()) << napis;
        pozycja->trigger();
        EXPECT_TRUE(OknoPomocy->isVisible());
        EXPECT_EQ(OknoPomocy->WebBrowser->page().fileName(), QLatin1String(temat) + QStringLiteral(".htm"));
        EXPECT_FALSE(OknoPomocy->WebBrowser->toPlainText().isEmpty());
    }
    // Windows below the main window reach the guide through its interface.
    InstalujGlowna(&glowna);
    // InstalujGlowna exposes the main window through davevo::Glowna() only around each call and
    // clears it right after.
    davevo::Glowna().ShowHelpWithParameter(QStringLiteral("nip_czy_pesel"));
    InstalujGlowna(nullptr);
    EXPECT_EQ(OknoPomocy->WebBrowser->page().fileName(), QStringLiteral("nip_czy_pesel.htm"));
    EXPECT_EQ(OknoPomocy->parameter, QStringLiteral("nip_czy_pesel"));
    // A list or editor window that opens hides the guide.
    EXPECT_TRUE(OknoPomocy->isVisible());
    InstalujGlowna(&glowna);
    davevo::Glowna().UkryjOknoPomocy();
    InstalujGlowna(nullptr);
    EXPECT_FALSE(OknoPomocy->isVisible());

    // The real 1.5% page offers its organisations; with no set open nothing
    // takes the number, and the guide hides.
    OknoPomocy->ShowHelpWithParameter(QStringLiteral("deklaracje_podatkowe_pit_28a"));
    // The organisation name holds a percent-encoded UTF-8 letter but no extra point, so the KRS
    // parses; the guide hides whether or not the host uses it.
    OknoPomocy->WebBrowser->followLink(QUrl(QStringLiteral("davevo:GetPrecis?POLSKI%20CZERWONY%20KRZY%C5%BB.0000225587")));
    EXPECT_FALSE(OknoPomocy->isVisible());
}
