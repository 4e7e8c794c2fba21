#pragma once
// The liquid of a liquefied gas at its own pressure, read from the liquid cells of its tables.
//
// Above its saturation pressure a liquid is compressed: carbon dioxide at 20 degC holds 772 kg/m3
// at its saturation pressure of 5736 kPa and 937 kg/m3 at 20 MPa. The medium's density table
// holds that region in its liquid cells (stored negative; a table without markers holds it where
// its pressure lies above the saturation pressure of its column), its saturation table the line
// below them. At a temperature T between two columns of the table, a pressure row is read where
// it holds the liquid at T:
//   - the left cell liquid and the right one liquid too, or a fluid above the critical pressure
//     (no phase boundary lies between them): linear in T between the two cells;
//   - the left cell liquid and the right one boiled off: linear in T between the left cell and
//     the saturated liquid where the row's isobar meets the saturation line;
//   - the left cell without data (the solid beyond the melting line) and the right one read as
//     in the first case: the right cell, moved as far as the nearest row below moves between
//     its right cell and T.
// The rows read, and below them the saturated liquid at its saturation pressure, are
// interpolated linearly in pressure; above the highest row read the value stays at it, and the
// pressure used says so. Below the table's first column, the first column is read at the same
// pressure above saturation and moved by as much as the saturated liquid moves.
//
// Re-entrant and without state: every call reads constant tables only.
#include <iterator>
#include <optional>

#include "property_tables/saturation_data.h"
#include "property_tables/table_engine.h"

namespace tubalyx {

// The saturated liquid at a temperature, as the medium's saturation table gives it.
struct SaturationLinePoint {
    double pressurePa = 0.0;    // saturation pressure
    double value = 0.0;         // the property of the saturated liquid
    double temperatureK = 0.0;  // the temperature the table was read at (clamped into it)
};

// One property table of a liquefied gas and the saturation line below its liquid cells.
struct LiquidRegion {
    const TableData* table;
    double pressureFactor;  // Pa -> the table's pressure unit
    bool markedCells;       // liquid cells stored negative; else liquid above the column's saturation pressure
    double (*cellValue)(double pressurePa, double temperatureK, double magnitude);  // the property of a cell
    SaturationLinePoint (*saturated)(double temperatureK);
    double (*saturationTemperatureK)(double pressurePa);  // NaN off the saturation table
    double (*saturationEndK)();                           // the saturation table's last row (K)
};

struct LiquidRead {
    double value = 0.0;
    double usedPressurePa = 0.0;  // the pressure the value stands for
};

// The liquid at P (Pa) and T (K), where the saturation table holds T and P lies above the
// saturation pressure there; nothing where the table holds no liquid cell at T.
std::optional<LiquidRead> ReadCompressedLiquid(const LiquidRegion& region, double criticalPressurePa, double P,
                                               double T);

// A state beyond the saturation table's last row that the table's cells hold as a dense liquid
// (a left cell liquid on both rows around P, read as above without the saturation line);
// nothing elsewhere.
std::optional<LiquidRead> ReadDenseLiquid(const LiquidRegion& region, double criticalPressurePa, double P, double T);

// The pieces a medium builds its regions from.

// A cell that holds the property itself.
double PropertyOfCell(double pressurePa, double temperatureK, double magnitude);

// The saturated liquid of a saturation-state function (property_tables/saturation_states.h) at T
// (K), read without range notes.
struct SaturatedLiquidState {
    double temperatureK = 0.0;  // as read, clamped into the table
    double pressurePa = 0.0;
    double density = 0.0;    // kg/m3
    double viscosity = 0.0;  // Pa s
};
using SaturationStateFunction = void (*)(bool, char, double&, double&, double&, double&, double&, double&, double&,
                                         double&);
SaturatedLiquidState SaturatedLiquidOf(SaturationStateFunction state, double temperatureK);

template <SaturationStateFunction State>
SaturationLinePoint SaturatedDensityOf(double temperatureK) {
    const SaturatedLiquidState s = SaturatedLiquidOf(State, temperatureK);
    return {s.pressurePa, s.density, s.temperatureK};
}

template <SaturationStateFunction State>
SaturationLinePoint SaturatedViscosityOf(double temperatureK) {
    const SaturatedLiquidState s = SaturatedLiquidOf(State, temperatureK);
    return {s.pressurePa, s.viscosity, s.temperatureK};
}

// The temperature (K) at which the saturation table's pressure column reaches P (Pa), linear
// between its rows as the table is read; NaN outside the column. `toPa` converts the column.
double SaturationTemperatureOfRows(const TwoSidedSaturationRow* rows, int n, double toPa, double P);
double SaturationTemperatureOfRows(const LiquidSaturationRow* rows, int n, double toPa, double P);

template <const auto& Rows>
double SaturationEndOf() {
    return Rows[std::size(Rows) - 1].temperature;
}

// `PaPerUnit`: the pascals of one unit of the column (a whole number: clang takes no floating
// template argument).
template <const auto& Rows, long PaPerUnit>
double SaturationTemperatureOf(double P) {
    return SaturationTemperatureOfRows(Rows, static_cast<int>(std::size(Rows)), static_cast<double>(PaPerUnit), P);
}

}  // namespace tubalyx
