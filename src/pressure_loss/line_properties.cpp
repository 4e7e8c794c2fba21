#include "pressure_loss/line_properties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "numerics/checked.h"
#include "numerics/physical_constants.h"
#include "pressure_loss/line_refinement.h"
#include "pressure_loss/stream_energy.h"
#include "state/keywords.h"
#include "state/selections.h"

namespace tubalyx {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLowestPressurePa = 1.0;

// The inlet routine steps the area in 2, 4, ... segments while fewer than this, so 128 at most.
constexpr int kAreaStepsDoubledBelow = 101;
constexpr double kInletPassTolerance = 1e-4;
// Beyond the tables a pass whose outlet pressure moves from the one before by this share of the
// inlet pressure or more, turning back or growing, shows passes that have not begun to settle.
constexpr double kUnsettledInletShare = 0.1;
// So do passes whose change has grown at each of this many passes in a row, the last one this
// share of the inlet pressure or more: they move further from one another as the steps shrink.
constexpr int kGrowingInletPasses = 3;
constexpr double kGrowingInletShare = 0.01;
constexpr double kInletEnergyTolerance = 1e-4;
constexpr double kInletFirstStepK = 2.0;
constexpr double kOutletToleranceFactor = 0.001;
// The outlet search's tolerance is never finer than this: beyond the range of a medium's
// equations the stream energy at the inlet state itself may miss the inlet's by some 1e-11,
// so a finer target is met only by chance, and a drop near 0 would send the search through
// all its steps at every segment (an energy error of 1e-10 of itself is some millionths of a
// kelvin).
constexpr double kOutletToleranceFloor = 1e-10;
double Area(double diameter) { return kPi * diameter * diameter / 4; }

void CheckPassable(double pressure, double temperature) {
    if (!(pressure >= kLowestPressurePa) || !(temperature >= kAbsoluteZeroCelsiusWhole)) throw CrossSectionNotPassed();
}

// Behind a change of cross-section a liquid keeps its density and temperature: its static pressure
// follows from Bernoulli, p2 = p1 + rho (u1^2 - u2^2) / 2, the velocities from continuity (the
// limit of the stepped areas, exact for one density). The fitting's loss is the walk's.
void LiquidBehindCrossSection(LineWalkState& walk, const std::string& medium, double& p2, double& t2, double massFlow,
                              double oldDiameter, double newDiameter, double inletPressure, double inletTemperature) {
    const double density = LineStateAt(walk, medium, inletPressure, inletTemperature).density;
    const double u1 = CheckedDiv(massFlow, density * Area(oldDiameter));
    const double u2 = CheckedDiv(massFlow, density * Area(newDiameter));
    const double pressure = inletPressure + density * (u1 * u1 - u2 * u2) / 2;
    CheckPassable(pressure, inletTemperature);
    p2 = CheckFinite(pressure, "state behind the cross-section is no number");
    t2 = CheckFinite(inletTemperature, "state behind the cross-section is no number");
}

// The inlet of an energy balance; a stream whose energy is the tables' own (its walk's inlet within
// them) has, below the edge in temperature its balance met last, the edge's enthalpy continued.
LineMediumProperties TablesOwnInlet(LineWalkState& walk, const std::string& medium, double pressure, double temperature,
                                    StateReach& reach) {
    LineMediumProperties inlet = KeptMediumAt(walk, medium, pressure, temperature, false, reach);
    if (ContinuesTableEdges(walk, medium) && BelowKnownEdge(walk, temperature) && !inlet.dryPartClamped)
        inlet.enthalpy =
            EnthalpyBeyondEdge(walk, medium, pressure, temperature, inlet.enthalpy).value_or(inlet.enthalpy);
    return inlet;
}

}  // namespace

