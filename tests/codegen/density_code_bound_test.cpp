// The density code of the device page's table, run as a controller runs it: over the table's
// whole range it stays within the errors its header states, against the program's own densities
// and, for saturated steam, against IAPWS-IF97.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "media/steam_equations.h"
#include "media/water_equations.h"
#include "reports/compensation_intervals.h"
#include "state/keywords.h"
#include "state/report_state.h"
#include "state/selections.h"
#include "support/iapws97_steam.h"
#include "support/structured_text_run.h"
#include "sweep/window_driving.h"
#include "ui/form1.h"

namespace tubalyx {
namespace {

// The number that follows `prefix` at the start of a line, up to its "%" or " K"; NaN where none
// does.
double StatedNumber(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines)
        if (line.starts_with(prefix)) return std::stod(line.substr(prefix.size()));
    return std::nan("");
}

std::vector<std::string> WindowLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < Form1().RichEdit1.LineCount(); ++i) lines.push_back(Form1().RichEdit1.Line(i));
    return lines;
}

const std::string kTemperatureBoundPrefix = "Temperature calculation error<";

struct DensityCode {
    double bound = std::nan("");             // "Density calculation error<" of its header, %
    double temperatureBound = std::nan("");  // "Temperature calculation error<" of its header, K
    std::vector<std::string> code;           // the statements of the block
};

// An orifice duty on the device page with a big report; Run, the table's Run and "kod".
DensityCode RunDensityCode(const std::string& duty) {
    sweep::Start();
    sweep::Steps("English Strypel maxflowsort>kgh difftryckmaxantal=50 Dstorkallmm=100 " + duty);
    for (int i = 0; i < 3 && !Form1().litenstor.Caption().starts_with("Big"); ++i) Form1().litenstor.Click();
    sweep::Steps("Runbutton Label2 kod");
    const std::vector<std::string> lines = WindowLines();
    const std::string head = "Density calculation error<";
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(head); });
    if (at == lines.end()) return {};
    const std::vector<std::string> block(at, lines.end());
    const auto end = std::find_if(block.begin(), block.end(), [](const std::string& l) { return l == "*)"; });
    return {StatedNumber({*at}, head), StatedNumber({block.begin(), end}, kTemperatureBoundPrefix),
            sttest::CodePart(block)};
}

// The pressures down the table's first column where the table has a point.
std::vector<double> TablePressures() {
    std::vector<double> p;
    for (int row = 1; row <= kCompTableLastIndex; ++row)
        if (!Form1().PTKompgrid.Cell(0, row).empty() && !Form1().PTKompgrid.Cell(1, row).empty())
            p.push_back(std::stod(Form1().PTKompgrid.Cell(0, row)));
    return p;
}

