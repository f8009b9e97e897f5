#pragma once

// The support mail window: when the gateway rejected an e-declaration, the
// receipt window opens it so the user can send the rejected e-declaration,
// its authorising data, the receipt's message and a comment to the maker's
// support mailbox. The user gives a name, a telephone number and an address
// and accepts the privacy statement first. The e-declaration and its
// authorising data are shown read-only from memory; no working file is made.
//
// The mail server, its account and password and the recipients are settings
// of the options file: "mailSerwer" ("smtp://host:587", upgraded with
// STARTTLS, which is required), "mailKonto" (the support mailbox, also the
// sender), "mailHaslo" and "mailOdbiorcy" (addresses separated by ",").

#include "data/deklaracja.h"
#include "data/wz_forma.h"

#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace davevo {

class HttpClient;
class TVevavuButton;

// The Polish letters of one code table row replaced by those of another:
// row 0 and 1 the letters themselves, rows 2 and 3 the characters their
// ISO-8859-2 bytes show in the ANSI code page, row 4 those of their Mazovia
// bytes. The mail leaves with rows 1 -> 2, so its letters arrive as their
// ISO-8859-2 bytes.
QString ZamienPolskieZnaki(const QString& tekst, int zWiersza, int naWiersz);

class TfrmPolitykaPrywatnosciShow : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmPolitykaPrywatnosciShow(QWidget* owner = nullptr);
    QLabel* lNazwaProgramu;
    QLabel* lTresc;
};

class TfrmWyslijDaneDoProducenta : public TwzShow {
    Q_OBJECT
public:
    // Reads the current record of the e-declarations table.
    explicit TfrmWyslijDaneDoProducenta(HttpClient& http, QWidget* owner = nullptr);

    // The text of the receipt window's message box; the receipt window sets
    // it while it is open.
    static std::function<QString()> TekstOknaPotwierdzenia;
    // The preparation method of the open set (the main window sets it).
    static std::function<TKreatorMetoda()> MetodaKreatora;

    QLineEdit* edNazwsko;
    QLineEdit* edTelefon;
    QLineEdit* edMail;
    QPlainTextEdit* memoBlad;
    QPlainTextEdit* edDodatkoweInformacje;
    QPlainTextEdit* wbPrzedWysylkaMaila;
    QPlainTextEdit* wbPrzedWysylkaMailaDaneAut;
    QCheckBox* cbZgoda;
    QLabel* lblZgoda;
    TVevavuButton* btnWyslij;
    TVevavuButton* btnZamknj2;
    TVevavuButton* btnPolityka;

    bool czyOtwieranoPolitykePrywatnosci = false;
    QString deklaracjaTmp;
    QString daneAutTmp;

    void btnPolitykaClick();
    void cbZgodaClick();
    void lblZgodaClick();
    void btnZamknj2Click();
    // Checks, composes and sends; the window closes after a sent mail.
    void btnWyslijClick();

    // The mail's body and subject as they are sent.
    QString TrescMaila() const;
    QString TematMaila() const;

protected:
    void reject() override;

private:
    HttpClient& http_;
};

} // namespace davevo
