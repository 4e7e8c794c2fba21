#include <gtest/gtest.h>

#include "media/water_equations.h"
#include "media/water_vapour_pressure.h"

using namespace tubalyx;

// IAPWS-IF97's verification values of its saturation-pressure equation (table 35: 300, 500 and
// 600 K), to the nine digits printed; the 1967 line K the liquid's equations keep lies 0.06 % below
// at 120 degC. None above the critical temperature, 0 degC's below it.
TEST(WaterVapourPressure, GivesIf97sVerificationValues) {
    const struct {
        double kelvin, megapascals, halfDigit;
    } table35[] = {{300, 0.353658941e-2, 0.5e-11}, {500, 0.263889776e1, 0.5e-8}, {600, 0.123443146e2, 0.5e-7}};
    for (const auto& row : table35)
        EXPECT_NEAR(WaterVapourPressure(row.kelvin - 273.15), 1e6 * row.megapascals, 1e6 * row.halfDigit) << row.kelvin;
    EXPECT_NEAR(WaterVapourPressure(120) / WaterSaturationPressure(120) - 1, 6.2e-4, 0.2e-4);
    EXPECT_EQ(WaterVapourPressure(374), 0.0);
    EXPECT_EQ(WaterVapourPressure(-10), WaterVapourPressure(0));
}
