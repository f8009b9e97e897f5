#pragma once

// A button drawn entirely from pictures (normal, pointer over it, disabled):
// the close, OK, cancel, add, edit, delete and help buttons of the windows.
// Its caption is not drawn; the caption is part of the pictures.

#include "forms/modal_result.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QWidget>


namespace davevo {

class TVevavuButton : public QWidget, public DialogKeyTarget {
    Q_OBJECT
public:
    explicit TVevavuButton(QWidget* parent = nullptr);

    // Index 0 PictureOff, 1 PictureOn, 2 PictureDisabled.
    QImage Picture(int index) const;
    void SetPicture(int index, const QImage& picture);
    QImage PictureOff() const { return Picture(0); }
    QImage PictureOn() const { return Picture(1); }
    QImage PictureDisabled() const { return Picture(2); }
    void SetPictureOff(const QImage& p) { SetPicture(0, p); }
    void SetPictureOn(const QImage& p) { SetPicture(1, p); }
    void SetPictureDisabled(const QImage& p) { SetPicture(2, p); }

    QMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(QMenu* menu) { FDropdownMenu = menu; }

    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) { FModalResult = result; }
    bool Default() const { return FDefault; }
    void SetDefault(bool value) { FDefault = value; }
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value) { FBorderWidth = value; }

    // The action run by a click; the button follows its enabled state.
    QAction* Action() const { return FAction; }
    void SetAction(QAction* action);

    bool MouseOver() const { return FMouseOver; }

    // The picture the button shows in its present state.
    QImage PictureShown() const;

    // Sets the window's modal result from the button's, then OnClick (and the action).
    void Click();

    bool DialogKey(QKeyEvent* event) override;
    QSize sizeHint() const override;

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
    void UstawRozmiar();

    bool FMouseOver = false;
    bool FPressed = false;
    QImage FPictures[3];
    QPointer<QMenu> FDropdownMenu;
    QPointer<QAction> FAction;
    int FModalResult = mrNone;
    bool FDefault = false;
    bool FCancel = false;
    bool FAutoSize = true;
    int FBorderWidth = 0;
};

// A picture button of the given width, 23 pixels high, with its caption
// drawn on the standard faces (the dialogs' button strips).
TVevavuButton* PrzyciskZNapisem(QWidget* rodzic, const char* nazwa, const QString& napis, int szerokosc);

} // namespace davevo
