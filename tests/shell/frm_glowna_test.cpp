/*
 * Checks the main window's start screen and its small satellite windows against options files,
 * pictures and server replies. The Okno fixture writes an encrypted opcje.ini and any named
 * pictures into a fresh program folder before it constructs TfrmGlowna, since the window reads
 * them when it is built. The fakes in FakeServices record the messages shown, the URLs and files
 * opened and the modal dialogs run. FakeHttpClient queues server replies and keeps the requests
 * made. Every check reads those records instead of real side effects, so each test builds its own
 * fixture to start with empty records.
 */
#include "shell/frm_glowna.h"

#include "data/parametry_podatkowe.h"
#include "data/zaszyfrowane_ini.h"
#include "platform/net/fake_http_client.h"
#include "shell/frm_splash.h"
#include "shell/printing/frm_irb.h"
#include "tests/support/fake_services.h"

#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QImage>
#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace davevo;

namespace {

// Writes a solid BMP of the given size. An ASSERT failure inside this void helper returns only
// from the helper, and the calling test goes on.
void obrazek(const QString& sciezka, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(sciezka, "BMP"));
}

// Same as obrazek but writes PNG data, so a ".png" name holds data in the matching format.
void png(const QString& sciezka, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    ASSERT_TRUE(img.save(sciezka, "PNG"));
}

// A main window on a fresh program folder with the given options and pictures.
struct Okno {
    test::FakeServices services;
    test::TempProgramFolder folder;
    FakeHttpClient http;
    std::unique_ptr<TfrmGlowna> glowna;

    // The img folder is always created, even when no pictures are given. Every picture is 200 by
    // 60 pixels.
    explicit Okno(const QString& opcje = QStringLiteral("[opcje]\r\n"), const QStringList& obrazki = {}) {
        QFile plik(folder.file(QStringLiteral("opcje.ini")));
        EXPECT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.write(ZaszyfrujTekstIni(opcje));
        plik.close();
        QDir(folder.path()).mkdir(QStringLiteral("img"));
        for (const QString& nazwa : obrazki) {
            // The format follows only the final extension, so "oba.bmp.swf" is written as BMP data
            // under that name.
            if (nazwa.endsWith(QLatin1String(".png")))
                png(folder.file(QStringLiteral("img/") + nazwa), 200, 60);
            else
                obrazek(folder.file(QStringLiteral("img/") + nazwa), 200, 60);
        }
        glowna = std::make_unique<TfrmGlowna>(http);
        glowna->resize(1200, 780);
    }
};

} // namespace

TEST(PozycjePrzyciskowStopki, VisibleButtonsAreCentredTenPixelsApart) {
    // The first start is the free space halved with integer division: (702 − (94+129+169)) / 2 =
    // 155. Each later start adds the previous width and 10: 155+94+10 = 259, then 259+129+10 =
    // 398. One button of width 100 in 301 gives (301−100)/2 = 100.
    EXPECT_EQ(PozycjePrzyciskowStopki({94, 129, 169}, 702), (QVector<int>{155, 259, 398}));
    EXPECT_EQ(PozycjePrzyciskowStopki({100}, 301), (QVector<int>{100}));
    EXPECT_TRUE(PozycjePrzyciskowStopki({}, 500).isEmpty());
}

TEST(PlikWFolderze, NamesFromOptionsStayInsideTheirFolder) {
    test::TempProgramFolder folder;
    QDir(folder.path()).mkdir(QStringLiteral("img"));
    obrazek(folder.file(QStringLiteral("img/a.bmp")), 2, 2);
    obrazek(folder.file(QStringLiteral("poza.bmp")), 2, 2);
    const QString img = folder.file(QStringLiteral("img"));
    // A plain name of an existing file directly in the folder resolves to a non-empty path.
    EXPECT_FALSE(PlikWFolderze(img, QStringLiteral("a.bmp")).isEmpty());
    // Each name gives an empty result. "../poza.bmp" leaves the folder even though the file
    // exists, "brak.bmp" does not exist, the next two are blank, and the last is an absolute path.
    for (const char* zla : {"../poza.bmp", "brak.bmp", "", "   ", "/etc/passwd"})
        EXPECT_TRUE(PlikWFolderze(img, QString::fromLatin1(zla)).isEmpty()) << zla;
    // An absolute path to an existing file is rejected too when it lies outside the folder.
    EXPECT_TRUE(PlikWFolderze(img, folder.file(QStringLiteral("poza.bmp"))).isEmpty());
}

