/*
 * Builds declaration sets for the checker's tests. Reports are made from the built-in layouts, and
 * fill helpers type the data that makes each form break no rule. A case then changes that valid
 * state, runs sprawdz and compares the messages collected by a CollectingCheckerForm, converted to
 * Komunikat, with the expected list. Zestaw owns the main reports and the wizard data; its
 * CheckerContext points back into it, so the Zestaw must outlive each check. SmallDictionaries
 * registers itself as the global dictionary while it lives, which is why both case suites hold one
 * as a member.
 */
#pragma once

// A declaration set for the checker's tests: reports made from the built-in
// layouts, a recording on-screen form, the wizard's global values and a small
// dictionary of tax offices and countries.

#include "checker/sprawdzacz.h"
#include "data/kreator_dane.h"
#include "data/weryfikacja.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "forms/vxt_typed_cells.h"
#include "resources/layout_resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace davevo::test {

// One expected or collected checker message. The report is carried along but operator== never
// compares it, so expected messages built with a null report still match.
struct Komunikat {
    TVevavuListMessageKind kind;
    QString title;
    QString content;
    QString cell;
    TVXTReport* report;
    bool operator==(const Komunikat& o) const
    {
        // Cells are named without regard to letter case; a message carries the layout's spelling.
        return kind == o.kind && title == o.title && content == o.content
            && cell.compare(o.cell, Qt::CaseInsensitive) == 0;
    }
};

// Lets gtest print a message in failure output, with the title and content quoted.
inline std::ostream& operator<<(std::ostream& os, const Komunikat& k)
{
    return os << "{" << k.kind << ", \"" << k.title.toStdString() << "\", \"" << k.content.toStdString() << "\", "
              << k.cell.toStdString() << "}";
}

inline QString u8(const char* s) { return QString::fromUtf8(s); }
// Message texts shared by many cases; they must match the checker's text character for character.
inline const QString P = u8("Pole nie może być puste");
inline const QString W = u8("Wszystkie pola muszą być wypełnione lub pozostawione puste");

// Builds an expected error with no report; the const char* overload below converts UTF-8 text so
// Polish letters compare correctly.
inline Komunikat blad(const char* tytul, const QString& tresc, const char* komorka)
{
    return {mkError, u8(tytul), tresc, QString::fromLatin1(komorka), nullptr};
}
inline Komunikat blad(const char* tytul, const char* tresc, const char* komorka) { return blad(tytul, u8(tresc), komorka); }
// The same as blad, but for an informational notice.
inline Komunikat info(const char* tytul, const QString& tresc, const char* komorka)
{
    return {mkInfo, u8(tytul), tresc, QString::fromLatin1(komorka), nullptr};
}
inline Komunikat info(const char* tytul, const char* tresc, const char* komorka) { return info(tytul, u8(tresc), komorka); }

// The messages of a form in the tests' own shape.
inline std::vector<Komunikat> komunikaty(const CollectingCheckerForm& form)
{
    // Copies the collected messages in their order, so expectations must list messages in the
    // order the checker gives them.
    std::vector<Komunikat> k;
    for (const auto& m : form.messages)
        k.push_back({m.kind, m.title, m.content, m.cellName, m.report});
    return k;
}

// Two offices (one of them specialised) and two countries.
class SmallDictionaries final : public DictionaryLookup {
public:
    // Registers this object as the global dictionary lookup and clears it on destruction. A second
    // live instance would be replaced by the later one, and its destruction would clear the lookup
    // for both.
    SmallDictionaries() { setDictionaryLookup(this); }
    ~SmallDictionaries() override { setDictionaryLookup(nullptr); }
    std::optional<QString> locate(const QString& table, const QString& keyColumn, const QString& key,
                                  const QString& resultColumn) override
    {
        // Office names are upper-cased before comparison, so any letter case of the two known
        // names matches; any other table, column or key gives std::nullopt.
        if (table == "SLOW_US" && keyColumn == "NAZWA" && resultColumn == "EDEKL_NUMER") {
            if (key.toUpper() == QString::fromUtf8("URZĄD SKARBOWY WARSZAWA-BIELANY"))
                return QStringLiteral("1435");
            if (key.toUpper() == QString::fromUtf8("PIERWSZY WIELKOPOLSKI URZĄD SKARBOWY W POZNANIU"))
                return QStringLiteral("3071");
        }
        if (table == "SLOW_KRAJE" && keyColumn == "NAZWA" && resultColumn == "SKROT") {
            // Country names, unlike offices, match only in exactly this spelling.
            if (key == "NIEMCY")
                return QStringLiteral("DE");
            if (key == "POLSKA")
                return QStringLiteral("PL");
        }
        return std::nullopt;
    }
};

