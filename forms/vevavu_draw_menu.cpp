/*
 * Takes over the drawing of a window's menus through a proxy style that every adopted menu shares.
 * Loaded and AssignMenuEvents set that style on the menu-bar drop-downs, popup menus and all their
 * sub-menus. For those menus only, the style sizes items through MeasureItem and paints them
 * through DrawItem, and every other element goes to the application's style. Both methods read the
 * three colour sets by their enum indexes and use one gutter width, so the text offsets and
 * picture places agree between measuring and drawing.
 */
#include "forms/vevavu_draw_menu.h"

#include "forms/look.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include <cmath>

namespace davevo {

using namespace kolorySystemowe;

quint32 TVevavuDrawMenuColorsBase::GetColor(int index) const
{
    // Only indexes 0 to 3 exist, one per enum entry of the derived colour sets.
    if (index < 0 || index > 3)
        return clNone;
    return FColors[index];
}

void TVevavuDrawMenuColorsBase::SetColor(int index, quint32 color)
{
    if (index < 0 || index > 3)
        return;
    FColors[index] = color;
}

QColor TVevavuDrawMenuColorsBase::Color(int index) const { return KolorWindows(GetColor(index)); }

TVevavuDrawMenuColorsGradient::TVevavuDrawMenuColorsGradient(QObject* control)
    : TVevavuDrawMenuColorsBase(control)
{
    // The slots follow the enum order NormalStart, NormalEnd, SelectedStart, SelectedEnd, and
    // DrawItem reads a start colour and the end colour at start + 1.
    FColors[0] = clWhite;
    FColors[1] = 15780518;
    FColors[2] = clWhite;
    FColors[3] = 12639424;
}

TVevavuDrawMenuColorsText::TVevavuDrawMenuColorsText(QObject* control)
    : TVevavuDrawMenuColorsBase(control)
{
    FColors[0] = 0xFF0000;
    FColors[1] = 255;
    FColors[2] = 0x800000;
    FColors[3] = clInactiveCaption;
}

TVevavuDrawMenuColorsDraw::TVevavuDrawMenuColorsDraw(QObject* control)
    : TVevavuDrawMenuColorsBase(control)
{
    FColors[0] = clMenu;
    FColors[1] = clGradientInactiveCaption;
    FColors[2] = 10789024;
    FColors[3] = clGray;
}

// Each row gets its own pen. The step is divided by n - 1 so that the first row is exactly `from`
// and the last is exactly `to`. For example, red going from 0 to 255 over 4 rows is stepped by 85
// and gives 0, 85, 170, 255.
void RysujGradientPionowy(QPainter& painter, const QRect& r, const QColor& from, const QColor& to)
{
    const int n = r.height();
    if (n <= 1)
        return;
    const QPen pen = painter.pen();
    const double stepR = double(to.red() - from.red()) / (n - 1);
    const double stepG = double(to.green() - from.green()) / (n - 1);
    const double stepB = double(to.blue() - from.blue()) / (n - 1);
    for (int i = 0; i < n; ++i) {
        painter.setPen(QColor(int(std::lround(from.red() + i * stepR)), int(std::lround(from.green() + i * stepG)),
                              int(std::lround(from.blue() + i * stepB))));
        painter.drawLine(r.left(), r.top() + i, r.right(), r.top() + i);
    }
    // Restores the caller's pen, because the loop left the last row's colour on it.
    painter.setPen(pen);
}

namespace {

// Width of the picture column at the left of a menu. MeasureItem adds it and DrawItem fills it, so
// the two must agree.
constexpr int kGutter = 26;

// The caption is the text before the first tab.
QString podpis(const QAction* item) { return item->text().section(QLatin1Char('\t'), 0, 0); }

QString skrot(const QAction* item)
{
    // Text after the first tab, further tabs included, takes precedence over the action's key
    // sequence.
    const QString afterTab = item->text().section(QLatin1Char('\t'), 1);
    if (!afterTab.isEmpty())
        return afterTab;
    return item->shortcut().toString(QKeySequence::NativeText);
}

// An action captioned "-" counts as a separator as well as a real separator.
bool czySeparator(const QAction* item) { return item->isSeparator() || item->text() == QLatin1String("-"); }

// The gutter is reserved for every item of a menu as soon as any one of its actions has an icon,
// so the captions line up.
bool maObrazki(const QMenu* menu)
{
    for (const QAction* a : menu->actions())
        if (!a->icon().isNull())
            return true;
    return false;
}

QFont pogrubiona(const QFont& f)
{
    QFont bold = f;
    bold.setBold(true);
    return bold;
}

// Draws the menus of one TVevavuDrawMenu; every other element is left to the
// application's style.
class DrawMenuStyle final : public QProxyStyle {
public:
    explicit DrawMenuStyle(const TVevavuDrawMenu* owner) : owner_(owner) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const auto* menu = qobject_cast<const QMenu*>(widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Only items of menus that carry this style are measured here. When no action matches the
        // option, the base style's size is used.
        if (type == CT_MenuItem && menu && item && owner_->Draws(menu)) {
            if (const QAction* action = znajdz(menu, item))
                return owner_->MeasureItem(menu, action);
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* menu = qobject_cast<const QMenu*>(widget);
        if (element == CE_MenuItem && menu && owner_->Draws(menu)) {
            // The item is found by the point at the centre of its rectangle. If no action is
            // there, the base style draws the item.
            const QAction* action = menu->actionAt(option->rect.center());
            if (action) {
                const bool selected = option->state & State_Selected;
                owner_->DrawItem(*painter, menu, action, option->rect, selected);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const auto* menu = qobject_cast<const QMenu*>(widget);
        if (menu && owner_->Draws(menu)) {
            switch (metric) {
            // With zero margins the items fill the menu's whole width, and the gutter starting at
            // x 0 lines up with the menu edge.
            case PM_MenuHMargin:
            case PM_MenuVMargin:
                return 0;
            case PM_MenuPanelWidth:
                return 1;
            default:
                break;
            }
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    // The action an item option stands for: the menu's action with the same
    // text, taken in menu order.
    static const QAction* znajdz(const QMenu* menu, const QStyleOptionMenuItem* item)
    {
        // Matching is by caption, so items that share a caption resolve to the first visible one
        // in menu order. Hidden actions are skipped, just as they have no item.
        const QString caption = item->text.section(QLatin1Char('\t'), 0, 0);
        for (const QAction* a : menu->actions()) {
            if (!a->isVisible())
                continue;
            if (item->menuItemType == QStyleOptionMenuItem::Separator) {
                if (czySeparator(a))
                    return a;
                continue;
            }
            if (podpis(a) == caption)
                return a;
        }
        return nullptr;
    }

    const TVevavuDrawMenu* owner_;
};

} // namespace

TVevavuDrawMenu::TVevavuDrawMenu(QWidget* owner)
    : QObject(owner)
    , FGradientColors(this)
    , FTextColors(this)
    , FDrawColors(this)
    , FStyle(new DrawMenuStyle(this))
{
    // Parented to the component so the style is destroyed with it. The destructor runs first and
    // detaches the menus that still use the style.
    FStyle->setParent(this);
    // FDrawMenuKind is still 0 here, so this takes no menus. A caller sets the kind and calls
    // Loaded again.
    Loaded();
}

TVevavuDrawMenu::~TVevavuDrawMenu()
{
    // Menus that outlive the component go back to the application's look.
    for (const QPointer<QMenu>& menu : FMenus)
        if (menu && menu->style() == FStyle)
            menu->setStyle(nullptr);
}

void TVevavuDrawMenu::Loaded()
{
    auto* owner = qobject_cast<QWidget*>(parent());
    if (!owner)
        return;
    if (FDrawMenuKind & mkMainMenu) {
        for (QMenuBar* bar : owner->findChildren<QMenuBar*>())
            for (QAction* top : bar->actions())
                if (top->menu())
                    AssignMenuEvents(top->menu());
    }
    if (FDrawMenuKind & mkPopupMenu) {
        for (QMenu* menu : owner->findChildren<QMenu*>()) {
            // Menus owned by a menu or a menu bar are skipped here. Sub-menus are reached through
            // their parent's recursion, and bar drop-downs only under mkMainMenu.
            QWidget* holder = menu->parentWidget();
            if (qobject_cast<QMenu*>(holder) || qobject_cast<QMenuBar*>(holder))
                continue;
            AssignMenuEvents(menu);
        }
    }
}

void TVevavuDrawMenu::AssignMenuEvents(QMenu* menu)
{
    if (!menu)
        return;
    // A menu is recorded only the first time it gets the style, so calling Loaded again adds no
    // duplicates to FMenus.
    if (menu->style() != FStyle)
        FMenus.push_back(menu);
    menu->setStyle(FStyle);
    // Recursion skips only a menu listed directly as its own sub-menu.
    for (QAction* a : menu->actions())
        if (a->menu() && a->menu() != menu)
            AssignMenuEvents(a->menu());
}

bool TVevavuDrawMenu::Draws(const QMenu* menu) const { return menu && menu->style() == FStyle; }

QSize TVevavuDrawMenu::MeasureItem(const QMenu* menu, const QAction* item) const
{
    if (czySeparator(item))
        return QSize(6, 3);
    const QFont normal = menu->font();
    const QFontMetrics bold(pogrubiona(normal));
    const QString caption = podpis(item);
    int height = bold.height() + bold.leading();
    // Width is the bold caption without the mnemonic ampersands, plus 8. For example, a 50-pixel
    // caption gives 58.
    int width = bold.horizontalAdvance(QString(caption).remove(QLatin1Char('&'))) + 8;
    int last = width;
    const QString shortcut = skrot(item);
    // Sub-menu items show an arrow instead of a shortcut. With a 30-pixel shortcut the width
    // becomes 58 + 38 = 96.
    if (!shortcut.isEmpty() && !item->menu()) {
        last = bold.horizontalAdvance(shortcut) + 8;
        width += last;
    }
    int hintHeight = 0;
    const QString hint = item->statusTip();
    if (!hint.isEmpty()) {
        const QFontMetrics fm(normal);
        hintHeight = fm.height();
        // `last` now holds the hint's width, so the max below compares caption plus shortcut
        // against the hint line. A 120-pixel hint gives 120, plus 26 for the gutter and plus 15
        // for a sub-menu arrow.
        last = fm.horizontalAdvance(hint);
    }
    width = std::max(width, last);
    if (maObrazki(menu))
        width += kGutter;
    // Height is bold line height plus leading, plus the hint line, plus 8. For example, 16 + 14 +
    // 8 gives 38.
    height += hintHeight + 8;
    if (item->menu())
        width += 15;
    return QSize(width, height);
}

void TVevavuDrawMenu::DrawItem(QPainter& painter, const QMenu* menu, const QAction* item, const QRect& r,
                               bool selected) const
{
    const bool images = maObrazki(menu);
    const auto gutter = [&] {
        if (!images)
            return;
        // The gutter runs from the item's left edge to x 26, followed by a one-pixel divider line.
        painter.fillRect(QRect(r.left(), r.top(), kGutter - r.left(), r.height()),
                         FDrawColors.Color(TVevavuDrawMenuColorsDraw::Gutter));
        painter.setPen(FDrawColors.Color(TVevavuDrawMenuColorsDraw::SeparatorBack));
        painter.drawLine(kGutter, r.top(), kGutter, r.bottom());
    };

    painter.save();
    // A separator gets a background colour, two lines along its bottom and the gutter over them.
    if (czySeparator(item)) {
        painter.fillRect(r, FDrawColors.Color(TVevavuDrawMenuColorsDraw::SeparatorBack));
        painter.setPen(FDrawColors.Color(TVevavuDrawMenuColorsDraw::Gutter));
        painter.drawLine(r.left(), r.bottom() - 1, r.right(), r.bottom() - 1);
        painter.setPen(FGradientColors.Color(TVevavuDrawMenuColorsGradient::NormalStart));
        painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        gutter();
        painter.restore();
        return;
    }

    const QFont normal = menu->font();
    const int h = QFontMetrics(normal).height();
    const bool enabled = item->isEnabled();
    const bool highlighted = selected && enabled;
    const QString hint = item->statusTip();
    gutter();

    // Background: two bands with the gradient reversed in the hint's band.
    const int start = highlighted ? TVevavuDrawMenuColorsGradient::SelectedStart
                                  : TVevavuDrawMenuColorsGradient::NormalStart;
    const QColor from = FGradientColors.Color(start);
    const QColor to = FGradientColors.Color(start + 1);
    QRect back = r;
    // A highlighted item paints its gradient across the gutter too. Otherwise the background
    // starts just after the gutter divider, so the gutter stays visible.
    if (!highlighted && images)
        back.setLeft(kGutter + 1);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(back), 2.5, 2.5);
    painter.setClipPath(clip);
    if (!hint.isEmpty()) {
        // The caption band is one text line plus 4 pixels. The remaining hint band runs the same
        // two colours in reverse.
        const QRect band(back.left(), back.top(), back.width(), h + 4);
        RysujGradientPionowy(painter, band, from, to);
        RysujGradientPionowy(painter, QRect(back.left(), band.bottom() + 1, back.width(), back.bottom() - band.bottom()),
                             to, from);
    } else {
        RysujGradientPionowy(painter, back, from, to);
    }
    // Clipping is dropped so that the frames and text below are not cut to the rounded background.
    painter.setClipping(false);

    painter.setPen(FDrawColors.Color(TVevavuDrawMenuColorsDraw::Gutter));
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // The checked frame and the highlight frame share one rectangle, so a highlighted checked item
    // shows the highlight colour.
    if (item->isChecked()) {
        painter.setPen(FDrawColors.Color(TVevavuDrawMenuColorsDraw::Checked));
        painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    }
    if (highlighted) {
        painter.setPen(FDrawColors.Color(TVevavuDrawMenuColorsDraw::Selected));
        painter.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);

    const QColor disabled = FTextColors.Color(TVevavuDrawMenuColorsText::Disabled);
    // With pictures the text starts at x 30, which is 4 pixels past the 26-pixel gutter. This
    // mirrors the width MeasureItem added.
    const QRect text(r.left() + (images ? 30 : 4), r.top() + 2, r.width() - (images ? 30 : 4) - 4, r.height() - 2);
    painter.setFont(pogrubiona(normal));
    painter.setPen(enabled ? FTextColors.Color(TVevavuDrawMenuColorsText::Caption) : disabled);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, podpis(item));
    const QString shortcut = skrot(item);
    if (!item->menu() && !shortcut.isEmpty()) {
        painter.setPen(enabled ? FTextColors.Color(TVevavuDrawMenuColorsText::ShortCut) : disabled);
        painter.drawText(text, Qt::AlignRight | Qt::AlignTop, shortcut);
    }
    if (!hint.isEmpty()) {
        painter.setFont(normal);
        painter.setPen(enabled ? FTextColors.Color(TVevavuDrawMenuColorsText::Hint) : disabled);
        // The hint starts below the caption line, h + 4 down, and wraps within the item's
        // remaining height.
        painter.drawText(QRect(text.left(), r.top() + h + 4, text.width(), r.bottom() - (r.top() + h + 4)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, hint);
    }
    if (item->menu()) {
        // The arrow of a sub-menu, in the room measured for it.
        const QColor arrow = enabled ? FTextColors.Color(TVevavuDrawMenuColorsText::Caption) : disabled;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(arrow);
        // The tip sits 5 pixels from the right edge in the middle of the caption line, inside the
        // 15 pixels MeasureItem added for sub-menus.
        const QPointF tip(r.right() - 5, r.top() + 2 + h / 2.0);
        const QPointF points[3] = {tip + QPointF(-4, -4), tip, tip + QPointF(-4, 4)};
        painter.drawPolygon(points, 3);
    }
    if (!item->icon().isNull()) {
        const QSize size(16, 16);
        // Centres a 16-pixel icon in the gutter. For an item at x 0 this gives (26 - 4 - 16) / 2 =
        // 3.
        const int x = (kGutter - (r.left() + 4) - size.width()) / 2;
        item->icon().paint(&painter, QRect(QPoint(x, r.top() + 2), size));
    }
    painter.restore();
}

} // namespace davevo