TEST(TfrmGlowna, LogoWidthsFollowWhichLogoFilesExist) {
    struct Case {
        QStringList pliki;
        int logo3, logo4;
    };
    // Together the two logos take 250 pixels: 125 each when both files exist, all 250 for the one
    // that exists, and 0 for a missing one.
    const Case cases[] = {
        {{"logo3.bmp", "logo4.bmp"}, 125, 125},
        {{"logo4.bmp"}, 0, 250},
        {{"logo3.bmp"}, 250, 0},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        // A new fixture per case gives a new folder, so pictures from an earlier case cannot carry
        // over.
        Okno o(QStringLiteral("[opcje]\r\n"), c.pliki);
        EXPECT_EQ(o.glowna->imgOpcje_logo3->width(), c.logo3) << c.pliki.join(',').toStdString();
        EXPECT_EQ(o.glowna->imgOpcje_logo4->width(), c.logo4) << c.pliki.join(',').toStdString();
    }
}

TEST(TfrmGlowna, PartnerImageReplacesTheSearchBox) {
    {
        Okno o;
        EXPECT_TRUE(o.glowna->imagePelornBelka->isHidden());
        EXPECT_FALSE(o.glowna->btnSearch->isHidden());
    }
    {
        // Both the link option and partnerBelka.bmp are present here. The picture then takes the
        // search box's place.
        Okno o(QStringLiteral("[opcje]\r\nlinkLogoPartnerBelka=https://partner.example/\r\n"),
               {QStringLiteral("partnerBelka.bmp")});
        EXPECT_FALSE(o.glowna->imagePelornBelka->isHidden());
        EXPECT_TRUE(o.glowna->btnSearch->isHidden());
        // Emitting OnClick directly stands in for a mouse click. The link then goes to the URL
        // service.
        Q_EMIT o.glowna->imagePelornBelka->OnClick();
        ASSERT_EQ(o.services.urls.opened.size(), 1u);
        EXPECT_EQ(o.services.urls.opened[0], QUrl(QStringLiteral("https://partner.example/")));
    }
}

TEST(TfrmGlowna, BannersGetControlsOnlyForExistingPicturesInsideTheFolder) {
    {
        Okno o;
        // With no banner options, laying out the bottom menu keeps the sponsor panel hidden.
        o.glowna->ustawMenuDolne();
        EXPECT_TRUE(o.glowna->pnlBannerSpons->isHidden());
    }
    // The six slots cover, in order: an existing picture with a link, a missing file, a Flash name
    // whose still picture film.png exists, an existing file ending in both extensions, a path that
    // goes up and back into img, and a path that ends outside img.
    Okno o(QStringLiteral("[opcje]\r\n"
                          "baner1=a.bmp\r\nbanerLink1=https://a.example/\r\n"
                          "baner2=brak.bmp\r\n"
                          "baner3=film.swf\r\n"
                          "baner4=oba.bmp.swf\r\n"
                          "baner5=../img/a.bmp\r\n"
                          "baner6=../poza.bmp\r\n"),
           {QStringLiteral("a.bmp"), QStringLiteral("film.png"), QStringLiteral("oba.bmp.swf")});
    TfrmGlowna& g = *o.glowna;
    ASSERT_NE(g.opcje_banerImgLoga[0], nullptr);
    // A missing file gets neither a picture control nor a Flash control.
    EXPECT_EQ(g.opcje_banerImgLoga[1], nullptr);
    EXPECT_EQ(g.opcje_banerSwfLoga[1], nullptr);
    // A Flash banner shows its still picture, 900 pixels wide.
    EXPECT_EQ(g.opcje_banerImgLoga[2], nullptr);
    ASSERT_NE(g.opcje_banerSwfLoga[2], nullptr);
    EXPECT_EQ(g.opcje_banerSwfLoga[2]->width(), 900);
    // A name with both extensions is a picture.
    EXPECT_NE(g.opcje_banerImgLoga[3], nullptr);
    EXPECT_NE(g.opcje_banerImgLoga[4], nullptr); // resolves inside the folder
    // A path that ends outside the folder gets no control.
    EXPECT_EQ(g.opcje_banerImgLoga[5], nullptr);
    g.ustawMenuDolne();
    EXPECT_FALSE(g.pnlBannerSpons->isHidden());
    // The picture keeps the 60-pixel height of the file written by the fixture.
    EXPECT_EQ(g.opcje_banerImgLoga[0]->height(), 60);
    // Side by side in slot order, 2 pixels apart.
    EXPECT_EQ(g.opcje_banerSwfLoga[2]->x(), g.opcje_banerImgLoga[0]->x() + g.opcje_banerImgLoga[0]->width() + 2);
    Q_EMIT g.opcje_banerImgLoga[0]->OnClick();
    Q_EMIT g.opcje_banerSwfLoga[2]->OnClick(); // no link: nothing opens
    // Two clicks are made but only one URL opens, the link of banner 1.
    ASSERT_EQ(o.services.urls.opened.size(), 1u);
    EXPECT_EQ(o.services.urls.opened[0], QUrl(QStringLiteral("https://a.example/")));
}

