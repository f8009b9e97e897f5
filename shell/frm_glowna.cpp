/*
 * Builds, lays out and wires the program's frameless main window: title bar, menu bar,
 * start-screen tiles, an optional banner strip and the footer. The constructor builds every
 * control through FormCreate. It also sets up the shared drop-down editors and wizard looks, and
 * points two static hooks of the support-mail and receipt windows at this window; the destructor
 * clears all of these again. Layout is computed by hand. UlozOkno places the bands from the window
 * size and then calls the footer, menu-button and tile placers; it runs again on resize, header
 * change and tile choice. The first show runs FormShow once, ending with the login window, whose
 * refusal quits the program.
 */
#include "shell/frm_glowna.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "data/procedury_wspolne.h"
#include "efiling/frm_upo.h"
#include "efiling/frm_wyslij_dane_do_producenta.h"
#include "forms/look.h"
#include "forms/vxt_preview.h"
#include "platform/shell/program_folder.h"
#include "shell/frm_aktualizacja.h"
#include "shell/frm_kursy_walut.h"
#include <QPlainTextEdit>
#include "shell/frm_rodo.h"
#include "shell/frm_splash.h"
#include "shell/printing/frm_druk_duplex.h"
#include "shell/printing/frm_irb.h"
#include "shell/obrazki_glowne.h"
#include "wizard/drop_down.h"
#include "wizard/frm_kreator_grafika.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QUrlQuery>
#include <QWindow>

namespace davevo {

// The program-wide main window pointer. The destructor clears it only when it still points to the
// window being destroyed.
TfrmGlowna* frmGlowna = nullptr;

namespace {

// Pixel sizes of the window's bands. UlozOkno stacks title bar, menu bar, content, optional banner
// strip and footer from these values, and each band's contents are centred vertically within its
// height.
constexpr int WysokoscPaskaTytulu = 30;
constexpr int GruboscKrawedzi = 4;
constexpr int WysokoscPaskaMenu = 72;
constexpr int WysokoscStopki = 64;
constexpr int WysokoscPaskaBanerow = 64;
constexpr int WysokoscBanera = 60;
// The width of every full tile and of the tile panel itself. UlozPrzyciskiGlowne centres that
// panel in the content area using this value.
constexpr int SzerokoscKafelka = 480;
constexpr int WysokoscKafelka = 78;
constexpr int OdstepKafelkow = 10;
constexpr int WysokoscPrzyciskuMenu = 58;

// Used by UstawNaglowek for the header text when global_czyPosiadamAktualnaWersje is false.
const QColor KolorNaglowkaNieaktualnego = KolorWindows(3436263); // red 231, green 111, blue 52

// A panel painted with a vertical gradient and an optional line at one edge.
class PanelGradientu : public QWidget {
public:
    // An invalid default line colour means no edge line is drawn. liniaNaDole picks the bottom
    // edge (true) or the top edge (false).
    PanelGradientu(QColor gora, QColor dol, QWidget* parent, QColor linia = QColor(), bool liniaNaDole = true)
        : QWidget(parent), gora_(gora), dol_(dol), linia_(linia), liniaNaDole_(liniaNaDole) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        WypelnijPionowo(p, rect(), gora_, dol_);
        if (linia_.isValid()) {
            p.setPen(linia_);
            // The bottom line sits at height() - 1 so that it falls inside the widget.
            const int y = liniaNaDole_ ? height() - 1 : 0;
            p.drawLine(0, y, width(), y);
        }
    }

private:
    QColor gora_, dol_, linia_;
    bool liniaNaDole_;
};

// Makes a menu-bar button with 32-pixel off and on icons and the fixed menu-button height. Its
// width is computed from the caption's bold Tahoma 13 width.
TVevavuSCPanel* przyciskMenu(QWidget* rodzic, const QString& nazwa, const QString& napis, Ikona ikona) {
    auto* przycisk = new TVevavuSCPanel(rodzic);
    przycisk->setObjectName(nazwa);
    przycisk->SetCaption(napis);
    przycisk->SetPictureOff(ObrazekIkony(ikona, 32));
    przycisk->SetPictureOn(ObrazekIkony(ikona, 32, true));
    // Wide enough for the icon and the caption on one line.
    const QFontMetrics miary(CzcionkaPiksele(RodzinaTahoma(), 13, true));
    // Width is max(96, 60 + text width), where 60 is 6 + 32 + 8 + 14 of padding and icon. A
    // caption 40 pixels wide gives 100; one 20 pixels wide is raised to 96.
    przycisk->resize(std::max(96, 6 + 32 + 8 + miary.horizontalAdvance(napis) + 14), WysokoscPrzyciskuMenu);
    przycisk->Loaded();
    return przycisk;
}

// Makes a start-screen tile with 48-pixel icons, a caption and a description. The width defaults
// to a full tile; the two half tiles of pnlKestrum pass a smaller width.
TVevavuSCPanel* kafelek(QWidget* rodzic, const QString& nazwa, const QString& napis, const QString& opis,
                        Ikona ikona, int szerokosc = SzerokoscKafelka) {
    auto* k = new TVevavuSCPanel(rodzic);
    k->setObjectName(nazwa);
    k->SetCaption(napis);
    k->SetDescription(opis);
    k->SetPictureOff(ObrazekIkony(ikona, 48));
    k->SetPictureOn(ObrazekIkony(ikona, 48, true));
    k->SetBorders(1, 0, 0);
    k->resize(szerokosc, WysokoscKafelka);
    k->Loaded();
    return k;
}

// Footer buttons start hidden. ustawMenuDolne decides which ones show and where they go.
TVevavuButton* przyciskStopki(QWidget* rodzic, const QString& nazwa, const QString& napis, int szerokosc) {
    TVevavuButton* b = PrzyciskZNapisem(rodzic, nazwa, napis, szerokosc, 30);
    b->hide();
    return b;
}

// The disabled face is a grey copy of the normal picture, so a disabled image button keeps its
// shape.
TVevavuButton* przyciskObrazka(QWidget* rodzic, const QString& nazwa, const QImage& normalny, const QImage& jasny) {
    auto* b = new TVevavuButton(rodzic);
    b->setObjectName(nazwa);
    b->SetPictureOff(normalny);
    b->SetPictureOn(jasny);
    b->SetPictureDisabled(SzaraKopia(normalny));
    return b;
}

// The folder of optional partner, logo and banner images. Files are taken from it only through
// PlikWFolderze.
QString folderObrazkow() { return ProgramFolder::file(QStringLiteral("img")); }

} // namespace

QString NazwaProgramu() { return QStringLiteral("davevo"); }

// Gives the button the three faces RysujPrzyciskZNapisem draws for the caption and size, plus a
// pointing-hand cursor.
TVevavuButton* PrzyciskZNapisem(QWidget* rodzic, const QString& nazwa, const QString& napis, int szerokosc,
                                int wysokosc) {
    auto* b = new TVevavuButton(rodzic);
    b->setObjectName(nazwa);
    const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(napis, szerokosc, wysokosc);
    b->SetPictureOff(twarze.wylaczony);
    b->SetPictureOn(twarze.wlaczony);
    b->SetPictureDisabled(twarze.nieaktywny);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Returns the x of each button, 10 pixels apart. The start is half of the panel width left after
// the buttons' widths alone. For widths {94, 94} in a 400-pixel panel: sum 188, start 106,
// positions 106 and 210. Empty input gives an empty result.
QVector<int> PozycjePrzyciskowStopki(const QVector<int>& szerokosci, int szerokoscPanelu) {
    int suma = 0;
    for (int s : szerokosci)
        suma += s;
    QVector<int> pozycje;
    int x = (szerokoscPanelu - suma) / 2;
    for (int s : szerokosci) {
        pozycje << x;
        x += s + 10;
    }
    return pozycje;
}

// Returns the canonical path of an existing file only when it resolves to somewhere inside the
// folder; otherwise it returns an empty string. A blank name, a missing folder or a missing file
// gives empty, and so does a name like "../x.pdf" that resolves outside.
QString PlikWFolderze(const QString& folder, const QString& nazwa) {
    if (nazwa.trimmed().isEmpty())
        return QString();
    const QFileInfo katalog(folder);
    const QFileInfo plik(QDir(folder).filePath(nazwa));
    if (!katalog.isDir() || !plik.isFile())
        return QString();
    // The trailing slash keeps a sibling folder whose name merely starts with the folder's name
    // (such as "img2" against "img") from passing the prefix test.
    const QString wnetrze = katalog.canonicalFilePath() + QLatin1Char('/');
    const QString sciezka = plik.canonicalFilePath();
    return sciezka.startsWith(wnetrze) ? sciezka : QString();
}

// --- window edges -----------------------------------------------------------

KrawedzOkna::KrawedzOkna(Qt::Edges krawedzie, QWidget* parent) : QWidget(parent), krawedzie_(krawedzie) {
    // The cursor follows the edge combination: diagonal for corners, horizontal or vertical for
    // sides. An empty edge set, as the title bar uses, keeps the default cursor.
    if (krawedzie_ == (Qt::LeftEdge | Qt::TopEdge) || krawedzie_ == (Qt::RightEdge | Qt::BottomEdge))
        setCursor(Qt::SizeFDiagCursor);
    else if (krawedzie_ == (Qt::RightEdge | Qt::TopEdge) || krawedzie_ == (Qt::LeftEdge | Qt::BottomEdge))
        setCursor(Qt::SizeBDiagCursor);
    else if (krawedzie_ == Qt::LeftEdge || krawedzie_ == Qt::RightEdge)
        setCursor(Qt::SizeHorCursor);
    else if (krawedzie_ == Qt::TopEdge || krawedzie_ == Qt::BottomEdge)
        setCursor(Qt::SizeVerCursor);
}

// Edges do nothing while the window is maximised.
bool KrawedzOkna::CzyAktywna() const { return !(window()->windowState() & Qt::WindowMaximized); }

// Presses that are not left presses, or that come while the window is maximised, are ignored so
// they pass on to the parent. An empty edge set starts a system move instead of a resize, which is
// how PasekGlowny drags the window.
void KrawedzOkna::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !CzyAktywna()) {
        event->ignore();
        return;
    }
    QWindow* okno = window()->windowHandle();
    if (!okno)
        return;
    if (krawedzie_)
        okno->startSystemResize(krawedzie_);
    else
        okno->startSystemMove();
}

