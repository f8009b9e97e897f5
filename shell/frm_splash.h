#pragma once

// Three small windows of the shell: the splash window, shown at start when
// the distribution asks for it and by the about command, the maker's message
// window and the window that advertises the maker's accounting program.

#include "data/wz_forma.h"
#include "forms/browser_host.h"
#include "shell/opcje_programu.h"

#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTextBrowser>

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

// The maker's current message. The routine that shows the maker's messages
// sets Numer and the page before showing it; closing with the box ticked
// remembers the message in "kom_pok.pok" so it is not shown again. Links of
// a message open in the system browser, never inside the window.
class TfrmWiadomosciShow : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmWiadomosciShow(QWidget* owner = nullptr);

    BrowserHost* WebBrowser;
    QCheckBox* cbKomunikat;
    int Numer = 0;

    // Never refuses the close.
    bool FormCloseQuery();

protected:
    void done(int result) override;
    // The close button stays at the right end of the button strip.
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace davevo
