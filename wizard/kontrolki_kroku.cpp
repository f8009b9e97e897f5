/*
 * Places wizard controls by an alignment kept as a widget property, and wraps Qt widgets so that
 * their signals follow the step protocol. Alignment and tab order are dynamic properties, read
 * back by Wyrownanie and TabOrder. WyrownajDzieci uses up the container's contents rectangle one
 * alignment group at a time. WyrownajRodzica sends a change either to the owning TSCScrollbox,
 * which also resizes its content area, or straight to the parent. Panels lay their children out
 * again on resize and show, and lay their parent out when their own visibility changes. The edit
 * wrappers turn Qt's user-only signals (textEdited, clicked, activated) into OnChange, with guards
 * where Qt also signals changes made from code.
 */
#include "wizard/kontrolki_kroku.h"

#include "forms/vevavu_spin_edit.h"
#include "platform/text/number_text.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace davevo {

namespace {

// Dynamic property holding a TAlign as an int; a control without it counts as alNone and is left
// where it stands.
const char* const kAlign = "davevoAlign";
const char* const kTabOrder = "davevoTabOrder";

// Direct child widgets in QObject::children() order, skipping any that are windows of their own,
// such as dialogs parented to the container; that order breaks ties in WyrownajDzieci and gives
// the default tab order.
std::vector<QWidget*> dzieci(QWidget* kontener)
{
    std::vector<QWidget*> wynik;
    for (QObject* o : kontener->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow())
            wynik.push_back(w);
    return wynik;
}

// Visible for the layout: shown, or not yet shown because the container is
// not on screen (a control hidden on purpose is left out).
bool widoczny(const QWidget* w) { return !w->isHidden(); }

} // namespace

TAlign Wyrownanie(const QWidget* kontrolka)
{
    const QVariant v = kontrolka->property(kAlign);
    return v.isValid() ? static_cast<TAlign>(v.toInt()) : alNone;
}

// Lays the parent out at once, so a control given an alignment moves without waiting for a resize.
void UstawWyrownanie(QWidget* kontrolka, TAlign align)
{
    kontrolka->setProperty(kAlign, static_cast<int>(align));
    WyrownajRodzica(kontrolka);
}

// Without the property, the result is the index among dzieci(parent): the third widget child gets
// 2. A control that is itself a window is not in that list and gets the count of the others.
int TabOrder(const QWidget* kontrolka)
{
    const QVariant v = kontrolka->property(kTabOrder);
    if (v.isValid())
        return v.toInt();
    // Unset: the control's place among its parent's controls.
    QWidget* rodzic = kontrolka->parentWidget();
    if (!rodzic)
        return 0;
    const std::vector<QWidget*> d = dzieci(rodzic);
    return static_cast<int>(std::find(d.begin(), d.end(), kontrolka) - d.begin());
}

void UstawTabOrder(QWidget* kontrolka, int tabOrder) { kontrolka->setProperty(kTabOrder, tabOrder); }

