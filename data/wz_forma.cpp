/*
 * Builds the borderless look the program's dialogs share: a title bar that drags the window,
 * one-colour panels, and the TwzForma base with its popup-menu colours, settings keys and combo
 * drop-down routing. ZbudujRamke lays the title bar, 2-pixel frame and content panel into the
 * window and records the bar, so that resizeEvent and changeEvent keep its close button and title
 * text current. DodajZawartosc and DodajPasekPrzyciskow then stack parts into the frame's layout,
 * so they need ZbudujRamke to have run first. TwzShow puts these together into a dialog whose
 * Zamknij button and title-bar close button share one action.
 */
#include "data/wz_forma.h"

#include "data/window_settings.h"
#include "forms/look.h"
#include "platform/shell/services.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

namespace davevo {

namespace {

// A #RRGGBB colour as a Windows colour value (blue in the high byte).
quint32 windows(QRgb rgb) { return quint32(qRed(rgb)) | quint32(qGreen(rgb)) << 8 | quint32(qBlue(rgb)) << 16; }

} // namespace

PasekTytulu::PasekTytulu(QWidget* parent)
    : QWidget(parent)
    , labTytulOkna(new QLabel(this))
    , btnClose(new TVevavuButton(this))
{
    setObjectName(QStringLiteral("panTop"));
    labTytulOkna->setObjectName(QStringLiteral("labTytulOkna"));
    labTytulOkna->setFont(CzcionkaPiksele(RodzinaTahoma(), 13, true));
    QPalette tp = labTytulOkna->palette();
    tp.setColor(QPalette::WindowText, kolory::Tytul);
    labTytulOkna->setPalette(tp);
    labTytulOkna->move(11, 4);
    // The title ignores the mouse, so a press on the text still reaches the bar and drags the
    // window.
    labTytulOkna->setAttribute(Qt::WA_TransparentForMouseEvents);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->SetAutoSize(false);
    const ObrazkiPrzycisku zamknij = RysujPrzyciskZamknij();
    btnClose->SetPictureOff(zamknij.wylaczony);
    btnClose->SetPictureOn(zamknij.wlaczony);
    btnClose->SetPictureDisabled(zamknij.nieaktywny);
    // Only the height and y are final here; UstawPrzyciskZamknij sets x once the window's width is
    // known.
    btnClose->setGeometry(0, 7, 14, 11);
}

// Measured against the whole window, which the bar spans: a 625-pixel window and a 14-pixel button
// give x = 625 - 14 - 6 = 605.
void PasekTytulu::UstawPrzyciskZamknij() { btnClose->move(window()->width() - btnClose->width() - 6, btnClose->y()); }

void PasekTytulu::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kolory::Ramka);
}