// Makes the eight strips in a fixed order: left, right, top, bottom, then the top-left, top-right,
// bottom-left and bottom-right corners. UlozKrawedzie indexes by this order, and the names array
// must follow it too.
std::array<KrawedzOkna*, 8> UtworzKrawedzie(QWidget* okno, const std::array<const char*, 8>& nazwy) {
    const Qt::Edges lewa = Qt::LeftEdge, prawa = Qt::RightEdge, gora = Qt::TopEdge, dol = Qt::BottomEdge;
    const Qt::Edges rodzaje[8] = {lewa, prawa, gora, dol, gora | lewa, gora | prawa, dol | lewa, dol | prawa};
    std::array<KrawedzOkna*, 8> krawedzie{};
    for (int i = 0; i < 8; ++i) {
        krawedzie[i] = new KrawedzOkna(rodzaje[i], okno);
        krawedzie[i]->setObjectName(QString::fromLatin1(nazwy[i]));
    }
    return krawedzie;
}

// Sides leave room for k-by-k corner squares. For a 1200 x 780 window with k = 4, the left strip
// is (0, 4, 4, 772) and the bottom-right corner is (1196, 776, 4, 4). Raising the strips keeps
// them above the bands laid out beneath them.
void UlozKrawedzie(const std::array<KrawedzOkna*, 8>& krawedzie, int k) {
    // Every strip's parent is taken to be the window that the first strip belongs to.
    const QWidget* okno = krawedzie[0]->parentWidget();
    const int w = okno->width(), h = okno->height();
    krawedzie[0]->setGeometry(0, k, k, h - 2 * k);
    krawedzie[1]->setGeometry(w - k, k, k, h - 2 * k);
    krawedzie[2]->setGeometry(k, 0, w - 2 * k, k);
    krawedzie[3]->setGeometry(k, h - k, w - 2 * k, k);
    krawedzie[4]->setGeometry(0, 0, k, k);
    krawedzie[5]->setGeometry(w - k, 0, k, k);
    krawedzie[6]->setGeometry(0, h - k, k, k);
    krawedzie[7]->setGeometry(w - k, h - k, k, k);
    for (KrawedzOkna* kr : krawedzie)
        kr->raise();
}

// A KrawedzOkna with no edges, so a left press on the title bar moves the window.
PasekGlowny::PasekGlowny(QWidget* parent) : KrawedzOkna(Qt::Edges(), parent) {}

void PasekGlowny::paintEvent(QPaintEvent*) {
    QPainter p(this);
    WypelnijPionowo(p, rect(), kolory::Ramka.lighter(112), kolory::Ramka);
}

// Connected by the main window to PrzelaczMaksymalizacje, so a double click on the title bar
// toggles maximising.
void PasekGlowny::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Q_EMIT PodwojneKlikniecie();
}

// Emits OnClick only when the left button is released inside the label, so dragging off the label
// cancels the click. The base handler still runs afterwards.
void KlikalnaEtykieta::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT OnClick();
    QLabel::mouseReleaseEvent(event);
}

// --- creation ---------------------------------------------------------------

