// Line Runs of gases near and beyond the flow their line passes, each a whole Run from the started
// window on the pressure-loss page: the lines a choke refuses name the largest flow that passes,
// found by walks of their own, and humid natural-gas lines that compute close below their choke;
// and lines of a few gases at 0.95 to 0.999 of their choke.
// "work" is the medium-property work of one Run (media/property_work.h).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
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

// Builds the eight rows once, on the first call, and returns the same vector after that. The
// registration lambda and BM_ChokedLineRun both index it, so the order of the rows fixes each
// benchmark's argument. Each PlainLine's values follow its label: "200", "3000", "64446", "40",
// "100" are 200 degC, 3000 kPa, 64 446 kg/h, 40 m and DN 100, followed by the humidity kind and
// value where the label has one.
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
        PlainLine("natural gas, 100 % RH, 200 degC, 3000 kPa, 63 813 kg/h, 40 m of DN 100 (computes)", "Naturgas",
                  "200", "3000", "63813", "40", "100", "Relfukt", "100"),
        sweep::CensusLine("methane, dry, 400 degC, 25 MPa, 200 t/h, 100 m of DN 100, cone, expansion, tee (chokes)",
                          "CH4", "Relfukt", "0", "400", "25000", "200000", sweep::kConeExpansionTee),
    };
    return runs;
}

// Lines at 0.95, 0.99 and 0.999 of the largest flow the program names for them (in brackets, kg/h).
const std::vector<SlowLineRun>& NearChokeRuns() {
    // The lambda runs once and yields 5 lines × 3 shares = 15 rows. Row index = 3 × line + share
    // position, so row 4 is air at 0.99.
    static const std::vector<SlowLineRun> runs = [] {
        struct Line {
            std::string what;
            const char *medium, *temperature, *pressure, *length, *diameter, *kind, *humidity;
            // The flow the three shares scale, for example 0.95 × 2287.0 = 2172.65 kg/h.
            double largest;  // kg/h
            // Only the carbon-dioxide line sets this flag.
            bool isothermal;
        };
        const Line lines[] = {
            {"natural gas, 100 % RH, 200 degC, 3000 kPa, 40 m of DN 100 (63 829)", "Naturgas", "200", "3000", "40",
             "100", "Relfukt", "100", 63829, false},
            {"air, 100 % RH, 40 degC, 600 kPa, 40 m of DN 100 (18 267)", "LUF", "40", "600", "40", "100", "Relfukt",
             "100", 18267, false},
            {"argon, 60 % RH, 40 degC, 600 kPa, 40 m of DN 100 (21 704)", "AR", "40", "600", "40", "100", "Relfukt",
             "60", 21704, false},
            {"methane, 3 g/kg, 20 degC, 1000 kPa, 150 m of 50 mm (2 287.0)", "CH4", "20", "1000", "150", "50",
             "Spefukt", "3", 2287.0, false},
            {"carbon dioxide, 3 g/kg, 50 degC, 1000 kPa, 10 m of 50 mm, isothermal (11 023)", "CO2", "50", "1000", "10",
             "50", "Spefukt", "3", 11023, true},
        };
        // The flows typed, where the runs' texts point.
        static std::deque<std::string> flows;
        // Collects the rows in the same order the loops visit the lines and shares.
        std::vector<SlowLineRun> r;
        for (const Line& line : lines) {
            for (const double share : {0.95, 0.99, 0.999}) {
                char flow[32];
                // "%.6g" keeps six significant digits: 0.999 × 63829 = 63765.171 is typed as
                // "63765.2".
                std::snprintf(flow, sizeof flow, "%.6g", share * line.largest);
                // The emplace_back of a deque leaves the existing strings where they are, so the
                // c_str() pointers handed to earlier rows stay valid. The deque is static, so it
                // also outlives this lambda.
                flows.emplace_back(flow);
                // std::to_string(0.95) gives "0.950000", and substr(0, 5) cuts it to "0.950" for
                // the label.
                r.push_back(
                    PlainLine(line.what + " at " + std::to_string(share).substr(0, 5) + ": " + flows.back() + " kg/h",
                              line.medium, line.temperature, line.pressure, flows.back().c_str(), line.length,
                              line.diameter, line.kind, line.humidity));
                // Each of the isothermal line's three runs gets "adiabat" appended to the picks
                // PlainLine already set.
                if (line.isothermal) r.back().picks.push_back("adiabat");
            }
        }
        return r;
    }();
    return runs;
}

// Sets the run's controls once with StartSlowLineRun, then times only the Runs themselves. If a
// control is missing, SkipWithError makes the loop run no iterations, and no counter is written.
void TimeLineRuns(benchmark::State& state, const SlowLineRun& run) {
    state.SetLabel(run.what);
    if (!sweep::StartSlowLineRun(run)) state.SkipWithError("a control of the run is missing");
    // A snapshot of the shared counter. The rise over the loop, divided by the iterations, gives
    // the work of one Run: 5000 over 10 iterations gives 500.
    const std::uint64_t workBefore = PropertyWork;
    for (auto _ : state) {
        // Each Run then writes into an empty report rather than one that grows over the
        // iterations.
        Form1().RichEdit1.Clear();
        RunCalculation();
        // Reading the report's line count keeps the Run's output in use, so the call can't be
        // optimized away.
        benchmark::DoNotOptimize(Form1().RichEdit1.LineCount());
    }
    // Guards the division on a skipped run, whose iteration count is zero.
    if (state.iterations() > 0)
        state.counters["work"] =
            static_cast<double>(PropertyWork - workBefore) / static_cast<double>(state.iterations());
}

void BM_ChokedLineRun(benchmark::State& state) {
    // at() throws if an argument is past the end of the rows.
    TimeLineRuns(state, Runs().at(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_ChokedLineRun)
    ->Apply([](benchmark::internal::Benchmark* b) {
        // Registers one argument per row, 0 to 7, so adding a row to Runs adds a benchmark.
        for (std::size_t i = 0; i < Runs().size(); ++i) b->Arg(static_cast<int>(i));
    })
    ->Unit(benchmark::kMillisecond);

void BM_NearChokeLineRun(benchmark::State& state) {
    TimeLineRuns(state, NearChokeRuns().at(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_NearChokeLineRun)
    ->Apply([](benchmark::internal::Benchmark* b) {
        // Registers arguments 0 to 14, one per near-choke row.
        for (std::size_t i = 0; i < NearChokeRuns().size(); ++i) b->Arg(static_cast<int>(i));
    })
    ->Unit(benchmark::kMillisecond);

}  // namespace
