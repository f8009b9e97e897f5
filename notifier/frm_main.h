#pragma once

// The notifier's only window: the message page of the maker's server in a
// small window that stays on top, until the user closes it. A link the user
// follows opens in the system browser and the message is never shown again.

#include "notifier/projektowe.h"

#include <QUrl>
#include <QWidget>

namespace davevo {

class BrowserHost;

class TfrmMain : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMain(Projektowe& projektowe, QWidget* parent = nullptr);

    BrowserHost* wbInfo;

    // Asks the server and decides whether the message is shown on this run:
    // a web address, a number of 0 or more and a date are named, no link of
    // the message was followed, and neither the date's nor the overall limit
    // of shows is reached. False, and nothing shown, when the counters file
    // cannot be read.
    static bool pokazNiepokazInformacje(Projektowe& projektowe);

    // Shows the message page and counts the show. A page that cannot be
    // fetched, or a show that cannot be counted, ends the program.
    void FormShow();
    // A link of the page went to the system browser: the message counts as
    // followed.
    void wbInfoNewWindow3(const QUrl& link);

    // The window asked the program to end.
    bool czyZakonczyc() const { return zakonczyc_; }

Q_SIGNALS:
    void zakonczAplikacje();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void zakoncz();

    Projektowe& projektowe_;
    bool pokazany_ = false;
    bool zakonczyc_ = false;
};

} // namespace davevo
