/*
 * Builds one small XML document per dictionary index and writes each as a UTF-8 file named by its
 * description's resource name. ModulBazy writes these files first, then points a TdmBazaDanych on
 * a new database file at their folder. It also gives the module a progress factory whose windows
 * log into the shared postep record. Only then does it run DataModuleCreate and publish the module
 * through the global dmBazaDanych. The destructor clears that global, and since modul is the last
 * member it is destroyed before the log its progress objects refer to.
 */
#pragma once

// Small dictionary documents in a temporary folder, and a database module on
// a fresh program folder that loads them, for the tests of the database
// module and the look-ups.

#include "data/baza_danych.h"
#include "data/slowniki.h"
#include "tests/support/fake_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace davevo::test {

// Records the progress calls instead of showing a window.
class RecordingProgress final : public PostepWczytywania {
public:
    // Counters shared by every RecordingProgress a module creates: tables and rows collect the
    // step descriptions in call order, shown counts Pokaz calls and destroyed counts destructions,
    // so a test can check that each window was released.
    struct Log {
        QStringList tables;
        QStringList rows;
        int shown = 0;
        int destroyed = 0;
    };
    explicit RecordingProgress(Log& log) : log_(log) {}
    ~RecordingProgress() override { ++log_.destroyed; }
    void UstawOpisOkna(const QString&) override {}
    // Logs the table description and returns 0 whatever the second argument is; KrokWiersza below
    // does the same for rows.
    int KrokTabela(const QString& opis, int) override
    {
        log_.tables << opis;
        return 0;
    }
    int KrokWiersza(const QString& opis, int) override
    {
        log_.rows << opis;
        return 0;
    }
    void ResetTabele(int) override {}
    void ResetWiersze(int) override {}
    void Pokaz() override { ++log_.shown; }

private:
    // Held by reference, so the Log must outlive every window made from it.
    Log& log_;
};

// The multi-argument arg fills both %1 places with the root element name and %2 with the records;
// an empty record string gives a document holding just the empty root.
inline QString dokument(const OpisSlownika& opis, const QString& rekordy)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1>%2</%1>\n").arg(opis.korzen, rekordy);
}

