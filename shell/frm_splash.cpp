/*
 * Builds three windows on the TwzShow base: a borderless splash made of gradient panels and
 * mouse-transparent labels, a window advertising an accounting program, and a message window with
 * a "do not show again" box. On the splash, a left press on any panel closes the window. The
 * website label and the two distribution logos catch their own clicks and open links from the
 * program options. The windows keep only a reference to those options, so the options must outlive
 * them. The message window records a ticked message in "kom_pok.pok" from done(), before the base
 * class finishes closing.
 */
#include "shell/frm_splash.h"

#include "data/komunikat.h"
#include "data/parametry_podatkowe.h"
#include "forms/look.h"
#include "platform/ini/ini_file.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/services.h"
#include "shell/frm_glowna.h"
#include "shell/obrazki_glowne.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace davevo {

namespace {

// A distribution's logo from folder "img", or an empty picture.
void wczytajLogo(QLabel* etykieta, const QString& nazwaPliku) {
    // An empty path or a file that fails to load leaves the label without a picture and at the 0×0
    // size the constructor gave it, so nothing shows.
    const QString plik = PlikWFolderze(ProgramFolder::file(QStringLiteral("img")), nazwaPliku);
    QImage obraz;
    if (!plik.isEmpty() && obraz.load(plik)) {
        etykieta->setPixmap(QPixmap::fromImage(obraz));
        // Sizing the label to the picture is what makes it visible and clickable; a 200×40 bitmap
        // gives a 200×40 label at the spot the constructor chose.
        etykieta->resize(obraz.size());
    }
}

} // namespace

PanelSplash::PanelSplash(QColor gora, QColor dol, QWidget* parent) : QWidget(parent), gora_(gora), dol_(dol) {}

void PanelSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient runs from gora_ at the top edge to dol_ at the bottom and covers the whole
    // panel on every repaint.
    WypelnijPionowo(p, rect(), gora_, dol_);
}

void PanelSplash::mousePressEvent(QMouseEvent* event) {
    // Only the left button emits the closing signal; the event still goes on to QWidget.
    if (event->button() == Qt::LeftButton)
        Q_EMIT OnMouseDown();
    QWidget::mousePressEvent(event);
}

