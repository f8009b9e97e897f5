// Reload of the largest built-in dictionary (postal codes) into a database
// file: reading the packed resource, and reading plus replacing the table's
// rows in one transaction, as a reload from the main window does.
//
// Run: cmake --build build && build/bin/bench_dictionaries

#include "bench/support/bench_main.h"
#include "data/schemat_bazy.h"
#include "data/slowniki.h"
#include "platform/db/catalog.h"
#include "platform/db/sql_connection.h"
#include "resources/dictionary_resources.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

constexpr int kodyPocztowe = 5;
const QString folderZasobow = QStringLiteral(":/dictionaries");

void CzytanieKodowPocztowych(benchmark::State& state)
{
    davevo::resources::initDictionaryResources();
    const auto& opis = davevo::OpisySlownikow().at(kodyPocztowe);
    qsizetype rekordy = 0;
    for (auto _ : state)
        rekordy = davevo::CzytajSlownik(opis, folderZasobow).wartosci.size();
    state.counters["records"] = double(rekordy);
}
BENCHMARK(CzytanieKodowPocztowych)->Unit(benchmark::kMillisecond);

void WczytanieKodowPocztowych(benchmark::State& state)
{
    davevo::resources::initDictionaryResources();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("Dane.db"));
    davevo::db::UtworzKatalog(*davevo::StrukturaBazy(plik));
    davevo::db::SqlConnection polaczenie;
    polaczenie.open(plik);
    const auto& opis = davevo::OpisySlownikow().at(kodyPocztowe);
    for (auto _ : state) {
        const davevo::RekordySlownika rekordy = davevo::CzytajSlownik(opis, folderZasobow);
        davevo::WczytajSlownik(polaczenie, opis, rekordy, nullptr);
        state.counters["records"] = double(rekordy.wartosci.size());
    }
}
BENCHMARK(WczytanieKodowPocztowych)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return davevo::bench::runBenchmarks(argc, argv, davevo::bench::Application::Core);
}
