/*
 * Imports taxpayers or employees, and separately employers, from earlier data into the open
 * database, and finds where such data lies. A person source is either an earlier database, opened
 * read-only through the import connection and its tables, or an XML users file whose root's
 * children are the persons. Each person or employer is written in its own transaction through
 * ZapiszOsobeWTransakcji. A failure therefore stops the loop, while the ones already written stay
 * stored. The import classes count what they add, change or skip in a shared Liczniki, and
 * ImportujOsoby picks one closing message from it.
 */
#include "data/import_osob.h"

#include "data/baza_danych.h"
#include "data/komunikat.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "data/weryfikacja.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_connection.h"
#include "platform/shell/program_folder.h"
#include "platform/xml/document.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <functional>

namespace davevo {

namespace {

// Name of the data file looked for in each earlier folder.
const QString kDaneDb = QStringLiteral("Dane.db");

// The ten address columns an import writes.
const QStringList& KolumnyAdresu()
{
    static const QStringList kolumny = {
        QStringLiteral("KRAJ"),     QStringLiteral("WOJEWODZTWO"), QStringLiteral("POWIAT"),
        QStringLiteral("GMINA"),    QStringLiteral("ULICA"),       QStringLiteral("NRDOMU"),
        QStringLiteral("NRLOKALU"), QStringLiteral("MIEJSCOWOSC"), QStringLiteral("KODPOCZTOWY"),
        QStringLiteral("POCZTA"),
    };
    return kolumny;
}

// Person columns an older database may lack; copied only when it has them.
const QStringList& KolumnyOpcjonalne()
{
    static const QStringList kolumny = {
        QStringLiteral("IMIE_OJCA"),      QStringLiteral("IMIE_MATKI"),      QStringLiteral("MIEJSCE_UR"),
        QStringLiteral("CZY_REZYDENT"),   QStringLiteral("REZYDENT_IDENT"),  QStringLiteral("REZYDENT_RODZAJ"),
        QStringLiteral("REZYDENT_KRAJ"),
    };
    return kolumny;
}

bool CzyZastepczyIdentyfikator(const QString& peselNip)
{
    // Only these two exact values count. CzyPominac matches such a person by name and birth date
    // rather than by identifier.
    return peselNip == QLatin1String("9999999999") || peselNip == QLatin1String("0000000000");
}

void Otworz(db::Dataset& tabela)
{
    // An already open table is left as it is, keeping its current row.
    if (!tabela.active())
        tabela.open();
}

// Shared by an import class and ImportujOsoby: counts of persons added, replaced and skipped.
// cosDoZgloszenia marks that the source offered persons to write, and nieczytelny that the import
// threw.
struct Liczniki {
    int dodano = 0;
    int zmieniono = 0;
    int pominieto = 0;
    bool cosDoZgloszenia = false;
    bool nieczytelny = false;
};

QString Podsumowanie(const Liczniki& l, const QString& mnoga, const QString& pojedyncza)
{
    // Each sentence appears only for a count of at least one, with the singular noun for exactly
    // one. For example, dodano 3 and zmieniono 1 give "Dodano 3 nowych podatników.", then a line
    // break and the singular changed sentence. With dodano 0 the text starts with a line break.
    QString tekst;
    if (l.dodano == 1)
        tekst += QStringLiteral("Dodano %1 nowego %2.").arg(l.dodano).arg(pojedyncza);
    else if (l.dodano >= 2)
        tekst += QStringLiteral("Dodano %1 nowych %2.").arg(l.dodano).arg(mnoga);
    // The word of the system, as it always read.
    if (l.zmieniono == 1)
        tekst += QStringLiteral("\r\nZmieniono dane %1 istniejąego %2.").arg(l.zmieniono).arg(pojedyncza);
    else if (l.zmieniono >= 2)
        tekst += QStringLiteral("\r\nZmieniono dane %1 istniejących %2.").arg(l.zmieniono).arg(mnoga);
    // The skipped sentence differs between one and many only in the noun.
    if (l.pominieto == 1)
        tekst += QStringLiteral("\r\nPominięto %1 %2 podczas importu.").arg(l.pominieto).arg(pojedyncza);
    else if (l.pominieto >= 2)
        tekst += QStringLiteral("\r\nPominięto %1 %2 podczas importu.").arg(l.pominieto).arg(mnoga);
    return tekst;
}

// --- a database of an earlier version ---

class ImportBazy {
public:
    ImportBazy(TdmBazaDanych& baza, Liczniki& liczniki) : b_(baza), l_(liczniki) {}