void LinePropertiesInlet(LineWalkState& walk, const std::string& medium, double& p2, double& t2, double massFlow,
                         double oldDiameter, double newDiameter, double inletPressure, double inletTemperature) {
    if (IncompressibleLiquid(medium)) {
        LiquidBehindCrossSection(walk, medium, p2, t2, massFlow, oldDiameter, newDiameter, inletPressure,
                                 inletTemperature);
        return;
    }
    const bool adiabatic = ExpansionModeLetter != kExpansionIsothermal;
    StateReach inletReach;
    const LineMediumProperties inlet = TablesOwnInlet(walk, medium, inletPressure, inletTemperature, inletReach);
    const double a1 = Area(oldDiameter), a2 = Area(newDiameter);
    const double noise = BalanceNoise(inlet);
    const double u = CheckedDiv(massFlow, inlet.density * a1);
    const double inletEnergy = kJoulePerKilojoule * inlet.enthalpy + u * u / 2;
    double previousOutlet = std::numeric_limits<double>::quiet_NaN();
    double previousChange = std::numeric_limits<double>::quiet_NaN();
    int grownInRow = 0;
    for (int steps = 2;; steps *= 2) {
        const std::uint64_t workBefore = walk.Work();
        double pressure = inletPressure, temperature = inletTemperature;
        double velocity = u, density = inlet.density;
        StreamEnergy energy(walk, medium, massFlow, a1, inletTemperature);
        energy.SetInlet(inlet);
        for (int k = 1; k <= steps; ++k) {
            const double area = a1 - k * (a1 - a2) / steps;
            // The state the step's search ended at, as its balance read it.
            StateReach reach;
            const double stepDensity = KeptMediumAt(walk, medium, pressure, temperature, true, reach, true).density;
            // The density at the end of the step, extrapolated from the two before it.
            const double endDensity = 2 * stepDensity - density;
            const double nextVelocity = u * CheckedDiv(inlet.density, endDensity) * CheckedDiv(a1, area);
            pressure += stepDensity * (velocity * velocity / 2 - nextVelocity * nextVelocity / 2);
            CheckPassable(pressure, temperature);
            // Its 100 steps of 2 K are taken one by one: a run with no root ends within them or
            // below -273 degC, and where a table is clamped the balance depends on the order of
            // its evaluations, so that probes would move the state behind a fitting.
            if (adiabatic) {
                temperature = BalancedTemperature(walk, energy, inletReach, noise, temperature, kInletFirstStepK,
                                                  inletEnergy, kInletEnergyTolerance, kInletTemperatureSteps, false,
                                                  [&](StreamEnergy& e, double t) {
                                                      CheckPassable(pressure, t);
                                                      return e.AtVelocity(pressure, t, nextVelocity);
                                                  });
            }
            velocity = nextVelocity;
            density = stepDensity;
        }
        const double change = pressure - previousOutlet;
        const bool settled = std::fabs(change) < kInletPassTolerance * inletPressure;
        grownInRow = std::fabs(change) > std::fabs(previousChange) ? grownInRow + 1 : 0;
        if (!settled && walk.BeyondTables() &&
            ((std::fabs(change) >= kUnsettledInletShare * inletPressure &&
              !ShrinksWithItsSign(change, previousChange)) ||
             (grownInRow >= kGrowingInletPasses && std::fabs(change) >= kGrowingInletShare * inletPressure)))
            throw CalcError("the state behind the cross-section does not settle",
                            {RefusalReason::SectionStateUnsettled});
        previousChange = change;
        previousOutlet = pressure;
        p2 = CheckFinite(pressure, "state behind the cross-section is no number");
        t2 = CheckFinite(temperature, "state behind the cross-section is no number");
        if (settled || steps >= kAreaStepsDoubledBelow) break;
        // Its passes end at 128 steps: beyond the tables they may take the work of a walk that
        // settles.
        if (!walk.AllowsTwice(workBefore, true)) {
            // Beyond the tables, or on cp, a state its bound held before it settled is no state.
            if (walk.SettlingOnly())
                throw CalcError("the state behind the cross-section does not settle",
                                {RefusalReason::SectionStateUnsettled});
            break;
        }
    }
}

void LinePropertiesOutlet(LineWalkState& walk, const std::string& medium, double& temperature, int segments,
                          double massFlow, double diameter, double inletPressure, double inletTemperature, double rise,
                          double outletPressure, bool holdsFitting) {
    const auto keepsInletTemperature = [&] {
        temperature = CheckFinite(inletTemperature, "outlet temperature is no number");
    };
    // A liquid whose states give no enthalpy (FullSaturationTable, line_medium.h) gives no cp
    // either: it keeps its temperature, which its friction moves by thousandths of a kelvin.
    // No drop and no rise: nothing changes the stream's energy.
    if ((IncompressibleLiquid(medium) && !FullSaturationTable(medium)) ||
        (outletPressure == inletPressure && rise == 0.0))
        return keepsInletTemperature();
    StateReach inletReach;
    const LineMediumProperties inlet = TablesOwnInlet(walk, medium, inletPressure, inletTemperature, inletReach);
    const double firstStep = 1.0 / segments;
    if (inletReach.beyond && !ContinuesTableEdges(walk, medium) &&
        AcrossClampedEdge(walk, medium, inletPressure, outletPressure, inletTemperature, inlet, firstStep))
        return keepsInletTemperature();
    const double area = Area(diameter);
    const double inletVelocity = CheckedDiv(massFlow, inlet.density * area);
    const double inletEnergy = kJoulePerKilojoule * inlet.enthalpy + inletVelocity * inletVelocity / 2;
    const double tolerance = std::max(
        kOutletToleranceFloor,
        kOutletToleranceFactor * CheckedDiv(std::fabs(inletPressure - outletPressure), inletPressure) / segments);
    // Steps of 1/segments K reach 1000/segments K: as far as a segment's share of its stretch
    // goes, but a fitting's loss is no share.
    const int steps = holdsFitting ? kOutletTemperatureSteps * segments : kOutletTemperatureSteps;
    StreamEnergy energy(walk, medium, massFlow, area, inletTemperature);
    energy.SetInlet(inlet);
    const double t = BalancedTemperature(
        walk, energy, inletReach, BalanceNoise(inlet), inletTemperature, firstStep, inletEnergy, tolerance, steps, true,
        [&](StreamEnergy& e, double at) { return e.AtState(outletPressure, at, rise); });
    temperature = CheckFinite(t, "outlet temperature is no number");
}

void LinePropertiesInlet(const std::string& medium, double& p2, double& t2, double massFlow, double oldDiameter,
                         double newDiameter, double inletPressure, double inletTemperature) {
    LineWalkState alone;
    LinePropertiesInlet(alone, medium, p2, t2, massFlow, oldDiameter, newDiameter, inletPressure, inletTemperature);
}

void LinePropertiesOutlet(const std::string& medium, double& temperature, int segments, double massFlow,
                          double diameter, double inletPressure, double inletTemperature, double rise,
                          double outletPressure, bool holdsFitting) {
    LineWalkState alone;
    LinePropertiesOutlet(alone, medium, temperature, segments, massFlow, diameter, inletPressure, inletTemperature,
                         rise, outletPressure, holdsFitting);
}

}  // namespace tubalyx
