/*
 * Sets up and serves the program's one SQLite-backed data module: the constructor binds each
 * dataset to its table on the main or import connection and adds calculated fields and fixed
 * filters. DataModuleCreate must run before any other use. It either builds a new file under a
 * temporary name and moves it into place, or checks and upgrades the user's file, and then
 * registers the module as the dictionary look-up. After that the settings store, the dictionary
 * reloads, the last-year income search and the random organisation draw all work through
 * conPolaczenie and the shared datasets. The free functions supply calculated-field texts and the
 * income extraction.
 */
#include "data/baza_danych.h"

#include "data/komunikat.h"
#include "data/otwieranie_bazy.h"
#include "platform/db/filter.h"
#include "platform/shell/services.h"
#include "resources/dictionary_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlQuery>

namespace davevo {

// Set by start-up code; the destructor clears it only when it still points at the module being
// destroyed.
TdmBazaDanych* dmBazaDanych = nullptr;

namespace {

// KONFIGURACJA has two value columns: the short one, where an empty value reads as the default,
// and the long memo one, where it does not.
const QString kolumnaWartosc = QStringLiteral("WARTOSC");
const QString kolumnaMemo = QStringLiteral("WARTOSC_MEMO");

// The Union as its codes; the dictionary codes Greece "GR", listed beside
// "EL" so Greece is on the list.
const QStringList kodyKrajowUE = {
    QStringLiteral("AT"), QStringLiteral("BE"), QStringLiteral("BG"), QStringLiteral("CY"), QStringLiteral("CZ"),
    QStringLiteral("DK"), QStringLiteral("DE"), QStringLiteral("EE"), QStringLiteral("EL"), QStringLiteral("GR"), QStringLiteral("ES"),
    QStringLiteral("FI"), QStringLiteral("FR"), QStringLiteral("GB"), QStringLiteral("HR"), QStringLiteral("HU"),
    QStringLiteral("IE"), QStringLiteral("IT"), QStringLiteral("LV"), QStringLiteral("LT"), QStringLiteral("LU"),
    QStringLiteral("MT"), QStringLiteral("NL"), QStringLiteral("PT"), QStringLiteral("RO"), QStringLiteral("SE"),
    QStringLiteral("SI"), QStringLiteral("SK"), QStringLiteral("XI")};

// Turns the code lists into the value list that db::Filter::in takes.
QVariantList jakoWartosci(const QStringList& lista)
{
    QVariantList wynik;
    for (const QString& s : lista)
        wynik << s;
    return wynik;
}

// Draws one row of the open dataset at random and gives its KRS.
QString losowyKRS(db::Dataset& zbior)
{
    // Refreshing an open dataset rather than reusing it makes the count and the rows reflect the
    // current condition and data.
    if (zbior.active())
        zbior.refresh();
    else
        zbior.open();
    if (zbior.isEmpty())
        return QString();
    // bounded(n) yields 0..n-1, so with 5 rows r = 3 moves from the first row to the fourth.
    const quint32 r = Services::random().bounded(quint32(zbior.recordCount()));
    zbior.first();
    zbior.moveBy(int(r));
    return zbior.text(QStringLiteral("KRS"));
}

} // namespace

// Every dataset names its table on a connection. The q-datasets reuse dictionary tables with their
// own conditions, and the _import ones use the second connection, which stays closed until a
// last-year search opens it.
TdmBazaDanych::TdmBazaDanych(const QString& sciezka)
    : fabrykaPostepu([] { return std::make_unique<TfrmOtwieranieBazy>(); }),
      tblUrzedySkarbowe(conPolaczenie, QStringLiteral("SLOW_US")),
      tblEDek(conPolaczenie, QStringLiteral("E_DEKLARACJA")),
      tblOPP(conPolaczenie, QStringLiteral("SLOW_OPP")),
      tblDeklaracje(conPolaczenie, QStringLiteral("DEKLARACJA")),
      tblKonfiguracja(conPolaczenie, QStringLiteral("KONFIGURACJA")),
      tblKraje(conPolaczenie, QStringLiteral("SLOW_KRAJE")),
      tblPodatnicy(conPolaczenie, QStringLiteral("PODATNIK")),
      tblAdresy(conPolaczenie, QStringLiteral("ADRES")),
      tblNaczelnicyUS(conPolaczenie, QStringLiteral("SLOW_NACZUS")),
      tblPracodawcy(conPolaczenie, QStringLiteral("PRACODAWCA")),
      tblDzialyRolne(conPolaczenie, QStringLiteral("SLOW_DZIAROL")),
      tblKodyPoczt(conPolaczenie, QStringLiteral("SLOW_KODYPOCZT")),
      tblKodyEkd(conPolaczenie, QStringLiteral("SLOW_KODYEKD")),
      tblKodySfp(conPolaczenie, QStringLiteral("SLOW_KODYSFP")),
      tblKodyRR(conPolaczenie, QStringLiteral("SLOW_KODYRR")),
      tblKodyOR(conPolaczenie, QStringLiteral("SLOW_KODYOR")),
      tblDzieci(conPolaczenie, QStringLiteral("DZIECKO")),
      tblWaluty(conPolaczenie, QStringLiteral("SLOW_WALUTY")),
      qOpcjeListaKRS(conPolaczenie, QStringLiteral("SLOW_OPP")),
      qOPPLosowaLista(conPolaczenie, QStringLiteral("SLOW_OPP")),
      qUSOgraniczona(conPolaczenie, QStringLiteral("SLOW_US")),
      qKrajuUe(conPolaczenie, QStringLiteral("SLOW_KRAJE")),
      qKrajeBezPL(conPolaczenie, QStringLiteral("SLOW_KRAJE")),
      tblPodatnicy_import(conPolaczenie_import, QStringLiteral("PODATNIK")),
      tblAdresy_import(conPolaczenie_import, QStringLiteral("ADRES")),
      tblPracodawcy_import(conPolaczenie_import, QStringLiteral("PRACODAWCA")),
      tblEDek_import(conPolaczenie_import, QStringLiteral("E_DEKLARACJA")),
      tblDzieci_import(conPolaczenie_import, QStringLiteral("DZIECKO")),
      sciezka_(sciezka)
{
    // Newest declaration sets come first.
    tblDeklaracje.setSort(QStringLiteral("ID DESC"));
    tblEDek.addCalcField(QStringLiteral("IMIE_NAZW_PESEL_NIP"),
                         [](const db::Dataset& d) { return QVariant(ImieNazwPeselNip(d)); });
    tblEDek.addCalcField(QStringLiteral("UPO_JEST"), [](const db::Dataset& d) {
        return QVariant(UpoJest(d.text(QStringLiteral("NR_REF_UPO")), d.text(QStringLiteral("KOD_BLEDU"))));
    });
    tblPracodawcy.addCalcField(QStringLiteral("NAZWA_WYP"),
                               [](const db::Dataset& d) { return QVariant(NazwaWyp(d)); });
    // Together with the random row pick in losowyKRS.
    qOPPLosowaLista.setRandomOrder(true);
    // Only the codes in kodyKrajowUE pass, so adding a code here widens the EU country list.
    qKrajuUe.setCondition(db::Filter::in(QStringLiteral("SKROT"), jakoWartosci(kodyKrajowUE)));
    qKrajeBezPL.setCondition(db::Filter::notEquals(QStringLiteral("SKROT"), QStringLiteral("PL")));
}

// Unregistering first stops identifier checks from calling back into a module that is being torn
// down.
TdmBazaDanych::~TdmBazaDanych()
{
    setDictionaryLookup(nullptr);
    if (dmBazaDanych == this)
        dmBazaDanych = nullptr;
}

namespace {

// No database yet: no file, or an empty one (it holds nothing anyone made).
bool brakBazy(const QString& sciezka)
{
    // A directory at the path exists and is not a file, so it does not count as missing and later
    // fails the database-file check.
    const QFileInfo plik(sciezka);
    return !plik.exists() || (plik.isFile() && plik.size() == 0);
}

} // namespace

// E.g. "Dane.db" is built as "Dane.db.tmp".
QString PlikTworzonejBazy(const QString& sciezkaBazy)
{
    return sciezkaBazy + QStringLiteral(".tmp");
}

QString KomunikatUszkodzonejBazy(const QString& sciezkaBazy)
{
    // The path is shown with native separators, so on Windows it reads with backslashes.
    return QStringLiteral("Plik \"%1\" nie jest bazą danych programu albo jest uszkodzony. Pozostawiono go bez "
                          "zmian, a program zostanie zamknięty.\n\nJeśli plik zawiera Twoje dane, zachowaj jego "
                          "kopię. Po przeniesieniu pliku w inne miejsce program przy następnym uruchomieniu "
                          "utworzy nową bazę danych.")
        .arg(QDir::toNativeSeparators(sciezkaBazy));
}

void TdmBazaDanych::DataModuleCreate()
{
    // Closing and resetting first lets a repeated call start from a clean state instead of keeping
    // a stale connection or old upgrade notes.
    conPolaczenie.close();
    utworzono_ = false;
    zmiany_ = {};
    if (brakBazy(sciezka_)) {
        // One start builds at a time: a second copy of the program started
        // meanwhile waits here and then finds the finished file. The lock of
        // a start that was stopped is taken over.
        QLockFile zamek(sciezka_ + QStringLiteral(".lock"));
        // A build on a slow disk may well run longer than any fixed time, so
        // only a lock whose program has ended counts as left behind.
        zamek.setStaleLockTime(0);
        // lock() with no timeout waits for the other start to finish; it returns false only when
        // the lock file cannot be made.
        if (!zamek.lock())
            throw db::DbError(QStringLiteral("Nie można utworzyć pliku \"%1\".")
                                  .arg(QDir::toNativeSeparators(zamek.fileName())));
        // Checked again under the lock: if a start that held the lock finished the build
        // meanwhile, this start takes the existing-file branch and only upgrades.
        if (brakBazy(sciezka_)) {
            zbudujNowaBaze();
            utworzono_ = true;
        }
    }
    if (utworzono_) {
        // A just-built file already has the current structure, so no upgrade is run.
        conPolaczenie.open(sciezka_);
    } else {
        // The user's file: only ever brought up to the structure.
        if (!db::isDatabaseFile(sciezka_))
            throw db::DbError(KomunikatUszkodzonejBazy(sciezka_));
        try {
            // The structure is upgraded on the closed file before the connection opens. The
            // returned notes stay available through zmianyStruktury().
            zmiany_ = db::AktualizujStrukture(sciezka_, *StrukturaBazy(sciezka_));
            conPolaczenie.open(sciezka_);
        } catch (const db::DbError& blad) {
            // A damaged file gets the same message as a non-database one, keeping the engine code,
            // so the caller can tell the user to move the file aside.
            if (blad.damagedFile())
                throw db::DbError(KomunikatUszkodzonejBazy(sciezka_), blad.engineCode());
            throw db::DbError(QStringLiteral("Nie można otworzyć bazy danych \"%1\": %2")
                                  .arg(QDir::toNativeSeparators(sciezka_), blad.message()),
                              blad.engineCode());
        }
    }
    // Registered only after a successful connect, so locate never runs on a module whose
    // DataModuleCreate threw.
    setDictionaryLookup(this);
    PamietanaNazwa.clear();
    PamietanyOpis.clear();
}

void TdmBazaDanych::zbudujNowaBaze()
{
    // What an earlier start left half built is of no use: start over.
    const QString tymczasowa = PlikTworzonejBazy(sciezka_);
    // Failing to clear the leftover aborts the build rather than filling a half-made file a second
    // time.
    if (!db::removeDatabaseFile(tymczasowa))
        throw db::DbError(QStringLiteral("Nie można usunąć pliku \"%1\".").arg(QDir::toNativeSeparators(tymczasowa)));
    const auto krok = [this](const QString& nazwa) {
        if (poKrokuTworzenia)
            poKrokuTworzenia(nazwa);
    };
    try {
        // Creates every table in the temporary file; the dictionaries are then filled in
        // KolejnoscPelnegoWczytania order.
        db::UtworzKatalog(*StrukturaBazy(tymczasowa));
        krok(QStringLiteral("tabele"));
        {
            // A separate connection in its own block, so the temporary file is closed before it is
            // moved into place.
            db::SqlConnection polaczenie;
            polaczenie.open(tymczasowa);
            // Nothing here needs to outlast a stop: the file is used only once
            // it is complete, and goes to the disk as a whole before that.
            polaczenie.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
            polaczenie.exec(QStringLiteral("PRAGMA synchronous = OFF"));
            // A null progress object is passed on as is; the filling code receives it as a plain
            // pointer.
            std::unique_ptr<PostepWczytywania> postep = pokazPostep(int(KolejnoscPelnegoWczytania().size()));
            for (int indeks : KolejnoscPelnegoWczytania()) {
                wypelnijSlownik(polaczenie, indeks, postep.get());
                krok(OpisySlownikow().at(indeks).tabela);
            }
        }
        // A journal left beside a missing or empty file belongs to no
        // database; beside the new one the engine would play it back.
        QFile::remove(sciezka_ + QStringLiteral("-journal"));
        // One step: the file is either still missing (or empty) or complete.
        db::moveDatabaseIntoPlace(tymczasowa, sciezka_);
    } catch (...) {
        // Any failure, including one thrown by poKrokuTworzenia, removes the partial file, so the
        // next start sees no database and builds again.
        db::removeDatabaseFile(tymczasowa);
        throw;
    }
}

// --- settings store -------------------------------------------------------

QString TdmBazaDanych::odczytaj(const QString& kolumna, const QString& klucz, const QString& domyslnie,
                                bool pustyToDomyslny)
{
    // The column name is spliced into the SQL, hence quoted. With several rows whose keys differ
    // only in case, the earliest row (lowest rowid) answers.
    QSqlQuery q = conPolaczenie.exec(
        QStringLiteral("SELECT %1 FROM KONFIGURACJA WHERE KLUCZ = ? COLLATE PL_NOCASE ORDER BY rowid LIMIT 1")
            .arg(db::quoteIdentifier(kolumna)),
        {klucz});
    // No row: the default. With pustyToDomyslny an empty stored value also gives the default, e.g.
    // WARTOSC "" with default "1" reads as "1".
    if (!q.next())
        return domyslnie;
    const QString wartosc = q.value(0).toString();
    if (pustyToDomyslny && wartosc.isEmpty())
        return domyslnie;
    return wartosc;
}

void TdmBazaDanych::zapisz(const QString& kolumna, const QString& klucz, const QString& wartosc)
{
    // The look-up and the write share one transaction, so the choice between UPDATE and INSERT is
    // made on the data it writes to.
    const QString kolumnaSql = db::quoteIdentifier(kolumna);
    db::Transaction transakcja(conPolaczenie);
    QSqlQuery q = conPolaczenie.exec(
        QStringLiteral("SELECT rowid FROM KONFIGURACJA WHERE KLUCZ = ? COLLATE PL_NOCASE ORDER BY rowid LIMIT 1"),
        {klucz});
    if (q.next()) {
        // Updates the same earliest row that odczytaj reads, keeping its stored key spelling; a
        // new row is added only when no key matches in any case.
        const qint64 rowid = q.value(0).toLongLong();
        // The SELECT is finished before the next statement on the same connection.
        q.finish();
        conPolaczenie.exec(QStringLiteral("UPDATE KONFIGURACJA SET %1 = ? WHERE rowid = ?").arg(kolumnaSql),
                           {wartosc, rowid});
    } else {
        q.finish();
        conPolaczenie.exec(QStringLiteral("INSERT INTO KONFIGURACJA (KLUCZ, %1) VALUES (?, ?)").arg(kolumnaSql),
                           {klucz, wartosc});
    }
    transakcja.commit();
    // An open browser on KONFIGURACJA is refreshed so it shows the new value.
    if (tblKonfiguracja.active())
        tblKonfiguracja.refresh();
}

QString TdmBazaDanych::OdczytajKonfiguracje(const QString& AKlucz, const QString& ADomyslnie)
{
    return odczytaj(kolumnaWartosc, AKlucz, ADomyslnie, true);
}

QString TdmBazaDanych::OdczytajKonfiguracjeLong(const QString& AKlucz, const QString& ADomyslnie)
{
    return odczytaj(kolumnaMemo, AKlucz, ADomyslnie, false);
}

void TdmBazaDanych::ZapiszKonfiguracje(const QString& AKlucz, const QString& AWartosc)
{
    zapisz(kolumnaWartosc, AKlucz, AWartosc);
}

void TdmBazaDanych::ZapiszKonfiguracjeLong(const QString& AKlucz, const QString& AWartosc)
{
    zapisz(kolumnaMemo, AKlucz, AWartosc);
}

// --- dictionaries -----------------------------------------------------------

std::optional<QString> TdmBazaDanych::locate(const QString& table, const QString& keyColumn, const QString& key,
                                             const QString& resultColumn)
{
    // Only these three dictionary tables are served; any other table, or a closed connection,
    // gives no answer.
    db::Dataset* zbior = nullptr;
    if (table == QLatin1String("SLOW_US"))
        zbior = &tblUrzedySkarbowe;
    else if (table == QLatin1String("SLOW_KRAJE"))
        zbior = &tblKraje;
    else if (table == QLatin1String("SLOW_DZIAROL"))
        zbior = &tblDzialyRolne;
    if (!zbior || !conPolaczenie.isOpen())
        return std::nullopt;
    // Opened so the bookmark below has a dataset to move in.
    if (!zbior->active())
        zbior->open();
    // Read from the table itself, so a browser's filter on the shared dataset
    // does not hide the row; the row found becomes current where it is shown.
    QSqlQuery q = conPolaczenie.exec(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1")
                                         .arg(db::quoteIdentifier(resultColumn), db::quoteIdentifier(table),
                                              db::quoteIdentifier(keyColumn)),
                                     {key});
    if (!q.next())
        return std::nullopt;
    // The rowid serves as the bookmark that makes the found row current.
    zbior->gotoBookmark(q.value(0).toLongLong());
    return q.value(1).toString();
}

db::Dataset& TdmBazaDanych::zbiorSlownika(int indeks)
{
    // The order is the dictionary index order of OpisySlownikow (0..10); a change to one list must
    // be matched in the other.
    db::Dataset* zbiory[] = {&tblUrzedySkarbowe, &tblOPP,     &tblKraje,   &tblNaczelnicyUS,
                             &tblDzialyRolne,    &tblKodyPoczt, &tblKodyEkd, &tblKodySfp,
                             &tblKodyRR,         &tblKodyOR,  &tblWaluty};
    return *zbiory[indeks];
}

void TdmBazaDanych::wypelnijSlownik(db::SqlConnection& polaczenie, int indeks, PostepWczytywania* postep)
{
    const OpisSlownika& opis = OpisySlownikow().at(indeks);
    // Registers the built-in dictionary resources before folderSlownikow, ":/dictionaries" by
    // default, is read.
    resources::initDictionaryResources();
    // The document is read whole first, so a damaged one changes nothing.
    const RekordySlownika rekordy = CzytajSlownik(opis, folderSlownikow);
    // Works on whichever connection it is given: the temporary one while building, conPolaczenie
    // when reloading.
    WczytajSlownik(polaczenie, opis, rekordy, postep);
}

void TdmBazaDanych::wczytajSlownik(int indeks, PostepWczytywania* postep, bool zKomunikatem)
{
    wypelnijSlownik(conPolaczenie, indeks, postep);
    db::Dataset& zbior = zbiorSlownika(indeks);
    // Close and open rather than refresh, so the dataset re-reads the table now holding the
    // reloaded rows.
    zbior.close();
    zbior.open();
    if (zKomunikatem)
        KomunikatOK(OpisySlownikow().at(indeks).komunikat, 1);
}

std::unique_ptr<PostepWczytywania> TdmBazaDanych::pokazPostep(int tabel)
{
    // The factory may be empty or may return null (as in tests); everything below then runs
    // without a window.
    std::unique_ptr<PostepWczytywania> postep = fabrykaPostepu ? fabrykaPostepu() : nullptr;
    if (postep) {
        postep->UstawOpisOkna(QStringLiteral("Aktualizacja bazy systemowej..."));
        postep->KrokTabela(QStringLiteral("Aktualizacja tabeli..."), 1);
        postep->KrokWiersza(QStringLiteral("Pozostało wierszy..."), 1);
        postep->Pokaz();
        postep->ResetTabele(tabel);
    }
    // Lets the window paint before the long load blocks the event loop.
    QCoreApplication::processEvents();
    return postep;
}

void TdmBazaDanych::InitTabele(int Index)
{
    std::unique_ptr<PostepWczytywania> postep =
        pokazPostep(Index == -1 ? int(KolejnoscPelnegoWczytania().size()) : 1);
    if (Index >= 0 && Index < OpisySlownikow().size()) {
        wczytajSlownik(Index, postep.get(), true);
    } else if (Index == -1) {
        for (int indeks : KolejnoscPelnegoWczytania())
            wczytajSlownik(indeks, postep.get(), false);
    }
}

// --- last year's income -------------------------------------------------------

bool WyciagnijKwote(const QString& tresc, const QString& deklaracja, const QMap<QString, QString>& pozycje,
                    QString& kwota)
{
    QString tekst = tresc;
    // Only the main document is searched, so a P_n element inside the attachments cannot be taken
    // for the amount.
    const qsizetype zalaczniki = tekst.indexOf(QLatin1String("<Zalaczniki>"));
    if (zalaczniki >= 0)
        tekst.truncate(zalaczniki);
    const qsizetype rokOd = tekst.indexOf(QLatin1String("<Rok>"));
    if (rokOd < 0)
        return false;
    const qsizetype rokDo = tekst.indexOf(QLatin1String("</Rok>"), rokOd);
    if (rokDo < 0)
        return false;
    // 5 is the length of "<Rok>"; "<Rok> 2025 </Rok>" gives "2025".
    const QString rok = tekst.mid(rokOd + 5, rokDo - rokOd - 5).trimmed();
    const auto wpis = pozycje.constFind(deklaracja);
    if (wpis == pozycje.constEnd())
        return false;
    QString numer;
    // Entries look like "2024:12;2025:14". For year 2025 the number is "14", so the text between
    // <P_14> and </P_14> is taken. A later entry for the same year overrides an earlier one.
    for (const QString& para : wpis->split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList czesci = para.split(QLatin1Char(':'));
        if (czesci.size() == 2 && czesci[0].trimmed() == rok)
            numer = czesci[1].trimmed();
    }
    if (numer.isEmpty())
        return false;
    const QString otwarcie = QStringLiteral("<P_%1>").arg(numer);
    const QString zamkniecie = QStringLiteral("</P_%1>").arg(numer);
    const qsizetype od = tekst.indexOf(otwarcie);
    const qsizetype doZnacznika = tekst.indexOf(zamkniecie);
    // Both tags are searched from the start; a closing tag before the opening one counts as not
    // found.
    if (od < 0 || doZnacznika < 0 || doZnacznika < od)
        return false;
    kwota = tekst.mid(od + otwarcie.size(), doZnacznika - od - otwarcie.size());
    return true;
}

int TdmBazaDanych::wyszukajKwotePrzychoduZeszlyRok(const QString& ALastYearPath, const QString& ADeklaracjaGlowna,
                                                   const QString& ANipPesel, QString& VKwota, QString& VDeklGl)
{
    // -2 holds until the file is open and read; from then on a miss is -3, so a wrong path and a
    // person with no usable declaration are told apart.
    int wynik = -2;
    try {
        // The import connection is reset first, so a file left open by an earlier call is not
        // searched.
        tblEDek_import.close();
        conPolaczenie_import.close();
        conPolaczenie_import.open(ALastYearPath, db::SqlConnection::Mode::ReadOnly);
        tblEDek_import.open();
        wynik = -3;
        // A file lacking either column is still read without error but yields -3.
        const bool maKolumny = tblEDek_import.hasField(QStringLiteral("PESEL_NIP"))
                               && tblEDek_import.hasField(QStringLiteral("KWOTA_AUT"));
        bool jestPreferowana = false;
        QString preferowanaKwota;
        QString preferowanaDeklaracja;
        for (tblEDek_import.first(); maKolumny && !tblEDek_import.eof(); tblEDek_import.next()) {
            if (tblEDek_import.text(QStringLiteral("PESEL_NIP")) != ANipPesel)
                continue;
            const QString deklGl = tblEDek_import.text(QStringLiteral("DEKL_GL"));
            QString kwota;
            if (!WyciagnijKwote(tblEDek_import.text(QStringLiteral("TRESC_PODPISANA")), deklGl,
                                PozycjeKwotyPrzychodu, kwota))
                continue;
            // Each match overwrites the outputs, so without a preferred match the last usable row
            // in table order wins.
            VKwota = kwota;
            VDeklGl = deklGl;
            wynik = 1;
            // A row of the requested main form wins over other forms. With rows PIT-36 then PIT-37
            // and PIT-37 requested, the PIT-37 amount is returned, not the one of the later row.
            // Among several such rows the last one wins.
            if (deklGl == ADeklaracjaGlowna) {
                jestPreferowana = true;
                preferowanaKwota = kwota;
                preferowanaDeklaracja = deklGl;
            }
        }
        if (jestPreferowana) {
            VKwota = preferowanaKwota;
            VDeklGl = preferowanaDeklaracja;
        }
    } catch (const std::exception&) {
        wynik = -2;
    }
    tblEDek_import.close();
    conPolaczenie_import.close();
    return wynik;
}

// --- random organisation --------------------------------------------------------

void TdmBazaDanych::UstawListeKRS(const QStringList& listaKRS)
{
    // Closed so the new condition applies when losowyKRS opens the dataset again.
    qOpcjeListaKRS.close();
    qOpcjeListaKRS.setCondition(db::Filter::in(QStringLiteral("KRS"), jakoWartosci(listaKRS)));
}

QString TdmBazaDanych::LosujKRS(const OpcjeLosowaniaKRS& opcje)
{
    if (opcje.oppCzyListaKRS) {
        UstawListeKRS(opcje.oppListaKRS);
        return losowyKRS(qOpcjeListaKRS);
    }
    // A blank general filter leaves the condition empty, so the draw is over all of SLOW_OPP.
    db::Filter warunek;
    if (!opcje.oppKRSFiltrOgolny.trimmed().isEmpty()) {
        // Parsing needs the table's column names, which can only be read from an open connection.
        if (!conPolaczenie.isOpen())
            return QString();
        const auto filtr = db::Filter::parseCondition(opcje.oppKRSFiltrOgolny,
                                                      conPolaczenie.columns(QStringLiteral("SLOW_OPP")));
        // A condition that is not of the simple readable form chooses nothing
        // rather than widening the choice to every organisation.
        if (!filtr)
            return QString();
        warunek = *filtr;
    }
    // Closing before setting the condition makes losowyKRS open it afresh, so the new condition
    // applies.
    qOPPLosowaLista.close();
    qOPPLosowaLista.setCondition(warunek);
    return losowyKRS(qOPPLosowaLista);
}

// --- calculated fields ---------------------------------------------------------

QString ImieNazwPeselNip(const db::Dataset& d)
{
    // Reads a column by its Latin-1 name as text.
    const auto t = [&d](const char* kolumna) { return d.text(QString::fromLatin1(kolumna)); };
    QString pracodawca;
    if (!t("PRAC_NIP").isEmpty())
        pracodawca = t("PRAC_NIP") + QStringLiteral(" - ") + t("PRAC_NAZWA");
    QString identyfikator = t("PESEL_NIP");
    // Falls back to PESEL and NIP1 when the combined identifier is blank.
    if (identyfikator.trimmed().isEmpty())
        identyfikator = t("PESEL") + QLatin1Char(' ') + t("NIP1");
    QString znaczniki;
    if (d.asInt(QStringLiteral("CZY_KOREKTA")) == 1)
        znaczniki += QStringLiteral(" (k)");
    if (d.asInt(QStringLiteral("CZY_TESTOWY")) == 1)
        znaczniki += QStringLiteral(" (test)");
    // Without a surname the entry is just the employer part plus markers, e.g. "123 - FIRMA
    // (test)".
    if (t("NAZWISKO").isEmpty())
        return pracodawca + znaczniki;
    if (!pracodawca.isEmpty())
        pracodawca += QStringLiteral(": ");
    if (!identyfikator.trimmed().isEmpty())
        identyfikator = QStringLiteral("- ") + identyfikator;
    // E.g. PRAC_NIP "123", PRAC_NAZWA "FIRMA", NAZWISKO "N", IMIE1 "I", PESEL_NIP "9", CZY_KOREKTA
    // 1 gives "123 - FIRMA: N I - 9 (k)".
    return pracodawca + t("NAZWISKO") + QLatin1Char(' ') + t("IMIE1") + QLatin1Char(' ') + identyfikator + znaczniki;
}

QString UpoJest(const QString& nrRefUpo, const QString& kodBledu)
{
    // A reference number wins over any error code.
    if (!nrRefUpo.isEmpty())
        return QStringLiteral("JEST");
    if (kodBledu.isEmpty())
        return QString();
    static const QStringList czeka = {QStringLiteral("301"), QStringLiteral("302"), QStringLiteral("303"),
                                      QStringLiteral("304"), QStringLiteral("305"), QStringLiteral("306")};
    // Any other non-empty code, e.g. "400", reads as "BŁĄD".
    return czeka.contains(kodBledu) ? QStringLiteral("CZEKA") : QStringLiteral("BŁĄD");
}

QString NazwaWyp(const db::Dataset& d)
{
    // A natural person shows first name then surname; others show the name column.
    if (d.asInt(QStringLiteral("CZY_OS_FIZ")) == 1)
        return d.text(QStringLiteral("IMIE1")) + QLatin1Char(' ') + d.text(QStringLiteral("NAZWISKO"));
    return d.text(QStringLiteral("NAZWA"));
}

QString tblDeklaracjeMETODAGetText(int metoda)
{
    static const QStringList nazwy = {QString(), QStringLiteral("Kreator deklaracji"),
                                      QStringLiteral("Aktywna deklaracja"), QStringLiteral("Pity pracodawcy")};
    // Method 0 and any value out of 0..3 give an empty text.
    return metoda >= 0 && metoda < nazwy.size() ? nazwy[metoda] : QString();
}

} // namespace davevo