void PasekTytulu::mousePressEvent(QMouseEvent* event)
{
    // Other buttons are ignored, so the press goes on to the parent widgets.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // Without a window system move, the bar moves the window itself.
    dragging_ = true;
    // The cursor's offset from the frame's corner: a cursor at (300,200) over a frame at (100,150)
    // gives (200,50), so a later cursor at (350,260) moves the window to (150,210).
    grab_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void PasekTytulu::mouseMoveEvent(QMouseEvent* event)
{
    // Moves only during a manual drag and only while the left button is still down.
    if (dragging_ && (event->buttons() & Qt::LeftButton))
        window()->move(event->globalPosition().toPoint() - grab_);
}

void PasekTytulu::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

PanelKoloru::PanelKoloru(const QColor& color, QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    SetColor(color);
}

void PanelKoloru::SetColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

TwzForma::TwzForma(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , fdmLadnePopupMenu(new TVevavuDrawMenu(this))
{
    // Menu colours are written as #RRGGBB and turned by windows() into the order the menu takes:
    // windows(0x112233) gives 0x332211.
    resize(625, 350);
    setFont(CzcionkaPiksele(RodzinaArial(), 13));
    QPalette p = palette();
    p.setColor(QPalette::Window, kolory::Twarz);
    setPalette(p);
    setAutoFillBackground(true);

    auto& g = fdmLadnePopupMenu->GradientColors();
    g.SetColor(TVevavuDrawMenuColorsGradient::NormalStart, windows(0xD5E1ED));
    g.SetColor(TVevavuDrawMenuColorsGradient::NormalEnd, windows(0xD5E1ED));
    g.SetColor(TVevavuDrawMenuColorsGradient::SelectedStart, windows(0xD5E1ED));
    g.SetColor(TVevavuDrawMenuColorsGradient::SelectedEnd, windows(0xE9F2F9));
    auto& t = fdmLadnePopupMenu->TextColors();
    t.SetColor(TVevavuDrawMenuColorsText::Caption, windows(0x132852));
    t.SetColor(TVevavuDrawMenuColorsText::Hint, windows(0x3782BF));
    auto& d = fdmLadnePopupMenu->DrawingColors();
    d.SetColor(TVevavuDrawMenuColorsDraw::Gutter, windows(0xE9F2F9));
    d.SetColor(TVevavuDrawMenuColorsDraw::SeparatorBack, windows(0xE9F2F9));
    d.SetColor(TVevavuDrawMenuColorsDraw::Selected, windows(0x3782BF));
    fdmLadnePopupMenu->SetDrawMenuKind(mkPopupMenu);
}

QString TwzForma::KluczKontrolki(const QWidget* kontrolka, const QString& klucz) const
{
    if (!klucz.isEmpty())
        return klucz;
    // A null control still gives a key: window "frmA" makes "frmA_", and with control "edtB" it
    // makes "frmA_edtB".
    return objectName() + QLatin1Char('_') + (kontrolka ? kontrolka->objectName() : QString());
}

QString TwzForma::KluczFormy(const QString& nazwa) const { return objectName() + QLatin1Char('_') + nazwa; }

QString TwzForma::OdczytajUstawienie(const QString& klucz, const QString& domyslnie) const
{
    return UstawieniaOkien().Odczytaj(klucz, domyslnie);
}

void TwzForma::ZapiszUstawienie(const QString& klucz, const QString& wartosc)
{
    UstawieniaOkien().Zapisz(klucz, wartosc);
}

int TwzForma::ShowModal() { return Services::modal().run(*this); }

void TwzForma::ComboDropDown(ComboMessage&) {}
void TwzForma::ComboCloseUp(ComboMessage&) {}
void TwzForma::ComboChange(ComboMessage&) {}
void TwzForma::InitForCombo(const QString&) {}

bool TwzForma::event(QEvent* event)
{
    // The static_cast below relies on these three event types being sent only as ComboMessage.
    const auto type = event->type();
    if (type == ComboMessage::DropDown || type == ComboMessage::CloseUp || type == ComboMessage::Change) {
        // Only a window made for a combo listens to the combo.
        if (FVevavuCombo) {
            auto& message = static_cast<ComboMessage&>(*event);
            if (type == ComboMessage::DropDown)
                ComboDropDown(message);
            else if (type == ComboMessage::CloseUp)
                ComboCloseUp(message);
            else
                ComboChange(message);
        }
        // Combo events are consumed even when no combo is bound, so they never reach QDialog's
        // handling.
        return true;
    }
    return QDialog::event(event);
}

void TwzForma::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    // Both keys are accepted even when no button answers, so QDialog's own handling, which closes
    // the dialog on Escape, never sees them.
    if (enter || escape) {
        // Only the window's own default and cancel buttons answer these keys;
        // a window without them stays open.
        RozeslijKlawiszDialogowy(this, event);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TwzForma::showEvent(QShowEvent* event)
{
    // FLoaded makes the menu's Loaded run on the first show only, not on every reopen.
    if (!FLoaded) {
        FLoaded = true;
        fdmLadnePopupMenu->Loaded();
    }
    QDialog::showEvent(event);
}

TVevavuButton* PrzyciskOkna(QWidget* rodzic, const QString& nazwa, const QString& napis, const QRect& miejsce)
{
    auto* przycisk = new TVevavuButton(rodzic);
    przycisk->setObjectName(nazwa);
    // With auto size off the button keeps the rectangle its pictures were drawn for.
    przycisk->SetAutoSize(false);
    const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(napis, miejsce.width(), miejsce.height());
    przycisk->SetPictureOff(twarze.wylaczony);
    przycisk->SetPictureOn(twarze.wlaczony);
    przycisk->SetPictureDisabled(twarze.nieaktywny);
    przycisk->setGeometry(miejsce);
    return przycisk;
}

void TwzForma::ZbudujRamke(RamkaOkna& r)
{
    // Installs the window's top-level layout, so the frame can be built only once per window.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    r.panTop = new PasekTytulu(this);
    r.panTop->setFixedHeight(24);
    r.labTytulOkna = r.panTop->labTytulOkna;
    r.btnClose = r.panTop->btnClose;
    outer->addWidget(r.panTop);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    r.panLeft = new PanelKoloru(kolory::Ramka, this);
    r.panLeft->setObjectName(QStringLiteral("panLeft"));
    r.panLeft->setFixedWidth(2);
    r.panRight = new PanelKoloru(kolory::Ramka, this);
    r.panRight->setObjectName(QStringLiteral("panRight"));
    r.panRight->setFixedWidth(2);
    r.panCenter = new PanelKoloru(kolory::Tlo, this);
    r.panCenter->setObjectName(QStringLiteral("panCenter"));
    r.panCenter->setFont(CzcionkaPiksele(RodzinaArial(), 13));
    QPalette cp = r.panCenter->palette();
    cp.setColor(QPalette::WindowText, Qt::black);
    r.panCenter->setPalette(cp);
    middle->addWidget(r.panLeft);
    // Stretch 1 gives the centre panel all the spare width; the side panels stay at 2 pixels.
    middle->addWidget(r.panCenter, 1);
    middle->addWidget(r.panRight);
    outer->addLayout(middle, 1);
    r.panBottom = new PanelKoloru(kolory::Ramka, this);
    r.panBottom->setObjectName(QStringLiteral("panBottom"));
    r.panBottom->setFixedHeight(2);
    outer->addWidget(r.panBottom);

    r.uklad = new QVBoxLayout(r.panCenter);
    r.uklad->setContentsMargins(0, 0, 0, 0);
    r.uklad->setSpacing(0);

    // Recorded so that later resizes and title changes keep the bar in step; the title is copied
    // now because it may have been set before the frame existed.
    FPasek = r.panTop;
    r.labTytulOkna->setText(windowTitle());
    r.labTytulOkna->adjustSize();
    r.panTop->UstawPrzyciskZamknij();
}

QWidget* TwzForma::DodajZawartosc(const RamkaOkna& ramka)
{
    auto* zawartosc = new QWidget(ramka.panCenter);
    zawartosc->setObjectName(QStringLiteral("pnlZawartosc"));
    // Stretch 1 makes the content take the free height, pushing a strip added later to the bottom.
    ramka.uklad->addWidget(zawartosc, 1);
    return zawartosc;
}

QLabel* EtykietaOkna(QWidget* rodzic, const QString& nazwa, const QString& tekst, int piksele, bool gruba,
                     const QPoint& miejsce)
{
    auto* label = new QLabel(tekst, rodzic);
    label->setObjectName(nazwa);
    label->setFont(CzcionkaPiksele(RodzinaTahoma(), piksele, gruba));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, kolory::Etykieta);
    label->setPalette(p);
    label->move(miejsce);
    label->adjustSize();
    return label;
}

QLabel* OdnosnikOkna(QWidget* rodzic, const QString& nazwa, const QString& tekst, const QPoint& miejsce,
                     QObject* odbiorca)
{
    // Built as a 12-pixel label and then underlined; clicks are handled in the event filter of
    // `odbiorca`.
    QLabel* label = EtykietaOkna(rodzic, nazwa, tekst, 12, false, miejsce);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(odbiorca);
    return label;
}

PanelKoloru* TwzForma::DodajPasekPrzyciskow(const RamkaOkna& ramka, const QString& nazwa)
{
    auto* pasek = new PanelKoloru(kolory::PasekPrzyciskow, ramka.panCenter);
    pasek->setObjectName(nazwa);
    pasek->setFixedHeight(40);
    ramka.uklad->addWidget(pasek);
    return pasek;
}

void TwzForma::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // FPasek stays null until ZbudujRamke runs, so a window without the frame skips this.
    if (FPasek)
        FPasek->UstawPrzyciskZamknij();
}

void TwzForma::changeEvent(QEvent* event)
{
    // Keeps the drawn title equal to windowTitle after the frame is built; adjustSize fits the
    // label to the new text.
    if (event->type() == QEvent::WindowTitleChange && FPasek) {
        FPasek->labTytulOkna->setText(windowTitle());
        FPasek->labTytulOkna->adjustSize();
    }
    QDialog::changeEvent(event);
}

TwzShow::TwzShow(QWidget* owner)
    : TwzForma(owner)
{
    // The title is set before ZbudujRamke, which copies it into the bar.
    setWindowTitle(QStringLiteral("wzShow"));
    resize(575, 395);

    ZbudujRamke(*this);
    pnlZawartosc = DodajZawartosc(*this);
    pnlPrzyciski = DodajPasekPrzyciskow(*this, QStringLiteral("pnlPrzyciski"));

    // The strip spans the window less its 2-pixel sides, 575 - 4 = 571; the button ends at 475 +
    // 90 = 565, six pixels from the right.
    btnZamknij = PrzyciskOkna(pnlPrzyciski, QStringLiteral("btnZamknij"), QStringLiteral("Zamknij"),
                              QRect(475, 8, 90, 23));
    // Being both default and cancel, the button answers Enter and Escape as routed by
    // keyPressEvent.
    btnZamknij->SetDefault(true);
    btnZamknij->SetCancel(true);

    alAkcje = new QObject(this);
    alAkcje->setObjectName(QStringLiteral("alAkcje"));
    actZamknij = new QAction(QStringLiteral("Zamknij"), alAkcje);
    actZamknij->setObjectName(QStringLiteral("actZamknij"));
    connect(actZamknij, &QAction::triggered, this, [this] { actZamknijExecute(); });
    // The title-bar close button and Zamknij share one action, so both close the dialog the same
    // way.
    btnClose->SetAction(actZamknij);
    btnZamknij->SetAction(actZamknij);

    // Called last so the frame and panTop exist when the close button is placed.
    FormCreate();
}

void TwzShow::FormCreate() { UstawPrzyciskZamknij(); }

void TwzShow::UstawPrzyciskZamknij()
{
    if (panTop)
        panTop->UstawPrzyciskZamknij();
}

// Closes with mrOk whichever button triggered the action.
void TwzShow::actZamknijExecute() { done(mrOk); }

void TwzShow::actAnulujExecute()
{
    FIsOK = false;
    // A result already set before cancelling is kept; only a window without one closes with
    // mrCancel.
    done(result() == mrNone ? mrCancel : result());
}

} // namespace davevo