// Each group takes its strip from what is left of r, in the order top, bottom, left, right,
// client. Top and bottom strips therefore span the full width, and side strips only the height
// left between them.
int WyrownajDzieci(QWidget* kontener)
{
    QRect r = kontener->contentsRect();
    const std::vector<QWidget*> wszystkie = dzieci(kontener);
    std::vector<QWidget*> gora, dol, lewo, prawo, klient;
    for (QWidget* w : wszystkie) {
        if (!widoczny(w))
            continue;
        switch (Wyrownanie(w)) {
        case alTop: gora.push_back(w); break;
        case alBottom: dol.push_back(w); break;
        case alLeft: lewo.push_back(w); break;
        case alRight: prawo.push_back(w); break;
        case alClient: klient.push_back(w); break;
        case alNone: break;
        }
    }
    // Ties keep the children's order (stable sorts over that order).
    std::stable_sort(gora.begin(), gora.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    std::stable_sort(dol.begin(), dol.end(), [](QWidget* a, QWidget* b) { return a->y() > b->y(); });
    std::stable_sort(lewo.begin(), lewo.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    std::stable_sort(prawo.begin(), prawo.end(), [](QWidget* a, QWidget* b) { return a->x() > b->x(); });
    for (QWidget* w : gora) {
        // E.g. r.top 0 and two top panels 30 and 50 high: the first lands at 0, the second at 30,
        // and r.top ends at 80. Widths are clamped at 0 once the strips have used up the area.
        w->setGeometry(r.left(), r.top(), std::max(0, r.width()), w->height());
        r.setTop(r.top() + w->height());
    }
    for (QWidget* w : dol) {
        // QRect::bottom() is top + height - 1, hence the + 1: with a contents rect 0..199, a
        // 40-high panel lands at 160 and r's bottom becomes 159.
        w->setGeometry(r.left(), r.bottom() + 1 - w->height(), std::max(0, r.width()), w->height());
        r.setBottom(r.bottom() - w->height());
    }
    for (QWidget* w : lewo) {
        w->setGeometry(r.left(), r.top(), w->width(), std::max(0, r.height()));
        r.setLeft(r.left() + w->width());
    }
    for (QWidget* w : prawo) {
        w->setGeometry(r.right() + 1 - w->width(), r.top(), w->width(), std::max(0, r.height()));
        r.setRight(r.right() - w->width());
    }
    // All client-aligned children get the same remaining rectangle and overlap.
    for (QWidget* w : klient)
        w->setGeometry(r.left(), r.top(), std::max(0, r.width()), std::max(0, r.height()));
    // Unaligned visible children count too, so the height returned also covers controls placed by
    // position; it is 0 when no child is visible.
    int dolnaKrawedz = 0;
    for (QWidget* w : wszystkie)
        if (widoczny(w))
            dolnaKrawedz = std::max(dolnaKrawedz, w->y() + w->height());
    return dolnaKrawedz;
}

void WyrownajRodzica(QWidget* kontrolka)
{
    QWidget* rodzic = kontrolka->parentWidget();
    if (!rodzic)
        return;
    // QScrollArea::setWidget puts the content under the viewport, so the scroll box is found by
    // walking up, and its Realign also sets the content height. Without such an ancestor, the
    // content is laid out like any other container.
    if (auto* zawartosc = qobject_cast<TSCScrollboxZawartosc*>(rodzic)) {
        for (QWidget* w = zawartosc->parentWidget(); w; w = w->parentWidget())
            if (auto* scroll = qobject_cast<TSCScrollbox*>(w)) {
                scroll->Realign();
                return;
            }
    }
    WyrownajDzieci(rodzic);
}

KursorKlepsydry::KursorKlepsydry() { QApplication::setOverrideCursor(Qt::WaitCursor); }
// Qt stacks override cursors, so nested instances restore in reverse order.
KursorKlepsydry::~KursorKlepsydry() { QApplication::restoreOverrideCursor(); }

TSCPanel* NowyPanel(QWidget* rodzic, const char* nazwa, TAlign align, int w, int h)
{
    auto* p = new TSCPanel(rodzic);
    p->setObjectName(QLatin1String(nazwa));
    p->resize(w, h);
    // The property is set directly, not through UstawWyrownanie, so nothing is laid out before
    // show(). A new child widget starts hidden, so show() counts as a change in
    // TSCPanel::setVisible, which then lays the parent out with the panel in place.
    p->setProperty(kAlign, static_cast<int>(align));
    p->show();
    return p;
}

// ---------------------------------------------------------------- TSCPanel

TSCPanel::TSCPanel(QWidget* parent) : QFrame(parent) {}

void TSCPanel::setVisible(bool visible)
{
    // Read before the call: true only when the hidden state really flips, so repeated show() or
    // hide() calls lay nothing out again.
    const bool zmiana = visible == isHidden();
    QFrame::setVisible(visible);
    if (zmiana && Wyrownanie(this) != alNone)
        WyrownajRodzica(this);
}

void TSCPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    WyrownajDzieci(this);
}

void TSCPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    WyrownajDzieci(this);
}

// ---------------------------------------------------------------- TSCScrollbox

TSCScrollbox::TSCScrollbox(QWidget* parent) : QScrollArea(parent), FZawartosc(new TSCScrollboxZawartosc)
{
    setFrameShape(QFrame::NoFrame);
    // The content's size is set by Realign, not by the area; horizontal scrolling is off because
    // the content always takes the viewport's width.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(FZawartosc);
    // The viewport also changes size when the vertical scroll bar appears or goes while the box
    // keeps its own size; the filter catches that.
    viewport()->installEventFilter(this);
}

