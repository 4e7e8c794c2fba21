#pragma once
// The liquid regions of the liquefied gases whose tables hold their liquid: the density (and,
// for carbon dioxide, the viscosity) above the saturation pressure, read from the liquid cells
// of the medium's table over its saturation line (property_tables/liquid_region.h).
//
// They stand apart from the medium's own tables because they read the saturation states, which
// read the gas tables of argon, oxygen and nitrogen for their saturated vapour.
namespace tubalyx {

struct LiquidRegion;

extern const LiquidRegion kArgonLiquidDensity;
extern const LiquidRegion kOxygenLiquidDensity;
// The liquid lies in the cryogenic density table, its pressures in bar.
extern const LiquidRegion kHydrogenLiquidDensity;
// The density table stores its liquid cells as -Z; the viscosity table holds the liquid's own
// values, unmarked, above the saturation pressure of its columns, and its liquid goes on over the
// saturation line beyond the saturation table up to the critical point
// (property_tables/carbon_dioxide_critical.h; the density there is read by its isochores).
extern const LiquidRegion kCarbonDioxideLiquidDensity;
extern const LiquidRegion kCarbonDioxideLiquidViscosity;

}  // namespace tubalyx