    void Wykonaj(const QString& plik)
    {
        // The previous import's tables and connection are closed first so the connection can be
        // opened on this file.
        b_.tblPodatnicy_import.close();
        b_.tblAdresy_import.close();
        b_.tblDzieci_import.close();
        b_.conPolaczenie_import.close();
        // Only a database file is opened: anything else is left untouched.
        if (!db::isDatabaseFile(plik))
            throw db::DbError(QStringLiteral("Nierozpoznawalny plik danych."));
        // Opened read-only, so the source file is not written.
        b_.conPolaczenie_import.open(plik, db::SqlConnection::Mode::ReadOnly);
        b_.tblPodatnicy_import.open();
        b_.tblAdresy_import.open();
        b_.tblDzieci_import.open();

        // The register tables are opened if needed, since both the skip check and the writes use
        // them.
        Otworz(b_.tblPodatnicy);
        Otworz(b_.tblAdresy);
        Otworz(b_.tblDzieci);
        // The source's own PODATNIK columns decide, through Ma, which fields an older database can
        // supply.
        kolumny_ = b_.conPolaczenie_import.columns(QStringLiteral("PODATNIK"));

        db::Dataset& zrodlo = b_.tblPodatnicy_import;
        for (zrodlo.first(); !zrodlo.eof(); zrodlo.next()) {
            // Skipped persons are not counted. A database whose persons are all present therefore
            // ends with the no-new-data message.
            if (CzyPominac())
                continue;
            l_.cosDoZgloszenia = true;
            // A person and any children that can then be attached go into one transaction. An
            // exception leaves this loop, keeping earlier persons stored and leaving this one
            // uncounted.
            ZapiszOsobeWTransakcji(b_, [this] {
                DodajOsobe();
                DodajDzieci();
            });
            // Counted only after the commit returned.
            ++l_.dodano;
        }
    }

private:
    // The letter case of the reported column names is ignored.
    bool Ma(const QString& kolumna) const { return kolumny_.contains(kolumna, Qt::CaseInsensitive); }
    QVariant Zrodlo(const QString& kolumna) const
    {
        // A column the source lacks reads as a null QVariant.
        return Ma(kolumna) ? b_.tblPodatnicy_import.value(kolumna) : QVariant();
    }

    bool CzyPominac()
    {
        db::Dataset& rejestr = b_.tblPodatnicy;
        // With one of the fixed identifiers, the person is skipped only when the register's
        // current row has the same first name, surname and birth date; the register is not
        // searched.
        const bool zastepczy = Ma(QStringLiteral("PESEL_NIP"))
                               && CzyZastepczyIdentyfikator(Zrodlo(QStringLiteral("PESEL_NIP")).toString());
        const bool takiSamJakBiezacy =
            !rejestr.isEmpty() && rejestr.text(QStringLiteral("IMIE1")) == Zrodlo(QStringLiteral("IMIE1")).toString()
            && rejestr.text(QStringLiteral("NAZWISKO")) == Zrodlo(QStringLiteral("NAZWISKO")).toString()
            && rejestr.asDateTime(QStringLiteral("DATA_UR")) == db::storedDateTime(Zrodlo(QStringLiteral("DATA_UR")));
        // Otherwise the key is the first of PESEL_NIP, NIP and PESEL that the source has, looked
        // for in the register's PESEL_NIP. A source with none of these columns skips nobody.
        QString klucz;
        if (Ma(QStringLiteral("PESEL_NIP")))
            klucz = QStringLiteral("PESEL_NIP");
        else if (Ma(QStringLiteral("NIP")))
            klucz = QStringLiteral("NIP");
        else if (Ma(QStringLiteral("PESEL")))
            klucz = QStringLiteral("PESEL");
        const bool znaleziony =
            !klucz.isEmpty() && rejestr.locate(QStringLiteral("PESEL_NIP"), Zrodlo(klucz).toString());
        return zastepczy ? takiSamJakBiezacy : znaleziony;
    }