TfrmSplashShow::TfrmSplashShow(const OpcjeProgramu& opcje, QWidget* owner) : TwzShow(owner), opcje_(opcje) {
    setObjectName(QStringLiteral("frmSplashShow"));
    setWindowTitle(QStringLiteral("Splash"));
    resize(560, 360);
    // The splash is all picture: no title bar and no standard close button.
    panTop->hide();
    btnZamknij->hide();

    // Zero margins let the stack, and so the panels, fill the content area edge to edge.
    auto* uklad = new QVBoxLayout(pnlZawartosc);
    uklad->setContentsMargins(0, 0, 0, 0);
    Notebook = new QStackedWidget(pnlZawartosc);
    Notebook->setObjectName(QStringLiteral("Notebook"));
    uklad->addWidget(Notebook);
    pg_splash = new QWidget(Notebook);
    pg_splash->setObjectName(QStringLiteral("pg_splash"));
    Notebook->addWidget(pg_splash);

    // The three panels stack with no gap, all 556 wide inside the 560-wide window: an 8-pixel band
    // at y 0, the 300-pixel main panel at y 8, and another 8-pixel band at y 308.
    SCPanel3 = new PanelSplash(kolory::Ramka.lighter(115), kolory::Ramka, pg_splash);
    SCPanel3->setObjectName(QStringLiteral("SCPanel3"));
    SCPanel3->setGeometry(0, 0, 556, 8);
    SCPanel1 = new PanelSplash(Qt::white, kolory::Tlo, pg_splash);
    SCPanel1->setObjectName(QStringLiteral("SCPanel1"));
    SCPanel1->setGeometry(0, 8, 556, 300);
    SCPanel4 = new PanelSplash(kolory::PasekPrzyciskow, kolory::PasekPrzyciskow, pg_splash);
    SCPanel4->setObjectName(QStringLiteral("SCPanel4"));
    SCPanel4->setGeometry(0, 308, 556, 8);
    // Every panel closes the window on a left press, so a press anywhere on the picture dismisses
    // the splash.
    for (PanelSplash* panel : {SCPanel1, SCPanel3, SCPanel4})
        connect(panel, &PanelSplash::OnMouseDown, this, [this] { close(); });

    imgLogoProgramu = new QLabel(SCPanel1);
    imgLogoProgramu->setObjectName(QStringLiteral("imgLogoProgramu"));
    imgLogoProgramu->setPixmap(QPixmap::fromImage(ObrazekLogoSplash(320, 86, RokPodatkowy)));
    imgLogoProgramu->setGeometry(28, 26, 320, 86);
    // Mouse-transparent, so a press on the logo falls through to SCPanel1 and closes the window;
    // the illustration, description and version labels below are set the same way.
    imgLogoProgramu->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* obrazek = new QLabel(SCPanel1);
    obrazek->setObjectName(QStringLiteral("imgPitman"));
    obrazek->setPixmap(QPixmap::fromImage(ObrazekPitman(150, 165)));
    obrazek->setGeometry(384, 20, 150, 165);
    obrazek->setAttribute(Qt::WA_TransparentForMouseEvents);

    lOpis = new QLabel(SCPanel1);
    lOpis->setObjectName(QStringLiteral("lOpis"));
    lOpis->setWordWrap(true);
    lOpis->setFont(CzcionkaPiksele(RodzinaTahoma(), 14));
    lOpis->setStyleSheet(QStringLiteral("color: #132852;"));
    // The %1 is filled with RokPodatkowy, so the sentence follows the tax year.
    lOpis->setText(QStringLiteral("Przygotuj, sprawdź, wydrukuj i wyślij przez internet swoje zeznanie "
                                  "podatkowe PIT za rok %1.")
                       .arg(RokPodatkowy));
    lOpis->setGeometry(30, 126, 340, 60);
    lOpis->setAttribute(Qt::WA_TransparentForMouseEvents);

    lWersja = new QLabel(SCPanel1);
    lWersja->setObjectName(QStringLiteral("lWersja"));
    lWersja->setFont(CzcionkaPiksele(RodzinaTahoma(), 12, true));
    lWersja->setStyleSheet(QStringLiteral("color: #3782BF;"));
    lWersja->setText(QStringLiteral("wer. ") + WersjaProgramu);
    lWersja->setGeometry(30, 196, 300, 18);
    lWersja->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The clickable labels are not made mouse-transparent, so their clicks reach their own
    // handlers instead of closing the window.
    lbl_wzorOpisKontrolki_0 = new KlikalnaEtykieta(SCPanel1);
    lbl_wzorOpisKontrolki_0->setObjectName(QStringLiteral("lbl_wzorOpisKontrolki_0"));
    lbl_wzorOpisKontrolki_0->setFont(CzcionkaPiksele(RodzinaTahoma(), 12));
    lbl_wzorOpisKontrolki_0->setStyleSheet(QStringLiteral("color: #132852; text-decoration: underline;"));
    // Only the host part of the maker's address is shown; the click handler rebuilds the address
    // from the options rather than reading this text.
    const QUrl stronaProducenta = AdresStrony(opcje_.opcje_hostStronaProducenta, QString());
    lbl_wzorOpisKontrolki_0->setText(stronaProducenta.host());
    lbl_wzorOpisKontrolki_0->setCursor(Qt::PointingHandCursor);
    lbl_wzorOpisKontrolki_0->setGeometry(30, 218, 300, 18);
    connect(lbl_wzorOpisKontrolki_0, &KlikalnaEtykieta::OnClick, this,
            &TfrmSplashShow::lbl_wzorOpisKontrolki_0Click);

    imgOpcje_logo1 = new KlikalnaEtykieta(SCPanel1);
    imgOpcje_logo1->setObjectName(QStringLiteral("imgOpcje_logo1"));
    // Both logos start at 0×0; wczytajLogo gives each its picture's size, so a distribution
    // without the bitmap shows nothing at these points.
    imgOpcje_logo1->setGeometry(30, 244, 0, 0);
    imgOpcje_logoPartner = new KlikalnaEtykieta(SCPanel1);
    imgOpcje_logoPartner->setObjectName(QStringLiteral("imgOpcje_logoPartner"));
    imgOpcje_logoPartner->setGeometry(300, 244, 0, 0);
    imgOpcje_logo1->setCursor(Qt::ArrowCursor);
    imgOpcje_logoPartner->setCursor(Qt::ArrowCursor);
    wczytajLogo(imgOpcje_logo1, QStringLiteral("logo1.bmp"));
    wczytajLogo(imgOpcje_logoPartner, QStringLiteral("partnerSplash.bmp"));
    // The hand cursor appears only when a picture loaded and a link is set; a logo without a link
    // keeps the arrow, and clicking it closes the window like the panels.
    if (!imgOpcje_logo1->pixmap().isNull() && !opcje_.opcje_linkLogoSplash.isEmpty())
        imgOpcje_logo1->setCursor(Qt::PointingHandCursor);
    if (!imgOpcje_logoPartner->pixmap().isNull() && !opcje_.opcje_linkLogoPartnerSplash.isEmpty())
        imgOpcje_logoPartner->setCursor(Qt::PointingHandCursor);
    connect(imgOpcje_logo1, &KlikalnaEtykieta::OnClick, this, &TfrmSplashShow::imgOpcje_logo1Click);
    connect(imgOpcje_logoPartner, &KlikalnaEtykieta::OnClick, this, &TfrmSplashShow::imgOpcje_logoPartnerClick);

    // Right-aligned in the button strip, 12 pixels from the 556-pixel edge: x 394 for this
    // 150-wide button and x 444 for the 100-wide one. Both are hidden after setup, with their
    // result and default/cancel roles already set.
    bUruchom = PrzyciskZNapisem(pnlPrzyciski, QStringLiteral("bUruchom"), QStringLiteral("Uruchom program"), 150, 26);
    bUruchom->SetModalResult(mrOk);
    bUruchom->SetDefault(true);
    bUruchom->move(556 - 150 - 12, 7);
    bZamknij = PrzyciskZNapisem(pnlPrzyciski, QStringLiteral("bZamknij"), QStringLiteral("Zamknij"), 100, 26);
    bZamknij->SetAction(actZamknij);
    bZamknij->SetCancel(true);
    bZamknij->move(556 - 100 - 12, 7);
    bUruchom->hide();
    bZamknij->hide();
}

