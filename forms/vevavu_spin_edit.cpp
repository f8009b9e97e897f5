/*
 * Numeric line edits that hold a real value and a restricted value, showing the restricted one
 * when the real one is larger and drawing the real one in grey beside it. Focus-in shows the real
 * value for editing; user edits, arrow keys, page keys and the wheel change both values through
 * Clamp; focus-out reads the text back into both values. Derived float and integer edits choose
 * the text format, the accepted characters and how pasted text is cleaned. CzytajLiczbe parses the
 * text, and the file-local liczba helper writes values with the locale's separators.
 */
#include "forms/vevavu_spin_edit.h"

#include "forms/look.h"
#include "platform/text/number_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWheelEvent>

#include <cmath>

namespace davevo {

namespace {

const QChar kNbsp(0x00A0);
const QChar kNarrowNbsp(0x202F);

// Plain, non-breaking and narrow non-breaking spaces all count as spacing.
bool czyOdstep(QChar c) { return c == QLatin1Char(' ') || c == kNbsp || c == kNarrowNbsp; }

} // namespace

double CzytajLiczbe(const QString& text, bool* ok)
{
    QString digits;
    for (QChar c : text)
        if (!czyOdstep(c))
            digits.append(c);
    // The last dot or comma is the decimal point, and every other separator is dropped. Example:
    // "1.234,5" becomes "1234.5" and "1,234" becomes "1.234".
    const int decimal = std::max(digits.lastIndexOf(QLatin1Char('.')), digits.lastIndexOf(QLatin1Char(',')));
    QString plain;
    for (int i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(i);
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            plain.append(i == decimal ? QStringLiteral(".") : QString());
        else
            plain.append(c);
    }
    bool good = false;
    // Empty text reads as 0 with ok true; text that does not parse, such as "-", reads as 0 with
    // ok false.
    double value = plain.isEmpty() ? 0.0 : QLocale::c().toDouble(plain, &good);
    if (plain.isEmpty())
        good = true;
    if (!good)
        value = 0;
    if (ok)
        *ok = good;
    return value;
}

QString NormalizujWklejanyTekst(const QString& text, const QLocale& locale)
{
    QString result;
    const QString decimal = locale.decimalPoint();
    for (QChar c : text) {
        if (czyOdstep(c))
            continue;
        // Every dot or comma becomes the locale's decimal point. Example with a dot locale: "1
        // 234,5" becomes "1234.5", but "1.234,5" becomes "1.234.5", which CzytajLiczbe later reads
        // as 1234.5.
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            result.append(decimal);
        else
            result.append(c);
    }
    return result;
}

RestrictedSpinEdit::RestrictedSpinEdit(bool integer, QWidget* parent)
    : QLineEdit(parent)
    , FInteger(integer)
{
    setFrame(true);
    // Integer edits align to the bottom and float edits to the vertical centre; both align right.
    setAlignment(Qt::AlignRight | (integer ? Qt::AlignBottom : Qt::AlignVCenter));
    // textEdited fires only for user edits, not for setText, so the values rewritten by
    // OdswiezTekst do not loop back.
    connect(this, &QLineEdit::textEdited, this, [this] {
        // While the box is being edited, the typed value is both values.
        if (!FLocked && hasFocus()) {
            FRealValue = FRestrictedValue = Clamp(CzytajLiczbe(text()));
        }
    });
}

double RestrictedSpinEdit::Clamp(double value) const
{
    // Limits apply only when max is greater than min; equal or reversed bounds leave the value
    // unclamped.
    if (FMaxValue > FMinValue)
        return std::clamp(value, FMinValue, FMaxValue);
    return value;
}

double RestrictedSpinEdit::ShownValue() const { return Clamp(CzytajLiczbe(text())); }

void RestrictedSpinEdit::SetShownValue(double value) { setText(Tekst(Clamp(value))); }

void RestrictedSpinEdit::SetEmpty() { clear(); }

void RestrictedSpinEdit::SetRealValueF(double value)
{
    // std::trunc rounds toward zero, so -2.7 becomes -2.
    FRealValue = FInteger ? std::trunc(value) : value;
    OdswiezTekst();
    update();
}

void RestrictedSpinEdit::SetRestrictedValueF(double value)
{
    FRestrictedValue = FInteger ? std::trunc(value) : value;
    OdswiezTekst();
    update();
}

void RestrictedSpinEdit::SetUseThousandsSeparator(bool value)
{
    FUseThousandsSeparator = value;
    OdswiezTekst();
}

void RestrictedSpinEdit::SetAdditionalBmp(const QImage& picture)
{
    FAdditionalBmp = picture.copy();
    update();
}

void RestrictedSpinEdit::SetAdditionalShow(bool value)
{
    FAdditionalShow = value;
    update();
}

void RestrictedSpinEdit::SetAdditionalPosition(TVevavuComboControlPosition position)
{
    FAdditionalPosition = position;
    update();
}

void RestrictedSpinEdit::SetLocked(bool value)
{
    FLocked = value;
    update();
}

bool RestrictedSpinEdit::PokazujeRzeczywista() const
{
    // The grey real value is drawn only when not editing and the real value exceeds the restricted
    // one.
    return !FLocked && !hasFocus() && FRealValue > FRestrictedValue;
}

// Outside editing the box shows the restricted value when the real one is
// larger, else the real value.
void RestrictedSpinEdit::OdswiezTekst()
{
    // While focused or locked, the text is left alone so an edit in progress is not overwritten.
    if (FLocked || hasFocus())
        return;
    setText(Tekst(FRealValue > FRestrictedValue ? FRestrictedValue : FRealValue));
}

void RestrictedSpinEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (FLocked)
        return;
    setText(Tekst(FRealValue));
    // Entering the box lifts the restriction: the real value is shown and becomes the restricted
    // value too.
    FRestrictedValue = FRealValue;
    update();
}

