#pragma once

// "Lista utworzonych e-Deklaracji" for many taxpayers at once: every stored
// e-declaration with a tick of its own (kept in the database), ticking by
// state or through a typed filter, and the batches over the ticked rows:
// sign and send, fetch receipts (optionally to PDF), status reports, PDF of
// the declarations; deleting ticked rows; the details, attachments and XML
// of the current row; a console of everything done, with its log file.
// The receipt window of a single row is TfrmMasoweUPOShow.

#include "data/wz_forma.h"
#include "efiling/edek_masowe.h"
#include "efiling/frm_upo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRadioButton>

#include <functional>
#include <memory>

class QMenu;

namespace davevo {

class TContainerIniSaver;
class TVevavuColumn;
class TVevavuDBGrid;

class TfrmEdeklaracjeMasowe : public TwzShow, public WidokPartii {
    Q_OBJECT
public:
    explicit TfrmEdeklaracjeMasowe(QWidget* owner = nullptr);
    ~TfrmEdeklaracjeMasowe() override;

    // The gateway the commands use: the program's configured endpoints
    // unless replaced (tests put their fake gateway here).
    static std::function<KanalBramki()> Bramka;

    // Handlers.
    void FormShow();
    void FormCloseQuery();
    void gridEDeklaracjeCellClick(TVevavuColumn* kolumna);
    void gridEDeklaracjeTitleClick(TVevavuColumn* kolumna);
    void UstawFiltr();
    void Zaznacz(RegulaZaznaczania regula);
    void bUsunEdeklaracjeClick();
    void bPokazXMLClick();
    void bKonsolaRozwinClick() { SetKonsolaZwinietaRozwinieta(!KonsolaZwinietaRozwinieta()); }
    void labTestujClick() { SetCzyWysylkaTestowa(!CzyWysylkaTestowa()); }
    void UstawDostepnoscCertyfikatu();
    void bWyslijWybraneClick();
    void bPobierzUPOClick();
    void bPobierzUpoWybraneClick();
    void bZmienCertClick();
    bool UstawCertyfikat(const QString& tekst);
    void Raport(int numer);
    void bWydrukujEdeklaracjeClick();
    void bZapiszWskazaneDoPdfClick();
    void btnZapiszPdfOpenFolderClick();

    void PokazSzczegolyWiersza();
    void OdswiezLicznikZaznaczonych();
    void DopiszDoKonsoli(const QString& linia, int rodzaj) { konsola_->DopiszDoKonsoli(linia, rodzaj); }
    void DopiszDoKonsoliILogu(const QString& linia, int rodzaj, const QString& klucz)
    {
        konsola_->DopiszDoKonsoliILogu(linia, rodzaj, klucz);
    }

    bool KonsolaZwinietaRozwinieta() const { return fKonsolaZwinietaRozwinieta; }
    void SetKonsolaZwinietaRozwinieta(bool v);
    bool CzyWysylkaTestowa() const { return fCzyWysylkaTestowa; }
    void SetCzyWysylkaTestowa(bool v);
    void UlozPrzyciskKonsoli();
    // The batch's choices as the controls hold them.
    UstawieniaPartii Ustawienia() const;
    TEdekMasowe& Masowe() { return *masowe_; }
    db::Dataset& Tabela() const;
    // True while a batch runs (its buttons are disabled meanwhile).
    bool TrwaPartia() const { return trwaPartia_; }

    // Controls.
    TVevavuDBGrid* gridEDeklaracje;
    QWidget* pnlFiltr;
    QCheckBox* cbFiltr;
    QLineEdit* edtFiltr;
    QWidget* panKonsola;
    TRichKonsola* richKonsola;
    TVevavuButton* bKonsolaRozwin;
    QGroupBox* gbFormularze;
    QGroupBox* gbDokumentyZaznaczone;
    std::vector<TVevavuButton*> przyciskiZaznaczania; // the seven, as the group shows them
    TVevavuButton* bUsunEdeklaracje;
    QGroupBox* gbWysylanie;
    TVevavuButton* bWyslijWybrane;
    TVevavuButton* bPobierzUpoWybrane;
    QCheckBox* cbZapiszUpo;
    TVevavuButton* bZapiszWskazaneDoPdf;
    TVevavuButton* btnZapiszPdfOpenFolder;
    QLabel* labTestuj;
    QLabel* labTestyWysylka;
    QGroupBox* gbSzczegoly;
    QLineEdit* dbedRef;
    QLabel* labTestowa;
    TVevavuButton* bPobierzUPO;
    TVevavuButton* bWydrukujEdeklaracje;
    TVevavuButton* bPokazXML;
    QListWidget* lbZalaczniki;
    QWidget* panCertyfikat;
    QCheckBox* cbUzywajAutomatycznegoCert;
    QLineEdit* edCertNazwa;
    QLineEdit* edCertSerial;
    TVevavuButton* bZmienCert;
    QCheckBox* cbCzyUzywajMobilnego;
    QWidget* pnlRodzajPodpisu;
    QRadioButton* rbPodpisKwota;
    QRadioButton* rbPodpisUrzadzeniem;
    TVevavuButton* btnPorady;
    TVevavuButton* btnRaporty;
    QMenu* pmRaporty;
    QWidget* panPrgKonsola;
    QProgressBar* prgKonsola;
    QLabel* labPrgKonsola;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

public:
    // WidokPartii.
    void PokazPostep(int ile) override;
    void KrokPostepu() override;
    void UkryjPostep() override;
    void PokazUPO(const QString& odpowiedz, const QString& podatnik, const QString& dataWys) override;
    void PokazKomunikatOdpowiedzi(const QString& tekst, const QString& numer) override;
    QWidget* Wlasciciel() override { return this; }

private:

    // Runs a command with the batch buttons disabled; errors go to the message window.
    void Partia(const std::function<void()>& polecenie);
    void UstawNaglowek(const WynikPartii& w);
    void OdswiezTytuly();

    std::unique_ptr<TContainerIniSaver> containerSaver;
    std::unique_ptr<Konsola> konsola_;
    std::unique_ptr<TEdekMasowe> masowe_;
    std::function<void(db::Dataset&)> poprzedniAfterScroll_;
    bool fKonsolaZwinietaRozwinieta = false;
    bool fCzyWysylkaTestowa = false;
    bool trwaPartia_ = false;
};

// The receipt window of the bulk window: the receipt of the current row, or
// the gateway's message for it.
class TfrmMasoweUPOShow : public TfrmUPOShow {
    Q_OBJECT
public:
    explicit TfrmMasoweUPOShow(QWidget* owner = nullptr);
    QString kodFormularza; // "Deklaracja:" of a receipt
    void UstawKomunikat(const QString& tekst, const QString& numer);

protected:
    void showEvent(QShowEvent* event) override;
};

// What the main window's "Wysyłka masowa" runs: the window, modal, freed afterwards.
void PokazOknoWysylkiMasowej(QWidget* wlasciciel);

} // namespace davevo