// Builds a report the way the program tags it, with kind, person and number, then loads its layout
// from the resource named "VXT_" plus the script file. The script file must therefore be set
// before SetScript.
inline std::unique_ptr<TVXTReport> nowyRaport(TDeklaracja rodzaj, int osoba = tpPodatnik, int numer = 0)
{
    auto r = std::make_unique<TVXTReport>();
    r->Tag = rodzaj;
    r->TypeTag = osoba;
    r->ReportNumber = numer;
    r->ReportName = NazwaDeklaracji(rodzaj);
    r->ScriptFile = SkryptDeklaracji(rodzaj);
    r->SetScript(QString::fromUtf8(resources::layoutResource(QStringLiteral("VXT_") + r->ScriptFile)));
    return r;
}

// A birth date as a day count.
inline constexpr double DataUr = 32000;

// One set: main reports with attachments, the wizard data and the flags.
class Zestaw {
public:
    // The report is heap-owned by its unique_ptr, so the reference returned stays valid when the
    // vector grows.
    TVXTReport& dodaj(TDeklaracja rodzaj, int osoba = tpPodatnik)
    {
        glowne.push_back(nowyRaport(rodzaj, osoba));
        return *glowne.back();
    }
    // The report is released from its unique_ptr and handed to the main report's annex list, so
    // Zestaw does not delete it.
    TVXTReport& zalacz(TVXTReport& glowny, TDeklaracja rodzaj, int osoba = tpPodatnik, int numer = 0)
    {
        TVXTReport* z = nowyRaport(rodzaj, osoba, numer).release();
        glowny.AnnexList().Add(z);
        return *z;
    }
    // The context holds pointers into this Zestaw, its data, reports and flags, so the checker's
    // writes to czyBledy and czyInformacyjne land in these fields.
    CheckerContext kontekst()
    {
        CheckerContext k;
        k.metoda = metoda;
        k.dane = &dane;
        for (auto& r : glowne)
            k.deklaracje.push_back(r.get());
        k.czyBledy = &czyBledy;
        k.czyInformacyjne = &czyInformacyjne;
        return k;
    }
    // Sets the wizard's global flag for whether the spouse is chosen.
    void malzonek(bool wybrany) { dane.Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), wybrany); }

    std::vector<std::unique_ptr<TVXTReport>> glowne;
    TKreatorDane dane;
    // Checks run with kmAktywna unless a case changes the method.
    TKreatorMetoda metoda = kmAktywna;
    bool czyBledy = false;
    bool czyInformacyjne = false;
};

// The overload picks the cell setter: a const char* goes in as text, a double through SetAsFloat
// and an int through SetAsInteger. That is why amounts are written as 1000.0 and counts as 1.
inline void ustaw(TVXTReport& r, const char* komorka, const QString& tekst) { r.GetCell(komorka)->SetAsString(tekst); }
inline void ustaw(TVXTReport& r, const char* komorka, const char* tekst) { ustaw(r, komorka, QString::fromUtf8(tekst)); }
inline void ustaw(TVXTReport& r, const char* komorka, double kwota) { r.GetCell(komorka)->SetAsFloat(kwota); }
inline void ustaw(TVXTReport& r, const char* komorka, int liczba) { r.GetCell(komorka)->SetAsInteger(liczba); }
inline void zaznacz(TVXTReport& r, const char* komorka, bool stan = true) { r.GetCell(komorka)->SetAsBoolean(stan); }
inline void data(TVXTReport& r, const char* komorka, double dzien) { r.GetCell(komorka)->SetAsDate(dzien); }
// komorka() yields a QByteArray, and these overloads forward its bytes to the const char*
// versions.
inline void ustaw(TVXTReport& r, const QByteArray& komorka, const char* tekst) { ustaw(r, komorka.constData(), tekst); }
inline void zaznacz(TVXTReport& r, const QByteArray& komorka) { zaznacz(r, komorka.constData()); }
inline void data(TVXTReport& r, const QByteArray& komorka, double dzien) { data(r, komorka.constData(), dzien); }

// The cell prefix + stem + person: "kom_pit37_" "kraj_" "podatnik".
inline QByteArray komorka(const char* prefiks, const char* rdzen, const char* osoba)
{
    return QByteArray(prefiks) + rdzen + osoba;
}

// A person of a return: the number (with a position for it), name, birth
// date and an address in Poland; the spouse is Anna, the taxpayer Jan.
inline void wypelnijOsobe(TVXTReport& r, const char* prefiks, const char* osoba, bool malzonek, bool numer = true)
{
    // numer is false for returns identified by NIP, where the person has no NIP_PESEL cell.
    if (numer)
        ustaw(r, komorka(prefiks, "NIP_PESEL_", osoba), malzonek ? "02070803628" : "44051401359");
    ustaw(r, komorka(prefiks, "nazwisko_", osoba), malzonek ? "Kowalska" : "Kowalski");
    ustaw(r, komorka(prefiks, "imie_", osoba), malzonek ? "Anna" : "Jan");
    data(r, komorka(prefiks, "data_ur_", osoba), DataUr);
}
inline void wypelnijAdres(TVXTReport& r, const char* prefiks, const char* osoba)
{
    // Fills the same cells of the address for the given person, with Warszawa in the three place
    // cells.
    ustaw(r, komorka(prefiks, "kraj_", osoba), "POLSKA");
    ustaw(r, komorka(prefiks, "wojew_", osoba), "MAZOWIECKIE");
    for (const char* rdzen : {"powiat_", "gmina_", "miasto_"})
        ustaw(r, komorka(prefiks, rdzen, osoba), "Warszawa");
    ustaw(r, komorka(prefiks, "kod_poczt_", osoba), "01-234");
}

