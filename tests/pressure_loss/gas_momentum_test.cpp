// The gas's path through a pipe against the published Fanno table (kappa 1.4: fL*/D with the Darcy
// factor, the same as 4 f L*/D with Fanning's, and p / p* at Mach 0.2, 0.5 and 0.8) and against the
// isothermal gas equation solved by bisection in the test.
#include "pressure_loss/gas_momentum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tubalyx {
namespace {

// Air-like: 500 kPa, 5.95 kg/m3, kappa 1.4; the mass flux that gives Mach `mach` at the inlet.
constexpr double kPressure = 5e5, kDensity = 5.95, kKappa = 1.4;
double MassFlux(double mach) { return mach * std::sqrt(kKappa * kPressure * kDensity); }

TEST(GasPath, TheAdiabaticPathReachesItsSpeedOfSoundAsFannoFlowDoes) {
    const struct {
        double mach, resistance, pressureRatio;  // fL*/D and p / p* of the Fanno table
    } table[] = {{0.2, 14.533, 5.4554}, {0.5, 1.0691, 2.1381}, {0.8, 0.07229, 1.2893}};
    for (const auto& row : table) {
        const GasPath path(GasExpansion::Adiabatic, kPressure, kDensity, MassFlux(row.mach), kKappa);
        EXPECT_NEAR(kPressure / path.SonicPressure(), row.pressureRatio, 1e-4 * row.pressureRatio) << row.mach;
        EXPECT_NEAR(path.Resistance(kPressure, path.SonicPressure()), row.resistance, 1e-4 * row.resistance)
            << row.mach;
        // Just inside the resistance to sound the pipe has an outlet, just beyond it none.
        const GasPipeOutlet inside = GasPipeOutletPressure(path, kPressure, 0.999 * row.resistance);
        EXPECT_FALSE(inside.choked) << row.mach;
        EXPECT_GT(inside.pressure, path.SonicPressure()) << row.mach;
        EXPECT_NEAR(path.Resistance(kPressure, inside.pressure), 0.999 * row.resistance, 1e-9 * row.resistance);
        const GasPipeOutlet beyond = GasPipeOutletPressure(path, kPressure, 1.001 * row.resistance);
        EXPECT_TRUE(beyond.choked) << row.mach;
        EXPECT_NEAR(beyond.chokeResistance, row.resistance, 1e-4 * row.resistance) << row.mach;
    }
}

// p1^2 - p2^2 = rho1 v1^2 p1 [zeta + 2 ln(p1 / p2)]: from a slow pipe whose drop is a few parts in a
// million to one near its choke; a kappa of 1 takes this path too.
TEST(GasPath, TheIsothermalPathIsTheIsothermalGasEquation) {
    for (const double mach : {0.01, 0.1, 0.5}) {
        for (const double zeta : {1e-4, 1.0, 20.0}) {
            const double g = MassFlux(mach), k = g * g / kDensity * kPressure;
            auto miss = [&](double p2) {
                return kPressure * kPressure - p2 * p2 - k * (zeta + 2 * std::log(kPressure / p2));
            };
            double lo = std::sqrt(k), hi = kPressure;  // the isothermal sonic pressure and the inlet
            const bool passes = miss(lo) >= 0;
            for (int i = 0; i < 200 && passes; ++i) (miss(0.5 * (lo + hi)) > 0 ? lo : hi) = 0.5 * (lo + hi);
            for (const GasExpansion expansion : {GasExpansion::Isothermal, GasExpansion::Adiabatic}) {
                const double kappa = expansion == GasExpansion::Isothermal ? kKappa : 1.0;
                const GasPath path(expansion, kPressure, kDensity, g, kappa);
                const GasPipeOutlet outlet = GasPipeOutletPressure(path, kPressure, zeta);
                EXPECT_EQ(outlet.choked, !passes) << mach << " " << zeta;
                if (passes) {
                    EXPECT_NEAR(kPressure - outlet.pressure, kPressure - lo, 1e-9 * (kPressure - lo) + 1e-9)
                        << mach << " " << zeta;
                }
            }
        }
    }
}

// The flux at which a pipe brings the gas just to its speed of sound at its end: Fanno's
// fL*/D = (1 - M^2) / (kappa M^2) + (kappa + 1) / (2 kappa) ln((kappa + 1) M^2 / (2 + (kappa - 1) M^2))
// adiabatic, and zeta = (1 - M^2) / M^2 + ln M^2 isothermal (the isothermal gas equation with the
// outlet at p1 M, M = v1 / sqrt(p1 / rho1)), solved for the inlet Mach number by bisection here.
TEST(ChokingMassFlux, BringsTheGasToItsSpeedOfSoundAtThePipesEnd) {
    const auto fanno = [](double m) {
        const double m2 = m * m;
        return (1 - m2) / (kKappa * m2) +
               (kKappa + 1) / (2 * kKappa) * std::log((kKappa + 1) * m2 / (2 + (kKappa - 1) * m2));
    };
    const auto isothermal = [](double m) { return (1 - m * m) / (m * m) + std::log(m * m); };
    for (const double zeta : {1e-3, 0.5, 6.7, 40.0, 2000.0}) {
        for (const GasExpansion expansion : {GasExpansion::Adiabatic, GasExpansion::Isothermal}) {
            const bool adiabatic = expansion == GasExpansion::Adiabatic;
            double lo = 1e-6, hi = 1;
            for (int i = 0; i < 200; ++i)
                ((adiabatic ? fanno : isothermal)(0.5 * (lo + hi)) > zeta ? lo : hi) = 0.5 * (lo + hi);
            const double sound = std::sqrt((adiabatic ? kKappa : 1.0) * kPressure / kDensity);
            const double expected = 0.5 * (lo + hi) * sound * kDensity;
            const double flux = ChokingMassFlux(expansion, kPressure, kDensity, kKappa, zeta);
            EXPECT_NEAR(flux, expected, 1e-9 * expected) << zeta << (adiabatic ? " adiabatic" : " isothermal");
            const GasPath path(expansion, kPressure, kDensity, flux, kKappa);
            EXPECT_NEAR(ResistanceToSound(path, kPressure), zeta, 1e-8 * zeta) << zeta;
        }
    }
}

}  // namespace
}  // namespace tubalyx