TEST(TfrmGlowna, TilesAndFooterFollowTheOptionsAndServerModes) {
    struct Case {
        const char* opcje;
        int pfr, rovex;
        bool kestrum, twojPit, reklamaRovex;
    };
    // Case by case: nothing special shows; the PFR mode alone shows the TwojPit tile; the Kestrum
    // option in PFR mode shows Kestrum instead of TwojPit; the Rovex mode shows its advert and
    // hides the logo panel.
    const Case cases[] = {
        {"", 0, 0, false, false, false},
        {"", 1, 0, false, true, false},
        {"czyKestrumImportWysylkaMasowaPit37PitO=1\r\n", 1, 0, true, false, false},
        {"", 0, 1, false, false, true},
    };
    for (const Case& c : cases) {
        Okno o(QStringLiteral("[opcje]\r\n") + QString::fromLatin1(c.opcje));
        TfrmGlowna& g = *o.glowna;
        g.global_pfrTryb = c.pfr;
        g.global_reklamaRovexTryb = c.rovex;
        // The server modes are set after construction, so the tiles must be chosen again for them
        // to take effect.
        g.WybierzKafelki();
        EXPECT_EQ(!g.pnlKestrum->isHidden(), c.kestrum) << c.opcje << c.pfr << c.rovex;
        EXPECT_EQ(!g.pnlTwojPit->isHidden(), c.twojPit) << c.opcje << c.pfr << c.rovex;
        // QAction::isVisible reads the action's own flag, so it does not depend on the window
        // being shown.
        EXPECT_EQ(g.wjePIT1->isVisible(), c.twojPit);
        EXPECT_EQ(!g.btnReklamaRovex->isHidden(), c.reklamaRovex);
        EXPECT_EQ(g.pnlLogo3_4->isHidden(), c.reklamaRovex);
        EXPECT_TRUE(g.panStosujWedlugZasad->isHidden());
        // The tile panel is 20 pixels plus its visible parts (and the gaps between them).
        const int czesci = c.kestrum || c.twojPit ? 4 : 3;
        EXPECT_EQ(g.panelPrzyciskiGlowne->height(), 20 + czesci * g.pnlNowyZestaw->height() + (czesci - 1) * 10);
    }
}

