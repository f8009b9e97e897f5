#pragma once

// The receipt window "Komunikat o e-deklaracji" (the official receipt's
// data, or the explanation of a status), the typed-reference dialog and the
// receipt's print dialog.

#include "data/wz_forma.h"
#include "efiling/upo.h"
#include "shell/printing/frm_druk_deklaracja.h"

#include <QLineEdit>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace davevo {

namespace db { class Dataset; }
class TVXTReport;

class TfrmUPOShow : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmUPOShow(QWidget* owner = nullptr);

    bool czyJestUpo = false;
    bool CzyDowolnyRef = false;
    db::Dataset* ADokument = nullptr;  // the e-filing window's records
    DaneUPO upo;                       // the fields of the last receipt

    // The explanation of a status into the message area (shown), with its buttons.
    void PokazWyjasnienie(const WyjasnienieStatusu& w, const QString& numer);
    // What showing does: the labels from the fields and the mode.
    void PrzygotujPokazanie();
    void bDrukujClick();
    // The report bDrukuj prints (tests look at it); its PDF name.
    std::unique_ptr<TVXTReport> RaportWydruku() const;
    QString NazwaPdf() const;

    // The support window that sends the data to the maker (set by the support
    // mail); the button stays hidden while it is unset. It gets the message
    // area's text.
    static std::function<void(QWidget* wlasciciel, const QString& trescBledu)> WyslijDaneDoProducenta;

    QLabel* lblUPO_DUZE;
    QLabel* lblINFORMACJA_DUZE;
    QLineEdit* edRef;
    QWidget* gbInformacje;
    QWidget* gbUPO;
    QLabel* lblInfoPodatnik;
    QLabel* lblInfoDeklaracja;
    QLabel* lblInfoData;
    QLabel* lblIdentzfikator;
    QLabel* lblNazwaPodmiotu;
    QLabel* lbldnia;
    QLabel* lblSkrot1;
    QLabel* lblSkrot2;
    QLabel* lblNazwa;
    QLabel* lblStempel;
    QLabel* lblNIP1;
    QLabel* lblNIP2;
    QLabel* lblUrzadSkarbowy;
    QTextEdit* memoBlad;
    TVevavuButton* bDrukuj;
    TVevavuButton* btnInfoKwota;
    TVevavuButton* bPorady;
    TVevavuButton* btnWyslijDoProducenta;
    TVevavuButton* btnZamknij2;

protected:
    void showEvent(QShowEvent* event) override;
};

// "Pobieranie UPO dla dowolnego numeru referencyjnego".
class TfrmWprowadzRefShow : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmWprowadzRefShow(QWidget* owner = nullptr);
    QLineEdit* edRef;
    TVevavuButton* bSprawdz;
    TVevavuButton* bAnuluj;

protected:
    void done(int result) override;
};

// The print dialog of a receipt or a status: only paper and quality; "PDF"
// asks for the file name and opens the file.
class TfrmDrukPotwierdzenie : public TfrmDrukDeklaracja {
    Q_OBJECT
public:
    explicit TfrmDrukPotwierdzenie(QWidget* owner = nullptr);
};

} // namespace davevo
