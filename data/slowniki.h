#pragma once

// The eleven dictionaries shipped inside the program as XML resources
// (":/dictionaries/INITSYSTEM..."), what each holds and how it is copied into
// its table, and the progress seam the reload reports through.

#include <QString>
#include <QVector>

namespace davevo {

namespace db {
class SqlConnection;
}

struct PoleSlownika {
    QString element; // element of the record
    QString kolumna; // column of the table
};

struct OpisSlownika {
    int indeks;
    QString zasob;        // resource name, "INITSYSTEMSKARBOWKI"
    QString korzen;       // root element
    QString rekord;       // record element
    QString tabela;       // "SLOW_US"
    QString kluczElement; // element of the duplicate key; empty: every record is added
    QString kluczKolumna;
    QVector<PoleSlownika> pola;
    QString etykieta;     // label in the progress window
    QString komunikat;    // message after a single reload
};

// Index 0..10, in the order of the dictionary indexes.
const QVector<OpisSlownika>& OpisySlownikow();

// The order of a full reload.
const QVector<int>& KolejnoscPelnegoWczytania();

// Where the progress of a reload is shown (the progress window in the
// program, a recorder in tests).
class PostepWczytywania {
public:
    virtual ~PostepWczytywania() = default;
    virtual void UstawOpisOkna(const QString& opis) = 0;
    virtual int KrokTabela(const QString& AOpis, int AKrok) = 0;
    virtual int KrokWiersza(const QString& AOpis, int AKrok) = 0;
    virtual void ResetTabele(int AMax) = 0;
    virtual void ResetWiersze(int AMax) = 0;
    virtual void Pokaz() = 0;
};

// Reads the dictionary document from the folder (a resource folder such as
// ":/dictionaries" or a plain folder); gzip-packed documents are unpacked.
// Throws db::DbError when it is missing or cannot be parsed.
struct RekordySlownika {
    QVector<QVector<QString>> wartosci; // per record, one text per field of OpisSlownika::pola
    QVector<QString> klucze;            // per record, the key element's text (empty when no key)
    QVector<QString> odsun;             // dictionary 0: the Odsun attribute of Nazwa
};
RekordySlownika CzytajSlownik(const OpisSlownika& opis, const QString& folder);

// Replaces the rows of the dictionary's table with the records, in one
// transaction: on any error the table keeps its previous rows and the error
// (db::DbError) goes on. `postep` may be null.
void WczytajSlownik(db::SqlConnection& polaczenie, const OpisSlownika& opis, const RekordySlownika& rekordy,
                    PostepWczytywania* postep);

} // namespace davevo
