#pragma once

// A declaration set for the checker's tests: reports made from the built-in
// layouts, a recording on-screen form, the wizard's global values and a small
// dictionary of tax offices and countries.

#include "checker/sprawdzacz.h"
#include "data/kreator_dane.h"
#include "data/weryfikacja.h"
#include "forms/vxt_annex_list.h"
#include "forms/vxt_report.h"
#include "resources/layout_resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace davevo::test {

struct Komunikat {
    TVevavuListMessageKind kind;
    QString title;
    QString content;
    QString cell;
    TVXTReport* report;
    bool operator==(const Komunikat& o) const
    {
        return kind == o.kind && title == o.title && content == o.content && cell == o.cell;
    }
};

inline std::ostream& operator<<(std::ostream& os, const Komunikat& k)
{
    return os << "{" << k.kind << ", \"" << k.title.toStdString() << "\", \"" << k.content.toStdString() << "\", "
              << k.cell.toStdString() << "}";
}

// The messages of a form in the tests' own shape.
inline std::vector<Komunikat> komunikaty(const CollectingCheckerForm& form)
{
    std::vector<Komunikat> k;
    for (const auto& m : form.messages)
        k.push_back({m.kind, m.title, m.content, m.cellName, m.report});
    return k;
}

// Two offices (one of them specialised) and two countries.
class SmallDictionaries final : public DictionaryLookup {
public:
    SmallDictionaries() { setDictionaryLookup(this); }
    ~SmallDictionaries() override { setDictionaryLookup(nullptr); }
    std::optional<QString> locate(const QString& table, const QString& keyColumn, const QString& key,
                                  const QString& resultColumn) override
    {
        if (table == "SLOW_US" && keyColumn == "NAZWA" && resultColumn == "EDEKL_NUMER") {
            if (key.toUpper() == QString::fromUtf8("URZĄD SKARBOWY WARSZAWA-BIELANY"))
                return QStringLiteral("1435");
            if (key.toUpper() == QString::fromUtf8("PIERWSZY WIELKOPOLSKI URZĄD SKARBOWY W POZNANIU"))
                return QStringLiteral("3071");
        }
        if (table == "SLOW_KRAJE" && keyColumn == "NAZWA" && resultColumn == "SKROT") {
            if (key == "NIEMCY")
                return QStringLiteral("DE");
            if (key == "POLSKA")
                return QStringLiteral("PL");
        }
        return std::nullopt;
    }
};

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
    TVXTReport& dodaj(TDeklaracja rodzaj, int osoba = tpPodatnik)
    {
        glowne.push_back(nowyRaport(rodzaj, osoba));
        return *glowne.back();
    }
    TVXTReport& zalacz(TVXTReport& glowny, TDeklaracja rodzaj, int osoba = tpPodatnik, int numer = 0)
    {
        TVXTReport* z = nowyRaport(rodzaj, osoba, numer).release();
        glowny.AnnexList().Add(z);
        return *z;
    }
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
    void malzonek(bool wybrany) { dane.Globalne().SetWartoscAsBoolean(QStringLiteral("malzonek_wybr"), wybrany); }

    std::vector<std::unique_ptr<TVXTReport>> glowne;
    TKreatorDane dane;
    TKreatorMetoda metoda = kmAktywna;
    bool czyBledy = false;
    bool czyInformacyjne = false;
};

inline void ustaw(TVXTReport& r, const char* komorka, const QString& tekst) { r.GetCell(komorka)->SetAsString(tekst); }
inline void ustaw(TVXTReport& r, const char* komorka, const char* tekst) { ustaw(r, komorka, QString::fromUtf8(tekst)); }
inline void ustaw(TVXTReport& r, const char* komorka, double kwota) { r.GetCell(komorka)->SetAsFloat(kwota); }
inline void ustaw(TVXTReport& r, const char* komorka, int liczba) { r.GetCell(komorka)->SetAsInteger(liczba); }
inline void zaznacz(TVXTReport& r, const char* komorka, bool stan = true) { r.GetCell(komorka)->SetAsBoolean(stan); }
inline void data(TVXTReport& r, const char* komorka, double dzien) { r.GetCell(komorka)->SetAsDate(dzien); }

// A taxpayer's PIT-37 that breaks no rule and raises no notice.
inline void wypelnijPIT37(TVXTReport& r)
{
    ustaw(r, "kom_pit37_NIP_PESEL_podatnik", "44051401359");
    ustaw(r, "kom_pit37_urzad", "Urząd Skarbowy Warszawa-Bielany");
    zaznacz(r, "kom_pit37_cel_1");
    zaznacz(r, "kom_pit37_sposob_1");
    ustaw(r, "kom_pit37_nazwisko_podatnik", "Kowalski");
    ustaw(r, "kom_pit37_imie_podatnik", "Jan");
    data(r, "kom_pit37_data_ur_podatnik", DataUr);
    ustaw(r, "kom_pit37_kraj_podatnik", "POLSKA");
    ustaw(r, "kom_pit37_wojew_podatnik", "MAZOWIECKIE");
    ustaw(r, "kom_pit37_powiat_podatnik", "Warszawa");
    ustaw(r, "kom_pit37_gmina_podatnik", "Warszawa");
    ustaw(r, "kom_pit37_miasto_podatnik", "Warszawa");
    ustaw(r, "kom_pit37_kod_poczt_podatnik", "01-234");
}

// The spouse's data on a joint PIT-37.
inline void wypelnijMalzonkaPIT37(TVXTReport& r)
{
    zaznacz(r, "kom_pit37_sposob_2");
    ustaw(r, "kom_pit37_NIP_PESEL_malzonek", "02070803628");
    ustaw(r, "kom_pit37_nazwisko_malzonek", "Kowalska");
    ustaw(r, "kom_pit37_imie_malzonek", "Anna");
    data(r, "kom_pit37_data_ur_malzonek", DataUr);
    ustaw(r, "kom_pit37_kraj_malzonek", "POLSKA");
    ustaw(r, "kom_pit37_wojew_malzonek", "MAZOWIECKIE");
    ustaw(r, "kom_pit37_powiat_malzonek", "Warszawa");
    ustaw(r, "kom_pit37_gmina_malzonek", "Warszawa");
    ustaw(r, "kom_pit37_miasto_malzonek", "Warszawa");
    ustaw(r, "kom_pit37_kod_poczt_malzonek", "01-234");
}

// A PIT/O copy with the identification filled.
inline void wypelnijPITO(TVXTReport& r)
{
    ustaw(r, "kom_pitO_NIP_PESEL_podatnik", "44051401359");
    ustaw(r, "kom_pitO_ile_zalocznikow", 1);
    ustaw(r, "kom_pitO_nazwisko_podatnik", "Kowalski");
    ustaw(r, "kom_pitO_imie_podatnik", "Jan");
    data(r, "kom_pitO_data_ur_podatnik", DataUr);
}

} // namespace davevo::test
