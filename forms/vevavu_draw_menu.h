#pragma once

// Gives a window's menus the program's look: items on a vertical colour
// gradient with a bold caption, an optional second line with the item's hint
// (the action's status tip), a gutter for pictures, rounded frames for checked
// and highlighted items and flat separators. Dropped on a window, it takes
// over the window's popup menus and the drop-down menus of its menu bar (the
// bar itself keeps the system look) when the window is loaded.

#include <QColor>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QProxyStyle>

class QPainter;

namespace davevo {

enum TVevavuDrawMenuKinds { mkMainMenu = 1, mkPopupMenu = 2 };
using TVevavuDrawMenuKind = int; // a set of TVevavuDrawMenuKinds

// Four colours read and written by index; Windows colour values (blue in the
// high byte). An unknown index reads clNone and writes nothing.
class TVevavuDrawMenuColorsBase {
public:
    explicit TVevavuDrawMenuColorsBase(QObject* control) : FControl(control) {}
    virtual ~TVevavuDrawMenuColorsBase() = default;
    quint32 GetColor(int index) const;
    void SetColor(int index, quint32 color);
    // The colour of an index as drawn.
    QColor Color(int index) const;
    QObject* Control() const { return FControl; }

protected:
    QObject* FControl;
    quint32 FColors[4] = {};
};

class TVevavuDrawMenuColorsGradient : public TVevavuDrawMenuColorsBase {
public:
    explicit TVevavuDrawMenuColorsGradient(QObject* control);
    enum { NormalStart, NormalEnd, SelectedStart, SelectedEnd };
};

class TVevavuDrawMenuColorsText : public TVevavuDrawMenuColorsBase {
public:
    explicit TVevavuDrawMenuColorsText(QObject* control);
    enum { Caption, ShortCut, Hint, Disabled };
};

class TVevavuDrawMenuColorsDraw : public TVevavuDrawMenuColorsBase {
public:
    explicit TVevavuDrawMenuColorsDraw(QObject* control);
    enum { Gutter, SeparatorBack, Checked, Selected };
};

// Fills R row by row from `from` (top) to `to` (bottom); nothing for a
// rectangle of one pixel or less in height.
void RysujGradientPionowy(QPainter& painter, const QRect& r, const QColor& from, const QColor& to);

class TVevavuDrawMenu : public QObject {
    Q_OBJECT
public:
    // Makes the colour sets and takes over the owner's menus of the kinds in
    // DrawMenuKind (none while it is empty).
    explicit TVevavuDrawMenu(QWidget* owner);
    ~TVevavuDrawMenu() override;

    TVevavuDrawMenuColorsGradient& GradientColors() { return FGradientColors; }
    TVevavuDrawMenuColorsText& TextColors() { return FTextColors; }
    TVevavuDrawMenuColorsDraw& DrawingColors() { return FDrawColors; }

    TVevavuDrawMenuKind DrawMenuKind() const { return FDrawMenuKind; }
    // Only stores the set; it takes effect at the next Loaded.
    void SetDrawMenuKind(TVevavuDrawMenuKind kind) { FDrawMenuKind = kind; }

    // Takes over the owner's menu-bar drop-downs and popup menus as DrawMenuKind says.
    void Loaded();
    // Draws every item of `menu` and of its sub-menus at any depth.
    void AssignMenuEvents(QMenu* menu);
    bool Draws(const QMenu* menu) const;

    QSize MeasureItem(const QMenu* menu, const QAction* item) const;
    void DrawItem(QPainter& painter, const QMenu* menu, const QAction* item, const QRect& r, bool selected) const;

private:
    TVevavuDrawMenuKind FDrawMenuKind = 0;
    TVevavuDrawMenuColorsGradient FGradientColors;
    TVevavuDrawMenuColorsText FTextColors;
    TVevavuDrawMenuColorsDraw FDrawColors;
    QProxyStyle* FStyle;
    QList<QPointer<QMenu>> FMenus;
};

} // namespace davevo