void TfrmSplashShow::showEvent(QShowEvent* event) {
    TwzShow::showEvent(event);
    // Each show returns the stack to the splash page, the only page it holds.
    Notebook->setCurrentWidget(pg_splash);
}

namespace {

void otworzLubZamknij(QDialog& okno, const QString& link) {
    // A link that is blank after trimming counts as none, and the click then closes the window as
    // a panel press would. Otherwise the trimmed text is parsed in strict mode and handed to the
    // URL service, and the window stays open.
    if (!link.trimmed().isEmpty())
        Services::urls().openUrl(QUrl(link.trimmed(), QUrl::StrictMode));
    else
        okno.close();
}

} // namespace

void TfrmSplashShow::imgOpcje_logo1Click() { otworzLubZamknij(*this, opcje_.opcje_linkLogoSplash); }

void TfrmSplashShow::imgOpcje_logoPartnerClick() { otworzLubZamknij(*this, opcje_.opcje_linkLogoPartnerSplash); }

// Opens the first logo's link but does nothing when it is blank, instead of closing.
void TfrmSplashShow::imgOpcje_logo2Click() {
    if (!opcje_.opcje_linkLogoSplash.trimmed().isEmpty())
        Services::urls().openUrl(QUrl(opcje_.opcje_linkLogoSplash.trimmed(), QUrl::StrictMode));
}

void TfrmSplashShow::lbl_wzorOpisKontrolki_0Click() {
    const QUrl adres = AdresStrony(opcje_.opcje_hostStronaProducenta, QString());
    // When AdresStrony gives an empty address, the click does nothing.
    if (!adres.isEmpty())
        Services::urls().openUrl(adres);
}