    void DodajOsobe()
    {
        db::Dataset& adresy = b_.tblAdresy;
        db::Dataset& zrodloAdresow = b_.tblAdresy_import;
        // The person's address is found by its ID_ADRES among the source addresses.
        const bool maAdres = zrodloAdresow.locate(QStringLiteral("ID"), Zrodlo(QStringLiteral("ID_ADRES")));
        // A new address row is written even without a source address, with all ten columns empty,
        // so each imported person gets a linked address.
        adresy.append();
        for (const QString& kolumna : KolumnyAdresu())
            adresy.setValue(kolumna, maAdres ? zrodloAdresow.text(kolumna) : QString());
        adresy.post();

        db::Dataset& osoby = b_.tblPodatnicy;
        osoby.append();
        // Older databases lack some columns: those stay empty.
        for (const char* kolumna : {"NAZWISKO", "IMIE1", "NIP", "PESEL", "DATA_UR", "RACHUNEK", "URZAD_SK"})
            osoby.setValue(QLatin1String(kolumna), Zrodlo(QLatin1String(kolumna)));
        // Uses the source's PESEL_NIP column when present, else PESEL when it is not empty, else
        // NIP. An empty PESEL with a filled NIP gives the NIP.
        QString peselNip;
        if (Ma(QStringLiteral("PESEL_NIP")))
            peselNip = Zrodlo(QStringLiteral("PESEL_NIP")).toString();
        else if (!Zrodlo(QStringLiteral("PESEL")).toString().isEmpty())
            peselNip = Zrodlo(QStringLiteral("PESEL")).toString();
        else
            peselNip = Zrodlo(QStringLiteral("NIP")).toString();
        osoby.setValue(QStringLiteral("PESEL_NIP"), peselNip);
        // The new address row's ID, read after it was posted, links the person to it.
        osoby.setValue(QStringLiteral("ID_ADRES"), adresy.value(QStringLiteral("ID")));
        // The account and telephone/e-mail flags start at zero for each imported person.
        osoby.setValue(QStringLiteral("CZY_RACHUNEK"), 0);
        osoby.setValue(QStringLiteral("CZY_TELEFON_EMAIL"), 0);
        for (const QString& kolumna : KolumnyOpcjonalne())
            if (Ma(kolumna))
                osoby.setValue(kolumna, Zrodlo(kolumna));
        osoby.post();
    }

    // Every child of the source whose parent is in the register and who is
    // not there yet.
    void DodajDzieci()
    {
        db::Dataset& zrodlo = b_.tblDzieci_import;
        db::Dataset& osoby = b_.tblPodatnicy;
        db::Dataset& dzieci = b_.tblDzieci;
        // All source children are scanned after every person. A child is added once its taxpayer
        // or spouse identifier is in the register, and the PESEL check keeps later passes from
        // adding it again.
        for (zrodlo.first(); !zrodlo.eof(); zrodlo.next()) {
            const bool rodzic =
                osoby.locate(QStringLiteral("PESEL_NIP"), zrodlo.value(QStringLiteral("PESEL_NIP_PODATNIKA")))
                || osoby.locate(QStringLiteral("PESEL_NIP"), zrodlo.value(QStringLiteral("PESEL_NIP_MALZONKA")));
            if (!rodzic || dzieci.locate(QStringLiteral("PESEL"), zrodlo.value(QStringLiteral("PESEL"))))
                continue;
            dzieci.append();
            for (const char* kolumna : {"NAZWISKO", "IMIE", "PESEL", "DATA_UR", "PESEL_NIP_PODATNIKA",
                                        "PESEL_NIP_MALZONKA"})
                dzieci.setValue(QLatin1String(kolumna), zrodlo.value(QLatin1String(kolumna)));
            dzieci.post();
        }
    }