void TSCScrollbox::Realign()
{
    const int szerokosc = viewport()->width();
    const int wysokoscWidoku = viewport()->height();
    // Give the content the viewport's width and at least its height first, so client- and
    // bottom-aligned children are placed against the full view before the needed height is
    // measured.
    FZawartosc->resize(szerokosc, std::max(FZawartosc->height(), wysokoscWidoku));
    const int potrzebna = WyrownajDzieci(FZawartosc);
    // E.g. viewport 400 × 300 and children reaching 520: the content becomes 400 × 520. If that
    // brings up the scroll bar, the narrower viewport triggers one more Realign through the
    // filter.
    FZawartosc->resize(szerokosc, std::max(potrzebna, wysokoscWidoku));
}

void TSCScrollbox::PrzewinLinie(int kierunek)
{
    QScrollBar* pasek = verticalScrollBar();
    // QScrollBar clamps the value to its range, so scrolling past either end stops there.
    pasek->setValue(pasek->value() + kierunek * pasek->singleStep());
}

void TSCScrollbox::setVisible(bool visible)
{
    QScrollArea::setVisible(visible);
    // Unlike the panel, this lays the parent out on every call, whether or not the visibility
    // changed.
    if (Wyrownanie(this) != alNone)
        WyrownajRodzica(this);
}

void TSCScrollbox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Realign();
}

void TSCScrollbox::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    Realign();
}

bool TSCScrollbox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Resize)
        Realign();
    // The event still goes on to the base class.
    return QScrollArea::eventFilter(watched, event);
}

// ---------------------------------------------------------------- edits and boxes

TSCLabel::TSCLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

TSCMaskEdit::TSCMaskEdit(QWidget* parent) : QLineEdit(parent)
{
    // textEdited, unlike textChanged, is not emitted for setText, so SetText fires no OnChange.
    connect(this, &QLineEdit::textEdited, this, [this] { Q_EMIT OnChange(this); });
}

void TSCMaskEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Fires on every loss of focus, whatever its reason.
    Q_EMIT OnExit(this);
}

TSCMemo::TSCMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!signalsBlocked())
            Q_EMIT OnChange(this);
    });
}

TSCRadioButton::TSCRadioButton(QWidget* parent) : QRadioButton(parent)
{
    // clicked comes from user clicks and click(), not from setChecked, so SetChecked stays silent;
    // OnChange is emitted before OnClick.
    connect(this, &QAbstractButton::clicked, this, [this] {
        Q_EMIT OnChange(this);
        Q_EMIT OnClick(this);
    });
}

void TSCRadioButton::SetChecked(bool checked) { setChecked(checked); }

TSCPopupCalculator::TSCPopupCalculator(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { Q_EMIT OnChange(this); });
}

double TSCPopupCalculator::Value() const { return CzytajLiczbe(text()); }

void TSCPopupCalculator::SetValue(double value)
{
    setText(formatFixed(value, std::max(0, FDecimalPlaces), QLatin1Char(',')));
}

TSCIntSpinEdit::TSCIntSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    setRange(0, 2147483647);
    connect(this, &QSpinBox::valueChanged, this, [this] {
        // valueChanged also fires for setValue; the flag keeps SetIntValue's change out of
        // OnChange.
        if (!FZKodu)
            Q_EMIT OnChange(this);
    });
}

void TSCIntSpinEdit::SetIntValue(int v)
{
    FZKodu = true;
    setValue(v);
    FZKodu = false;
}

TSCCombobox::TSCCombobox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] { Q_EMIT OnChange(this); });
    connect(this, &QComboBox::editTextChanged, this, [this] {
        // editTextChanged also fires for setEditText, so only changes made while the line edit has
        // focus are passed on.
        if (isEditable() && lineEdit() && lineEdit()->hasFocus())
            Q_EMIT OnChange(this);
    });
}

void TSCCombobox::SetText(const QString& tekst)
{
    const int i = findText(tekst, Qt::MatchExactly);
    if (i >= 0)
        setCurrentIndex(i);
    else if (isEditable())
        setEditText(tekst);
    else
        setCurrentIndex(-1);
}

} // namespace davevo
