/*
 * Runs the program's one guide window, a browser panel over the pages in the help folder.
 * PokazPomoc and the global OknoPomocy send a topic to ShowHelpWithParameter. That method turns
 * the topic into a page file, which is loaded with a "par=N" query, and a missing page gets a
 * notice instead. When a page calls out, GetPrecis hides the window and hands the host a KRS. The
 * full-screen button, or a left double-click on the top panel, toggles maximization. Each show and
 * resize places the buttons and the resize frame again.
 */
#include "shell/frm_pomoc.h"

#include "data/procedury_wspolne.h"
#include "forms/look.h"
#include "platform/shell/program_folder.h"
#include "shell/frm_glowna.h"
#include "shell/obrazki_glowne.h"

#include <QApplication>
#include <QMouseEvent>

namespace davevo {

// The main window sets this. PokazPomoc does nothing while it is null, and the destructor resets
// it only when it still points at the window being destroyed.
TfrmHelpShow* OknoPomocy = nullptr;

namespace {

// The frame thickness handed to UlozKrawedzie each time UlozPrzyciski lays out the window.
constexpr int GruboscRamki = 3;

} // namespace

void PokazPomoc(const QString& temat)
{
    if (OknoPomocy)
        OknoPomocy->ShowHelpWithParameter(temat);
}

TfrmHelpShow::TfrmHelpShow(GospodarzPomocy& glowna, QWidget* owner) : TwzShow(owner), glowna_(glowna)
{
    setObjectName(QStringLiteral("frmHelpShow"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(QStringLiteral("Poradnik"));
    setMinimumSize(820, 550);
    resize(820, 600);

    // The page fills the content area; the guide has no button strip.
    pnlPrzyciski->hide();
    WebBrowser = BrowserHost::fillArea(pnlZawartosc, QStringLiteral("WebBrowser"));
    // External calls from a page arrive in GetPrecis. The second argument is built from the help
    // folder by BrowserHost::pagesInFolder.
    WebBrowser->setExternal([this](const QString& argument) { GetPrecis(argument); },
                            BrowserHost::pagesInFolder(FolderPomocy()));

    btnFullScreen = new TVevavuButton(panTop);
    btnFullScreen->setObjectName(QStringLiteral("btnFullScreen"));
    btnFullScreen->SetPictureOff(ObrazekMaksymalizuj(false));
    btnFullScreen->SetPictureOn(ObrazekMaksymalizuj(true));
    btnFullScreen->setCursor(Qt::PointingHandCursor);
    connect(btnFullScreen, &TVevavuButton::OnClick, this, &TfrmHelpShow::PelnyEkran);
    // Lets eventFilter turn a left double-click on panTop into PelnyEkran and swallow presses
    // there while the window is maximized.
    panTop->installEventFilter(this);

    // The base's frame panels give their names to the resize frame.
    panLeft->setObjectName(QStringLiteral("panRamkaLewa"));
    panRight->setObjectName(QStringLiteral("panRamkaPrawa"));
    panBottom->setObjectName(QStringLiteral("panRamkaDolna"));
    // The eight strips are looked up by these object names. UlozPrzyciski sizes them again after
    // every resize and show.
    krawedzie = UtworzKrawedzie(this, {"panLeft", "panRight", "panTopTop", "panBottom", "panTopLeft", "panTopRight",
                                       "panBottomLeft", "panBottomRight"});
    // A first layout from the initial size. showEvent and resizeEvent repeat it once the real
    // geometry is known.
    UlozPrzyciski();
}

TfrmHelpShow::~TfrmHelpShow()
{
    // Clears the global only when it points here, so destroying some other instance leaves the
    // registered window reachable.
    if (OknoPomocy == this)
        OknoPomocy = nullptr;
}

QString TfrmHelpShow::FolderPomocy() { return ProgramFolder::file(QStringLiteral("help")); }

QString TfrmHelpShow::PlikTematu(const QString& temat)
{
    // A topic must be a bare file name. "a/b" or "a\b" gives an empty path, and Nawiguj then shows
    // the missing-page notice.
    if (temat.isEmpty() || temat.contains(QLatin1Char('/')) || temat.contains(QLatin1Char('\\')))
        return QString();
    // "wstep" becomes "wstep.htm" inside the help folder.
    return PlikWFolderze(FolderPomocy(), temat + QStringLiteral(".htm"));
}

void TfrmHelpShow::ShowHelpWithParameter(const QString& AParameter)
{
    // Stored before navigating, even when the topic turns out to have no page.
    parameter = AParameter;
    if (AParameter == QLatin1String("index")) {
        Nawiguj(QStringLiteral("inne_programy_kerdano"), 0);
    } else if (AParameter == QLatin1String("wstep")) {
        // The 1.5% page first, marked by whether it may offer to insert a KRS
        // now; the introduction is what shows, the 1.5% page one step back.
        const bool zKRS = glowna_.czyWstawiacKRSHelpowy() && glowna_.czyHelpMozeUdostepnicZmianeKrsu();
        // With zKRS true the 1.5% page gets par=0 and the introduction par=1. With zKRS false they
        // get par=1 and par=0.
        Nawiguj(QStringLiteral("deklaracje_podatkowe_pit_28a"), zKRS ? 0 : 1);
        // Lets the first load be handled before the second one is requested.
        QApplication::processEvents();
        Nawiguj(QStringLiteral("wstep"), zKRS ? 1 : 0);
    } else {
        // An empty topic falls back to the introduction, the same page "wstep" ends on.
        Nawiguj(AParameter.isEmpty() ? QStringLiteral("wstep") : AParameter, 0);
    }
    // Called even when the window is already visible, so a new topic also brings it to the front.
    show();
    raise();
    activateWindow();
}

void TfrmHelpShow::Nawiguj(const QString& temat, int akapit)
{
    const QString plik = PlikTematu(temat);
    // The notice below shows both when no file path was produced and when showLocalPage reports
    // failure.
    if (!plik.isEmpty() && WebBrowser->showLocalPage(plik, QStringLiteral("par=") + QString::number(akapit)))
        return;
    // The topic is HTML-escaped because it is inserted into the notice's markup.
    WebBrowser->showText(QStringLiteral("<h2 style=\"color:#132852\">Poradnik</h2>"
                                        "<p>Poradnik nie zawiera strony „%1”.</p>"
                                        "<p>Strony poradnika znajdują się w folderze <b>help</b> programu; "
                                        "jeśli go brakuje, zainstaluj program ponownie.</p>")
                             .arg(temat.toHtmlEscaped()));
}

QString TfrmHelpShow::GetPrecis(const QString& ProgID)
{
    // Hidden before the host is called, so the window is already gone while the declaration takes
    // the number.
    hide();
    QStringList czesci;
    PodzielTekst(ProgID, QLatin1Char('.'), czesci);
    // "abc.123 " splits into two parts and hands on "123". "abc" or "a.b.c" hands on an empty
    // string.
    glowna_.przepiszKRSHelpowy(czesci.size() == 2 ? czesci[1].trimmed() : QString());
    return ProgID;
}

void TfrmHelpShow::PelnyEkran()
{
    // A minimized window is left alone. Only normal and maximized states toggle.
    if (windowState() & Qt::WindowMinimized)
        return;
    if (windowState() & Qt::WindowMaximized) {
        showNormal();
        return;
    }
    // The window system fits a maximized window to the screen's work area.
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmHelpShow::UlozPrzyciski()
{
    UstawPrzyciskZamknij();
    // Sits 6 px left of the close button and is centred vertically: a 30 px panel with a 20 px
    // button gives y = 5.
    btnFullScreen->move(btnClose->x() - 6 - btnFullScreen->width(), (panTop->height() - btnFullScreen->height()) / 2);
    UlozKrawedzie(krawedzie, GruboscRamki);
}

void TfrmHelpShow::resizeEvent(QResizeEvent* event)
{
    // The base handles the resize first, so the close button's position that UlozPrzyciski reads
    // is current.
    TwzShow::resizeEvent(event);
    UlozPrzyciski();
}

void TfrmHelpShow::showEvent(QShowEvent* event)
{
    TwzShow::showEvent(event);
    UlozPrzyciski();
}

bool TfrmHelpShow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == panTop) {
        if (event->type() == QEvent::MouseButtonDblClick &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            PelnyEkran();
            // Consumed, so the base filter never sees the double-click.
            return true;
        }
        // A maximized window stays where it is.
        if (event->type() == QEvent::MouseButtonPress && (windowState() & Qt::WindowMaximized))
            return true;
    }
    // Every other event, and every event on other watched objects, goes to the base filter.
    return TwzShow::eventFilter(watched, event);
}

} // namespace davevo
