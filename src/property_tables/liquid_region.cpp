#include "property_tables/liquid_region.h"

#include <cmath>
#include <limits>

#include "numerics/checked.h"
#include "numerics/physical_constants.h"
#include "state/keywords.h"

namespace tubalyx {

namespace {

// A saturation table reads a temperature unclamped within this of its own (the liquid decision
// of the medium switch takes it so).
constexpr double kUnclampedK = 0.001;
// The longest pressure axis of a table is 28 rows; one point more for the saturated liquid.
constexpr int kMaxPoints = 40;

struct Point {
    double pressurePa = 0.0;
    double value = 0.0;
};

// The cells of one pair of columns (j, j + 1) around T.
class ColumnPair {
public:
    ColumnPair(const LiquidRegion& region, double criticalPressurePa, int j)
        : r_(region), d_(*region.table), pc_(criticalPressurePa), j_(j) {}

    double PressurePa(int i) const { return d_.pressures[i] / r_.pressureFactor; }
    double Temperature(int column) const { return d_.temperatures[column]; }
    double Cell(int i, int column) const { return d_.values[i * d_.mT + column]; }
    static bool HasData(double cell) { return cell > kNoDataTest; }

    bool Liquid(int i, int column) const {
        const double c = Cell(i, column);
        if (r_.markedCells) return c < 0.0 && HasData(c);
        if (!HasData(c)) return false;
        const SaturationLinePoint s = r_.saturated(Temperature(column));
        return std::fabs(s.temperatureK - Temperature(column)) < kUnclampedK && PressurePa(i) > s.pressurePa;
    }

    // The right cell continues the row's liquid: a liquid, or a fluid above the critical
    // pressure, which no phase boundary separates from it.
    bool RightContinues(int i) const { return Liquid(i, j_ + 1) || (HasData(Cell(i, j_ + 1)) && PressurePa(i) > pc_); }