// The identification and first-filing purpose of a return.
inline void wypelnijNaglowek(TVXTReport& r, const char* prefiks)
{
    // The office cell and the purpose box have no person part, so the person argument is empty;
    // the office is one that SmallDictionaries knows.
    ustaw(r, komorka(prefiks, "urzad", ""), "Urząd Skarbowy Warszawa-Bielany");
    zaznacz(r, komorka(prefiks, "cel_1", ""));
    wypelnijOsobe(r, prefiks, "podatnik", false);
}

// A taxpayer's PIT-37 that breaks no rule and raises no notice.
inline void wypelnijPIT37(TVXTReport& r)
{
    wypelnijNaglowek(r, "kom_pit37_");
    // The first filing method; wypelnijMalzonkaPIT37 sets the second for a joint return.
    zaznacz(r, "kom_pit37_sposob_1");
    wypelnijAdres(r, "kom_pit37_", "podatnik");
}

// The spouse's data on a joint PIT-37.
inline void wypelnijMalzonkaPIT37(TVXTReport& r)
{
    zaznacz(r, "kom_pit37_sposob_2");
    wypelnijOsobe(r, "kom_pit37_", "malzonek", true);
    wypelnijAdres(r, "kom_pit37_", "malzonek");
}

// A PIT/O copy with the identification filled.
inline void wypelnijPITO(TVXTReport& r)
{
    ustaw(r, "kom_pitO_NIP_PESEL_podatnik", "44051401359");
    // The count of attachments is written through the int overload, as an integer.
    ustaw(r, "kom_pitO_ile_zalocznikow", 1);
    ustaw(r, "kom_pitO_nazwisko_podatnik", "Kowalski");
    ustaw(r, "kom_pitO_imie_podatnik", "Jan");
    data(r, "kom_pitO_data_ur_podatnik", DataUr);
}

// A taxpayer's PIT-36 that breaks no rule and raises no notice.
inline void wypelnijPIT36(TVXTReport& r)
{
    wypelnijNaglowek(r, "kom_pit36_");
    zaznacz(r, "kom_pit36_sposob_1");
    wypelnijAdres(r, "kom_pit36_", "podatnik");
    // An advance amount is typed so the PIT-36 raises no notice about empty amounts.
    ustaw(r, "kom_pit36_suma_wp_zaliczek", 1000.0);
}

// The spouse's data on a joint PIT-36.
inline void wypelnijMalzonkaPIT36(TVXTReport& r)
{
    // wypelnijPIT36 already checked sposob_1, so it is cleared before sposob_2 is set. The
    // spouse's cells here use the stem "malz", not "malzonek".
    zaznacz(r, "kom_pit36_sposob_1", false);
    zaznacz(r, "kom_pit36_sposob_2");
    wypelnijOsobe(r, "kom_pit36_", "malz", true);
    wypelnijAdres(r, "kom_pit36_", "malz");
}

// A PIT-36S that breaks no rule and raises no notice.
inline void wypelnijPIT36S(TVXTReport& r)
{
    wypelnijNaglowek(r, "kom_pit36_");
    // A PIT-36S gets the header and the advance amount but no address.
    ustaw(r, "kom_pit36_suma_wp_zaliczek", 1000.0);
}

// Days of the dates the forms compare with.
inline constexpr double Dzien20201006 = 44110;
inline constexpr double Dzien20180101 = 43101;
inline constexpr double Dzien20250101 = 45658;

// Four children of a PIT-DZ, each by a valid PESEL.
inline const char* const PeseleDzieci[] = {"15210101238", "16230202341", "18310303450", "20220404565"};

// The statement of a flat-rate taxpayer, whose cells carry no person.
inline void wypelnijOswiadczenie(TVXTReport& r, const char* prefiks)
{
    // Statement cells take no person, so every stem is joined to an empty person part.
    ustaw(r, komorka(prefiks, "NIP_PESEL", ""), "44051401359");
    ustaw(r, komorka(prefiks, "urzad", ""), "Urząd Skarbowy Warszawa-Bielany");
    zaznacz(r, komorka(prefiks, "cel_1", ""));
    ustaw(r, komorka(prefiks, "nazwisko", ""), "Kowalski");
    ustaw(r, komorka(prefiks, "imie", ""), "Jan");
    data(r, komorka(prefiks, "data_ur", ""), DataUr);
}