TfrmGlowna::TfrmGlowna(HttpClient& http, QWidget* parent) : TwzForma(parent), http_(http) {
    // The window is frameless, so the title bar, its buttons and the KrawedzOkna strips provide
    // moving, resizing and the min/max/close actions.
    setObjectName(QStringLiteral("frmGlowna"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint);
    setMinimumSize(900, 620);
    resize(1200, 780);
    // FormCreate runs before the shared editors and wizard looks are made.
    FormCreate();
    // The drop-down editors of itemised amounts and counts every field shares.
    UtworzEdytoryRozwijane();
    // The looks every wizard step copies.
    UtworzKreatorGrafika();
    // The support mail names the open set's method.
    TfrmWyslijDaneDoProducenta::MetodaKreatora = [this] { return kreator_ ? kreator_->Metoda() : kmNieznana; };
    // The receipt window's "Wyślij dane do sprawdzenia" opens the support mail.
    TfrmUPOShow::WyslijDaneDoProducenta = [this](QWidget* wlasciciel, const QString& trescBledu) {
        // A fresh support-mail window is made on the stack for each request, shown modally with
        // the receipt window as its owner, and given the error text.
        TfrmWyslijDaneDoProducenta okno(http_, wlasciciel);
        okno.memoBlad->setPlainText(trescBledu);
        okno.ShowModal();
    };
}

// Releases the wizard and the shared editors and looks, then clears the two static hooks. Both
// hooks capture this window and must not outlive it.
TfrmGlowna::~TfrmGlowna() {
    zwolnijKreatora();
    ZwolnijEdytoryRozwijane();
    ZwolnijKreatorGrafika();
    TfrmWyslijDaneDoProducenta::MetodaKreatora = nullptr;
    TfrmUPOShow::WyslijDaneDoProducenta = nullptr;
    if (frmGlowna == this)
        frmGlowna = nullptr;
}

// Builds the window in a fixed order. Controls come before options because options set checkboxes
// and menu visibility. Images come before UlozOkno because their sizes drive the layout.
void TfrmGlowna::FormCreate() {
    // 1. A fresh run state.
    static_cast<RunState&>(*this) = RunState{};

    // 2. Controls, then the set-name label cleared.
    UtworzPasekTytulu();
    UtworzPasekMenu();
    UtworzZawartosc();
    UtworzStopke();
    UtworzMenuPomocy();
    lblZestaw->clear();

    // 3. Hints: Arial 10, up for a minute.
    QToolTip::setFont(CzcionkaPiksele(RodzinaArial(), 13));

    // 4. Options.
    WczytajOpcje();
    // The checkbox starts from the saved option; clicking it saves the option again straight away.
    cbStosujNoweParametry->setChecked(opcje_stosujNoweParametry);
    // The OPP dictionary update shows only when the KRS kind option is "wiele" and either no KRS
    // list is in use or the option opcje_oppMorowyKRSCzyDodatkowaPozycjaSwobodna is set.
    mnuAktualizujOPP->setVisible(opcje_oppRodzajKRS == QLatin1String("wiele") &&
                                 (!opcje_oppCzyListaKRS || opcje_oppMorowyKRSCzyDodatkowaPozycjaSwobodna));

    // 5. The caption is the application title of this moment: the program
    // file's name (the title with the tax year is set after the window exists).
    setWindowTitle(QCoreApplication::applicationName());

    // 6. The program's version texts.
    WersjaProgramu = WersjaPliku(QString(), QStringLiteral("%d.%d.%d.%d"));
    QStringList czesci;
    PodzielTekst(WersjaProgramu, QLatin1Char('.'), czesci);
    czesci.removeLast();
    WersjaProgramuKrotka = czesci.join(QLatin1Char('.'));

    // 7. Header line; the updates menu is shown.
    UstawNaglowek();
    mnuAktualizacje->menuAction()->setVisible(true);

    // 9. The open set's first-time lists start empty.
    global_czyWykrytoZmiany = false;
    global_krokiZainicjowanePierwszyRaz.clear();
    global_deklaracjeZainicjowanePierwszyRaz.clear();

    // 10. Top buttons, partner image, banners and logos.
    PrzygotujObrazki();
    // The first layout pass, once every control and image exists. FormShow runs further passes
    // once the window is shown.
    UlozOkno();

    // The guide's window, hidden until a topic is asked for.
    OknoPomocy = new TfrmHelpShow(*this, this);
    // The duplex printing window is handed PokazPomoc for its help requests.
    TfrmDrukDuplex::UstawPokazPomoc(PokazPomoc);

    // The set commands, and the first run of this tax year reported.
    PodlaczPolecenia();
    tyknijPierwszeUruchomienie();
}

// Builds the title bar: program mark, clickable header, set-name label, the minimise, maximise and
// close buttons, and the eight resize strips.
void TfrmGlowna::UtworzPasekTytulu() {
    pnlTytul = new PasekGlowny(this);
    pnlTytul->setObjectName(QStringLiteral("pnlTytul"));
    connect(pnlTytul, &PasekGlowny::PodwojneKlikniecie, this, &TfrmGlowna::PrzelaczMaksymalizacje);

    imgTytul = new QLabel(pnlTytul);
    imgTytul->setObjectName(QStringLiteral("imgTytul"));
    imgTytul->setPixmap(QPixmap::fromImage(ObrazekZnakuProgramu(22)));
    // Letting mouse events pass through means a press or double click on the icon reaches the
    // title bar, which moves or maximises the window.
    imgTytul->setAttribute(Qt::WA_TransparentForMouseEvents);

    lblNaglowek = new KlikalnaEtykieta(pnlTytul);
    lblNaglowek->setObjectName(QStringLiteral("lblNaglowek"));
    lblNaglowek->setFont(CzcionkaPiksele(RodzinaTahoma(), 13, true));
    lblNaglowek->setCursor(Qt::PointingHandCursor);
    // Clicking the header runs the version and options check with neither the message flag nor the
    // force flag set.
    connect(lblNaglowek, &KlikalnaEtykieta::OnClick, this, [this] { SprawdzWersjeIOpcje(false, false); });

    lblZestaw = new QLabel(pnlTytul);
    lblZestaw->setObjectName(QStringLiteral("lblZestaw"));
    lblZestaw->setFont(CzcionkaPiksele(RodzinaTahoma(), 12));
    lblZestaw->setStyleSheet(QStringLiteral("color: #E9F2F9;"));
    lblZestaw->setAttribute(Qt::WA_TransparentForMouseEvents);

    VevavuSCPanel1 = przyciskObrazka(pnlTytul, QStringLiteral("VevavuSCPanel1"), ObrazekMinimalizuj(false),
                                     ObrazekMinimalizuj(true));
    connect(VevavuSCPanel1, &TVevavuButton::OnClick, this, &QWidget::showMinimized);
    btnFullScreen = przyciskObrazka(pnlTytul, QStringLiteral("btnFullScreen"), ObrazekMaksymalizuj(false),
                                    ObrazekMaksymalizuj(true));
    connect(btnFullScreen, &TVevavuButton::OnClick, this, &TfrmGlowna::PrzelaczMaksymalizacje);
    btnClose = przyciskObrazka(pnlTytul, QStringLiteral("btnClose"), ObrazekZamknij(false), ObrazekZamknij(true));
    connect(btnClose, &TVevavuButton::OnClick, this, &QWidget::close);

    // Names in the same order as the edge kinds that UtworzKrawedzie makes.
    krawedzie = UtworzKrawedzie(this, {"panKrawedzLewa", "panKrawedzPrawa", "panKrawedzGorna", "panKrawedzDolna",
                                       "panRogLewyGorny", "panRogPrawyGorny", "panRogLewyDolny", "panRogPrawyDolny"});
}

// Builds the menu bar: the year logo, seven drop-down buttons, and at the right edge either the
// partner image or the search box.
void TfrmGlowna::UtworzPasekMenu() {
    pnlMenu = new PanelGradientu(Qt::white, kolory::PasekPrzyciskow, this, kolory::Ramka.lighter(130));
    pnlMenu->setObjectName(QStringLiteral("pnlMenu"));

    imgRokLogo = new QLabel(pnlMenu);
    imgRokLogo->setObjectName(QStringLiteral("imgRokLogo"));
    imgRokLogo->setPixmap(QPixmap::fromImage(ObrazekRokLogo(RokPodatkowy, 176, WysokoscPaskaMenu)));
    // The logo's 186-pixel width is also the x where UlozPrzyciskiMenu places the first menu
    // button.
    imgRokLogo->resize(186, WysokoscPaskaMenu);

    btnPomoc = przyciskMenu(pnlMenu, QStringLiteral("btnPomoc"), QStringLiteral("Pomoc"), Ikona::Pomoc);
    btnNowy = przyciskMenu(pnlMenu, QStringLiteral("btnNowy"), QStringLiteral("Nowy"), Ikona::Nowy);
    btnOtworz = przyciskMenu(pnlMenu, QStringLiteral("btnOtworz"), QStringLiteral("Otwórz"), Ikona::Otworz);
    btnZapisz = przyciskMenu(pnlMenu, QStringLiteral("btnZapisz"), QStringLiteral("Zapisz"), Ikona::Zapisz);
    btnEDeklaracje = przyciskMenu(pnlMenu, QStringLiteral("btnEDeklaracje"), QStringLiteral("e-Deklaracje"),
                                  Ikona::EDeklaracje);
    btn1procent = przyciskMenu(pnlMenu, QStringLiteral("btn1procent"), QStringLiteral("1,5% dla OPP"),
                               Ikona::JedenProcent);
    btnDlaPracodawcy = przyciskMenu(pnlMenu, QStringLiteral("btnDlaPracodawcy"), QStringLiteral("Dla pracodawcy"),
                                    Ikona::Pracodawca);

    imagePelornBelka = new KlikalnaEtykieta(pnlMenu);
    imagePelornBelka->setObjectName(QStringLiteral("imagePelornBelka"));
    // The partner image opens its link only when the options give one.
    connect(imagePelornBelka, &KlikalnaEtykieta::OnClick, this, [this] {
        if (!opcje_linkLogoPartnerBelka.isEmpty())
            odpalLink(opcje_linkLogoPartnerBelka);
    });

    btnSearch = new QLineEdit(pnlMenu);
    btnSearch->setObjectName(QStringLiteral("btnSearch"));
    // "Szukaj" serves as placeholder text. eventFilter clears it on a press and puts it back when
    // focus leaves an empty box.
    btnSearch->setText(QStringLiteral("Szukaj"));
    btnSearch->setFont(CzcionkaPiksele(RodzinaTahoma(), 13));
    btnSearch->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #9DB9D5; border-radius: 12px;"
                                            " padding: 3px 10px; background: white; color: #132852; }"));
    btnSearch->resize(210, 28);
    // Click-only focus keeps the Tab key from landing in the search box.
    btnSearch->setFocusPolicy(Qt::ClickFocus);
    btnSearch->installEventFilter(this);
    connect(btnSearch, &QLineEdit::returnPressed, this, &TfrmGlowna::WyszukajNaStronie);
}

// Builds the start screen on the content panel: decoration, greeting, tile panel and the hidden
// banner strip.
void TfrmGlowna::UtworzZawartosc() {
    pnlZawartosc = new PanelGradientu(kolory::Tlo, QColor(0xD9, 0xE7, 0xF4), this);
    pnlZawartosc->setObjectName(QStringLiteral("pnlZawartosc"));

    imgPitman1 = new QLabel(pnlZawartosc);
    imgPitman1->setObjectName(QStringLiteral("imgPitman1"));
    imgPitman1->setPixmap(QPixmap::fromImage(ObrazekPitman(200, 220)));
    imgPitman1->resize(200, 220);

    lblPowitanie = new QLabel(pnlZawartosc);
    lblPowitanie->setObjectName(QStringLiteral("lblPowitanie"));
    lblPowitanie->setTextFormat(Qt::RichText);
    lblPowitanie->setAlignment(Qt::AlignCenter);
    lblPowitanie->setText(QStringLiteral("<div style='color:#132852; font-size:22px; font-weight:bold'>"
                                         "Rozlicz PIT za %1 rok</div>"
                                         "<div style='color:#3782BF; font-size:14px'>Wybierz, jak chcesz "
                                         "przygotować swoje zeznanie</div>")
                              .arg(RokPodatkowy));
    lblPowitanie->setFont(CzcionkaPiksele(RodzinaTahoma(), 14));

    panelPrzyciskiGlowne = new QWidget(pnlZawartosc);
    panelPrzyciskiGlowne->setObjectName(QStringLiteral("panelPrzyciskiGlowne"));

    panStosujWedlugZasad = new QWidget(panelPrzyciskiGlowne);
    panStosujWedlugZasad->setObjectName(QStringLiteral("panStosujWedlugZasad"));
    panStosujWedlugZasad->resize(SzerokoscKafelka, 30);
    // Clicking the box saves its state at once through zapiszStosujNoweParametry.
    cbStosujNoweParametry = new QCheckBox(QStringLiteral("Stosuj według zasad obowiązujących w 2025 roku"),
                                          panStosujWedlugZasad);
    cbStosujNoweParametry->setObjectName(QStringLiteral("cbStosujNoweParametry"));
    cbStosujNoweParametry->move(8, 6);
    connect(cbStosujNoweParametry, &QCheckBox::clicked, this,
            [this](bool zaznaczone) { zapiszStosujNoweParametry(*this, zaznaczone); });

    pnlNowyZestaw = kafelek(panelPrzyciskiGlowne, QStringLiteral("pnlNowyZestaw"),
                            QStringLiteral("Rozlicz się z kreatorem"),
                            QStringLiteral("Odpowiedz na proste pytania, a program sam wybierze formularze, "
                                           "załączniki i ulgi"),
                            Ikona::Kreator);
    pnlAktywne = kafelek(panelPrzyciskiGlowne, QStringLiteral("pnlAktywne"),
                         QStringLiteral("Wypełnij formularze samodzielnie"),
                         QStringLiteral("Aktywne formularze PIT z obliczeniami i sprawdzaniem poprawności"),
                         Ikona::Aktywne);
    pnlTwojPit = kafelek(panelPrzyciskiGlowne, QStringLiteral("pnlTwojPit"),
                         QStringLiteral("Pobierz dane z Twojego e-PIT"),
                         QStringLiteral("Wczytaj dane przygotowane przez Ministerstwo Finansów"), Ikona::TwojPit);

    pnlKestrum = new QWidget(panelPrzyciskiGlowne);
    pnlKestrum->setObjectName(QStringLiteral("pnlKestrum"));
    pnlKestrum->resize(SzerokoscKafelka, WysokoscKafelka);
    // Two half tiles share one row: (480 - 10) / 2 = 235 each, the second at x 245, so the row
    // ends at 480 like a full tile.
    const int polowa = (SzerokoscKafelka - OdstepKafelkow) / 2;
    pnlImportMasowy = kafelek(pnlKestrum, QStringLiteral("pnlImportMasowy"), QStringLiteral("Import masowy"),
                              QStringLiteral("PIT-37 i PIT/O z plików"), Ikona::ImportMasowy, polowa);
    pnlWysylkaMasowa = kafelek(pnlKestrum, QStringLiteral("pnlWysylkaMasowa"), QStringLiteral("Wysyłka masowa"),
                               QStringLiteral("Wiele e-deklaracji naraz"), Ikona::WysylkaMasowa, polowa);
    pnlWysylkaMasowa->move(polowa + OdstepKafelkow, 0);

    pnlOtworz = kafelek(panelPrzyciskiGlowne, QStringLiteral("pnlOtworz"),
                        QStringLiteral("Otwórz zapisany zestaw deklaracji"),
                        QStringLiteral("Wróć do rozliczenia, które zostało zapisane wcześniej"), Ikona::Otworz);

    // The banner strip belongs to the window, not the content panel. It stays hidden until
    // ustawMenuDolne finds at least one banner; UlozOkno then takes its height from the content.
    pnlBannerSpons = new PanelGradientu(Qt::white, kolory::Tlo, this, kolory::Ramka.lighter(150), false);
    pnlBannerSpons->setObjectName(QStringLiteral("pnlBannerSpons"));
    pnlBannerSpons->hide();
}

