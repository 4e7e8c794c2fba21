// A liquid through the line page and a device's big report, made from the started window: an
// adiabatic liquid leaves a line at its inlet temperature but for what its friction and height
// can give it, whatever changes its section, flow or height; its drop is Darcy-Weisbach's; its
// vena contracta is Bernoulli's and boils below its vapour pressure. Liquid CO2 lines left at up
// to 76.8 degC from -10 degC, liquid hydrogen's ended in the flow note, and the vena contracta of
// liquid nitrogen was given at 422 m/s.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"
#include "ui/form1.h"

namespace tubalyx::sweep {
namespace {

constexpr const char* kFlowNote = "NOTE! INPUT FALSE/FLOW TO BIG!";
const std::string kDensity = "Density____________________________________(kg/m3)= ";
const std::string kViscosity = "Dynamic viscosity________________________(Pas*E-6)= ";
const std::string kDrop = "Pressurereduction (reversible+irreversible)__(kPa)= ";

// The line page in English with the flow in kg/h, 150 m long, `steps` typed, the fittings placed.
std::vector<std::string> LineReport(const std::string& steps, const std::vector<SlowLineFitting>& fittings) {
    Start();
    Steps("English Tryckf maxflowsort>kgh matstrack=150 " + steps);
    EXPECT_TRUE(PlaceFittings(fittings)) << steps;
    Click("Runbutton");
    return NewestReport();
}

// How far the printed outlet temperature lies from `inletC` beyond half its last printed digit.
double OutletMiss(const std::vector<std::string>& report, double inletC) {
    const PrintedValue t = PrintedAfter(report, "Outlettemperature______________________________(C)= ");
    return std::fabs(t.value - inletC) - t.half;
}

SlowLineFitting Sudden(const char* item, const char* mm) { return {1, item, {{3, "30"}, {6, mm}}}; }
SlowLineFitting Reducer(int column, const char* at, const char* angle) {
    return {column, "NedkoningKontoppvinkel40grader1", {{3, at}, {6, angle}, {7, "56"}}};
}
SlowLineFitting Expander(int column, const char* at) { return {column, "Uppkoning13Dvalfrikontoppvinkel1", {{3, at}}}; }
SlowLineFitting Tee(int column, const char* item, const char* at) { return {column, item, {{3, at}, {6, "30"}}}; }
SlowLineFitting Height(const char* rise) { return {1, "Hojdmotstand", {{3, "0"}, {6, rise}, {7, "150"}}}; }

// Darcy-Weisbach with Colebrook's friction factor (k 0.05 mm) for one pipe of the line, Pa.
double FrictionDrop(double density, double viscosity, double massFlow, double diameter, double length) {
    const double v = massFlow / density / (std::numbers::pi * diameter * diameter / 4);
    const double re = density * v * diameter / viscosity;
    double f = 0.02;
    for (int pass = 0; pass < 60; ++pass)
        f = std::pow(-2 * std::log10(0.05e-3 / diameter / 3.71 + 2.51 / (re * std::sqrt(f))), -2);
    return f * length / diameter * density * v * v / 2;
}

// The reported lines (carbon dioxide through a sudden enlargement, an expander of 30 degrees and a
// height row of 20 m over the line, whose drop, the static head, stood; liquid hydrogen at 1 m/s)
// and every liquefied gas found liquid at about 1 m/s in DN 80 through each fitting that changes
// the section, the flow or the height: each carries its flow and leaves within what its friction
// and height can give it, (drop / rho + g |rise|) / cp, of its inlet temperature, cp at least
// argon's liquid's 1.1 kJ/(kg K); tenths of a kelvin at most.
TEST(LiquidLines, EveryLiquidKeepsItsTemperatureThroughEveryFitting) {
    struct Line {
        std::string steps;
        SlowLineFitting fitting;
        double inletC, riseM;
    };
    std::vector<Line> lines = {
        {"CO2 Dstorrahetmm=0.05 temp=20 abstryckantal=6500 maxflowantal=7238.2 Dstorkallmm=80",
         Sudden("PltsligrrdiameterkningKontoppvinkel180grader1", "120"), 20, 0},
        {"CO2 Dstorrahetmm=0.05 temp=-10 abstryckantal=8000 maxflowantal=91002 Dstorkallmm=200",
         {1, "Uppkoning13Dvalfrikontoppvinkel1", {{3, "30"}, {6, "30"}}},
         -10,
         0},
        {"CO2 Dstorrahetmm=0.05 temp=20 abstryckantal=6000 maxflowantal=7238 Dstorkallmm=80", Height("20"), 20, 20},
    };
    const std::pair<const char*, double> liquids[] = {
        {"N2 temp=-183.15 abstryckantal=2000 maxflowantal=14000", -183.15},
        {"AR temp=-183.15 abstryckantal=2000 maxflowantal=24000", -183.15},
        {"O2 temp=-183.15 abstryckantal=2000 maxflowantal=20000", -183.15},
        {"CO2 temp=-10 abstryckantal=8000 maxflowantal=17000", -10},
        {"H2 temp=-254.5 abstryckantal=500 maxflowantal=1321", -254.5},
    };
    for (const auto& [state, inletC] : liquids) {
        const std::string steps = std::string(state) + " Dstorrahetmm=0.05 Dstorkallmm=80";
        for (const SlowLineFitting& f :
             {Reducer(1, "30", "40"), Sudden("PltsligrrdiameterminskningKontoppvinkel180grader1", "56"),
              Sudden("PltsligrrdiameterkningKontoppvinkel180grader1", "120"), Expander(1, "30"),
              Tee(1, "Utfldefrnhuvudledning1", "30"), Tee(1, "Infldetillhuvudledning1", "30")})
            lines.push_back({steps, f, inletC, 0});
        for (const double rise : {20.0, -20.0}) lines.push_back({steps, Height(rise > 0 ? "20" : "-20"), inletC, rise});
    }
    for (const Line& l : lines) {
        const std::string what = l.steps + ", " + l.fitting.item + " " + l.fitting.cells.back().second;
        const std::vector<std::string> report = LineReport(l.steps, {l.fitting});
        ASSERT_NE(report.back(), kFlowNote) << what;
        EXPECT_TRUE(ReportValue(report, "Media:  ").ends_with("/Liquid")) << what;
        const double warming = (1000 * std::fabs(ReportNumber(report, kDrop)) / ReportNumber(report, kDensity) +
                                9.80665 * std::fabs(l.riseM)) /
                               1100;
        EXPECT_LT(warming, 0.5) << what;
        EXPECT_LE(OutletMiss(report, l.inletC), warming) << what;
    }
    // The height row's drop: the static head of 20 m of the liquid at the density its pressure gives
    // it, less the air it displaces, and the pipe's friction.
    const std::vector<std::string> height = LineReport(lines[2].steps, {lines[2].fitting});
    const double rho = ReportNumber(height, kDensity);
    const double mu = 1e-6 * ReportNumber(height, kViscosity);
    const double head = 9.81 * (rho - 1.293) * 20 + FrictionDrop(rho, mu, 7238 / 3600.0, 0.08, 150);
    EXPECT_NEAR(ReportNumber(height, kDrop), head / 1000, 0.001 * head / 1000);
    EXPECT_FALSE(Holds(height, "[Density")) << "the density line notes no other state";
}

// Liquid CO2 at -10 degC and 3 000 kPa, 351 kPa above its vapour pressure, 0.5 m/s in DN 80
// through a 20 degree reducer to 56 mm at 20 m, an expander 1:3 at 60 m and a combining tee's
// branch of 30 % at 90 m, was refused with the flow note. Its drop: each pipe's friction, each
// fitting's loss (its zeta as the grid gives it) at the velocity before it and once more at the
// velocity behind it, as the line takes it, and Bernoulli's change of the static pressure across it
// (the branch joins 70 % more flow: the velocity behind it is 1/0.3 of the one before).
TEST(LiquidLines, ThePossibleCo2LineTakesItsDarcyWeisbachDrop) {
    const std::vector<std::string> report =
        LineReport("CO2 Dstorrahetmm=0.05 temp=-10 abstryckantal=3000 maxflowantal=8870.5 Dstorkallmm=80",
                   {Reducer(1, "20", "20"), Expander(2, "60"), Tee(3, "Infldetillhuvudledning1", "90")});
    ASSERT_NE(report.back(), kFlowNote);
    const double rho = ReportNumber(report, kDensity);
    const double mu = 1e-6 * ReportNumber(report, kViscosity);
    const double m = 8870.5 / 3600, d1 = 0.08, d2 = 0.056, d3 = 3 * d2;
    auto dynamic = [&](double massFlow, double d) {
        const double v = massFlow / rho / (std::numbers::pi * d * d / 4);
        return rho * v * v / 2;
    };
    const double q1 = dynamic(m, d1), q2 = dynamic(m, d2), q3 = dynamic(m, d3), q4 = dynamic(m / 0.3, d3);
    double drop = FrictionDrop(rho, mu, m, d1, 20) + FrictionDrop(rho, mu, m, d2, 40) +
                  FrictionDrop(rho, mu, m, d3, 30) + FrictionDrop(rho, mu, m / 0.3, d3, 60);
    const double before[] = {q1, q2, q3}, behind[] = {q2, q3, q4};
    for (int c = 1; c <= 3; ++c) {
        const double zeta = std::stod(Form1().Motstandgrid.Cell(c, 2));
        drop += zeta * (before[c - 1] + behind[c - 1]) + behind[c - 1] - before[c - 1];
    }
    // Within three of the printed drop's last digits (the zetas are read to four decimals).
    EXPECT_NEAR(ReportNumber(report, kDrop), drop / 1000, 3e-4);
    EXPECT_LE(OutletMiss(report, -10), 0.0);
}

// The big report of an orifice with corner tappings, 3 t/h (min 0.9) at dp 25 kPa in DN 200: the
// liquid's speed in the vena contracta is Bernoulli's for the dp, sqrt(2 dp / rho + v1^2), at the
// density and pipe speed the report prints. There, some dp below the inlet, the liquid boils
// below its vapour pressure: nitrogen's at 90 K is 360.458 kPa (NitrogenSaturationStateT.csv), so
// that at 378.481 kPa only the vena contracta boils, at 367 kPa the throat too (about 9 kPa below
// the inlet) and at 390 kPa neither; water's at 90 degC is 70.18 kPa. Hydrogen boils at some
// 50 kPa at 18.65 K.
TEST(LiquidThroats, TheVenaContractaIsBernoullisAndBoilsBelowTheVapourPressure) {
    struct Duty {
        const char *medium, *temperature, *pressure;
        bool throatBoils, venaBoils;
    };
    const Duty duties[] = {
        {"N2", "-183.15", "378.481", false, true}, {"N2", "-183.15", "367", true, true},
        {"N2", "-183.15", "390", false, false},    {"H2", "-254.5", "500", false, false},
        {"VAT", "90", "90", false, true},          {"VAT", "90", "100", false, false},
    };
    for (const Duty& d : duties) {
        const std::string what = std::string(d.medium) + " at " + d.pressure + " kPa";
        const std::string t = d.temperature, p = d.pressure;
        Start();
        Steps("English Strypel StrypflnsCornertappings1 litenstor " + std::string(d.medium) + " temp=" + t +
              " tempmin=" + t + " abstryckantal=" + p + " abstryckmaxantal=" + p +
              " maxflowantal=3 minflowantal=0.9 difftryckmaxantal=25 Dstorkallmm=200 Runbutton");
        const std::vector<std::string> report = NewestReport();
        const double v1 = ReportNumber(report, "Flow speed in tube (at maxflow)______________(m/s)= ");
        const double bernoulli = std::sqrt(2 * 25000 / ReportNumber(report, kDensity) + v1 * v1);
        EXPECT_NEAR(ReportNumber(report, "Flowspeed in vena contracta (at maxflow)_____(m/s)= "), bernoulli,
                    0.01 * bernoulli)
            << what;
        EXPECT_EQ(Holds(report, "CAVITATION/GAS!"), d.venaBoils) << what;
        EXPECT_EQ(Holds(report, "THE FLOWMETER WILL CALCULATE A FLOW MUCH MORE THAN REAL FLOW!"), d.venaBoils) << what;
        EXPECT_EQ(Holds(report, "Flowspeed in throat (at maxflow)"), !d.throatBoils) << what;
    }
}

}  // namespace
}  // namespace tubalyx::sweep