// Saturated steam typed at 500 and 300 kPa, whose hidden upper-pressure edit keeps one
// atmosphere: the table ran from the typed pressure down, its code took the wrong interval
// for every pressure and a constant temperature (-9.5 % at 101.325 kPa under "<1.7%").
// Then its temperature was a straight line between the table's points, which sagged below the
// saturation line (500 kPa: 108.21 degC at 150 kPa for 111.35 degC, 3.6-4.2 K below it over
// 101-300/500/1000 kPa, +0.93 % in the density) and no header stated its error. Over the whole
// table, run as a controller runs it, the code's T keeps within its header's bound of
// IAPWS-IF97's saturation temperature and its density within its header's bound of IF97's
// saturated vapour; at its points it gives the table's saturation temperature.
TEST(DensityCode, SaturatedSteamFollowsItsPressureOverItsTable) {
    const struct {
        const char* duty;
        double pmin, pmax;  // the table's range, kPa absolute
    } cases[] = {
        {"MNG abstryckantal=500", 101.325, 500},
        {"MNG abstryckantal=300", 101.325, 300},
        {"MNG abstryckantal=1000", 101.325, 1000},
        // The upper pressure typed while superheated steam showed it: the table runs upward.
        {"ANG abstryckmaxantal=1000 MNG abstryckantal=1600", 1000, 1600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duty);
        const DensityCode block = RunDensityCode(std::string(c.duty) + " temp=180 maxflowantal=2000 minflowantal=600");
        ASSERT_FALSE(block.code.empty());
        EXPECT_LE(block.temperatureBound, 0.2) << "the header's bound of T";
        const std::vector<double> nodes = TablePressures();
        ASSERT_GE(nodes.size(), 2u);
        EXPECT_TRUE(std::is_sorted(nodes.begin(), nodes.end()));
        EXPECT_EQ(nodes.front(), c.pmin);
        EXPECT_EQ(nodes.back(), c.pmax);

        // The state: 150 kPa in the table of 500 kPa.
        if (c.pmax == 500) {
            sttest::Variables v{{"p", 150}};
            ASSERT_EQ(sttest::RunCode(block.code, v), "");
            EXPECT_NEAR(v["t"], iapws97::SaturationTemperatureC(150), block.temperatureBound) << "at 150 kPa";
        }
        constexpr int kSteps = 400;
        for (int k = 0; k <= kSteps; ++k) {
            const double p = c.pmin + (c.pmax - c.pmin) * k / kSteps;
            sttest::Variables v{{"p", p}};
            ASSERT_EQ(sttest::RunCode(block.code, v), "") << p;
            EXPECT_NEAR(v["t"], iapws97::SaturationTemperatureC(p), block.temperatureBound) << p << " kPa";
            EXPECT_LE(std::fabs(v["density"] / iapws97::SaturatedVapourDensity(p) - 1) * 100, block.bound)
                << p << " kPa";
        }
        // At the table's points the saturation temperature the table holds, to its six digits.
        for (double p : nodes) {
            sttest::Variables v{{"p", p}};
            ASSERT_EQ(sttest::RunCode(block.code, v), "") << p;
            EXPECT_NEAR(v["t"], WaterSaturationTemperature(1000 * p), 1e-3) << p << " kPa";
        }
        // A pressure of no logarithm, a transmitter's fault, leaves T as it was.
        sttest::Variables fault{{"p", 0}, {"t", 123}};
        ASSERT_EQ(sttest::RunCode(block.code, fault), "");
        EXPECT_EQ(fault["t"], 123);
    }
}

// The saturation line the program takes the table's temperatures from (IFC-67's, on the 1968
// scale) against IAPWS-IF97's, from the triple point to the critical point: within the
// allowance the header's bound of T adds for it.
TEST(DensityCode, TheTablesSaturationLineLiesWithinItsAllowanceOfIapws97) {
    // From water's triple point (611.657 Pa) to the critical point.
    constexpr double kTriplePointKPa = 0.611657, kCriticalKPa = 0.001 * kWaterCriticalPointPressurePa;
    constexpr int kSteps = 2000;
    double worst = 0;
    for (int k = 0; k <= kSteps; ++k) {
        const double p = kTriplePointKPa * std::pow(kCriticalKPa / kTriplePointKPa, static_cast<double>(k) / kSteps);
        worst = std::max(worst, std::fabs(WaterSaturationTemperature(1000 * p) - iapws97::SaturationTemperatureC(p)));
    }
    EXPECT_LE(worst, kSaturationLineAllowanceK);
    // The allowance is the line's, not a margin: the two lines part by most of it.
    EXPECT_GT(worst, kSaturationLineAllowanceK / 2);
}

// The release's verification values, to their nine digits: saturation pressure and temperature,
// and region 2's specific volume (m3/kg) at three states.
TEST(Iapws97, ReproducesThePublishedCheckValues) {
    constexpr double kNineDigits = 5e-9;
    const struct {
        double x, expected;
    } pressures[] = {{300, 0.353658941e-2}, {500, 0.263889776e1}, {600, 0.123443146e2}},
      temperatures[] = {{0.1, 0.372755919e3}, {1, 0.453035632e3}, {10, 0.584149488e3}};
    for (const auto& c : pressures)
        EXPECT_NEAR(iapws97::SaturationPressure(c.x) / c.expected, 1, kNineDigits) << c.x << " K";
    for (const auto& c : temperatures)
        EXPECT_NEAR(iapws97::SaturationTemperature(c.x) / c.expected, 1, kNineDigits) << c.x << " MPa";
    const struct {
        double t, p, v;
    } volumes[] = {{300, 0.0035, 0.394913866e2}, {700, 0.0035, 0.923015898e2}, {700, 30, 0.542946619e-2}};
    for (const auto& c : volumes)
        EXPECT_NEAR(iapws97::Region2Volume(c.p, c.t) / c.v, 1, kNineDigits) << c.t << " K " << c.p << " MPa";
}

