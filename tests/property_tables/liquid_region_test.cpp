// The liquid of the liquefied gases read from their tables' liquid cells, over the whole of each
// saturation table: it meets the saturated liquid at the saturation pressure and has no step
// anywhere, in temperature or in pressure (a change between two states that does not shrink as
// they close in), where the saturated liquid alone jumped to the compressed state at the table's
// columns. Critical pressures of the reference equations (Span and Wagner 1996, Tegeler et al.
// 1999, Schmidt and Wagner 1985, Leachman et al. 2009).
#include "property_tables/liquid_region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "property_tables/liquid_regions.h"

namespace tubalyx {
namespace {

struct Region {
    const char* name;
    const LiquidRegion& region;
    double criticalPa, lowK, highK, topPa;  // the saturation table's rows (inside its margins); the highest P scanned
};
// clang-format off
const Region kRegions[] = {
    {"CO2 density", kCarbonDioxideLiquidDensity, 7.3773e6, 220.002, 299.998, 30e6},
    {"CO2 viscosity", kCarbonDioxideLiquidViscosity, 7.3773e6, 220.002, 299.998, 20e6},
    {"argon density", kArgonLiquidDensity, 4.863e6, 83.782, 150.858, 20e6},
    {"oxygen density", kOxygenLiquidDensity, 5.043e6, 54.352, 154.768, 30e6},
    {"hydrogen density", kHydrogenLiquidDensity, 1.2964e6, 14.002, 31.998, 20e6},
};
// clang-format on

// The relative step of f between a and b, found by halving toward the larger half: a step of
// the function stays, a steep slope shrinks away.
double StepBetween(const std::function<double(double)>& f, double a, double b) {
    double fa = f(a), fb = f(b);
    for (int pass = 0; pass < 50; ++pass) {
        const double m = 0.5 * (a + b), fm = f(m);
        if (std::fabs(fm - fa) > std::fabs(fb - fm)) {
            b = m;
            fb = fm;
        } else {
            a = m;
            fa = fm;
        }
    }
    return std::fabs(fb - fa) / std::fabs(fb);
}

// A step no larger than the tables' own interpolation error: carbon dioxide's 7000 kPa row holds
// the liquid at 293.15 K but meets its saturation line beyond the saturation table (300 K), so
// above 293.15 K the liquid there is read between the saturation line and the 8000 kPa row, 0.42 %
// off the reading below it.
constexpr double kStep = 0.005;

TEST(LiquidRegion, MeetsTheSaturatedLiquidAndHasNoStep) {
    for (const Region& r : kRegions) {
        const auto read = [&](double P, double T) {
            const std::optional<LiquidRead> v = ReadCompressedLiquid(r.region, r.criticalPa, P, T);
            return v ? v->value : std::nan("");
        };
        for (double T = r.lowK; T < r.highK; T += 0.25) {
            const SaturationLinePoint s = r.region.saturated(T);
            ASSERT_NEAR(read(s.pressurePa * (1 + 1e-9), T), s.value, 1e-6 * s.value) << r.name << " " << T;
            // Along the isobars and the isotherms.
            for (double P = 1.02 * s.pressurePa; P < r.topPa; P *= 1.25) {
                if (read(P, T + 0.25) > 0 && !(r.region.saturated(T + 0.25).pressurePa >= P)) {
                    EXPECT_LT(StepBetween([&](double x) { return read(P, x); }, T, T + 0.25), kStep)
                        << r.name << " " << P << " Pa, " << T << " K";
                }
                EXPECT_LT(StepBetween([&](double x) { return read(x, T); }, P, 1.25 * P), kStep)
                    << r.name << " " << P << " Pa, " << T << " K";
            }
        }
    }
}

// Where the tables hold no liquid there is nothing to read: nitrogen's and ozone's tables have
// no such region at all, and beyond the saturation table's last row only the dense liquid the
// cells hold on both sides of the pressure is read: carbon dioxide at 27 degC and 20 MPa, not at
// 7.5 MPa, where the 303.15 K column holds the gas, nor below the table's end.
TEST(LiquidRegion, BeyondTheSaturationTableReadsOnlyTheDenseLiquidOfTheCells) {
    const double pc = 7.3773e6;
    const std::optional<LiquidRead> dense = ReadDenseLiquid(kCarbonDioxideLiquidDensity, pc, 20e6, 300.15);
    ASSERT_TRUE(dense.has_value());
    const std::optional<LiquidRead> liquid = ReadCompressedLiquid(kCarbonDioxideLiquidDensity, pc, 20e6, 299.99);
    ASSERT_TRUE(liquid.has_value());
    EXPECT_NEAR(dense->value, liquid->value, 0.002 * liquid->value);
    EXPECT_FALSE(ReadDenseLiquid(kCarbonDioxideLiquidDensity, pc, 7.5e6, 300.15).has_value());
    EXPECT_FALSE(ReadDenseLiquid(kCarbonDioxideLiquidDensity, pc, 20e6, 299.0).has_value());
    // Above the highest row the liquid cells hold (oxygen's end at 30 MPa), the value stays at
    // it and says which pressure it stands for.
    const std::optional<LiquidRead> top = ReadCompressedLiquid(kOxygenLiquidDensity, 5.043e6, 50e6, 100.0);
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(top->usedPressurePa, 30e6);
    EXPECT_EQ(top->value, ReadCompressedLiquid(kOxygenLiquidDensity, 5.043e6, 30e6, 100.0)->value);
}

}  // namespace
}  // namespace tubalyx
