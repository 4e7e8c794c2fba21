// Every liquid on the line page is refused where its pressure falls to its vapour pressure, with
// where along the line: water at IAPWS-IF97's vapour pressure at its temperature, the user's liquid
// at the one typed. Water at 120 degC left 450 m of DN 80 at 150.03 kPa (it boils below 198.67 kPa),
// at 150 degC at 449.89 kPa (476.10 kPa), and the user's liquid at 2.5 kPa with 50 kPa typed,
// without a word; lines that stay above their vapour pressure compute Darcy-Weisbach's drop.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"
#include "texts/language_text.h"
#include "texts/refusal_texts.h"
#include "ui/form1.h"

namespace tubalyx::sweep {
namespace {

constexpr double kDiameter = 0.08, kRoughness = 0.05e-3, kGravity = 9.80665;
constexpr double kStep = 0.01;  // m, the march's
const std::string kDrop = "Pressurereduction (reversible+irreversible)__(kPa)= ";
const std::string kOutlet = "Outletpress. (BarA)=";

// A line of DN 80 (k 0.05 mm) on the line page, in kg/h: the medium with its inlet state, its
// density and viscosity there (water's from IAPWS-IF97 and the IAPWS 2008 viscosity, the user's
// liquid's as typed), its vapour pressure (IAPWS-IF97's, or as typed), the length at which it is
// refused and a shorter one at which it computes, its fittings (a bend, a valve of Kv and a height
// row as the grid's rows 3, 6 and 7 give them), and whether it boils in the pipe, not at a valve.
struct Line {
    const char* what;
    std::string medium;
    double inletKPa, flowKgh, density, viscosity, vapourKPa, length, shorter;
    std::vector<SlowLineFitting> fittings = {};
    bool inPipe = true;
};

const std::string kWater120 = "VAT temp=120 abstryckantal=300 maxflowantal=30000";
const std::string kUsersLiquid =
    "LIQ rbg=900 qbg=2000 angtryckantal=50 krittryckantal=3000 temp=20 abstryckantal=1000 maxflowantal=48858";
const SlowLineFitting kBend = {1, "Bjradie2D2", {{3, "100"}}};
SlowLineFitting Valve(const char* at) { return {2, "Ventilvalbartkv1", {{3, at}, {6, "100"}}}; }
SlowLineFitting Rise(const char* at, const char* rise, const char* length) {
    return {1, "Hojdmotstand", {{3, at}, {6, rise}, {7, length}}};
}

// clang-format off
const Line kLines[] = {
    {"water at 120 degC", kWater120, 300, 30000, 943.156, 232.060e-6, 198.665, 450, 200},
    {"water at 120 degC through a bend and a valve", kWater120, 300, 30000, 943.156, 232.060e-6, 198.665, 450, 250,
     {kBend, Valve("200")}},
    {"water at 120 degC, its valve at 300 m", kWater120, 300, 30000, 943.156, 232.060e-6, 198.665, 450, 250,
     {kBend, Valve("300")}, false},
    {"water at 120 degC rising 10 m", kWater120, 300, 30000, 943.156, 232.060e-6, 198.665, 200, 100, {Rise("50", "10", "100")}},
    {"water at 150 degC", "VAT temp=150 abstryckantal=1000 maxflowantal=51572", 1000, 51572, 917.304, 182.744e-6, 476.101,
     554.9, 450},
    {"the user's liquid", kUsersLiquid, 1000, 48858, 900, 2000e-6, 50, 955.1, 800},
    {"the user's liquid rising 5 m over its first 300 m", kUsersLiquid, 1000, 48858, 900, 2000e-6, 50, 955.1, 800,
     {Rise("0", "5", "300")}},
};
// clang-format on

double Cell(const SlowLineFitting& f, int row) {
    for (const auto& [r, text] : f.cells)
        if (r == row) return std::stod(text);
    return 0.0;
}

// The pressure (Pa) along the line every kStep m: Darcy-Weisbach with Colebrook's friction factor,
// a bend's zeta as the grid gives it and a valve's drop by its Kv, (Q / Kv)^2 rho / 1000 bar with Q
// in m3/h, where they stand, and the static head of the height rows' rise.
std::vector<double> March(const Line& l) {
    const double v = l.flowKgh / 3600 / l.density / (std::numbers::pi * kDiameter * kDiameter / 4);
    const double re = l.density * v * kDiameter / l.viscosity, dynamic = l.density * v * v / 2;
    double f = 0.02;
    for (int pass = 0; pass < 60; ++pass)
        f = std::pow(-2 * std::log10(kRoughness / kDiameter / 3.71 + 2.51 / (re * std::sqrt(f))), -2);
    std::vector<double> p = {1000 * l.inletKPa};
    for (int i = 1; i <= std::lround(l.length / kStep); ++i) {
        const double x = kStep * i;
        double drop = f / kDiameter * dynamic * kStep;
        for (const SlowLineFitting& c : l.fittings) {
            const double at = Cell(c, 3);
            if (std::string(c.item) == "Hojdmotstand") {
                const double overlap = std::fmin(x, at + Cell(c, 7)) - std::fmax(x - kStep, at);
                if (overlap > 0) drop += l.density * kGravity * Cell(c, 6) / Cell(c, 7) * overlap;
            } else if (x - kStep < at && at <= x && std::string(c.item) == "Ventilvalbartkv1") {
                const double q = l.flowKgh / l.density / Cell(c, 6);
                drop += q * q * l.density / 1000 * 1e5;
            } else if (x - kStep < at && at <= x) {
                drop += std::stod(Form1().Motstandgrid.Cell(c.column, 2)) * dynamic;
            }
        }
        p.push_back(p.back() - drop);
    }
    return p;
}

// Where (m) the marched pressure first falls to `pa` or below.
double Reaches(const std::vector<double>& p, double pa) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] <= pa) return kStep * static_cast<double>(i);
    return std::numeric_limits<double>::quiet_NaN();
}