// The headers rounded their errors down (superheated steam "<0.2%" over a table of 0.236 %,
// water "<0.3%" over 0.311 %), and the BigBlock of saturated steam said "<0.0%" of its flow.
// And the table measured its error at a few check points per interval, between which its code
// was worse: superheated steam stated 0.236 % where the code reaches 0.261 %, natural gas
// 0.744 % for 0.794 %, saturated steam 0.847 % for 0.878 %. The error the table states is at
// or above the largest deviation of its code over its whole range, run as a controller runs
// it on a 61 x 61 grid, and each header's bound at or above that error; the BigBlock's flow,
// which goes with the square root of the density, at or above half of it. Saturated steam's
// headers, and only theirs, bound the error of the T its code gives as well.
TEST(DensityCode, EveryHeaderBoundsTheErrorOfItsTable) {
    const struct {
        const char* medium;
        const char* duty;
    } cases[] = {
        {"superheated steam", "ANG abstryckantal=1000 abstryckmaxantal=1200 tempmin=200 temp=250 maxflowantal=2000"},
        {"water", "VAT abstryckantal=500 tempmin=20 temp=80 maxflowantal=20000"},
        {"air", "LUF abstryckantal=400 abstryckmaxantal=600 tempmin=20 temp=60 maxflowantal=5000"},
        {"natural gas", "Naturgas abstryckantal=1000 abstryckmaxantal=5000 tempmin=0 temp=40 maxflowantal=5000"},
        {"saturated steam", "MNG abstryckantal=500 temp=180 maxflowantal=2000"},
        {"saturated steam from 1000 to 1600 kPa",
         "ANG abstryckmaxantal=1000 MNG abstryckantal=1600 temp=180 maxflowantal=2000"},
        {"saturated steam, ten points", "MNG abstryckantal=5000 temp=180 maxflowantal=2000 PTberfel=0"},
        {"air at one pressure, refined over temperature",
         "LUF abstryckantal=400 abstryckmaxantal=400 tempmin=20 temp=60 maxflowantal=5000 PTberfel=0,02"},
        {"natural gas, ten points an axis",
         "Naturgas abstryckantal=100 abstryckmaxantal=7000 tempmin=0 temp=60 maxflowantal=5000 PTberfel=0"},
    };
    // The code run over its table's range, 61 values an axis: several inside every interval.
    constexpr int kSteps = 60;
    // The controller's arithmetic and the table's, in another order: where both find the worst
    // at the same state (air's, at a corner of its range), they agree to some 1e-14 %.
    constexpr double kSameArithmeticPercent = 1e-10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.medium);
        const DensityCode block = RunDensityCode(c.duty);
        ASSERT_FALSE(block.code.empty());
        const double stated = StatedNumber({Form1().PTmaxerror.Caption()}, "Maximal real calculation error= ");
        EXPECT_GE(stated, DensityTableErrorPercent);
        EXPECT_GE(block.bound, stated);

        const double pmin = CompTablePressureMinKPa, pmax = CompTablePressureMaxKPa;
        const double tmin = CompTableTemperatureMinC, tmax = CompTableTemperatureMaxC;
        double worst = 0, worstT = 0;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const double p = pmin + (pmax - pmin) * i / kSteps;
                double t = tmin + (tmax - tmin) * j / kSteps;
                sttest::Variables v{{"p", p}, {"t", t}};
                ASSERT_EQ(sttest::RunCode(block.code, v), "") << p << " kPa " << t << " C";
                // Saturated steam's state takes its saturation temperature.
                worst = std::max(worst, std::fabs(v["density"] / MediumDensityAt(1000 * p, t) - 1) * 100);
                worstT = std::max(worstT, std::fabs(v["t"] - t));
            }
        }
        EXPECT_GE(DensityTableErrorPercent, worst - kSameArithmeticPercent);
        EXPECT_GE(block.bound, worst);
        const bool steam = MediumCode == kMediumWetSteam;
        if (steam) {
            EXPECT_GE(block.temperatureBound, worstT + kSaturationLineAllowanceK);
        } else {
            EXPECT_TRUE(std::isnan(block.temperatureBound)) << block.temperatureBound;
        }

        sweep::Steps("BigBlock");
        EXPECT_GE(StatedNumber(WindowLines(), "Calculation error<"), stated / 2);
        if (steam) {
            EXPECT_EQ(StatedNumber(WindowLines(), kTemperatureBoundPrefix), block.temperatureBound);
        }
    }
}

}  // namespace
}  // namespace tubalyx