// Builds the footer: the maker's advert on the left, the centred set commands, and on the right
// either the logo pair or the Rovex advert.
void TfrmGlowna::UtworzStopke() {
    pnlStopka = new PanelGradientu(kolory::PasekPrzyciskow, QColor(0xC3, 0xD5, 0xE8), this,
                                   kolory::Ramka.lighter(130), false);
    pnlStopka->setObjectName(QStringLiteral("pnlStopka"));

    btnReklamaVadedivu = przyciskObrazka(pnlStopka, QStringLiteral("btnReklamaVadedivu"),
                                         ObrazekReklamyProducenta(230, 52), ObrazekReklamyProducenta(230, 52, true));
    // The advert opens the maker's /programy page, with the tax year and a "from" marker added,
    // unless the distribution option turns the link off.
    connect(btnReklamaVadedivu, &TVevavuButton::OnClick, this, [this] {
        if (!opcje_czyBezLinkaLogoVevavu)
            odpalInfoLink(StronaProducenta(QStringLiteral("/programy")).toString());
    });

    pnlStopkaCenter = new QWidget(pnlStopka);
    pnlStopkaCenter->setObjectName(QStringLiteral("pnlStopkaCenter"));
    // The set commands come with the wizard; until a set is open they stay hidden.
    btnWstecz = przyciskStopki(pnlStopkaCenter, QStringLiteral("btnWstecz"), QStringLiteral("« Wstecz"), 94);
    btnDalej = przyciskStopki(pnlStopkaCenter, QStringLiteral("btnDalej"), QStringLiteral("Dalej »"), 94);
    btnWroc = przyciskStopki(pnlStopkaCenter, QStringLiteral("btnWroc"), QStringLiteral("« Wróć do kreatora"), 150);
    btnSprawdz = przyciskStopki(pnlStopkaCenter, QStringLiteral("btnSprawdz"), QStringLiteral("Sprawdź"), 94);
    btnWydruk = przyciskStopki(pnlStopkaCenter, QStringLiteral("btnWydruk"), QStringLiteral("Drukuj / PDF"), 129);
    btnEdeklaracjeBottom = przyciskStopki(pnlStopkaCenter, QStringLiteral("btnEdeklaracjeBottom"),
                                          QStringLiteral("Wyślij e-deklarację"), 169);

    // Holds logos 3 and 4. PrzygotujObrazki sizes it and WybierzKafelki hides it when the Rovex
    // advert shows.
    pnlLogo3_4 = new QWidget(pnlStopka);
    pnlLogo3_4->setObjectName(QStringLiteral("pnlLogo3_4"));
    imgOpcje_logo3 = new KlikalnaEtykieta(pnlLogo3_4);
    imgOpcje_logo3->setObjectName(QStringLiteral("imgOpcje_logo3"));
    imgOpcje_logo4 = new KlikalnaEtykieta(pnlLogo3_4);
    imgOpcje_logo4->setObjectName(QStringLiteral("imgOpcje_logo4"));
    connect(imgOpcje_logo3, &KlikalnaEtykieta::OnClick, this, [this] {
        if (!opcje_linkLogoProgram.isEmpty())
            odpalLink(opcje_linkLogoProgram);
    });
    connect(imgOpcje_logo4, &KlikalnaEtykieta::OnClick, this, [this] {
        if (!opcje_linkLogoProgram2.isEmpty())
            odpalLink(opcje_linkLogoProgram2);
    });

    btnReklamaRovex = przyciskObrazka(pnlStopka, QStringLiteral("btnReklamaRovex"), ObrazekReklamyRovex(230, 52),
                                      ObrazekReklamyRovex(230, 52, true));
    btnReklamaRovex->setCursor(Qt::PointingHandCursor);
    // Hidden until WybierzKafelki finds global_reklamaRovexTryb equal to 1.
    btnReklamaRovex->hide();
    connect(btnReklamaRovex, &TVevavuButton::OnClick, this, [this] {
        // Does nothing when StronaRovex yields an empty address. Otherwise setQuery replaces any
        // query with the tax year.
        QUrl adres = StronaRovex(QString());
        if (adres.isEmpty())
            return;
        adres.setQuery(QStringLiteral("rok=%1").arg(RokPodatkowy));
        Services::urls().openUrl(adres);
    });
}