    TdmBazaDanych& b_;
    Liczniki& l_;
    QStringList kolumny_;
};

// --- a users file of the older product line ---

// The first element of that name anywhere below the person, in document
// order; null when there is none.
xml::Element Znajdz(const xml::Element& osoba, const QString& nazwa)
{
    // Searches depth first: a child's whole subtree is searched before its next sibling.
    for (const xml::Element& dziecko : osoba.children()) {
        if (dziecko.name() == nazwa)
            return dziecko;
        if (const xml::Element glebiej = Znajdz(dziecko, nazwa))
            return glebiej;
    }
    return xml::Element();
}

QString Pole(const xml::Element& osoba, const QString& nazwa)
{
    const xml::Element pole = Znajdz(osoba, nazwa);
    // A missing element gives an empty string.
    return pole ? pole.text() : QString();
}

// "yyyy-mm-dd" by character places; no date is the zero date, a date that
// cannot be read the day after it.
QDate DataZPliku(const QString& tekst)
{
    if (tekst.isEmpty())
        return QDate(1899, 12, 30);
    bool r = false, m = false, d = false;
    // The year, month and day are read from fixed character places. A text written day first fails
    // already on its first four characters, which hold a dot, and so gets the day after the zero
    // date.
    const QDate data(tekst.mid(0, 4).toInt(&r), tekst.mid(5, 2).toInt(&m), tekst.mid(8, 2).toInt(&d));
    return r && m && d && data.isValid() ? data : QDate(1899, 12, 31);
}

class ImportUsers {
public:
    ImportUsers(TdmBazaDanych& baza, Liczniki& liczniki) : b_(baza), l_(liczniki) {}

    void Wykonaj(const QString& plik)
    {
        // The whole file is parsed first; each child of the root element is one person.
        const xml::Document dokument = xml::Document::parseFile(plik);
        const std::vector<xml::Element> osoby = dokument.root().children();
        Otworz(b_.tblUrzedySkarbowe);
        Otworz(b_.tblPodatnicy);
        Otworz(b_.tblAdresy);
        // Any person in the file counts as something to report, even if all are then skipped.
        l_.cosDoZgloszenia = !osoby.empty();
        for (const xml::Element& osoba : osoby) {
            osoba_ = osoba;
            // Each person is written in its own transaction, and osoba_ is the element P reads
            // from.
            ZapiszOsobeWTransakcji(b_, [this] { Osoba(); });
        }
    }

private:
    QString P(const char* nazwa) const { return Pole(osoba_, QLatin1String(nazwa)); }

    void Osoba()
    {
        db::Dataset& osoby = b_.tblPodatnicy;
        // A person whose PESEL from the file is already in the register may be skipped or
        // replaced; replacing edits that found row.
        if (osoby.locate(QStringLiteral("PESEL"), P("PESEL"))) {
            const QString pytanie = QStringLiteral("Mam już osobę o numerze PESEL ") + P("PESEL") + QStringLiteral("\r\n")
                                    + QStringLiteral("Obecnie:        ") + osoby.text(QStringLiteral("IMIE1"))
                                    + QLatin1Char(' ') + osoby.text(QStringLiteral("NAZWISKO")) + QStringLiteral("\r\n")
                                    + QStringLiteral("Importowane: ") + P("IMIE") + QLatin1Char(' ') + P("NAZWISKO");
            // A true answer counts the person as skipped and writes nothing.
            if (PytanieDwaPrzyciski(pytanie, QStringLiteral("Pomiń"), QStringLiteral("Zastąp"), 2)) {
                ++l_.pominieto;
                return;
            }
            osoby.edit();
            ZapiszOsobe();
            osoby.post();
            // The address is handled after the person is posted, because it may need to relink the
            // person's ID_ADRES.
            ZastapAdres();
            ++l_.zmieniono;
            return;
        }
        db::Dataset& adresy = b_.tblAdresy;
        // A new person gets its address row first so that row's ID can be stored in ID_ADRES.
        adresy.append();
        ZapiszAdres(true);
        adresy.post();
        osoby.append();
        ZapiszOsobe();
        osoby.setValue(QStringLiteral("ID_ADRES"), adresy.value(QStringLiteral("ID")));
        osoby.post();
        ++l_.dodano;
    }