TEST(TfrmGlowna, HeaderShowsVersionAndWarnsOnceTheUserDeclinedAnUpdate) {
    Okno o(QStringLiteral("[opcje]\r\nhostKomunikacja=https://kom.example\r\n"));
    TfrmGlowna& g = *o.glowna;
    EXPECT_EQ(g.lblNaglowek->text(), QStringLiteral("davevo 2025 (wer. ") + WersjaProgramu + QStringLiteral(")"));
    EXPECT_EQ(WersjaProgramu, QStringLiteral("2025.1.0.0"));
    EXPECT_EQ(WersjaProgramuKrotka, QStringLiteral("2025.1.0"));

    // A click on the header asks the server; the user declines the newer version.
    o.http.replies.push_back(FakeHttpClient::okReply("nr_wersji=2099.1.0.0^adres_url=https://kom.example/p.cab"));
    o.services.messages.answers.push_back({2, {}});
    Q_EMIT g.lblNaglowek->OnClick();
    // The click sends exactly one request and shows one question.
    ASSERT_EQ(o.http.requests.size(), 1u);
    ASSERT_EQ(o.services.messages.shown.size(), 1u);
    EXPECT_FALSE(g.global_czyPosiadamAktualnaWersje);
    EXPECT_TRUE(g.lblNaglowek->text().endsWith(QStringLiteral(" - nieaktualna wersja, POBIERZ AKTUALIZACJĘ!")));
    const QColor kolor = g.lblNaglowek->palette().color(QPalette::WindowText);
    EXPECT_EQ(kolor.red(), 231);
    // The green channel may be off by one. Red and blue must match exactly.
    EXPECT_NEAR(kolor.green(), 111, 1);
    EXPECT_EQ(kolor.blue(), 52);
}

