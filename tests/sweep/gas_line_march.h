#pragma once
// A gas line marched by its momentum and energy balances in fine pressure steps, with the
// program's own properties (a humid gas carrying the water it takes in at the inlet, as the walk
// does) or with properties the test gives, as the tests of the pressure-loss page weigh a walk
// against it.
//
// Along a pipe of constant cross-section the momentum balance dp + G^2 du + zeta' G^2 u / 2 = 0
// (u = 1 / rho, zeta' the resistance per step: lambda dx / D of the pipe, a fitting's zeta at its
// place) is taken over each step as
//   d zeta = (rho1 + rho2) dp / G^2 - 2 ln(u2 / u1),
// and the energy balance keeps 1000 h + v^2 / 2 (adiabatic; isothermal: the inlet's temperature).
// Where a step takes no more resistance the gas has passed its speed of sound: the line chokes.
// A change of cross-section (a cone, a sudden change, the velocity a tee's path goes on with)
// changes the state without loss, dp = -rho v dv with the energy kept, in fine steps of the area;
// the fitting's loss is its zeta times the dynamic pressure the catalogue refers it to (the
// narrow pipe's before a widening, the whole flow's before a dividing tee, the joined flow's
// behind a combining one), taken as a resistance of the pipe where it arises: behind the widening
// or the division, at a bend where it stands.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pressure_loss/line_medium.h"
#include "pressure_loss/line_resistance.h"
#include "pressure_loss/line_walk_state.h"

namespace tubalyx::sweep {

inline double MarchArea(double diameter) { return std::numbers::pi * diameter * diameter / 4; }

// A fitting of the march at `position` m: its zeta as the page prints it; where it changes the
// pipe, the new diameter (m); a tee's share of the flow (0.3 for 30 %) and whether it divides.
struct MarchFitting {
    enum class Kind { InPipe, Widening, Narrowing, DividingTee, CombiningTee };
    Kind kind = Kind::InPipe;
    double position = 0.0, zeta = 0.0;
    double diameter = 0.0;  // behind a change of cross-section
    double share = 1.0;     // a tee's path's share of the tee's whole flow
};

// The medium's density, viscosity, kappa and enthalpy (kJ/kg) at (Pa, degC).
using MarchMedium = std::function<LineMediumProperties(double pressure, double temperature)>;

// The medium code's properties as the program gives them; a humid gas carries the water (g per kg
// of its dry part) it takes in at the inlet state, riding on as drops where its gas cannot hold it.
inline MarchMedium ProgramMedium(const std::string& medium, double pressure, double temperature) {
    auto walk = std::make_shared<LineWalkState>();
    walk->Carry(InletWater(medium, pressure, temperature));
    return [walk, medium](double p, double t) { return LineMediumAt(*walk, medium, p, t); };
}

class GasLineMarch {
public:
    GasLineMarch(std::string medium, double pressure, double temperature, double length, double diameter,
                 double roughnessMm, bool isothermal, std::vector<MarchFitting> fittings = {})
        : GasLineMarch(ProgramMedium(medium, pressure, temperature), pressure, temperature, length, diameter,
                       roughnessMm, isothermal, std::move(fittings)) {}
    GasLineMarch(MarchMedium medium, double pressure, double temperature, double length, double diameter,
                 double roughnessMm, bool isothermal, std::vector<MarchFitting> fittings = {})
        : medium_(std::move(medium)),
          pressure_(pressure),
          temperature_(temperature),
          length_(length),
          diameter_(diameter),
          roughnessMm_(roughnessMm),
          isothermal_(isothermal),
          fittings_(std::move(fittings)) {}

    struct Outcome {
        std::optional<double> outletPressure;  // Pa, where the gas passes the whole line
        double outletTemperature = 0.0;
        double soundAt = 0.0;  // m from the inlet where it reaches its speed of sound, where it does
    };

    // With `steps` pressure steps over the inlet pressure.
    Outcome March(double flowKgh, int steps) const {
        State s{pressure_, temperature_, flowKgh / 3600, diameter_, 0.0};
        s.energy = Energy(s, s.pressure, s.temperature);
        const double dp = pressure_ / steps;
        double x = 0.0;
        for (const MarchFitting& f : fittings_) {
            if (f.position > x && !Pipe(s, f.position - x, dp)) return {std::nullopt, 0.0, x + reached_};
            x = std::fmax(x, f.position);
            if (!Fitting(s, f, dp)) return {std::nullopt, 0.0, x};
        }
        if (length_ > x && !Pipe(s, length_ - x, dp)) return {std::nullopt, 0.0, x + reached_};
        return {s.pressure, s.temperature, 0.0};
    }

