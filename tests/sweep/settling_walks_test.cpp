// Line Runs whose walk its work bound cut short or let run on, made from the started window with
// the menus: each against the walk without a bound (its work bounds lifted, run once for these
// values), within 0.2 % in the pressure reduction and 0.2 K in the outlet temperature beyond the
// tables and to every digit inside them, or the failure line where that walk does not settle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "forms/string_grid.h"
#include "media/property_work.h"
#include "pressure_loss/line_walk.h"
#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"
#include "ui/form1.h"

namespace tubalyx {
namespace {

using sweep::Click;
using sweep::Holds;
using sweep::NewestReport;
using sweep::ReportNumber;
using sweep::ReportValue;
using sweep::Start;
using sweep::Steps;

constexpr const char* kLineFailure = "NOTE! INPUT FALSE/FLOW TO BIG!";
constexpr const char* kDropLabel = "Pressurereduction (reversible+irreversible)__(kPa)= ";
constexpr const char* kOutletLabel = "Outlettemperature______________________________(C)= ";

// The Run of the user's steps on the pressure-loss page in English with the fittings placed, its
// report and the medium-property work it spent.
std::vector<std::string> RunLine(const std::string& steps, const std::vector<sweep::SlowLineFitting>& fittings = {},
                                 std::uint64_t* work = nullptr) {
    Start();
    Steps("English Tryckf " + steps);
    EXPECT_TRUE(sweep::PlaceFittings(fittings)) << steps;
    const std::uint64_t before = PropertyWork;
    Click("Runbutton");
    if (work) *work = PropertyWork - before;
    return NewestReport();
}

// A census line's Run, its report and the medium-property work it spent.
std::vector<std::string> RunCensusLine(const sweep::SlowLineRun& run, std::uint64_t& work) {
    Start();
    EXPECT_TRUE(sweep::PrepareSlowLineRun(run)) << run.what;
    const std::uint64_t before = PropertyWork;
    Click("Runbutton");
    work = PropertyWork - before;
    return NewestReport();
}

// A report value as it reads, without the blanks that right-align it in its column.
std::string Shown(const std::vector<std::string>& report, const char* label) {
    const std::string v = ReportValue(report, label);
    return v.substr(std::min(v.find_first_not_of(' '), v.size()));
}

// 100 m of DN 100 (k 0.05 mm) from 500 kPa and 20 degC at 10 t/h, as the humid lines are timed.
constexpr const char* kTimedLine =
    " maxflowsort>kgh abstryckantal=500 temp=20 maxflowantal=10000 matstrack=100 Dstorkallmm=100 Dstorrahetmm=0.05";

class SettlingWalks : public ::testing::Test {
protected:
    void TearDown() override { Start(); }
};

// On the page's line (10 m of DN 200): air, argon and oxygen at -150 degC and 1000 kPa start
// beyond their tables (the air table ends at -123 degC there, lower just below), humid nitrogen
// at 10 kPa lies below its. The work bound cut them at up to 19 % from the walk without it, and
// warmed a line of no drop by 3.9 K. (The humid nitrogen carries the water it takes in at the
// inlet: held at its 5 g/m3 at every state, it left at -64.48 and -10.10 degC.) At 300 t/h (Mach
// 0.4) their drops take the gas's acceleration (the build before printed 35.084, 25.456 and
// 31.180 kPa); the humid nitrogen's gas reaches its speed of sound (Mach 0.6 in 10 m of DN 200,
// where the build before printed 1.6870 and 2.4956 kPa), a line refused, as the walk without a
// bound refuses it.
TEST_F(SettlingWalks, BeyondTheTablesAWalkPrintsWhatTheUnboundedWalkPrints) {
    struct Case {
        const char* steps;
        double dropKpa, outletC;  // the walk without a bound; a drop below 0: its failure line
        bool keepsInletTemperature;
    };
    // clang-format off
    const Case cases[] = {
        {"LUF temp=-150 abstryckantal=1000 maxflowantal=0.01", 0.0, -149.9, true},
        {"LUF temp=-150 abstryckantal=1000 maxflowantal=300", 45.051, -150.8, false},
        {"AR temp=-150 abstryckantal=1000 maxflowantal=0.01", 0.0, -149.9, true},
        {"AR temp=-150 abstryckantal=1000 maxflowantal=300", 29.848, -150.7, false},
        {"O2 temp=-150 abstryckantal=1000 maxflowantal=0.01", 0.0, -149.9, true},
        {"O2 temp=-150 abstryckantal=1000 maxflowantal=300", 38.674, -150.8, false},
        {"N2 Absfukt relabsspecfukt=5 abstryckantal=10 temp=-50 maxflowantal=3", -1, 0, false},
        {"N2 Absfukt relabsspecfukt=5 abstryckantal=10 temp=20 maxflowantal=3", -1, 0, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::vector<std::string> report = RunLine(c.steps);
        if (c.dropKpa < 0) {
            EXPECT_TRUE(Holds(report, kLineFailure)) << c.steps;
            continue;
        }
        EXPECT_NEAR(ReportNumber(report, kDropLabel), c.dropKpa, std::fmax(0.002 * c.dropKpa, 5e-5)) << c.steps;
        EXPECT_NEAR(ReportNumber(report, kOutletLabel), c.outletC, 0.2) << c.steps;
        if (c.keepsInletTemperature) {
            EXPECT_EQ(ReportValue(report, kOutletLabel), "-150.0") << c.steps;
        }
    }
}

// Dry air at -150 degC and 5 MPa: below 5 MPa its viscosity and cp are taken at -123 degC (their
// tables have no data at 120 K from 5000 kPa up), its density and enthalpy at the state. Its
// outlet searches stepped one trial at a time as beyond the tables, and at 300 kg/h and 3 t/h the
// bound judged that the walk would not settle within its work: the failure line. They now follow
// the balance's rise, with what the walk without a bound prints (the build before spent 1.4 to 1.7
// million units on each of these walks, 2048 segments).
TEST_F(SettlingWalks, ABalanceThatReadsWithinTheTablesIsSearchedByItsRise) {
    struct Case {
        const char* flow;
        const char* dropKpa;
        const char* outletC;
    };
    const Case cases[] = {{"300", "0.0020", "-150.0"}, {"3000", "0.1630", "-150.0"}, {"10000", "1.7629", "-150.0"}};
    for (const Case& c : cases) {
        std::uint64_t work = 0;
        const std::vector<std::string> report = RunLine(
            std::string("LUF") + kTimedLine + " temp=-150 abstryckantal=5000 maxflowantal=" + c.flow, {}, &work);
        EXPECT_EQ(ReportValue(report, kDropLabel), c.dropKpa) << c.flow;
        EXPECT_EQ(ReportValue(report, kOutletLabel), c.outletC) << c.flow;
        EXPECT_LE(work, 700'000u) << c.flow;
    }
}

// Steam through 25 expansions and reductions (slow_line_runs.h): saturated and barely superheated
// steam lies inside its equations, but the outlet search's trials below the saturation line
// counted as states beyond them, and the work bound cut the walk. Each expansion's loss is taken
// once, behind it (5.5082 and 5.5111 % taken in the narrow pipe before it and again behind it; a
// march of the line's momentum and energy drops 26.37 and 26.39 kPa, 5.274 and 5.277 %).
TEST_F(SettlingWalks, SaturatedSteamLinePrintsEveryDigitOfTheUnboundedWalk) {
    struct Case {
        sweep::SlowLineRun run;
        const char* dropPercent;
        const char* outletC;
    };
    const Case cases[] = {{sweep::SteamThroughExpansions("saturated steam", "MNG"), "5.3524", "150.83"},
                          {sweep::SteamThroughExpansions("steam at 152 degC", "ANG", "152"), "5.3552", "150.99"}};
    for (const Case& c : cases) {
        Start();
        ASSERT_TRUE(sweep::PrepareSlowLineRun(c.run)) << c.run.what;
        Click("Runbutton");
        const std::vector<std::string> report = NewestReport();
        EXPECT_EQ(ReportValue(report, "Pressurereduction_____________(% of inletpressure)= "), c.dropPercent)
            << c.run.what;
        EXPECT_EQ(ReportValue(report, kOutletLabel), c.outletC) << c.run.what;
    }
}

// Humid ammonia at 20 degC and 500 kPa lies beyond its tables (its density is taken at 26.9 degC):
// its walk swung by percents from doubling to doubling and stalled at 4096 segments, where the
// bound cut it at 205.70 kPa and the walk without it ended at 229.81 kPa; then it ended where its
// change grew, at 32 segments, within 25 000 units. Its gas, at Mach 0.23 in 100 m of DN 100,
// reaches its speed of sound once its acceleration is taken: the line ends in the failure line
// before it swings. Its walk to the choke takes some 240 000 units, walked twice and once more
// after its search for the largest flow it passes, which spends its own bound.
TEST_F(SettlingWalks, AWalkBeyondTheTablesThatDoesNotSettleEndsInTheFailureLine) {
    std::uint64_t work = 0;
    const std::vector<std::string> report =
        RunLine(std::string("NH3 Relfukt relabsspecfukt=50") + kTimedLine, {}, &work);
    EXPECT_FALSE(Holds(report, kDropLabel));
    EXPECT_TRUE(Holds(report, kLineFailure));
    EXPECT_LE(work, 3 * 250'000u + kLargestFlowWork);
}

// Humid nitrogen through a valve (Kv 100) and a 1:1.5 expansion at 1 m: the walk refined the
// first metre to 1024 segments, some 55 times the medium-property work of the same line in dry
// air (of its two walks), before the rest of the line choked at its first pass. The dry line's
// Run now walks once: its report pass takes the state of the first walk.
TEST_F(SettlingWalks, ALineThatChokesEndsWhereTheWalkKnowsIt) {
    const std::vector<sweep::SlowLineFitting>& fittings = sweep::kValveAndExpansion;
    std::uint64_t dryWork = 0;
    ASSERT_TRUE(Holds(RunLine(std::string("LUF") + kTimedLine, fittings, &dryWork), kDropLabel));
    for (const char* humidity : {"Absfukt relabsspecfukt=5", "daggpkt relabsspecfukt=5"}) {
        std::uint64_t work = 0;
        EXPECT_TRUE(Holds(RunLine(std::string("N2 ") + humidity + kTimedLine, fittings, &work), kLineFailure))
            << humidity;
        // Its search for the largest flow it passes has its own bound.
        EXPECT_LT(work, 2 * 20 * dryWork + kLargestFlowWork) << humidity;
    }
}

// The slowest Runs of a census of the page (slow_line_runs.h), each held within the work its walk
// needs and printing what the walk without a bound prints, to every digit, or its failure line
// where that walk ends in it. The build before spent up to fifteen times as much (humid nitrogen
// 52 million units, humid air 23 million, humid methane 3.4 million); the one before this printed
// the humid nitrogen and air lines behind a 1:3 expansion at a static pressure twice and 1.7 times
// the stagnation pressure of the flow into it, after 3.5 and 1.8 million units, and the gas mixture
// warmed by 23 to 50 K along lines that drop by 1 kPa to 15 MPa (its outlet searches stepped away
// from a balance that falls with the temperature, after up to 2 million units). Humid hydrogen
// behind a valve, its dry part beyond that part's table, ended in the failure line as its passes
// there grew to 797 degC (its balance saw only the vapour move); it now prints what the dry line
// prints, within the vapour's share. The dry-air line of the benchmarks takes some 7 000 units.
// Held at 100 % RH at every state, humid nitrogen and air took up water along the line and gave
// back more than the stagnation pressure behind the expansion, into the failure line; carrying the
// water they take in at the inlet, they printed their drops (and their water condensed as they
// cooled). Their gas's acceleration taken, the humid methane, nitrogen and air and hydrogen at
// 5 g/m3 reach their speed of sound in the narrowed pipe or at the expansion behind it (the build
// before printed nitrogen at 15 354 kPa and 305.27 degC, air at 13 912 kPa and 289.09 degC,
// hydrogen at 12 858 kPa and 20.287 degC); a line that chokes walks again to its choke and searches
// the largest flow it passes within that search's own bound. With the 1:3 expansion's loss taken once,
// behind it (not in the narrow pipe before it and again behind it): the gas mixture at 362.5 degC
// reaches its speed of sound in the narrow pipe at 58.9 m, refining that stretch further (its loss
// taken before the expansion took its pressure below 0 there first); the carbon dioxide enters
// the expansion near its speed of sound, where the state behind it follows each pass's end (the
// build before printed 14 679 kPa, the static pressure behind the expansion 1.3 MPa above that
// before it). Its narrow pipe, its gas 0.16 down to 0.055 of the pipe's resistance from sound at its
// end, refines to 1024 segments: the changes of its drop fall to 0.76, 0.69, 0.65 ... 0.52 of the
// one before, as a drop whose steep end lies within a segment does, and the state behind the
// expansion takes some 25 000 units a pass whatever its segments; counted as doubling with them,
// that refinement seemed past its bound, refused as unsettled, though it settles within it and
// prints what the walk without one prints (16 116 kPa, 273.23 degC, some 600 000 units). The rest move within a march
// of their momentum and energy (the mixture at 3 t/h 0.8792 -> 0.8784 kPa, march 0.8774; humid hydrogen at -40 degC
// 9816.4 -> 9874.3 kPa, march 9845.9; humid hydrogen behind the valve 691.12 -> 686.92 kPa, isothermal march 695.8, the
// walk's isothermal 690.94 -> 686.75).
TEST_F(SettlingWalks, TheSlowestCensusRunsStayWithinTheirWorkAndPrintWhatTheUnboundedWalkPrints) {
    struct Case {
        const char* dropKpa;  // nullptr: the failure line
        const char* outletC;
        std::uint64_t mostWork;
    };
    const Case cases[] = {
        {nullptr, nullptr, 10'000},                          // G, 350 degC, 25 MPa, 300 t/h: no state on its way down
        {nullptr, nullptr, 2 * 300'000 + kLargestFlowWork},  // G, 325 degC, 27.5 MPa, 350 t/h
        {nullptr, nullptr, 70'000},                          // G, 362.5 degC, 23.75 MPa, 300 t/h
        {nullptr, nullptr, 2 * 100'000 + kLargestFlowWork},  // methane, 3 g/kg, 400 degC
        {nullptr, nullptr, 2 * 300'000 + kLargestFlowWork},  // nitrogen, 100 % RH
        {nullptr, nullptr, 2 * 250'000 + kLargestFlowWork},  // air, 100 % RH
        {"0.8784", "349.99", 60'000},                        // G at 3 t/h: its temperature stays
        {"16116", "273.23", 650'000},                        // carbon dioxide, 100 % RH
        {nullptr, nullptr, 2 * 500'000 + kLargestFlowWork},  // hydrogen, 5 g/m3
        {"9874.3", "-39.34", 600'000},  // hydrogen, 3 g/kg: a humidity no gas holds there, riding on as drops
        {"686.92", "350.89", 20'000},   // hydrogen at 350 degC, as the dry line
    };
    const std::vector<sweep::SlowLineRun>& runs = sweep::SlowCensusRuns();
    ASSERT_EQ(runs.size(), std::size(cases));
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        std::uint64_t work = 0;
        const std::vector<std::string> report = RunCensusLine(runs[i], work);
        EXPECT_LE(work, c.mostWork) << runs[i].what;
        if (c.dropKpa) {
            EXPECT_EQ(Shown(report, kDropLabel), c.dropKpa) << runs[i].what;
            EXPECT_EQ(Shown(report, kOutletLabel), c.outletC) << runs[i].what;
        } else {
            EXPECT_TRUE(Holds(report, kLineFailure)) << runs[i].what;
            EXPECT_FALSE(Holds(report, kDropLabel)) << runs[i].what;
        }
    }
}

// A humid gas whose dry part lies beyond that part's table goes on with the part's cp at every
// trial, the first of a search too, as the state finds the table clamped: its balance is one rising
// function of the temperature, searched from a few evaluations. The build before saw the clamp
// only from one trial to the next and read each search's first trial as the table stands: its
// searches stepped one by one towards that trial, natural gas at 100 % RH and 350 degC ended in the
// failure line after 790 000 units (the walk without a bound printed 13 840 kPa, 293.40 degC after
// 1.5 million), supersaturated carbon dioxide took 940 000. Both carry the water they take in at
// the inlet (the carbon dioxide's, which no gas holds at -40 degC, as drops): held at their typed
// humidity at every state they printed 13817 kPa and 293.42 degC, 170.94 kPa and -41.01 degC. With
// its acceleration the natural gas reaches its speed of sound (the build before printed 14 187 kPa
// and 293.59 degC), and the carbon dioxide's drop takes it (170.91 kPa without). The 1:3 expansion's
// loss taken once, behind it, the carbon dioxide drops 189.08 kPa (187.90 taken in the narrow pipe
// before it and again behind it; an isothermal march of its momentum 191.39 kPa, the walk's
// isothermal 191.39, 190.03 before).
TEST_F(SettlingWalks, AHumidGasWhoseDryPartIsBeyondItsTableIsSearchedByItsRise) {
    struct Case {
        sweep::SlowLineRun run;
        const char *dropKpa, *outletC;  // nullptr: the failure line
        std::uint64_t mostWork;
    };
    const Case cases[] = {
        {sweep::CensusLine("natural gas, 100 % RH, 350 degC, 25 MPa, 300 t/h", "Naturgas", "Relfukt", "100", "350",
                           "25000", "300000", sweep::kConeExpansionTee),
         nullptr, nullptr, 2 * 250'000 + kLargestFlowWork},
        {sweep::CensusLine("carbon dioxide, 5 g/m3, -40 degC, 500 kPa, 10 t/h", "CO2", "Absfukt", "5", "-40", "500",
                           "10000", sweep::kConeExpansionTee),
         "189.08", "-40.50", 200'000},
    };
    for (const Case& c : cases) {
        std::uint64_t work = 0;
        const std::vector<std::string> report = RunCensusLine(c.run, work);
        EXPECT_LE(work, c.mostWork) << c.run.what;
        if (!c.dropKpa) {
            EXPECT_TRUE(Holds(report, kLineFailure)) << c.run.what;
            continue;
        }
        EXPECT_EQ(Shown(report, kDropLabel), c.dropKpa) << c.run.what;
        EXPECT_EQ(Shown(report, kOutletLabel), c.outletC) << c.run.what;
    }
}

// A line Run walks its line once where its input listing changes nothing a walk reads: the report
// pass takes the first walk's state, which a second walk from there would leave as it is. The
// dry-air line and the gas mixture (whose states no Run keeps) spent the work of two walks, and
// so did such lines beyond their tables, whose range notes the listing's own states put back to
// the plain labels.
TEST_F(SettlingWalks, ALineRunWalksOnceWhereTheListingChangesNothingAWalkReads) {
    const std::string beyond = " temp=-150 abstryckantal=5000";
    const std::pair<const char*, std::string> lines[] = {{"LUF", ""},
                                                         {"G Relfukt relabsspecfukt=50", ""},
                                                         {"N2 Absfukt relabsspecfukt=5", ""},
                                                         {"LUF", beyond},
                                                         {"G Relfukt relabsspecfukt=50", beyond}};
    for (const auto& [medium, state] : lines) {
        std::uint64_t runWork = 0;
        const std::vector<std::string> report = RunLine(medium + std::string(kTimedLine) + state, {}, &runWork);
        ASSERT_TRUE(Holds(report, kDropLabel)) << medium;
        const std::uint64_t before = PropertyWork;
        CalculatePressureLossLine();
        // Besides its walk a Run evaluates the inlet state and the listing's states.
        const std::uint64_t walkWork = PropertyWork - before;
        EXPECT_LT(runWork, walkWork + walkWork / 2) << medium;
    }
}

// Humid natural gas at 400 degC and 25 MPa through the cone, the expansion and the tee at 100 t/h:
// beyond the methane tables, its walk evaluates thousands of states, each of which read the
// composition grid for the gas's molar mass (at 350 degC and 300 t/h half a million reads a Run). It
// reads the grid once per edit now, and prints what the steam-laden stream gives (the steam line
// ends at 394.89 degC). The 1:3 expansion's loss taken once, behind it, it drops 1126.0 kPa (1126.8
// taken in the narrow pipe before it and again behind it; a march of its momentum and energy 1124.0).
TEST_F(SettlingWalks, ANaturalGasLineReadsItsCompositionGridOncePerEdit) {
    Start();
    ASSERT_TRUE(sweep::PrepareSlowLineRun(sweep::CensusLine("natural gas", "Naturgas", "Relfukt", "100", "400", "25000",
                                                            "100000", sweep::kConeExpansionTee)));
    const TStringGrid& grid = Form1().ViktVolprocgridfukt;
    const std::uint64_t reads = grid.CellReads();
    Click("Runbutton");
    const std::vector<std::string> report = NewestReport();
    EXPECT_EQ(ReportValue(report, kDropLabel), "1126.0");
    EXPECT_EQ(ReportValue(report, kOutletLabel), "394.59");
    // The Run's own reading of the grid, for its input and its report, takes a few hundred.
    EXPECT_LT(grid.CellReads() - reads, 1'000u);
}

}  // namespace
}  // namespace tubalyx