TfrmInneProgramyShowNowe::TfrmInneProgramyShowNowe(const OpcjeProgramu& opcje, QWidget* owner)
    : TwzShow(owner), opcje_(opcje) {
    setObjectName(QStringLiteral("frmInneProgramyShowNowe"));
    setWindowTitle(QStringLiteral("Pomoc"));
    // adjustSize fits the title label to its new text.
    labTytulOkna->setText(QStringLiteral("Poznaj Rovex"));
    labTytulOkna->adjustSize();
    resize(520, 380);

    // The upper picture is a plain label and ignores clicks; only the larger picture below reacts.
    Image1 = new QLabel(pnlZawartosc);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(ObrazekReklamyRovex(300, 56)));
    Image1->setGeometry(16, 10, 300, 56);

    Image2 = new KlikalnaEtykieta(pnlZawartosc);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(QPixmap::fromImage(ObrazekReklamyKsiegowej(484, 236)));
    Image2->setGeometry(16, 72, 484, 236);
    Image2->setCursor(Qt::PointingHandCursor);
    connect(Image2, &KlikalnaEtykieta::OnClick, this, &TfrmInneProgramyShowNowe::Image2Click);
    // Right-aligns the close button: 520 − 4 − 90 − 12 gives x 414 for the initial width.
    btnZamknij->move(width() - 4 - 90 - 12, 8);
}

void TfrmInneProgramyShowNowe::Image2Click() {
    QUrl adres = AdresStrony(opcje_.opcje_hostStronaRovex, QStringLiteral("/wyprobuj-bezplatnie"));
    if (!adres.isEmpty()) {
        // Replaces any query the address had with a referral tag and the tax year.
        adres.setQuery(QStringLiteral("ref=z-pit-vevavu&rok_podatkowy=%1").arg(RokPodatkowy));
        Services::urls().openUrl(adres);
    }
    // The window closes after the click whether or not an address could be built.
    close();
}

TfrmWiadomosciShow::TfrmWiadomosciShow(QWidget* owner) : TwzShow(owner) {
    setObjectName(QStringLiteral("frmWiadomosciShow"));
    setWindowTitle(QStringLiteral("Wiadomości"));
    resize(640, 480);
    // The browser takes all spare height (stretch 1); the checkbox and the close button live in
    // the button strip below it.
    auto* uklad = new QVBoxLayout(pnlZawartosc);
    uklad->setContentsMargins(8, 8, 8, 4);
    WebBrowser = new BrowserHost(pnlZawartosc);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    uklad->addWidget(WebBrowser, 1);
    cbKomunikat = new QCheckBox(QStringLiteral("Nie pokazuj więcej najnowszego komunikatu"), pnlPrzyciski);
    cbKomunikat->setObjectName(QStringLiteral("cbKomunikat"));
    cbKomunikat->move(12, 10);
    btnZamknij->move(width() - 4 - 90 - 12, 8);
}

bool TfrmWiadomosciShow::FormCloseQuery() {
    if (cbKomunikat->isChecked()) {
        // The key is "Kom" plus the message number: Numer 7 gives "Kom7" under [Komunikaty],
        // written as 1.
        const QString klucz = QStringLiteral("Kom") + QString::number(Numer);
        try {
            IniFile plik(ProgramFolder::file(QStringLiteral("kom_pok.pok")));
            // An existing key is deleted before the write, so each message keeps one entry.
            if (plik.valueExists(QStringLiteral("Komunikaty"), klucz))
                plik.deleteKey(QStringLiteral("Komunikaty"), klucz);
            plik.writeInteger(QStringLiteral("Komunikaty"), klucz, 1);
        } catch (const IniError& blad) {
            // A failure to write the file is reported, but the close still goes ahead.
            KomunikatOK(QString::fromUtf8(blad.what()), 3);
        }
    }
    return true;
}

void TfrmWiadomosciShow::resizeEvent(QResizeEvent* event) {
    TwzShow::resizeEvent(event);
    // Reapplies the right-aligned spot after every resize; at 640 wide that is x 534.
    btnZamknij->move(width() - 4 - 90 - 12, 8);
}

void TfrmWiadomosciShow::done(int result) {
    // Runs on every path that ends the dialog through done, so a ticked box is recorded whichever
    // way it closes; the return value is not consulted.
    FormCloseQuery();
    TwzShow::done(result);
}

} // namespace davevo
