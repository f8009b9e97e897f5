/*
 * In-memory FakeReport fillers for payer forms, registrations, the taxpayer's own forms and the
 * cost statements, each typing the cells of its layout's stem. Shared parts, such as the payer
 * block, the person block and a correction annex, are set first by helpers. Later set calls
 * replace earlier values for the same cell. wypelnijFormularz picks a filler by the report's kind.
 * dzieci reads a written document back as the child names along a path. kopiaSchematu maps a
 * schema URL to a path under the folder of the local schema catalog.
 */
#pragma once

// Filled reports of the payer forms, the registrations, the taxpayer's own
// forms and the cost statements, as a user leaves them before creating the
// e-declaration; and reading a stored document back as elements.

#include "tests/edeclaration/edek_fixture.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace davevo::test {

// The office name is typed into the "urzad" cell of most forms. ZAP-3 and NIP-7 take the Naczelnik
// form instead.
inline const QString Urzad = QStringLiteral("Urząd Skarbowy w Bolesławcu");
inline const QString Naczelnik = QStringLiteral("NACZELNIK URZĘDU SKARBOWEGO W BOLESŁAWCU");

// The payer of PIT-11, PIT-4R and PIT-8AR (`r` is the stem "kom_pit4r_"):
// a company, or with `osoba` a natural person.
inline void platnik(FakeReport& f, const QString& r, bool osoba)
{
    // cel_1 is set true here, so korekta must be called after platnik for its cel_1 = false to
    // take effect.
    f.set(r + "nip", "526-104-08-28").set(r + "rok", "2025").set(r + "urzad", Urzad).set(r + "cel_1", true);
    // A person payer sets rodzaj_2 with a name and birth date. A company sets rodzaj_1 with a
    // company name.
    if (osoba)
        f.set(r + "rodzaj_2", true).set(r + "imie", "Jan").set(r + "nazwisko", "Kowalski")
            .set(r + "data_ur", QDate(1970, 3, 1));
    else
        f.set(r + "rodzaj_1", true).set(r + "nazwa", "Firma Handlowa Sp. z o.o.");
}

inline void korekta(FakeReport& f, const QString& r, const QString& uzasadnienie = QStringLiteral("Błędna kwota."))
{
    // This switches the purpose cells from cel_1 to cel_2 and adds an ORD-ZU annex carrying the
    // justification text.
    f.set(r + "cel_1", false).set(r + "cel_2", true);
    f.annex(dORDZU).set("kom_ordzu_tresc", uzasadnienie);
}

inline void wypelnijPIT4R(FakeReport& f, bool osoba = false)
{
    const QString r = QStringLiteral("kom_pit4r_");
    platnik(f, r, osoba);
    for (int m = 1; m <= 12; ++m) {
        // The month suffix is zero-padded to two digits: m = 1 gives "_01", and m = 12 gives
        // "_12".
        const QString mm = QStringLiteral("_%1").arg(m, 2, 10, QLatin1Char('0'));
        f.set(r + "nal_zal_art31_liczba" + mm, 2).set(r + "nal_zal_art31_kwota" + mm, 1150.0)
            .set(r + "suma_zal" + mm, 1150).set(r + "pod_do_urzedu" + mm, 1150.0).set(r + "wplata" + mm, 1150.0)
            .set(r + "podatek" + mm, 1150.0);
    }
    f.set(r + "art26eb_lub_art18db_nie", true);
}

inline void wypelnijPIT8AR(FakeReport& f, bool osoba = false)
{
    const QString r = QStringLiteral("kom_pit8ar_");
    platnik(f, r, osoba);
    // Only the month "_02" cells are filled, so the other months read as 0.
    f.set(r + "pod_wygrane_02", 2000.0).set(r + "pod_suma_02", 2000.0).set(r + "wplata_02", 2000.0)
        .set(r + "podatek_02", 2000.0).set(r + "pomniejszenie_art26eb_lub_art18db_nie", true);
}