// Builds the help drop-down (guide, legal texts, updates, dictionaries and account commands) and
// the menus of the New, e-filing and employer buttons.
void TfrmGlowna::UtworzMenuPomocy() {
    acPomoc = new QMenu(this);
    acPomoc->setObjectName(QStringLiteral("acPomoc"));
    btnPomoc->SetDropdownMenu(acPomoc);

    connect(acPomoc->addAction(QStringLiteral("Poradnik")), &QAction::triggered, this,
            [] { PokazPomoc(QStringLiteral("wstep")); });

    mnuPrzepisy = acPomoc->addMenu(QStringLiteral("Przepisy prawne"));
    mnuPrzepisy->setObjectName(QStringLiteral("mnuPrzepisy"));
    // Each non-null pair is a help file name and its menu caption; a null pair adds a separator.
    const QPair<const char*, const char*> przepisy[] = {
        {"przepisy_PIT36", "Instrukcja do deklaracji PIT-36"},
        {"przepisy_PIT36S", "Instrukcja do deklaracji PIT-36S"},
        {"przepisy_PIT36L", "Instrukcja do deklaracji PIT-36L"},
        {"przepisy_PIT36LS", "Instrukcja do deklaracji PIT-36LS"},
        {"przepisy_PIT37", "Instrukcja do deklaracji PIT-37"},
        {"przepisy_PIT38", "Instrukcja do deklaracji PIT-38"},
        {"przepisy_PIT39", "Instrukcja do deklaracji PIT-39"},
        {nullptr, nullptr},
        {"przepisy_PITD", "Instrukcja do załącznika PIT/D"},
        {"przepisy_PITO", "Instrukcja do załącznika PIT/O"},
        {nullptr, nullptr},
        {"przepisy_PD", "Ustawa o podatku dochodowym od osób fizycznych"},
    };
    for (const auto& [nazwa, napis] : przepisy) {
        if (!nazwa) {
            mnuPrzepisy->addSeparator();
            continue;
        }
        QAction* a = mnuPrzepisy->addAction(QString::fromUtf8(napis));
        a->setObjectName(QString::fromLatin1(nazwa));
        // The name is captured as its own QString, so each action opens its own file through
        // OtworzPrzepis.
        connect(a, &QAction::triggered, this, [this, n = QString::fromLatin1(nazwa)] { OtworzPrzepis(n); });
    }

    mnuAktualizacje = acPomoc->addMenu(QStringLiteral("Aktualizacje programu"));
    mnuAktualizacje->setObjectName(QStringLiteral("mnuAktualizacje"));
    // The check shows its message flag set and is not forced. The next item forces the update
    // instead.
    connect(mnuAktualizacje->addAction(QStringLiteral("Sprawdź aktualizację automatyczną")), &QAction::triggered,
            this, [this] { SprawdzWersjeIOpcje(true, false); });
    connect(mnuAktualizacje->addAction(QStringLiteral("Wymuś aktualizację automatyczną")), &QAction::triggered,
            this, [this] { SprawdzWersjeIOpcje(false, true); });
    connect(mnuAktualizacje->addAction(QStringLiteral("Aktualizuj program ręcznie")), &QAction::triggered, this,
            [this] {
                // The manual update page opens with the tax year in its query, and only when
                // StronaProducenta gives an address.
                QUrl adres = StronaProducenta(QStringLiteral("/aktualizacja"));
                if (adres.isEmpty())
                    return;
                adres.setQuery(QStringLiteral("rok_podatkowy=%1").arg(RokPodatkowy));
                Services::urls().openUrl(adres);
            });
    mnuAktualizacje->addSeparator();
    // The array index is the dictionary number that AktualizujSlownik passes to InitTabele: 1 is
    // OPP and 5 is postal codes.
    const char* slowniki[11] = {"Aktualizuj US",
                                "Aktualizuj OPP",
                                "Aktualizuj kraje",
                                "Aktualizuj Naczelników US",
                                "Aktualizuj działy specjalne produkcji rolnej",
                                "Aktualizuj kody pocztowe",
                                "Aktualizuj listę kodów PKD",
                                "Aktualizuj listę kodów SFP",
                                "Aktualizuj listę kodów RR",
                                "Aktualizuj listę kodów OR",
                                "Aktualizuj listę walut"};
    for (int i = 0; i < 11; ++i) {
        QAction* a = mnuAktualizacje->addAction(QString::fromUtf8(slowniki[i]));
        connect(a, &QAction::triggered, this, [this, i] { AktualizujSlownik(i); });
        mnuAktualizujSlownik[i] = a;
    }
    // The OPP item is kept separately so that FormCreate can show or hide it by the KRS options.
    mnuAktualizujOPP = mnuAktualizujSlownik[1];
    // The postal-code item is hidden. Items 6 to 9 are both hidden and disabled, so they cannot
    // fire even through their actions.
    mnuAktualizujSlownik[5]->setVisible(false);
    for (int i = 6; i <= 9; ++i) {
        mnuAktualizujSlownik[i]->setVisible(false);
        mnuAktualizujSlownik[i]->setEnabled(false);
    }

    connect(acPomoc->addAction(QStringLiteral("Ostatnie zmiany w programie")), &QAction::triggered, this,
            [] { PokazPomoc(QStringLiteral("ostatnie_zmiany")); });
    connect(acPomoc->addAction(QStringLiteral("Indywidualny Rachunek Podatkowy")), &QAction::triggered, this,
            [this] { OtworzRachunekIRB(QString()); });
    connect(acPomoc->addAction(QStringLiteral("Kursy walut")), &QAction::triggered, this, &TfrmGlowna::PokazKursyWalut);
    mnuDowolnyWyborOPP = acPomoc->addAction(QStringLiteral("Dowolny wybór OPP"));
    connect(mnuDowolnyWyborOPP, &QAction::triggered, this, [] { PokazPomoc(QStringLiteral("inne_operacje")); });
    // The "Dowolny wybór OPP" action is hidden again each time the help menu opens.
    connect(acPomoc, &QMenu::aboutToShow, this, [this] { mnuDowolnyWyborOPP->setVisible(false); });
    acPomoc->addSeparator();
    connect(acPomoc->addAction(QStringLiteral("O programie ") + NazwaProgramu()), &QAction::triggered, this,
            &TfrmGlowna::PokazOProgramie);
    connect(acPomoc->addAction(QStringLiteral("Poznaj program księgowy Rovex")), &QAction::triggered, this,
            &TfrmGlowna::PokazInneProgramy);
    mnuWiadomosci = acPomoc->addAction(QStringLiteral("Wiadomości"));
    mnuWiadomosci->setObjectName(QStringLiteral("mnuWiadomosci"));
    mnuWiadomosci->setVisible(false);
    connect(mnuWiadomosci, &QAction::triggered, this, [this] { SprawdzWiadomosci(false); });
    // The login result goes to PoLogowaniu, where false ends the program.
    connect(acPomoc->addAction(QStringLiteral("Hasła dostępu")), &QAction::triggered, this, [this] {
        const bool zalogowano = TfrmRodoAdmin::showAdminWindow(http_, this);
        PoLogowaniu(zalogowano);
    });
    mnuWyloguj = acPomoc->addAction(QStringLiteral("Wyloguj"));
    mnuWyloguj->setVisible(false); // nobody is logged in
    // After logging out, the header drops the user name and the login window opens again; closing
    // it without logging in ends the program.
    connect(mnuWyloguj, &QAction::triggered, this, [this] {
        TfrmRodoAdmin::Wyloguj();
        UstawNaglowek();
        PoLogowaniu(TfrmRodoAdmin::showLoginWindow(http_, this));
    });

    // The set and e-filing commands; UstawDostepnoscPolecen enables those
    // whose windows exist.
    acEdeklaracje = new QMenu(this);
    // Only the single and mass sending entries are made here. UstawDostepnoscPolecen sets which
    // commands are available.
    acEdeklaracje->setObjectName(QStringLiteral("acEdeklaracje"));
    menuEdeklaracjePojedyncze = acEdeklaracje->addAction(QStringLiteral("Wysyłka pojedyncza"));
    menuEdeklaracjePojedyncze->setObjectName(QStringLiteral("menuEdeklaracjePojedyncze"));
    MenuItem12 = acEdeklaracje->addAction(QStringLiteral("Wysyłka masowa"));
    MenuItem12->setObjectName(QStringLiteral("MenuItem12"));
    btnEDeklaracje->SetDropdownMenu(acEdeklaracje);

    acNowy = new QMenu(this);
    acNowy->setObjectName(QStringLiteral("acNowy"));
    mnuKreatorRozliczenia = acNowy->addAction(QStringLiteral("Kreator rozliczenia"));
    mnuAktywneDeklaracje = acNowy->addAction(QStringLiteral("Aktywne deklaracje"));
    wjePIT1 = acNowy->addAction(QStringLiteral("Twój e-PIT"));
    wjePIT1->setObjectName(QStringLiteral("wjePIT1"));
    btnNowy->SetDropdownMenu(acNowy);

    acDlaPracodawcy = new QMenu(this);
    acDlaPracodawcy->setObjectName(QStringLiteral("acDlaPracodawcy"));
    const char* formularze[] = {"Formularz PIT-11", "Formularz PIT-4R", "Formularz PIT-8AR", "Formularz IFT-1",
                                "Formularz IFT-1R"};
    // The five employer forms are kept in mnuPracodawca by index, in this order.
    for (int i = 0; i < 5; ++i)
        mnuPracodawca[i] = acDlaPracodawcy->addAction(QString::fromLatin1(formularze[i]));
    btnDlaPracodawcy->SetDropdownMenu(acDlaPracodawcy);
}

