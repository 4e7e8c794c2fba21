// The density code of the device page's table, run as a controller runs it: over the table's
// whole range it stays within the error its header states, against the program's own densities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "media/steam_equations.h"
#include "media/water_equations.h"
#include "reports/compensation_intervals.h"
#include "state/report_state.h"
#include "support/structured_text_run.h"
#include "sweep/window_driving.h"
#include "ui/form1.h"

namespace tubalyx {
namespace {

// The number that follows `prefix` at the start of a line, up to its "%"; NaN where none does.
double StatedPercent(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const std::string& line : lines)
        if (line.starts_with(prefix)) return std::stod(line.substr(prefix.size()));
    return std::nan("");
}

std::vector<std::string> WindowLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < Form1().RichEdit1.LineCount(); ++i) lines.push_back(Form1().RichEdit1.Line(i));
    return lines;
}

struct DensityCode {
    double bound = std::nan("");    // "Density calculation error<" of its header, %
    std::vector<std::string> code;  // the statements of the block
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
    return {StatedPercent({*at}, head), sttest::CodePart(std::vector<std::string>(at, lines.end()))};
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
TEST(DensityCode, SaturatedSteamFollowsItsPressureOverItsTable) {
    for (const std::string typed : {"500", "300"}) {
        SCOPED_TRACE(typed + " kPa");
        const DensityCode block =
            RunDensityCode("MNG abstryckantal=" + typed + " temp=180 maxflowantal=2000 minflowantal=600");
        ASSERT_FALSE(block.code.empty());
        const std::vector<double> nodes = TablePressures();
        ASSERT_GE(nodes.size(), 2u);
        EXPECT_TRUE(std::is_sorted(nodes.begin(), nodes.end()));
        EXPECT_EQ(nodes.front(), 101.325);
        EXPECT_EQ(nodes.back(), std::stod(typed));
        constexpr int kSteps = 8;
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
            const double tlo = WaterSaturationTemperature(1000 * nodes[i]);
            const double thi = WaterSaturationTemperature(1000 * nodes[i + 1]);
            for (int k = 0; k <= kSteps; ++k) {
                const double p = nodes[i] + (nodes[i + 1] - nodes[i]) * k / kSteps;
                sttest::Variables v{{"p", p}};
                ASSERT_EQ(sttest::RunCode(block.code, v), "") << p;
                const double tsat = WaterSaturationTemperature(1000 * p);
                const double vapour = SteamDensityPT(1000 * p, tsat);
                EXPECT_LE(std::fabs(v["density"] / vapour - 1) * 100, block.bound) << p << " kPa";
                // The saturation temperature at the table's points, to their six digits; between
                // them, between theirs.
                if (k == 0 || k == kSteps) {
                    EXPECT_NEAR(v["t"], tsat, 1e-3) << p << " kPa";
                } else {
                    EXPECT_GT(v["t"], tlo) << p << " kPa";
                    EXPECT_LT(v["t"], thi) << p << " kPa";
                }
            }
        }
    }
}

// The headers rounded their errors down (superheated steam "<0.2%" over a table of 0.236 %,
// water "<0.3%" over 0.311 %), and the BigBlock of saturated steam said "<0.0%" of its flow.
// And the table measured its error at a few check points per interval, between which its code
// was worse: superheated steam stated 0.236 % where the code reaches 0.261 %, natural gas
// 0.744 % for 0.794 %, saturated steam 0.847 % for 0.878 %. The error the table states is at
// or above the largest deviation of its code over its whole range, run as a controller runs
// it on a 61 x 61 grid, and each header's bound at or above that error; the BigBlock's flow,
// which goes with the square root of the density, at or above half of it.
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
        const double stated = StatedPercent({Form1().PTmaxerror.Caption()}, "Maximal real calculation error= ");
        EXPECT_GE(stated, DensityTableErrorPercent);
        EXPECT_GE(block.bound, stated);

        const double pmin = CompTablePressureMinKPa, pmax = CompTablePressureMaxKPa;
        const double tmin = CompTableTemperatureMinC, tmax = CompTableTemperatureMaxC;
        double worst = 0;
        for (int i = 0; i <= kSteps; ++i) {
            for (int j = 0; j <= kSteps; ++j) {
                const double p = pmin + (pmax - pmin) * i / kSteps;
                double t = tmin + (tmax - tmin) * j / kSteps;
                sttest::Variables v{{"p", p}, {"t", t}};
                ASSERT_EQ(sttest::RunCode(block.code, v), "") << p << " kPa " << t << " C";
                worst = std::max(worst, std::fabs(v["density"] / MediumDensityAt(1000 * p, t) - 1) * 100);
            }
        }
        EXPECT_GE(DensityTableErrorPercent, worst - kSameArithmeticPercent);
        EXPECT_GE(block.bound, worst);

        sweep::Steps("BigBlock");
        EXPECT_GE(StatedPercent(WindowLines(), "Calculation error<"), stated / 2);
    }
}

}  // namespace
}  // namespace tubalyx
