#pragma once

// The guide ("Poradnik"): pages in the folder "help" of the program folder,
// shown in one window that the main window makes hidden at start and every
// part of the program opens on a topic. It stays on top of the program and
// can be moved, sized and maximized like the main window.
//
// A page of the guide can hand the program the KRS number of an
// organisation (a private link to GetPrecis, see BrowserHost); the window
// then hides and the main window puts the number into the declaration.

#include "data/wz_forma.h"
#include "forms/browser_host.h"

#include <array>

namespace davevo {

class KrawedzOkna;

// What the help window asks of the main window.
class GospodarzPomocy {
public:
    virtual ~GospodarzPomocy() = default;
    // The option that the guide offers to insert the KRS first
    // (opcje_czyWstawiacKRSHelpowy).
    virtual bool czyWstawiacKRSHelpowy() const = 0;
    // Whether a page of the guide may change the organisation now.
    virtual bool czyHelpMozeUdostepnicZmianeKrsu() const = 0;
    // Puts the KRS into the open declaration (an empty one too: the
    // declaration side decides).
    virtual void przepiszKRSHelpowy(const QString& krs) = 0;
};

class TfrmHelpShow : public TwzShow {
    Q_OBJECT
public:
    TfrmHelpShow(GospodarzPomocy& glowna, QWidget* owner = nullptr);
    ~TfrmHelpShow() override;

    BrowserHost* WebBrowser;
    TVevavuButton* btnFullScreen;
    // Resize frame: top, top-left, top-right, left, right, bottom,
    // bottom-left, bottom-right.
    std::array<KrawedzOkna*, 8> krawedzie{};
    QString parameter; // the last topic asked for

    // The folder of the guide's pages and the page file of a topic (empty
    // when the name does not name a page inside the folder).
    static QString FolderPomocy();
    static QString PlikTematu(const QString& temat);

    // Shows the topic: "index" the page of the maker's other programs,
    // "wstep" the 1.5% page and then the introduction, any other name its
    // page; an empty topic the introduction.
    void ShowHelpWithParameter(const QString& AParameter);

    // A page's call: hides the window and hands the KRS (the part after the
    // one "." of "name.KRS", trimmed; empty unless there is exactly one ".")
    // to the main window. Returns its argument.
    QString GetPrecis(const QString& ProgID);

    // Maximized to the screen's work area, or back to normal.
    void PelnyEkran();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the topic's page at the anchor "par=N", or a notice when the
    // guide has no such page.
    void Nawiguj(const QString& temat, int akapit);
    void UlozPrzyciski();

    GospodarzPomocy& glowna_;
};

// The program's one help window (made by the main window).
extern TfrmHelpShow* OknoPomocy;

// Opens the topic in the program's help window (nothing before it exists).
void PokazPomoc(const QString& temat);

} // namespace davevo