// Loads the optional images from the img folder and sizes their holders. Which of the partner
// image and the search box shows depends on whether the partner image loads.
void TfrmGlowna::PrzygotujObrazki() {
    // The maker's advert: a link unless the distribution switches it off.
    btnReklamaVadedivu->setCursor(opcje_czyBezLinkaLogoVevavu ? Qt::ArrowCursor : Qt::PointingHandCursor);

    // Partner image or the search box.
    const QString partner = PlikWFolderze(folderObrazkow(), QStringLiteral("partnerBelka.bmp"));
    // A missing file or a load failure leaves the image null, and the partner holder is then
    // hidden.
    QImage obrazPartnera;
    if (!partner.isEmpty())
        obrazPartnera.load(partner);
    if (!obrazPartnera.isNull()) {
        imagePelornBelka->setPixmap(QPixmap::fromImage(obrazPartnera));
        imagePelornBelka->resize(obrazPartnera.size());
        imagePelornBelka->setCursor(Qt::PointingHandCursor);
        imagePelornBelka->show();
    } else {
        imagePelornBelka->hide();
    }
    // The search box shows exactly when the partner image does not, and both sit at the same place
    // on the right.
    btnSearch->setVisible(imagePelornBelka->isHidden());

    UtworzBanery();

    // Logos 3 and 4: 125 pixels each when both exist, 250 for the only one.
    QImage logo3, logo4;
    // For example, with only logo4.bmp present: szer3 = 0 and szer4 = 250, so logo4 starts at x 0
    // and the panel is 250 wide. With both present, each is 125 and logo4 starts at 125.
    const QString plik3 = PlikWFolderze(folderObrazkow(), QStringLiteral("logo3.bmp"));
    const QString plik4 = PlikWFolderze(folderObrazkow(), QStringLiteral("logo4.bmp"));
    if (!plik3.isEmpty())
        logo3.load(plik3);
    if (!plik4.isEmpty())
        logo4.load(plik4);
    const int wysokosc = WysokoscStopki - 8;
    const int szer3 = logo3.isNull() ? 0 : (logo4.isNull() ? 250 : 125);
    const int szer4 = logo4.isNull() ? 0 : (logo3.isNull() ? 250 : 125);
    imgOpcje_logo3->setPixmap(logo3.isNull() ? QPixmap() : QPixmap::fromImage(logo3));
    imgOpcje_logo4->setPixmap(logo4.isNull() ? QPixmap() : QPixmap::fromImage(logo4));
    imgOpcje_logo3->setGeometry(0, 0, szer3, wysokosc);
    // Logo 4 starts where logo 3 ends, so a missing logo 3 leaves no gap.
    imgOpcje_logo4->setGeometry(szer3, 0, szer4, wysokosc);
    imgOpcje_logo3->setAlignment(Qt::AlignCenter);
    imgOpcje_logo4->setAlignment(Qt::AlignCenter);
    // Each logo shows a hand cursor only when its link option is set, which matches the click
    // handlers in UtworzStopke.
    imgOpcje_logo3->setCursor(opcje_linkLogoProgram.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    imgOpcje_logo4->setCursor(opcje_linkLogoProgram2.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    pnlLogo3_4->resize(szer3 + szer4, wysokosc);

    // The 1.5% button shows only with a guided set open.
    btn1procent->hide();
    // The legal-texts submenu is shown.
    mnuPrzepisy->menuAction()->setVisible(true);
}

// For each banner slot, builds a clickable picture from the option's file name. Names containing
// ".bmp" are used directly. Names containing ".swf" use the first of .png, .jpg or .jpeg with the
// same stem. Any other name, or a missing or unloadable file, leaves the slot empty.
void TfrmGlowna::UtworzBanery() {
    const QString folder = folderObrazkow();
    for (int slot = 0; slot < LiczbaBanerow; ++slot) {
        const QString nazwa = opcje_baner[slot];
        QString plik;
        bool flash = false;
        if (nazwa.contains(QLatin1String(".bmp"), Qt::CaseInsensitive)) {
            plik = PlikWFolderze(folder, nazwa);
        } else if (nazwa.contains(QLatin1String(".swf"), Qt::CaseInsensitive)) {
            // Flash cannot be played here: the still picture of the same name stands in.
            const QString rdzen = nazwa.left(nazwa.lastIndexOf(QLatin1Char('.')));
            for (const char* rozszerzenie : {".png", ".jpg", ".jpeg"}) {
                plik = PlikWFolderze(folder, rdzen + QLatin1String(rozszerzenie));
                if (!plik.isEmpty())
                    break;
            }
            // Marked as flash even when no picture was found, but the check below then skips the
            // slot.
            flash = true;
        }
        QImage obraz;
        if (plik.isEmpty() || !obraz.load(plik))
            continue;
        auto* baner = new KlikalnaEtykieta(pnlBannerSpons);
        baner->setObjectName(QStringLiteral("baner%1").arg(slot));
        // The slot number is kept as the "tag" property of the banner.
        baner->setProperty("tag", slot);
        baner->setCursor(Qt::PointingHandCursor);
        // Pictures not already 60 pixels high are scaled to that height, keeping their aspect
        // ratio.
        const QImage dopasowany =
            obraz.height() == WysokoscBanera ? obraz : obraz.scaledToHeight(WysokoscBanera, Qt::SmoothTransformation);
        baner->setPixmap(QPixmap::fromImage(dopasowany));
        // A banner that stands in for a flash file is 900 pixels wide whatever its picture's
        // width; a bitmap banner takes its scaled width.
        baner->resize(flash ? 900 : dopasowany.width(), WysokoscBanera);
        baner->move(0, 0);
        // A click opens the trimmed link of the same slot; a blank link does nothing.
        connect(baner, &KlikalnaEtykieta::OnClick, this, [this, slot] {
            const QString link = opcje_banerLink[slot].trimmed();
            if (!link.isEmpty())
                odpalLink(link);
        });
        (flash ? opcje_banerSwfLoga : opcje_banerImgLoga)[slot] = baner;
    }
}

// --- first showing ----------------------------------------------------------

void TfrmGlowna::showEvent(QShowEvent* event) {
    // The flag lets FormShow run only on the first show. Later shows, such as restoring from
    // minimised, skip it.
    TwzForma::showEvent(event);
    if (pierwszePokazanie_) {
        pierwszePokazanie_ = false;
        FormShow();
    }
}

// Runs in this order: command availability, maximising (unless the window is already maximised or
// minimised), footer, tile choice, menu buttons, the post-update notice, the automatic messages
// check, tile layout, and last the login window.
void TfrmGlowna::FormShow() {
    UstawDostepnoscPolecen();
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        PrzelaczMaksymalizacje();
    ustawMenuDolne();
    WybierzKafelki();
    UlozPrzyciskiMenu();
    sprawdzInfoPoAktuVelmo();
    mnuWiadomosci->setVisible(false);
    if (!opcje_czyWylaczycWiadomosciAutomatyczne)
        SprawdzWiadomosci(true);
    UlozPrzyciskiGlowne();
    PoLogowaniu(TfrmRodoAdmin::showLoginWindow(http_, this));
}

// The logout item's visibility follows the login state, and the header is rebuilt to show or drop
// the user name.
void TfrmGlowna::PoLogowaniu(bool AZalogowano) {
    TfrmRodoAdmin::hideShowLogoutButton(mnuWyloguj);
    UstawNaglowek();
    // A login window closed without a login ends the program.
    if (!AZalogowano)
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// Starts from all optional tiles hidden. The mass import/send pair wins over the e-PIT tile, which
// shows only when global_pfrTryb is 1 and then also shows its New-menu item. The rules checkbox
// always stays hidden here.
void TfrmGlowna::WybierzKafelki() {
    panStosujWedlugZasad->hide();
    pnlKestrum->hide();
    pnlTwojPit->hide();
    wjePIT1->setVisible(false);
    if (opcje_czyKestrumImportWysylkaMasowaPit37PitO) {
        pnlKestrum->show();
    } else if (global_pfrTryb == 1) {
        pnlTwojPit->show();
        wjePIT1->setVisible(true);
    }
    // The right end of the footer shows either the Rovex advert or the logo pair, never both.
    const bool rovex = global_reklamaRovexTryb == 1;
    btnReklamaRovex->setVisible(rovex);
    pnlLogo3_4->setVisible(!rovex);
    // The e-filing button's hint appears only when a thank-you link is set, and stays up for a
    // minute.
    btnEdeklaracjeBottom->setToolTip(global_opcjeLojalki_podziekowanieKoniecLink.isEmpty()
                                         ? QString()
                                         : QStringLiteral("Utwórz i wyślij e-deklarację, a otrzymasz w prezencie "
                                                          "bezpłatny program!"));
    btnEdeklaracjeBottom->setToolTipDuration(60000);
    // Visibility has changed, so the whole window is laid out again.
    UlozOkno();
}

// --- layout -----------------------------------------------------------------

void TfrmGlowna::UstawNaglowek() {
    QString naglowek = NazwaProgramu() + QLatin1Char(' ') + QString::number(RokPodatkowy) +
                       QStringLiteral(" (wer. ") + WersjaProgramu + QLatin1Char(')');
    if (!TfrmRodoAdmin::zalogowanyUzytkownik.isEmpty())
        naglowek += QStringLiteral(" (uż. ") + TfrmRodoAdmin::zalogowanyUzytkownik + QLatin1Char(')');
    QColor kolor = kolory::Tytul;
    if (!global_czyPosiadamAktualnaWersje) {
        naglowek += QStringLiteral(" - nieaktualna wersja, POBIERZ AKTUALIZACJĘ!");
        kolor = KolorNaglowkaNieaktualnego;
    }
    lblNaglowek->setText(naglowek);
    QPalette p = lblNaglowek->palette();
    p.setColor(QPalette::WindowText, kolor);
    lblNaglowek->setPalette(p);
    // The label is sized to its text so that UlozOkno can place the set name just after it.
    lblNaglowek->adjustSize();
    UlozOkno();
}

// Chooses and centres the footer's set commands, then lays out the banner row. Buttons show only
// while the wizard sits on the content panel.
void TfrmGlowna::ustawMenuDolne() {
    const std::array<TVevavuButton*, 6> srodek = {btnWstecz, btnDalej, btnWroc, btnSprawdz, btnWydruk,
                                                  btnEdeklaracjeBottom};
    for (TVevavuButton* b : srodek)
        b->hide();
    // With a set open: Back and Next on the wizard tab; Return, Print and
    // e-filing on the forms tab, and Check for the forms and payer methods.
    if (kreator_ && kreator_->parentWidget() == pnlZawartosc) {
        const TKreatorMetoda metoda = kreator_->Metoda();
        if (!kreator_->CzyZakladkaDeklaracji()) {
            btnWstecz->show();
            btnDalej->show();
        } else {
            btnWroc->show();
            btnWydruk->show();
            btnEdeklaracjeBottom->show();
            btnSprawdz->setVisible(metoda == kmAktywna || metoda == kmPracodawca);
        }
    }
    // Positions are computed from the visible buttons alone, in their fixed order, and each button
    // is centred vertically.
    QVector<TVevavuButton*> widoczne;
    QVector<int> szerokosci;
    for (TVevavuButton* b : srodek) {
        if (!b->isHidden()) {
            widoczne << b;
            szerokosci << b->width();
        }
    }
    const QVector<int> pozycje = PozycjePrzyciskowStopki(szerokosci, pnlStopkaCenter->width());
    for (qsizetype i = 0; i < widoczne.size(); ++i)
        widoczne[i]->move(pozycje[i], (pnlStopkaCenter->height() - widoczne[i]->height()) / 2);

    // Banners side by side in slot order, 2 pixels apart, the row centred.
    QVector<QWidget*> banery;
    for (int slot = 0; slot < LiczbaBanerow; ++slot) {
        if (opcje_banerImgLoga[slot])
            banery << opcje_banerImgLoga[slot];
        if (opcje_banerSwfLoga[slot])
            banery << opcje_banerSwfLoga[slot];
    }
    // The strip is visible exactly when some slot has a banner. UlozOkno checks this right after
    // calling here.
    pnlBannerSpons->setVisible(!banery.isEmpty());
    int szerokoscRzedu = 0;
    for (QWidget* b : banery)
        szerokoscRzedu += b->width() + (szerokoscRzedu > 0 ? 2 : 0);
    int x = (pnlBannerSpons->width() - szerokoscRzedu) / 2;
    for (QWidget* b : banery) {
        b->move(x, (pnlBannerSpons->height() - b->height()) / 2);
        b->show();
        x += b->width() + 2;
    }
}

// Stacks the visible tiles from y 10 with 10-pixel gaps, sizes the panel to their bottom plus 10,
// and centres it in the content. Three 78-pixel tiles sit at y 10, 98 and 186, giving a height of
// 274.
void TfrmGlowna::UlozPrzyciskiGlowne() {
    const QWidget* czesci[] = {panStosujWedlugZasad, pnlNowyZestaw, pnlAktywne, pnlTwojPit, pnlKestrum, pnlOtworz};
    int y = 10;
    for (const QWidget* c : czesci) {
        if (c->isHidden())
            continue;
        const_cast<QWidget*>(c)->move(0, y);
        y += c->height() + OdstepKafelkow;
    }
    const int wysokosc = y - OdstepKafelkow + 10;
    panelPrzyciskiGlowne->resize(SzerokoscKafelka, wysokosc);
    const int lewa = (pnlZawartosc->width() - SzerokoscKafelka) / 2;
    // The top is clamped to 0, so a content area shorter than the tiles pins them to the top.
    const int gora = std::max(0, (pnlZawartosc->height() - wysokosc) / 2);
    panelPrzyciskiGlowne->move(lewa, gora);
    lblPowitanie->resize(SzerokoscKafelka + 200, 60);
    // The greeting sits 66 pixels above the tiles and 100 pixels wider on each side. It shows only
    // when there is room above, that is when gora is at least 66.
    lblPowitanie->move(lewa - 100, gora - 66);
    // The greeting and the decoration belong to the start screen.
    const bool start = !panelPrzyciskiGlowne->isHidden();
    lblPowitanie->setVisible(start && gora >= 66);
    // The decoration stands 20 pixels left of the tiles and 20 above the footer.
    imgPitman1->move(lewa - 20 - imgPitman1->width(), pnlZawartosc->height() - 20 - imgPitman1->height());
    // The decoration shows only when it keeps at least 10 pixels from the left edge.
    imgPitman1->setVisible(start && imgPitman1->x() >= 10);
}

// Places the visible menu buttons left to right from the year logo's width, 4 pixels apart and
// centred in the 72-pixel bar. The partner image and the search box both sit 16 pixels from the
// right edge.
void TfrmGlowna::UlozPrzyciskiMenu() {
    const std::array<TVevavuSCPanel*, 7> przyciski = {btnPomoc,       btnNowy,     btnOtworz,       btnZapisz,
                                                      btnEDeklaracje, btn1procent, btnDlaPracodawcy};
    int x = imgRokLogo->width();
    for (TVevavuSCPanel* p : przyciski) {
        if (p->isHidden())
            continue;
        p->move(x, (WysokoscPaskaMenu - p->height()) / 2);
        x += p->width() + 4;
    }
    const int prawa = pnlMenu->width() - 16;
    imagePelornBelka->move(prawa - imagePelornBelka->width(), (WysokoscPaskaMenu - imagePelornBelka->height()) / 2);
    btnSearch->move(prawa - btnSearch->width(), (WysokoscPaskaMenu - btnSearch->height()) / 2);
}

// Lays out the whole window from its current size: title bar, menu bar, footer, the banner strip
// when visible, and the content between them. It then places the edges, the footer commands, the
// menu buttons and the tiles.
void TfrmGlowna::UlozOkno() {
    const int w = width();
    const int h = height();
    pnlTytul->setGeometry(0, 0, w, WysokoscPaskaTytulu);
    imgTytul->setGeometry(8, 4, 22, 22);
    lblNaglowek->move(38, (WysokoscPaskaTytulu - lblNaglowek->height()) / 2);
    lblZestaw->adjustSize();
    lblZestaw->move(lblNaglowek->x() + lblNaglowek->width() + 16, (WysokoscPaskaTytulu - lblZestaw->height()) / 2);
    // The window buttons are placed right to left from the close button, 8 pixels from the edge
    // and 6 apart.
    btnClose->move(w - btnClose->width() - 8, (WysokoscPaskaTytulu - btnClose->height()) / 2);
    btnFullScreen->move(btnClose->x() - btnFullScreen->width() - 6, btnClose->y());
    VevavuSCPanel1->move(btnFullScreen->x() - VevavuSCPanel1->width() - 6, btnClose->y());

    pnlMenu->setGeometry(0, WysokoscPaskaTytulu, w, WysokoscPaskaMenu);
    pnlStopka->setGeometry(0, h - WysokoscStopki, w, WysokoscStopki);
    int dolTresci = h - WysokoscStopki;
    if (!pnlBannerSpons->isHidden()) {
        pnlBannerSpons->setGeometry(0, dolTresci - WysokoscPaskaBanerow, w, WysokoscPaskaBanerow);
        dolTresci -= WysokoscPaskaBanerow;
    }
    const int goraTresci = WysokoscPaskaTytulu + WysokoscPaskaMenu;
    pnlZawartosc->setGeometry(0, goraTresci, w, dolTresci - goraTresci);
    // An open wizard on the content panel fills it completely.
    if (kreator_ && kreator_->parentWidget() == pnlZawartosc)
        kreator_->setGeometry(pnlZawartosc->rect());

    btnReklamaVadedivu->move(12, (WysokoscStopki - btnReklamaVadedivu->height()) / 2);
    const int prawa = w - 12;
    btnReklamaRovex->move(prawa - btnReklamaRovex->width(), (WysokoscStopki - btnReklamaRovex->height()) / 2);
    pnlLogo3_4->move(prawa - pnlLogo3_4->width(), (WysokoscStopki - pnlLogo3_4->height()) / 2);
    const int lewaSrodka = btnReklamaVadedivu->x() + btnReklamaVadedivu->width() + 12;
    // The centre region runs from 12 pixels after the left advert to 12 pixels before the leftmost
    // of the Rovex advert and the logo panel. Both are placed whether or not they are visible, and
    // a negative width is clamped to 0.
    const int prawaSrodka = std::min(btnReklamaRovex->x(), pnlLogo3_4->x()) - 12;
    pnlStopkaCenter->setGeometry(lewaSrodka, 0, std::max(0, prawaSrodka - lewaSrodka), WysokoscStopki);

    // The edges are laid out after the bands so that raising them keeps them on top.
    UlozKrawedzie(krawedzie, GruboscKrawedzi);

    ustawMenuDolne();
    // ustawMenuDolne can show the strip during this pass before it has its 64-pixel geometry, so
    // the layout runs once more. The second pass sets that height, so the check fails and the
    // recursion stops.
    if (!pnlBannerSpons->isHidden() && pnlBannerSpons->height() != WysokoscPaskaBanerow) {
        UlozOkno(); // the strip just appeared: the content gives it room
        return;
    }
    UlozPrzyciskiMenu();
    UlozPrzyciskiGlowne();
}

// When the window is not maximised and is taller than the screen's available height, it is shrunk.
// That resize brings a new resizeEvent which does the layout, so this call returns without laying
// out.
void TfrmGlowna::resizeEvent(QResizeEvent* event) {
    TwzForma::resizeEvent(event);
    // Never taller than the screen's work area.
    if (const QScreen* ekran = screen()) {
        const int najwyzej = ekran->availableGeometry().height();
        if (height() > najwyzej && !(windowState() & Qt::WindowMaximized)) {
            resize(width(), najwyzej);
            return;
        }
    }
    UlozOkno();
}

// Does nothing while the window is minimised; otherwise it switches between normal and maximised.
void TfrmGlowna::PrzelaczMaksymalizacje() {
    if (windowState() & Qt::WindowMinimized)
        return;
    if (windowState() & Qt::WindowMaximized)
        showNormal();
    else
        setWindowState(windowState() | Qt::WindowMaximized);
}

// Goes straight to QWidget's handler, skipping TwzForma's.
void TfrmGlowna::keyPressEvent(QKeyEvent* event) {
    // The main window never closes on Enter or Escape.
    QWidget::keyPressEvent(event);
}

// While a wizard is open, Tab, Backtab, Return and Enter pressed in this window's focused widget
// are offered to the wizard's DialogKey first. When it handles a key, the key is consumed. The
// search box's placeholder handling follows, and every event still reaches TwzForma's filter
// unless consumed here.
bool TfrmGlowna::eventFilter(QObject* watched, QEvent* event) {
    // With a set open, the dialog keys that reach this window go to the
    // wizard window first (its on-screen form's editors move with them).
    if (kreator_ && event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        watched == QApplication::focusWidget() && isAncestorOf(static_cast<QWidget*>(watched))) {
        auto* klawisz = static_cast<QKeyEvent*>(event);
        const int k = klawisz->key();
        if ((k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Return || k == Qt::Key_Enter) &&
            kreator_->DialogKey(klawisz))
            return true;
    }
    if (watched == btnSearch) {
        if (event->type() == QEvent::MouseButtonPress) {
            if (btnSearch->text() == QLatin1String("Szukaj"))
                btnSearch->clear();
        } else if (event->type() == QEvent::FocusOut) {
            if (btnSearch->text().isEmpty())
                btnSearch->setText(QStringLiteral("Szukaj"));
        }
    }
    return TwzForma::eventFilter(watched, event);
}

// Does nothing when the search box is hidden or holds only spaces, or when StronaRovex yields an
// empty address.
void TfrmGlowna::WyszukajNaStronie() {
    const QString tekst = btnSearch->text().trimmed();
    if (btnSearch->isHidden() || tekst.isEmpty())
        return;
    QUrl adres = StronaRovex(QStringLiteral("/akademia-rovex"));
    if (adres.isEmpty())
        return;
    // The typed text is percent-encoded, so it cannot add query keys of its own.
    adres.setQuery(QStringLiteral("s=") + QString::fromLatin1(QUrl::toPercentEncoding(tekst)) +
                   QStringLiteral("&search_in_place_form=1"));
    Services::urls().openUrl(adres);
}

// --- options, version query and links --------------------------------------

void TfrmGlowna::WczytajOpcje() {
    // The free function of the same name reads the options into this window. The KRS list then
    // goes to the database only when the database exists and the options call for a list.
    davevo::WczytajOpcje(*this);
    if (dmBazaDanych && CzyListaKRSZOpcji(*this))
        dmBazaDanych->UstawListeKRS(opcje_oppListaKRS);
}

// Thin forwards to the free option, help and tax-account functions, so callers that hold this
// window can reach them.
void TfrmGlowna::zapiszOpcje_save(const QString& ARodzajOpcji) { davevo::zapiszOpcje_save(*this, ARodzajOpcji); }

void TfrmGlowna::ShowHelpWithParameter(const QString& AParametr) { PokazPomoc(AParametr); }

void TfrmGlowna::OtworzRachunekIRB(const QString& ANumer) { PokazRachunekIRB(ANumer); }

// The currency window gets the wizard's on-screen form and its active cell, and the cell only when
// the form has a report. After an Accepted close, the form refreshes that cell.
void TfrmGlowna::PokazKursyWalut() {
    TfrmKursyWalut okno(http_, this);
    TVXTPreview* podglad = kreator_ ? kreator_->vxtEdytor() : nullptr;
    TVXTCustomCell* komorka = podglad && podglad->VXTReport() ? podglad->ActiveCell() : nullptr;
    okno.SetPodglad(podglad);
    okno.SetKomorka(komorka);
    // The on-screen form takes over the value the window put into its cell.
    if (okno.ShowModal() == QDialog::Accepted && podglad && komorka)
        podglad->UpdateCellValue(komorka);
}

// True only with a wizard open. For the active-forms method it depends on the main declaration
// having a KRS; for the wizard method, on the current step being the 1.5% step. Every other method
// gives false.
bool TfrmGlowna::czyHelpMozeUdostepnicZmianeKrsu() const {
    if (!kreator_)
        return false;
    switch (kreator_->Metoda()) {
    case kmAktywna: return kreator_->czyAktywnaGlownaDeklaracjaKRS();
    case kmKreator: return kreator_->czyKrokJedenProcent();
    default: return false;
    }
}

void TfrmGlowna::UkryjOknoPomocy()
{
    if (OknoPomocy && OknoPomocy->isVisible())
        OknoPomocy->hide();
}

// Passes a KRS chosen in the help window into the open wizard; without a wizard it does nothing.
void TfrmGlowna::przepiszKRSHelpowy(const QString& krs) {
    if (kreator_)
        kreator_->wstawKRSHelpowy(krs);
}

void TfrmGlowna::zapiszEmailFormularzaPodziekowan(const QString& email) {
    davevo::zapiszEmailFormularzaPodziekowan(*this, email);
}

// The communication host option is parsed strictly after trimming.
QUrl TfrmGlowna::serwerKomunikacji() const { return QUrl(opcje_hostKomunikacja.trimmed(), QUrl::StrictMode); }

// The query receives this window both as context and as options. Its installer hook runs
// PobierzAktualizacje with the host option and this window as owner. The header is rebuilt from
// the current state afterwards.
void TfrmGlowna::SprawdzWersjeIOpcje(bool komunikat, bool wymus) {
    VersionQuery zapytanie(http_, *this, *this);
    zapytanie.pobierzAktualizacje = [this](const QString& adres, const QString& rozmiar, const QString& wersja,
                                           const QString& sha256) {
        return PobierzAktualizacje(http_, opcje_hostKomunikacja, adres, rozmiar, wersja, sha256, this);
    };
    zapytanie.SprawdzWersjeIOpcje(komunikat, wymus);
    UstawNaglowek();
}

// Links from options are trimmed and parsed strictly before being handed to the URL service.
void TfrmGlowna::odpalLink(const QString& ALink) {
    Services::urls().openUrl(QUrl(ALink.trimmed(), QUrl::StrictMode));
}

// Keeps any existing query and adds the tax year and from=infoLink, so "…/programy?a=1" becomes
// "…/programy?a=1&rok=<year>&from=infoLink".
void TfrmGlowna::odpalInfoLink(const QString& ALink) {
    QUrl adres(ALink.trimmed(), QUrl::StrictMode);
    QUrlQuery zapytanie(adres);
    zapytanie.addQueryItem(QStringLiteral("rok"), QString::number(RokPodatkowy));
    zapytanie.addQueryItem(QStringLiteral("from"), QStringLiteral("infoLink"));
    adres.setQuery(zapytanie);
    Services::urls().openUrl(adres);
}


// Both site addresses are built by AdresStrony from a host option and a path.
QUrl TfrmGlowna::StronaProducenta(const QString& sciezka) const { return AdresStrony(opcje_hostStronaProducenta, sciezka); }

QUrl TfrmGlowna::StronaRovex(const QString& sciezka) const { return AdresStrony(opcje_hostStronaRovex, sciezka); }

// --- help-menu commands -----------------------------------------------------

void TfrmGlowna::OtworzPrzepis(const QString& nazwa) {
    // Opens <name>.pdf from the przepisy folder. When the file is missing, resolves outside the
    // folder or fails to open, it shows a warning naming the file and the folder instead.
    const QString folder = ProgramFolder::file(QStringLiteral("przepisy"));
    const QString plik = PlikWFolderze(folder, nazwa + QStringLiteral(".pdf"));
    if (!plik.isEmpty() && Services::urls().openLocalFile(plik))
        return;
    KomunikatOstrzezenie(QStringLiteral("Uruchomienie programu Acrobat Reader z programu DURIV nie powiodło się.\r\n"
                                        "   \r\nUruchom samodzielnie program Acrobat Reader i otwórz plik ") +
                         nazwa + QStringLiteral(".pdf,\r\nktóry znajduje się w katalogu:\r\n") +
                         QDir::toNativeSeparators(folder));
}

// Does nothing without a database. Dictionary 5 (postal codes) asks for confirmation first, and a
// "no" stops it.
void TfrmGlowna::AktualizujSlownik(int numer) {
    if (!dmBazaDanych)
        return;
    if (numer == 5 && !PytanieTakNie(QStringLiteral("Aktualizacja kodów pocztowych może potrwać do kilkunastu minut. "
                                                    "Czy chcesz kontynuować?")))
        return;
    dmBazaDanych->InitTabele(numer);
}

// The splash window shown as "about", with its close button made visible.
void TfrmGlowna::PokazOProgramie() {
    TfrmSplashShow splash(*this, this);
    splash.bZamknij->show();
    splash.ShowModal();
}

void TfrmGlowna::PokazInneProgramy() {
    TfrmInneProgramyShowNowe okno(*this, this);
    okno.ShowModal();
}

} // namespace davevo
