#pragma once
// The state of the stream along the pressure-loss line: just behind a change of cross-section,
// and at the end of a segment, from the energy balance (enthalpy, kinetic and potential energy
// conserved; the adiabatic mode of the line). Each routine takes the walk it serves
// (line_walk_state.h), or, called outside a walk, starts from a state of its own. Pressures Pa
// absolute, temperatures degC, diameters m, mass flow kg/s.
#include <string>

#include "numerics/checked.h"
#include "pressure_loss/line_medium.h"
#include "pressure_loss/line_walk_state.h"

namespace tubalyx {

// The flow cannot pass a cross-section: the state behind it falls below 1 Pa or -273 degC (a
// liquid, which keeps its temperature, below 1 Pa: it boils there).
class CrossSectionNotPassed : public CalcError {
public:
    CrossSectionNotPassed() : CalcError("the flow cannot pass the cross-section", {RefusalReason::SectionImpassable}) {}
};

// The static state (p2, t2) just behind a change of cross-section from the old diameter to
// the new one, from the inlet state: the area is stepped linearly in m = 2, 4, ... 128
// steps, each step moving the pressure by rho (v_prev^2 - v^2) / 2 with the velocity from
// the continuity equation, and, in the adiabatic mode, the temperature so that
// 1000 h + v^2/2 keeps its inlet value. The passes end when two give outlet pressures
// within 1e-4 of the inlet pressure, or when the next would exceed the walk's work bound. An
// incompressible liquid (IncompressibleLiquid, line_medium.h) keeps its density and temperature:
// p2 from Bernoulli. Raises CalcError when the flow cannot pass: the state falls below 1 Pa or
// -273 degC (CrossSectionNotPassed).
void LinePropertiesInlet(LineWalkState& walk, const std::string& medium, double& p2, double& t2, double massFlow,
                         double oldDiameter, double newDiameter, double inletPressure, double inletTemperature);
void LinePropertiesInlet(const std::string& medium, double& p2, double& t2, double massFlow, double oldDiameter,
                         double newDiameter, double inletPressure, double inletTemperature);

// The temperature at the outlet pressure of one of `segments` segments that begins at
// (inletPressure, inletTemperature) and rises `rise` m: the temperature at which
// 1000 h + v^2/2 + 9.80665 rise equals the inlet's 1000 h + v^2/2, v from the mass flow through
// the pipe of `diameter` m the segment lies in (a stretch behind a cone, a reduction or an
// expansion has its own, and behind a tee the flow is the share that goes on). The search starts
// at the inlet temperature in steps of 1/segments K towards the balance, reversed and halved at
// each overshoot, until the relative energy difference is below 0.001 |dP| / P / segments (never
// below 1e-10), at most 1000 steps, a long run found from probes (SearchTemperature). A segment
// that `holdsFitting` takes the fitting's whole loss, however many segments its stretch is cut
// into: its search reaches as far as that of a single segment, 1000 K (1000 steps times the
// segments); with neither drop nor rise the temperature is the inlet's, unsearched, and so where
// the inlet lies beyond a table clamped there and the outlet pressure falls on the table's other
// side. A table that returns the same enthalpy twice (the state was clamped) is continued with
// cp. An incompressible liquid whose states give no enthalpy (nor cp) keeps the inlet temperature.
void LinePropertiesOutlet(LineWalkState& walk, const std::string& medium, double& temperature, int segments,
                          double massFlow, double diameter, double inletPressure, double inletTemperature, double rise,
                          double outletPressure, bool holdsFitting = false);
void LinePropertiesOutlet(const std::string& medium, double& temperature, int segments, double massFlow,
                          double diameter, double inletPressure, double inletTemperature, double rise,
                          double outletPressure, bool holdsFitting = false);

// Steps of the temperature searches of the two routines.
inline constexpr int kInletTemperatureSteps = 100;
inline constexpr int kOutletTemperatureSteps = 1000;

}  // namespace tubalyx
