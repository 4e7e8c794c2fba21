// Line Runs of gases near and beyond the flow their line passes, each a whole Run from the started
// window on the pressure-loss page: the lines a choke refuses name the largest flow that passes,
// found by walks of their own, and a humid natural-gas line that computes close below its choke.
// "work" is the medium-property work of one Run (media/property_work.h).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "media/property_work.h"
#include "sweep/slow_line_runs.h"
#include "ui/form1.h"
#include "ui/run_driver.h"

namespace {

using namespace tubalyx;
using sweep::SlowLineRun;

using sweep::PlainLine;

const std::vector<SlowLineRun>& Runs() {
    static const std::vector<SlowLineRun> runs = {
        PlainLine("natural gas, 100 % RH, 200 degC, 3000 kPa, 64 446 kg/h, 40 m of DN 100 (chokes)", "Naturgas", "200",
                  "3000", "64446", "40", "100", "Relfukt", "100"),
        PlainLine("argon, 60 % RH, 40 degC, 600 kPa, 23 935 kg/h, 40 m of DN 100 (chokes)", "AR", "40", "600", "23935",
                  "40", "100", "Relfukt", "60"),
        PlainLine("natural gas, 60 % RH, 200 degC, 3000 kPa, 64 446 kg/h, 40 m of DN 100 (computes)", "Naturgas", "200",
                  "3000", "64446", "40", "100", "Relfukt", "60"),
        sweep::CensusLine("methane, 3 g/kg, 400 degC, 25 MPa, 300 t/h, 100 m of DN 100, cone, expansion, tee (chokes)",
                          "CH4", "Spefukt", "3", "400", "25000", "300000", sweep::kConeExpansionTee),
        PlainLine("hydrogen, 20 degC, 1000 kPa, 17 714.7 kg/h, 2000 m of DN 200 (chokes)", "H2", "20", "1000",
                  "17714.7", "2000", "200"),
        PlainLine("air, 20 degC, 600 kPa, 1 875.3 kg/h, 150 m of 50 mm (chokes)", "LUF", "20", "600", "1875.3", "150",
                  "50"),
    };
    return runs;
}

void BM_ChokedLineRun(benchmark::State& state) {
    const SlowLineRun& run = Runs().at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(run.what);
    if (!sweep::StartSlowLineRun(run)) state.SkipWithError("a control of the run is missing");
    const std::uint64_t workBefore = PropertyWork;
    for (auto _ : state) {
        Form1().RichEdit1.Clear();
        RunCalculation();
        benchmark::DoNotOptimize(Form1().RichEdit1.LineCount());
    }
    if (state.iterations() > 0)
        state.counters["work"] =
            static_cast<double>(PropertyWork - workBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ChokedLineRun)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (std::size_t i = 0; i < Runs().size(); ++i) b->Arg(static_cast<int>(i));
    })
    ->Unit(benchmark::kMillisecond);

}  // namespace
