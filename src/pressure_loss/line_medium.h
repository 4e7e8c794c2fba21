#pragma once
// The medium at a point of the pressure-loss line: its properties by the property routine of the
// medium code, where the point lies against the medium's tables (which the walk's rules read),
// and, in a line Run, the states it has kept (kept_line_states.h). Pressures Pa absolute,
// temperatures degC.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "pressure_loss/line_medium_properties.h"
#include "pressure_loss/line_walk_state.h"
#include "state/property_labels.h"

namespace tubalyx {

// A clamped table gives the same enthalpy at every temperature, but a mixture weighs it by its
// components' densities, and the sum may differ in its last two binary digits from one state to
// the next: that is the same enthalpy.
inline constexpr double kSameEnthalpyShare = 2 * std::numeric_limits<double>::epsilon();

inline bool SameEnthalpy(double h, double other) { return std::fabs(other - h) <= kSameEnthalpyShare * std::fabs(h); }

// Whether `enthalpyAt` gives h again `step` K to either side of its state: clamped to a table's
// edge in temperature.
template <class EnthalpyAt>
bool SameEitherSide(double h, double step, const EnthalpyAt& enthalpyAt) {
    for (const double side : {-step, step})
        if (SameEnthalpy(h, enthalpyAt(side))) return true;
    return false;
}

// The medium at (pressure, temperature) by the property routine of the medium code; the
// humidity entries and the rest of the calculation state stay as they are. With `balanceOnly`
// only the density, viscosity, enthalpy and, but for steam, cp are sure to be there (see
// MediumDescription). The walk's: a state it has kept is given from what was kept, and a state
// beyond the tables is met.
LineMediumProperties LineMediumAt(LineWalkState& walk, const std::string& medium, double pressure, double temperature,
                                  bool balanceOnly = false);
// The same outside a walk.
LineMediumProperties LineMediumAt(const std::string& medium, double pressure, double temperature,
                                  bool balanceOnly = false);

// LineMediumAt, telling whether the state lies beyond the medium's tables. With `lean`, a humid
// gas's vapour may come without its heat capacities and viscosity (VapourDensityAlone): the caller
// reads only the density and the enthalpy.
LineMediumProperties KeptMediumAt(LineWalkState& walk, const std::string& medium, double pressure, double temperature,
                                  bool balanceOnly, StateReach& reach, bool lean = false);

// The whole state at a point just asked for lean, as a later ask for it whole would find it: a
// kept state is completed; one the walk does not keep is evaluated whole, leaving behind what its
// lean evaluation left. Either counts as no ask of its own.
LineMediumProperties CompletedState(LineWalkState& walk, const std::string& medium, double pressure,
                                    double temperature);

// Whether the medium's states read lean give their density and enthalpy bit for bit as read whole,
// and are kept: those of a humid gas whose state weighs its enthalpy from its parts' own. (A
// liquefied gas read lean looks up no saturated liquid, whose enthalpy helium's state keeps.)
bool ReadsLeanAlike(const LineWalkState& walk, const std::string& medium);

// The same written into the medium state (FlowDensity, DynamicViscosityPas, KappaOperating,
// CpOperating, CvOperating, EnthalpyOperating) as the reports read it.
LineMediumProperties SetLineMediumState(const std::string& medium, double pressure, double temperature);
// The same at a state of the walk, which it meets: a humid gas's state the Run has kept is written
// from what was kept, and a gas that carries its water is the gas with that water (where it holds
// drops, the walk has met them). The range notes of the property labels are those of the last
// state evaluated.
LineMediumProperties SetWalkMediumState(LineWalkState& walk, const std::string& medium, double pressure,
                                        double temperature);

// Whether the line takes the medium as a liquid picked on its saturation line or found liquid at
// its typed state (TakenAsLiquid): its properties are the operating state's, where it cannot boil.
bool LiquidAtOperatingState(const std::string& medium);

// The medium at a point of the line or of a contraction in it as the line takes it: a liquid
// picked or found at its typed state (LiquidAtOperatingState) at the operating state, where it
// cannot boil; any other at the point.
LineMediumProperties LineStateAt(LineWalkState& walk, const std::string& medium, double pressure, double temperature);
LineMediumProperties LineStateAt(const std::string& medium, double pressure, double temperature);

// Whether the line takes the medium's states as an incompressible liquid's: every liquid but
// water, whose equations give its density and enthalpy at its pressure, and propane's liquid,
// whose table does. Its static pressure behind a change of cross-section follows from Bernoulli
// at its density, its temperature the same; its temperature stays along the line, but where its
// saturated liquid's table gives an enthalpy (FullSaturationTable), which the energy balance reads.
bool IncompressibleLiquid(const std::string& medium);

// The liquefied gases whose saturation tables hold both sides of the line with their enthalpy and
// heat capacities: oxygen, argon, nitrogen, and helium (argon's). Those of hydrogen, carbon
// dioxide and ozone hold the liquid's density and viscosity alone.
bool FullSaturationTable(const std::string& medium);

// The water (g per kg of its dry part) a humid gas carries along the line: that of its state at
// the inlet (pressure, temperature) with the humidity typed. None for a dry gas, steam, a liquid,
// a liquefied gas taken as its liquid, and the gas mixture "G", whose vapour is its grid's share of
// the pressure at every state.
std::optional<double> InletWater(const std::string& medium, double pressure, double temperature);

// While one lives, a liquefied gas picked on its saturation line (its saturated vapour at a
// temperature or at a pressure, where its table holds one) is taken as its saturated vapour at
// the pressure asked for: a stream that leaves the saturation point through a contraction
// expands along its saturation line (these gases condense a little as they expand), its
// temperature following from its pressure, not from a single-phase energy balance; the walk
// searches no temperature (the isothermal mode). The range notes its states write are the
// stream's: the property labels are given back as they were.
class SaturatedVapourAtItsPressure {
public:
    SaturatedVapourAtItsPressure();
    ~SaturatedVapourAtItsPressure();
    SaturatedVapourAtItsPressure(const SaturatedVapourAtItsPressure&) = delete;
    SaturatedVapourAtItsPressure& operator=(const SaturatedVapourAtItsPressure&) = delete;

private:
    char phase_, expansion_;
    bool vapour_;
    PropertyLabelTexts labels_;  // the property labels on entry
};

}  // namespace tubalyx
