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
    labTytulOkna->setAttribute(Qt::WA_TransparentForMouseEvents);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->SetAutoSize(false);
    const ObrazkiPrzycisku zamknij = RysujPrzyciskZamknij();
    btnClose->SetPictureOff(zamknij.wylaczony);
    btnClose->SetPictureOn(zamknij.wlaczony);
    btnClose->SetPictureDisabled(zamknij.nieaktywny);
    btnClose->setGeometry(0, 7, 14, 11);
}

void PasekTytulu::UstawPrzyciskZamknij() { btnClose->move(window()->width() - btnClose->width() - 6, btnClose->y()); }

void PasekTytulu::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kolory::Ramka);
}

void PasekTytulu::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QWindow* handle = window()->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    // Without a window system move, the bar moves the window itself.
    dragging_ = true;
    grab_ = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
}

void PasekTytulu::mouseMoveEvent(QMouseEvent* event)
{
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
        return true;
    }
    return QDialog::event(event);
}

void TwzForma::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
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
    if (!FLoaded) {
        FLoaded = true;
        fdmLadnePopupMenu->Loaded();
    }
    QDialog::showEvent(event);
}

TwzShow::TwzShow(QWidget* owner)
    : TwzForma(owner)
{
    setWindowTitle(QStringLiteral("wzShow"));
    resize(575, 395);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    panTop = new PasekTytulu(this);
    panTop->setFixedHeight(24);
    labTytulOkna = panTop->labTytulOkna;
    btnClose = panTop->btnClose;
    outer->addWidget(panTop);

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    panLeft = new PanelKoloru(kolory::Ramka, this);
    panLeft->setObjectName(QStringLiteral("panLeft"));
    panLeft->setFixedWidth(2);
    panRight = new PanelKoloru(kolory::Ramka, this);
    panRight->setObjectName(QStringLiteral("panRight"));
    panRight->setFixedWidth(2);
    panCenter = new PanelKoloru(kolory::Tlo, this);
    panCenter->setObjectName(QStringLiteral("panCenter"));
    panCenter->setFont(CzcionkaPiksele(RodzinaArial(), 13));
    QPalette cp = panCenter->palette();
    cp.setColor(QPalette::WindowText, Qt::black);
    panCenter->setPalette(cp);
    middle->addWidget(panLeft);
    middle->addWidget(panCenter, 1);
    middle->addWidget(panRight);
    outer->addLayout(middle, 1);
    panBottom = new PanelKoloru(kolory::Ramka, this);
    panBottom->setObjectName(QStringLiteral("panBottom"));
    panBottom->setFixedHeight(2);
    outer->addWidget(panBottom);

    auto* center = new QVBoxLayout(panCenter);
    center->setContentsMargins(0, 0, 0, 0);
    center->setSpacing(0);
    pnlZawartosc = new QWidget(panCenter);
    pnlZawartosc->setObjectName(QStringLiteral("pnlZawartosc"));
    center->addWidget(pnlZawartosc, 1);
    pnlPrzyciski = new PanelKoloru(kolory::PasekPrzyciskow, panCenter);
    pnlPrzyciski->setObjectName(QStringLiteral("pnlPrzyciski"));
    pnlPrzyciski->setFixedHeight(40);
    center->addWidget(pnlPrzyciski);

    btnZamknij = new TVevavuButton(pnlPrzyciski);
    btnZamknij->setObjectName(QStringLiteral("btnZamknij"));
    btnZamknij->SetAutoSize(false);
    const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(QStringLiteral("Zamknij"), 90, 23);
    btnZamknij->SetPictureOff(twarze.wylaczony);
    btnZamknij->SetPictureOn(twarze.wlaczony);
    btnZamknij->SetPictureDisabled(twarze.nieaktywny);
    btnZamknij->setGeometry(475, 8, 90, 23);
    btnZamknij->SetDefault(true);
    btnZamknij->SetCancel(true);

    alAkcje = new QObject(this);
    alAkcje->setObjectName(QStringLiteral("alAkcje"));
    actZamknij = new QAction(QStringLiteral("Zamknij"), alAkcje);
    actZamknij->setObjectName(QStringLiteral("actZamknij"));
    connect(actZamknij, &QAction::triggered, this, [this] { actZamknijExecute(); });
    btnClose->SetAction(actZamknij);
    btnZamknij->SetAction(actZamknij);

    labTytulOkna->setText(windowTitle());
    labTytulOkna->adjustSize();
    FormCreate();
}

void TwzShow::FormCreate() { UstawPrzyciskZamknij(); }

void TwzShow::UstawPrzyciskZamknij()
{
    if (panTop)
        panTop->UstawPrzyciskZamknij();
}

void TwzShow::actZamknijExecute() { done(mrOk); }

void TwzShow::actAnulujExecute()
{
    FIsOK = false;
    done(result() == mrNone ? mrCancel : result());
}

void TwzShow::resizeEvent(QResizeEvent* event)
{
    TwzForma::resizeEvent(event);
    UstawPrzyciskZamknij();
}

void TwzShow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowTitleChange && labTytulOkna) {
        labTytulOkna->setText(windowTitle());
        labTytulOkna->adjustSize();
    }
    TwzForma::changeEvent(event);
}

} // namespace davevo