// A return identified by the taxpayer's NIP ("NIP_podatnik") with its person.
inline void wypelnijNaglowekNIP(TVXTReport& r, const char* prefiks)
{
    // The return is identified by this NIP, so wypelnijOsobe is told not to type a NIP_PESEL.
    ustaw(r, komorka(prefiks, "NIP_podatnik", ""), "5260250274");
    ustaw(r, komorka(prefiks, "urzad", ""), "Urząd Skarbowy Warszawa-Bielany");
    zaznacz(r, komorka(prefiks, "cel_1", ""));
    wypelnijOsobe(r, prefiks, "podatnik", false, false);
}

// The payer forms: the payer's number and office.
inline void wypelnijPlatnika(TVXTReport& r, const char* prefiks)
{
    // Payer forms get only the number and the office, with no person.
    ustaw(r, komorka(prefiks, "nip", ""), "5260250274");
    ustaw(r, komorka(prefiks, "urzad", ""), "Urząd Skarbowy Warszawa-Bielany");
}

// Main forms that break no rule and raise no notice, by kind.
inline void wypelnijSamodzielny(TVXTReport& r)
{
    // Chooses the filling by the report's kind; a kind not listed is left untouched, so a check of
    // it sees an empty form.
    switch (r.Tag) {
    case dPIT36L:
    case dPIT36LS:
        wypelnijNaglowekNIP(r, "kom_pit36L_");
        break;
    case dPIT38:
        wypelnijNaglowek(r, "kom_pit38_");
        wypelnijAdres(r, "kom_pit38_", "podatnik");
        break;
    case dPIT39:
        wypelnijNaglowek(r, "kom_pit39_");
        wypelnijAdres(r, "kom_pit39_", "podatnik");
        break;
    case dPIT28:
        wypelnijNaglowek(r, "kom_pit28_");
        wypelnijAdres(r, "kom_pit28_", "podatnik");
        zaznacz(r, "kom_pit28_zwolnieni_art21_ust613_3");
        break;
    case dPIT28S:
        wypelnijNaglowek(r, "kom_pit28_");
        break;
    case dPIT16A:
        wypelnijOswiadczenie(r, "kom_pit16A_");
        break;
    case dPIT19A:
        wypelnijOswiadczenie(r, "kom_pit19A_");
        ustaw(r, "kom_pit19A_kraj_podatnik", "POLSKA");
        ustaw(r, "kom_pit19A_miasto_podatnik", "Warszawa");
        break;
    case dDSF1:
        wypelnijNaglowek(r, "kom_DSF1_");
        wypelnijAdres(r, "kom_DSF1_", "podatnik");
        ustaw(r, "kom_DSF1_laczne_dochody", 1500000.0);
        break;
    case dPITOP:
        ustaw(r, "kom_pitOP_NIP_PESEL_podatnik", "44051401359");
        ustaw(r, "kom_pitOP_urzad", "Urząd Skarbowy Warszawa-Bielany");
        wypelnijOsobe(r, "kom_pitOP_", "podatnik", false, false);
        ustaw(r, "kom_pitOP_krs", "0000012345");
        break;
    case dPITDZ:
        wypelnijNaglowek(r, "kom_pitDZ_");
        ustaw(r, "kom_pitDZ_kraj_podatnik", "POLSKA");
        ustaw(r, "kom_pitDZ_miasto_podatnik", "Warszawa");
        // Types the four children's numbers into pesel_dziecko1 to pesel_dziecko4, in the order of
        // PeseleDzieci.
        for (int n = 0; n < 4; ++n)
            ustaw(r, QByteArray("kom_pitDZ_pesel_dziecko") + QByteArray::number(n + 1), PeseleDzieci[n]);
        break;
    case dPITCSR:
    case dPITCSRS:
        wypelnijNaglowekNIP(r, "kom_pitCSR_");
        break;
    case dPITRB:
    case dPITRBS:
        wypelnijNaglowekNIP(r, "kom_pitRB_");
        ustaw(r, "kom_pitRB_kraj_podatnik", "POLSKA");
        ustaw(r, "kom_pitRB_miasto_podatnik", "Warszawa");
        zaznacz(r, "kom_pitRB_wielkosc_1");
        zaznacz(r, "kom_pitRB_pierwszy_robot_nie");
        break;
    case dNIP7:
        zaznacz(r, "kom_nip7_podatnik_podatku");
        zaznacz(r, "kom_nip7_zgloszenie_aktualizacyjne");
        ustaw(r, "kom_nip7_urzad", "Urząd Skarbowy Warszawa-Bielany");
        ustaw(r, "kom_nip7_nip", "5260250274");
        ustaw(r, "kom_nip7_obywatelstwo", "polskie");
        data(r, "kom_nip7_podpis_data_zg", Dzien20201006);
        break;
    case dZAP3:
        ustaw(r, "kom_zap3_urzad", "Urząd Skarbowy Warszawa-Bielany");
        data(r, "kom_zap3_datawypelnienia", Dzien20180101);
        break;
    case dPIT11:
        wypelnijPlatnika(r, "kom_pit11_");
        ustaw(r, "kom_pit11_nr_informacji", "1");
        ustaw(r, "kom_pit11_nazwa", "Spółka A");
        ustaw(r, "kom_pit11_nip_pesel_podatnik", "44051401359");
        zaznacz(r, "kom_pit11_zal_pitr2");
        break;
    case dPIT4R:
        wypelnijPlatnika(r, "kom_pit4r_");
        zaznacz(r, "kom_pit4r_art26eb_lub_art18db_nie");
        break;
    case dPIT8AR:
        wypelnijPlatnika(r, "kom_pit8ar_");
        zaznacz(r, "kom_pit8ar_pomniejszenie_art26eb_lub_art18db_nie");
        break;
    case dIFT1:
    case dIFT1R:
        data(r, "kom_ift_od", Dzien20250101);
        // The period ends 364 days after it starts, and both later dates fall after that end.
        data(r, "kom_ift_do", Dzien20250101 + 364);
        ustaw(r, "kom_ift_urzad", "Urząd Skarbowy Warszawa-Bielany");
        ustaw(r, "kom_ift_kraj_siedziby", "NIEMCY");
        ustaw(r, "kom_ift_miejscowosc_siedziby", "Berlin");
        ustaw(r, "kom_ift_nazwisko_odbiorcy", "Müller");
        ustaw(r, "kom_ift_imie_odbiorcy", "Hans");
        ustaw(r, "kom_ift_imieojca_odbiorcy", "Karl");
        ustaw(r, "kom_ift_imiematki_odbiorcy", "Greta");
        data(r, "kom_ift_dataurodzenia_odbiorcy", DataUr);
        ustaw(r, "kom_ift_miejsceurodzenia_odbiorcy", "Hamburg");
        ustaw(r, "kom_ift_kraj_odbiorcy", "NIEMCY");
        data(r, "kom_ift_informacje_datazlozenia", Dzien20250101 + 400);
        data(r, "kom_ift_informacje_dataprzekazania", Dzien20250101 + 400);
        break;
    default:
        break;
    }
}