    // kg/h: the largest flow the line passes, to `share` of itself.
    double Largest(int steps, double share = 1e-5) const {
        const LineMediumProperties m = medium_(pressure_, temperature_);
        double lo = 0.0, hi = 3600 * MarchArea(diameter_) * std::sqrt(2 * m.kappa * pressure_ * m.density);
        for (int i = 0; i < 40 && hi - lo > share * hi; ++i) {
            const double mid = 0.5 * (lo + hi);
            (March(mid, steps).outletPressure ? lo : hi) = mid;
        }
        return lo;
    }

private:
    struct State {
        double pressure, temperature, massFlow, diameter, energy;
    };

    double Energy(const State& s, double p, double t) const {
        const LineMediumProperties m = medium_(p, t);
        const double v = s.massFlow / (m.density * MarchArea(s.diameter));
        return 1000 * Enthalpy(p, t) + v * v / 2;
    }

    // The medium's enthalpy (kJ/kg) at (p, t). Where its table is clamped at an edge in temperature
    // (flat beyond its first column or its last), the table's enthalpy at that edge continued with
    // the cp it gives there: the first terms of its Taylor series at the edge. Of a humid gas only
    // its dry part's table is clamped: that part is continued so and weighed with the water as the
    // state weighs it. The edge found last is tried first.
    double Enthalpy(double p, double t) const {
        const LineMediumProperties m = medium_(p, t);
        const bool humid = std::isfinite(m.dryPartEnthalpy) && m.density > 0;
        const double h = humid ? m.dryPartEnthalpy : m.enthalpy;
        auto table = [&](double at) {
            const LineMediumProperties there = medium_(p, at);
            return humid ? there.dryPartEnthalpy : there.enthalpy;
        };
        // Whether the table gives h again at `at`: a dry gas's clamped table the same enthalpy, a humid
        // gas's dry part one that drifts by less than kFlatRise a step.
        auto clamped = [&](double at) {
            const double there = table(at);
            return humid ? std::fabs(there - h) <= kFlatRise * std::fmax(1.0, std::fabs(at - t) / kEdgeProbeK)
                         : SameEnthalpy(h, there);
        };
        // The edge on `side` of the state: +1 above it (below a table's first column, or in a gap
        // between two), -1 below it (beyond its last column; the edge found last where it still is).
        auto edgeOn = [&](double side) -> std::optional<double> {
            if (!clamped(t + side * kEdgeProbeK)) return std::nullopt;
            if (side < 0 && edge_ && *edge_ < t && t - *edge_ <= kEdgeSearchK && !clamped(*edge_) &&
                clamped(*edge_ + 2 * kEdgeProbeK))
                return edge_;
            double out = t, in = t + 2 * side * kEdgeProbeK;
            while (clamped(in)) {
                if (side * (in - t) > kEdgeSearchK) return std::nullopt;
                out = in;
                in = t + 2 * (in - t);
            }
            for (int i = 0; i < 50; ++i) (clamped(0.5 * (out + in)) ? out : in) = 0.5 * (out + in);
            if (side < 0) edge_ = in;
            return in;
        };
        // A state beyond the last column found before is looked for there first: above it the table
        // is flat as far as the search goes, a dozen probes for nothing.
        double side = edge_ && *edge_ < t ? -1.0 : 1.0;
        std::optional<double> edge = edgeOn(side);
        if (!edge) edge = edgeOn(side = -side);
        if (!edge) return m.enthalpy;
        const double in = *edge;
        // Inside the table from the edge: above it where the table is flat below, else below it.
        const double atEdge = table(in), inner = table(in + side * kEdgeProbeK);
        const double continued = atEdge + side * (inner - atEdge) / kEdgeProbeK * (t - in);
        return humid ? m.enthalpy + m.dryDensity / m.density * (continued - h) : continued;
    }
    // kJ/kg over kEdgeProbeK: 10 J/(kg K), far below any gas's cp, far above the drift of a humid
    // gas's dry part beyond its table (its partial pressure moves a little with the temperature).
    static constexpr double kFlatRise = 1e-4;
    static constexpr double kEdgeProbeK = 0.01, kEdgeSearchK = 200.0;

