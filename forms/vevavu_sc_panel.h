#pragma once

// The large picture buttons of the main window and the wizard: a panel that
// shows one picture normally and another under the pointer, a grey copy when
// disabled, can close its window with a result and can drop a menu below it.

#include "forms/modal_result.h"

#include <QFrame>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPointer>


namespace davevo {

class TVevavuSCPanel : public QFrame {
    Q_OBJECT
public:
    explicit TVevavuSCPanel(QWidget* parent = nullptr);

    // Index 0 PictureOff, 1 PictureOn; another index reads an empty picture.
    QImage Picture(int index) const;
    void SetPicture(int index, const QImage& picture);
    QImage PictureOff() const { return Picture(0); }
    QImage PictureOn() const { return Picture(1); }
    void SetPictureOff(const QImage& p) { SetPicture(0, p); }
    void SetPictureOn(const QImage& p) { SetPicture(1, p); }
    // The picture the panel shows now.
    QImage ShownPicture() const { return FShown; }

    QMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(QMenu* menu) { FDropdownMenu = menu; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) { FModalResult = result; }
    QAction* Action() const { return FAction; }
    void SetAction(QAction* action);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    QString Description() const { return FDescription; }
    void SetDescription(const QString& description);
    // Widths of the outer border, the space inside it and the inner border.
    void SetBorders(int outer, int border, int inner);

    // Call once the panel is set up: it shows its normal or grey picture.
    void Loaded();
    void Click();

Q_SIGNALS:
    void OnClick();
    void OnMouseUp(Qt::MouseButton button, const QPoint& position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ObrazekStanu();

    QImage FPictureOff;
    QImage FPictureOn;
    QImage FShown;
    QPointer<QMenu> FDropdownMenu;
    QPointer<QAction> FAction;
    int FModalResult = mrNone;
    QString FCaption;
    QString FDescription;
    int FOuterBorder = 0;
    int FBorderWidth = 0;
    int FInnerBorder = 0;
    bool FPressed = false;
};

} // namespace davevo
