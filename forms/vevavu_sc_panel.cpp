/*
 * Draws a picture-and-text panel that swaps between an off picture and an on picture as the
 * pointer enters and leaves, and greys the off picture while disabled. FShown is the one picture
 * actually painted. SetPicture, Loaded, the enabled-change, enter and leave handlers and
 * ObrazekStanu all rewrite FShown. A left press followed by a release goes through shared helpers
 * that may run Click, drop the menu or let OnMouseUp fire.
 */
#include "forms/vevavu_sc_panel.h"

#include "forms/look.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace davevo {

TVevavuSCPanel::TVevavuSCPanel(QWidget* parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
}

QImage TVevavuSCPanel::Picture(int index) const
{
    if (index == 0)
        return FPictureOff;
    if (index == 1)
        return FPictureOn;
    return QImage();
}

void TVevavuSCPanel::SetPicture(int index, const QImage& picture)
{
    // copy makes a deep copy, so later changes to the caller's image do not reach the panel.
    if (index == 0)
        FPictureOff = picture.copy();
    else if (index == 1)
        FPictureOn = picture.copy();
    else
        return;
    // Setting either picture resets the shown one to the off picture, even while the pointer is
    // over the panel.
    FShown = FPictureOff;
    update();
}

void TVevavuSCPanel::SetAction(QAction* action)
{
    if (FAction)
        disconnect(FAction, nullptr, this, nullptr);
    FAction = action;
    if (action) {
        // Takes the action's enabled state now and again each time the action changes.
        setEnabled(action->isEnabled());
        connect(action, &QAction::changed, this, [this] {
            // Checked again because the QPointer clears itself if the action is destroyed.
            if (FAction)
                setEnabled(FAction->isEnabled());
        });
    }
}

void TVevavuSCPanel::SetCaption(const QString& caption)
{
    FCaption = caption;
    update();
}

void TVevavuSCPanel::SetDescription(const QString& description)
{
    FDescription = description;
    update();
}

void TVevavuSCPanel::SetBorders(int outer, int border, int inner)
{
    FOuterBorder = outer;
    FBorderWidth = border;
    FInnerBorder = inner;
    update();
}

void TVevavuSCPanel::Loaded()
{
    FShown = FPictureOff;
    ObrazekStanu();
}

void TVevavuSCPanel::ObrazekStanu()
{
    // With no off picture, FShown is left as it was.
    if (!FPictureOff.isNull())
        FShown = isEnabled() ? FPictureOff : SzaraKopia(FPictureOff);
    update();
}

void TVevavuSCPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        ObrazekStanu();
    QFrame::changeEvent(event);
}

void TVevavuSCPanel::enterEvent(QEnterEvent*)
{
    // The on picture is shown even while disabled; a null on picture shows nothing.
    FShown = FPictureOn;
    update();
}

void TVevavuSCPanel::leaveEvent(QEvent*)
{
    // With no off picture, leaving clears the shown picture.
    if (FPictureOff.isNull())
        FShown = FPictureOff;
    else
        ObrazekStanu();
    update();
}

void TVevavuSCPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        FPressed = true;
    QFrame::mousePressEvent(event);
}

void TVevavuSCPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Stops unless the release helper returns true. It is given the press flag and Click to run.
    if (!ZwolnijPrzycisk(this, event, FPressed, [this] { Click(); }))
        return;
    // When the dropdown helper returns true, OnMouseUp is not emitted. The summed border widths
    // are passed as its offset.
    if (RozwinMenuPod(this, FDropdownMenu, FOuterBorder + FBorderWidth + FInnerBorder))
        return;
    Q_EMIT OnMouseUp(event->button(), event->position().toPoint());
}

void TVevavuSCPanel::Click()
{
    KliknijZWynikiem(this, FModalResult, [this] { Q_EMIT OnClick(); }, FAction);
}

void TVevavuSCPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The lighter top colour is used only while the pointer is over an enabled panel.
    const bool over = underMouse() && isEnabled();
    WypelnijPionowo(p, rect(), over ? QColor(0xF7, 0xFB, 0xFE) : kolory::Tlo, kolory::PasekPrzyciskow);
    if (FOuterBorder > 0) {
        p.setPen(QPen(kolory::Ramka, FOuterBorder));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // The picture sits 6 px inside the outer border, and the text starts 8 px after it.
    int x = 6 + FOuterBorder;
    if (!FShown.isNull()) {
        p.drawImage(x, (height() - FShown.height()) / 2, FShown);
        x += FShown.width() + 8;
    }
    const QRect texts(x, 4, width() - x - 6, height() - 8);
    p.setPen(isEnabled() ? kolory::Etykieta : QColor(0x80, 0x80, 0x80));
    if (FDescription.isEmpty()) {
        p.setFont(CzcionkaPiksele(RodzinaTahoma(), 13, true));
        p.drawText(texts, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, FCaption);
        return;
    }
    const QFont bold = CzcionkaPiksele(RodzinaTahoma(), 13, true);
    p.setFont(bold);
    // With a description, the caption sits at the bottom of the upper half and the description
    // from 2 px below the middle. Example: height 60 gives a text box from y 4 to 56, the caption
    // in 4 to 30 and the description from 32.
    p.drawText(texts.adjusted(0, 0, 0, -texts.height() / 2), Qt::AlignBottom | Qt::AlignLeft, FCaption);
    p.setFont(CzcionkaPiksele(RodzinaTahoma(), 11));
    p.drawText(QRect(texts.left(), texts.top() + texts.height() / 2 + 2, texts.width(), texts.height() / 2),
               Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, FDescription);
}

} // namespace davevo