    double Value(int i, int column) const {
        return r_.cellValue(PressurePa(i), Temperature(column), std::fabs(Cell(i, column)));
    }

private:
    const LiquidRegion& r_;
    const TableData& d_;
    double pc_;
    int j_;
};

double Between(double x, double x0, double x1, double y0, double y1) {
    return y0 + CheckedDiv(x - x0, x1 - x0) * (y1 - y0);
}

// The points of the liquid at T along the pressure axis, the saturated liquid first where
// `anchor` holds it, and the value at P between them (held at the last above it).
std::optional<LiquidRead> Read(const LiquidRegion& region, double pc, double P, double T,
                               const SaturationLinePoint* anchor) {
    // A dense liquid lies beyond the saturation table's last row, which clamps T down (asked
    // exactly below): a gas's state short of it reads no cell. Every table's clamping margin is
    // 0.001 K at most.
    if (!anchor && T < region.saturationEndK() - kUnclampedK) return std::nullopt;
    const TableData& d = *region.table;
    int j = 0;
    while (j + 2 < d.mT && T >= d.temperatures[j + 1]) ++j;
    if (!(T >= d.temperatures[j] && T < d.temperatures[j + 1]) || d.mP + 1 > kMaxPoints) return std::nullopt;
    const ColumnPair cells(region, pc, j);
    const double Tj = cells.Temperature(j);
    const double w = (T - Tj) / (cells.Temperature(j + 1) - Tj);

    Point points[kMaxPoints];
    int n = 0;
    if (anchor) points[n++] = {anchor->pressurePa, anchor->value};
    int belowRow = -1;
    double belowValue = 0.0;
    for (int i = 0; i < d.mP; ++i) {
        const double p = cells.PressurePa(i);
        if (anchor && !(p > anchor->pressurePa)) continue;
        double v = 0.0;
        if (cells.Liquid(i, j)) {
            if (cells.RightContinues(i)) {
                v = cells.Value(i, j) + w * (cells.Value(i, j + 1) - cells.Value(i, j));
                belowRow = i;
                belowValue = v;
            } else if (w == 0.0) {
                v = cells.Value(i, j);
            } else if (anchor) {
                // The isobar leaves the liquid where it meets the saturation line.
                const double Ts = region.saturationTemperatureK(p);
                if (!(Ts >= T && Ts > Tj)) continue;
                v = Between(T, Tj, Ts, cells.Value(i, j), region.saturated(Ts).value);
            } else {
                continue;
            }
        } else if (!ColumnPair::HasData(cells.Cell(i, j)) && belowRow >= 0 && cells.RightContinues(i)) {
            v = cells.Value(i, j + 1) + belowValue - cells.Value(belowRow, j + 1);
        } else {
            continue;
        }
        points[n++] = {p, CheckFinite(v, "liquid table value is no number")};
    }

    if (n < (anchor ? 2 : 1)) return std::nullopt;
    if (!anchor && !(P >= points[0].pressurePa && P <= points[n - 1].pressurePa)) return std::nullopt;
    // Beyond the saturation table's last row, as its clamp has it.
    if (!anchor && !(region.saturated(T).temperatureK <= T - kUnclampedK)) return std::nullopt;
    if (P >= points[n - 1].pressurePa) return LiquidRead{points[n - 1].value, points[n - 1].pressurePa};
    int k = 0;
    while (P > points[k + 1].pressurePa) ++k;
    if (P <= points[k].pressurePa) return LiquidRead{points[k].value, P};
    return LiquidRead{Between(P, points[k].pressurePa, points[k + 1].pressurePa, points[k].value, points[k + 1].value),
                      P};
}

template <typename Row>
double TemperatureOfRows(const Row* rows, int n, double toPa, double P) {
    for (int k = 0; k + 1 < n; ++k) {
        const double a = rows[k].pressure * toPa, b = rows[k + 1].pressure * toPa;
        if (P > a && P <= b) return Between(P, a, b, rows[k].temperature, rows[k + 1].temperature);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

std::optional<LiquidRead> ReadCompressedLiquid(const LiquidRegion& region, double criticalPressurePa, double P,
                                               double T) {
    const SaturationLinePoint s = region.saturated(T);
    const double first = region.table->temperatures[0];
    if (T >= first) return Read(region, criticalPressurePa, P, T, &s);
    // Below the first column: its compression at the same pressure above saturation.
    const SaturationLinePoint s0 = region.saturated(first);
    if (!(std::fabs(s0.temperatureK - first) < kUnclampedK)) return std::nullopt;
    const std::optional<LiquidRead> atFirst =
        Read(region, criticalPressurePa, P - s.pressurePa + s0.pressurePa, first, &s0);
    if (!atFirst) return std::nullopt;
    return LiquidRead{atFirst->value + s.value - s0.value, atFirst->usedPressurePa + s.pressurePa - s0.pressurePa};
}

std::optional<LiquidRead> ReadDenseLiquid(const LiquidRegion& region, double criticalPressurePa, double P, double T) {
    return Read(region, criticalPressurePa, P, T, nullptr);
}

double PropertyOfCell(double, double, double magnitude) { return magnitude; }

SaturatedLiquidState SaturatedLiquidOf(SaturationStateFunction state, double temperatureK) {
    double t = temperatureK - kKelvinOffset, pSat = 0.0, density = 0.0, enthalpy = 0.0, viscosity = 0.0;
    double cp = 0.0, cv = 0.0, kappa = 0.0;
    state(false, kPhaseNone, t, pSat, density, enthalpy, viscosity, cp, cv, kappa);
    return {t + kKelvinOffset, pSat, density, viscosity};
}

double SaturationTemperatureOfRows(const TwoSidedSaturationRow* rows, int n, double toPa, double P) {
    return TemperatureOfRows(rows, n, toPa, P);
}

double SaturationTemperatureOfRows(const LiquidSaturationRow* rows, int n, double toPa, double P) {
    return TemperatureOfRows(rows, n, toPa, P);
}

}  // namespace tubalyx
