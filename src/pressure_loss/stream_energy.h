#pragma once
// The stream's energy 1000 h + v^2/2 + g z along the line, and the search for the temperature at
// which it keeps its inlet's value (the adiabatic mode's energy balances behind a segment and
// across a change of cross-section). Where a table is clamped, its enthalpy goes on with cp.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "numerics/checked.h"
#include "pressure_loss/line_medium.h"
#include "pressure_loss/line_walk_state.h"
#include "pressure_loss/temperature_search.h"

namespace tubalyx {

inline constexpr double kJoulePerKilojoule = 1000.0;
inline constexpr double kStandardGravity = 9.80665;

// The specific energy 1000 h + v^2/2 + g z (J/kg) of the stream at (pressure, temperature),
// the velocity from the mass flow through `area`. A table that gives the enthalpy of the
// previous evaluation again (to its last two binary digits) has clamped the state; its enthalpy
// is continued with cp from the inlet. A stream whose walk's inlet lies within the tables, whose
// energy is theirs, has at a state beyond an edge of them in temperature the edge's enthalpy at its
// own pressure continued (EnthalpyBeyondEdge): argon cooling as it expands below 170 K between 2.5
// and 10 MPa, where its table has no data, kept its temperature at the edge on cp from each
// segment's inlet, the table's change with the pressure there left out. A humid gas's enthalpy weighs its dry part's
// table with the vapour, whose share moves the whole also where that table is clamped (humid hydrogen beyond its
// table's 500 K would take hundreds of kelvins for a few joules): where the state finds its dry part's table clamped,
// that part goes on with its own cp from the inlet at every trial, so that the balance is one function of the
// temperature whatever the order of its evaluations. The states are the walk's: a balance gone on with cp is noted in
// it.
class StreamEnergy {
public:
    StreamEnergy(LineWalkState& walk, const std::string& medium, double massFlow, double area, double inletTemperature)
        : walk_(&walk), medium_(medium), massFlow_(massFlow), area_(area), inletTemperature_(inletTemperature) {}
    // The trials of a balance that rises with the temperature read no heat capacity: a clamped
    // table, whose enthalpy goes on with cp, ends that search.
    void ReadLean() {
        lean_ = true;
        completesOnCp_ = false;
    }
    // Nor do the trials of a search step by step, where the states are kept: a clamped table's
    // state is completed for its cp.
    void ReadLeanCompletingOnCp() { lean_ = completesOnCp_ = true; }
    bool ReadsLean() const { return lean_; }
    const std::string& Medium() const { return medium_; }
    void SetInlet(const LineMediumProperties& inlet) {
        inletEnthalpy_ = inlet.enthalpy;
        inletDryPart_ = inlet.dryPartEnthalpy;
        lastEnthalpy_ = inlet.enthalpy;
        lastTemperature_ = inletTemperature_;
    }
    // With the velocity given instead of computed from the density.
    double AtVelocity(double pressure, double temperature, double velocity) {
        return kJoulePerKilojoule * Enthalpy(pressure, temperature) + velocity * velocity / 2;
    }
    double AtState(double pressure, double temperature, double height) {
        const double h = Enthalpy(pressure, temperature);
        const double v = CheckedDiv(massFlow_, density_ * area_);
        return kJoulePerKilojoule * h + v * v / 2 + kStandardGravity * height;
    }

    // Whether a state evaluated since the last ForgetBeyond lay beyond the medium's tables for
    // the balance.
    bool MetBeyond() const { return metBeyond_; }
    void ForgetBeyond() { metBeyond_ = false; }
    // The largest BalanceNoise of the states evaluated.
    double Noise() const { return noise_; }

private:
    double Enthalpy(double pressure, double temperature);
    double DryPartCp(double pressure, double temperature) const;