// A main form that breaks no rule, where the checker has rules for its kind.
inline void wypelnijGlowny(TVXTReport& r)
{
    // PIT-37, PIT-36 and PIT-36S have their own fillers, which the cases of those forms also use;
    // every other kind goes to wypelnijSamodzielny.
    switch (r.Tag) {
    case dPIT37:
        wypelnijPIT37(r);
        break;
    case dPIT36:
        wypelnijPIT36(r);
        break;
    case dPIT36S:
        wypelnijPIT36S(r);
        break;
    default:
        wypelnijSamodzielny(r);
        break;
    }
}

// An attachment that breaks no rule and raises no notice.
inline void wypelnijZalacznik(TVXTReport& r)
{
    // Types the taxpayer's number, name and birth date into the four named cells; each attachment
    // passes its own cell names, which differ in stem and case.
    auto tozsamosc = [&r](const char* numer, const char* nazwisko, const char* imie, const char* dataUr) {
        ustaw(r, numer, "44051401359");
        ustaw(r, nazwisko, "Kowalski");
        ustaw(r, imie, "Jan");
        data(r, dataUr, DataUr);
    };
    // A kind not listed is left empty, like in wypelnijSamodzielny.
    switch (r.Tag) {
    case dORDZU:
        ustaw(r, "kom_ordzu_tresc", "Pomyłka w kwocie przychodu.");
        break;
    case dPITB:
        ustaw(r, "kom_pitB_NIP_podatnik", "5260250274");
        ustaw(r, "kom_pitB_ile_zalacznikow", 1);
        ustaw(r, "kom_pitB_nazwisko_podatnik", "Kowalski");
        ustaw(r, "kom_pitB_imie_podatnik", "Jan");
        ustaw(r, "kom_pitB_dzial_1_przychod", 800.0);
        break;
    case dPITMIT:
        tozsamosc("kom_pitMIT_NIP_PESEL_podatnik", "kom_pitMIT_nazwisko_podatnik", "kom_pitMIT_imie_podatnik",
                  "kom_pitMIT_data_ur_podatnik");
        ustaw(r, "kom_pitMIT_srodek1_nazwa_srodka_trwalego", "Tokarka");
        break;
    case dPITD:
        tozsamosc("kom_pitD_NIP_PESEL_podatnik", "kom_pitD_nazwisko_podatnik", "kom_pitD_imie_podatnik",
                  "kom_pitD_data_ur_podatnik");
        break;
    case dPIT2K:
        tozsamosc("kom_pit2K_NIP_PESEL_podatnik", "kom_pit2K_nazwisko_podatnik", "kom_pit2K_imie_podatnik",
                  "kom_pit2K_data_ur_podatnik");
        zaznacz(r, "kom_pit2K_rodz_inwest_zakup");
        ustaw(r, "kom_pit2K_kwota1", 1000.0);
        ustaw(r, "kom_pit2K_kwota2", 1000.0);
        ustaw(r, "kom_pit2K_kwota3", 100.0);
        ustaw(r, "kom_pit2K_rok1", 1990);
        ustaw(r, "kom_pit2K_rok2", 2002);
        ustaw(r, "kom_pit2K_rok3", 2006);
        break;
    case dPITO:
        wypelnijPITO(r);
        break;
    case dPITBR:
        tozsamosc("kom_pitBR_NIP_podatnik", "kom_pitBR_nazwisko_podatnik", "kom_pitBR_imie_podatnik",
                  "kom_pitBR_data_ur_podatnik");
        zaznacz(r, "kom_pitBR_status_art17_nie");
        zaznacz(r, "kom_pitbr_badania_naukowe_2");
        zaznacz(r, "kom_pitbr_prace_rozwojowe_1");
        break;
    case dPITDS:
        tozsamosc("kom_pitDS_NIP_podatnik", "kom_pitDS_nazwisko_podatnik", "kom_pitDS_imie_podatnik",
                  "kom_pitDS_data_ur_podatnik");
        break;
    case dPITPM:
        ustaw(r, "kom_pitPM_kraj_1", "NIEMCY");
        ustaw(r, "kom_pitPM_rodzaj_skladnika_majatku_1", "Udziały w spółce");
        data(r, "kom_pitPM_data_przeniesienia_1", 45200);
        ustaw(r, "kom_pitPM_wartrosc_rynkowa_1", 10000.0);
        break;
    case dPITNZI:
        ustaw(r, "kom_pitNZI_kraj", "NIEMCY");
        ustaw(r, "kom_pitNZI_rodzaj_skladnika_1", "Akcje");
        ustaw(r, "kom_pitNZI_wartosc_skladnika_1", 5000.0);
        zaznacz(r, "kom_pitNZI_wartosc_okreslona_nie_1");
        ustaw(r, "kom_pitNZI_metoda_1", "Porównawcza");
        zaznacz(r, "kom_pitNZI_wartosc_potwierdzona_nie_1");
        break;
    case dPITSE:
        tozsamosc("kom_pitSE_NIP", "kom_pitSE_nazwisko", "kom_pitSE_imie", "kom_pitSE_data_ur");
        ustaw(r, "kom_pitSE_decyzja_numer_1", "12/2020");
        data(r, "kom_pitSE_decyzja_data_1", 44000);
        data(r, "kom_pitSE_data_rozpoczecia_dzialalnosci_1", 44100);
        ustaw(r, "kom_pitSE_nazwa_spolki_1", "Spółka A");
        ustaw(r, "kom_pitSE_nip_spolki_1", "5260250274");
        break;
    case dPITWOT:
        tozsamosc("kom_pitWOT_NIP", "kom_pitWOT_nazwisko", "kom_pitWOT_imie", "kom_pitWOT_data_ur");
        ustaw(r, "kom_pitWOT_zolnierz_PESEL_1", "02070803628");
        zaznacz(r, "kom_pitWOT_zolnierz_zatr_caly_rok_1");
        break;
    case dPITM:
        tozsamosc("kom_pitM_NIP_PESEL_podatnik", "kom_pitM_nazwisko_podatnik", "kom_pitM_imie_podatnik",
                  "kom_pitM_data_ur_podatnik");
        break;
    case dPITZ:
        tozsamosc("kom_pitZ_NIP_podatnik", "kom_pitZ_nazwisko_podatnik", "kom_pitZ_imie_podatnik",
                  "kom_pitZ_data_ur_podatnik");
        break;
    case dPITIP:
        ustaw(r, "kom_pitIP_NIP_PESEL", "44051401359");
        break;
    case dPITZG:
        tozsamosc("kom_pitZG_NIP_PESEL_podatnik", "kom_pitZG_nazwisko_podatnik", "kom_pitZG_imie_podatnik",
                  "kom_pitZG_data_ur_podatnik");
        ustaw(r, "kom_pitZG_kod_kraju", "DE");
        break;
    case dPIT28B:
        tozsamosc("kom_pit28B_nip_podatnik", "kom_pit28B_nazwisko_podatnik", "kom_pit28B_imie_podatnik",
                  "kom_pit28B_data_ur_podatnik");
        ustaw(r, "kom_pit28B_liczba_zal", 1);
        ustaw(r, "kom_pit28B_spolka_1_nazwa", "Spółka A");
        ustaw(r, "kom_pit28B_spolka_1_nip", "5260250274");
        ustaw(r, "kom_pit28B_spolka_1_udzial", 50.0);
        break;
    case dSSER:
        ustaw(r, "kom_pitSSER_NIP_podatnik", "5260250274");
        data(r, "kom_pitSSER_data_od", 45658);
        data(r, "kom_pitSSER_data_do", 46022);
        ustaw(r, "kom_pitSSER_nazwa", "Zakład");
        zaznacz(r, "cb_pitSSER_fizycznych");
        zaznacz(r, "cb_pitSSER_maly_przedsiebiorca");
        ustaw(r, "kom_pitSSER_kod_strefy", "01");
        ustaw(r, "kom_pitSSER_nr_zezwolenia", "7/2019");
        data(r, "kom_pitSSER_data_wydania_zezwolenia", 43500);
        data(r, "kom_pitSSER_data_rozpoczecia_dzialanosci", 43600);
        zaznacz(r, "cb_pitSSER_motoryzacja_nie");
        break;
    default:
        break;
    }
}

