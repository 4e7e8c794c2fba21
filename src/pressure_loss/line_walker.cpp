#include "pressure_loss/line_walker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "flow/reynolds.h"
#include "media/medium_identification.h"
#include "media/medium_property_switch.h"
#include "media/possible_state.h"
#include "media/typed_phase.h"
#include "media/water_vapour_pressure.h"
#include "numerics/checked.h"
#include "numerics/refusal.h"
#include "pressure_loss/gas_momentum.h"
#include "pressure_loss/line_medium.h"
#include "pressure_loss/line_properties.h"
#include "pressure_loss/line_refinement.h"
#include "state/flow_results.h"
#include "state/geometry.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/pressure_loss_state.h"
#include "state/resistance_grid_state.h"
#include "state/selections.h"
#include "state/valve_state.h"

namespace tubalyx {

namespace {

// The gas reaches its speed of sound `position` m from the line's inlet: the line chokes there.
[[noreturn]] void ReachesSound(double position) {
    throw CalcError("the gas reaches its speed of sound in the line",
                    {RefusalReason::LineReachesSound, {Metres(position)}});
}

// The state at a point of the walk as the medium routines gave it.
MediumStateValues WalkState(const LineMediumProperties& m, double dryDensity, double vapourDensity) {
    MediumStateValues s;
    s.density = m.density;
    s.dryDensity = dryDensity;
    s.vapourDensity = vapourDensity;
    s.viscosity = m.viscosity;
    s.kappa = m.kappa;
    s.cp = m.cp;
    s.cv = m.cv;
    s.enthalpy = m.enthalpy;
    return s;
}

// Beyond the tables, a segment's end state further from its path than this share of the path's own
// change of the specific volume lies across a jump of the tables.
constexpr double kPathMissShare = 0.5;

double Velocity(const LineFlowState& s, double viscosity, double density) {
    const double re = ReynoldsNumber(s.diameter, viscosity, s.massFlow);
    return CheckedDiv(CheckedDiv(re * viscosity, s.diameter), density);
}

// The pressure (Pa) the stream at `s` reaches where it is brought to rest without loss,
// p exp(rho v^2 / 2p): that of an isothermal gas, above the isentropic one of any gas and
// above a liquid's p + rho v^2 / 2. Where a widening gives back more, the walk's step across it
// began from a state its flow cannot reach (the fitting's loss taken before the widening, at
// the narrow pipe's velocity, near the speed of sound).
double StagnationPressure(const LineFlowState& s) {
    return s.pressure * std::exp(CheckedDiv(s.density * s.velocity * s.velocity, 2 * s.pressure));
}

struct GasLoss {
    double pressure = 0.0;      // Pa, behind the loss
    double irreversible = 0.0;  // Pa, the drop but the gas's acceleration
    bool choked = false;        // the gas reaches its speed of sound within the loss
};

// A fitting's loss taken by the momentum balance of the flow of mass flux `massFlux` (kg/(m2 s))
// that goes on from `pressure` at the state `m`, as a resistance of the pipe there: `loss` (Pa) is
// zeta times the rho v^2 the zeta is referred to, which the flow there takes as zeta rho v^2 / its
// own rho' v'^2. Low as its speed is there, the loss is zeta rho v^2 / 2 but for its acceleration.
GasLoss GasLossBehind(bool adiabatic, double pressure, const LineMediumProperties& m, double massFlux, double loss) {
    GasLoss result{.pressure = pressure};
    if (loss == 0) return result;
    if (loss < 0) {
        // A negative zeta (a dividing tee's straight path) gives pressure back: no resistance of a
        // pipe, it is the square form's gain.
        result.pressure = GasSquareFormPressure((pressure - loss) * pressure);
        result.irreversible = pressure - result.pressure;
        return result;
    }
    const GasPath path(adiabatic ? GasExpansion::Adiabatic : GasExpansion::Isothermal, pressure, m.density, massFlux,
                       m.kappa);
    const double zeta = CheckedDiv(loss * m.density, massFlux * massFlux);
    const GasPipeOutlet outlet = GasPipeOutletPressure(path, pressure, zeta);
    result.choked = outlet.choked;
    result.pressure = outlet.pressure;
    result.irreversible = CheckFinite(
        pressure - outlet.pressure - massFlux * massFlux * path.SpecificVolumeChange(pressure, outlet.pressure),
        "fitting loss is no number");
    return result;
}

// The vapour pressure (Pa) of a liquid the line takes at a fixed one: a liquefied gas taken as its
// liquid (its saturation table's at the inlet temperature, which its liquid keeps) and the user's
// liquid (as typed); 0 for every other medium. Propane's liquid has none: its tables tell liquid
// from gas at their grid points alone (at 25 degC gas at 500 kPa, liquid at 1000 kPa). Nor has
// oil. A liquefied gas picked boiling on its saturation line stands at its vapour pressure already
// and walks as before, under the report's boiling-liquid note.
double FixedVapourPressure(const std::string& medium) {
    if (TakenAsLiquid(medium)) return LiquefiedGasSaturationPressurePa(medium, OperatingTemperature);
    if (medium == kMediumLiquid) return std::fmax(LiquidVapourPressurePa, 0.0);
    return 0.0;
}

// The line's height rows' rise (m) from `from` to `to` m after its inlet, each row's rise spread
// evenly along its length; where the rows begin and end, into `ends`.
double RiseBetween(double from, double to, std::vector<double>* ends = nullptr) {
    double rise = 0.0;
    for (int c = 1; c <= kFittingColumnCount; ++c) {
        if (ResistanceKind[c] != kHeightRowKind || !(HeightRowLength[c] > 0) || !FittingDescribed(c)) continue;
        const double start = ResistancePosition[c], end = start + HeightRowLength[c];
        const double overlap = std::fmin(to, end) - std::fmax(from, start);
        if (overlap > 0) rise += overlap * HeightRowRise[c] / HeightRowLength[c];
        if (ends) ends->insert(ends->end(), {start, end});
    }
    return rise;
}

}  // namespace

LineWalker::LineWalker(LineWalkState& walk)
    : walk_(&walk),
      medium_(MediumCode == kMediumWetSteam ? std::string(kMediumSteam) : MediumCode),
      liquidPhase_(LiquidAtOperatingState(medium_)),
      gas_(IsGasMedium(medium_)),
      adiabatic_(ExpansionModeLetter != kExpansionIsothermal),
      boilingPressure_(FixedVapourPressure(medium_)),
      waterBoils_(medium_ == kMediumWater) {}

bool LineWalker::OneSegmentPerStretch() const { return medium_ == kMediumLiquid || TakenAsLiquid(medium_); }

void LineWalker::Evaluate(LineFlowState& s, double position) const {
    CheckLiquid(s.pressure, s.temperature, position);
    const LineMediumProperties m = liquidPhase_
                                       ? SetWalkMediumState(*walk_, medium_, OperatingPressure, OperatingTemperature)
                                       : SetWalkMediumState(*walk_, medium_, s.pressure, s.temperature);
    RequirePossibleState(WalkState(m, DryGasDensity, VapourPartDensity), medium_);
    s.density = m.density;
    s.viscosity = m.viscosity;
    s.kappa = m.kappa;
    s.velocity = Velocity(s, m.viscosity, m.density);
    RequireBelowSound(s.velocity, s.pressure, m, position);
    LineVelocity = s.velocity;
    MeetDynamicPressure(m.density, s.velocity);
}

std::optional<LineFlowState> LineWalker::Pass(const LineFlowState& inlet, int n, double x0, double e, bool abandonable,
                                              bool gridOutput, Spacing spacing) const {
    HeightZetaSum = HeightZetaSaved;
    HeightPressureSum = HeightPressureSaved;
    FlowDensity = inlet.density;
    DynamicViscosityPas = inlet.viscosity;
    KappaOperating = inlet.kappa;
    LineVelocity = inlet.velocity;
    StretchFrictionSum = 0.0;
    LineFlowState s = inlet;
    s.owedAcceleration = 0.0;
    double pipeResistance = 0.0;
    soundLeftShare_ = std::numeric_limits<double>::infinity();
    crossingWork_ = 0;
    for (int k = 1; k <= n; ++k) {
        LineSegmentLoss seg;
        if (spacing == Spacing::Even) {
            segmentStart_ = x0 + (k - 1) * (e - x0) / n, segmentEnd_ = x0 + k * (e - x0) / n;
            seg = ComputeLinePressureLoss(false, medium_, n, s, segmentStart_, e - x0, gridOutput, walk_->Described());
        } else {
            // One segment of its own length: the first begins at the stretch's inlet, the last ends at its end.
            segmentStart_ = k == 1 ? x0 : segmentEnd_;
            segmentEnd_ = k == n ? e : x0 + (e - x0) * SteepEndSegmentEnd(k, n);
            seg = ComputeLinePressureLoss(false, medium_, 1, s, segmentStart_, segmentEnd_ - segmentStart_, gridOutput,
                                          walk_->Described());
        }
        pipeResistance += PipeSegmentZeta;
        if (k == n && pipeResistance > 0) soundLeftShare_ = seg.soundLeft / pipeResistance;
        if (seg.choked) ReachesSound(seg.chokePosition);
        LastPassZetaSum = seg.zetaSum;
        AfterSegment(s, seg, n, segmentEnd_);
        if (abandonable && !walk_->Allows(0, true)) return std::nullopt;
    }
    return s;
}

void LineWalker::MeetDynamicPressure(double density, double velocity) const {
    largestDynamic_ = std::fmax(largestDynamic_, density * velocity * velocity / 2);
}

// A gas line chokes where its flow reaches the speed of sound (the isothermal one where the
// line keeps its temperature); a liquefied gas taken as its liquid does not.
void LineWalker::RequireBelowSound(double velocity, double pressure, const LineMediumProperties& m,
                                   double position) const {
    if (gas_ && GivesHeatCapacities(m.kappa, m.cp, m.cv) &&
        !BelowSpeedOfSound(velocity, adiabatic_ ? m.kappa : 1.0, pressure, m.density))
        throw CalcError(
            "the flow reaches the speed of sound",
            {RefusalReason::LineAtSpeedOfSound,
             {MetresPerSecond(std::fabs(velocity)),
              MetresPerSecond(std::sqrt((adiabatic_ ? m.kappa : 1.0) * pressure / m.density)), Metres(position)}});
}

void LineWalker::CheckPressure(double pressure) const {
    // An absolute pressure of zero or below: the line cannot carry this flow.
    if (!(pressure > 0))
        throw CalcError("the line pressure falls to zero", {RefusalReason::LinePressureAtZero, {Metres(segmentEnd_)}});
}

// The liquid's vapour pressure (Pa) at a state of the walk at `temperature` degC; 0 where none is
// known. Water's is IAPWS-IF97's at the state's temperature, which its energy balance moves.
double LineWalker::VapourPressure(double temperature) const {
    return waterBoils_ ? WaterVapourPressure(temperature) : boilingPressure_;
}

// A liquid boils where the line takes it to its vapour pressure: the line carries no liquid
// there, and its drop is no longer the liquid's. The liquid at `pressure` and `temperature`,
// `position` m from the line's inlet.
void LineWalker::CheckLiquid(double pressure, double temperature, double position) const {
    const double pv = VapourPressure(temperature);
    if (pv > 0 && !(pressure > pv))
        throw CalcError("the liquid boils in the line",
                        {RefusalReason::LiquidAtVapourPressure, {Metres(position), Pascals(pv)}});
}

// The liquid along the segment under way, from `inletPressure` and `inletTemperature` to
// `outletPressure` and `outletTemperature`, boils where its pressure first reaches its vapour
// pressure: the pipe's friction falls evenly along the segment, the height rows' term as their
// rise, and the fittings' losses at its end, where it ends at one (LineSegmentLoss); the vapour
// pressure moves evenly with the temperature.
void LineWalker::CheckSegmentLiquid(double inletPressure, double inletTemperature, const LineSegmentLoss& seg,
                                    double outletPressure, double outletTemperature) const {
    const double pvIn = VapourPressure(inletTemperature), pvOut = VapourPressure(outletTemperature);
    if (!(pvIn > 0 || pvOut > 0) || outletPressure > pvOut) return;
    const double start = segmentStart_, end = segmentEnd_, length = end - start;
    // A liquid's friction drop is its zeta sum's: the pipe's share of it falls along the segment.
    const double pipeDrop = seg.zetaSum != 0 ? seg.frictionDrop * CheckedDiv(PipeSegmentZeta, seg.zetaSum) : 0.0;
    const double heightDrop = seg.drop - seg.frictionDrop;
    std::vector<double> points = {start, end};
    const double rise = RiseBetween(start, end, &points);
    // The margin above the vapour pressure at x, before the fittings' losses: linear between the
    // points where the height rows begin and end.
    auto margin = [&](double x) {
        const double share = length > 0 ? (x - start) / length : 1.0;
        const double heightShare = rise != 0 ? RiseBetween(start, x) / rise : share;
        return inletPressure - pipeDrop * share - heightDrop * heightShare - (pvIn + (pvOut - pvIn) * share);
    };
    std::sort(points.begin(), points.end());
    // Where none reaches it before the segment's end, its fittings' losses take it there.
    double at = end, last = start, lastMargin = margin(start);
    if (!(lastMargin > 0)) at = start;
    for (const double x : points) {
        if (at != end) break;
        if (x <= last || x > end) continue;
        const double m = margin(x);
        if (!(m > 0)) at = last + lastMargin / (lastMargin - m) * (x - last);
        last = x, lastMargin = m;
    }
    throw CalcError("the liquid boils in the line",
                    {RefusalReason::LiquidAtVapourPressure, {Metres(at), Pascals(pvOut)}});
}

// `end` m from the line's inlet.
void LineWalker::AfterSegment(LineFlowState& s, const LineSegmentLoss& seg, int n, double end) const {
    const double inletPressure = s.pressure, inletTemperature = s.temperature;
    const double inletStagnation = StagnationPressure(s);
    s.pressure = CheckFinite(s.pressure - seg.drop, "line pressure is no number");
    StretchFrictionSum += seg.frictionDrop;
    // A liquid boils before its pressure falls to zero.
    CheckSegmentLiquid(inletPressure, inletTemperature, seg, s.pressure, inletTemperature);
    CheckPressure(s.pressure);
    if (adiabatic_) {
        LinePropertiesOutlet(*walk_, medium_, s.temperature, n, s.massFlow, s.diameter, inletPressure, inletTemperature,
                             seg.rise, s.pressure, seg.holdsFitting);
        // Water's vapour pressure at the temperature its energy balance gives its outlet.
        CheckSegmentLiquid(inletPressure, inletTemperature, seg, s.pressure, s.temperature);
    }
    const int r = seg.lastFitting;
    const std::uint64_t crossingStart = walk_->Work();
    const bool across = r >= 1 && r <= kFittingColumnCount && AcrossFitting(s, r, n, inletStagnation, seg.lossBehind);
    crossingWork_ += walk_->Work() - crossingStart;
    LineLocalTemperature = s.temperature;
    Evaluate(s, end);
    // The gas as walked against the segment's equation: what it accelerated beyond that, the
    // next segment takes. Behind a change of cross-section or a tee the stretch ends. Beyond the
    // tables a density may jump where a table's range ends (air at -150 degC has its table end
    // at 1000 kPa, lower just below): a state that differs from its segment's path by more than
    // a share of the path's own change lies across such a jump, which the segments leave.
    const double miss = 1 / s.density - seg.outletVolume;
    const bool jumps = walk_->BeyondTables() && std::fabs(miss) > kPathMissShare * std::fabs(seg.pathVolumeChange);
    s.owedAcceleration = gas_ && !across && !jumps ? seg.massFlux * seg.massFlux * miss : 0.0;
}

double LineWalker::DynamicPressureOf(const LineFlowState& s) const {
    const double density = LineStateAt(*walk_, medium_, s.pressure, s.temperature).density;
    const double massFlux = CheckedDiv(s.massFlow, PipeArea(s.diameter));
    return CheckedDiv(massFlux * massFlux, density);
}

// Behind a change of cross-section or a tee: the static state across the change, and the
// fitting's zeta at the new velocity. A valve or a throat device leaves pipe and flow as they
// were, and the segment's drop holds its loss already: nothing more to take behind it.
// Every energy balance takes the velocity of the flow through the pipe where it stands: the
// new diameter behind a change of cross-section, the flow that goes on behind a tee.
// No static pressure behind a change of cross-section lies above the stagnation pressure of the
// stream that entered its segment: `inletStagnation`. Whether the state changed.
bool LineWalker::AcrossFitting(LineFlowState& s, int r, int n, double inletStagnation, bool lossBehind) const {
    const int kind = ResistanceKind[r];
    if (!IsCrossSectionKind(kind) && !IsTeeKind(kind)) return false;
    // The dynamic pressure (rho v^2, Pa) of the stream that enters the fitting, to which the zeta of
    // a loss that arises behind it is referred.
    const double entering = lossBehind ? DynamicPressureOf(s) : 0.0;
    double p2 = s.pressure, t2 = s.temperature;
    const double D = s.diameter, share = ResistanceParamA[r];
    double next = D;
    // A tee's share is its own path's share of the tee's whole flow: a dividing tee's path
    // (70, 71) carries that share on, a combining tee's path (72, 73) gains the whole flow from
    // it. The state across it is that of a pipe whose area changes the velocity as much.
    switch (kind) {
        case 32: next = D * 1.5; break;
        case 33: next = D * 3.0; break;
        case 70:
        case 71: next = CheckedDiv(D, CheckedSqrt(0.01 * share)); break;
        case 72:
        case 73: next = CheckedDiv(D, CheckedSqrt(CheckedDiv(100, share))); break;
        default: next = 0.001 * ResistanceParamB[r]; break;
    }
    LinePropertiesInlet(*walk_, medium_, p2, t2, s.massFlow, D, next, s.pressure, s.temperature);
    CheckLiquid(p2, t2, segmentEnd_);
    if (IsCrossSectionKind(kind)) s.diameter = next;
    if (kind == 72 || kind == 73) s.massFlow *= CheckedDiv(100, share);
    const LineMediumProperties m = LineStateAt(*walk_, medium_, p2, t2);
    RequirePossibleState(WalkState(m, 0.0, 0.0), medium_);
    const double w = Velocity(s, m.viscosity, m.density);
    RequireBelowSound(w, p2, m, ResistancePosition[r]);
    MeetDynamicPressure(m.density, w);
    const double zeta = ResistanceZeta[r];
    double pressure = 0.0;
    if (lossBehind) {
        // The whole loss, once, in the pipe behind the widening or on the tee's path, by the
        // momentum balance of the flow that goes on there.
        const double onward = kind == 70 || kind == 71 ? 0.01 * share * s.massFlow : s.massFlow;
        const GasLoss loss =
            GasLossBehind(adiabatic_, p2, m, CheckedDiv(onward, PipeArea(s.diameter)), zeta * entering);
        if (loss.choked) ReachesSound(ResistancePosition[r]);
        pressure = loss.pressure;
        StretchFrictionSum += loss.irreversible;
    } else {
        pressure =
            gas_ ? GasSquareFormPressure((p2 - zeta * m.density * w * w) * p2) : p2 - zeta * m.density * 0.5 * w * w;
    }
    CheckLiquid(pressure, t2, segmentEnd_);
    CheckPressure(pressure);
    if (IsCrossSectionKind(kind) && pressure > inletStagnation)
        throw CalcError(
            "the pressure behind the change of cross-section exceeds the stagnation pressure before it",
            {RefusalReason::SectionAboveStagnation, {Metres(ResistancePosition[r]), Pascals(inletStagnation)}});
    s.temperature = t2;
    // The fitting's zeta is that of the tee's whole flow; what goes on is its share.
    if (kind == 70 || kind == 71) s.massFlow *= 0.01 * share;
    if (adiabatic_)
        LinePropertiesOutlet(*walk_, medium_, s.temperature, n, s.massFlow, s.diameter, p2, t2, 0.0, pressure, true);
    s.pressure = pressure;
    return true;
}

}  // namespace tubalyx
