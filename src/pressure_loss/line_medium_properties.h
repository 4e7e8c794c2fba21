#pragma once
// The medium at a point of the pressure-loss line as the walk reads it, and where that point lies
// against the medium's tables.
#include <limits>

namespace tubalyx {

struct LineMediumProperties {
    double density = 0.0;    // kg/m3
    double viscosity = 0.0;  // Pa s
    double kappa = 0.0;
    double cp = 0.0;        // J/(kg K)
    double cv = 0.0;        // J/(kg K)
    double enthalpy = 0.0;  // kJ/kg
    // Of a humid gas beyond the medium's tables: whether its dry part's table is clamped in
    // temperature there (gives the same enthalpy a step either side).
    bool dryPartClamped = false;
    // kJ/kg, of a humid gas's dry part at its own pressure, as the state's enthalpy weighs it with
    // the vapour's; NaN for any other state.
    double dryPartEnthalpy = std::numeric_limits<double>::quiet_NaN();
    double dryDensity = 0.0, vapourDensity = 0.0;  // kg/m3, of a humid gas's parts
    // kg/m3, of the water a humid gas carries beyond what its gas holds at the state, riding on
    // as drops (its density includes them).
    double dropDensity = 0.0;
    // How far (a share) the water a humid gas's state holds may stray from the water it should
    // hold: 0 where the humidity was given as relative or the gas is saturated, the share it misses
    // the water carried by (kSolvedHumidityStray at least) where its relative humidity was solved
    // from its part densities, kHumiditySearchTolerance where it was searched.
    double humidityStray = 0.0;
};

// The relative humidity solved from a humid gas's part densities settles where its vapour pressure
// is met to the last digits of the densities (RelativeHumidityHolding): some 64 units of the last
// place.
inline constexpr double kSolvedHumidityStray = 64 * std::numeric_limits<double>::epsilon();

// Where a state lies against its medium's tables: beyond them, as the report notes it, and beyond
// them for an energy balance, which reads the density and the enthalpy alone: a viscosity or heat
// capacity taken at another state leaves its balance within them.
struct StateReach {
    bool beyond = false;
    bool balanceBeyond = false;
};

}  // namespace tubalyx