    void ZapiszAdres(bool nowy)
    {
        db::Dataset& adresy = b_.tblAdresy;
        // Only a new address gets the country upper-cased; a replaced one keeps the file's letter
        // case.
        adresy.setValue(QStringLiteral("KRAJ"), nowy ? P("KRAJ").toUpper() : P("KRAJ"));
        for (const char* kolumna : {"WOJEWODZTWO", "POWIAT", "GMINA", "ULICA", "NRDOMU", "NRLOKALU", "MIEJSCOWOSC",
                                    "POCZTA"})
            adresy.setValue(QLatin1String(kolumna), P(kolumna));
        // The file's element is KOD_POCZTOWY, while the table column is KODPOCZTOWY.
        adresy.setValue(QStringLiteral("KODPOCZTOWY"), P("KOD_POCZTOWY"));
    }

    // A replaced person without an address row of its own gets a new one.
    void ZastapAdres()
    {
        db::Dataset& osoby = b_.tblPodatnicy;
        db::Dataset& adresy = b_.tblAdresy;
        // The person's current address row is updated in place when found.
        if (adresy.locate(QStringLiteral("ID"), osoby.value(QStringLiteral("ID_ADRES")))) {
            adresy.edit();
            ZapiszAdres(false);
            adresy.post();
            return;
        }
        adresy.append();
        ZapiszAdres(false);
        adresy.post();
        osoby.edit();
        osoby.setValue(QStringLiteral("ID_ADRES"), adresy.value(QStringLiteral("ID")));
        osoby.post();
    }

    void ZapiszOsobe()
    {
        db::Dataset& osoby = b_.tblPodatnicy;
        osoby.setValue(QStringLiteral("NAZWISKO"), P("NAZWISKO"));
        osoby.setValue(QStringLiteral("IMIE1"), P("IMIE"));
        osoby.setValue(QStringLiteral("NIP"), P("NIP"));
        osoby.setValue(QStringLiteral("PESEL"), P("PESEL"));
        // PESEL takes precedence over NIP. When both are empty the stored PESEL_NIP is left
        // unchanged, so a replaced person keeps the old one.
        const QString peselNip = !P("PESEL").isEmpty() ? P("PESEL") : P("NIP");
        if (!peselNip.isEmpty())
            osoby.setValue(QStringLiteral("PESEL_NIP"), peselNip);
        // An empty or unreadable birth date is stored as one of DataZPliku's fixed days.
        osoby.setValue(QStringLiteral("DATA_UR"), DataZPliku(P("DATA_URODZENIA")));
        osoby.setValue(QStringLiteral("CZY_RACHUNEK"), 0);
        osoby.setValue(QStringLiteral("RACHUNEK"), P("KONTO_BANK"));
        osoby.setValue(QStringLiteral("CZY_TELEFON_EMAIL"), 0);
        // Runs while the person row is still being edited, so the office name is posted with it.
        UrzadSkarbowy();
    }

    void UrzadSkarbowy()
    {
        // KodUrzeduZIdentyfikatora turns the file's office field into the code matched against
        // EDEKL_NUMER, and the person stores that office's NAZWA.
        const QString kod = KodUrzeduZIdentyfikatora(P("URZAD_SKARBOWY"));
        db::Dataset& urzedy = b_.tblUrzedySkarbowe;
        if (!kod.isEmpty() && urzedy.locate(QStringLiteral("EDEKL_NUMER"), kod)) {
            b_.tblPodatnicy.setValue(QStringLiteral("URZAD_SK"), urzedy.text(QStringLiteral("NAZWA")));
            return;
        }
        // With no matching office the user is asked to choose one later. URZAD_SK is not set, so a
        // replaced person keeps the earlier office.
        KomunikatOK(QStringLiteral("Dla podatnika ") + P("IMIE") + QLatin1Char(' ') + P("NAZWISKO")
                        + QStringLiteral(" nie wykryto Urzędu Skarbowego!") + QStringLiteral("\r\n")
                        + QStringLiteral("Należy go wybrać z listy w danych podatnika po użyciu funkcji Edytuj."),
                    1);
    }

