// The bulk import of 1,000 employees' returns on the hidden wizard window of
// the import: the analysis (each return built through the calculations and
// checked) and the creation (each built, written and stored; the runs after
// the first replace the stored rows). Every third employee has a child, one
// in fifty an entry in the second file too; the console log is written line
// by line as the window writes it.
//
// Run: cmake --build build && build/bin/bench_import_masowy

#include "bench/support/bench_main.h"
#include "calc/opcje_obliczen.h"
#include "calc/rejestr_klas.h"
#include "calc/zestaw_obliczeniowy.h"
#include "data/baza_danych.h"
#include "data/deklaracje_lista.h"
#include "efiling/import_masowy.h"
#include "efiling/konsola_masowa.h"
#include "platform/shell/program_folder.h"
#include "platform/text/code_page.h"
#include "resources/dictionary_resources.h"
#include "wizard/krok_kreatora.h"
#include "wizard/okno_kreatora.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace davevo;

// Uruchom treats a run that takes any other number of employees as failed.
constexpr int Pracownikow = 1000;

QString pesel(const QDate& d, int seria)
{
    // Years from 2000 on get 20 added to the month, so a child born 2015-01-01 gets the prefix
    // 152101, while employees, all born before 1980, keep the plain month.
    const int miesiac = d.month() + (d.year() >= 2000 ? 20 : 0);
    QString s = QStringLiteral("%1%2%3%4")
                    .arg(d.year() % 100, 2, 10, QLatin1Char('0'))
                    .arg(miesiac, 2, 10, QLatin1Char('0'))
                    .arg(d.day(), 2, 10, QLatin1Char('0'))
                    .arg(seria, 4, 10, QLatin1Char('0'));
    // Each digit is multiplied by its weight, the last digit of each product summed, and the check
    // digit is (10 - sum % 10) % 10. For 1960-01-01 with seria 1000, the digits 6001011000 give
    // 6+0+0+9+0+3+7+0+0+0 = 25, so the result is 60010110005.
    const int wagi[] = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
    int suma = 0;
    for (int i = 0; i < 10; ++i)
        suma += (s[i].digitValue() * wagi[i]) % 10;
    return s + QString::number((10 - suma % 10) % 10);
}

QString nazwisko(int i) { return QStringLiteral("PRACOWNIK%1").arg(i); }
// One week apart per employee from 1960-01-01; employee 999 is born 6993 days later, early in
// 1979.
QDate urodzony(int i) { return QDate(1960, 1, 1).addDays(i * 7); }

QString wpis(int i, int kwota)
{
    const QDate d = urodzony(i);
    // The first file passes kwota as 60000 + i, so employee 0 gets 60000.00 in P_29 and 6000.00 in
    // P_33 by integer division by 10; entries of the second file get 5000 and 500.
    return QStringLiteral("<tns:Pozycja><tns:KodUrzeduP>0202</tns:KodUrzeduP><tns:Podmiot2><tns:OsobaFizyczna>"
                          "<tns:PESEL>%1</tns:PESEL><tns:ImiePierwsze>JAN</tns:ImiePierwsze><tns:Nazwisko>%2"
                          "</tns:Nazwisko><tns:DataUrodzenia>%3</tns:DataUrodzenia></tns:OsobaFizyczna>"
                          "<tns:AdresZamieszkania><tns:KodKraju>PL</tns:KodKraju><tns:Wojewodztwo>MAZOWIECKIE"
                          "</tns:Wojewodztwo><tns:Powiat>WARSZAWA</tns:Powiat><tns:Gmina>WARSZAWA</tns:Gmina>"
                          "<tns:Ulica>PROSTA</tns:Ulica><tns:NrDomu>12</tns:NrDomu><tns:Miejscowosc>WARSZAWA"
                          "</tns:Miejscowosc><tns:KodPocztowy>00-950</tns:KodPocztowy></tns:AdresZamieszkania>"
                          "</tns:Podmiot2><tns:PozycjeSzczegolowe><tns:P_29>%4.00</tns:P_29><tns:P_30>3000.00"
                          "</tns:P_30><tns:P_33>%5.00</tns:P_33><tns:P_95>4000</tns:P_95></tns:PozycjeSzczegolowe>"
                          "</tns:Pozycja>\n")
        .arg(pesel(d, 1000 + i % 9000), nazwisko(i), d.toString(QStringLiteral("yyyy-MM-dd")))
        .arg(kwota)
        .arg(kwota / 10);
}

void zapisz(const QString& sciezka, const QByteArray& tresc)
{
    QFile f(sciezka);
    // A file that fails to open is skipped silently; nothing here reports it.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(tresc);
}

