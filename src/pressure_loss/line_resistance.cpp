/*
 * Computes the Colebrook friction factor used by the line's segments and the resistance
 * coefficients (zeta) of the fittings in the resistance grid's columns. Each fitting routine reads
 * the column's kind and parameters from the shared ResistanceKind, ResistanceParamA and
 * ResistanceParamB arrays. It derives a zeta from its own correlation, or from a valve's or throat
 * device's drop equations, and stores it in ResistanceZeta[column]. The valve routine also reads
 * grid rows 6 to 8 into the Kv, FL and ParamB arrays and records its critical flag.
 * ResetFittingArrays restores every column's defaults, and ResetPressureLossLine also clears the
 * height difference.
 */
#include "pressure_loss/line_resistance.h"

#include <cmath>
#include <numbers>

#include "flow/device_coefficients.h"
#include "flow/device_selection.h"
#include "flow/flow_iterations.h"
#include "flow/permanent_loss.h"
#include "flow/reynolds.h"
#include "media/medium_identification.h"
#include "numerics/checked.h"
#include "numerics/decimal_separator.h"
#include "numerics/number_text.h"
#include "pressure_loss/valve_coefficients.h"
#include "state/geometry.h"
#include "state/inputs.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/pressure_loss_state.h"
#include "state/resistance_grid_state.h"
#include "state/selections.h"
#include "state/valve_state.h"
#include "ui/calculation_window.h"

