#pragma once

// Messages from the maker's server: the numbered pages the maker publishes
// for the program's users. The communication server names the newest
// message; the page comes from the same server. "kom_pok.pok" beside the
// program remembers the messages the user asked not to see again at start:
//   [Komunikaty] Kom<number>=1

#include "data/wz_forma.h"

#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QUrl>

#include <optional>

namespace davevo {

// "<server>/duriv_kom/nr.php?wersja=&typ=opp&rok=<year>"; empty without a server.
QUrl AdresNumeruWiadomosci(const QString& serwer, int rok);
// "<server>/duriv_kom/index.php?nr=<number>&rok=<year>"; empty without a server.
QUrl AdresWiadomosci(const QString& serwer, int numer, int rok);

// The number a reply names: the trimmed text after the first "^#^" (the
// whole text without one). Nothing for the server's error pages, an empty
// text or one that is not a whole number.
std::optional<int> NumerWiadomosci(const QString& odpowiedz);

// Whether the user asked not to see the message again at start.
bool CzyWiadomoscUkryta(int numer);

// The small window that shows the program is busy asking a server.
class TfrmProgress : public TwzShow {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* owner = nullptr);

    QLabel* lTresc;
    QProgressBar* pbProgress;
};

} // namespace davevo