    // The temperature at `p` at which the stream, at velocity m / (rho A), holds `energy`, by secant
    // steps of at most kMarchStepK. Where the medium's enthalpy does not move with the temperature
    // (beyond a table's upper edge) no temperature balances it: the stream keeps `start`.
    double Balanced(const State& s, double p, double start, double area, double energy) const {
        if (isothermal_) return start;
        auto miss = [&](double t) {
            const LineMediumProperties m = medium_(p, t);
            const double v = s.massFlow / (m.density * area);
            return 1000 * Enthalpy(p, t) + v * v / 2 - energy;
        };
        constexpr double kMarchStepK = 10.0;
        double a = start, b = start - 0.5, fa = miss(a), fb = miss(b);
        for (int i = 0; i < 60 && std::fabs(b - a) > 1e-8; ++i) {
            // Less than a millijoule per kilogram and kelvin: no enthalpy of a table's own.
            if (!(std::fabs(fb - fa) > 1e-3 * std::fabs(b - a))) return i == 0 ? start : b;
            const double c = b - std::clamp(fb * (b - a) / (fb - fa), -kMarchStepK, kMarchStepK);
            a = b;
            fa = fb;
            b = c;
            fb = miss(b);
        }
        return b;
    }

    // The resistance a step from (p1, t1) down to p2 takes, and the state there; none where it
    // takes none, or where the gas has passed its speed of sound by p2: a step further down from p2
    // takes no resistance (a coarse step may cross the speed of sound and still take some).
    struct Step {
        double resistance, temperature, viscosity;
    };
    std::optional<Step> StepDown(const State& s, double p2) const {
        if (!(p2 > 0)) return std::nullopt;
        const double g = s.massFlow / MarchArea(s.diameter);
        auto resistance = [&](const LineMediumProperties& a, double pa, const LineMediumProperties& b, double pb) {
            return (a.density + b.density) * (pa - pb) / (g * g) - 2 * std::log(a.density / b.density);
        };
        const LineMediumProperties m1 = medium_(s.pressure, s.temperature);
        const double t2 = Balanced(s, p2, s.temperature, MarchArea(s.diameter), s.energy);
        const LineMediumProperties m2 = medium_(p2, t2);
        const double dz = resistance(m1, s.pressure, m2, p2);
        if (!(dz > 0)) return std::nullopt;
        const double p3 = p2 * (1 - kSonicProbeShare);
        const LineMediumProperties m3 = medium_(p3, Balanced(s, p3, t2, MarchArea(s.diameter), s.energy));
        if (!(resistance(m2, p2, m3, p3) > 0)) return std::nullopt;
        return Step{dz, t2, 0.5 * (m1.viscosity + m2.viscosity)};
    }
    static constexpr double kSonicProbeShare = 1e-3;

    // Through `amount` of resistance (a pipe's length in m with `pipe`, else a fitting's zeta in
    // the pipe where it stands); false where the gas reaches its speed of sound first, how far in
    // `reached_`.
    bool Through(State& s, double amount, double dp, bool pipe) const {
        const double g = s.massFlow / MarchArea(s.diameter);
        auto taken = [&](const Step& st) {
            if (!pipe) return st.resistance;
            const double lambda =
                ColebrookFrictionFactor(roughnessMm_, 1000 * s.diameter, g * s.diameter / st.viscosity);
            return st.resistance * s.diameter / lambda;
        };
        double done = 0.0;
        reached_ = 0.0;
        // The largest part of a step of `dp` from `s` that stays short of `amount`, by halving: where
        // the whole step would take more, the step that ends within.
        auto within = [&](int halvings) {
            double lo = 0.0, hi = dp;
            for (int i = 0; i < halvings; ++i) {
                const double mid = 0.5 * (lo + hi);
                const std::optional<Step> part = StepDown(s, s.pressure - mid);
                (part && done + taken(*part) < amount ? lo : hi) = mid;
            }
            return hi;
        };
        for (;;) {
            const std::optional<Step> st = StepDown(s, s.pressure - dp);
            if (!st) {
                // The last steps down to the speed of sound, in finer steps.
                const std::optional<Step> part = StepDown(s, s.pressure - within(30));
                if (part && done + taken(*part) >= amount) break;
                reached_ = done;
                return false;
            }
            if (done + taken(*st) >= amount) break;
            done += taken(*st);
            s.pressure -= dp;
            s.temperature = st->temperature;
        }
        const double hi = within(50);
        const std::optional<Step> last = StepDown(s, s.pressure - hi);
        // Where the part that takes the rest ends beyond the speed of sound, the gas reaches it first.
        if (!last) {
            reached_ = done;
            return false;
        }
        s.pressure -= hi;
        s.temperature = last->temperature;
        return true;
    }

