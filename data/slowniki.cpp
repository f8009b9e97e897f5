/*
 * Describes the eleven shipped dictionaries and copies any one of them into its table in two
 * steps. CzytajSlownik parses the XML resource into per-record field texts, key texts and Odsun
 * values. WczytajSlownik then deletes the table's rows and inserts the records inside one
 * transaction. Each OpisSlownika entry ties a resource to its table, its field elements to columns
 * and its duplicate key. Dictionary 0 also fills an ODSUN column, and dictionary 1 normalises its
 * KRS field. Progress goes to an optional PostepWczytywania, reported per table and every 250
 * rows.
 */
#include "data/slowniki.h"

#include "data/komunikat.h"
#include "platform/db/compressed_data.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_connection.h"

#include <QFile>
#include <QSet>
#include <QSqlQuery>
#include <QSqlError>
#include <QXmlStreamReader>

namespace davevo {

namespace {

// Element name of the KRS field in dictionary 1; WczytajSlownik finds that field's position by
// this name.
const QString KRS = QStringLiteral("KRS");

// Keeps the pairs in the given order. That order fixes both the slot of each text in a parsed
// record and the placeholder position in the INSERT statement.
QVector<PoleSlownika> pola(std::initializer_list<std::pair<const char*, const char*>> lista)
{
    QVector<PoleSlownika> wynik;
    for (const auto& [element, kolumna] : lista)
        wynik.push_back({QString::fromUtf8(element), QString::fromUtf8(kolumna)});
    return wynik;
}

// The shared two-field layout used by the code dictionaries 6 to 9.
QVector<PoleSlownika> polaKodow()
{
    return pola({{"Kod", "KOD"}, {"Nazwa", "NAZWA"}});
}

// Rows between two updates of the row counter; the window is redrawn there.
constexpr int krokPostepu = 250;

} // namespace

// Built once on the first call and returned by reference. Each entry's indeks equals its position,
// and CzytajSlownik and WczytajSlownik test it to switch on the Odsun handling (0) and the KRS
// handling (1). Entry 5 has no key element, so every postal-code record is inserted, even a
// repeated one.
const QVector<OpisSlownika>& OpisySlownikow()
{
    const auto S = [](const char* s) { return QString::fromUtf8(s); };
    static const QVector<OpisSlownika> opisy = {
        {0, S("INITSYSTEMSKARBOWKI"), S("SlowUrzedySkarbowe"), S("Urzad"), S("SLOW_US"), S("EdeklNumer"),
         S("EDEKL_NUMER"),
         pola({{"Nazwa", "NAZWA"}, {"PelnaNazwa1", "PELNA_NAZ1"}, {"PelnaNazwa2", "PELNA_NAZ2"},
               {"KodPoczt", "KOD_POCZT"}, {"Miasto", "MIASTO"}, {"Adres", "ADRES"}, {"Bank", "BANK"},
               {"K1", "K1"}, {"K2", "K2"}, {"K3", "K3"}, {"K4", "K4"}, {"K5", "K5"},
               {"Naczelnik", "NACZELNIK"}, {"EDeklNazwa", "EDEKL_NAZWA"}, {"EdeklNumer", "EDEKL_NUMER"}}),
         S("Aktualizacja tabeli urzędów skarbowych"), S("Zaktualizowano listę Urzędów Skarbowych")},
        {1, S("INITSYSTEMOPP"), S("SlowOPP"), S("Organizacja"), S("SLOW_OPP"), S("KRS"), S("KRS"),
         pola({{"Nazwa", "NAZWA"}, {"KRS", "KRS"}, {"KodPoczt", "KOD_POCZT"}, {"Miasto", "MIASTO"},
               {"Powiat", "POWIAT"}, {"Adres", "ADRES"}}),
         S("Aktualizacja tabeli organizacji pożytku publicznego"),
         S("Zaktualizowano listę Organizacji Pożytku Publicznego")},
        {2, S("INITSYSTEMKRAJE"), S("SlowKraje"), S("Kraj"), S("SLOW_KRAJE"), S("Nazwa"), S("NAZWA"),
         pola({{"Nazwa", "NAZWA"}, {"Skrot", "SKROT"}}), S("Aktualizacja tabeli krajów"),
         S("Zaktualizowano listę krajów")},
        {3, S("INITSYSTEMNACZELNICY"), S("SlowNaczelnicyUS"), S("Naczelnik"), S("SLOW_NACZUS"), S("Nazwa"),
         S("NAZWA"), pola({{"Nazwa", "NAZWA"}, {"Kod", "KOD"}}),
         S("Aktualizacja tabeli naczelników urzędów skrabowych"),
         S("Zaktualizowano listę naczelników urzędów skrabowych")},
        {4, S("INITSYSTEMDZIALYROLNE"), S("SlowDzialyRolne"), S("DzialRolny"), S("SLOW_DZIAROL"), S("Nazwa"),
         S("NAZWA"), pola({{"Nazwa", "NAZWA"}, {"Numer", "NUMER"}, {"Jednostka", "JEDNOSTKA"}}),
         S("Aktualizacja tabeli działów specjalnych produkcji rolnej"),
         S("Zaktualizowano listę działów specjalnych produkcji rolnej")},
        {5, S("INITSYSTEMKODYPOCZT"), S("SlowKodyPoczt"), S("Kod"), S("SLOW_KODYPOCZT"), QString(), QString(),
         pola({{"PNA", "PNA"}, {"Miejscowosc", "MIEJSCOWOSC"}, {"Ulica", "ULICA"}, {"Numery", "NUMERY"},
               {"Gmina", "GMINA"}, {"Powiat", "POWIAT"}, {"Wojewodztwo", "WOJEWODZTWO"}}),
         S("Aktualizacja tabeli kodów pocztowych"), S("Zaktualizowano listę kodów pocztowych")},
        {6, S("INITSYSTEMKODYEKD"), S("SlowKodyEkd"), S("KodEkd"), S("SLOW_KODYEKD"), S("Kod"), S("KOD"),
         polaKodow(), S("Aktualizacja tabeli kodów PKD"), S("Zaktualizowano listę kodów PKD")},
        {7, S("INITSYSTEMKODYSFP"), S("KodySFP"), S("KodSFP"), S("SLOW_KODYSFP"), S("Kod"), S("KOD"), polaKodow(),
         S("Aktualizacja tabeli kodów SFP"), S("Zaktualizowano listę kodów SFP")},
        {8, S("INITSYSTEMKODYRR"), S("KodyRR"), S("KodRR"), S("SLOW_KODYRR"), S("Kod"), S("KOD"), polaKodow(),
         S("Aktualizacja tabeli kodów rodzajów rejestrów"), S("Zaktualizowano listę kodów rodzajów rejestrów")},
        {9, S("INITSYSTEMKODYOR"), S("KodyOR"), S("KodOR"), S("SLOW_KODYOR"), S("Kod"), S("KOD"), polaKodow(),
         S("Aktualizacja tabeli kodów organów rejestrowych"),
         S("Zaktualizowano listę kodów organów rejestrowych")},
        {10, S("INITSYSTEMWALUTY"), S("SlowWaluty"), S("Waluta"), S("SLOW_WALUTY"), S("Kraj"), S("KRAJ"),
         pola({{"Kraj", "KRAJ"}, {"Nazwa", "NAZWA"}, {"Kod", "KOD"}, {"Numer", "NUMER"}}),
         S("Aktualizacja tabeli krajów"), S("Zaktualizowano listę walut")},
    };
    return opisy;
}

const QVector<int>& KolejnoscPelnegoWczytania()
{
    // All eleven indexes, each once; dictionary 6 is loaded before dictionary 3.
    static const QVector<int> kolejnosc = {0, 1, 2, 6, 3, 4, 5, 7, 8, 9, 10};
    return kolejnosc;
}

RekordySlownika CzytajSlownik(const OpisSlownika& opis, const QString& folder)
{
    // The file name is zasob itself, so the folder must hold files named like INITSYSTEMKRAJE.
    QFile plik(folder + QLatin1Char('/') + opis.zasob);
    if (!plik.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("Brak zasobu słownika %1.").arg(opis.zasob));
    // Content passes through db::unpackIfCompressed before parsing, so packed and plain resources
    // are read the same way.
    const QByteArray dane = db::unpackIfCompressed(plik.readAll());

    const bool zOdsunem = opis.indeks == 0;

    RekordySlownika wynik;
    QXmlStreamReader xml(dane);
    // Depth 1 is the root, 2 a record and 3 a field. Text is collected only at depth 3, so text
    // inside deeper elements is not gathered.
    int glebokosc = 0;
    int pole = -1;
    QVector<QString> rekord;
    QString klucz;
    QString tekst;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++glebokosc;
            // Each record starts with one empty slot per field and an empty Odsun. A record that
            // lacks some fields still adds one entry to each vector of the result.
            if (glebokosc == 2) {
                rekord = QVector<QString>(opis.pola.size());
                klucz.clear();
                wynik.odsun.push_back(QString());
            } else if (glebokosc == 3) {
                pole = -1;
                const QStringView nazwa = xml.name();
                // The first field whose element name matches is used. An unknown element leaves
                // pole at -1 and its text is dropped, though it can still supply the key, which is
                // checked separately at its end.
                for (int i = 0; i < opis.pola.size() && pole < 0; ++i)
                    if (nazwa == opis.pola[i].element)
                        pole = i;
                tekst.clear();
                // Only dictionary 0 reads the Odsun attribute, and only from the Nazwa element.
                if (zOdsunem && xml.name() == QLatin1String("Nazwa"))
                    wynik.odsun.back() = xml.attributes().value(QLatin1String("Odsun")).toString();
            }
            break;
        case QXmlStreamReader::Characters:
            // A field's text may arrive in several Characters events, so the pieces are appended.
            if (glebokosc == 3)
                tekst += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (glebokosc == 3) {
                // A field repeated within one record keeps its last text.
                if (pole >= 0)
                    rekord[pole] = tekst;
                if (xml.name() == opis.kluczElement)
                    klucz = tekst;
                pole = -1;
            } else if (glebokosc == 2) {
                wynik.wartosci.push_back(std::move(rekord));
                wynik.klucze.push_back(klucz);
            }
            --glebokosc;
            break;
        default:
            break;
        }
    }
    // A parse error is reported only after the loop, and the records read before it are lost with
    // the exception.
    if (xml.hasError())
        throw db::DbError(QStringLiteral("Błąd w zasobie słownika %1 (wiersz %2): %3")
                              .arg(opis.zasob)
                              .arg(xml.lineNumber())
                              .arg(xml.errorString()));
    return wynik;
}

