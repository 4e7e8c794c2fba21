/*
 * Carbon dioxide properties are read from tables at pressure P (Pa) and temperature t (degC). The
 * density interpolates a compressibility table and forms the density from Z at the requested
 * state. The viscosity, enthalpy and cp tables are read after t is raised to the cell floor, and
 * cv is cp less the specific gas constant. The PT readers write a range note; the Table readers
 * return the same values without one.
 */
#include "property_tables/carbon_dioxide.h"

#include "numerics/physical_constants.h"
#include "property_tables/carbon_dioxide_data.h"
#include "property_tables/first_set_helpers.h"
#include "property_tables/table_engine.h"

namespace tubalyx {

namespace {

constexpr double kMolarMass = 44.01;
constexpr double kGasConstantOverMolarMass = 188.91161099750056;  // 8314 / 44.01, J/(kg K)

// Tables without markers, read signed at no less than the cell's lower temperature + 0.001 K.
double Plain(const TableData& d, double scale, NoteKind note, double P, double t) {
    TableOptions o;
    o.form = Form::S;
    o.scale = scale;
    o.note = note;
    const TableResult r = InterpolateTable(d, o, P, ShiftToCellFloor(d, o, P, t));
    // The note compares the state the table actually read with the one asked for.
    WriteRangeNote(note, r.notePressureKPa, P, r.noteTemperatureK, t);
    return r.value;
}

TableOptions DensityOptions() {
    TableOptions o;
    o.repair = Repair::R4;  // copy, no step back: a liquid corner reads the gas Z to its right
    o.form = Form::M;
    o.note = NoteKind::Density;
    return o;
}

TableOptions ViscosityOptions() {
    TableOptions o;
    o.form = Form::S;
    o.note = NoteKind::Viscosity;
    return o;
}

}  // namespace

double CarbonDioxideDensityPT(double P, double t) {
    const TableOptions o = DensityOptions();
    const TableData& d = kCarbonDioxideDensityTable;
    const TableResult r = InterpolateTable(d, o, P, t);
    double usedKPa = r.notePressureKPa;
    double usedK = r.noteTemperatureK;
    double corners[4];
    // When the cell's corners had to be repaired by copying, the note reports the nearest corner's
    // state (P converted to kPa) instead of the interpolated one.
    if (RowRepairCopy(d, r.i, r.j, 0.0, corners))
        NearestCornerUsedState(d, r.i, r.j, corners, t, 0.001 * P, 1.0, kKelvinOffset, usedKPa, usedK);
    // The density is formed at the requested state, also beyond the table.
    const double rho = DensityFromZ(P, t, kMolarMass, r.value);
    WriteRangeNote(o.note, usedKPa, P, usedK, t);
    return rho;
}

double CarbonDioxideTableDensity(double P, double t) {
    return DensityFromZ(P, t, kMolarMass, InterpolateTable(kCarbonDioxideDensityTable, DensityOptions(), P, t).value);
}

double CarbonDioxideViscosityPT(double P, double t) {
    return Plain(kCarbonDioxideViscosityTable, 1.0, NoteKind::Viscosity, P, t);
}

double CarbonDioxideTableViscosity(double P, double t) {
    const TableOptions o = ViscosityOptions();
    // Same cell-floor shift as Plain, so this matches CarbonDioxideViscosityPT's value.
    return InterpolateTable(kCarbonDioxideViscosityTable, o, P, ShiftToCellFloor(kCarbonDioxideViscosityTable, o, P, t))
        .value;
}

double CarbonDioxideEnthalpyPT(double P, double t) {
    return Plain(kCarbonDioxideEnthalpyTable, 1.0, NoteKind::Enthalpy, P, t);
}

double CarbonDioxideCpPT(double P, double t) {
    // The scale of 1000 brings cp to J/(kg K), the unit the cv subtraction assumes.
    return Plain(kCarbonDioxideCpTable, 1000.0, NoteKind::HeatCapacity, P, t);
}

// Ideal-gas relation cv = cp - R/M: for example, a cp of 850 gives a cv of about 661 J/(kg K).
double CarbonDioxideCvPT(double P, double t) { return CarbonDioxideCpPT(P, t) - kGasConstantOverMolarMass; }

}  // namespace tubalyx