// An employee's PIT-11 from a company: employment with standard costs.
inline void wypelnijPIT11(FakeReport& f)
{
    const QString r = QStringLiteral("kom_pit11_");
    platnik(f, r, false);
    f.set(r + "nr_informacji", "1").set(r + "nieograniczony_obowiazek_podatnik", true)
        .set(r + "nip_pesel_podatnik", "80051712345").set(r + "imie_podatnik", "Anna")
        .set(r + "nazwisko_podatnik", "Nowak").set(r + "data_ur_podatnik", QDate(1980, 5, 17))
        .set(r + "kraj_podatnik", "Polska").set(r + "wojew_podatnik", "DOLNOŚLĄSKIE")
        .set(r + "powiat_podatnik", "BOLESŁAWIECKI").set(r + "gmina_podatnik", "BOLESŁAWIEC")
        .set(r + "ulica_podatnik", "Rynek").set(r + "dom_podatnik", "1").set(r + "miasto_podatnik", "Bolesławiec")
        .set(r + "kod_poczt_podatnik", "59-700").set(r + "kup_1", true).set(r + "przy_praca1", 60000.0)
        .set(r + "koszt_praca1", 3000.0).set(r + "dochod_praca", 57000.0).set(r + "zaliczka_praca", 4500.4)
        .set(r + "skl_spol", 8226.0).set(r + "skl_zdr", 4659.0);
}

// A foreign recipient of dividends paid by a company.
inline void wypelnijIFT1(FakeReport& f)
{
    const QString r = QStringLiteral("kom_ift_");
    // The seat's postal code is typed without a dash as "59700". KodPocztowyXML turns five digits
    // into "59-700".
    f.set(r + "nip", "526-104-08-28").set(r + "od", QDate(2025, 1, 1)).set(r + "do", QDate(2025, 12, 31))
        .set(r + "urzad", Urzad).set(r + "cel_1", true).set(r + "powiazany_1", true).set(r + "rodzaj_1", true)
        .set(r + "pelna_nazwa", "Firma Handlowa Sp. z o.o.").set(r + "kraj_siedziby", "POLSKA")
        .set(r + "wojewodztwo_siedzibyk", "DOLNOŚLĄSKIE").set(r + "powiat_siedziby", "BOLESŁAWIECKI")
        .set(r + "gmina_siedziby", "BOLESŁAWIEC").set(r + "miejscowosc_siedziby", "Bolesławiec")
        .set(r + "kod_siedziby", "59700").set(r + "imie_odbiorcy", "Hans").set(r + "nazwisko_odbiorcy", "Müller")
        .set(r + "dataurodzenia_odbiorcy", QDate(1975, 7, 7)).set(r + "miejsceurodzenia_odbiorcy", "Berlin")
        .set(r + "imieojca_odbiorcy", "Karl").set(r + "imiematki_odbiorcy", "Eva")
        .set(r + "nip_odbiorcyk", " DE123456789 ").set(r + "rodzajnip_odbiorcy", "numer identyfikacyjny TIN")
        .set(r + "krajnip_odbiorcy", "Niemcy").set(r + "kraj_odbiorcy", "Niemcy").set(r + "kod_odbiorcy", "10115")
        .set(r + "miejscowosc_odbiorcy", "Berlin").set(r + "ulica_odbiorcy", "Unter den Linden")
        .set(r + "nrdomu_odbiorcy", "5").set(r + "przychod_dywidendy_zw", 1000.0)
        .set(r + "przychod_dywidendy_opodatkowany", 4000.0).set(r + "przychod_dywidendy_pobranypodatek", 600.0)
        .set(r + "stawka_podatku_dywidendy_1", 15.0).set(r + "dochod_zwolniony_dywidendy_1", 1000.0)
        .set(r + "dochod_podlegajacy_dywidendy_1", 4000.0).set(r + "pobrany_dywidendy_1", 600.0)
        .set(r + "informacje_datazlozenia", QDate(2026, 1, 20)).set(r + "informacje_dataprzekazania", QDate(2026, 1, 21));
}

// ZAP-3 of a person living in Poland, with contact data and a Polish account.
inline void wypelnijZAP3(FakeReport& f)
{
    const QString r = QStringLiteral("kom_zap3_");
    f.set(r + "pesel", "80051712345").set(r + "urzad", Naczelnik).set(r + "nazwisko", "Kowalski")
        .set(r + "imie", "Jan").set(r + "datawypelnienia", QDate(2026, 2, 2)).set(r + "kraj", "POLSKA")
        .set(r + "wojewodztwo", "DOLNOŚLĄSKIE").set(r + "powiat", "BOLESŁAWIECKI").set(r + "gmina", "BOLESŁAWIEC")
        .set(r + "ulica", "Rynek").set(r + "nrdomu", "1").set(r + "miejscowosc", "Bolesławiec")
        .set(r + "kodpocztowy", "59-700").set(r + "telefon", "600100200").set(r + "email", "jan@example.pl")
        .set(r + "iban", "61 1090 1014 0000 0712 1981 2874");
}

