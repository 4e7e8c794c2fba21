#include "pressure_loss/line_segment.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "flow/reynolds.h"
#include "media/medium_identification.h"
#include "numerics/checked.h"
#include "numerics/report_format.h"
#include "pressure_loss/gas_momentum.h"
#include "pressure_loss/line_resistance.h"
#include "state/geometry.h"
#include "state/grid_rows.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/pressure_loss_state.h"
#include "state/resistance_grid_state.h"
#include "state/selections.h"
#include "ui/calculation_window.h"

namespace tubalyx {

namespace {

constexpr int kGridDigits = 5;
// The hydrostatic term counts the medium against the air outside the pipe.
constexpr double kGravity = 9.81;
constexpr double kAirDensity = 1.293;
constexpr double kMbarPerPa = 0.01;

enum class FittingRole { Ordinary, CrossSection, ThroatDevice, Branch, Valve, Height };

FittingRole RoleOf(int kind) {
    if (kind >= 30 && kind <= 34) return FittingRole::CrossSection;
    if (kind >= 60 && kind <= 64) return FittingRole::ThroatDevice;
    if (kind >= 70 && kind <= 73) return FittingRole::Branch;
    if (kind == 50) return FittingRole::Valve;
    if (kind == kHeightRowKind) return FittingRole::Height;
    return FittingRole::Ordinary;
}

TStringGrid& Grid() { return CalculationWindow().Motstandgrid; }

void WriteNumber(int column, int row, double value) {
    Grid().SetCell(column, row, FormatFixed(CheckFinite(value, "fitting loss is no number"), kGridDigits));
}

void WriteShare(int column, double dropPa) {
    WriteNumber(column, kPercentRow, CheckedDiv(dropPa, OperatingPressure) * 100);
    WriteNumber(column, kMbarRow, kMbarPerPa * dropPa);
}

// The drop of one fitting at the segment inlet, for its row 4 and row 5.
void WriteFittingDrop(bool gas, int column, double zeta, double pressure, double density, double velocity) {
    double drop = 0.0;
    if (gas) {
        drop = pressure - GasSquareFormPressure((pressure - zeta * density * velocity * velocity) * pressure);
    } else {
        drop = zeta * density * 0.5 * velocity * velocity;
    }
    FittingPressureDrop = CheckFinite(drop, "fitting loss is no number");
    WriteShare(column, FittingPressureDrop);
}

// The rise (m) of a height row inside the segment [start, start + length]: its share of the
// row's length times rise / length. A row of no length and no rise adds nothing.
double RiseInSegment(int column, double start, double length) {
    const double p = ResistancePosition[column];
    const double rowLength = HeightRowLength[column];
    double h = length;
    if (p > start) h -= p - start;
    if (p + rowLength < start + length) h -= (start + length) - (p + rowLength);
    if (rowLength == 0.0 && HeightRowRise[column] == 0.0) return 0.0;
    return h * CheckedDiv(HeightRowRise[column], rowLength);
}

// The gas's pressure behind the segment: the pipe's friction, with the losses of the bends and the
// like that stand in it (`inPipeZeta`: ordinary fittings, a resistance of the pipe as its friction
// is; a loss at constant section, whose gas accelerates as it loses its pressure, wherever in the
// pipe it stands), and the gas's acceleration by the momentum balance along its path from the inlet
// state, and the acceleration owed by the segment before; then the other fittings' losses at the
// segment's end, in the square form the grid gives them, P'^2 = P^2 - zeta rho1 v1^2 P1, with the
// inlet's rho1 v1^2 P1 (of an ideal gas at constant temperature the same all along): a valve's or a
// throat device's zeta is that of the drop its own equations give, the gas's expansion in it
// included. Fills in the friction drop, the choke, the outlet's specific volume and the resistance to
// sound the pipe and its fittings leave.
double GasOutlet(const LineFlowState& state, double fittingZeta, double inPipeZeta, double start, double length,
                 LineSegmentLoss& result) {
    const double P = state.pressure, rho = state.density, v = state.velocity;
    const GasPath path(LineGasExpansion(), P, rho, rho * v, state.kappa);
    const GasPipeOutlet pipe = GasPipeOutletPressure(path, P, PipeSegmentZeta + inPipeZeta);
    // What the pipe and its bends leave of their resistance to sound from the inlet, where the
    // balance worked it out.
    if (PipeSegmentZeta > 0 && path.MassFlux() != 0)
        result.soundLeft = std::fmax(pipe.chokeResistance - PipeSegmentZeta - inPipeZeta, 0.0);
    if (pipe.choked) {
        result.choked = true;
        // Within the pipe's friction, or at a fitting it holds at its end.
        result.chokePosition = start + length * std::fmin(CheckedDiv(pipe.chokeResistance, PipeSegmentZeta), 1.0);
    }
    const double g = path.MassFlux();
    const double acceleration = g * g * path.SpecificVolumeChange(P, pipe.pressure);
    // A gas that slows down as its pressure falls gains that pressure back, but no pipe with
    // friction gains pressure: such a density belongs to no state of a gas (beyond the tables one
    // may jump where a table's range ends; air at -150 degC has its table end at 1000 kPa, lower
    // just below).
    const double afterPipe = std::fmin(pipe.pressure - state.owedAcceleration, P);
    const double outlet = GasSquareFormPressure(afterPipe * afterPipe - fittingZeta * rho * v * v * P);
    // The fittings' losses, taken in the pipe at the segment's end, leave the gas there at its
    // speed of sound: no state behind them, before a widening either, holds its energy.
    if (outlet > 0 && outlet <= path.SonicPressure() && !result.choked) {
        result.choked = true;
        result.chokePosition = start + length;
    }
    result.massFlux = g;
    result.outletVolume = outlet > 0 ? path.SpecificVolume(outlet) : 0.0;
    result.pathVolumeChange = outlet > 0 ? path.SpecificVolumeChange(P, outlet) : 0.0;
    // The acceleration, owed or not, is no loss: the stream has it as its speed.
    result.frictionDrop =
        CheckFinite(P - outlet - acceleration - (pipe.pressure - afterPipe), "line pressure drop is no number");
    return outlet;
}

}  // namespace

LineSegmentLoss ComputeLinePressureLoss(bool pipeOnly, const std::string& medium, int segments,
                                        const LineFlowState& state, double segmentStart, double stretchLength,
                                        bool gridOutput, const std::vector<int>* described) {
    LineSegmentLoss result;
    const double D = state.diameter, P = state.pressure, rho = state.density, v = state.velocity;
    const double s = segmentStart;
    const double l = CheckedDiv(stretchLength, segments);
    const double re = ReynoldsNumber(D, state.viscosity, state.massFlow);
    const double lambda = ColebrookFrictionFactor(PipeRoughnessMm, 1000 * D, re);
    PipeSegmentZeta = CheckFinite(lambda * CheckedDiv(l, D), "pipe resistance is no number");
    const bool gas = IsGasMedium(medium);
    double heightTotal = 0.0, inPipeZeta = 0.0;

    const int fittings = pipeOnly ? 0 : described ? static_cast<int>(described->size()) : kFittingColumnCount;
    for (int f = 0; f < fittings; ++f) {
        const int i = described ? (*described)[static_cast<std::size_t>(f)] : f + 1;
        if (!described && !FittingDescribed(i)) continue;
        const FittingRole role = RoleOf(ResistanceKind[i]);
        const double p = ResistancePosition[i];
        const double reach = role == FittingRole::Height ? p + HeightRowLength[i] : p;
        // A fitting within the tolerance of a segment's end belongs to that segment alone.
        if (!((reach > s + kSegmentEndTolerance || s == 0.0) && p <= s + l + kSegmentEndTolerance)) continue;

        double dropVelocity = v;
        switch (role) {
            case FittingRole::Ordinary: break;
            case FittingRole::CrossSection:
                ContractionExpansionResistance(medium, i, state.massFlow, state.viscosity, 1000 * D);
                break;
            case FittingRole::ThroatDevice:
                ThroatDeviceResistance(medium, i, D, state.massFlow, P, state.temperature, rho, state.viscosity,
                                       state.kappa);
                break;
            case FittingRole::Branch:
                // A combining tee's branch path carries its share of the flow downstream.
                if (ResistanceKind[i] >= 72) dropVelocity = v * CheckedDiv(100.0, ResistanceParamA[i]);
                break;
            case FittingRole::Valve:
                RestrictionResistance(medium, i, P, state.temperature, state.massFlow, state.viscosity,
                                      PipeDiameterColdMm);
                break;
            case FittingRole::Height: {
                const double h = RiseInSegment(i, s, l);
                result.rise = h;
                heightTotal += h;
                const double dph = kGravity * (rho - kAirDensity) * h;
                HeightZetaSum[i] += gas ? CheckedDiv(P * P - (P - dph) * (P - dph), P * rho * v * v)
                                        : CheckedDiv(dph, 0.5 * rho * v * v);
                HeightPressureSum[i] += dph;
                ResistanceZeta[i] = HeightZetaSum[i];
                if (gridOutput) {
                    WriteNumber(i, kZetaRow, ResistanceZeta[i]);
                    WriteShare(i, HeightPressureSum[i]);
                }
                continue;
            }
        }
        if (role != FittingRole::Ordinary) {
            result.lastFitting = i;
            if (gridOutput) WriteNumber(i, kZetaRow, ResistanceZeta[i]);
        }
        result.zetaSum += ResistanceZeta[i];
        if (role == FittingRole::Ordinary) inPipeZeta += ResistanceZeta[i];
        result.holdsFitting = true;
        if (gridOutput) WriteFittingDrop(gas, i, ResistanceZeta[i], P, rho, dropVelocity);
    }
    result.zetaSum += PipeSegmentZeta;

    double afterFriction = 0.0;
    if (gas) {
        double fittingZeta = result.zetaSum - PipeSegmentZeta - inPipeZeta;
        const int last = result.lastFitting;
        if (last >= 1 && LossArisesBehind(ResistanceKind[last], D, 0.001 * ResistanceParamB[last])) {
            result.lossBehind = true;
            fittingZeta -= ResistanceZeta[last];
        }
        afterFriction = GasOutlet(state, fittingZeta, inPipeZeta, s, l, result);
    } else {
        afterFriction = P - result.zetaSum * rho * 0.5 * v * v;
    }
    if (!gas) result.frictionDrop = CheckFinite(P - afterFriction, "line pressure drop is no number");
    result.drop = CheckFinite(P - (afterFriction - kGravity * (rho - kAirDensity) * heightTotal),
                              "line pressure drop is no number");
    return result;
}

GasExpansion LineGasExpansion() {
    return ExpansionModeLetter == kExpansionIsothermal ? GasExpansion::Isothermal : GasExpansion::Adiabatic;
}

bool LossArisesBehind(int kind, double diameter, double newDiameter) {
    return kind == 32 || kind == 33 || (kind == 34 && newDiameter > diameter) || kind == 70 || kind == 71;
}

bool FittingDescribed(int column) { return !Grid().Cell(column, kDescriptionRow).empty(); }

std::vector<int> DescribedFittingColumns() {
    std::vector<int> columns;
    for (int column = 1; column <= kFittingColumnCount; ++column)
        if (FittingDescribed(column)) columns.push_back(column);
    return columns;
}

}  // namespace tubalyx