namespace tubalyx {

namespace {

// Below this Reynolds number the flow counts as laminar, with lambda = 64 / Re; Re 1000 gives
// 0.064.
constexpr double kLaminarLimit = 2320.0;
constexpr double kLaminarConstant = 64.0;
// 1 / 3.71, as the Colebrook term k / (3.71 D) is written.
constexpr double kInverseColebrookRoughness = 0.2695417789757412;
constexpr double kColebrookViscousTerm = 2.51;
constexpr double kColebrookFirstGuess = 0.007;
// The second point lies 1% above the first so the first secant has two distinct residuals.
constexpr double kColebrookSecondGuessFactor = 1.01;
// Half a secant step: the full step overshoots from the small first guess.
constexpr double kColebrookDamping = 0.5;
constexpr double kColebrookTolerance = 1e-8;

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kTonnesPerHourPerKgPerSecond = 3.6;
constexpr double kBarPerPa = 1e-5;
constexpr double kPaPerBar = 1e5;

bool IsFittingColumn(int column) { return column >= 1 && column <= kFittingColumnCount; }

// This is the residual of 1/sqrt(lambda) = -2 log10(k/(3.71 D) + 2.51/(Re sqrt(lambda))), which is
// zero at the friction factor. fabs keeps the root defined if an iterate turns negative.
double ColebrookResidual(double lambda, double roughnessTerm, double reynolds) {
    const double root = std::sqrt(std::fabs(lambda));
    return -CheckedDiv(1.0, root) - 2.0 * Log10Abs(roughnessTerm + CheckedDiv(kColebrookViscousTerm, reynolds * root));
}

double DynamicPressure(double density, double velocity) { return 0.5 * density * velocity * velocity; }

// The drop dp referred to the dynamic pressure; a gas by its isothermal equivalent
// (P^2 - P2 |P2|) / (2P) with P2 = P - dp.
double ZetaOfDrop(bool gas, double inletPressure, double drop, double density, double velocity) {
    double referred = drop;
    if (gas) {
        const double outlet = inletPressure - drop;
        // Example: P 100000 Pa and drop 10000 Pa give outlet 90000 and a referred drop of (1e10 -
        // 8.1e9) / 2e5 = 9500 Pa. The |P2| keeps the sign of the square when the outlet goes
        // negative.
        referred = CheckedDiv(inletPressure * inletPressure - outlet * std::fabs(outlet), 2 * inletPressure);
    }
    return CheckedDiv(referred, DynamicPressure(density, velocity));
}

// A valve cell is read as a plain number: a text that is no number is an input error.
double CellNumber(int column, int row) {
    double value = 0.0;
    const std::string& cell = CalculationWindow().Motstandgrid.Cell(column, row);
    if (!TryParseNumber(cell, DecimalSeparator(), value))
        throw CalcError("a valve cell of the resistance grid is no number",
                        {RefusalReason::ValveCellNoNumber, {Typed(cell)}});
    return value;
}

struct ThroatDevice {
    std::string_view device;
    std::string_view variant;
};

// Kinds 60 to 63 map to their named device and variant. Every other kind gets the quarter-circle
// device; ThroatDeviceResistance only lets 64 through.
ThroatDevice ThroatDeviceOf(int kind) {
    switch (kind) {
        case 60: return {kDeviceOrifice, kVariantCorner};
        case 61: return {kDeviceVenturi, kVariantWelded};
        case 62: return {kDeviceShortVenturi, ""};
        case 63: return {kDeviceIsaNozzle, ""};
        default: return {kDeviceQuarterCircle, ""};
    }
}

}  // namespace

double ColebrookFrictionFactor(double roughness, double diameter, double reynolds) {
    // The laminar branch returns before the roughness term, so the diameter is not used there.
    if (reynolds < kLaminarLimit) return CheckedDiv(kLaminarConstant, reynolds);
    // Roughness and diameter enter only as a ratio, so they must share a unit; the callers pass
    // millimetres.
    const double roughnessTerm = CheckedDiv(roughness * kInverseColebrookRoughness, diameter);
    double x0 = kColebrookFirstGuess;
    double x1 = kColebrookSecondGuessFactor * x0;
    double f0 = ColebrookResidual(x0, roughnessTerm, reynolds);
    double f1 = ColebrookResidual(x1, roughnessTerm, reynolds);
    // This is a damped secant iteration. It stops when an iterate moves by less than 1e-8 of
    // itself, when the step or the slope vanishes, or after kColebrookPassLimit passes, and
    // returns the latest iterate in every case.
    for (int pass = 0; pass < kColebrookPassLimit; ++pass) {
        const double slope = f1 - f0;
        // Two equal residuals leave the secant without a direction: the last iterate stands.
        if (slope == 0.0) break;
        const double x2 = CheckFinite(x1 - kColebrookDamping * f1 * (x1 - x0) / slope, "friction factor diverges");
        if (x2 == x1) break;
        const bool settled = std::fabs(x2 - x1) < kColebrookTolerance * std::fabs(x2);
        x0 = x1;
        f0 = f1;
        x1 = x2;
        // The settled test runs after the shift, so x1 already holds the new iterate that is
        // returned.
        if (settled) break;
        f1 = ColebrookResidual(x1, roughnessTerm, reynolds);
    }
    return x1;
}

void ContractionExpansionResistance(const std::string&, int column, double massFlow, double viscosity,
                                    double pipeDiameterMm) {
    // Columns outside 1..kFittingColumnCount are ignored and keep their zeta.
    if (!IsFittingColumn(column)) return;
    const int kind = ResistanceKind[column];
    // D and d are in millimetres, and the angle is in degrees, as kDegree shows.
    const double D = pipeDiameterMm;
    const double d = ResistanceParamB[column];
    const double angle = ResistanceParamA[column];
    double zeta = 0.0;
    switch (kind) {
        case 30: {
            const double ratio = CheckedDiv(D * D, d * d);
            // Example: D 100, d 50 and angle 20 give a cone length of 25 / tan(10 deg) ≈ 141.8 mm.
            const double coneLength = (D - d) / 2 * CheckedDiv(1.0, std::tan(angle * 0.5 * kDegree));
            const double lambdaSmall =
                ColebrookFrictionFactor(PipeRoughnessMm, d, ReynoldsNumber(0.001 * d, viscosity, massFlow));
            const double lambdaPipe =
                ColebrookFrictionFactor(PipeRoughnessMm, D, ReynoldsNumber(0.001 * D, viscosity, massFlow));
            zeta = 0.04 + (lambdaSmall * ratio - lambdaPipe) * CheckedDiv(coneLength / 2, D);
            break;
        }
        case 31: {
            const double ratio = CheckedDiv(D * D, d * d);
            const double reRatio = ReynoldsNumber(0.001 * D, viscosity, massFlow) * ratio;
            // Example: Re 3000 with D/d = 2 gives 12000, so base 0.5 and zeta 0.5 - 0.4/4 = 0.4.
            const double base = reRatio < 2000 ? 1.1 : reRatio < 10000 ? 0.55 : 0.5;
            zeta = base - CheckedDiv(0.4, ratio);
            break;
        }
        // This is piecewise linear in the angle and continuous at 60 degrees, where both sides are
        // 1.2 before the 5/9. For example, 30 degrees gives 0.7 * 5/9 ≈ 0.389.
        case 32: zeta = (angle < 60 ? angle / 60 + 0.2 : 1.2 - 0.2 * (angle - 60) / 120) * 5 / 9; break;
        // Both branches give 1.05 at 60 degrees; 30 degrees gives 0.625 * 8/9 ≈ 0.556.
        case 33: zeta = (angle < 60 ? 0.2 + 0.85 * angle / 60 : 1.05 - 0.05 * (angle - 60) / 120) * 8 / 9; break;
        case 34: {
            // Example: D 50 and d 100 give (1 - 0.25)^2 = 0.5625.
            const double open = 1 - CheckedDiv(D * D, d * d);
            zeta = open * open;
            break;
        }
        // Any other kind leaves ResistanceZeta[column] as it was.
        default: return;
    }
    ResistanceZeta[column] = CheckFinite(zeta, "fitting resistance is no number");
}

void RestrictionResistance(const std::string& medium, int column, double inletPressure, double temperature,
                           double massFlow, double viscosity, double pipeDiameterMm) {
    (void)viscosity;  // the valve equations have no viscosity term
    if (!IsFittingColumn(column) || ResistanceKind[column] != 50) return;
    // The cells are read on every call, so grid edits take effect; a cell that is not a number
    // throws before anything is computed. Afterwards ParamB holds the valve diameter from row 8.
    ResistanceKv[column] = CellNumber(column, 6);
    ResistanceFL[column] = CellNumber(column, 7);
    ResistanceParamB[column] = CellNumber(column, 8);
    // The flow goes from kg/s to t/h (1 kg/s gives 3.6) and the pressure from Pa to bar.
    // FlowDensity is shared state, not this segment's density.
    const ValveDuty duty{.medium = ValveMediumOf(medium),
                         .restriction = ValveSubtype == kSubtypeRestriction,
                         .flowTph = kTonnesPerHourPerKgPerSecond * massFlow,
                         .flowFactor = 1.0,
                         .density = FlowDensity,
                         .temperatureC = temperature,
                         .inletPressureBar = kBarPerPa * inletPressure,
                         .vapourPressureBar = VapourPressureBar,
                         .criticalPressureBar = CriticalPressureBar,
                         .dropBar = 0.0,
                         .fl = ResistanceFL[column],
                         .valveDiameterMm = ResistanceParamB[column],
                         .pipeDiameterMm = pipeDiameterMm};
    const RestrictionDrop drop = RestrictionFlowTerm(duty, ResistanceKv[column]);
    FittingCriticalFlag[column] = drop.critical;
    // The valve's drop comes back in bar and is converted to Pa here.
    const double dp = kPaPerBar * drop.dropBar;
    const bool gas = IsGasMedium(medium);
    // The valve's drop enters the line's isothermal law as P^2 - (P - dp)^2.
    const double referred =
        gas ? CheckedDiv(inletPressure * inletPressure - (inletPressure - dp) * (inletPressure - dp), 2 * inletPressure)
            : dp;
    // The zeta is referred to the shared FlowDensity and LineVelocity. Unlike ZetaOfDrop, this
    // uses the plain square of the outlet pressure.
    ResistanceZeta[column] =
        CheckFinite(CheckedDiv(referred, DynamicPressure(FlowDensity, LineVelocity)), "valve resistance is no number");
}

void ThroatDeviceResistance(const std::string& medium, int column, double pipeDiameter, double massFlow,
                            double inletPressure, double temperature, double density, double viscosity, double kappa) {
    (void)temperature;  // the device equations take the state through density, viscosity and kappa
    // Only kinds 60 to 64 are throat devices.
    if (!IsFittingColumn(column) || ResistanceKind[column] < 60 || ResistanceKind[column] > 64) return;
    const ThroatDevice device = ThroatDeviceOf(ResistanceKind[column]);
    const std::string standard(1, StandardLetter);
    const double throat = 0.001 * ResistanceParamB[column];
    double dp = 0.0;
    // The order matters. First comes the differential pressure the device makes at this flow; the
    // coefficients are evaluated at that dp, and both then feed the permanent loss.
    DiffPressureFromFlow(medium, device.device, device.variant, standard, inletPressure, massFlow, throat, pipeDiameter,
                         density, viscosity, kappa, 1.0, dp);
    double c = 0.0, e = 0.0, epsilon = 1.0, beta = 0.0, reynolds = 0.0;
    DeviceCoefficients(medium, device.device, device.variant, standard, inletPressure, massFlow, dp, throat,
                       pipeDiameter, density, viscosity, kappa, c, e, epsilon, beta, reynolds);
    // The fitting is this device, whatever device the primary-device page shows.
    const double loss = PermanentPressureLossFor(DecodeDevice(device.device), DecodeStandard(standard), false,
                                                 pipeDiameter, viscosity, massFlow, dp, beta, c, e);
    // The gas form refers the permanent loss to the isothermal square law, as the valve's zeta
    // does.
    ResistanceZeta[column] = CheckFinite(ZetaOfDrop(IsGasMedium(medium), inletPressure, loss, density, LineVelocity),
                                         "device resistance is no number");
}

// Column 0 is never touched. Each fitting column returns to no kind, position 0, ParamB 100,
// ParamA 20, FL 0.95 and no accumulated height sums.
void ResetFittingArrays() {
    for (int c = 1; c <= kFittingColumnCount; ++c) {
        ResistanceKind[c] = 0;
        ResistancePosition[c] = 0.0;
        ResistanceParamB[c] = 100.0;
        ResistanceParamA[c] = 20.0;
        ResistanceZeta[c] = 0.0;
        ResistanceKv[c] = 0.0;
        ResistanceFL[c] = 0.95;
        FittingCriticalFlag[c] = false;
        HeightZetaSum[c] = HeightPressureSum[c] = 0.0;
        HeightZetaSaved[c] = HeightPressureSaved[c] = 0.0;
    }
    FittingPressureDrop = 0.0;
}

void ResetPressureLossLine() {
    ResetFittingArrays();
    HeightDifference = 0.0;
}

}  // namespace tubalyx
