#pragma once

// Two small windows of the shell: the splash window, shown at start when the
// distribution asks for it and by the about command, and the window that
// advertises the maker's accounting program.

#include "data/wz_forma.h"
#include "shell/opcje_programu.h"

#include <QLabel>
#include <QStackedWidget>

namespace davevo {

class KlikalnaEtykieta;

// A panel of the splash page: a left press closes the window.
class PanelSplash : public QWidget {
    Q_OBJECT
public:
    PanelSplash(QColor gora, QColor dol, QWidget* parent);

Q_SIGNALS:
    void OnMouseDown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QColor gora_, dol_;
};

class TfrmSplashShow : public TwzShow {
    Q_OBJECT
public:
    TfrmSplashShow(const OpcjeProgramu& opcje, QWidget* owner = nullptr);

    QStackedWidget* Notebook;
    QWidget* pg_splash;
    PanelSplash* SCPanel1;
    PanelSplash* SCPanel3;
    PanelSplash* SCPanel4;
    QLabel* imgLogoProgramu;
    QLabel* lOpis;
    KlikalnaEtykieta* imgOpcje_logo1;
    KlikalnaEtykieta* imgOpcje_logoPartner;
    QLabel* lWersja;
    KlikalnaEtykieta* lbl_wzorOpisKontrolki_0;
    TVevavuButton* bZamknij;
    TVevavuButton* bUruchom;

    void imgOpcje_logo1Click();
    void imgOpcje_logoPartnerClick();
    void imgOpcje_logo2Click();
    void lbl_wzorOpisKontrolki_0Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const OpcjeProgramu& opcje_;
};

class TfrmInneProgramyShowNowe : public TwzShow {
    Q_OBJECT
public:
    TfrmInneProgramyShowNowe(const OpcjeProgramu& opcje, QWidget* owner = nullptr);

    QLabel* Image1;
    KlikalnaEtykieta* Image2;

    // Opens the accounting program's trial page and closes the window.
    void Image2Click();

private:
    const OpcjeProgramu& opcje_;
};

} // namespace davevo