// The test dictionaries: a few records each, with duplicate keys and Polish letters.
inline QMap<int, QString> maleSlowniki()
{
    const auto& o = OpisySlownikow();
    QMap<int, QString> d;
    // Two Urzad records share EdeklNumer 0202 with different names, so loading meets a repeated
    // code.
    d[0] = dokument(o[0], QString::fromUtf8(
        "<Urzad><Nazwa Odsun=\"0\">Urząd Skarbowy w Bolesławcu</Nazwa><Naczelnik>NACZELNIK URZĘDU SKARBOWEGO W BOLESŁAWCU</Naczelnik>"
        "<EDeklNazwa>URZĄD SKARBOWY W BOLESŁAWCU</EDeklNazwa><EdeklNumer>0202</EdeklNumer></Urzad>"
        "<Urzad><Nazwa Odsun=\"2\">Pierwszy Urząd Skarbowy w Łodzi</Nazwa><Naczelnik>N</Naczelnik>"
        "<EDeklNazwa>PIERWSZY URZĄD SKARBOWY W ŁODZI</EDeklNazwa><EdeklNumer>1008</EdeklNumer></Urzad>"
        "<Urzad><Nazwa>Drugi wpis tego samego kodu</Nazwa><Naczelnik>N</Naczelnik><EDeklNazwa>X</EDeklNazwa>"
        "<EdeklNumer>0202</EdeklNumer></Urzad>"
        "<Urzad><Nazwa>Dolnośląski Urząd Skarbowy we Wrocławiu</Nazwa><Naczelnik>N</Naczelnik><EDeklNazwa>D</EDeklNazwa>"
        "<EdeklNumer>0271</EdeklNumer></Urzad>"));
    // KRS 123 appears twice and one number is surrounded by spaces, so loading meets both a
    // duplicate and a padded number.
    d[1] = dokument(o[1], QString::fromUtf8(
        "<Organizacja><Nazwa>Fundacja Ą</Nazwa><KRS>123</KRS><Miasto>KRAKÓW</Miasto></Organizacja>"
        "<Organizacja><Nazwa>Fundacja B</Nazwa><KRS>12345678901</KRS><Miasto>ŁÓDŹ</Miasto></Organizacja>"
        "<Organizacja><Nazwa>Duplikat</Nazwa><KRS>123</KRS></Organizacja>"
        "<Organizacja><Nazwa>Fundacja C</Nazwa><KRS> 0000000456 </KRS><Miasto>KRAKÓW</Miasto></Organizacja>"));
    // POLSKA appears twice, once with PL and once with XX.
    d[2] = dokument(o[2], QString::fromUtf8(
        "<Kraj><Nazwa>POLSKA</Nazwa><Skrot>PL</Skrot></Kraj>"
        "<Kraj><Nazwa>WYSPY ŚWIĘTEGO TOMASZA I KSIĄŻĘCA</Nazwa><Skrot>ST</Skrot></Kraj>"
        "<Kraj><Nazwa>POLSKA</Nazwa><Skrot>XX</Skrot></Kraj>"
        "<Kraj><Nazwa>NIEMCY</Nazwa><Skrot>DE</Skrot></Kraj>"));
    d[3] = dokument(o[3], QString::fromUtf8("<Naczelnik><Nazwa>NACZELNIK URZĘDU SKARBOWEGO W BOLESŁAWCU</Nazwa><Kod>0202</Kod></Naczelnik>"));
    d[4] = dokument(o[4], QString::fromUtf8("<DzialRolny><Nazwa>Pasieki</Nazwa><Numer>81</Numer><Jednostka>ul</Jednostka></DzialRolny>"));
    // The two Kod records are identical in every field.
    d[5] = dokument(o[5], QString::fromUtf8(
        "<Kod><PNA>00-001</PNA><Miejscowosc>Warszawa</Miejscowosc><Ulica/><Numery></Numery><Gmina>Warszawa</Gmina>"
        "<Powiat>Warszawa</Powiat><Wojewodztwo>mazowieckie</Wojewodztwo></Kod>"
        "<Kod><PNA>00-001</PNA><Miejscowosc>Warszawa</Miejscowosc><Ulica/><Numery></Numery><Gmina>Warszawa</Gmina>"
        "<Powiat>Warszawa</Powiat><Wojewodztwo>mazowieckie</Wojewodztwo></Kod>"));
    d[6] = dokument(o[6], QString::fromUtf8("<KodEkd><Kod>01.11.Z</Kod><Nazwa>Uprawa zbóż</Nazwa></KodEkd>"));
    // Indices 7 to 9 get documents with no records at all.
    d[7] = dokument(o[7], QString());
    d[8] = dokument(o[8], QString());
    d[9] = dokument(o[9], QString());
    d[10] = dokument(o[10], QString::fromUtf8(
        "<Waluta><Kraj>KUBA</Kraj><Nazwa>PESO</Nazwa><Kod>CUP</Kod></Waluta>"
        "<Waluta><Kraj>KUBA</Kraj><Nazwa>PESO WYMIENIALNE</Nazwa><Kod>CUC</Kod></Waluta>"
        "<Waluta><Kraj>POLSKA</Kraj><Nazwa>ZŁOTY</Nazwa><Kod>PLN</Kod></Waluta>"));
    return d;
}

inline void zapiszSlownik(const QString& folder, int indeks, const QString& tresc)
{
    // The file name comes from the description's zasob, so each document lands under the name its
    // description gives.
    QFile plik(QDir(folder).filePath(OpisySlownikow().at(indeks).zasob));
    // Truncate makes a second write replace an earlier document instead of leaving its tail; the
    // bytes are UTF-8 to match the declaration dokument writes.
    plik.open(QIODevice::WriteOnly | QIODevice::Truncate);
    plik.write(tresc.toUtf8());
}

inline void zapiszMaleSlowniki(const QString& folder)
{
    const QMap<int, QString> d = maleSlowniki();
    for (auto it = d.begin(); it != d.end(); ++it)
        zapiszSlownik(folder, it.key(), it.value());
}

// A module on a fresh program folder, created with the small dictionaries.
class ModulBazy {
public:
    ModulBazy()
    {
        // The files are written before DataModuleCreate runs, since the module is created with
        // them.
        zapiszMaleSlowniki(slowniki.path());
        modul = std::make_unique<TdmBazaDanych>(folder.file("Dane.db"));
        // The folder and the factory are both set before DataModuleCreate so the first load uses
        // them; every progress window the factory makes logs into postep.
        modul->folderSlownikow = slowniki.path();
        modul->fabrykaPostepu = [this] { return std::make_unique<RecordingProgress>(postep); };
        modul->DataModuleCreate();
        dmBazaDanych = modul.get();
    }
    ~ModulBazy()
    {
        // The body runs before any member is destroyed, so the global is cleared while the module
        // still exists and never points at a freed one.
        dmBazaDanych = nullptr;
    }

    // Members are built in this order, so the fake services and both temporary folders exist
    // before the module and are destroyed after it.
    FakeServices services;
    TempProgramFolder folder;
    QTemporaryDir slowniki;
    RecordingProgress::Log postep;
    std::unique_ptr<TdmBazaDanych> modul;
};

} // namespace davevo::test