// NIP-7 update of a person's data: a changed surname, a main place of business.
inline void wypelnijNIP7(FakeReport& f)
{
    const QString r = QStringLiteral("kom_nip7_");
    f.set(r + "nip", "1234563218").set(r + "dzialalnosc", true).set(r + "urzad", Naczelnik)
        .set(r + "podpis_data_zg", QDate(2026, 2, 2)).set(r + "pesel_podatnik", "80051712345")
        .set(r + "nazwisko_podatnik", "Nowak").set(r + "nazwisko_podatnik_zmiana", true)
        .set(r + "imie_podatnik", "Anna").set(r + "data_ur_podatnik", QDate(1980, 5, 17))
        .set(r + "obywatelstwo", "polskie").set(r + "plec_kobieta", true).set(r + "adreszam_kraj", "POLSKA")
        .set(r + "adreszam_woj", "DOLNOŚLĄSKIE").set(r + "adreszam_powiat", "BOLESŁAWIECKI")
        .set(r + "adreszam_gmina", "BOLESŁAWIEC").set(r + "adreszam_nrdomu", "1")
        .set(r + "adreszam_miejscowosc", "Bolesławiec").set(r + "adreszam_kod", "59700")
        .set(r + "telefon", "600100200").set(r + "adres_glownego_kraj", "Polska")
        .set(r + "adres_glownego_wojewodztwo", "DOLNOŚLĄSKIE").set(r + "adres_glownego_powiat", "BOLESŁAWIECKI")
        .set(r + "adres_glownego_gmina", "BOLESŁAWIEC").set(r + "adres_glownego_miejscowosc", "Bolesławiec")
        .set(r + "adres_glownego_kod_pocztowy", "59-700").set(r + "iban", "61 1090 1014 0000 0712 1981 2874");
}

inline void osobaFormularza(FakeReport& f, const QString& r, const QString& s, const QString& id)
{
    // The year is typed as a number here, while platnik types it as text.
    f.set(r + "rok", 2025).set(r + "urzad", Urzad).set(r + "imie" + s, "Jan").set(r + "nazwisko" + s, "Kowalski")
        .set(r + "data_ur" + s, QDate(1980, 5, 17));
    // id is a full cell name, not a stem, because forms name their identity cell differently. An
    // empty id types no identity, and the caller sets its own cell, such as NIP_PESEL or
    // NIP_podatnik.
    if (!id.isEmpty())
        f.set(id, "80051712345");
}

inline void wypelnijPITOP(FakeReport& f)
{
    const QString r = QStringLiteral("kom_pitOP_");
    osobaFormularza(f, r, "_podatnik", r + "NIP_PESEL_podatnik");
    f.set(r + "krs", "0000270809").set(r + "cel", "Dla Zosi").set("cb_pitOP_zgoda", true)
        .set(r + "telefon", "600100200").set(r + "mail", "jan@example.pl");
}

inline void wypelnijPIT16A(FakeReport& f)
{
    const QString r = QStringLiteral("kom_pit16A_");
    osobaFormularza(f, r, "", QString());
    f.set(r + "NIP_PESEL", "123-456-32-18").set(r + "cel_1", true);
    // Every name in MiesiaceRzymskie gets the same paid and deducted amount.
    for (const char* m : MiesiaceRzymskie)
        f.set(r + "zaplacona_kwota_skladki_" + m, 381.78).set(r + "odliczona_kwota_skladki_" + m, 381.78);
}

inline void wypelnijPIT19A(FakeReport& f)
{
    const QString r = QStringLiteral("kom_pit19A_");
    osobaFormularza(f, r, "", QString());
    f.set(r + "NIP_PESEL", "1234563218").set(r + "cel_1", true);
    // The postal code is given with a dash here and without one on DSF-1, PIT/DZ and PIT/RB, so
    // both typed forms reach the writers.
    adresPolski(f, r, "_podatnik", "00-950");
    for (const char* q : {"I", "II", "III", "IV"})
        f.set(r + "zaplacona_kwota_skladki_" + q, 900.0).set(r + "odliczona_kwota_skladki_" + q, 900.0);
    // The totals are four quarters of 900.0: 4 × 900 = 3600.
    f.set(r + "zaplacona_kwota_skladki_razem", 3600.0).set(r + "odliczona_kwota_skladki_razem", 3600.0);
}

