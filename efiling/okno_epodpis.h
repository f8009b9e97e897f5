#pragma once

// "E-Deklaracje - Podpisz i wyślij Swój dokument!": the current record of
// E_DEKLARACJA signed with a qualified signature or given authorising data,
// sent to the gateway and stored; the summary page shows the reference
// number with its printout and, when the maker's server allows it, the
// mail-out of the filed declaration.
//
// Working files (the document, the signed document, the document with
// authorising data, the mail-out PDF) lie in a private temporary folder that
// goes with the window.

#include "data/wz_forma.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <memory>

namespace davevo {

class TVXTReport;
namespace db { class Dataset; }

class TFOknoEPodpis : public TwzShow {
    Q_OBJECT
public:
    explicit TFOknoEPodpis(QWidget* owner = nullptr);

    // Reads the current record and prepares page 0.
    void Inicjuj();

    bool czyWysylkaTestowa = false;
    bool CzyWyslanoEdeklaracje = false;

    QString deklaracja;
    QString podpisana;
    QByteArray podpisanaBajty;    // what goes on the wire
    QString nazwaDeklaracji;
    QString urzadSkarbowy;
    bool czyBezPodpisu = false;
    QString upo;
    QString nipPeselAutoryzujace, imieAutoryzujace, nazwiskoAutoryzujace, datUrAutoryzujace;

    void UstawStrone(int strona);
    int Strona() const { return noteMain->currentIndex(); }
    void bDalejClick();
    void bWyslijBezPodpisuClick();
    void PodpiszUrzadzeniem();
    void WyslijDoBramki();
    void PokazDokument(int strona);
    void UstawPanelEmail();
    void btnWyslijDeklaracjeClick();
    // Exports the record's declaration to "declaration.pdf" in the working
    // folder; its path.
    QString ZapiszPDFDeklaracji();
    // A working file of the window.
    QString PlikRoboczy(const QString& nazwa) const;

    QStackedWidget* noteMain;
    QLabel* lTytulKroku;
    QLabel* lTytulKrokuBack;
    QLabel* lPomoc;
    QLabel* lblNazwaDeklaracji;
    QLabel* lblNazwyZalacznikow;
    QLabel* labWitamyOpisTylkoPodpis;
    QLabel* labWitamyOpisPodpis;
    QLabel* lblNumerReferencyjny;
    QLabel* lblStatusDokumentu;
    QLabel* lbl_pg_pobierz_upo;
    QLabel* lbl_pg_pobierz_upo1;
    QPlainTextEdit* przegladarki[4] = {};
    TVevavuButton* btnDrukujRef;
    TVevavuButton* bWyslijBezPodpisu;
    TVevavuButton* bDalej;
    TVevavuButton* bAnuluj;
    QWidget* panNavi;
    QWidget* pnlOpcjeBiura;
    QCheckBox* cbCzyUzywajMobilnego;
    QWidget* pnlWyslijEmail;
    QLineEdit* edMail;
    QCheckBox* cbZgodaWysylkaEmail;
    QCheckBox* cbZgodaNoweWerjse;
    TVevavuButton* btnWyslijDeklaracje;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool zapiszPlik(const QString& nazwa, const QByteArray& bajty) const;
    QString podpiszPlik();
    void zapiszStanKontrolek();
    void wysrodkujTytul();
    QTemporaryDir folder_;
    bool wysylanie_ = false;
};

// The status line of a restored form ("lblNazwaDeklaracji"): created, or
// sent with its time and reference number, from the record.
void PodstawDaneUPO(TVXTReport& ADeklaracja, const db::Dataset& edek);

// The reference-number sheet (layout EDEKL_PODSUMOWANIE) and its printout;
// the PDF name from the current record of E_DEKLARACJA.
std::unique_ptr<TVXTReport> RaportNumeruReferencyjnego(const QString& nrRef, const QString& deklaracja,
                                                      const QString& identyfikator, const QString& imie,
                                                      const QString& nazwisko, const QString& dataUr);
QString NazwaPdfNumeruReferencyjnego();
void DrukujNumerReferencyjny(const QString& nrRef, const QString& deklaracja, const QString& identyfikator,
                             const QString& imie, const QString& nazwisko, const QString& dataUr);

// The maker's mail-out endpoint: its host a setting ("hostWysylkiDeklaracji"
// of "opcje.ini"), the path "/send-declaration".
inline constexpr QStringView KluczHostaWysylkiDeklaracji = u"hostWysylkiDeklaracji";
QUrl AdresWysylkiDeklaracji();

} // namespace davevo
