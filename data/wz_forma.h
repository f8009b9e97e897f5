#pragma once

// The base windows. TwzForma gives every window the borderless look, the
// popup-menu colours, the settings keys of its controls and the hooks by
// which it can serve as the drop-down of a drop-down combo. TwzShow adds the
// standard dialog frame: a blue title bar that drags the window, a close
// button, a content area and a button strip.

#include "forms/modal_result.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_combo.h"
#include "forms/vevavu_draw_menu.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace davevo {

// A title bar with the window's title and its close button (6 pixels from
// the right edge once placed); a press of the left button drags the window.
class PasekTytulu : public QWidget {
    Q_OBJECT
public:
    explicit PasekTytulu(QWidget* parent = nullptr);

    QLabel* labTytulOkna;
    TVevavuButton* btnClose;
    void UstawPrzyciskZamknij();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool dragging_ = false;
    QPoint grab_;
};

// A plain panel filled with one colour (the frame, content and strip panels).
class PanelKoloru : public QWidget {
    Q_OBJECT
public:
    explicit PanelKoloru(const QColor& color, QWidget* parent = nullptr);
    void SetColor(const QColor& color);
};

// The drawn frame the dialogs share: the title bar panTop (the window's
// title and close button), a 2-pixel frame and the content area panCenter,
// whose layout `uklad` stacks the window's parts from top to bottom.
struct RamkaOkna {
    PasekTytulu* panTop = nullptr;
    QLabel* labTytulOkna = nullptr;
    TVevavuButton* btnClose = nullptr;
    PanelKoloru* panBottom = nullptr;
    PanelKoloru* panLeft = nullptr;
    PanelKoloru* panRight = nullptr;
    PanelKoloru* panCenter = nullptr;
    QVBoxLayout* uklad = nullptr;
};

// A picture button showing its caption, at `miejsce` on `rodzic`.
TVevavuButton* PrzyciskOkna(QWidget* rodzic, const QString& nazwa, const QString& napis, const QRect& miejsce);
// A label of a window's content: Tahoma of that many pixels in the label colour.
QLabel* EtykietaOkna(QWidget* rodzic, const QString& nazwa, const QString& tekst, int piksele, bool gruba,
                     const QPoint& miejsce);
// A label that acts as a link: 12 pixels, underlined, the pointing hand over
// it; its mouse events go to the event filter of `odbiorca`.
QLabel* OdnosnikOkna(QWidget* rodzic, const QString& nazwa, const QString& tekst, const QPoint& miejsce,
                     QObject* odbiorca);

class TwzForma : public QDialog {
    Q_OBJECT
public:
    explicit TwzForma(QWidget* owner = nullptr);

    // Creates a window of class F as the drop-down of `combo`: no border, kept
    // where the combo puts it, bound to the combo, prepared by InitForCombo.
    template <class F, class... Args>
    static F* CreateForCombo(QWidget* owner, TVevavuCombo* combo, const QString& caption, Args&&... args)
    {
        auto* form = new F(owner, std::forward<Args>(args)...);
        form->setWindowFlags(form->windowFlags() | Qt::FramelessWindowHint);
        form->SetVevavuCombo(combo);
        form->InitForCombo(caption);
        return form;
    }

    TVevavuCombo* VevavuCombo() const { return FVevavuCombo; }
    void SetVevavuCombo(TVevavuCombo* combo) { FVevavuCombo = combo; }

    // The settings key of a control: AKlucz when given, else "<window>_<control>".
    QString KluczKontrolki(const QWidget* kontrolka, const QString& klucz = QString()) const;
    // "<window>_<name>".
    QString KluczFormy(const QString& nazwa) const;

    // Reads and writes a setting of this window through the settings store.
    QString OdczytajUstawienie(const QString& klucz, const QString& domyslnie = QString()) const;
    void ZapiszUstawienie(const QString& klucz, const QString& wartosc);

    // Shows the window modally through the program's modal runner.
    int ShowModal();

    TVevavuDrawMenu* fdmLadnePopupMenu;

    // Hooks of the drop-down protocol; the base does nothing.
    virtual void ComboDropDown(ComboMessage& message);
    virtual void ComboCloseUp(ComboMessage& message);
    virtual void ComboChange(ComboMessage& message);
    virtual void InitForCombo(const QString& caption);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Builds the drawn frame over the whole window; from then on its title
    // follows the window title and its close button keeps 6 pixels from the
    // right edge.
    void ZbudujRamke(RamkaOkna& ramka);
    // Adds the content panel pnlZawartosc, taking the frame's free height.
    QWidget* DodajZawartosc(const RamkaOkna& ramka);
    // Adds the 40-pixel button strip at the bottom of the frame's content.
    PanelKoloru* DodajPasekPrzyciskow(const RamkaOkna& ramka, const QString& nazwa);

private:
    QPointer<PasekTytulu> FPasek;
    QPointer<TVevavuCombo> FVevavuCombo;
    bool FLoaded = false;
};

class TwzShow : public TwzForma, public RamkaOkna {
    Q_OBJECT
public:
    explicit TwzShow(QWidget* owner = nullptr);

    QWidget* pnlZawartosc = nullptr;
    PanelKoloru* pnlPrzyciski = nullptr;
    TVevavuButton* btnZamknij = nullptr;
    QObject* alAkcje = nullptr;
    QAction* actZamknij = nullptr;

    bool FIsOK = false;

    // Puts the close button 6 pixels from the right edge.
    void UstawPrzyciskZamknij();
    void actZamknijExecute();
    void actAnulujExecute();

protected:
    void FormCreate();
};

} // namespace davevo