void RestrictedSpinEdit::focusOutEvent(QFocusEvent* event)
{
    if (!FLocked) {
        const double value = ShownValue();
        // The clamped, and for integers truncated, text value is stored before the base handler
        // runs; OdswiezTekst then rewrites the text in the edit's own format.
        FRealValue = FRestrictedValue = FInteger ? std::trunc(value) : value;
    }
    QLineEdit::focusOutEvent(event);
    OdswiezTekst();
}

bool RestrictedSpinEdit::Przyjmij(QChar c) const
{
    // Only digits and a minus sign are accepted, at any position; subclasses add more.
    return c.isDigit() || c == QLatin1Char('-');
}

void RestrictedSpinEdit::Wklej(const QString& text) { insert(text); }

void RestrictedSpinEdit::Step(double amount)
{
    // Steps from the clamped text value, not the stored one. The stored values change only while
    // focused and unlocked.
    const double value = Clamp(ShownValue() + amount);
    setText(Tekst(value));
    if (!FLocked && hasFocus())
        FRealValue = FRestrictedValue = value;
}

void RestrictedSpinEdit::keyPressEvent(QKeyEvent* event)
{
    // Alt+Down is checked before the plain Down step, so it emits AltDown instead of stepping.
    if (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)) {
        Q_EMIT AltDown();
        return;
    }
    // All pastes go through Wklej, so subclasses can clean the text; a read-only edit swallows the
    // key.
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly())
            Wklej(QApplication::clipboard()->text());
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && FEnterAsTab) {
        focusNextChild();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        Step(FIncrement);
        return;
    case Qt::Key_Down:
        Step(-FIncrement);
        return;
    case Qt::Key_PageUp:
        Step(FLargeIncrement);
        return;
    case Qt::Key_PageDown:
        Step(-FLargeIncrement);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    // Single printable characters typed without Ctrl are filtered; rejected ones are accepted and
    // dropped so they reach no parent. Editing keys and shortcuts fall through to QLineEdit.
    if (typed.size() == 1 && typed.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        if (!Przyjmij(typed.at(0))) {
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void RestrictedSpinEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            // The standard paste action's own connections are replaced so that menu pastes also go
            // through Wklej.
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { Wklej(QApplication::clipboard()->text()); });
        }
    }
    // The menu deletes itself when closed, as popup does not block.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void RestrictedSpinEdit::wheelEvent(QWheelEvent* event)
{
    // Ignored wheel events pass on to the parent.
    if (!FAllowMouseScroll || isReadOnly()) {
        event->ignore();
        return;
    }
    // Only the sign of the vertical delta counts: one step per event.
    Step(event->angleDelta().y() > 0 ? FIncrement : -FIncrement);
    event->accept();
}

QRect RestrictedSpinEdit::AdditionalRect() const
{
    const QImage picture = FAdditionalBmp.isNull() ? RysujZnacznikCombo() : FAdditionalBmp;
    const int w = picture.width();
    const int h = picture.height();
    // The picture keeps a 1 px margin from the edges. Example: width 100 and a 9 px picture give x
    // 90 on the right.
    const int right = width() - w - 1;
    const int bottom = height() - h - 1;
    switch (FAdditionalPosition) {
    case cpBottomRight:
        return QRect(right, bottom, w, h);
    case cpBottomLeft:
        return QRect(1, bottom, w, h);
    case cpTopRight:
        return QRect(right, 1, w, h);
    case cpTopLeft:
        return QRect(1, 1, w, h);
    }
    return QRect();
}

void RestrictedSpinEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    if (PokazujeRzeczywista()) {
        QFont grey = font();
        grey.setBold(true);
        grey.setItalic(true);
        if (grey.pointSizeF() > 0)
            grey.setPointSizeF(grey.pointSizeF() - 1);
        else
            grey.setPixelSize(std::max(1, grey.pixelSize() - 1));
        painter.setFont(grey);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        const QRect r = rect().adjusted(3, 0, -4, 0);
        // The grey value goes on the side opposite the text's alignment, so a right-aligned edit
        // shows it at the left.
        const Qt::Alignment side = (alignment() & Qt::AlignRight) ? Qt::AlignLeft : Qt::AlignRight;
        painter.drawText(r, side | Qt::AlignVCenter, TekstRzeczywisty());
    }
    if (FAdditionalShow) {
        const QImage picture = FAdditionalBmp.isNull() ? RysujZnacznikCombo() : FAdditionalBmp;
        painter.drawImage(AdditionalRect().topLeft(), picture);
    }
}

TVevavuSCFloatSpinEdit::TVevavuSCFloatSpinEdit(QWidget* parent)
    : RestrictedSpinEdit(false, parent)
{
    // Called here rather than in the base constructor because virtual Tekst reaches this class
    // only once its constructor runs.
    OdswiezTekst();
}

void TVevavuSCFloatSpinEdit::SetDecimalPlaces(int places)
{
    FDecimalPlaces = places;
    OdswiezTekst();
}

namespace {

// A number written with the locale's separators; thousands are grouped from
// 1 000 on, as amounts are written on the forms.
QString liczba(double value, int decimals, bool grouping)
{
    const QLocale locale;
    NumberSeparators separators;
    // A comma is the decimal fallback when the locale's decimal point is empty.
    separators.decimal = locale.decimalPoint().isEmpty() ? QLatin1Char(',') : locale.decimalPoint().at(0);
    if (!locale.groupSeparator().isEmpty())
        separators.thousands = locale.groupSeparator().at(0);
    QString pattern = grouping ? QStringLiteral(",0") : QStringLiteral("0");
    // A negative decimals value allows up to ten optional decimal digits; 0 writes none.
    if (decimals < 0)
        pattern += QStringLiteral(".##########");
    else if (decimals > 0)
        pattern += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return formatFloat(pattern, value, separators);
}

} // namespace

QString TVevavuSCFloatSpinEdit::Tekst(double value) const
{
    return liczba(value, FDecimalPlaces, FUseThousandsSeparator);
}

QString TVevavuSCFloatSpinEdit::TekstRzeczywisty() const
{
    // Negative decimal places become 0 for the grey real value.
    return liczba(FRealValue, std::max(0, FDecimalPlaces), FUseThousandsSeparator);
}

void TVevavuSCFloatSpinEdit::Wklej(const QString& text) { insert(NormalizujWklejanyTekst(text, QLocale())); }

void TVevavuSCFloatSpinEdit::focusInEvent(QFocusEvent* event)
{
    RestrictedSpinEdit::focusInEvent(event);
    // A zero value is cleared on entry, so typing starts from an empty box.
    if (!FLocked && FRealValue == 0)
        SetEmpty();
}

bool TVevavuSCFloatSpinEdit::Przyjmij(QChar c) const
{
    // A separator is refused only when decimal places are 0; a negative count allows it.
    if (c == QLatin1Char('.') || c == QLatin1Char(','))
        return FDecimalPlaces != 0;
    return RestrictedSpinEdit::Przyjmij(c);
}

TVevavuSCIntSpinEdit::TVevavuSCIntSpinEdit(QWidget* parent)
    : RestrictedSpinEdit(true, parent)
{
    OdswiezTekst();
}

QString TVevavuSCIntSpinEdit::Tekst(double value) const
{
    return liczba(std::trunc(value), 0, FUseThousandsSeparator);
}

// The grey real value is always grouped, whatever the separator setting.
QString TVevavuSCIntSpinEdit::TekstRzeczywisty() const { return liczba(FRealValue, 0, true); }

bool TVevavuSCIntSpinEdit::Przyjmij(QChar c) const { return RestrictedSpinEdit::Przyjmij(c); }

} // namespace davevo
