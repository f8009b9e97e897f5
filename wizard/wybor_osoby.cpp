/*
 * Lets the wizard pick the taxpayer, the spouse or the employer in the register windows, copy the
 * chosen row into the set's global values, and store the taxpayer or spouse back into the
 * register. Picking runs the picker first, checks the row against the other side, then copies; the
 * copy reads the register table's current row and then the address row its ID_ADRES names. Storing
 * reads the same global keys the copy writes, under the "pod_" or "mal_" prefix, and writes the
 * address and person rows inside one transaction. A failed store cancels the tables' pending rows,
 * rereads them and tells the user.
 */
#include "wizard/wybor_osoby.h"

#include "data/baza_danych.h"
#include "data/frm_podatnicy.h"
#include "data/frm_pracodawcy.h"
#include "data/komunikat.h"
#include "data/kreator_dane.h"
#include "data/okno_glowne.h"
#include "data/parametry_podatkowe.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_connection.h"
#include "platform/text/date_text.h"

#include <QApplication>
#include <QDate>

namespace davevo {

// The register of persons as the picker: a confirmed choice is the current
// row of the persons' table.
std::function<bool(db::Dataset&, const WyborOsoby&)> RejestrPodatnikow = [](db::Dataset&, const WyborOsoby& w) {
    // The window gets the three flags of the choice and is shown modally; the picker's result is
    // whether the window reports a confirmed row.
    TfrmPodatnicyBrow okno(QApplication::activeWindow());
    okno.fCzyMalzonekBrowse = w.malzonek;
    okno.fCzyPracownikBrow = w.pracownik;
    okno.fCzyNierezydentIFTBrow = w.nierezydentIFT;
    okno.ShowModal();
    return okno.BrowserIsOK();
};
// The register of employers as the picker, in the same way.
std::function<bool(db::Dataset&, bool, bool)> RejestrPracodawcow = [](db::Dataset&, bool czyWybieramyUS, bool czyPlatnikIFT) {
    TfrmPracodawcyBrow okno(QApplication::activeWindow());
    okno.fCzyWybieramyUSBrow = czyWybieramyUS;
    okno.fCzyPlatnikIFTBrow = czyPlatnikIFT;
    okno.ShowModal();
    return okno.BrowserIsOK();
};

namespace {

// Pairs a register column with the global key that follows the person's prefix.
struct Pole {
    const char* pole;  // field of the table
    const char* klucz; // global value after the prefix
};

// The person's text fields and their global values (the prefix before).
const Pole PolaOsoby[] = {
    {"NAZWISKO", "Nazwisko"}, {"IMIE1", "Imie1"},        {"IMIE_OJCA", "ImieOjca"}, {"IMIE_MATKI", "ImieMatki"},
    {"MIEJSCE_UR", "MiejsceUr"}, {"PESEL", "PESEL"},     {"PESEL_NIP", "PESEL_NIP"}, {"RACHUNEK", "rachunek"},
    {"TELEFON", "telefon"},   {"EMAIL", "email"},
};
// What a new or stored person is written from (its NIP and PESEL stay empty).
const Pole PolaZapisuOsoby[] = {
    {"NAZWISKO", "Nazwisko"}, {"IMIE1", "Imie1"},         {"IMIE_OJCA", "ImieOjca"}, {"IMIE_MATKI", "ImieMatki"},
    {"MIEJSCE_UR", "MiejsceUr"}, {"PESEL_NIP", "PESEL_NIP"}, {"RACHUNEK", "rachunek"}, {"TELEFON", "telefon"},
    {"EMAIL", "email"},
};
// Shared by persons and employers: with "prac_" these fill the employer's address keys, and
// zapiszAdres writes them back for a person.
const Pole PolaAdresuOsoby[] = {
    {"KRAJ", "kraj"},     {"WOJEWODZTWO", "wojewodztwo"}, {"POWIAT", "powiat"},
    {"GMINA", "gmina"},   {"ULICA", "ulica"},             {"NRDOMU", "nrdomu"},
    {"NRLOKALU", "nrlokalu"}, {"MIEJSCOWOSC", "miejscowosc"}, {"KODPOCZTOWY", "kodpocztowy"},
};

// Builds a global key, e.g. "mal_" and "Imie1" give "mal_Imie1".
QString k(const QString& prefiks, const char* klucz) { return prefiks + QLatin1String(klucz); }
QString f(const char* pole) { return QString::fromLatin1(pole); }

// Dates travel in the global values as day counts; a field that is not a valid date time reads as
// 0.
double dzienZPola(const db::Dataset& t, const char* pole)
{
    const QDateTime d = t.asDateTime(f(pole));
    return d.isValid() ? dayCountFromDate(d.date()) : 0;
}

// The reverse of dzienZPola: a day count of 0 or less, or one that is not a valid date, stores an
// empty field, so 0 round-trips to empty.
QVariant poleDaty(double dzien)
{
    const QDate d = dateFromDayCount(dzien);
    return dzien > 0 && d.isValid() ? QVariant(d) : QVariant();
}

// A table that is already open is left as it is.
void otworz(db::Dataset& t)
{
    if (!t.active())
        t.open();
}

// The forms whose employer choice names the tax office.
bool formaZUrzedem(TDeklaracja d) { return d == dPIT4R || d == dPIT8AR || d == dIFT1 || d == dIFT1R; }

} // namespace

void KopiujPodatnika(TKreatorDane& dane, TdmBazaDanych& baza, const WyborOsoby& wybor)
{
    TKreatorDaneNode& g = dane.Globalne();
    db::Dataset& osoba = baza.tblPodatnicy;
    const QString p = wybor.malzonek ? QStringLiteral("mal_") : QStringLiteral("pod_");
    // The residence fields are copied only when the register was opened for an employee.
    if (wybor.pracownik) {
        g.SetWartoscAsInteger(QStringLiteral("pod_rodz_obow"), osoba.asInt(QStringLiteral("CZY_REZYDENT")));
        g.SetWartoscAsString(QStringLiteral("pod_zagr_nr"), osoba.text(QStringLiteral("REZYDENT_IDENT")));
        g.SetWartoscAsString(QStringLiteral("pod_zagr_rodz_dok"), osoba.text(QStringLiteral("REZYDENT_RODZAJ")));
        g.SetWartoscAsString(QStringLiteral("pod_rodz_dok_kraj"), osoba.text(QStringLiteral("REZYDENT_KRAJ")));
    }
    g.SetWartoscAsInteger(QStringLiteral("rok_deklaracyjny"), RokPodatkowy);
    g.SetWartoscAsInteger(k(p, "DBID"), osoba.asInt(QStringLiteral("ID")));
    const QString urzad = osoba.text(QStringLiteral("URZAD_SK"));
    g.SetWartoscAsString(k(p, "urzad_skarbowy"), urzad);
    // The spouse's office stays under "mal_"; only the taxpayer's becomes the set's office, which
    // zapiszOsobe later stores for either person.
    if (!wybor.malzonek)
        g.SetWartoscAsString(QStringLiteral("urzad_skarbowy"), urzad);
    // Hyphens are dropped, e.g. "123-45-67-890" becomes "1234567890".
    g.SetWartoscAsString(k(p, "NIP"), osoba.text(QStringLiteral("NIP")).remove(QLatin1Char('-')));
    // A person stored without the identifier the forms print gets it from
    // the PESEL, else the NIP, in the register too.
    if (osoba.text(QStringLiteral("PESEL_NIP")).trimmed().isEmpty()) {
        const QString pesel = osoba.text(QStringLiteral("PESEL")).trimmed();
        const QString nip = osoba.text(QStringLiteral("NIP")).trimmed();
        if (!pesel.isEmpty() || !nip.isEmpty()) {
            // Posted before the loop below, so the copied "PESEL_NIP" already holds the filled
            // identifier.
            osoba.edit();
            osoba.setValue(QStringLiteral("PESEL_NIP"), !pesel.isEmpty() ? pesel : nip);
            osoba.post();
        }
    }
    for (const Pole& pole : PolaOsoby)
        g.SetWartoscAsString(k(p, pole.klucz), osoba.text(f(pole.pole)));
    g.SetWartoscAsDate(k(p, "dataur"), dzienZPola(osoba, "DATA_UR"));
    g.SetWartoscAsInteger(k(p, "czy_rachunek"), osoba.asInt(QStringLiteral("CZY_RACHUNEK")));
    g.SetWartoscAsInteger(k(p, "czy_telefon_email"), osoba.asInt(QStringLiteral("CZY_TELEFON_EMAIL")));
    db::Dataset& adres = baza.tblAdresy;
    otworz(adres);
    // When no address row matches, the address keys keep whatever they held before.
    if (adres.locate(QStringLiteral("ID"), osoba.value(QStringLiteral("ID_ADRES"))))
        for (const Pole& pole : PolaAdresuOsoby)
            g.SetWartoscAsString(k(p, pole.klucz), adres.text(f(pole.pole)));
}

bool WybierzPodatnika(TKreatorDane& dane, bool AMalzonek, bool ACzyPracownik, bool ACzyNierezydentIFT)
{
    if (!dmBazaDanych || !RejestrPodatnikow)
        return false;
    TdmBazaDanych& baza = *dmBazaDanych;
    otworz(baza.tblPodatnicy);
    const WyborOsoby wybor{AMalzonek, ACzyPracownik, ACzyNierezydentIFT};
    // A cancelled choice or an empty register changes no global value.
    if (!RejestrPodatnikow(baza.tblPodatnicy, wybor) || baza.tblPodatnicy.isEmpty())
        return false;
    TKreatorDaneNode& g = dane.Globalne();
    const int id = baza.tblPodatnicy.asInt(QStringLiteral("ID"));
    // E.g. with "pod_DBID" 7, choosing row 7 as the spouse is refused before anything is copied,
    // and the same holds the other way round.
    if (AMalzonek && id == g.GetWartoscAsInteger(QStringLiteral("pod_DBID"))) {
        KomunikatOK(QStringLiteral("Wybrano te same dane co u podatnika. Zdefiniuj lub wybierz inne."), 1);
        return false;
    }
    if (!AMalzonek && id == g.GetWartoscAsInteger(QStringLiteral("mal_DBID"))) {
        KomunikatOK(QStringLiteral("Wybrano te same dane co u małżonka. Zdefiniuj lub wybierz inne."), 1);
        return false;
    }
    KopiujPodatnika(dane, baza, wybor);
    return true;
}

void KopiujPracodawce(TKreatorDane& dane, TdmBazaDanych& baza)
{
    TKreatorDaneNode& g = dane.Globalne();
    db::Dataset& prac = baza.tblPracodawcy;
    // The payer form chosen in the set decides below whether the employer's tax office is copied.
    const TDeklaracja forma = TypDeklaracjiZNazwy(g.GetWartoscAsString(QStringLiteral("pit_pracodawcy")));
    g.SetWartoscAsInteger(QStringLiteral("prac_DBID"), prac.asInt(QStringLiteral("ID")));
    g.SetWartoscAsString(QStringLiteral("prac_PESEL_NIP"), prac.text(QStringLiteral("PESEL_NIP")).remove(QLatin1Char('-')));
    const int osFiz = prac.asInt(QStringLiteral("CZY_OS_FIZ"));
    g.SetWartoscAsInteger(QStringLiteral("prac_os_fiz"), osFiz);
    // Only the fields of the employer's kind are written; those of the other kind keep their
    // earlier values.
    if (osFiz == 1) {
        g.SetWartoscAsString(QStringLiteral("prac_nazwisko"), prac.text(QStringLiteral("NAZWISKO")));
        g.SetWartoscAsString(QStringLiteral("prac_imie"), prac.text(QStringLiteral("IMIE1")));
        g.SetWartoscAsDate(QStringLiteral("prac_dataur"), dzienZPola(prac, "DATA_UR"));
    } else {
        g.SetWartoscAsString(QStringLiteral("prac_nazwa"), prac.text(QStringLiteral("NAZWA")));
    }
    // For PIT-4R, PIT-8AR, IFT-1 and IFT-1R the employer's office also becomes the set's office.
    if (formaZUrzedem(forma)) {
        g.SetWartoscAsInteger(QStringLiteral("rok_deklaracyjny"), RokPodatkowy);
        g.SetWartoscAsString(QStringLiteral("prac_urzad_skarbowy"), prac.text(QStringLiteral("URZAD_SK")));
        g.SetWartoscAsString(QStringLiteral("urzad_skarbowy"), prac.text(QStringLiteral("URZAD_SK")));
    }
    db::Dataset& adres = baza.tblAdresy;
    otworz(adres);
    if (!adres.locate(QStringLiteral("ID"), prac.value(QStringLiteral("ID_ADRES"))))
        return;
    for (const Pole& pole : PolaAdresuOsoby)
        g.SetWartoscAsString(k(QStringLiteral("prac_"), pole.klucz), adres.text(f(pole.pole)));
    // The post office name is copied for the employer only, not for persons.
    g.SetWartoscAsString(QStringLiteral("prac_poczta"), adres.text(QStringLiteral("POCZTA")));
}

bool WybierzPracodawce(TKreatorDane& dane)
{
    if (!dmBazaDanych || !RejestrPracodawcow)
        return false;
    TdmBazaDanych& baza = *dmBazaDanych;
    const TDeklaracja forma = TypDeklaracjiZNazwy(dane.Globalne().GetWartoscAsString(QStringLiteral("pit_pracodawcy")));
    otworz(baza.tblPracodawcy);
    // The picker is told whether the form needs a tax office and whether it is an IFT form.
    if (!RejestrPracodawcow(baza.tblPracodawcy, formaZUrzedem(forma), forma == dIFT1 || forma == dIFT1R)
        || baza.tblPracodawcy.isEmpty())
        return false;
    KopiujPracodawce(dane, baza);
    return true;
}

namespace {

// The person fields of a stored person from the global values of P.
void zapiszOsobe(db::Dataset& osoba, TKreatorDaneNode& g, const QString& p)
{
    for (const Pole& pole : PolaZapisuOsoby)
        osoba.setValue(f(pole.pole), g.GetWartoscAsString(k(p, pole.klucz)).trimmed());
    // A day count of 0 stores an empty birth date.
    osoba.setValue(QStringLiteral("DATA_UR"), poleDaty(g.GetWartoscAsDate(k(p, "dataur"))));
    // The set has one tax office: the taxpayer's.
    osoba.setValue(QStringLiteral("URZAD_SK"), g.GetWartoscAsString(QStringLiteral("urzad_skarbowy")).trimmed());
    osoba.setValue(QStringLiteral("CZY_RACHUNEK"), g.GetWartoscAsInteger(k(p, "czy_rachunek")));
    osoba.setValue(QStringLiteral("CZY_TELEFON_EMAIL"), g.GetWartoscAsInteger(k(p, "czy_telefon_email")));
}

void zapiszAdres(db::Dataset& adres, TKreatorDaneNode& g, const QString& p)
{
    for (const Pole& pole : PolaAdresuOsoby)
        adres.setValue(f(pole.pole), g.GetWartoscAsString(k(p, pole.klucz)).trimmed());
}

// The database error text is appended after this line.
const QString NieZapisano =
    QStringLiteral("Nie udało się zapisać danych osoby w bazie podatników.\r\n");

} // namespace

namespace {

// A failed store: the tables drop their unposted rows and show what the file
// holds again (the transaction was rolled back), and the user is told.
void wycofaj(db::Dataset& adres, db::Dataset& osoba, const db::DbError& e)
{
    // Only an open table that is not browsing holds a row to cancel.
    for (db::Dataset* t : {&adres, &osoba})
        if (t->active() && t->state() != db::Dataset::State::Browse)
            t->cancel();
    adres.refresh();
    osoba.refresh();
    // Both tables are reread before the message.
    KomunikatOK(NieZapisano + QString::fromUtf8(e.what()), 3);
}

} // namespace

bool DodajDaneDoBazyPodatnikowZGlobalnych(TKreatorDane& dane, bool CzyMalzonek)
{
    if (!dmBazaDanych)
        return false;
    TdmBazaDanych& baza = *dmBazaDanych;
    TKreatorDaneNode& g = dane.Globalne();
    const QString p = CzyMalzonek ? QStringLiteral("mal_") : QStringLiteral("pod_");
    db::Dataset& adres = baza.tblAdresy;
    db::Dataset& osoba = baza.tblPodatnicy;
    int id = 0;
    try {
        otworz(adres);
        otworz(osoba);
        // The address and its person are stored together or not at all.
        db::Transaction transakcja(baza.conPolaczenie);
        adres.append();
        zapiszAdres(adres, g, p);
        adres.post();
        // Read after post so the person links to the stored address row.
        const QVariant idAdresu = adres.value(QStringLiteral("ID"));
        osoba.append();
        zapiszOsobe(osoba, g, p);
        // Both stay empty; the identifier the forms print is kept in PESEL_NIP.
        osoba.setValue(QStringLiteral("NIP"), QString());
        osoba.setValue(QStringLiteral("PESEL"), QString());
        osoba.setValue(QStringLiteral("ID_ADRES"), idAdresu);
        osoba.post();
        // Read before commit, while the new row is current.
        id = osoba.asInt(QStringLiteral("ID"));
        transakcja.commit();
    } catch (const db::DbError& e) {
        wycofaj(adres, osoba, e);
        return false;
    }
    // The person's key is set only after the commit, so a failed store leaves the previous "DBID"
    // in place.
    g.SetWartoscAsInteger(k(p, "DBID"), id);
    Glowna().tyknijPierwszeUruchomienieMocniejsze();
    Glowna().dopiszStatySciezkaKlik(QStringLiteral("akcja_dodano_podatnika"));
    return true;
}

bool EdytujDaneWBaziePodatnikowZGlobalnych(TKreatorDane& dane, bool CzyMalzonek)
{
    if (!dmBazaDanych)
        return false;
    TdmBazaDanych& baza = *dmBazaDanych;
    TKreatorDaneNode& g = dane.Globalne();
    const QString p = CzyMalzonek ? QStringLiteral("mal_") : QStringLiteral("pod_");
    db::Dataset& adres = baza.tblAdresy;
    db::Dataset& osoba = baza.tblPodatnicy;
    try {
        otworz(adres);
        otworz(osoba);
        // A person missing from the register returns false without a message and before any
        // transaction starts.
        if (!osoba.locate(QStringLiteral("ID"), g.GetWartoscAsInteger(k(p, "DBID"))))
            return false;
        db::Transaction transakcja(baza.conPolaczenie);
        osoba.edit();
        zapiszOsobe(osoba, g, p);
        osoba.post();
        // When the address row is not found, only the person row is updated and the transaction is
        // still committed.
        if (adres.locate(QStringLiteral("ID"), osoba.value(QStringLiteral("ID_ADRES")))) {
            adres.edit();
            zapiszAdres(adres, g, p);
            adres.post();
        }
        transakcja.commit();
    } catch (const db::DbError& e) {
        wycofaj(adres, osoba, e);
        return false;
    }
    return true;
}

} // namespace davevo