    // The static pressure raised by `gain` Pa, the energy kept.
    bool Regained(State& s, double gain) const {
        s.pressure += gain;
        s.temperature = Balanced(s, s.pressure, s.temperature, MarchArea(s.diameter), s.energy);
        return true;
    }

    bool Pipe(State& s, double length, double dp) const { return Through(s, length, dp, true); }

    // To the area `area` (m2) with the flow `massFlow`, without loss, in fine steps of the area;
    // false where the stream reaches its speed of sound on the way (a narrowing chokes).
    bool ChangeSection(State& s, double area, double massFlow) const {
        const int steps = 400;
        const double a1 = MarchArea(s.diameter), m1 = s.massFlow;
        LineMediumProperties m = medium_(s.pressure, s.temperature);
        double v = m1 / (m.density * a1);
        for (int k = 1; k <= steps; ++k) {
            const double a = a1 + k * (area - a1) / steps, flow = m1 + k * (massFlow - m1) / steps;
            double p = s.pressure, t = s.temperature, rho = m.density, vNext = v;
            for (int i = 0; i < 4; ++i) {
                vNext = flow / (rho * a);
                p = s.pressure - 0.5 * (m.density + rho) * (vNext * vNext - v * v) / 2;
                if (!(p > 0) || vNext * vNext >= (isothermal_ ? 1.0 : m.kappa) * s.pressure / m.density) return false;
                State at = s;
                at.massFlow = flow;
                t = Balanced(at, p, s.temperature, a, s.energy);
                rho = medium_(p, t).density;
            }
            s.pressure = p;
            s.temperature = t;
            m = medium_(p, t);
            v = vNext;
        }
        s.massFlow = massFlow;
        return true;
    }

    bool Fitting(State& s, const MarchFitting& f, double dp) const {
        using enum MarchFitting::Kind;
        const LineMediumProperties before = medium_(s.pressure, s.temperature);
        const double vBefore = s.massFlow / (before.density * MarchArea(s.diameter));
        const double qBefore = before.density * vBefore * vBefore / 2;
        switch (f.kind) {
            case InPipe: return Through(s, f.zeta, dp / 20, false);
            case Widening:
            case Narrowing: {
                const double d2 = f.diameter;
                if (!ChangeSection(s, MarchArea(d2), s.massFlow)) return false;
                s.diameter = d2;
                const LineMediumProperties after = medium_(s.pressure, s.temperature);
                const double v = s.massFlow / (after.density * MarchArea(d2));
                // A widening's loss is referred to the narrow pipe's dynamic pressure before it; a
                // narrowing's to the narrow pipe's behind it.
                const double q = f.kind == Widening ? qBefore : after.density * v * v / 2;
                return Through(s, f.zeta * q / (after.density * v * v / 2), dp / 20, false);
            }
            case DividingTee: {
                if (!ChangeSection(s, MarchArea(s.diameter), f.share * s.massFlow)) return false;
                const LineMediumProperties after = medium_(s.pressure, s.temperature);
                const double v = s.massFlow / (after.density * MarchArea(s.diameter));
                s.energy = Energy(s, s.pressure, s.temperature);
                // A negative zeta gives its share of the dynamic pressure back.
                if (f.zeta < 0) return Regained(s, -f.zeta * qBefore);
                return Through(s, f.zeta * qBefore / (after.density * v * v / 2), dp / 20, false);
            }
            case CombiningTee: {
                if (!ChangeSection(s, MarchArea(s.diameter), s.massFlow / f.share)) return false;
                s.energy = Energy(s, s.pressure, s.temperature);
                if (f.zeta < 0) {
                    const double density = medium_(s.pressure, s.temperature).density;
                    const double v = s.massFlow / (density * MarchArea(s.diameter));
                    return Regained(s, -f.zeta * density * v * v / 2);
                }
                return Through(s, f.zeta, dp / 20, false);
            }
        }
        return false;
    }

    MarchMedium medium_;
    double pressure_, temperature_, length_, diameter_, roughnessMm_;
    bool isothermal_;
    std::vector<MarchFitting> fittings_;
    mutable double reached_ = 0.0;
    mutable std::optional<double> edge_;  // degC, the last column's edge found last
};

}  // namespace tubalyx::sweep
