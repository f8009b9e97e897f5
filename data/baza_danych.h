#pragma once

// TdmBazaDanych: the one database module of the program. It owns the
// connection to "Dane.db", one dataset per table, the fixed queries, and a
// second connection for another year's file. It creates or upgrades the file
// at start, keeps the settings store KONFIGURACJA, reloads the dictionaries
// and answers the last-year income and random organisation look-ups.

#include "data/schemat_bazy.h"
#include "data/slowniki.h"
#include "data/weryfikacja.h"
#include "platform/db/dataset.h"
#include "platform/db/sql_connection.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace davevo {

// The options a random organisation is drawn by (read from the options file
// by the main window).
struct OpcjeLosowaniaKRS {
    bool oppCzyListaKRS = false;  // draw from the configured list
    QStringList oppListaKRS;      // the configured KRS numbers
    QString oppKRSFiltrOgolny;    // a simple condition over SLOW_OPP, e.g. "(MIASTO = 'KRAKÓW')"
};

class TdmBazaDanych : private DictionaryLookup {
public:
    explicit TdmBazaDanych(const QString& sciezka = SciezkaBazy());
    ~TdmBazaDanych();
    TdmBazaDanych(const TdmBazaDanych&) = delete;
    TdmBazaDanych& operator=(const TdmBazaDanych&) = delete;

    // Builds a new file whole (every table and every dictionary) when there
    // is none or it is empty, else brings the existing file up to the
    // structure; then connects. A new file is built under a temporary name
    // (PlikTworzonejBazy) and takes its place only when complete, so a start
    // that stops half way leaves nothing that passes for a database and the
    // next start builds it again. Throws db::DbError when the file cannot be
    // built, upgraded or opened; a file that is not a database gets a message
    // naming it and is left as it was.
    void DataModuleCreate();

    QString sciezka() const { return sciezka_; }
    bool utworzonoPlik() const { return utworzono_; }
    const db::UpgradeNotes& zmianyStruktury() const { return zmiany_; }

    // Settings store. Keys compared without regard to letter case.
    QString OdczytajKonfiguracje(const QString& AKlucz, const QString& ADomyslnie = QString());
    QString OdczytajKonfiguracjeLong(const QString& AKlucz, const QString& ADomyslnie = QString());
    void ZapiszKonfiguracje(const QString& AKlucz, const QString& AWartosc);
    void ZapiszKonfiguracjeLong(const QString& AKlucz, const QString& AWartosc);

    // Dictionaries: 0..10 reloads one and says so, -1 reloads all silently,
    // any other value only shows and closes the progress window.
    void InitTabele(int Index);

    // Last year's income amount from another year's file: 1 found, -2 the
    // file could not be read, -3 no usable signed e-declaration of the person.
    int wyszukajKwotePrzychoduZeszlyRok(const QString& ALastYearPath, const QString& ADeklaracjaGlowna,
                                        const QString& ANipPesel, QString& VKwota, QString& VDeklGl);
    // The per-year income positions by printed form name ("PIT-37" ->
    // "2024:...;2025:..."), given at start-up by the form kinds.
    QMap<QString, QString> PozycjeKwotyPrzychodu;

    // The KRS of a randomly chosen organisation; empty when none can be chosen.
    QString LosujKRS(const OpcjeLosowaniaKRS& opcje);
    // The configured organisation list (qOpcjeListaKRS).
    void UstawListeKRS(const QStringList& listaKRS);

    QString PamietanaNazwa;
    QString PamietanyOpis;

    // Where dictionaries are read from, and how progress is shown (seams).
    QString folderSlownikow = QStringLiteral(":/dictionaries");
    std::function<std::unique_ptr<PostepWczytywania>()> fabrykaPostepu;
    // Called after each finished step of building a new file: "tabele" once
    // the tables exist, then the table name of each dictionary once it is
    // filled (seam: tests stop the start there).
    std::function<void(const QString& krok)> poKrokuTworzenia;

    db::SqlConnection conPolaczenie;
    db::SqlConnection conPolaczenie_import;

    db::Dataset tblUrzedySkarbowe;
    db::Dataset tblEDek;
    db::Dataset tblOPP;
    db::Dataset tblDeklaracje;
    db::Dataset tblKonfiguracja;
    db::Dataset tblKraje;
    db::Dataset tblPodatnicy;
    db::Dataset tblAdresy;
    db::Dataset tblNaczelnicyUS;
    db::Dataset tblPracodawcy;
    db::Dataset tblDzialyRolne;
    db::Dataset tblKodyPoczt;
    db::Dataset tblKodyEkd;
    db::Dataset tblKodySfp;
    db::Dataset tblKodyRR;
    db::Dataset tblKodyOR;
    db::Dataset tblDzieci;
    db::Dataset tblWaluty;

    db::Dataset qOpcjeListaKRS;
    db::Dataset qOPPLosowaLista;
    db::Dataset qUSOgraniczona;
    db::Dataset qKrajuUe;
    db::Dataset qKrajeBezPL;

    db::Dataset tblPodatnicy_import;
    db::Dataset tblAdresy_import;
    db::Dataset tblPracodawcy_import;
    db::Dataset tblEDek_import;
    db::Dataset tblDzieci_import;

    // The dataset of a dictionary table (by its dictionary index 0..10).
    db::Dataset& zbiorSlownika(int indeks);

private:
    // The dictionary look-ups of the identifier checks (registered while the
    // module is connected).
    std::optional<QString> locate(const QString& table, const QString& keyColumn, const QString& key,
                                  const QString& resultColumn) override;
    void zbudujNowaBaze();
    std::unique_ptr<PostepWczytywania> pokazPostep(int tabel);
    void wypelnijSlownik(db::SqlConnection& polaczenie, int indeks, PostepWczytywania* postep);
    void wczytajSlownik(int indeks, PostepWczytywania* postep, bool zKomunikatem);
    QString odczytaj(const QString& kolumna, const QString& klucz, const QString& domyslnie, bool pustyToDomyslny);
    void zapisz(const QString& kolumna, const QString& klucz, const QString& wartosc);

    QString sciezka_;
    bool utworzono_ = false;
    db::UpgradeNotes zmiany_;
};

// Where a new database file is built before it takes its place.
QString PlikTworzonejBazy(const QString& sciezkaBazy);

// The message for a file at the database's place that is not a database.
QString KomunikatUszkodzonejBazy(const QString& sciezkaBazy);

// The program's one database module (set by the start-up).
extern TdmBazaDanych* dmBazaDanych;

// Calculated fields of the e-declaration list and the employer list, and the
// text shown for a declaration set's method.
QString ImieNazwPeselNip(const db::Dataset& edek);
QString UpoJest(const QString& nrRefUpo, const QString& kodBledu);
QString NazwaWyp(const db::Dataset& pracodawca);
QString tblDeklaracjeMETODAGetText(int metoda);

// The income amount of a signed e-declaration text: the text of element
// P_n, n taken for the document's tax year from the form's income positions.
bool WyciagnijKwote(const QString& tresc, const QString& deklaracja, const QMap<QString, QString>& pozycje,
                    QString& kwota);

} // namespace davevo
