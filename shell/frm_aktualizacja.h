#pragma once

// The update window (the program's own download, check and swap, see
// shell/aktualizacja.h) and the notice shown on the first start after an
// update.

#include "data/wz_forma.h"
#include "platform/net/http_client.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace davevo {

class KlikalnaEtykieta;

// A borderless 525 x 198 window with a status line and a progress bar. Its
// timer's first tick (500 ms after it was made) runs the whole update: the
// window closes with Accepted when the new program was put in place and
// started, with Rejected (after a message) when anything failed, the
// program folder then left as it was.
class TfrmAktualizacja : public QDialog {
    Q_OBJECT
public:
    TfrmAktualizacja(HttpClient& http, QString hostKomunikacja, QWidget* owner = nullptr);

    QLabel* lblAkcja;
    KlikalnaEtykieta* imgZamknij;
    QProgressBar* prgPostep;
    QTimer* tmrPostep;

    // Set by the caller before showing.
    QString AdresPliku;
    unsigned RozmiarPliku = 10000;
    QString WersjaPliku;
    QString SkrotPliku; // the SHA-256 of the offer

    // The timer's tick: the work itself.
    void tmrPostepTimer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void niepowodzenie(bool zKomunikatem);

    HttpClient& http_;
    QString hostKomunikacja_;
    bool pracuje_ = false;
};

// Shows the update window for an offered package; true when the new program
// was put in place (the running one is then ending).
bool PobierzAktualizacje(HttpClient& http, const QString& hostKomunikacja, const QString& adres,
                         const QString& rozmiar, const QString& wersja, const QString& sha256, QWidget* owner);

// The notice of the first start after an update.
class TfrmKomunikatPoAktuVelmo : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmKomunikatPoAktuVelmo(QWidget* owner = nullptr);
    QLabel* lblNaglowek;
    QLabel* lblTresc;
};

// The file that remembers the version whose after-update notice was handled.
QString PlikInfoPoAktualizacji(); // "aktu.ini"

} // namespace davevo