TEST(TfrmGlowna, LegalTextsOpenFromTheirFolderOrWarn) {
    Okno o;
    QDir(o.folder.path()).mkdir(QStringLiteral("przepisy"));
    QFile pdf(o.folder.file(QStringLiteral("przepisy/przepisy_PIT37.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    // The file only has to exist. Opening it goes through the URL service's file list, and no
    // message is shown.
    pdf.write("%PDF-1.4");
    pdf.close();

    o.glowna->OtworzPrzepis(QStringLiteral("przepisy_PIT37"));
    ASSERT_EQ(o.services.urls.openedFiles.size(), 1u);
    EXPECT_TRUE(o.services.urls.openedFiles[0].endsWith(QStringLiteral("przepisy/przepisy_PIT37.pdf")));
    EXPECT_TRUE(o.services.messages.shown.empty());

    // No file exists for PITO. The warning gives the file name and ends with the folder path.
    o.glowna->OtworzPrzepis(QStringLiteral("przepisy_PITO"));
    ASSERT_EQ(o.services.messages.shown.size(), 1u);
    const MessageRequest& ostrzezenie = o.services.messages.shown[0];
    EXPECT_EQ(ostrzezenie.kind, 4);
    EXPECT_TRUE(ostrzezenie.text.startsWith(
        QStringLiteral("Uruchomienie programu Acrobat Reader z programu DURIV nie powiodło się.\r\n   \r\n"
                       "Uruchom samodzielnie program Acrobat Reader i otwórz plik przepisy_PITO.pdf,\r\n"
                       "który znajduje się w katalogu:\r\n")));
    EXPECT_TRUE(ostrzezenie.text.endsWith(QStringLiteral("przepisy")));

    // Every item of the legal-texts menu names its file.
    QStringList nazwy;
    // Separators are skipped, so the list holds only the items' object names, in menu order.
    for (QAction* a : o.glowna->mnuPrzepisy->actions())
        if (!a->isSeparator())
            nazwy << a->objectName();
    EXPECT_EQ(nazwy, (QStringList{"przepisy_PIT36", "przepisy_PIT36S", "przepisy_PIT36L", "przepisy_PIT36LS",
                                  "przepisy_PIT37", "przepisy_PIT38", "przepisy_PIT39", "przepisy_PITD",
                                  "przepisy_PITO", "przepisy_PD"}));
}

TEST(TfrmGlowna, SearchOpensTheOtherProductsPageWithTheTypedTextEncoded) {
    Okno o(QStringLiteral("[opcje]\r\nhostStronaRovex=https://rovex.example\r\n"));
    TfrmGlowna& g = *o.glowna;
    EXPECT_EQ(g.btnSearch->text(), QStringLiteral("Szukaj"));
    // Pressing the mouse inside the box clears its "Szukaj" text so the user can type.
    QMouseEvent nacisniecie(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(g.btnSearch, &nacisniecie);
    EXPECT_TRUE(g.btnSearch->text().isEmpty());
    // The text is trimmed. Spaces become %20, & becomes %26 and = becomes %3D, so typed text
    // cannot add query fields. The fixed parameter search_in_place_form=1 follows.
    g.btnSearch->setText(QStringLiteral("  ulga na dzieci&x=1 "));
    Q_EMIT g.btnSearch->returnPressed();
    ASSERT_EQ(o.services.urls.opened.size(), 1u);
    EXPECT_EQ(o.services.urls.opened[0].toString(QUrl::FullyEncoded),
              QStringLiteral("https://rovex.example/akademia-rovex?s=ulga%20na%20dzieci%26x%3D1&search_in_place_form=1"));

    // Text that is blank after trimming opens nothing, so the count stays at one.
    g.btnSearch->setText(QStringLiteral("   "));
    Q_EMIT g.btnSearch->returnPressed();
    EXPECT_EQ(o.services.urls.opened.size(), 1u);
}

TEST(TfrmGlowna, LinksFromOptionsOpenOnlyAsWebAddresses) {
    Okno o;
    o.glowna->odpalInfoLink(QStringLiteral("https://info.example/strona"));
    o.glowna->odpalLink(QStringLiteral("file:///etc/passwd"));
    // Only the web address opens.
    ASSERT_EQ(o.services.urls.opened.size(), 1u);
    // The info link gets the tax year and from=infoLink appended to its query.
    EXPECT_EQ(o.services.urls.opened[0].toString(),
              QStringLiteral("https://info.example/strona?rok=2025&from=infoLink"));
}

TEST(TfrmGlowna, HelpMenuShowsTheDictionaryReloadsTheOptionsAllow) {
    struct Case {
        const char* opcje;
        bool opp;
    };
    // Entry 1 follows the options. oppRodzajKRS=wiele alone shows it, turning the KRS list on
    // hides it, and the list together with the extra free entry shows it again.
    const Case cases[] = {
        {"", false},
        {"oppRodzajKRS=wiele\r\n", true},
        {"oppRodzajKRS=wiele\r\noppCzyListaKRS=1\r\n", false},
        {"oppRodzajKRS=wiele\r\noppCzyListaKRS=1\r\noppMorowyKRSCzyDodatkowaPozycjaSwobodna=1\r\n", true},
    };
    for (const Case& c : cases) {
        Okno o(QStringLiteral("[opcje]\r\n") + QString::fromLatin1(c.opcje));
        const auto& s = o.glowna->mnuAktualizujSlownik;
        EXPECT_EQ(s[1]->isVisible(), c.opp) << c.opcje;
        // Entries 0, 2, 3, 4 and 10 are visible in every case, and entry 5 never is.
        EXPECT_TRUE(s[0]->isVisible() && s[2]->isVisible() && s[3]->isVisible() && s[4]->isVisible() &&
                    s[10]->isVisible());
        EXPECT_FALSE(s[5]->isVisible());
        // Entries 6 to 9 are both hidden and disabled in every case.
        for (int i = 6; i <= 9; ++i)
            EXPECT_FALSE(s[i]->isVisible() || s[i]->isEnabled());
    }
}

TEST(TfrmGlowna, HelpMenuOpensAnEmptyMicroAccountWindow) {
    Okno o;
    QAction* pozycja = nullptr;
    // Finds the help-menu item by its text. If several items share that text, the last one found
    // wins.
    for (QAction* a : o.glowna->acPomoc->actions()) {
        if (a->text() == QStringLiteral("Indywidualny Rachunek Podatkowy"))
            pozycja = a;
    }
    ASSERT_NE(pozycja, nullptr);
    EXPECT_TRUE(pozycja->isEnabled());
    // numer starts as "?", so an empty value afterwards proves that the handler ran and found the
    // number field empty.
    QString numer = QStringLiteral("?");
    // The handler reads the number field of the dialog and then cancels it.
    o.services.modal.handlers[QStringLiteral("frmIRBShow")] = [&](QDialog& d) {
        numer = static_cast<TfrmIRBShow&>(d).edNIP_PESEL->text();
        return int(mrCancel);
    };
    pozycja->trigger();
    EXPECT_EQ(o.services.modal.ran, (std::vector<QString>{QStringLiteral("frmIRBShow")}));
    EXPECT_EQ(numer, QString());
    // The windows below the main window open it with their number.
    static_cast<OknoGlowne&>(*o.glowna).OtworzRachunekIRB(QStringLiteral("44051401359"));
    EXPECT_EQ(numer, QStringLiteral("44051401359"));
}

TEST(KrawedzOkna, MovingAndSizingAreOffWhileMaximized) {
    Okno o;
    EXPECT_TRUE(o.glowna->krawedzie[0]->CzyAktywna());
    EXPECT_TRUE(o.glowna->pnlTytul->CzyAktywna());
    // Maximizing turns off both the first edge and the title bar, so neither can move or resize
    // the window.
    o.glowna->setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(o.glowna->krawedzie[0]->CzyAktywna());
    EXPECT_FALSE(o.glowna->pnlTytul->CzyAktywna());
}

TEST(TfrmSplashShow, LogoClickOpensTheLinkOrClosesTheWindow) {
    {
        Okno o(QStringLiteral("[opcje]\r\nlinkLogoSplash=https://logo.example/\r\n"));
        TfrmSplashShow splash(*o.glowna);
        // Both splash buttons stay hidden.
        EXPECT_TRUE(splash.bUruchom->isHidden());
        EXPECT_TRUE(splash.bZamknij->isHidden());
        EXPECT_EQ(splash.lWersja->text(), QStringLiteral("wer. ") + WersjaProgramu);
        splash.show();
        // With a link configured, a click on the logo opens the link and the splash stays open.
        splash.imgOpcje_logo1Click();
        ASSERT_EQ(o.services.urls.opened.size(), 1u);
        EXPECT_EQ(o.services.urls.opened[0], QUrl(QStringLiteral("https://logo.example/")));
        EXPECT_TRUE(splash.isVisible());
    }
    {
        Okno o;
        TfrmSplashShow splash(*o.glowna);
        splash.show();
        // Without a link, a click on the logo opens nothing and closes the splash.
        splash.imgOpcje_logo1Click();
        EXPECT_TRUE(o.services.urls.opened.empty());
        EXPECT_FALSE(splash.isVisible());
    }
}

TEST(TfrmInneProgramyShowNowe, PictureOpensTheTrialPageAndCloses) {
    Okno o(QStringLiteral("[opcje]\r\nhostStronaRovex=https://rovex.example\r\n"));
    TfrmInneProgramyShowNowe okno(*o.glowna);
    EXPECT_EQ(okno.labTytulOkna->text(), QStringLiteral("Poznaj Rovex"));
    okno.show();
    // The picture opens the trial page with the ref and tax-year query, then the window closes.
    okno.Image2Click();
    ASSERT_EQ(o.services.urls.opened.size(), 1u);
    EXPECT_EQ(o.services.urls.opened[0].toString(),
              QStringLiteral("https://rovex.example/wyprobuj-bezplatnie?ref=z-pit-vevavu&rok_podatkowy=2025"));
    EXPECT_FALSE(okno.isVisible());
}

TEST(TfrmWiadomosciShow, DecliningAMessageTwiceLeavesOneKeyWithOne) {
    test::FakeServices services;
    test::TempProgramFolder folder;
    const QString pok = folder.file(QStringLiteral("kom_pok.pok"));
    {
        QFile plik(pok);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        // A key for message 3 and an older value 5 for message 7 already exist before the run.
        plik.write("[Komunikaty]\r\nKom3=1\r\nKom7=5\r\n");
    }
    // Each round uses a new window. The second round must update the key written by the first
    // round instead of adding another key.
    for (int i = 0; i < 2; ++i) {
        TfrmWiadomosciShow okno;
        okno.Numer = 7;
        okno.cbKomunikat->setChecked(true);
        okno.show();
        okno.close();
    }
    {
        // Without the box ticked nothing is remembered.
        TfrmWiadomosciShow okno;
        okno.Numer = 8;
        okno.show();
        okno.close();
    }
    // Kom7 now reads 1 instead of 5. Kom3 is untouched, and no key is written for message 8.
    QFile plik(pok);
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), QByteArray("[Komunikaty]\r\nKom3=1\r\nKom7=1\r\n"));
    EXPECT_TRUE(services.messages.shown.empty());
}