    LineWalkState* walk_;
    std::string medium_;
    double massFlow_, area_, inletTemperature_;
    double inletEnthalpy_ = 0.0, density_ = 0.0, noise_ = 0.0;
    double inletDryPart_ = std::numeric_limits<double>::quiet_NaN();
    bool metBeyond_ = false, lean_ = false, completesOnCp_ = false;
    // The enthalpy of the last evaluation read as it stands.
    double lastEnthalpy_ = std::numeric_limits<double>::quiet_NaN();
    // The temperature (degC) of the last evaluation read: another one at which the table gives the
    // same enthalpy has found it clamped.
    double lastTemperature_ = std::numeric_limits<double>::quiet_NaN();
};

// A segment whose inlet lies beyond a table that was clamped there, while at the outlet pressure
// the table is not clamped and its enthalpy at the same temperature lies more than a kelvin's
// worth (cp times 1 K) away (air at -150 degC: its table ends at -123 degC at 1000 kPa, lower
// just below): the two enthalpies come from both sides of the table's edge, and their difference
// is no energy the stream gives off. The search would step towards the edge for all its steps,
// the further the coarser the segments (3.9 K at 256 segments), and its finest steps leave the
// temperature where it was.
bool AcrossClampedEdge(LineWalkState& walk, const std::string& medium, double inletPressure, double outletPressure,
                       double temperature, const LineMediumProperties& inlet, double step);

// Whether a walk's balance continues its gas's tables beyond their edges in temperature
// (EnthalpyBeyondEdge): its inlet lies within them (LineWalkState::InletWithinTables), and its
// medium is a gas read from tables (not steam, water or a liquid).
bool ContinuesTableEdges(const LineWalkState& walk, const std::string& medium);

// Whether `temperature` (degC) lies below the table edge the walk's balance found last.
bool BelowKnownEdge(const LineWalkState& walk, double temperature);

// The enthalpy (kJ/kg) at (pressure, temperature) of a state whose enthalpy table is clamped below
// its edge in temperature there (it gives `clamped`, its edge's enthalpy, a step warmer too): the
// edge's enthalpy continued down to the temperature as the table rises just above its edge (the
// first terms of its Taylor series there), the edge searched upwards. None for a state the table
// does not clamp so (the edge found last is then forgotten), or where it gives no other enthalpy
// within a few hundred kelvins.
std::optional<double> EnthalpyBeyondEdge(LineWalkState& walk, const std::string& medium, double pressure,
                                         double temperature, double clamped);

// How far (J/kg) a humid gas's stream energy at the state `m` may stray from a rise with the
// temperature: the state finds its relative humidity to its humidityStray (solved from its part
// densities where the walk carries its water, searched where the humidity is given as an absolute
// or specific one or as a dew point and no water is carried, or where the solution does not hold),
// and the vapour's share of the enthalpy (some 3000 kJ/kg at most, at its partial pressure) strays
// with it.
double BalanceNoise(const LineMediumProperties& m);

// The temperature at which `balance` (the stream energy of `energy` at a temperature) meets
// `target`, searched from `start`. Where the balance reads no table beyond its end, no table is
// clamped and the balance rises with the temperature: from an inlet whose balance lies within the
// tables, its end is found from a few evaluations (SearchRisingBalance). Where one of them reads
// beyond the tables or finds a clamped table (whose enthalpy goes on with cp in the order of the
// evaluations), or the balance does not rise, the search is made step by step from the start, as
// it is beyond the tables, with `energy` as it was. The rising search takes the noise of the states
// it has evaluated, from `noise` (the inlet's) on.
template <class Balance>
double BalancedTemperature(LineWalkState& walk, StreamEnergy& energy, const StateReach& inlet, double noise,
                           double start, double firstStep, double target, double tolerance, int steps, bool probeRuns,
                           const Balance& balance) {
    // A balance whose evaluations meet no table's end reads each state alone: where it falls with
    // the temperature, its search may turn back towards its root; not from an inlet beyond the
    // tables, whose viscosity or heat capacity alone was taken at another state.
    bool withinTables = false;
    if (!inlet.balanceBeyond && !walk.BalanceOnCp()) {
        StreamEnergy trial = energy;
        trial.ForgetBeyond();
        trial.ReadLean();
        withinTables = true;
        const std::optional<double> t = SearchRisingBalance(
            start, firstStep, target, tolerance, steps,
            [&](double at) {
                const double e = balance(trial, at);
                if (trial.MetBeyond() || walk.BalanceOnCp()) {
                    withinTables = false;
                    throw CalcError("the balance meets a table's end");
                }
                return e;
            },
            [&] { return std::fmax(noise, trial.Noise()); });
        walk.SetBalanceOnCp(false);
        if (t) {
            energy = trial;
            return *t;
        }
    }
    // Its trials read no heat capacity either where that leaves their balance as it is, a clamped
    // state's cp taken from the state completed; a balance that went on from a rising search's
    // trials reads as they did.
    if (!energy.ReadsLean() && ReadsLeanAlike(walk, energy.Medium())) energy.ReadLeanCompletingOnCp();
    return SearchTemperature(
        start, firstStep, target, tolerance, steps, probeRuns, [&](double at) { return balance(energy, at); },
        withinTables && !inlet.beyond);
}

}  // namespace tubalyx
