// A gas speeds up as its pressure falls, and the force that accelerates it is part of the line's
// drop: the pressure-loss page against compressible pipe flow worked out in the test, Fanno flow and
// the isothermal gas equation of an ideal gas for the reported lines, and for gases in three pipes a
// march of the momentum and energy equations in fine pressure steps with the program's own
// properties. A flow beyond what the pipe passes is refused with a reason line that says where the
// gas reaches its speed of sound and between which flows the largest the line passes lies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pressure_loss/line_medium.h"
#include "pressure_loss/line_resistance.h"
#include "state/grid_rows.h"
#include "state/selections.h"
#include "sweep/gas_line_march.h"
#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"

namespace tubalyx::sweep {
namespace {

constexpr const char* kDropLabel = "Pressurereduction (reversible+irreversible)__(kPa)= ";
constexpr double kKelvin = 273.15;
constexpr double kRoughnessMm = 0.05;

std::string ToText(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", x);
    return text;
}

double Area(double diameter) { return std::numbers::pi * diameter * diameter / 4; }

// A line Run in English, the flow typed in kg/h; `isothermal` clicks the expansion mode over.
std::vector<std::string> RunLine(const std::string& steps, double flowKgh, bool isothermal) {
    Start();
    Steps("English Tryckf maxflowsort>kgh Dstorrahetmm=0.05 " + steps + " maxflowantal=" + ToText(flowKgh) +
          (isothermal ? " adiabat" : ""));
    Click("Runbutton");
    return NewestReport();
}

// The reason line above the failure line of a line that chokes: where, and the flows (kg/h) the
// line passes and does not.
struct ChokeReason {
    double passes = std::nan(""), chokes = std::nan("");
};

std::optional<ChokeReason> Refused(const std::vector<std::string>& report) {
    if (report.size() < 2 || report.back() != "NOTE! INPUT FALSE/FLOW TO BIG!") return std::nullopt;
    const std::string& reason = report[report.size() - 2];
    const std::string lead = "the gas reaches its speed of sound at ";
    if (!reason.starts_with(lead)) return std::nullopt;
    ChokeReason r;
    if (const auto at = reason.find("passes "); at != std::string::npos) r.passes = std::stod(reason.substr(at + 7));
    if (const auto at = reason.find("not "); at != std::string::npos) r.chokes = std::stod(reason.substr(at + 4));
    return r;
}

// --- An ideal gas of constant kappa and R with one friction factor: closed forms. ---------------

// Fanno flow: fL*/D from Mach number m to the speed of sound.
double FannoLength(double m, double kappa) {
    const double m2 = m * m;
    return (1 - m2) / (kappa * m2) + (kappa + 1) / (2 * kappa) * std::log((kappa + 1) * m2 / (2 + (kappa - 1) * m2));
}

struct IdealLine {
    double pressure, temperatureK, gasConstant, kappa, lambda, length, diameter;
    double Mach(double flowKgh) const {
        const double g = flowKgh / 3600 / Area(diameter);
        return g * gasConstant * temperatureK / pressure / std::sqrt(kappa * gasConstant * temperatureK);
    }
    // Pa; none where the pipe chokes.
    std::optional<double> FannoDrop(double flowKgh) const {
        const double m1 = Mach(flowKgh), target = FannoLength(m1, kappa) - lambda * length / diameter;
        if (target < 0) return std::nullopt;
        double lo = m1, hi = 1;
        for (int i = 0; i < 200; ++i) (FannoLength(0.5 * (lo + hi), kappa) > target ? lo : hi) = 0.5 * (lo + hi);
        const double m2 = 0.5 * (lo + hi), k = (kappa - 1) / 2;
        return pressure * (1 - m1 / m2 * std::sqrt((1 + k * m1 * m1) / (1 + k * m2 * m2)));
    }
    // p1^2 - p2^2 = rho1 v1^2 p1 [lambda L / D + 2 ln(p1 / p2)], on its subsonic side.
    std::optional<double> IsothermalDrop(double flowKgh) const {
        const double m = Mach(flowKgh), a = kappa * m * m;  // rho1 v1^2 / p1
        auto g = [&](double r) { return 1 - r * r - a * lambda * length / diameter + 2 * a * std::log(r); };
        double lo = std::sqrt(a), hi = 1;
        if (g(lo) < 0) return std::nullopt;
        for (int i = 0; i < 200; ++i) (g(0.5 * (lo + hi)) > 0 ? lo : hi) = 0.5 * (lo + hi);
        return pressure * (1 - 0.5 * (lo + hi));
    }
    double Largest(bool isothermal) const {
        double lo = 1, hi = 1e7;
        for (int i = 0; i < 100; ++i) {
            const double mid = std::sqrt(lo * hi);
            ((isothermal ? IsothermalDrop(mid) : FannoDrop(mid)) ? lo : hi) = mid;
        }
        return lo;
    }
};

// Air at the inlet of the lines: R 287.05 J/(kg K), kappa 1.4, and the Colebrook factor at
// the inlet's Reynolds number with the medium's viscosity there.
IdealLine Air(double pressurePa, double temperatureC, double length, double diameter, double flowKgh) {
    const double viscosity = LineMediumAt("LUF", pressurePa, temperatureC).viscosity;
    const double re = flowKgh / 3600 / Area(diameter) * diameter / viscosity;
    return {pressurePa,
            temperatureC + kKelvin,
            287.05,
            1.4,
            ColebrookFrictionFactor(kRoughnessMm, 1000 * diameter, re),
            length,
            diameter};
}

// The lines of the report: air at 20 degC and 600 kPa in 150 m of 50 mm, at 40 degC and 200 kPa in
// 40 m of 25 mm. The build before printed 359.33 kPa (isothermal 361.15) and 127.2 kPa, and computed
// the flows above the largest ones with outlets at 236 and 201 m/s.
TEST(AcceleratingGasLine, TheReportedLinesDropAsCompressibleFlowAndChokeWhereItDoes) {
    struct Case {
        const char* steps;
        double pressure, temperature, length, diameter, flowKgh;
        bool isothermal;
        double reportedDropKpa;  // the report's reference, kPa
    };
    const std::string first = "LUF abstryckantal=600 temp=20 matstrack=150 Dstorkallmm=50";
    const std::string second = "LUF abstryckantal=200 temp=40 matstrack=40 Dstorkallmm=25";
    const Case cases[] = {
        {first.c_str(), 6e5, 20, 150, 0.05, 1729.6, false, 381.4},
        {first.c_str(), 6e5, 20, 150, 0.05, 1729.6, true, 383.9},
        {second.c_str(), 2e5, 40, 40, 0.025, 174.9, false, 143.7},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> report = RunLine(c.steps, c.flowKgh, c.isothermal);
        const double drop = 1000 * ReportNumber(report, kDropLabel);
        const IdealLine ideal = Air(c.pressure, c.temperature, c.length, c.diameter, c.flowKgh);
        const double reference = *(c.isothermal ? ideal.IsothermalDrop(c.flowKgh) : ideal.FannoDrop(c.flowKgh));
        EXPECT_NEAR(drop, reference, 0.01 * reference) << c.steps << (c.isothermal ? " isothermal" : "");
        EXPECT_NEAR(drop, 1000 * c.reportedDropKpa, 0.01 * 1000 * c.reportedDropKpa) << c.steps;
    }
    // Above the largest flow (the report's: about 1817 kg/h adiabatic, 1810 isothermal, and some 178
    // kg/h for the second line) the line is refused with its reason, its flows within 2 %.
    const struct {
        const char* steps;
        double pressure, temperature, length, diameter, flowKgh;
        bool isothermal;
    } refused[] = {
        {first.c_str(), 6e5, 20, 150, 0.05, 1875.3, false},
        {first.c_str(), 6e5, 20, 150, 0.05, 1850, true},
        {second.c_str(), 2e5, 40, 40, 0.025, 183.8, false},
    };
    for (const auto& c : refused) {
        const std::optional<ChokeReason> reason = Refused(RunLine(c.steps, c.flowKgh, c.isothermal));
        ASSERT_TRUE(reason) << c.steps << " at " << c.flowKgh;
        const double largest = Air(c.pressure, c.temperature, c.length, c.diameter, c.flowKgh).Largest(c.isothermal);
        EXPECT_NEAR(reason->passes, largest, 0.02 * largest) << c.steps << " at " << c.flowKgh;
        EXPECT_LT(reason->passes, reason->chokes) << c.steps;
        EXPECT_LE(reason->chokes, c.flowKgh) << c.steps;
        // The flow it says it passes computes.
        EXPECT_FALSE(Refused(RunLine(c.steps, reason->passes, c.isothermal))) << c.steps << " at " << reason->passes;
    }
    // The reason in the three languages, its figures filled in.
    for (const auto& [language, lead] :
         {std::pair{"Svenska", "gasen når sin ljudhastighet vid "}, std::pair{"Deutsch", "das Gas erreicht bei "}}) {
        Start();
        Steps(std::string(language) + " Tryckf " + first + " maxflowsort>kgh Dstorrahetmm=0.05 maxflowantal=1875.3");
        Click("Runbutton");
        const std::vector<std::string> report = NewestReport();
        ASSERT_GE(report.size(), 2u);
        EXPECT_TRUE(report[report.size() - 2].starts_with(lead)) << report[report.size() - 2];
        EXPECT_NE(report[report.size() - 2].find(" kg/h"), std::string::npos) << language;
    }
}

// Air, nitrogen, methane, superheated steam and natural gas in a short narrow pipe, a long wide one
// and at low pressure, at half to 95 % of the largest flow the march passes, in both modes: the drop
// within 1 % of the march's, and 3 % above that flow refused with its reason (its flows within 2 %).
TEST(AcceleratingGasLine, GasesInThreePipesDropAsTheMarchOfTheirMomentumAndEnergy) {
    struct Gas {
        const char* item;  // the medium's menu item
        double temperature;
    };
    const Gas gases[] = {{"LUF", 20}, {"N2", 20}, {"CH4", 20}, {"ANG", 300}, {"Naturgas", 20}};
    struct Pipe {
        const char* what;
        double pressureKpa, length, diameterMm;
    };
    const Pipe pipes[] = {
        {"short and narrow", 1000, 10, 25}, {"long and wide", 2000, 500, 200}, {"low pressure", 150, 50, 100}};
    for (const Gas& gas : gases) {
        for (const Pipe& pipe : pipes) {
            const std::string steps = std::string(gas.item) + " abstryckantal=" + ToText(pipe.pressureKpa) +
                                      " temp=" + ToText(gas.temperature) + " matstrack=" + ToText(pipe.length) +
                                      " Dstorkallmm=" + ToText(pipe.diameterMm);
            for (const bool isothermal : {false, true}) {
                const std::string what = steps + (isothermal ? " isothermal" : " adiabatic");
                // The medium as the Run sets it up, for the march.
                RunLine(steps, 1, isothermal);
                const GasLineMarch march(MediumCode, 1000 * pipe.pressureKpa, gas.temperature, pipe.length,
                                         0.001 * pipe.diameterMm, kRoughnessMm, isothermal);
                const double largest = march.Largest(200);
                for (const double share : {0.5, 0.8, 0.9, 0.95}) {
                    const double flow = share * largest;
                    const std::optional<double> outlet = march.March(flow, 1000).outletPressure;
                    ASSERT_TRUE(outlet) << what << " at " << flow;
                    const double reference = 1000 * pipe.pressureKpa - *outlet;
                    const double drop = 1000 * ReportNumber(RunLine(steps, flow, isothermal), kDropLabel);
                    EXPECT_NEAR(drop, reference, 0.01 * reference) << what << " at " << share;
                }
                const std::optional<ChokeReason> reason = Refused(RunLine(steps, 1.03 * largest, isothermal));
                ASSERT_TRUE(reason) << what;
                EXPECT_GT(reason->chokes, 0.98 * largest) << what;
                EXPECT_LT(reason->passes, 1.02 * largest) << what;
            }
        }
    }
}

// --- Lines with fittings against the march, each fitting's loss where it arises. -----------------

// A fitting of a line: the menu item, its cells, and how the march takes it (its zeta as the page
// prints it, read back from the grid).
struct LineFitting {
    SlowLineFitting placed;
    MarchFitting marched;
};

bool Computes(const std::vector<std::string>& report) {
    return !report.empty() && report.back() != "NOTE! INPUT FALSE/FLOW TO BIG!";
}

// The fitting's zeta as the page prints it after a Run that computes, or none.
std::optional<double> PrintedZeta(const std::vector<std::string>& report) {
    if (!Computes(report)) return std::nullopt;
    return std::stod(Form1().Motstandgrid.Cell(1, kZetaRow));
}

// A line Run with the fitting placed in column 1 (none where `fitting` is empty).
std::vector<std::string> RunFittedLine(const std::string& steps, double flowKgh, bool isothermal,
                                       const std::optional<LineFitting>& fitting) {
    Start();
    Steps("English Tryckf maxflowsort>kgh Dstorrahetmm=0.05 " + steps + " maxflowantal=" + ToText(flowKgh) +
          (isothermal ? " adiabat" : ""));
    if (fitting) {
        EXPECT_TRUE(PlaceFittings({fitting->placed})) << steps;
    }
    Click("Runbutton");
    return NewestReport();
}

constexpr const char* kOutletPressureLabel = "Outletpress. (BarA)=";

// The printed outlet pressure, Pa (its line gives kPa last).
double OutletPressure(const std::vector<std::string>& report) {
    return 1000 * PrintedAfter(report, kOutletPressureLabel).value;
}

// The march of the line as the Run sets up its medium, with the fitting's printed zeta (read at a
// tenth of `flowKgh`, where the line computes).
GasLineMarch MarchOf(const std::string& steps, double pressurePa, double temperatureC, double length, double diameter,
                     bool isothermal, std::optional<LineFitting> fitting, double flowKgh) {
    const std::vector<std::string> report = RunFittedLine(steps, 0.1 * flowKgh, isothermal, fitting);
    std::vector<MarchFitting> marched;
    if (fitting) {
        const std::optional<double> zeta = PrintedZeta(report);
        EXPECT_TRUE(zeta) << steps;
        fitting->marched.zeta = zeta.value_or(0.0);
        marched.push_back(fitting->marched);
    }
    return GasLineMarch(MediumCode, pressurePa, temperatureC, length, diameter, kRoughnessMm, isothermal, marched);
}

// The lines of the report that the build before refused at their fitting, the loss of a widening
// or a division taken at the narrow pipe's velocity before it, which alone brought the gas to its
// speed of sound there: air at 40 degC and 3000 kPa in 10 m of DN 80 through a dividing tee whose
// branch takes 30 % on at 5 m, at 101 236 kg/h ("passes 1.0022E5"), and air at 0 degC and 3000 kPa
// in 10 m of DN 200 through a 30 degree cone to three times the diameter at 3 m, at 955 319 kg/h.
// The march passes some 107 200 and 1 016 000 kg/h: both compute, their outlets within 2 % of the
// march's, and at 1.02 times the march's largest flow they are refused.
TEST(AcceleratingGasLine, ALineIsNotRefusedAtTheWideningOrDivisionItsFlowPasses) {
    using enum MarchFitting::Kind;
    const struct {
        const char* steps;
        double pressure, temperature, length, diameter, flowKgh;
        LineFitting fitting;
    } cases[] = {
        {"LUF abstryckantal=3000 temp=40 matstrack=10 Dstorkallmm=80",
         3e6,
         40,
         10,
         0.08,
         101236,
         {{1, "Utfldefrnhuvudledning1", {{3, "5"}, {6, "30"}}}, {DividingTee, 5, 0, 0, 0.3}}},
        {"LUF abstryckantal=3000 temp=0 matstrack=10 Dstorkallmm=200",
         3e6,
         0,
         10,
         0.2,
         955319,
         {{1, "Uppkoning13Dvalfrikontoppvinkel1", {{3, "3"}, {6, "30"}}}, {Widening, 3, 0, 0.6, 1}}},
    };
    for (const auto& c : cases) {
        const GasLineMarch march =
            MarchOf(c.steps, c.pressure, c.temperature, c.length, c.diameter, false, c.fitting, c.flowKgh);
        const std::optional<double> reference = march.March(c.flowKgh, 1000).outletPressure;
        ASSERT_TRUE(reference) << c.steps << ": the march passes the flow";
        const std::vector<std::string> report = RunFittedLine(c.steps, c.flowKgh, false, c.fitting);
        ASSERT_TRUE(Computes(report)) << c.steps << ": " << report[report.size() - 2];
        EXPECT_NEAR(OutletPressure(report), *reference, 0.02 * *reference) << c.steps;
        const double largest = march.Largest(300);
        EXPECT_GT(largest, c.flowKgh) << c.steps;
        EXPECT_FALSE(Computes(RunFittedLine(c.steps, 1.02 * largest, false, c.fitting))) << c.steps;
    }
}

// Air, methane and carbon dioxide in 10 m of DN 50 at 1000 kPa, plain and through a bend, a cone to
// three times the diameter, a sudden widening to 1.5 times it, a sudden narrowing to 0.8 times it, a
// dividing tee whose branch takes 30 % on and a combining tee whose branch brings 60 %, in both
// modes, at 0.3 to 0.98 of the largest flow their march passes: each computes, its outlet within
// 2 % of the march's; and at 1.02 times that flow each is refused. The build before refused lines
// at the widenings and the dividing tee below their march's largest flow, and passed lines with a
// bend beyond it.
TEST(AcceleratingGasLine, FittedLinesComputeBelowTheirChokeAndAreRefusedBeyondIt) {
    using enum MarchFitting::Kind;
    const std::pair<const char*, double> gases[] = {{"LUF", 20}, {"CH4", 20}, {"CO2", 50}};
    const std::optional<LineFitting> fittings[] = {
        std::nullopt,
        LineFitting{{1, "Bjradie1D2", {{3, "5"}}}, {InPipe, 5}},
        LineFitting{{1, "Uppkoning13Dvalfrikontoppvinkel1", {{3, "3"}, {6, "30"}}}, {Widening, 3, 0, 0.15}},
        LineFitting{{1, "PltsligrrdiameterkningKontoppvinkel180grader1", {{3, "5"}, {6, "75"}}},
                    {Widening, 5, 0, 0.075}},
        LineFitting{{1, "PltsligrrdiameterminskningKontoppvinkel180grader1", {{3, "5"}, {6, "40"}}},
                    {Narrowing, 5, 0, 0.04}},
        LineFitting{{1, "Utfldefrnhuvudledning1", {{3, "5"}, {6, "30"}}}, {DividingTee, 5, 0, 0, 0.3}},
        LineFitting{{1, "Infldetillhuvudledning1", {{3, "5"}, {6, "60"}}}, {CombiningTee, 5, 0, 0, 0.6}},
    };
    for (const auto& [gas, temperature] : gases) {
        const std::string steps =
            std::string(gas) + " abstryckantal=1000 temp=" + ToText(temperature) + " matstrack=10 Dstorkallmm=50";
        for (const std::optional<LineFitting>& fitting : fittings) {
            for (const bool isothermal : {false, true}) {
                const std::string what = steps + (fitting ? std::string(" ") + fitting->placed.item : "") +
                                         (isothermal ? " isothermal" : " adiabatic");
                const GasLineMarch march = MarchOf(steps, 1e6, temperature, 10, 0.05, isothermal, fitting, 3000);
                const double largest = march.Largest(300);
                for (const double share : {0.3, 0.6, 0.9, 0.98}) {
                    const std::vector<std::string> report = RunFittedLine(steps, share * largest, isothermal, fitting);
                    ASSERT_TRUE(Computes(report)) << what << " at " << share << ": " << report[report.size() - 2];
                    // Near the choke the outlet falls steeply with the flow: its pressure is weighed
                    // below 0.9 of it.
                    if (share > 0.9) continue;
                    const std::optional<double> reference = march.March(share * largest, 1000).outletPressure;
                    ASSERT_TRUE(reference) << what << " at " << share;
                    EXPECT_NEAR(OutletPressure(report), *reference, 0.02 * *reference) << what << " at " << share;
                }
                EXPECT_FALSE(Computes(RunFittedLine(steps, 1.02 * largest, isothermal, fitting))) << what;
            }
        }
    }
}

}  // namespace
}  // namespace tubalyx::sweep
