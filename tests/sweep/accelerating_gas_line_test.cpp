// A gas speeds up as its pressure falls, and the force that accelerates it is part of the line's
// drop: the pressure-loss page against compressible pipe flow worked out in the test, Fanno flow and
// the isothermal gas equation of an ideal gas for the reported lines, and for gases in three pipes a
// march of the momentum and energy equations in fine pressure steps with the program's own
// properties. A flow beyond what the pipe passes is refused with a reason line that says where the
// gas reaches its speed of sound and between which flows the largest the line passes lies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "media/property_work.h"
#include "pressure_loss/line_medium.h"
#include "pressure_loss/line_resistance.h"
#include "pressure_loss/line_walk.h"
#include "state/grid_rows.h"
#include "state/selections.h"
#include "sweep/gas_line_march.h"
#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"

namespace tubalyx::sweep {
namespace {

constexpr const char* kDropLabel = "Pressurereduction (reversible+irreversible)__(kPa)= ";
constexpr const char* kOutletTemperatureLabel = "Outlettemperature______________________________(C)= ";
constexpr double kKelvin = 273.15;
constexpr double kRoughnessMm = 0.05;

std::string ToText(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", x);
    return text;
}

double Area(double diameter) { return std::numbers::pi * diameter * diameter / 4; }

// A line Run in `language`, the flow typed in kg/h as `flowText`, through `fittings`; `isothermal`
// clicks the expansion mode over.
std::vector<std::string> RunLineTyped(const std::string& steps, const std::string& flowText, bool isothermal,
                                      const std::vector<SlowLineFitting>& fittings = {},
                                      const std::string& language = "English") {
    Start();
    Steps(language + " Tryckf maxflowsort>kgh Dstorrahetmm=0.05 " + steps + " maxflowantal=" + flowText +
          (isothermal ? " adiabat" : ""));
    EXPECT_TRUE(PlaceFittings(fittings)) << steps;
    Click("Runbutton");
    return NewestReport();
}

std::vector<std::string> RunLine(const std::string& steps, double flowKgh, bool isothermal) {
    return RunLineTyped(steps, ToText(flowKgh), isothermal);
}

// The reason line above the failure line of a line that chokes, in English: the largest flow (kg/h)
// the line passes as the reason writes it, and the flow typed.
struct ChokeReason {
    std::string passesText;
    double passes = std::nan(""), typed = std::nan("");
};

std::optional<ChokeReason> Refused(const std::vector<std::string>& report) {
    if (report.size() < 2 || report.back() != "NOTE! INPUT FALSE/FLOW TO BIG!") return std::nullopt;
    const std::string& reason = report[report.size() - 2];
    if (!reason.starts_with("the gas reaches its speed of sound at ")) return std::nullopt;
    ChokeReason r;
    const std::string most = "passes at most ";
    if (const auto at = reason.find(most); at != std::string::npos) {
        r.passesText = reason.substr(at + most.size(), reason.find(' ', at + most.size()) - at - most.size());
        r.passes = std::stod(r.passesText);
    }
    if (const auto at = reason.find(" kg/h ("); at != std::string::npos) r.typed = std::stod(reason.substr(at + 7));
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
        EXPECT_LT(reason->passes, c.flowKgh) << c.steps;
        EXPECT_EQ(reason->typed, c.flowKgh) << c.steps;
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

// The lines of the largest-flow search: hydrogen at 20 degC and 1000 kPa in 2000 m of DN 200 (the
// build before named 8266.7 kg/h, refused when typed), humid natural gas at 100 % RH, 200 degC and
// 3000 kPa in 40 m of DN 100 (1.6 s a Run before), the air line above, and humid methane at 3 g/kg,
// 400 degC and 25 MPa in 100 m of DN 100 through a 40 degree cone to 80 mm at 20 m, a 1:3 expander
// at 60 m and a joining tee at 90 m, at 300 t/h. The methane was named with a bracket before: its
// walks that choke in the narrow pipe estimate 173.3, 193.2 and 198.0 t/h at 300, 228 and 202.4 t/h,
// each short of its choke, and the search's walks aimed below them passed at 200 000 units each
// ("passes 1.9734E5 kg/h but not 1.9765E5 kg/h", the walks just above 1.9734E5 refused as
// unsettled, their fitting's state, taken once a pass, counted as doubling with the segments); the
// secant of the walks that choke there closes in from above, and it names 1.9857E5 kg/h, which
// computes (17 910 kPa), where 1.987E5 is refused. The same methane dry, at 200 and 220 t/h: its
// walks that pass within 2 % below its choke refine the narrow pipe to 128 or 256 segments and cost
// more than a trial may spend, where those that choke cost a fiftieth; the build before gave them up
// one after another and named "1.8654E5 but not 2E5" and "1.9079E5 but not 1.9865E5", where 198 570
// kg/h computes. The flow named, typed as the reason writes it, computes; a thousandth more is
// refused; the reason gives the flow typed, and reads the same in the three languages with the same
// figures.
TEST(AcceleratingGasLine, TheFlowAChokedLineIsSaidToPassComputesWhenTypedAndAThousandthMoreChokes) {
    struct Case {
        const char* what;
        const char* steps;
        const char* typed;  // kg/h
        std::vector<SlowLineFitting> fittings;
    };
    constexpr const char* kDryMethane = "CH4 abstryckantal=25000 temp=400 matstrack=100 Dstorkallmm=100";
    const Case cases[] = {
        {"hydrogen", "H2 abstryckantal=1000 temp=20 matstrack=2000 Dstorkallmm=200", "17714.7", {}},
        {"humid natural gas",
         "Naturgas Relfukt relabsspecfukt=100 abstryckantal=3000 temp=200 matstrack=40 Dstorkallmm=100",
         "64446",
         {}},
        {"air", "LUF abstryckantal=600 temp=20 matstrack=150 Dstorkallmm=50", "1875.3", {}},
        {"humid methane through a cone, an expander and a tee",
         "CH4 Spefukt relabsspecfukt=3 abstryckantal=25000 temp=400 matstrack=100 Dstorkallmm=100", "300000",
         kConeExpansionTee},
        {"dry methane through a cone, an expander and a tee, 200 t/h", kDryMethane, "200000", kConeExpansionTee},
        {"dry methane through a cone, an expander and a tee, 220 t/h", kDryMethane, "220000", kConeExpansionTee},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> report = RunLineTyped(c.steps, c.typed, false, c.fittings);
        const std::optional<ChokeReason> reason = Refused(report);
        ASSERT_TRUE(reason) << c.what << ": " << (report.empty() ? "" : report.back());
        ASSERT_FALSE(reason->passesText.empty()) << c.what << ": " << report[report.size() - 2];
        // The flow typed, as the report writes its numbers (five digits).
        EXPECT_NEAR(reason->typed, std::stod(c.typed), 5e-5 * std::stod(c.typed)) << c.what;
        EXPECT_LT(reason->passes, reason->typed) << c.what;
        // The flow named, typed as written, computes: the drop line is there and no failure line.
        const std::vector<std::string> named = RunLineTyped(c.steps, reason->passesText, false, c.fittings);
        EXPECT_FALSE(Refused(named)) << c.what << " at " << reason->passesText << ": " << named.back();
        EXPECT_TRUE(Holds(named, kDropLabel)) << c.what << " at " << reason->passesText;
        // A thousandth more chokes.
        const std::string more = ToText(1.001 * reason->passes);
        EXPECT_TRUE(Refused(RunLineTyped(c.steps, more, false, c.fittings))) << c.what << " at " << more;

        // The reason in the three languages, with the figures the English one gives.
        const std::string& english = report[report.size() - 2];
        const std::string at = "speed of sound at ";
        const std::string where =
            english.substr(english.find(at) + at.size(), english.find(" m:") - english.find(at) - at.size());
        const std::string typed =
            english.substr(english.find(" kg/h (") + 7, english.find(" kg/h typed") - english.find(" kg/h (") - 7);
        const std::string& passes = reason->passesText;
        EXPECT_EQ(english, "the gas reaches its speed of sound at " + where +
                               " m: from this inlet state the line passes at most " + passes + " kg/h (" + typed +
                               " kg/h typed)")
            << c.what;
        const std::pair<const char*, std::string> languages[] = {
            {"Svenska", "gasen når sin ljudhastighet vid " + where +
                            " m: från detta inloppstillstånd klarar ledningen högst " + passes + " kg/h (" + typed +
                            " kg/h angivet)"},
            {"Deutsch", "das Gas erreicht bei " + where +
                            " m seine Schallgeschwindigkeit: aus diesem Eintrittszustand lässt die Leitung höchstens " +
                            passes + " kg/h durch (" + typed + " kg/h eingegeben)"},
        };
        for (const auto& [language, expected] : languages) {
            const std::vector<std::string> other = RunLineTyped(c.steps, c.typed, false, c.fittings, language);
            ASSERT_GE(other.size(), 2u) << c.what << " " << language;
            EXPECT_EQ(other[other.size() - 2], expected) << c.what << " " << language;
        }
    }
}

// Lines whose walks close below the flow they pass refine deep, their states beyond their tables,
// so that the search's bounds end it before its bracket closes: dry ammonia at 20 degC and 1000 kPa
// in 150 m of 50 mm at 2500 kg/h, 1.03 times the flow it passes, its walks near it refused as
// unsettled or passing by turns (2424.3 kg/h computes, 2424.0 does not settle). (At 3620.85 kg/h its
// search now closes: "passes at most 2424.3 kg/h". Humid methane at 3 g/kg, 400 degC and 25 MPa
// through a cone, an expander and a tee was here: 1.8138E5 kg/h named three builds before, where
// 1.001 times it computed too; 1.9649E5 two builds before, refused at the expander, its loss taken
// in the narrow pipe before it; "1.9734E5 but not 1.9765E5" the build before. It is named a flow
// that computes now: TheFlowAChokedLineIsSaidToPass..., above.) The reason names the flow that
// passes, which computes when typed, and the flow that does not, which is refused; the build
// before named the bracket of its own search.
TEST(AcceleratingGasLine, WhereTheSearchsBoundsEndItTheReasonNamesAFlowThatPassesAndOneThatDoesNot) {
    struct Case {
        const char* steps;
        const char* typed;  // kg/h
        std::vector<SlowLineFitting> fittings;
    };
    const Case cases[] = {
        {"NH3 abstryckantal=1000 temp=20 matstrack=150 Dstorkallmm=50", "2500", {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> report = RunLineTyped(c.steps, c.typed, false, c.fittings);
        ASSERT_GE(report.size(), 2u) << c.steps;
        const std::string& reason = report[report.size() - 2];
        const std::string lead = "from this inlet state the line passes ", but = " kg/h but not ";
        const auto at = reason.find(lead), middle = reason.find(but);
        ASSERT_NE(at, std::string::npos) << reason;
        ASSERT_NE(middle, std::string::npos) << reason;
        const std::string passes = reason.substr(at + lead.size(), middle - at - lead.size());
        const std::string chokes = reason.substr(middle + but.size(), reason.rfind(" kg/h") - middle - but.size());
        EXPECT_LT(std::stod(passes), std::stod(chokes)) << reason;
        const std::vector<std::string> named = RunLineTyped(c.steps, passes, false, c.fittings);
        EXPECT_TRUE(Holds(named, kDropLabel)) << passes << ": " << named.back();
        // Refused, whichever check of the walk refuses it.
        EXPECT_EQ(RunLineTyped(c.steps, chokes, false, c.fittings).back(), "NOTE! INPUT FALSE/FLOW TO BIG!") << chokes;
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
                EXPECT_GT(reason->passes, 0.98 * largest) << what;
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

// --- Lines close below their choke. ------------------------------------------------------------

// The largest flow (kg/h) the program names for the line through `fitting`: a Run at `aboveKgh`,
// beyond it, is refused with it; where its search leaves a bracket, the flow that passes.
double NamedLargestFlow(const std::string& steps, double aboveKgh, bool isothermal,
                        const std::optional<LineFitting>& fitting) {
    const std::vector<std::string> report = RunFittedLine(steps, aboveKgh, isothermal, fitting);
    const std::optional<ChokeReason> reason = Refused(report);
    if (!reason) return std::nan("");
    if (!std::isnan(reason->passes)) return reason->passes;
    const std::string& text = report[report.size() - 2];
    const std::string lead = "the line passes ";
    const auto at = text.find(lead);
    return at == std::string::npos ? std::nan("") : std::stod(text.substr(at + lead.size()));
}

// Near its choke a gas line's outlet pressure falls ever more steeply with its flow (without bound
// at the choke): two calculations whose chokes lie a tenth of a percent apart differ there by
// percents. The walk's outlet is weighed against the march's as a flow: the flow at which the march
// ends at the walk's outlet pressure (kg/h), searched up to the largest it passes, lies within
// kNearChokeFlowShare of the flow typed (a quarter of the 2 % within which the flows a choked line is
// said to pass lie).
constexpr double kNearChokeFlowShare = 0.005;

double MarchedFlowFor(const GasLineMarch& march, double outletPa, double flowKgh, double largestKgh, int steps) {
    double lo = (1 - 2 * kNearChokeFlowShare) * flowKgh,
           hi = std::fmin((1 + 2 * kNearChokeFlowShare) * flowKgh, largestKgh);
    for (int i = 0; i < 8; ++i) {
        const double mid = 0.5 * (lo + hi);
        const std::optional<double> outlet = march.March(mid, steps).outletPressure;
        (outlet && *outlet > outletPa ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// degC: where the stream of `flowKgh` kg/h through a pipe of `diameter` m holds at `pressure` Pa the
// energy 1000 h + v^2/2 it had at the inlet (`inletPa`, `inletC`), by secant steps from `start`: the
// adiabatic line's outlet temperature there.
double EnergyBalancedTemperature(const MarchMedium& medium, double inletPa, double inletC, double diameter,
                                 double flowKgh, double pressure, double start) {
    const double g = flowKgh / 3600 / Area(diameter);
    const auto energy = [&](double p, double t) {
        const LineMediumProperties m = medium(p, t);
        return 1000 * m.enthalpy + g * g / (2 * m.density * m.density);
    };
    const double target = energy(inletPa, inletC);
    double a = start, b = start - 0.5, fa = energy(pressure, a) - target, fb = energy(pressure, b) - target;
    for (int i = 0; i < 40 && std::fabs(b - a) > 1e-8 && fb != fa; ++i) {
        const double c = b - fb * (b - a) / (fb - fa);
        a = b;
        fa = fb;
        b = c;
        fb = energy(pressure, b) - target;
    }
    return b;
}

// Air, dry, isothermal and past a bend halfway, humid argon and methane with 3 g/kg in 40 m of DN
// 100 and 150 m of 50 mm, and the humid natural gas of the benchmark (100 % RH, 200 degC, 3000 kPa,
// 40 m of DN 100), at 0.95 to 0.9995 of the largest flow the program names for them: each computes,
// its outlet within the march's 2 % at 0.95 and above that the march's at a flow within 0.5 % of
// the one typed, its outlet temperature the one at which the stream holds its inlet's energy at the
// printed outlet pressure, its drop within twice its settling of the walk refined until its drop
// changes by a tenth of that (where that costs little), and its Run within 300 000 units of work.
// The build before refined the natural gas's stretch to 16 384 segments even, 4.3 million units at
// 63 813 kg/h (0.9998), and printed outlets up to 2.6 K warmer than its energy allows.
TEST(AcceleratingGasLine, ALineCloseBelowItsChokeComputesAsItsMarchAndItsUnboundedWalk) {
    using enum MarchFitting::Kind;
    struct Case {
        const char* what;
        std::string steps;
        double pressure, temperature, length, diameter;
        bool isothermal, unbounded;
        std::optional<LineFitting> fitting;
    };
    const std::string air = "LUF abstryckantal=600 temp=40 matstrack=40 Dstorkallmm=100";
    const Case cases[] = {
        {"humid natural gas",
         "Naturgas Relfukt relabsspecfukt=100 abstryckantal=3000 temp=200 matstrack=40 Dstorkallmm=100", 3e6, 200, 40,
         0.1, false, false, std::nullopt},
        {"air", air, 6e5, 40, 40, 0.1, false, true, std::nullopt},
        {"air, isothermal", air, 6e5, 40, 40, 0.1, true, true, std::nullopt},
        {"air past a bend", air, 6e5, 40, 40, 0.1, false, true,
         LineFitting{{1, "Bjradie1D2", {{3, "20"}}}, {InPipe, 20}}},
        {"humid argon", "AR Relfukt relabsspecfukt=60 abstryckantal=600 temp=40 matstrack=40 Dstorkallmm=100", 6e5, 40,
         40, 0.1, false, true, std::nullopt},
        {"methane, 3 g/kg", "CH4 Spefukt relabsspecfukt=3 abstryckantal=1000 temp=20 matstrack=150 Dstorkallmm=50", 1e6,
         20, 150, 0.05, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        const GasLineMarch march =
            MarchOf(c.steps, c.pressure, c.temperature, c.length, c.diameter, c.isothermal, c.fitting, 1000);
        const MarchMedium medium = ProgramMedium(MediumCode, c.pressure, c.temperature);
        const double marchLargest = march.Largest(200);
        const double named = NamedLargestFlow(c.steps, 1.05 * marchLargest, c.isothermal, c.fitting);
        ASSERT_FALSE(std::isnan(named)) << c.what;
        for (const double share : {0.95, 0.99, 0.999, 0.9995}) {
            const std::string what = std::string(c.what) + " at " + ToText(share);
            const double flow = share * named;
            const std::uint64_t before = PropertyWork;
            const std::vector<std::string> report = RunFittedLine(c.steps, flow, c.isothermal, c.fitting);
            EXPECT_LE(PropertyWork - before, 300'000u) << what;
            ASSERT_TRUE(Holds(report, kDropLabel)) << what << ": " << report.back();
            const double outlet = OutletPressure(report);
            if (share <= 0.95) {
                const std::optional<double> marched = march.March(flow, 400).outletPressure;
                ASSERT_TRUE(marched) << what;
                EXPECT_NEAR(outlet, *marched, 0.02 * *marched) << what;
            } else {
                EXPECT_NEAR(MarchedFlowFor(march, outlet, flow, marchLargest, 400), flow, kNearChokeFlowShare * flow)
                    << what;
            }
            if (!c.isothermal) {
                const PrintedValue t = PrintedAfter(report, kOutletTemperatureLabel);
                EXPECT_NEAR(
                    t.value,
                    EnergyBalancedTemperature(medium, c.pressure, c.temperature, c.diameter, flow, outlet, t.value),
                    0.02 + t.half)
                    << what;
            }
            if (c.unbounded) {
                const double drop = 1000 * ReportNumber(report, kDropLabel);
                CalculatePressureLossLine(nullptr, false,
                                          {.settledShare = kStretchSettledShare / 10, .segmentLimit = 1 << 20});
                EXPECT_NEAR(drop, LineTotalDrop, 2 * kStretchSettledShare * LineTotalDrop) << what;
            }
        }
    }
}

// Methane above its tables' last column (226.85 degC), where its enthalpy table gives the edge's
// enthalpy at any temperature: with 3 g/kg of water and dry, at 400 degC and 25 MPa in 100 m of
// DN 100 through the cone, the expander and the tee, at 0.6 and 0.9 of the largest flow the march
// passes (its gas going on with the cp at the edge), the drop within 1 % of the march's and the
// outlet within 2 K of its; the humid one named a flow within 1.5 % of the march's largest. A march
// that took the table's flat enthalpy paid its rise with the pressure out of the water's heat
// alone: its gas cooled into the table (221 degC) and passed 237 t/h, 20 % more.
TEST(AcceleratingGasLine, MethaneAboveItsTablesDropsAsTheMarchOfItsMomentumAndEnergy) {
    using enum MarchFitting::Kind;
    for (const std::string humidity : {"Spefukt relabsspecfukt=3 ", ""}) {
        const std::string steps = "CH4 " + humidity + "abstryckantal=25000 temp=400 matstrack=100 Dstorkallmm=100";
        ASSERT_TRUE(Computes(RunLineTyped(steps, "100000", false, kConeExpansionTee))) << steps;
        double zeta[3];
        for (int i = 0; i < 3; ++i) zeta[i] = std::stod(Form1().Motstandgrid.Cell(i + 1, kZetaRow));
        const GasLineMarch march(
            MediumCode, 25e6, 400, 100, 0.1, kRoughnessMm, false,
            {{Narrowing, 20, zeta[0], 0.08}, {Widening, 60, zeta[1], 0.24}, {CombiningTee, 90, zeta[2], 0, 0.2}});
        const double largest = march.Largest(200, 1e-3);
        for (const double share : {0.6, 0.9}) {
            const std::string what = steps + " at " + ToText(share);
            const GasLineMarch::Outcome marched = march.March(share * largest, 400);
            ASSERT_TRUE(marched.outletPressure) << what;
            const std::vector<std::string> report =
                RunLineTyped(steps, ToText(share * largest), false, kConeExpansionTee);
            ASSERT_TRUE(Holds(report, kDropLabel)) << what << ": " << report.back();
            const double drop = 25e6 - *marched.outletPressure;
            EXPECT_NEAR(1000 * ReportNumber(report, kDropLabel), drop, 0.01 * drop) << what;
            EXPECT_NEAR(PrintedAfter(report, kOutletTemperatureLabel).value, marched.outletTemperature, 2.0) << what;
        }
        if (humidity.empty()) continue;
        const std::optional<ChokeReason> reason =
            Refused(RunLineTyped(steps, ToText(1.05 * largest), false, kConeExpansionTee));
        ASSERT_TRUE(reason) << steps;
        EXPECT_NEAR(reason->passes, largest, 0.015 * largest) << steps;
    }
}

// The walk cuts a stretch into segments shortened toward its end only where its gas comes close to
// its speed of sound there: air in three pipes (its share of the stretch's resistance left to sound
// at 0.5 and 0.9 of the flow named for it as Fanno flow gives it, within 3 %), hydrogen, humid
// natural gas and carbon dioxide with 3 g/kg, and air through a sudden narrowing and past a bend, in
// both modes. At 0.5 and 0.9 of the largest flow the program names each leaves at least 1/r^2 - 1 of
// its resistance (Fanno flow's least, 0.23 at 0.9) and is walked in even segments, as before; at 0.999
// it leaves less than kSteepEndShare and is cut so, and so does a plain line at 0.99 (behind a
// fitting the last stretch is further from its own choke than the line from its).
TEST(AcceleratingGasLine, OnlyAStretchEndingCloseToItsSpeedOfSoundIsCutShorterTowardItsEnd) {
    using enum MarchFitting::Kind;
    // Air's pipe at 20 degC, for Fanno flow.
    struct AirPipe {
        double pressure, length, diameter;
    };
    struct Case {
        std::string steps;
        double aboveKgh;  // a flow the line does not pass
        std::optional<LineFitting> fitting;
        std::optional<AirPipe> air;
    };
    const auto air = [](double pressure, double length, double diameter) {
        return std::optional<AirPipe>({pressure, length, diameter});
    };
    const std::string shortAir = "LUF abstryckantal=1000 temp=20 matstrack=10 Dstorkallmm=50";
    const Case cases[] = {
        {"LUF abstryckantal=600 temp=20 matstrack=40 Dstorkallmm=100", 30000, std::nullopt, air(6e5, 40, 0.1)},
        {shortAir, 20000, std::nullopt, air(1e6, 10, 0.05)},
        {"LUF abstryckantal=1000 temp=20 matstrack=150 Dstorkallmm=50", 5000, std::nullopt, air(1e6, 150, 0.05)},
        {"H2 abstryckantal=1000 temp=20 matstrack=10 Dstorkallmm=50", 10000, std::nullopt, std::nullopt},
        {"Naturgas Relfukt relabsspecfukt=100 abstryckantal=3000 temp=200 matstrack=40 Dstorkallmm=100", 80000,
         std::nullopt, std::nullopt},
        {"CO2 Spefukt relabsspecfukt=3 abstryckantal=1000 temp=50 matstrack=10 Dstorkallmm=50", 30000, std::nullopt,
         std::nullopt},
        {shortAir, 20000,
         LineFitting{{1, "PltsligrrdiameterminskningKontoppvinkel180grader1", {{3, "5"}, {6, "40"}}},
                     {Narrowing, 5, 0, 0.04}},
         std::nullopt},
        {shortAir, 20000, LineFitting{{1, "Bjradie1D2", {{3, "5"}}}, {InPipe, 5}}, std::nullopt},
    };
    for (const Case& c : cases) {
        for (const bool isothermal : {false, true}) {
            const std::string line = c.steps + (c.fitting ? std::string(" ") + c.fitting->placed.item : "") +
                                     (isothermal ? " isothermal" : " adiabatic");
            const double named = NamedLargestFlow(c.steps, c.aboveKgh, isothermal, c.fitting);
            ASSERT_FALSE(std::isnan(named)) << line;
            for (const double share : {0.5, 0.9, 0.99, 0.999}) {
                const std::string what = line + " at " + ToText(share);
                const double flow = share * named;
                ASSERT_TRUE(Computes(RunFittedLine(c.steps, flow, isothermal, c.fitting))) << what;
                const PressureLossWalk walk = CalculatePressureLossLine();
                if (share <= 0.9) {
                    EXPECT_EQ(walk.steepEnds, 0) << what;
                    EXPECT_GE(walk.soundLeftShare, 1 / (share * share) - 1) << what;
                    if (c.air && !isothermal) {
                        const IdealLine ideal = Air(c.air->pressure, 20, c.air->length, c.air->diameter, flow);
                        const double resistance = ideal.lambda * ideal.length / ideal.diameter;
                        const double fanno = FannoLength(ideal.Mach(flow), ideal.kappa) / resistance - 1;
                        EXPECT_NEAR(walk.soundLeftShare, fanno, 0.03 * fanno) << what;
                    }
                } else if (share >= 0.999 || !c.fitting) {
                    EXPECT_GE(walk.steepEnds, 1) << what;
                    EXPECT_LT(walk.soundLeftShare, kSteepEndShare) << what;
                }
            }
        }
    }
}

}  // namespace
}  // namespace tubalyx::sweep