void WczytajSlownik(db::SqlConnection& polaczenie, const OpisSlownika& opis, const RekordySlownika& rekordy,
                    PostepWczytywania* postep)
{
    const int n = int(rekordy.wartosci.size());
    if (postep) {
        postep->KrokTabela(opis.etykieta, 1);
        // The row range is n - 1, matching the countdown in the loop, which reaches 0 on the last
        // row.
        postep->ResetWiersze(n - 1);
    }

    QStringList kolumny;
    QStringList znaki;
    for (const PoleSlownika& p : opis.pola) {
        kolumny << db::quoteIdentifier(p.kolumna);
        znaki << QStringLiteral("?");
    }
    // Dictionary 0 gets an extra ODSUN column, bound after all listed fields at placeholder
    // position pola.size().
    const bool zOdsunem = opis.indeks == 0;
    if (zOdsunem) {
        kolumny << db::quoteIdentifier(QStringLiteral("ODSUN"));
        znaki << QStringLiteral("?");
    }
    // The KRS field's position in dictionary 1; it stays -1 for every other dictionary, which
    // turns off both the length message and the zero padding.
    int indeksKRS = -1;
    if (opis.indeks == 1)
        for (int i = 0; i < opis.pola.size(); ++i)
            if (opis.pola[i].element == KRS)
                indeksKRS = i;

    // commit() is reached only when the delete and every insert have succeeded.
    db::Transaction transakcja(polaczenie);
    polaczenie.exec(QStringLiteral("DELETE FROM %1").arg(db::quoteIdentifier(opis.tabela)));
    QSqlQuery wstaw(polaczenie.database());
    if (!wstaw.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(db::quoteIdentifier(opis.tabela), kolumny.join(QLatin1Char(',')),
                                znaki.join(QLatin1Char(',')))))
        throw db::DbError(wstaw.lastError().databaseText());

    QSet<QString> klucze;
    int odOstatniego = 0;
    for (int i = 0; i < n; ++i) {
        ++odOstatniego;
        // The counter is updated at rows 0, 250, 500 and so on, and at the last row, each time
        // with the number of rows since the previous update. With n = 600 the steps are 1, 250,
        // 250 and 99.
        if (postep && (i % krokPostepu == 0 || i == n - 1)) {
            postep->KrokWiersza(QStringLiteral("Pozostało wierszy: %1").arg(n - 1 - i), odOstatniego);
            odOstatniego = 0;
        }
        const QVector<QString>& rekord = rekordy.wartosci[i];
        // A KRS text longer than ten characters after trimming only shows a message; the record is
        // still inserted, unpadded.
        if (indeksKRS >= 0 && rekord[indeksKRS].trimmed().size() > 10)
            KomunikatOK(rekord[indeksKRS], 1);
        if (!opis.kluczElement.isEmpty()) {
            // The first record with a key wins.
            const QString& klucz = rekordy.klucze[i];
            // Keys are compared by their exact text, without trimming. An empty key counts as a
            // key too, so in a keyed dictionary only the first record without a key element is
            // kept.
            if (klucze.contains(klucz))
                continue;
            klucze.insert(klucz);
        }
        for (int p = 0; p < rekord.size(); ++p) {
            QString wartosc = rekord[p];
            if (wartosc.isNull())
                wartosc = QStringLiteral(""); // an empty element is an empty text, not a missing one
            if (p == indeksKRS) {
                // KRS numbers are ten digits; shorter ones are filled with zeros on the left.
                wartosc = wartosc.trimmed();
                // For example, "12345" becomes "0000012345", and an empty field becomes ten zeros.
                if (wartosc.size() < 10)
                    wartosc = wartosc.rightJustified(10, QLatin1Char('0'));
            }
            wstaw.bindValue(p, wartosc);
        }
        if (zOdsunem) {
            // A missing or blank Odsun binds 0. Any other text must parse as an integer, or the
            // whole load fails with the record's 1-based number.
            const QString tekst = rekordy.odsun.value(i).trimmed();
            bool ok = true;
            const int odsun = tekst.isEmpty() ? 0 : tekst.toInt(&ok);
            if (!ok)
                throw db::DbError(QStringLiteral("\"%1\" nie jest poprawną liczbą całkowitą (Odsun, rekord %2).")
                                      .arg(tekst)
                                      .arg(i + 1));
            wstaw.bindValue(int(rekord.size()), odsun);
        }
        if (!wstaw.exec())
            throw db::DbError(wstaw.lastError().databaseText());
    }
    transakcja.commit();
}

} // namespace davevo