// A case of the attachment rules: a valid main form (PIT-37 unless named)
// with one valid attachment, a change, and the messages the check gives.
struct PrzypadekZalacznika {
    const char* nazwa;
    TDeklaracja zalacznik;
    // Runs after the main form and the attachment are filled, and gets the set as well so it can
    // add reports or change the flags.
    std::function<void(Zestaw&, TVXTReport& glowny, TVXTReport& zal)> zmiana;
    std::vector<Komunikat> oczekiwane;
    // The main form defaults to PIT-37 and the income to zero, so most cases set only the name,
    // the attachment, the change and the messages.
    TDeklaracja glowny = dPIT37;
    double dochod = 0;
};

// Gives gtest the case name when it prints a parameter.
inline void PrintTo(const PrzypadekZalacznika& p, std::ostream* os) { *os << p.nazwa; }

// The suite of the attachment cases; each file of cases instantiates it.
class RegulyZalacznikow : public ::testing::TestWithParam<PrzypadekZalacznika> {
protected:
    // Keeps the dictionary registered for the whole lifetime of each test.
    SmallDictionaries slowniki;
};

// Texts of the rules that PIT-37 and PIT-36 share.
inline const QString UzupelnijKwoty = QString::fromUtf8(
    "Pole przychód, koszty lub zaliczka jest puste. Upewnij się, że wprowadziłeś wszystkie niezbędne kwoty.");