    TdmBazaDanych& b_;
    Liczniki& l_;
    xml::Element osoba_;
};

} // namespace

void ZapiszOsobeWTransakcji(TdmBazaDanych& baza, const std::function<void()>& zapis)
{
    try {
        // The writes run in a transaction on the main connection and are committed only after the
        // whole callback has returned.
        db::Transaction transakcja(baza.conPolaczenie);
        zapis();
        transakcja.commit();
    } catch (...) {
        // The tables are read again so that they hold no row that is not stored.
        for (db::Dataset* tabela : {&baza.tblAdresy, &baza.tblPodatnicy, &baza.tblDzieci, &baza.tblPracodawcy}) {
            if (tabela->active()) {
                tabela->cancel();
                tabela->refresh();
            }
        }
        throw;
    }
}

void ImportujOsoby(const QString& APlik, bool ACzyPlikUsers, bool ACzyPracownik)
{
    // Plural and singular nouns for employees or taxpayers, used in every message.
    const QString mnoga = ACzyPracownik ? QStringLiteral("pracowników") : QStringLiteral("podatników");
    const QString pojedyncza = ACzyPracownik ? QStringLiteral("pracownika") : QStringLiteral("podatnika");
    Liczniki l;
    // The existence check applies only to a database file. A missing one, or no data module,
    // leaves the counters at zero and gives the no-new-data message.
    if (dmBazaDanych != nullptr && (ACzyPlikUsers || QFileInfo::exists(APlik))) {
        TdmBazaDanych& baza = *dmBazaDanych;
        // The look-ups see every person, whatever the list's name filter.
        db::Dataset& osoby = baza.tblPodatnicy;
        const bool filtr = osoby.active() && osoby.filtered();
        if (filtr) {
            // The current row is kept by bookmark while the filter is switched off.
            const db::Dataset::Bookmark wskazana = osoby.bookmark();
            osoby.setFiltered(false);
            osoby.gotoBookmark(wskazana);
        }
        try {
            if (ACzyPlikUsers)
                ImportUsers(baza, l).Wykonaj(APlik);
            else
                ImportBazy(baza, l).Wykonaj(APlik);
        } catch (const std::exception&) {
            l.nieczytelny = true;
        }
        // The name filter is restored whether or not the import threw.
        if (filtr)
            osoby.setFiltered(true);
    }
    // A source that failed before any person counted has nothing to report.
    if (l.cosDoZgloszenia && (l.dodano || l.zmieniono || l.pominieto)) {
        OknoGlowne& glowna = Glowna();
        glowna.tyknijPierwszeUruchomienieMocniejsze();
        glowna.dopiszStatySciezkaKlik(QStringLiteral("akcja_dodano_podatnika"));
        glowna.dopiszStatySciezkaKlik(QStringLiteral("akcja_importowano_podatnikow"));
        KomunikatOK(Podsumowanie(l, mnoga, pojedyncza), 1);
    } else if (l.nieczytelny) {
        KomunikatOK(QStringLiteral("W pliku nie wykryto danych ") + mnoga
                        + QStringLiteral(". Nierozpoznawalny lub uszkodzony plik danych."),
                    1);
    } else {
        KomunikatOK(QStringLiteral("W pliku nie wykryto nowych danych ") + mnoga + QLatin1Char('.'), 1);
    }
}

namespace {

// Copies the employers one by one, counting those added (the count stands
// when a later one fails).
void KopiujPracodawcow(TdmBazaDanych& b, const QString& plik, int& dodano)
{
    // Closing first frees the import connection for this file.
    b.tblPracodawcy_import.close();
    b.tblAdresy_import.close();
    b.conPolaczenie_import.close();
    // Only a database file is opened: anything else is left untouched.
    if (!db::isDatabaseFile(plik))
        throw db::DbError(QStringLiteral("Nierozpoznawalny plik danych."));
    b.conPolaczenie_import.open(plik, db::SqlConnection::Mode::ReadOnly);
    db::Dataset& zrodlo = b.tblPracodawcy_import;
    db::Dataset& adresyZrodla = b.tblAdresy_import;
    zrodlo.open();
    adresyZrodla.open();
    Otworz(b.tblPracodawcy);
    Otworz(b.tblAdresy);
    const QStringList kolumny = b.conPolaczenie_import.columns(QStringLiteral("PRACODAWCA"));
    const auto ma = [&kolumny](const QString& k) { return kolumny.contains(k, Qt::CaseInsensitive); };
    const QString nip = QStringLiteral("PESEL_NIP");
    for (zrodlo.first(); !zrodlo.eof(); zrodlo.next()) {
        // An employer whose PESEL_NIP is already in PRACODAWCA is skipped, checked by a direct
        // query on that table. A source without that column skips nobody.
        if (ma(nip)
            && b.conPolaczenie.exec(QStringLiteral("SELECT 1 FROM PRACODAWCA WHERE PESEL_NIP = ?"), {zrodlo.value(nip)})
                   .next())
            continue;
        // Without an ID_ADRES column or a matching source address, the new address is written
        // empty.
        const bool adres = ma(QStringLiteral("ID_ADRES"))
                           && adresyZrodla.locate(QStringLiteral("ID"), zrodlo.value(QStringLiteral("ID_ADRES")));
        ZapiszOsobeWTransakcji(b, [&] {
            b.tblAdresy.append();
            for (const QString& k : KolumnyAdresu())
                b.tblAdresy.setValue(k, adres ? adresyZrodla.value(k) : QVariant(QString()));
            b.tblAdresy.post();
            b.tblPracodawcy.append();
            // Only columns the source has are copied; the rest are not set.
            for (const char* k : {"PESEL_NIP", "CZY_OS_FIZ", "REGON", "NAZWA", "NAZWISKO", "IMIE1", "DATA_UR", "URZAD_SK"})
                if (ma(QLatin1String(k)))
                    b.tblPracodawcy.setValue(QLatin1String(k), zrodlo.value(QLatin1String(k)));
            b.tblPracodawcy.setValue(QStringLiteral("ID_ADRES"), b.tblAdresy.value(QStringLiteral("ID")));
            b.tblPracodawcy.post();
        });
        // Incremented after each committed employer, so the caller still sees the count reached
        // before a failure.
        ++dodano;
    }
}

} // namespace

void ImportujPracodawcow(const QString& APlik)
{
    int dodano = 0;
    bool blad = false;
    if (dmBazaDanych != nullptr && QFileInfo::exists(APlik)) {
        TdmBazaDanych& baza = *dmBazaDanych;
        try {
            KopiujPracodawcow(baza, APlik, dodano);
        } catch (const std::exception&) {
            blad = true;
        }
    }
    // Any employer added gives the count message, even if a later one failed.
    if (dodano > 0) {
        Glowna().tyknijPierwszeUruchomienieMocniejsze();
        Glowna().dopiszStatySciezkaKlik(QStringLiteral("akcja_dodano_podatnika"));
        KomunikatOK(dodano == 1 ? QStringLiteral("Dodano 1 nowego pracodawcę.")
                                : QStringLiteral("Dodano %1 nowych pracodawców.").arg(dodano),
                    1);
    } else if (blad) {
        KomunikatOK(QStringLiteral("W pliku nie wykryto danych pracodawców. Nierozpoznawalny lub uszkodzony plik danych."), 1);
    } else {
        KomunikatOK(QStringLiteral("W pliku nie wykryto nowych danych pracodawców."), 1);
    }
}

QStringList FolderyDanychZUbieglychLat()
{
    const QString program = QDir::cleanPath(ProgramFolder::path());
    QString zeszly = program;
    // Every occurrence of the tax year's number in the program path becomes the previous year's
    // number.
    zeszly.replace(QString::number(RokPodatkowy), QString::number(RokPodatkowy - 1), Qt::CaseInsensitive);
    // A folder whose path names no tax year is this year's own folder, not
    // last year's.
    QStringList foldery;
    if (zeszly != program)
        foldery << zeszly;
    // Earlier-year folders are looked for beside the program folder, one per year from the
    // previous year down to the fixed lowest year, newest first.
    const QString obok = QFileInfo(program).dir().absolutePath();
    for (int rok = RokPodatkowy - 1; rok >= 2011; --rok)
        foldery << QDir(obok).filePath(QStringLiteral("PIT Vevavu %1").arg(rok));
    return foldery;
}

QString PlikDanychZUbieglegoRoku()
{
    // Folders are tried in list order, so the renamed program path comes before the sibling
    // folders; an empty string means none of them holds the data file.
    for (const QString& folder : FolderyDanychZUbieglychLat()) {
        const QString plik = QDir(folder).filePath(kDaneDb);
        if (QFileInfo::exists(plik))
            return plik;
    }
    return QString();
}

} // namespace davevo
