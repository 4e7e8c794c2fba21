#pragma once
// Carbon dioxide around its critical point, where its tables are too coarse to be read cell by
// cell: the saturation table ends at 300 K, 4 K short of the critical point, and between the
// density table's 30 and 40 degC columns the fluid goes from a liquid of 700 kg/m3 to a gas of
// 280 kg/m3 at 8 MPa. Read as the tables' cells are read elsewhere, the liquid there was taken
// for a gas and its density stepped by some 450 kg/m3 between neighbouring states.
//
// The saturation line goes on from the table's last row to the critical point of the reference
// equation (Span and Wagner, J. Phys. Chem. Ref. Data 25 (1996) 1509): the vapour pressure with
// ln p linear in 1/T (Clausius-Clapeyron), the saturated liquid's density falling to the critical
// density as (Tc - T)^0.325, the exponent of a coexistence curve near its critical point
// (renormalization-group value, which fluids follow within some kelvins of it).
//
// Between the density table's columns of 20, 30 and 40 degC the dense fluid is read along its
// isochores, on which the pressure goes nearly straight with the temperature also near the
// critical point: at a density, the pressure runs linearly in T from where the isochore leaves the
// saturated liquid (or the column to the left) to the column to the right, each column's isotherm
// read linearly between its cells (its saturated liquid first). The light side of the critical
// isochore above the table's 7000 kPa row runs, at its temperature, from that row to the
// saturated vapour (below the critical temperature; its density rising to the critical density in
// the same power of Tc - T from the gas table's at 7000 kPa) or to the critical isochore (above
// it), linear in Z in the pressure, through the rows that the critical isochore has crossed, each
// moving in Z linearly from the critical density where the isochore crosses it to its cell at
// 40 degC. So the density is continuous everywhere but across the saturation line below the
// critical point, rises with the pressure at every temperature, and meets the tables' cells and
// the columns beside the band. The gas below the 7000 kPa row is the gas table's.
//
// Re-entrant and without state: every call reads constant tables only.
#include <optional>

#include "property_tables/liquid_region.h"

namespace tubalyx {

// Span and Wagner (1996).
inline constexpr double kCarbonDioxideCriticalTemperatureK = 304.1282;
inline constexpr double kCarbonDioxideCriticalPressurePa = 7.3773e6;
inline constexpr double kCarbonDioxideCriticalDensity = 467.6;  // kg/m3

// Where the saturation table clamps a temperature down to: its last row less its margin (K).
double CarbonDioxideSaturationTableEndK();

// The saturation pressure (Pa) at T (K), from the table's end up to the critical temperature.
double CarbonDioxideVapourPressureBeyondTablePa(double T);

// Whether (P Pa, T K), at a temperature beyond the saturation table's end, is a liquid: below
// the critical temperature and above the saturation pressure.
bool CarbonDioxideLiquidBeyondTable(double P, double T);

// The fluid's density (kg/m3) at (P Pa, T K) between the density table's 20 and 40 degC columns,
// and the pressure it was read at: the table's top, 50 MPa, above it, where the density goes from
// the liquid's, held at the top as the liquid beside the band holds it, to the gas table's,
// formed at P from the Z at the top, as (P / top)^w, w the way across the band. Nothing outside
// the band and for a gas at 7000 kPa or below, which the gas table reads.
std::optional<LiquidRead> CarbonDioxideNearCriticalDensity(double P, double T);

// The saturated liquid's viscosity at T (K) for the liquid region of the viscosity table: the
// saturation table's within it; beyond its end, on the line to the critical point, linear in T up
// to the viscosity table's at the critical point, so that the liquid just below the critical
// temperature has the viscosity that the table gives the fluid just above it. T is clamped to the
// critical temperature.
SaturationLinePoint CarbonDioxideSaturatedViscosityToCritical(double T);

// The saturation temperature (K) at P (Pa), up to the critical pressure; NaN beyond the line.
double CarbonDioxideSaturationTemperatureToCriticalK(double P);

}  // namespace tubalyx