inline void wypelnijDSF1(FakeReport& f)
{
    const QString r = QStringLiteral("kom_DSF1_");
    osobaFormularza(f, r, "_podatnik", r + "NIP_PESEL_podatnik");
    adresPolski(f, r, "_podatnik", "00950");
    f.set(r + "cel_1", true).set(r + "laczne_dochody", 1012345.67).set(r + "dochody_po_pomniejszeniach", 1012345.67)
        .set(r + "podstawa_obliczenia_daniny", 12345.67).set(r + "danina", 493.83).set(r + "nalezna_danina", 494.0);
}

inline void wypelnijPITDZ(FakeReport& f)
{
    const QString r = QStringLiteral("kom_pitDZ_");
    osobaFormularza(f, r, "_podatnik", r + "NIP_PESEL_podatnik");
    adresPolski(f, r, "_podatnik", "00950");
    f.set(r + "cel_1", true).set(r + "pesel_dziecko1", "15211012345").set(r + "telefon", "600100200");
}

inline void wypelnijPITCSR(FakeReport& f)
{
    const QString r = QStringLiteral("kom_pitCSR_");
    osobaFormularza(f, r, "_podatnik", QString());
    f.set(r + "NIP_podatnik", "123-456-32-18").set(r + "cel_1", true).set(r + "koszty_sport_klub", 1000.0)
        .set(r + "koszty_suma", 1000.0);
}

inline void wypelnijPITRB(FakeReport& f)
{
    const QString r = QStringLiteral("kom_pitRB_");
    osobaFormularza(f, r, "_podatnik", QString());
    adresPolski(f, r, "_podatnik", "00950");
    f.set(r + "NIP_podatnik", "1234563218").set(r + "cel_1", true).set(r + "wielkosc_1", true)
        .set(r + "koszty_robotow", 1000.01).set(r + "koszty_razem", 1000.01)
        .set(r + "laczne_koszty_art52jbust1i2", 1000.01).set(r + "koszty_do_odliczenia", 500.01)
        .set(r + "pierwszy_robot_tak", true);
}

// The filled report of a kind (the estate variants and IFT-1R fill as
// their base form; the report's printed name is the kind's).
inline void wypelnijFormularz(FakeReport& f)
{
    // Chosen by Tag(). Any kind without a case is left empty. The estate variants and IFT-1R share
    // their base form's filler and stem.
    switch (f.Tag()) {
    case dPIT11: wypelnijPIT11(f); break;
    case dPIT4R: wypelnijPIT4R(f); break;
    case dPIT8AR: wypelnijPIT8AR(f); break;
    case dIFT1: case dIFT1R: wypelnijIFT1(f); break;
    case dZAP3: wypelnijZAP3(f); break;
    case dNIP7: wypelnijNIP7(f); break;
    case dPITOP: wypelnijPITOP(f); break;
    case dPIT16A: wypelnijPIT16A(f); break;
    case dPIT19A: wypelnijPIT19A(f); break;
    case dDSF1: wypelnijDSF1(f); break;
    case dPITDZ: wypelnijPITDZ(f); break;
    case dPITCSR: case dPITCSRS: wypelnijPITCSR(f); break;
    case dPITRB: case dPITRBS: wypelnijPITRB(f); break;
    default: break;
    }
}

// The names of an element's children, found by a path of names from the
// root ({"PozycjeSzczegolowe"}); the root's children for an empty path.
inline QStringList dzieci(const QString& tresc, const QStringList& sciezka = {})
{
    // Each path step moves to the first child of that name. A null element at the end gives an
    // empty list.
    const xml::Document doc = xml::Document::parse(tresc.toUtf8());
    xml::Element e = doc.root();
    for (const QString& s : sciezka)
        e = e.firstChild(s);
    QStringList nazwy;
    if (!e.isNull())
        for (const xml::Element& c : e.children())
            nazwy << c.name();
    return nazwy;
}

// The local copy of a schema URL in the test data, as the catalog maps it
// (the file may not be there: only the schemas at hand are).
inline QString kopiaSchematu(const QString& url)
{
    QString sciezka = url;
    sciezka.remove(QRegularExpression(QStringLiteral("^https?://")));
    return QFileInfo(schemaCatalog()).path() + QLatin1Char('/') + sciezka;
}

} // namespace davevo::test
