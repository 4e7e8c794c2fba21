// An adiabatic gas line keeps its total enthalpy 1000 h + v^2/2 through every change of
// cross-section and every tee: its printed outlet temperature against the one at which the stream
// at the printed outlet pressure, in the outlet's pipe with the outlet's flow, holds the inlet's
// energy, found by bisection from the medium's enthalpy and density alone (no segment, no search
// of the walk). A line that cannot carry its flow ends in the flow note and lists no fitting result.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "pressure_loss/line_properties.h"
#include "state/grid_rows.h"
#include "state/selections.h"
#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"

namespace tubalyx::sweep {
namespace {

constexpr const char* kFlowNote = "NOTE! INPUT FALSE/FLOW TO BIG!";
constexpr double kKelvin = 273.15;

// The medium as the test weighs it: its enthalpy (J/kg) and density at (Pa, degC).
struct Weighing {
    std::function<double(double, double)> enthalpy, density;
};

// The medium's own routine, with a constant cp (J/(kg K)) instead of its enthalpy where `cp` is
// given: humid hydrogen beyond its table (500 K, 20 MPa), whose cp there the property data give.
Weighing Routine(double cp = 0.0) {
    auto density = [](double p, double t) { return LineMediumAt(MediumCode, p, t).density; };
    if (cp > 0.0) return {[cp](double, double t) { return cp * (t + kKelvin); }, density};
    return {[](double p, double t) { return 1000 * LineMediumAt(MediumCode, p, t).enthalpy; }, density};
}

// The user's gas: its typed cp and its typed density at the inlet, scaled as an ideal gas.
Weighing UserGas(double cp, double density, double inletPa, double inletC) {
    return {[cp](double, double t) { return cp * (t + kKelvin); },
            [=](double p, double t) { return density * p / inletPa * (inletC + kKelvin) / (t + kKelvin); }};
}

struct Line {
    double pressurePa, temperatureC, flowKgh, diameterMm;
    double outletDiameterRatio, outletFlowRatio;  // the outlet's pipe and flow against the inlet's
};

double Area(double diameterMm) { return std::numbers::pi * std::pow(0.001 * diameterMm, 2) / 4; }

double ConstantTotalEnthalpyOutlet(const Weighing& w, const Line& l, double outletPa) {
    auto energy = [&](double p, double t, double flowKgh, double diameterMm) {
        const double v = flowKgh / 3600 / (w.density(p, t) * Area(diameterMm));
        return w.enthalpy(p, t) + v * v / 2;
    };
    const double inlet = energy(l.pressurePa, l.temperatureC, l.flowKgh, l.diameterMm);
    double low = std::fmax(l.temperatureC - 150, -200), high = l.temperatureC + 150;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        const double e = energy(outletPa, mid, l.flowKgh * l.outletFlowRatio, l.diameterMm * l.outletDiameterRatio);
        (e > inlet ? high : low) = mid;
    }
    return (low + high) / 2;
}

double Number(const std::vector<std::string>& report, const std::string& label) {
    for (const std::string& line : report)
        if (line.starts_with(label)) return std::stod(line.substr(line.rfind("= ") + 2));
    return std::nan("");
}

std::string ToText(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", x);
    return text;
}

// The line Run from the started window: "" when it ends in the flow note, else how far its outlet
// temperature lies from constant total enthalpy when that is more than 2 K.
std::string FirstLawMiss(const std::string& steps, const Line& l, const std::vector<SlowLineFitting>& fittings,
                         const std::function<Weighing()>& weighing) {
    Start();
    Steps("English Tryckf maxflowsort>kgh matstrack=100 " + steps + " abstryckantal=" + ToText(0.001 * l.pressurePa) +
          " temp=" + ToText(l.temperatureC) + " maxflowantal=" + ToText(l.flowKgh) +
          " Dstorkallmm=" + ToText(l.diameterMm));
    EXPECT_TRUE(PlaceFittings(fittings)) << steps;
    Click("Runbutton");
    const std::vector<std::string> report = NewestReport();
    if (report.back() == kFlowNote) return "";
    const double outletPa = 1000 * Number(report, "Outletpress. (BarA)=");
    const double printed = Number(report, "Outlettemperature______________________________(C)= ");
    const double reference = ConstantTotalEnthalpyOutlet(weighing(), l, outletPa);
    return std::fabs(printed - reference) <= 2 ? "" : ToText(printed) + " degC, not " + ToText(reference);
}

// The lines of the report: a cone to 80 or 35 mm at 20 m, a 1:3 expansion at 60 m and a combining
// tee's branch (20 % of the flow) at 90 m; or a sudden reduction to 35 mm at 30 m and a 1:1.5
// expansion at 50 m. They left at up to 114 K above what their inlet's energy allows. At the
// flows reported their narrowed pipes choke (the gas's acceleration taken); they run at some 96 %
// of the largest flows the lines pass.
TEST(LineFirstLaw, TheReportedLinesKeepTheirTotalEnthalpy) {
    auto coneTo = [](const char* mm) {
        return std::vector<SlowLineFitting>{{1, "NedkoningKontoppvinkel40grader1", {{3, "20"}, {7, mm}}},
                                            {2, "Uppkoning13Dvalfrikontoppvinkel1", {{3, "60"}}},
                                            {3, "Infldetillhuvudledning1", {{3, "90"}}}};
    };
    const std::vector<SlowLineFitting> reduction = {
        {1, "PltsligrrdiameterminskningKontoppvinkel180grader1", {{3, "30"}, {6, "35"}}},
        {2, "Uppkoning115DValfrikontoppvinkel10grader1", {{3, "50"}}}};
    const Line cold{5e5, -40, 9000, 100, 2.4, 5};
    struct Case {
        const char* steps;
        Line line;
        std::vector<SlowLineFitting> fittings;
        std::function<Weighing()> weighing;
    };
    const Case cases[] = {
        {"LUF Dstorrahetmm=0.05", cold, coneTo("80"), [] { return Routine(); }},
        {"GAS cpbg=2000 cvbg=1500 rbg=7.47 Dstorrahetmm=0.05", cold, coneTo("80"),
         [] { return UserGas(2000, 7.47, 5e5, -40); }},
        {"LUF", {15e5, 80, 3800, 50, 2.1, 5}, coneTo("35"), [] { return Routine(); }},
        {"CO2", {5e6, 80, 18500, 50, 2.1, 5}, coneTo("35"), [] { return Routine(); }},
        {"AR", {15e5, 200, 4306.9, 50, 1.05, 1}, reduction, [] { return Routine(); }},
        {"H2 Absfukt relabsspecfukt=5 Dstorrahetmm=0.05",
         {25e6, 400, 10000, 100, 2.4, 5},
         coneTo("80"),
         [] { return Routine(14642.6); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstLawMiss(c.steps, c.line, c.fittings, c.weighing), "") << c.steps;
        EXPECT_NE(NewestReport().back(), kFlowNote) << c.steps << ": the line carries its flow";
    }
}

// Gases inside their tables and the user's gas at two states and two speeds (about 15 and 45 m/s)
// in 100 m of DN 80, through four sets of narrowed and widened sections and tees: each carries
// its total enthalpy to the outlet or ends in the flow note.
TEST(LineFirstLaw, NarrowedAndWidenedLinesKeepTheirTotalEnthalpy) {
    struct Set {
        std::vector<SlowLineFitting> fittings;
        double diameterRatio, flowRatio;
    };
    const Set sets[] = {
        {{{1, "NedkoningKontoppvinkel40grader1", {{3, "20"}, {7, "64"}}},
          {2, "Uppkoning13Dvalfrikontoppvinkel1", {{3, "60"}}},
          {3, "Infldetillhuvudledning1", {{3, "90"}}}},
         2.4,
         5},
        {{{1, "PltsligrrdiameterminskningKontoppvinkel180grader1", {{3, "30"}, {6, "56"}}},
          {2, "Uppkoning115DValfrikontoppvinkel10grader1", {{3, "50"}}}},
         1.05,
         1},
        // A dividing tee's straight path carries its 80 % on; a combining tee's straight path
        // (60 %) gains the rest.
        {{{1, "PltsligrrdiameterkningKontoppvinkel180grader1", {{3, "30"}, {6, "120"}}},
          {2, "NedkoningKontoppvinkel40grader1", {{3, "60"}, {7, "80"}}},
          {3, "Fldeihuvudledningenligt701", {{3, "80"}, {6, "80"}}}},
         1,
         0.8},
        {{{1, "NedkoningKontoppvinkel40grader1", {{3, "10"}, {7, "56"}}},
          {2, "Fldeihuvudledningenligt721", {{3, "50"}, {6, "60"}}},
          {3, "Uppkoning115DValfrikontoppvinkel10grader1", {{3, "70"}}}},
         1.05,
         1 / 0.6},
    };
    // Each medium with its molar mass against air's, so that its flows run at about the same speed.
    const std::pair<const char*, double> media[] = {{"LUF", 1},     {"N2", 0.967},  {"AR", 1.379},
                                                    {"CO2", 1.519}, {"H2", 0.0696}, {"GAS", 1}};
    int computed = 0, runs = 0;
    for (const auto& [medium, molarRatio] : media) {
        for (const auto& [pressurePa, temperatureC] : {std::pair{5e5, 0.0}, std::pair{2e6, 150.0}}) {
            const double airDensity = pressurePa / 287.05 / (temperatureC + kKelvin);
            for (const double speed : {15.0, 45.0}) {
                for (const Set& set : sets) {
                    const Line l{pressurePa, temperatureC,      3600 * speed * airDensity * molarRatio * Area(80),
                                 80,         set.diameterRatio, set.flowRatio};
                    const bool user = std::string(medium) == "GAS";
                    const std::string steps =
                        std::string(medium) + (user ? " cpbg=1005 cvbg=718 rbg=" + ToText(airDensity) : "");
                    const std::string miss = FirstLawMiss(steps, l, set.fittings, [&] {
                        return user ? UserGas(1005, std::stod(ToText(airDensity)), l.pressurePa, l.temperatureC)
                                    : Routine();
                    });
                    EXPECT_EQ(miss, "") << steps << " at " << l.pressurePa << " Pa, " << l.temperatureC << " degC, "
                                        << l.flowKgh << " kg/h, set " << (&set - sets);
                    ++runs;
                    computed += NewestReport().back() != kFlowNote;
                }
            }
        }
    }
    EXPECT_GE(computed, runs * 3 / 4) << "most of these lines carry their flow";
}

// Behind a widening the walk takes the static state from the one its fitting's loss leaves in the
// narrow pipe; near the speed of sound that state lies far beyond what the flow reaches, and the
// build before gave back up to twice the stagnation pressure of the flow into the widening (humid
// nitrogen at 350 t/h: 27 MPa behind it from 8.5 MPa and 424 m/s before it). Such a line ends in
// the flow note: humid nitrogen at 370 t/h. Carrying the water it takes in at the inlet, the same
// line at 340 t/h printed its drop (held at 100 % RH at every state, it printed 15443 kPa and
// 300.09 degC, and ended in the flow note from 346 t/h on, as humid air at 300 t/h did); with the
// gas's acceleration it chokes at 340 t/h, and humid air at 300 t/h, and prints at 330 t/h (16307 kPa
// and 299.85 degC while the expansion's loss was taken in the narrow pipe before it, 17187 kPa and
// 294.48 degC taken once behind it, where it arises). And a gas
// mixture, whose vapour is its grid's share of the pressure, keeps its temperature where its line
// drops by a few kPa (the build before warmed the gas mixture by 12 to 23 K).
TEST(LineFirstLaw, AWideningGivesBackNoMoreThanStagnationAndASmallDropKeepsTheTemperature) {
    struct Case {
        const char *medium, *temperature, *pressure, *flow;
        std::vector<SlowLineFitting> fittings;
        const char* drop;  // kPa as printed, nullptr for the flow note
        double outletC;    // where it is printed, within 0.2 K
    };
    const std::vector<SlowLineFitting> none;
    const Case cases[] = {
        {"N2", "362.5", "27500", "330000", kConeExpansionTee, "17187", 294.48},
        {"N2", "362.5", "27500", "340000", kConeExpansionTee, nullptr, 0},
        {"N2", "362.5", "27500", "370000", kConeExpansionTee, nullptr, 0},
        {"LUF", "350", "23750", "300000", kConeExpansionTee, nullptr, 0},
        {"G", "350", "25000", "300", kConeExpansionTee, "0.0109", 350},
        {"G", "350", "25000", "10000", none, "5.8663", 350},
        {"G", "350", "25000", "10000", kConeExpansionTee, "9.4502", 350},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.medium) + " at " + c.flow + " kg/h";
        Start();
        ASSERT_TRUE(PrepareSlowLineRun(
            CensusLine(what, c.medium, "Relfukt", "100", c.temperature, c.pressure, c.flow, c.fittings)))
            << what;
        Click("Runbutton");
        const std::vector<std::string> report = NewestReport();
        if (!c.drop) {
            EXPECT_EQ(report.back(), kFlowNote) << what;
            continue;
        }
        const std::string drop = ReportValue(report, "Pressurereduction (reversible+irreversible)__(kPa)= ");
        EXPECT_EQ(drop.substr(std::min(drop.find_first_not_of(' '), drop.size())), c.drop) << what;
        EXPECT_NEAR(Number(report, "Outlettemperature______________________________(C)= "), c.outletC, 0.2) << what;
    }
}

// A line Run that ends in the flow note, refused as it chokes or as its walk does not settle
// within its bound, lists no fitting's drop in its input section and leaves none in the grid.
TEST(LineFirstLaw, ARefusedLineShowsNoFittingResult) {
    const SlowLineRun runs[] = {
        {"the user's gas choking behind a cone",
         {"GAS", "maxflowsort>kgh"},
         {{"cpbg", "2000"},
          {"cvbg", "1500"},
          {"rbg", "1"},
          {"temp", "-40"},
          {"abstryckantal", "500"},
          {"maxflowantal", "10000"},
          {"matstrack", "100"},
          {"Dstorkallmm", "100"}},
         kConeExpansionTee},
        SlowCensusRuns()[3],
    };
    for (const SlowLineRun& run : runs) {
        Start();
        ASSERT_TRUE(PrepareSlowLineRun(run)) << run.what;
        Click("Runbutton");
        const std::vector<std::string> report = NewestReport();
        EXPECT_EQ(report.back(), kFlowNote) << run.what;
        for (const std::string& line : report) {
            if (line.find("Pressureloss %=") != std::string::npos || line.find(", mbar=") != std::string::npos) {
                EXPECT_EQ(line.back(), '_') << run.what << ": " << line;
            }
        }
        // The tee's zeta is its share's, set before the walk; the cone's and the expansion's are the walk's.
        for (int column = 1; column <= 3; ++column) {
            for (int row : {kZetaRow, kPercentRow, kMbarRow}) {
                if (column < 3 || row != kZetaRow) {
                    EXPECT_EQ(Form1().Motstandgrid.Cell(column, row), "") << run.what << ", " << column << ":" << row;
                }
            }
        }
    }
}

// A humid gas whose dry part lies beyond that part's table, clamped in temperature there, takes that
// part on with its own cp, as the dry gas is taken, and the vapour with its own enthalpy. The dry
// part's pressure moves with the vapour's wherever the humidity is given as a vapour content, and
// the build before saw no clamp then: its balance, moved by the vapour alone, took humid carbon
// dioxide at -40 degC and humid ammonia into the failure line (and a supersaturated carbon dioxide
// to an outlet 80 K below the dry line's, once its walk was let settle), and heated humid hydrogen
// behind a valve to 797 degC. The clamp then seen from one trial to the next left each search's
// first trial read as the table stands: carbon dioxide at 100 % RH and -150 degC, which holds no
// vapour to speak of, ended 1.7 K and 0.9 % off its dry line. A trace of vapour now leaves the line
// the dry gas's; where steam makes up the stream (methane at 100 % and 400 degC), the outlet is
// near the steam line's.
TEST(LineFirstLaw, AHumidGasBeyondItsDryTableGoesOnAsItsParts) {
    struct Case {
        const char *medium, *kind, *humidity, *temperature, *pressure, *flow;
        std::vector<SlowLineFitting> fittings;
        bool steam;        // the reference is the steam line, not the dry gas's
        double dropShare;  // of the reference's drop, at most
        double outletK;    // from the reference's outlet, at most
    };
    const std::vector<SlowLineFitting> none;
    // Methane at 100 % RH and 400 degC is 98.7 % steam, but its dry part's share doubles within
    // 2 K there (the vapour's pressure follows the temperature, the dry part has what is left):
    // its searches behind the expansion meet their balances some tenths of a kelvin from the
    // steam line's.
    const Case cases[] = {
        {"CO2", "Relfukt", "50", "-40", "500", "10000", none, false, 0.001, 0.2},
        {"CO2", "Relfukt", "100", "-40", "500", "10000", kConeExpansionTee, false, 0.001, 0.2},
        {"CO2", "Relfukt", "100", "-150", "5000", "100000", kConeExpansionTee, false, 0.001, 0.2},
        {"H2", "Absfukt", "5", "350", "5000", "10000", kValveAndExpansion, false, 0.005, 0.2},
        {"NH3", "Absfukt", "5", "-40", "25000", "300000", kConeExpansionTee, false, 0.005, 0.2},
        {"NH3", "Spefukt", "3", "-40", "25000", "300000", none, false, 0.005, 0.2},
        {"CH4", "Relfukt", "100", "400", "25000", "100000", kConeExpansionTee, true, 0.1, 0.4},
    };
    auto run = [](const SlowLineRun& line, double& dropKpa, double& outletC) {
        Start();
        ASSERT_TRUE(PrepareSlowLineRun(line)) << line.what;
        Click("Runbutton");
        const std::vector<std::string> report = NewestReport();
        ASSERT_NE(report.back(), kFlowNote) << line.what;
        dropKpa = Number(report, "Pressurereduction (reversible+irreversible)__(kPa)= ");
        outletC = Number(report, "Outlettemperature______________________________(C)= ");
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.medium) + " " + c.kind + " " + c.humidity + " at " + c.temperature;
        SlowLineRun reference =
            CensusLine(what + ", dry", c.medium, "Relfukt", "0", c.temperature, c.pressure, c.flow, c.fittings);
        if (c.steam) reference.picks = {"ANG", "maxflowsort>kgh"};
        double humidDrop = 0, humidOutlet = 0, drop = 0, outlet = 0;
        run(CensusLine(what, c.medium, c.kind, c.humidity, c.temperature, c.pressure, c.flow, c.fittings), humidDrop,
            humidOutlet);
        run(reference, drop, outlet);
        EXPECT_NEAR(humidOutlet, outlet, c.outletK) << what;
        EXPECT_NEAR(humidDrop, drop, c.dropShare * drop) << what;
    }
}

}  // namespace
}  // namespace tubalyx::sweep
