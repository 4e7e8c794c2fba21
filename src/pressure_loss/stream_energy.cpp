#include "pressure_loss/stream_energy.h"

#include <cmath>

#include "media/humid_gas_mixing.h"
#include "media/humidity_conversions.h"
#include "media/medium_identification.h"
#include "media/medium_property_switch.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/property_labels.h"
#include "state/selections.h"

namespace tubalyx {

namespace {

// An enthalpy jump of more than this many kelvins' worth between a segment's two pressures at one
// temperature is no energy of the stream but a table's edge.
constexpr double kEdgeJumpK = 1.0;
// The edge of a table clamped in temperature is searched from the state upwards in doubling steps
// from this one, this far at most, then closed by halving to a millionth of a kelvin; the table's rise
// there is read over the first step.
constexpr double kEdgeProbeK = 0.01;
constexpr double kEdgeSearchK = 200.0;
constexpr int kEdgeHalvings = 40;
constexpr double kEdgeToleranceK = 1e-6;

// Whether the table gives the enthalpy h at (pressure, temperature) also a step either side:
// the state was clamped to the table's edge.
bool ClampedAt(LineWalkState& walk, const std::string& medium, double pressure, double temperature, double h,
               double step) {
    return SameEitherSide(h, step, [&](double side) {
        StateReach reach;
        return KeptMediumAt(walk, medium, pressure, temperature + side, true, reach).enthalpy;
    });
}

}  // namespace

// The search calls this at every trial: only what the balance reads. Steam comes without its cp
// then, and a lean state without any, which only a clamped state asks for.
double StreamEnergy::Enthalpy(double pressure, double temperature) {
    StateReach reach;
    const LineMediumProperties m = KeptMediumAt(*walk_, medium_, pressure, temperature, true, reach, lean_);
    metBeyond_ = metBeyond_ || reach.balanceBeyond;
    noise_ = std::fmax(noise_, BalanceNoise(m));
    density_ = m.density;
    double h = m.enthalpy;
    if (m.dryPartClamped && std::isfinite(inletDryPart_) && std::isfinite(m.dryPartEnthalpy)) {
        // Only the dry part's table is clamped: that part goes on with its own cp from the
        // inlet, as the dry gas does, and the vapour keeps its enthalpy (where the vapour
        // outweighs the gas, the mixture's cp would carry the steam's steep changes off).
        const double dryCp = DryPartCp(pressure, temperature);
        if (std::isfinite(dryCp))
            return h + m.dryDensity / m.density *
                           (inletDryPart_ + 0.001 * dryCp * (temperature - inletTemperature_) - m.dryPartEnthalpy);
    }
    // A stream whose energy is the tables' own, at a state beyond their edge in temperature: the
    // table's enthalpy at its edge, continued as the table rises there. Such a state gives the
    // enthalpy of the trial before at another temperature, or lies below the edge met last.
    if (ContinuesTableEdges(*walk_, medium_) && !m.dryPartClamped &&
        ((SameEnthalpy(h, lastEnthalpy_) && temperature != lastTemperature_) || BelowKnownEdge(*walk_, temperature))) {
        if (const std::optional<double> beyond = EnthalpyBeyondEdge(*walk_, medium_, pressure, temperature, h)) {
            lastEnthalpy_ = m.enthalpy;
            lastTemperature_ = temperature;
            return *beyond;
        }
    }
    // A clamped dry part with no dry part at the inlet to go on from (no vapour there) takes the
    // whole stream on with its cp.
    if (m.dryPartClamped || SameEnthalpy(h, lastEnthalpy_)) {
        walk_->SetBalanceOnCp(true);
        double cp = m.cp;
        if (IsSteamMedium(medium_))
            cp = LineMediumAt(*walk_, medium_, pressure, temperature).cp;
        else if (completesOnCp_)
            cp = CompletedState(*walk_, medium_, pressure, temperature).cp;
        h = 0.001 * cp * (temperature - inletTemperature_) + inletEnthalpy_;
    } else {
        lastEnthalpy_ = m.enthalpy;
        lastTemperature_ = temperature;
    }
    return h;
}

// The dry gas's cp, read on the side: the range notes it writes are not the walk's.
double StreamEnergy::DryPartCp(double pressure, double temperature) const {
    KeptLiveLabels labels(&walk_->Labels());
    const double cp = DryGasCpPT(medium_, pressure, temperature);
    labels.PutBack();
    return cp;
}

bool AcrossClampedEdge(LineWalkState& walk, const std::string& medium, double inletPressure, double outletPressure,
                       double temperature, const LineMediumProperties& inlet, double step) {
    if (!ClampedAt(walk, medium, inletPressure, temperature, inlet.enthalpy, step)) return false;
    StateReach reach;
    const double outlet = KeptMediumAt(walk, medium, outletPressure, temperature, true, reach).enthalpy;
    return std::fabs(outlet - inlet.enthalpy) > 0.001 * inlet.cp * kEdgeJumpK &&
           !ClampedAt(walk, medium, outletPressure, temperature, outlet, step);
}

bool BelowKnownEdge(const LineWalkState& walk, double temperature) {
    return walk.KnownTableEdge() && temperature < *walk.KnownTableEdge();
}

bool ContinuesTableEdges(const LineWalkState& walk, const std::string& medium) {
    return walk.InletWithinTables() && !IncompressibleLiquid(medium) && !LiquidAtOperatingState(medium) &&
           !IsSteamMedium(medium) && medium != kMediumWater;
}

std::optional<double> EnthalpyBeyondEdge(LineWalkState& walk, const std::string& medium, double pressure,
                                         double temperature, double clamped) {
    auto at = [&](double t) {
        StateReach reach;
        return KeptMediumAt(walk, medium, pressure, t, true, reach, true).enthalpy;
    };
    auto same = [&](double t) { return SameEnthalpy(clamped, at(t)); };
    double below = temperature, above = temperature + kEdgeProbeK;
    if (!same(above)) {
        // The edge lies within the first step above the state, or the state is not clamped so:
        // then the edge met last is not this state's either.
        if (!same(temperature - kEdgeProbeK)) {
            walk.ForgetTableEdge();
            return std::nullopt;
        }
    } else if (const std::optional<double> known = walk.KnownTableEdge(); known && *known > temperature + kEdgeProbeK &&
                                                                          same(*known - kEdgeProbeK) &&
                                                                          !same(*known + kEdgeProbeK)) {
        // The edge the walk found last, where it is this state's too (a table's column, or its
        // range's end, at every pressure of a cell).
        below = *known - kEdgeProbeK;
        above = *known + kEdgeProbeK;
    } else {
        above = temperature + 2 * kEdgeProbeK;
        while (same(above)) {
            if (above - temperature >= kEdgeSearchK) return std::nullopt;
            below = above;
            above = temperature + 2 * (above - temperature);
        }
    }
    for (int i = 0; i < kEdgeHalvings && above - below > kEdgeToleranceK; ++i) {
        const double mid = 0.5 * (below + above);
        (same(mid) ? below : above) = mid;
    }
    walk.KeepTableEdge(above);
    const double rise = (at(above + kEdgeProbeK) - at(above)) / kEdgeProbeK;
    return at(above) + rise * (temperature - above);
}

double BalanceNoise(const LineMediumProperties& m) {
    if (!(m.humidityStray > 0.0) || !(m.density > 0.0)) return 0.0;
    constexpr double kVapourEnthalpyBound = 3000.0, kStraySafety = 4.0;
    return kStraySafety * kJoulePerKilojoule * m.humidityStray * kVapourEnthalpyBound *
           std::fabs(m.vapourDensity / m.density);
}

}  // namespace tubalyx