// The program's dictionaries, a database and the six files in a folder of
// their own, and the hidden wizard window as the import tile makes it.
struct Import {
    // Members are constructed in declaration order before this body, so folder exists and konsola
    // is built from linie; import is made last, once the wizard and console it is given exist.
    Import()
    {
        ProgramFolder::set(folder.path());
        resources::initDictionaryResources();
        modul = std::make_unique<TdmBazaDanych>(folder.filePath(QStringLiteral("Dane.db")));
        modul->fabrykaPostepu = nullptr;
        modul->DataModuleCreate();
        // dmBazaDanych, frmKreator and OknoKreatoraListy are globals pointed at objects this
        // struct owns; the destructor clears them.
        dmBazaDanych = modul.get();
        ZarejestrujKroki();
        ZarejestrujKlasyObliczen();
        OpcjeDomyslne().wartosci = OpcjeBezOkien();
        kreator = UtworzOknoKreatora();
        frmKreator = kreator.get();
        OknoKreatoraListy = kreator.get();
        kreator->SetMetoda(kmAktywna);
        kreator->SetCzyMasowyImport(true);
        import = std::make_unique<ImportMasowy>(*kreator, konsola);
        PlikiImportu& pliki = import->pliki;

        const auto wPliku = [](const QString& wpisy) {
            return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tns:Deklaracje xmlns:tns=\"urn:pit11\">\n") +
                    wpisy + QStringLiteral("</tns:Deklaracje>\n"))
                .toUtf8();
        };
        // Every employee is listed in wybrani.csv; each third one (i = 0, 3, ..., 999, 334 in all)
        // has a child line, and each fiftieth (20 in all) also has an entry in the second XML
        // file.
        QString xml1, xml2, wybrani = QStringLiteral("Lp;Nazwisko\r\n"), dzieci = QStringLiteral("Lp;Rodzic\r\n");
        for (int i = 0; i < Pracownikow; ++i) {
            xml1 += wpis(i, 60000 + i);
            if (i % 50 == 0)
                xml2 += wpis(i, 5000);
            const QString data = urodzony(i).toString(QStringLiteral("yyyy-MM-dd"));
            wybrani += QStringLiteral("%1;%2;JAN;%3;100;X;X;PLN;X;1;;X;X\r\n").arg(i).arg(nazwisko(i), data);
            if (i % 3 == 0)
                dzieci += QStringLiteral("%1;%2;JAN;%3;%2;OLA;2015-01-01;%4;12;0\r\n")
                              .arg(i)
                              .arg(nazwisko(i), data, pesel(QDate(2015, 1, 1), i % 9000));
        }
        pliki.pracownicy[0] = folder.filePath(QStringLiteral("xml1.xml"));
        pliki.pracownicy[1] = folder.filePath(QStringLiteral("xml2.xml"));
        pliki.pracownicy[2] = folder.filePath(QStringLiteral("xml3.xml"));
        pliki.wybrani = folder.filePath(QStringLiteral("wybrani.csv"));
        pliki.dzieci = folder.filePath(QStringLiteral("dzieci.csv"));
        pliki.czyPrzychodyZagr = false;
        zapisz(pliki.pracownicy[0], wPliku(xml1));
        zapisz(pliki.pracownicy[1], wPliku(xml2));
        // The third file holds only the root element, with no entries.
        zapisz(pliki.pracownicy[2], wPliku(QString()));
        // The CSV files use CRLF line ends and go through toAnsi, while the XML files are written
        // as UTF-8.
        zapisz(pliki.wybrani, toAnsi(wybrani));
        zapisz(pliki.dzieci, toAnsi(dzieci));
    }
    ~Import()
    {
        // The globals are cleared first because the members they point at are destroyed after this
        // body, in reverse order: import, konsola, linie, kreator, modul, then folder.
        frmKreator = nullptr;
        OknoKreatoraListy = nullptr;
        dmBazaDanych = nullptr;
    }

    QTemporaryDir folder;
    std::unique_ptr<TdmBazaDanych> modul;
    std::unique_ptr<OknoKreatora> kreator;
    ListaLiniiKonsoli linie;
    Konsola konsola{linie, LogKonsoli(QStringLiteral("edekImportLogFile.ini"), QStringLiteral("import"))};
    std::unique_ptr<ImportMasowy> import;
};

void Uruchom(benchmark::State& state, int tryb)
{
    Import i;
    for (auto _ : state) {
        // Cleared on every pass so the console list does not grow across iterations.
        i.linie.linie.clear();
        i.import->WykonajImport(tryb);
        // A run that counts other than 1000 employees or leaves FDaneOK false skips the benchmark
        // and stops the loop; the counter then shows the count reached.
        if (i.import->fLiczPracownikow != Pracownikow || !i.import->FDaneOK) {
            state.SkipWithError("the run did not take every employee");
            break;
        }
    }
    state.counters["pracownikow"] = i.import->fLiczPracownikow;
}

void Analiza1000(benchmark::State& state) { Uruchom(state, tiAnaliza); }
void Tworzenie1000(benchmark::State& state) { Uruchom(state, tiTworzenie); }

// Two iterations each, timed in seconds, since one pass handles all 1000 returns.
BENCHMARK(Analiza1000)->Unit(benchmark::kSecond)->Iterations(2);
BENCHMARK(Tworzenie1000)->Unit(benchmark::kSecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv);
}
