#pragma once
// The pressure drop of one segment of a pipe line: the pipe's friction, the fittings that
// lie in the segment and the hydrostatic term of the height rows, for liquids and gases.
// A gas takes the pipe's friction, the losses of the bends and the like that stand in it and its own
// acceleration as its pressure falls by the momentum balance along its path from the segment's
// inlet state (gas_momentum.h): the isothermal path in the isothermal mode, the adiabatic one
// otherwise; then its other fittings' losses at the segment's end in the square form the grid
// gives them, P'^2 = P^2 - zeta rho v^2 P with rho v^2 P of the inlet; but for a loss that arises
// behind its fitting (LossArisesBehind), which the walk takes there.
// A pipe the gas cannot pass below its speed of sound chokes: the segment says where. Faults raise
// CalcError (a zero flow or density, a height row of length 0 with a rise, a valve cell that is no
// number); the grid keeps what was written.
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "pressure_loss/gas_momentum.h"

namespace tubalyx {

// The state at the inlet of a segment. SI units: kg/s, m, Pa absolute, degC, kg/m3, Pa s,
// m/s.
struct LineFlowState {
    double massFlow = 0.0;
    double diameter = 0.0;
    double pressure = 0.0;
    double temperature = 0.0;
    double density = 0.0;
    double viscosity = 0.0;
    double kappa = 0.0;
    double velocity = 0.0;
    // Pa: of a gas, the acceleration since the last segment's equation that it did not take: the
    // stream's specific volume here against the one that equation reached, times G^2. The next
    // segment takes it, so that the line's acceleration is that of the states walked.
    double owedAcceleration = 0.0;
};

struct LineSegmentLoss {
    double drop = 0.0;     // Pa, friction, fittings and the hydrostatic term
    double zetaSum = 0.0;  // the fittings' zeta and the pipe's lambda l / D
    double rise = 0.0;     // m, rise of the height row in the segment (the last one found)
    int lastFitting = -1;  // column of the last fitting of kinds 30-34, 50, 60-64, 70-73; -1 none
    // Pa, the friction's and the fittings' drop: neither the hydrostatic term nor a gas's acceleration.
    double frictionDrop = 0.0;
    bool holdsFitting = false;  // a fitting's loss is in the drop (a height row's term is not)
    // A gas: where the segment chokes, the gas reaching its speed of sound, how far from the line's
    // inlet (m; the drop is that down to the sonic pressure); the mass flux and the specific volume
    // (m3/kg) its equation reached at the outlet, against which the walk weighs the state it finds.
    bool choked = false;
    double chokePosition = 0.0;
    double massFlux = 0.0;
    double outletVolume = 0.0;
    double pathVolumeChange = 0.0;  // m3/kg, from the inlet to the outlet along the equation's path
    // A gas: the resistance (lambda l / D) its path has left at the end of the segment's pipe, its
    // bends' losses taken, before the gas reaches its speed of sound there; none is known (infinite)
    // where no pipe was walked.
    double soundLeft = std::numeric_limits<double>::infinity();
    // A gas: the last fitting's loss arises behind it (LossArisesBehind) and is not in the drop: the
    // walk takes it where the flow has widened or divided.
    bool lossBehind = false;
};

// Whether the loss of a fitting of `kind` in a gas arises where its flow widens or divides, behind
// it: a cone to a wider pipe (32, 33), a sudden widening to `newDiameter` m above the pipe's
// `diameter` (34), a dividing tee's path (70, 71). Its zeta is referred to the dynamic pressure
// before it (the narrow pipe's, the tee's whole flow's); taken there, in the narrow pipe, a loss
// that the wide pipe carries with ease would bring the gas to its speed of sound.
bool LossArisesBehind(int kind, double diameter, double newDiameter);

// The pressure (Pa) of a gas behind losses in the square form P'^2 = `squared`: below zero, as
// far below as the losses reach past it, where they take the pressure to zero or below (the line
// cannot carry the flow).
inline double GasSquareFormPressure(double squared) {
    return squared > 0 ? std::sqrt(squared) : -std::sqrt(std::fabs(squared));
}

// The cross-section (m2) of a pipe of `diameter` m.
inline double PipeArea(double diameter) { return std::numbers::pi * diameter * diameter / 4; }

// How the line's gas expands along its pipe: as the page's mode says.
GasExpansion LineGasExpansion();

// Position tolerance at the end of a segment, m: a fitting exactly at the end belongs to it.
inline constexpr double kSegmentEndTolerance = 1e-10;

// The segment of a stretch of `stretchLength` m cut into `segments` pieces, beginning at
// `segmentStart` m after the line inlet; the first segment (start 0) also takes every fitting
// at or before the inlet. With `pipeOnly` the fittings are left out; with `described` only those
// columns are looked at (the walk's DescribedFittingColumns), without it every described column; with `gridOutput` each
// fitting's zeta and drop (row 2, row 4 in % of OperatingPressure, row 5 in mbar) are written
// into the resistance grid. The computed zeta of the flow-dependent kinds goes to
// ResistanceZeta; the height rows add to HeightZetaSum and HeightPressureSum. Leaves
// PipeSegmentZeta and FittingPressureDrop.
LineSegmentLoss ComputeLinePressureLoss(bool pipeOnly, const std::string& medium, int segments,
                                        const LineFlowState& state, double segmentStart, double stretchLength,
                                        bool gridOutput, const std::vector<int>* described = nullptr);

// A height row's kind in the resistance grid.
inline constexpr int kHeightRowKind = 81;

// Whether a fitting stands in the grid's `column`: its description (grid row 1) is there.
bool FittingDescribed(int column);

// The fitting columns whose description (grid row 1) is there, in column order: what a walk's
// segments take (a walk writes other rows only, and its many segments need not look up every
// column anew).
std::vector<int> DescribedFittingColumns();

}  // namespace tubalyx