// The limit in this text, 85528, is the one the exemption group in the RozdzielLimit tests is
// spread over.
inline const QString LimitZwolnien = QString::fromUtf8("Suma kwot zwolnienia jest limitowana i nie powinna przekroczyć kwoty 85528 zł");
inline const QString LimitPraw = QString::fromUtf8(
    "Kwota kosztów dotyczących praw autorskich jest limitowana i nie powinna przekroczyć kwoty 120000 zł");

// The full text of the employment-costs notice, returned whole because the checker's message must
// be matched exactly.
inline QString tekstKosztowPracy()
{
    return QString::fromUtf8(
        "Do obliczenia dochodu uzyskanego w 2025 r. z tytułu stosunku służbowego, stosunku pracy, spółdzielczego "
        "stosunku pracy oraz pracy nakładczej, roczne koszty uzyskania przychodów wynoszą nie więcej niż:\n\n"
        "- 3000,00 zł, w przypadku gdy podatnik uzyskiwał przychody z tytułu jednego stosunku pracy (stosunków "
        "pokrewnych),\n"
        "- 3600,00 zł, w przypadku gdy miejsce stałego lub czasowego zamieszkania podatnika w roku podatkowym było "
        "położone poza miejscowością, w której znajduje się zakład pracy, a podatnik nie uzyskiwał dodatku za rozłąkę "
        "lub nie otrzymywał zwrotu kosztów dojazdu (z wyjątkiem, gdy zwrócone koszty zostały zaliczone do przychodów "
        "podlegających opodatkowaniu),\n"
        "- 4500,00 zł, w przypadku gdy podatnik uzyskiwał przychody równocześnie z więcej niż jednego stosunku pracy "
        "(stosunków pokrewnych),\n"
        "- 5400,00 zł, w przypadku gdy podatnik uzyskiwał przychody równocześnie z więcej niż jednego stosunku pracy "
        "(stosunków pokrewnych), a miejsce stałego lub czasowego zamieszkania podatnika było położone poza "
        "miejscowością, w której znajduje się zakład pracy, a podatnik nie uzyskiwał dodatku za rozłąkę lub nie "
        "otrzymywał zwrotu kosztów dojazdu (z wyjątkiem, gdy zwrócone koszty zostały zaliczone do przychodów "
        "podlegających opodatkowaniu). WYJĄTEK: Gdy te koszty są udokumentowane biletami imiennymi można wpisać całą "
        "kwotę.");
}

inline QString tekstKosztowUmow()
{
    // A no-break space, not a plain one, stands between "4" and "500,00"; with a plain space the
    // expected message would not compare equal.
    return QString::fromUtf8(
               "Koszty uzyskania przychodów przysługują w wysokości 20% przychodu, pomniejszonego o potrącone przez "
               "płatnika, ze środków podatnika, w danym miesiącu składki na ubezpieczenia społeczne wymienione w art. "
               "26 ust. 1 pkt 2 lit.b ustawy, których podstawę wymiaru stanowi ten przychód.\n\n"
               "Jeżeli podatnik udowodni, że koszty uzyskania przychodów były wyższe niż wynikające z zastosowania "
               "wyżej podanej normy procentowej (20%), koszty uzyskania przyjmuje się w wysokości kosztów faktycznie "
               "poniesionych.\n\n"
               "Jeżeli podatnik tego samego rodzaju przychody uzyskiwał od więcej niż jednego podmiotu albo od tego "
               "samego podmiotu ale z tytułu kilku stosunków prawnych, roczne koszty uzyskania przychodu nie mogą w "
               "2025 r. przekroczyć 4")
        + QChar(0x00A0) + QString::fromUtf8("500,00 zł.");
}

