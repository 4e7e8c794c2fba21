#include "property_tables/carbon_dioxide_critical.h"

#include <cmath>
#include <limits>

#include "numerics/checked.h"
#include "numerics/physical_constants.h"
#include "property_tables/carbon_dioxide.h"
#include "property_tables/carbon_dioxide_data.h"
#include "property_tables/first_set_helpers.h"
#include "property_tables/saturation_data.h"
#include "property_tables/saturation_states.h"

namespace tubalyx {

namespace {

constexpr double kMolarMass = 44.01;
constexpr double kTc = kCarbonDioxideCriticalTemperatureK;
constexpr double kPc = kCarbonDioxideCriticalPressurePa;
constexpr double kRhoc = kCarbonDioxideCriticalDensity;
// The coexistence curve's exponent.
constexpr double kBeta = 0.325;
// The saturation table's clamping margin (K).
constexpr double kTableMargin = 0.001;
// The gas table's row below the critical pressure (Pa).
constexpr double kGasRowPa = 7.0e6;
// The density search: its pass bound, and the width (kg/m3) of its bracket at which it ends.
constexpr int kDensityPasses = 100;
constexpr double kDensityWidth = 1e-9;
// Densities above every isochore the band reads below the table's top.
constexpr double kDenseBound = 1500.0;

const LiquidSaturationRow* Rows() { return kCarbonDioxideSaturation; }
constexpr int kRows = kCarbonDioxideSaturationRows;

double Between(double x, double x0, double x1, double y0, double y1) {
    return y0 + CheckedDiv(x - x0, x1 - x0) * (y1 - y0);
}

// The saturation table's rows k, k + 1 around T (K), as its function reads them.
int RowBelow(double T) {
    int k = kRows - 1;
    do --k;
    while (k > 0 && T < Rows()[k].temperature);
    return k;
}

// The saturation table's end, as its clamp reads it.
struct TableEnd {
    double T, P, rho, mu;
};
TableEnd End() {
    const LiquidSaturationRow& a = Rows()[kRows - 2];
    const LiquidSaturationRow& b = Rows()[kRows - 1];
    const double T = b.temperature - kTableMargin;
    return {T, 1000.0 * Between(T, a.temperature, b.temperature, a.pressure, b.pressure),
            Between(T, a.temperature, b.temperature, a.liquidDensity, b.liquidDensity),
            Between(T, a.temperature, b.temperature, a.liquidViscosity, b.liquidViscosity)};
}

// Saturation pressure (Pa) at T (K): the table's rows, beyond them ln p linear in 1/T.
double SaturationPressure(double T) {
    const TableEnd e = End();
    if (T <= e.T) {
        const int k = RowBelow(T);
        return 1000.0 *
               Between(T, Rows()[k].temperature, Rows()[k + 1].temperature, Rows()[k].pressure, Rows()[k + 1].pressure);
    }
    return std::exp(Between(1.0 / T, 1.0 / e.T, 1.0 / kTc, std::log(e.P), std::log(kPc)));
}

double SaturationTemperature(double P) {
    const TableEnd e = End();
    if (P > e.P) return 1.0 / Between(std::log(P), std::log(e.P), std::log(kPc), 1.0 / e.T, 1.0 / kTc);
    for (int k = 0; k + 1 < kRows; ++k)
        if (P <= 1000.0 * Rows()[k + 1].pressure)
            return Between(P, 1000.0 * Rows()[k].pressure, 1000.0 * Rows()[k + 1].pressure, Rows()[k].temperature,
                           Rows()[k + 1].temperature);
    return std::numeric_limits<double>::quiet_NaN();
}

// The saturated liquid's density at T (K), and the temperature of a saturated liquid density.
double SaturatedLiquidDensity(double T) {
    const TableEnd e = End();
    if (T <= e.T) {
        const int k = RowBelow(T);
        return Between(T, Rows()[k].temperature, Rows()[k + 1].temperature, Rows()[k].liquidDensity,
                       Rows()[k + 1].liquidDensity);
    }
    return kRhoc + (e.rho - kRhoc) * std::pow(CheckedDiv(std::fmax(kTc - T, 0.0), kTc - e.T), kBeta);
}

double SaturatedLiquidTemperature(double rho) {
    const TableEnd e = End();
    if (rho < e.rho)
        return kTc - (kTc - e.T) * std::pow(CheckedDiv(std::fmax(rho - kRhoc, 0.0), e.rho - kRhoc), 1 / kBeta);
    for (int k = kRows - 2; k > 0; --k)
        if (rho <= Rows()[k].liquidDensity)
            return Between(rho, Rows()[k].liquidDensity, Rows()[k + 1].liquidDensity, Rows()[k].temperature,
                           Rows()[k + 1].temperature);
    return Between(rho, Rows()[0].liquidDensity, Rows()[1].liquidDensity, Rows()[0].temperature, Rows()[1].temperature);
}

// The density table's cells.
const TableData& Table() { return kCarbonDioxideDensityTable; }
double RowPa(int i) { return 1000.0 * Table().pressures[i]; }
double Cell(int i, int j) { return Table().values[i * Table().mT + j]; }
double CellDensity(int i, int j) {
    return DensityFromZ(RowPa(i), Table().temperatures[j] - kKelvinOffset, kMolarMass, std::fabs(Cell(i, j)));
}
// The Z of density rho at (P Pa, T K).
double ZOf(double P, double T, double rho) { return CheckedDiv(P * kMolarMass * 0.001, kGasConstantPerMol * T * rho); }

// One column's isotherm on its dense side, as densities and pressures. A column below the
// critical temperature starts at its saturated liquid and goes through its liquid cells, linear
// in P between densities; the column above it goes through all its cells linear in Z, as the gas
// table reads them. Beyond the top row the last piece goes on straight.
struct Isotherm {
    static constexpr int kMaxNodes = 32;
    double T = 0;
    bool zLinear = false;
    int n = 0;
    double rho[kMaxNodes] = {}, p[kMaxNodes] = {}, z[kMaxNodes] = {};
};

Isotherm ColumnIsotherm(int j) {
    Isotherm c;
    c.T = Table().temperatures[j];
    c.zLinear = c.T > kTc;
    double pSat = 0.0;
    if (!c.zLinear) {
        pSat = SaturationPressure(c.T);
        c.rho[0] = SaturatedLiquidDensity(c.T);
        c.p[0] = pSat;
        c.n = 1;
    }
    for (int i = 0; i < Table().mP && c.n < Isotherm::kMaxNodes; ++i) {
        if (!(RowPa(i) > pSat)) continue;
        c.rho[c.n] = CellDensity(i, j);
        c.p[c.n] = RowPa(i);
        c.z[c.n] = std::fabs(Cell(i, j));
        ++c.n;
    }
    return c;
}

double PressureOn(const Isotherm& c, double rho) {
    int i = 0;
    while (i + 2 < c.n && rho > c.rho[i + 1]) ++i;
    if (!c.zLinear || rho > c.rho[c.n - 1]) {
        const int k = rho > c.rho[c.n - 1] ? c.n - 2 : i;
        return Between(rho, c.rho[k], c.rho[k + 1], c.p[k], c.p[k + 1]);
    }
    // Z = Z_i + s (p - p_i) and rho = k p / Z give p = rho (Z_i - s p_i) / (k - rho s).
    const double s = CheckedDiv(c.z[i + 1] - c.z[i], c.p[i + 1] - c.p[i]);
    const double k = kMolarMass * 0.001 / (kGasConstantPerMol * c.T);
    return CheckedDiv(rho * (c.z[i] - s * c.p[i]), k - rho * s);
}

// The two columns around a temperature of the band between the table's columns of 20 and
// 40 degC, the middle one the last below the critical temperature.
struct Band {
    double T20 = 0, T30 = 0, T40 = 0;
    int middle = 0;
};
Band Columns() {
    Band b;
    int j = 0;
    while (j + 1 < Table().mT && Table().temperatures[j + 1] < kTc) ++j;
    b.middle = j;
    b.T20 = Table().temperatures[j - 1];
    b.T30 = Table().temperatures[j];
    b.T40 = Table().temperatures[j + 1];
    return b;
}

struct Columns2 {
    Isotherm left, right;
};
Columns2 ColumnsAround(const Band& b, double T) {
    const int left = T <= b.T30 ? b.middle - 1 : b.middle;
    return {ColumnIsotherm(left), ColumnIsotherm(left + 1)};
}

// The pressure of the dense fluid of density rho at T (K), along its isochore: from the left
// column, or where the isochore leaves the saturated liquid, to the right column.
double IsochorePressure(const Columns2& c, double T, double rho) {
    double Ts = c.left.T, Ps = 0.0;
    if (rho >= c.left.rho[0]) {
        Ps = PressureOn(c.left, rho);
    } else {
        Ts = SaturatedLiquidTemperature(rho);
        Ps = SaturationPressure(Ts);
    }
    // The saturated liquid of the right column itself starts there.
    if (!(Ts < c.right.T)) return Ps;
    return Between(T, Ts, c.right.T, Ps, PressureOn(c.right, rho));
}

// The pressure of the critical isochore at T (K) at or above the critical temperature.
double CriticalIsochorePressure(const Columns2& c, double T) { return IsochorePressure(c, T, kRhoc); }

// The density whose isochore passes P at T, by the Illinois form of regula falsi between the
// saturated liquid (or the critical density) and a density above every isochore of the table.
double DenseDensity(const Columns2& c, double P, double T) {
    double lo = T < kTc ? SaturatedLiquidDensity(T) : kRhoc, hi = kDenseBound;
    double flo = IsochorePressure(c, T, lo) - P, fhi = IsochorePressure(c, T, hi) - P;
    if (!(flo < 0)) return lo;
    int side = 0;
    for (int pass = 0; pass < kDensityPasses && hi - lo > kDensityWidth; ++pass) {
        const double x = lo - flo * CheckedDiv(hi - lo, fhi - flo);
        const double fx = IsochorePressure(c, T, x) - P;
        if (fx == 0) return x;
        if (fx < 0) {
            lo = x;
            flo = fx;
            if (side == -1) fhi *= 0.5;
            side = -1;
        } else {
            hi = x;
            fhi = fx;
            if (side == 1) flo *= 0.5;
            side = 1;
        }
    }
    return lo - flo * CheckedDiv(hi - lo, fhi - flo);
}

// The light side above the gas row at T (K), up to (top, rhoTop): linear in Z in the pressure
// through the gas row and the rows the critical isochore has crossed above the critical
// temperature.
double LightDensity(const Band& b, const Columns2& c, double P, double T, double top, double rhoTop) {
    const double t = T - kKelvinOffset;
    double p0 = kGasRowPa, z0 = ZOf(kGasRowPa, T, CarbonDioxideTableDensity(kGasRowPa, t));
    for (int i = 0; i < Table().mP && RowPa(i) < top; ++i) {
        if (!(RowPa(i) > kGasRowPa)) continue;
        // Where the critical isochore crosses the row, from the critical point to 40 degC.
        const double Tx = Between(RowPa(i), kPc, CriticalIsochorePressure(c, b.T40), kTc, b.T40);
        const double z1 = Between(T, Tx, b.T40, ZOf(RowPa(i), Tx, kRhoc), std::fabs(Cell(i, b.middle + 1)));
        if (P <= RowPa(i)) return DensityFromZ(P, t, kMolarMass, Between(P, p0, RowPa(i), z0, z1));
        p0 = RowPa(i);
        z0 = z1;
    }
    return DensityFromZ(P, t, kMolarMass, Between(P, p0, top, z0, ZOf(top, T, rhoTop)));
}

// The saturated vapour from where the gas row meets the saturation line to the critical point.
double SaturatedVapourDensity(double T) {
    const double T7 = SaturationTemperature(kGasRowPa);
    const double rho7 = CarbonDioxideTableDensity(kGasRowPa, T7 - kKelvinOffset);
    return kRhoc - (kRhoc - rho7) * std::pow(CheckedDiv(std::fmax(kTc - T, 0.0), kTc - T7), kBeta);
}

}  // namespace

double CarbonDioxideSaturationTableEndK() { return End().T; }

double CarbonDioxideVapourPressureBeyondTablePa(double T) { return SaturationPressure(std::fmin(T, kTc)); }

bool CarbonDioxideLiquidBeyondTable(double P, double T) { return T < kTc && P > SaturationPressure(T); }

std::optional<LiquidRead> CarbonDioxideNearCriticalDensity(double P, double T) {
    const Band b = Columns();
    if (!(T > b.T20 && T < b.T40)) return std::nullopt;
    const double top = RowPa(Table().mP - 1), used = std::fmin(P, top);
    // Below the critical temperature the liquid lies above the saturation line; a state short of
    // it at or below the gas row is the gas table's.
    if (T < kTc && !(used > SaturationPressure(T)) && P <= kGasRowPa) return std::nullopt;
    const Columns2 c = ColumnsAround(b, T);
    const double edge = T < kTc ? SaturationPressure(T) : CriticalIsochorePressure(c, T);
    if (used > edge) {
        // Above the table the liquid beside the band holds its density at the top row, the gas
        // table its Z there, its density formed at the pressure asked: across the band the one
        // goes over into the other.
        const double beyond = std::pow(P / used, (T - b.T20) / (b.T40 - b.T20));
        return LiquidRead{CheckFinite(DenseDensity(c, used, T) * beyond, "dense carbon dioxide"), used};
    }
    if (P <= kGasRowPa) return std::nullopt;
    const double rhoTop = T < kTc ? SaturatedVapourDensity(T) : kRhoc;
    return LiquidRead{CheckFinite(LightDensity(b, c, P, T, edge, rhoTop), "carbon dioxide near its critical point"), P};
}

SaturationLinePoint CarbonDioxideSaturatedViscosityToCritical(double T) {
    const TableEnd e = End();
    if (T < e.T) return SaturatedViscosityOf<CarbonDioxideSaturationStateT>(T);
    const double Tu = std::fmin(T, kTc);
    const double muc = CarbonDioxideTableViscosity(kPc, kTc - kKelvinOffset);
    return {SaturationPressure(Tu), Between(Tu, e.T, kTc, e.mu, muc), Tu};
}

double CarbonDioxideSaturationTemperatureToCriticalK(double P) {
    if (P > kPc) return std::numeric_limits<double>::quiet_NaN();
    if (P > End().P) return SaturationTemperature(P);
    return SaturationTemperatureOf<kCarbonDioxideSaturation, 1000>(P);
}

}  // namespace tubalyx
