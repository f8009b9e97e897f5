// The detailed status report of the bulk e-filing window (report 3) over 500
// ticked stored rows: each row's PIT-37 with its PIT/O restored onto the
// layouts, its cells read, its line written.
//
// Run: cmake --build build && build/bin/bench_edek_raporty

#include "bench/support/baza_bench.h"
#include "bench/support/bench_main.h"
#include "efiling/edek_masowe.h"
#include "efiling/edek_raporty.h"
#include "platform/shell/services.h"
#include "tests/efiling/edek_raporty_fixture.h"

#include <benchmark/benchmark.h>

#include <QFile>

namespace {

using namespace davevo;

// The report's closing message is answered at once.
class CiszaKomunikatow final : public MessagePresenter {
public:
    MessageAnswer present(const MessageRequest&) override { return {1, {}}; }
};

using bench::BazaDanych;

void Raport3Z500Wierszy(benchmark::State& state)
{
    BazaDanych baza;
    auto poprzednie = Services::setMessages(std::make_unique<CiszaKomunikatow>());
    db::Dataset& t = baza.modul.tblEDek;
    const test::WierszRaportu wzor = test::WierszeRaportow().front();
    t.open();
    baza.modul.conPolaczenie.exec(QStringLiteral("BEGIN"), {});
    for (int i = 0; i < 500; ++i) {
        test::WierszRaportu w = wzor;
        w.nazwisko += QString::number(i);
        test::ZapiszWiersz(t, w);
    }
    baza.modul.conPolaczenie.exec(QStringLiteral("COMMIT"), {});
    ListaLiniiKonsoli lista;
    Konsola konsola(lista, LogKonsoli(QStringLiteral("edekSendLogFile.ini"), QStringLiteral("net")));
    TEdekMasowe masowe(t, konsola);
    const QString plik = baza.folder.filePath(QStringLiteral("raport.csv"));
    for (auto _ : state) {
        ZapiszRaport(masowe, 3, plik);
        benchmark::DoNotOptimize(QFile(plik).size());
    }
    state.counters["rows"] = 500;
    Services::setMessages(std::move(poprzednie));
}
BENCHMARK(Raport3Z500Wierszy)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return davevo::bench::runBenchmarks(argc, argv); }