// The notice of the solidarity levy.
inline const QString TekstProguMiliona = QString::fromUtf8(
    "Twój dochód przekroczył 1 000 000 zł. Pamiętaj o opodatkowaniu nadwyżki ponad tą kwotę Daniną solidarnościową w "
    "wysokości 4% podatku. Po wysyłce PITa złóż formularz DSF-1, dostępny w Aktywnych Deklaracjach.");

// An amount below the floor its layout keeps: the floor lifted, as a layout
// without one would hold it.
inline void ustawBezProgu(TVXTReport& r, const char* komorka, double kwota)
{
    // The cell must be a float cell. ASSERT_NE returns from this void helper on failure, so the
    // amount is then never typed.
    auto* c = dynamic_cast<TVXTCellFloat*>(r.GetCell(komorka));
    ASSERT_NE(c, nullptr) << komorka;
    // The layout's minimum check is switched off before the amount is set, so an amount below the
    // floor is kept as typed.
    c->SetCellMinValueCheck(false);
    c->SetAsFloat(kwota);
}

// The messages of one check of a main report with its attachments.
inline std::vector<Komunikat> sprawdz(Zestaw& z, TVXTReport& glowny, double dochod = 0)
{
    // A fresh form per call, so messages from an earlier check never reach this one.
    CollectingCheckerForm form;
    // The income is passed on to the check; it is zero unless a case gives one.
    SprawdzDeklaracjeZZalacznikami(z.kontekst(), &glowny, &form, nullptr, dochod);
    return komunikaty(form);
}

// A case of a main form's rules: a valid main form of the kind, a change, and
// the messages the check gives.
struct PrzypadekDeklaracji {
    const char* nazwa;
    std::function<void(Zestaw&, TVXTReport&)> zmiana;
    std::vector<Komunikat> oczekiwane;
    TDeklaracja rodzaj = dPIT37;
};

inline void PrintTo(const PrzypadekDeklaracji& p, std::ostream* os) { *os << p.nazwa; }

using ZmianaDeklaracji = std::function<void(Zestaw&, TVXTReport&)>;
// Puts the kind first in the arguments so tables of cases read by form, then builds the case in
// field order.
inline PrzypadekDeklaracji naFormularzu(TDeklaracja rodzaj, const char* nazwa, ZmianaDeklaracji zmiana,
                                        std::vector<Komunikat> oczekiwane)
{
    return {nazwa, std::move(zmiana), std::move(oczekiwane), rodzaj};
}
// A change that changes nothing, for the case where a valid form must give no messages.
inline void bezZmian(Zestaw&, TVXTReport&) {}

// An ORD-ZU with its justification attached to the return.
inline void dolaczORDZU(Zestaw& z, TVXTReport& r) { ustaw(z.zalacz(r, dORDZU), "kom_ordzu_tresc", "uzasadnienie"); }

// A correction of art. 81b on the return of the prefix, with an ORD-ZU or not.
inline void korektaArt81b(Zestaw& z, TVXTReport& r, const char* prefiks, bool zORDZU)
{
    // cel_1 was checked by wypelnijNaglowek, so it is cleared before the correction purpose and
    // kind are set.
    zaznacz(r, komorka(prefiks, "cel_1", ""), false);
    zaznacz(r, komorka(prefiks, "cel_2", ""));
    zaznacz(r, komorka(prefiks, "korekta_2", ""));
    if (zORDZU)
        dolaczORDZU(z, r);
}

// Texts of the identification and purpose rows the forms share.
inline const char* const UrzadWyspecjalizowany = "Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu";
// The notice for the specialised office, which SmallDictionaries knows under that name.
inline const char* const TekstUrzeduWyspecjalizowanego =
    "Pierwszy Wielkopolski Urząd Skarbowy w Poznaniu jest Wyspecjalizowanym Urzędem Skarbowym. Dla bieżącej deklaracji "
    "należy wybrać inny US w danych podatnika.";
inline const char* const TekstBrakuCelu = "Nie wybrano celu złożenia formularza";
inline const char* const TekstRodzajuPrzyZlozeniu = "Jeżeli wybrany jest rodzaj korekty należy wybrać korektę zeznania";
inline const char* const TekstBrakuRodzaju = "Należy wybrać rodzaj korekty";
inline const char* const TekstORDZUBezKorekty =
    "Do deklaracji dołączony jest załącznik ORD-ZU. Jako cel złożenia należy wybrać korektę.";

// The suite of the main-form cases; each file of cases instantiates it.
class RegulyDeklaracji : public ::testing::TestWithParam<PrzypadekDeklaracji> {
protected:
    // As in RegulyZalacznikow, keeps the dictionary registered for each test's lifetime.
    SmallDictionaries slowniki;
};

} // namespace davevo::test
