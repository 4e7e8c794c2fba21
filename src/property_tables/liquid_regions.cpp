/*
 * Defines the liquid regions of argon, oxygen, hydrogen and carbon dioxide as constant
 * LiquidRegion values for ReadCompressedLiquid and ReadDenseLiquid. Each one pairs a medium's
 * property table with the Pa factor of its pressure axis and functions that read the saturated
 * liquid and the saturation temperature from that medium's saturation table. Nothing here holds
 * state; the templates only bind tables and unit factors at compile time.
 */
#include "property_tables/liquid_regions.h"

#include "numerics/physical_constants.h"
#include "property_tables/argon_data.h"
#include "property_tables/carbon_dioxide_critical.h"
#include "property_tables/carbon_dioxide_data.h"
#include "property_tables/first_set_helpers.h"
#include "property_tables/hydrogen_data.h"
#include "property_tables/liquid_region.h"
#include "property_tables/oxygen_data.h"
#include "property_tables/saturation_data.h"
#include "property_tables/saturation_states.h"

namespace tubalyx {

namespace {

constexpr double kCarbonDioxideMolarMass = 44.01;

// The carbon dioxide density cells hold the compressibility Z rather than a density, so each cell
// is turned into kg/m3 through DensityFromZ, given the temperature in degC.
double CarbonDioxideDensityOfCell(double P, double T, double Z) {
    return DensityFromZ(P, T - kKelvinOffset, kCarbonDioxideMolarMass, Z);
}

}  // namespace

// The density table reads pressure in kPa (0.001 per Pa), while the saturation column counts
// 100000 Pa per unit.
extern const LiquidRegion kArgonLiquidDensity{
    .table = &kArgonDensityTable,
    .pressureFactor = 0.001,
    .markedCells = true,
    .cellValue = PropertyOfCell,
    .saturated = SaturatedDensityOf<ArgonSaturationStateT>,
    .saturationTemperatureK = SaturationTemperatureOf<kArgonSaturation, 100000>,
    .saturationEndK = SaturationEndOf<kArgonSaturation>};

extern const LiquidRegion kOxygenLiquidDensity{
    .table = &kOxygenDensityTable,
    .pressureFactor = 0.001,
    .markedCells = true,
    .cellValue = PropertyOfCell,
    .saturated = SaturatedDensityOf<OxygenSaturationStateT>,
    .saturationTemperatureK = SaturationTemperatureOf<kOxygenSaturation, 100000>,
    .saturationEndK = SaturationEndOf<kOxygenSaturation>};

// The table's axis is in bar (1e-5 per Pa), while its saturation column counts 1000 Pa per unit.
extern const LiquidRegion kHydrogenLiquidDensity{
    .table = &kHydrogenCryogenicDensityTable,
    .pressureFactor = 1e-5,
    .markedCells = true,
    .cellValue = PropertyOfCell,
    .saturated = SaturatedDensityOf<HydrogenSaturationStateT>,
    .saturationTemperatureK = SaturationTemperatureOf<kHydrogenSaturation, 1000>,
    .saturationEndK = SaturationEndOf<kHydrogenSaturation>};

extern const LiquidRegion kCarbonDioxideLiquidDensity{
    .table = &kCarbonDioxideDensityTable,
    .pressureFactor = 0.001,
    .markedCells = true,
    .cellValue = CarbonDioxideDensityOfCell,
    .saturated = SaturatedDensityOf<CarbonDioxideSaturationStateT>,
    .saturationTemperatureK = SaturationTemperatureOf<kCarbonDioxideSaturation, 1000>,
    .saturationEndK = SaturationEndOf<kCarbonDioxideSaturation>};

// With unmarked cells, a cell counts as liquid where its row's pressure lies above its column's
// saturation pressure.
extern const LiquidRegion kCarbonDioxideLiquidViscosity{
    .table = &kCarbonDioxideViscosityTable,
    .pressureFactor = 0.001,
    .markedCells = false,
    .cellValue = PropertyOfCell,
    .saturated = CarbonDioxideSaturatedViscosityToCritical,
    .saturationTemperatureK = CarbonDioxideSaturationTemperatureToCriticalK,
    .saturationEndK = SaturationEndOf<kCarbonDioxideSaturation>};

}  // namespace tubalyx