std::vector<std::string> LineReport(const Line& l, char language, double length) {
    const char* item = language == 'E' ? "English" : language == 'D' ? "Deutsch" : "Svenska";
    Start();
    Steps(std::string(item) + " Tryckf maxflowsort>kgh Dstorkallmm=80 Dstorrahetmm=0.05 " + l.medium +
          " matstrack=" + std::to_string(length));
    EXPECT_TRUE(PlaceFittings(l.fittings)) << l.what;
    Click("Runbutton");
    return NewestReport();
}

// The line computes, above its vapour pressure, within 0.5 % of the march's drop `p`; where that is
// empty, it is marched with the zeta the Run leaves in the grid.
void ExpectComputes(const Line& l, double length, std::vector<double>* p) {
    const std::string what = std::string(l.what) + " over " + std::to_string(length) + " m";
    const std::vector<std::string> report = LineReport(l, 'E', length);
    if (p->empty()) *p = March(l);
    const double marched = 0.001 * (p->front() - (*p)[static_cast<std::size_t>(std::lround(length / kStep))]);
    EXPECT_NEAR(ReportNumber(report, kDrop), marched, 0.005 * marched) << what;
    EXPECT_GT(PrintedAfter(report, kOutlet).value, l.vapourKPa) << what;
}

TEST(LineVapourPressure, EveryLiquidIsRefusedWhereItFallsToItsVapourPressure) {
    const std::regex reason(R"(the liquid falls to its vapour pressure \((.+) kPa\) at (.+) m)");
    for (const Line& l : kLines) {
        std::vector<double> p;
        ExpectComputes(l, l.shorter, &p);
        const double boils = Reaches(p, 1000 * l.vapourKPa);
        ASSERT_FALSE(std::isnan(boils)) << l.what;

        std::smatch figures;
        const std::string english = LineReport(l, 'E', l.length).end()[-2];
        if (!std::regex_match(english, figures, reason)) {
            ADD_FAILURE() << l.what << ": " << english;
            continue;
        }
        // The vapour pressure at the temperature of the point, a few hundredths of a kelvin above
        // the inlet's where friction has warmed it.
        EXPECT_NEAR(std::stod(figures[1]), l.vapourKPa, 0.001 * l.vapourKPa) << l.what;
        EXPECT_NEAR(std::stod(figures[2]), boils, 0.001 * boils + kStep) << l.what;
        for (const char language : {'D', 'S'}) {
            std::string text = TextOf(refusal_text::LiquidAtVapourPressure, language);
            text.replace(text.find("{1}"), 3, figures[2].str() + " m");
            text.replace(text.find("{2}"), 3, figures[1].str() + " kPa");
            EXPECT_EQ(LineReport(l, language, l.length).end()[-2], text) << l.what;
        }

        if (!l.inPipe) continue;
        // Either side of the vapour pressure by a 200th of the drop to it.
        const double margin = 5 * (l.inletKPa - l.vapourKPa);
        ExpectComputes(l, Reaches(p, 1000 * l.vapourKPa + margin), &p);
        const std::vector<std::string> below = LineReport(l, 'E', Reaches(p, 1000 * l.vapourKPa - margin));
        EXPECT_TRUE(std::regex_match(below.end()[-2], reason)) << l.what << ": " << below.end()[-2];
    }
}

// The flow page takes the liquid at its inlet: below its vapour pressure it is refused there.
TEST(LineVapourPressure, TheFlowPageRefusesALiquidBelowItsVapourPressureAtItsInlet) {
    const struct {
        std::string medium;
        bool refused;
    } inlets[] = {{"VAT temp=120 abstryckantal=198.4", true},
                  {"VAT temp=120 abstryckantal=198.9", false},
                  {"LIQ rbg=900 angtryckantal=50 abstryckantal=49.5", true},
                  {"LIQ rbg=900 angtryckantal=50 abstryckantal=50.5", false}};
    for (const auto& inlet : inlets) {
        Start();
        Steps("English flow maxflowsort>kgh maxflowantal=30000 Dstorkallmm=80 " + inlet.medium + " Runbutton");
        const std::vector<std::string> report = NewestReport();
        EXPECT_EQ(report.end()[-2].starts_with("the liquid falls to its vapour pressure"), inlet.refused)
            << inlet.medium << ": " << report.end()[-2];
        EXPECT_EQ(report.end()[-2].ends_with(" at 0.0000 m"), inlet.refused) << inlet.medium;
    }
}

}  // namespace
}  // namespace tubalyx::sweep
