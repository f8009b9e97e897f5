/*
 * A button drawn only from pictures: three stored faces, chosen by the enabled and hover state,
 * and a click run when the left button is released inside it. Enter and Escape reach it through
 * DialogKeyTarget. A release goes through ZwolnijPrzycisk, then Click, then KliknijZWynikiem,
 * which sets the window's result before OnClick and the action. If the button survives any
 * release, it then opens its drop-down menu or, with no menu, emits OnMouseUp. With AutoSize on,
 * setting a face resizes the widget to the normal face.
 */
#include "forms/vevavu_button.h"

#include "forms/look.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace davevo {

TVevavuButton::TVevavuButton(QWidget* parent)
    : QWidget(parent)
{
    // The button never takes the keyboard focus; Enter and Escape arrive through DialogKey
    // instead.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

QImage TVevavuButton::Picture(int index) const
{
    // An index outside 0..2 gives a null picture, and SetPicture ignores it.
    if (index < 0 || index > 2)
        return QImage();
    return FPictures[index];
}

void TVevavuButton::SetPicture(int index, const QImage& picture)
{
    if (index < 0 || index > 2)
        return;
    // A deep copy, so later changes to the caller's image do not reach the button.
    FPictures[index] = picture.copy();
    // Setting any face, even the hover one, resizes the button to the normal face.
    if (FAutoSize)
        UstawRozmiar();
    update();
}

void TVevavuButton::SetAutoSize(bool value)
{
    FAutoSize = value;
    if (FAutoSize)
        UstawRozmiar();
}

void TVevavuButton::UstawRozmiar()
{
    // With no normal face the size is left as it is.
    if (!FPictures[0].isNull())
        resize(FPictures[0].size());
}

void TVevavuButton::SetAction(QAction* action)
{
    // Only the old action's connections to this button are dropped; other receivers keep theirs.
    if (FAction)
        disconnect(FAction, nullptr, this, nullptr);
    FAction = action;
    if (action) {
        setEnabled(action->isEnabled());
        connect(action, &QAction::changed, this, [this] {
            if (FAction)
                setEnabled(FAction->isEnabled());
        });
    }
}

QImage TVevavuButton::PictureShown() const
{
    // With no disabled face, a grey copy of the normal face is made on each paint.
    if (!isEnabled())
        return FPictures[2].isNull() ? SzaraKopia(FPictures[0]) : FPictures[2];
    // A button given no hover picture keeps its normal face under the pointer.
    if (FMouseOver && !FPictures[1].isNull())
        return FPictures[1];
    return FPictures[0];
}

void TVevavuButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage picture = PictureShown();
    if (picture.isNull()) {
        if (isEnabled()) {
            // Without pictures the button shows where it is with a dotted frame.
            QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
            painter.setPen(pen);
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        return;
    }
    // The face is centred. A face wider than the button gets a negative offset, e.g. a 90-wide
    // face in an 80-wide button starts at x = -5, so both sides are cropped evenly.
    painter.drawImage((width() - picture.width()) / 2, (height() - picture.height()) / 2, picture);
}

void TVevavuButton::enterEvent(QEnterEvent*)
{
    FMouseOver = true;
    update();
}

void TVevavuButton::leaveEvent(QEvent*)
{
    FMouseOver = false;
    update();
}

void TVevavuButton::changeEvent(QEvent* event)
{
    // The face shown depends on the enabled state, so the button repaints.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void TVevavuButton::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click that the release completes.
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    QWidget::mousePressEvent(event);
}

void TVevavuButton::mouseReleaseEvent(QMouseEvent* event)
{
    // The button was destroyed by its own click; none of its members may be touched.
    if (!ZwolnijPrzycisk(this, event, FPressed, [this] { Click(); }))
        return;
    // The menu opens on every release the button survives, including right-button releases and
    // releases outside it; when the menu opens, OnMouseUp is not sent.
    if (RozwinMenuPod(this, FDropdownMenu, FBorderWidth))
        return;
    Q_EMIT OnMouseUp(event->button(), event->position().toPoint());
}

void TVevavuButton::Click()
{
    KliknijZWynikiem(this, FModalResult, [this] { Q_EMIT OnClick(); }, FAction);
}

bool TVevavuButton::DialogKey(QKeyEvent* event)
{
    // Click runs only when the button is the default one and Enter was pressed, or the cancel one
    // and Escape was pressed, and the button is visible and enabled.
    if (!PrzyciskBierzeKlawisz(this, FDefault, FCancel, event))
        return false;
    Click();
    return true;
}

QSize TVevavuButton::sizeHint() const
{
    if (FAutoSize && !FPictures[0].isNull())
        return FPictures[0].size();
    // Without AutoSize, the hint is just the present size, so layouts keep whatever size was set.
    return size();
}

TVevavuButton* PrzyciskZNapisem(QWidget* rodzic, const char* nazwa, const QString& napis, int szerokosc)
{
    auto* b = new TVevavuButton(rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    // AutoSize is turned off before the faces are set, so they do not resize the button, and the
    // explicit width and height of 23 below hold.
    b->SetAutoSize(false);
    const ObrazkiPrzycisku twarze = RysujPrzyciskZNapisem(napis, szerokosc, 23);
    b->SetPictureOff(twarze.wylaczony);
    b->SetPictureOn(twarze.wlaczony);
    b->SetPictureDisabled(twarze.nieaktywny);
    b->resize(szerokosc, 23);
    return b;
}

} // namespace davevo
