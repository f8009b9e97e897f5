#pragma once

// The main window frmGlowna: the program's hub. It holds the options
// (opcje_ fields, read once at creation) and the run state (global_ fields),
// which the rest of the program reads, and shows the start screen: its own
// title bar with the header line, the top buttons with the help menu, the
// start tiles, the sponsor banner strip and the footer.

#include "data/okno_glowne.h"
#include "data/wz_forma.h"
#include "forms/vevavu_button.h"
#include "forms/vevavu_sc_panel.h"
#include "shell/frm_pomoc.h"
#include "shell/opcje_programu.h"
#include "shell/run_state.h"
#include "shell/version_query.h"
#include "wizard/okno_kreatora.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVector>

#include <array>
#include <memory>

class QCheckBox;

namespace davevo {

class HttpClient;

// The program's name as the header line and the application title show it.
QString NazwaProgramu();

// A picture button whose pictures show the caption (normal, pointer over it, disabled).
TVevavuButton* PrzyciskZNapisem(QWidget* rodzic, const QString& nazwa, const QString& napis, int szerokosc,
                                int wysokosc);

// Left positions of the footer's visible centre buttons: side by side, 10
// pixels apart, the row starting at half of the free width (the gaps are not
// counted in it).
QVector<int> PozycjePrzyciskowStopki(const QVector<int>& szerokosci, int szerokoscPanelu);

// The file `nazwa` inside `folder`, or an empty text when the name leaves the
// folder (a name from the options may only name a file in its folder) or no
// such file exists.
QString PlikWFolderze(const QString& folder, const QString& nazwa);

// A thin panel at an edge or corner of the borderless window: a left press
// starts the system's move or size mode, unless the window is maximized.
class KrawedzOkna : public QWidget {
    Q_OBJECT
public:
    // Edges as Qt names them; none for the title bar (moves the window).
    KrawedzOkna(Qt::Edges krawedzie, QWidget* parent);
    Qt::Edges Krawedzie() const { return krawedzie_; }
    // Whether a press would start moving or sizing now.
    bool CzyAktywna() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Qt::Edges krawedzie_;
};

// The eight edge panels of a borderless window (left, right, top, bottom,
// then the corners top-left, top-right, bottom-left, bottom-right) with the
// given names, and their places along the window's edges, k pixels thick.
std::array<KrawedzOkna*, 8> UtworzKrawedzie(QWidget* okno, const std::array<const char*, 8>& nazwy);
void UlozKrawedzie(const std::array<KrawedzOkna*, 8>& krawedzie, int k);

// The title bar: a press drags the window (not while maximized), a double
// click toggles maximized.
class PasekGlowny : public KrawedzOkna {
    Q_OBJECT
public:
    explicit PasekGlowny(QWidget* parent);

Q_SIGNALS:
    void PodwojneKlikniecie();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A label that reports a left click (the header line, pictures and banners).
class KlikalnaEtykieta : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

Q_SIGNALS:
    void OnClick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TfrmGlowna : public TwzForma,
                   public OpcjeProgramu,
                   public RunState,
                   public ServerOptions,
                   public OknoGlowne,
                   public GospodarzPomocy {
    Q_OBJECT
public:
    // The main window's creation: run state, options, header, pictures.
    explicit TfrmGlowna(HttpClient& http, QWidget* parent = nullptr);
    ~TfrmGlowna() override;

    // Title bar.
    PasekGlowny* pnlTytul;
    QLabel* imgTytul;
    KlikalnaEtykieta* lblNaglowek;
    QLabel* lblZestaw;
    TVevavuButton* VevavuSCPanel1; // minimise
    TVevavuButton* btnFullScreen;
    TVevavuButton* btnClose;
    std::array<KrawedzOkna*, 8> krawedzie;

    // Top bar.
    QWidget* pnlMenu;
    QLabel* imgRokLogo;
    TVevavuSCPanel* btnPomoc;
    TVevavuSCPanel* btnNowy;
    TVevavuSCPanel* btnOtworz;
    TVevavuSCPanel* btnZapisz;
    TVevavuSCPanel* btnEDeklaracje;
    TVevavuSCPanel* btn1procent;
    TVevavuSCPanel* btnDlaPracodawcy;
    KlikalnaEtykieta* imagePelornBelka;
    QLineEdit* btnSearch;

    // Content.
    QWidget* pnlZawartosc;
    QWidget* panelPrzyciskiGlowne;
    QWidget* panStosujWedlugZasad;
    QCheckBox* cbStosujNoweParametry;
    TVevavuSCPanel* pnlNowyZestaw;
    TVevavuSCPanel* pnlAktywne;
    TVevavuSCPanel* pnlTwojPit;
    QWidget* pnlKestrum;
    TVevavuSCPanel* pnlImportMasowy;
    TVevavuSCPanel* pnlWysylkaMasowa;
    TVevavuSCPanel* pnlOtworz;
    QLabel* imgPitman1;
    QLabel* lblPowitanie; // the start screen's greeting above the tiles
    QWidget* pnlBannerSpons;

    // Footer.
    QWidget* pnlStopka;
    TVevavuButton* btnReklamaVadedivu;
    QWidget* pnlStopkaCenter;
    TVevavuButton* btnWstecz;
    TVevavuButton* btnDalej;
    TVevavuButton* btnWroc;
    TVevavuButton* btnSprawdz;
    TVevavuButton* btnWydruk;
    TVevavuButton* btnEdeklaracjeBottom;
    QWidget* pnlLogo3_4;
    KlikalnaEtykieta* imgOpcje_logo3;
    KlikalnaEtykieta* imgOpcje_logo4;
    TVevavuButton* btnReklamaRovex;

    // Banner slots: the picture made for each slot, or none. A Flash banner
    // is shown as the still picture of the same name (opcje_banerSwfLoga).
    std::array<KlikalnaEtykieta*, LiczbaBanerow> opcje_banerImgLoga{};
    std::array<KlikalnaEtykieta*, LiczbaBanerow> opcje_banerSwfLoga{};

    // Menus.
    QMenu* acPomoc;
    QMenu* acEdeklaracje;
    QMenu* acNowy;
    QMenu* acDlaPracodawcy;
    QAction* wjePIT1; // "Twój e-PIT" of the new-set menu
    QMenu* mnuPrzepisy;
    QMenu* mnuAktualizacje;
    QAction* mnuDowolnyWyborOPP;
    QAction* mnuWiadomosci;
    QAction* mnuWyloguj;
    QAction* mnuAktualizujOPP;
    std::array<QAction*, 11> mnuAktualizujSlownik{};

    // The options and the writers of option values.
    OpcjeProgramu& opcje() override { return *this; }
    // The guide at a topic, in the program's help window.
    void ShowHelpWithParameter(const QString& AParametr) override;
    void OtworzRachunekIRB(const QString& ANumer) override;
    void UkryjOknoPomocy() override;
    void WczytajOpcje();
    void zapiszOpcje_save(const QString& ARodzajOpcji) override;
    void zapiszEmailFormularzaPodziekowan(const QString& email) override;
    RunState& stan() override { return *this; }

    // The version and remote-options query (see VersionQuery).
    void SprawdzWersjeIOpcje(bool komunikat, bool wymus);
    QUrl serwerKomunikacji() const override;

    // Links: the shell's default action for web addresses only.
    void odpalLink(const QString& ALink);
    void odpalInfoLink(const QString& ALink);
    // Whether the help window may offer to insert a KRS number: with a set
    // open, the wizard says whether its declaration or step has the field.
    bool czyHelpMozeUdostepnicZmianeKrsu() const override;
    bool czyWstawiacKRSHelpowy() const override { return opcje_czyWstawiacKRSHelpowy; }
    // With a set open, the wizard puts the KRS into the 1.5% field; with none
    // open there is nothing to put it in.
    void przepiszKRSHelpowy(const QString& krs) override;

    // Layout.
    void UstawNaglowek();
    void ustawMenuDolne();
    void UlozPrzyciskiGlowne();
    void UlozPrzyciskiMenu();
    void PrzelaczMaksymalizacje();
    void UtworzBanery();
    // Start tiles and footer logos by the options and server modes.
    void WybierzKafelki();

    // Help-menu commands.
    void OtworzPrzepis(const QString& nazwa);
    void AktualizujSlownik(int numer);
    void PokazOProgramie();
    void PokazInneProgramy();
    // The exchange-rate window with the cell selected on the on-screen form.
    void PokazKursyWalut();
    // After a login window: the "Wyloguj" item and the header line follow
    // the user; without a login the program ends.
    void PoLogowaniu(bool AZalogowano);

    // The maker's and the other product's web pages (hosts are options).
    QUrl StronaProducenta(const QString& sciezka) const;
    QUrl StronaRovex(const QString& sciezka) const;

    // --- The open declaration set (frm_glowna_zestaw.cpp) -------------------
    // The menu items of the set commands.
    QAction* mnuKreatorRozliczenia;
    QAction* mnuAktywneDeklaracje;
    std::array<QAction*, 5> mnuPracodawca{}; // PIT-11, PIT-4R, PIT-8AR, IFT-1, IFT-1R
    QAction* menuEdeklaracjePojedyncze;
    QAction* MenuItem12; // "Wysyłka masowa"

    void NowyZestaw(TKreatorMetoda metoda, TDeklaracja deklaracja = dNieznana);
    bool NowyPFR(TKreatorMetoda typZestawu);
    void OtworzZestaw();
    bool ZapiszZestaw();
    bool ZapytajOZapisZestawu();
    void WrocNaPoczatek() override;
    void sprawdzDeklaracje(bool ACzyZestaw) override;
    // The e-filing window, from the footer (the current form's e-declaration
    // made first) or from the top button and its menu.
    void btnEdeklaracje2Click(bool AZeStopki);
    void MenuItem12Click();
    void pnlImportMasowyClick();
    void pokazBrakEdeklaracjiKomunikat(TDeklaracja ADeklaracja) override;
    void pokazBrakPdfKomunikat() override;
    void pokazBrakWydrukuKomunikat() override;
    // The close handler: false cancels the close.
    bool FormCloseQuery();
    // Enables the commands whose windows exist; the others wait, disabled.
    void UstawDostepnoscPolecen();
    TVevavuButton* PrzyciskDalej() override { return btnDalej; }
    TVevavuButton* PrzyciskWydruk() override { return btnWydruk; }
    // The print windows of the open set (shell/frm_glowna_druk.cpp).
    void DrukujDeklaracje(const std::vector<TVXTReport*>& ARaporty, const QString& ANazwa, bool AWszystkie) override;
    void EksportujDeklaracjeDoPdf(const std::vector<TVXTReport*>& ARaporty, const QString& ANazwa,
                                  bool AWszystkie) override;
    void PokazDrukPrzelewu(const std::vector<std::pair<QString, TVXTReport*>>& ADeklaracje, TKreatorDane& ADane) override;
    void WybierzFolderDocelowyPDF() override;

    // --- The 1.5% organisations (frm_glowna_1procent.cpp) ----------------------
    // The 1.5% button: refuses without a guided set with a taxpayer, else
    // shows the organisation window and stores its choice in the set.
    void btn1procentClick();
    // Shows the 1.5% button exactly when a guided set is open and the
    // options keep the organisation editable, and lays the top bar out.
    void updatePrzyciskPrzekaz1Procent() override;

    // --- Program update (frm_glowna_aktualizacja.cpp) -------------------------
    // The first showing after an update: unless this run is the first of the
    // installation, the notice and its usage count; the version is recorded
    // in "aktu.ini" either way, so the notice shows once.
    void sprawdzInfoPoAktuVelmo();

    // --- Messages from the maker's server (frm_glowna_wiadomosci.cpp) --------
    // Asks the communication server for the newest message and shows it;
    // automatycznie (at start) skips a message the user asked not to see
    // again and offers the box that asks so. The "Wiadomości" item shows
    // once a number was handled.
    void SprawdzWiadomosci(bool automatycznie);
    // False when the page could not be shown.
    bool PokazWiadomosc(int numer, bool automatycznie);

    // --- Usage counts --------------------------------------------------------
    void dopiszStatySciezkaKlik(const QString& klucz) override;
    void tyknijPierwszeUruchomienie();
    void tyknijPierwszeUruchomienieMocniejsze() override;
    void tyknijStatySciezka(const QString& idKompa, const QString& sciezka, int rok, bool czyPierwsze,
                            const QString& wersjaExe, const QString& okno, const QString& system);
    void tyknijStatyDane(const QString& deklaracja, const QString& nrKrs, double kwota, int czyKorekta,
                         const QString& podIdBaza, const QString& idKompa, TSkadTykniecieZlozenie skad) override;
    void tyknijStatyDaneOtwartychDeklaracji(TSkadTykniecieZlozenie ASkad, bool ACzyWszystkie) override;
    void tyknijPoszloWz(const QString& ADeklaracja, const QString& AEmail, const QString& AIdKompa) override;
    void PokazPodziekowanie(bool APoSytuacji, const QString& AKrs, TSkadTykniecieZlozenie ASkad);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void UtworzPasekTytulu();
    void UtworzPasekMenu();
    void UtworzZawartosc();
    void UtworzStopke();
    void UtworzMenuPomocy();
    void PrzygotujObrazki();
    void UlozOkno();
    void WyszukajNaStronie();

    // The set commands' own steps.
    void PodlaczPolecenia();
    // Frees the open wizard window and makes a new one (false when none is registered).
    bool nowyKreator();
    // The first-run request of this tax year and its marker; false when the
    // marker was there already.
    bool tyknijZnacznik(bool mocniejsze);
    // The saved set's name as the title bar shows it.
    QString nazwaZestawu();
    void osadzKreatora();
    void zwolnijKreatora();
    void pokazZestaw();

    HttpClient& http_;
    bool pierwszePokazanie_ = true;
    std::unique_ptr<OknoKreatora> kreator_;
};

// The program's one main window (set by the start-up).
extern TfrmGlowna* frmGlowna;

} // namespace davevo
