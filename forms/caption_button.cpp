/*
 * Paints a push button as a rounded blue gradient with a white bold caption, and joins it to its
 * window's dialog-key and modal-result handling. Hover, press and the disabled state change only
 * the two gradient colours. The outline shows focus.
 */
#include "forms/caption_button.h"

#include "forms/look.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace davevo {

CaptionButton::CaptionButton(QWidget* parent)
    : CaptionButton(QString(), parent)
{
}

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(true);
    setFont(CzcionkaPiksele(RodzinaTahoma(), 12, true));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Connected first, so the window's result is set before any click handler.
    connect(this, &QAbstractButton::clicked, this, [this] { UstawModalResult(this, FModalResult); });
}

void CaptionButton::SetStyle(TSCButtonStyle style)
{
    FStyle = style;
    update();
}

void CaptionButton::SetCaptionIndent(int indent)
{
    FCaptionIndent = indent;
    update();
}

bool CaptionButton::DialogKey(QKeyEvent* event)
{
    // click() runs the same path as a mouse click, so a key press also sets the modal result.
    if (!PrzyciskBierzeKlawisz(this, FDefault, FCancel, event))
        return false;
    click();
    return true;
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool over = underMouse() && isEnabled();
    QColor top = over ? QColor(0x7D, 0xB5, 0xE3) : QColor(0x5A, 0x9B, 0xD2);
    QColor bottom = over ? QColor(0x2A, 0x6C, 0xA6) : kolory::Ramka;
    // Pressing swaps the colours, which puts the darker shade at the top.
    if (isDown()) {
        std::swap(top, bottom);
    }
    if (!isEnabled()) {
        top = QColor(0xB8, 0xC2, 0xCC);
        bottom = QColor(0x9A, 0xA4, 0xAE);
    }
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    QPainterPath path;
    // The half-pixel inset puts the 1-pixel outline on pixel centres, inside the widget.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.fillPath(path, gradient);
    p.setPen(QPen(hasFocus() ? kolory::Etykieta : bottom.darker(130), 1));
    p.drawPath(path);
    p.setPen(isEnabled() ? QColor(Qt::white) : QColor(0xEE, 0xEE, 0xEE));
    p.setFont(font());
    // The caption is centred in the space right of the indent. TextShowMnemonic draws the & marker
    // as an underline.
    p.drawText(rect().adjusted(FCaptionIndent, 0, 0, 0), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

} // namespace davevo
