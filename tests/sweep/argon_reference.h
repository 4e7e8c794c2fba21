#pragma once
// Argon between 140 and 250 K and up to 10 MPa from the reference property data
// (shared/property-data: CoolProp's values of Tegeler, Span and Wagner's equation of state and of
// Lemmon and Jacobsen's viscosity at the cells of the program's tables, every cell's value, the
// ones the program's tables hold no data for too), as a march of a line weighs the walk against it.
//
// The density lies on the data's isotherms (Z linear in the density between their cells) and,
// between two isotherms, on the isochore through the state: the pressure linear in the temperature
// at one density, as a simple fluid's isochores are near enough away from its critical point. The
// enthalpy is the data's on each of its rows (cubic in the temperature with the row's cp at the
// cells, the slope the data give there), carried to other pressures at one temperature by
// (dh/dP)_T = v - T (dv/dT)_P of that density, from the rows above and below weighed by nearness
// (below 170 K, where the 5 and 10 MPa rows give a liquid's cells, from the row below alone).
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "pressure_loss/line_medium_properties.h"

namespace tubalyx::sweep {

class ArgonReference {
public:
    // At (Pa, degC), within 300 kPa to 10.2 MPa and 140 to 230 K: density, viscosity, enthalpy
    // (kJ/kg, on the data's zero). Read bilinearly from a grid of 25 kPa and 0.25 K worked out
    // once.
    static LineMediumProperties At(double pressure, double temperatureC) {
        const Grid& g = TheGrid();
        const double T = temperatureC + kKelvin;
        const double x = std::clamp((pressure - kGridLowPa) / kGridStepPa, 0.0, kGridRows - 1.000001);
        const double y = std::clamp((T - kGridLowK) / kGridStepK, 0.0, kGridColumns - 1.000001);
        const int i = static_cast<int>(x), j = static_cast<int>(y);
        const double fx = x - i, fy = y - j;
        auto bilinear = [&](const std::vector<double>& v) {
            auto at = [&](int a, int b) { return v[static_cast<std::size_t>(a * kGridColumns + b)]; };
            return (1 - fx) * ((1 - fy) * at(i, j) + fy * at(i, j + 1)) +
                   fx * ((1 - fy) * at(i + 1, j) + fy * at(i + 1, j + 1));
        };
        LineMediumProperties m;
        m.density = bilinear(g.density);
        m.enthalpy = bilinear(g.enthalpy);
        m.viscosity = Viscosity(pressure, T);
        m.kappa = 5.0 / 3.0;
        return m;
    }

    // Density (kg/m3) at (Pa, K), on the isochore through the state, up to the densest cell of the
    // two isotherms around it.
    static double Density(double pressure, double T) {
        const std::size_t k = IsothermBelow(T);
        double lo = 0.0, hi = std::min(Isotherm(k).back().density, Isotherm(k + 1).back().density);
        for (int i = 0; i < 60; ++i) {
            const double mid = 0.5 * (lo + hi);
            (IsochorePressure(mid, T) < pressure ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }

private:
    static constexpr double kKelvin = 273.15;
    static constexpr double kGasConstant = 8314.462618 / 39.948;  // J/(kg K)
    static constexpr double kLowestSupercriticalCellK = 170.0;
    static constexpr double kLowestLiquidRowKPa = 2500.0;

    // ArgonDensityPT.csv: the gas and supercritical cells (kPa, kg/m3) of the isotherms.
    struct Cell {
        double pressure, density;
    };
    static constexpr std::array kIsothermsK = {140.0, 150.0, 160.0, 200.0, 250.0};
    static constexpr Cell k140[] = {{100, 3.4613},  {200, 6.9833},   {300, 10.5689},  {400, 14.2211},
                                    {500, 17.9435}, {600, 21.7396},  {700, 25.6134},  {800, 29.5694},
                                    {900, 33.6122}, {1000, 37.7472}, {2000, 85.8402}, {3000, 159.47}};
    static constexpr Cell k150[] = {{100, 3.2255},  {200, 6.49695},  {300, 9.81604}, {400, 13.1846}, {500, 16.6045},
                                    {600, 20.0778}, {700, 23.6068},  {800, 27.1937}, {900, 30.8409}, {1000, 34.5513},
                                    {2000, 75.879}, {3000, 128.927}, {4000, 209.455}};
    static constexpr Cell k160[] = {{100, 3.02024},  {200, 6.07585},  {300, 9.16788},   {400, 12.2974},
                                    {500, 15.4655},  {600, 18.6735},  {700, 21.9225},   {800, 25.2139},
                                    {900, 28.549},   {1000, 31.9293}, {2000, 68.6},     {3000, 112.194},
                                    {4000, 166.986}, {5000, 243.264}, {6000, 376.012},  {7000, 608.875},
                                    {8000, 730.64},  {9000, 792.296}, {10000, 833.572}, {20000, 1010.24}};
    static constexpr Cell k200[] = {{100, 2.40926},  {200, 4.83254},  {300, 7.26999},   {400, 9.72177},
                                    {500, 12.1881},  {600, 14.669},   {700, 17.1648},   {800, 19.6755},
                                    {900, 22.2015},  {1000, 24.7428}, {2000, 51.0391},  {3000, 79.0752},
                                    {4000, 109.054}, {5000, 141.186}, {6000, 175.667},  {7000, 212.641},
                                    {8000, 252.141}, {9000, 293.995}, {10000, 337.739}, {20000, 699.714}};
    static constexpr Cell k250[] = {{100, 1.9244},   {200, 3.85393},  {300, 5.78857},   {400, 7.72836},
                                    {500, 9.67328},  {600, 11.6233},  {700, 13.5786},   {800, 15.5389},
                                    {900, 17.5045},  {1000, 19.4752}, {2000, 39.4668},  {3000, 59.9755},
                                    {4000, 80.9962}, {5000, 102.516}, {6000, 124.514},  {7000, 146.96},
                                    {8000, 169.811}, {9000, 193.013}, {10000, 216.502}, {20000, 447.645}};
    static std::span<const Cell> Isotherm(std::size_t k) {
        switch (k) {
            case 0: return k140;
            case 1: return k150;
            case 2: return k160;
            case 3: return k200;
            default: return k250;
        }
    }

    // The pressure (Pa) on isotherm k at `density`: Z linear in the density between its cells (from
    // the ideal gas at no density), on along its last piece beyond them.
    static double IsothermPressure(std::size_t k, double density) {
        const std::span<const Cell> cells = Isotherm(k);
        const double T = kIsothermsK[k];
        auto z = [&](const Cell& c) { return 1000 * c.pressure / (c.density * kGasConstant * T); };
        double d0 = 0.0, z0 = 1.0;
        std::size_t i = 0;
        while (i + 1 < cells.size() && cells[i].density < density) d0 = cells[i].density, z0 = z(cells[i]), ++i;
        const double d1 = cells[i].density, z1 = z(cells[i]);
        const double zd = z0 + (z1 - z0) * (density - d0) / (d1 - d0);
        return zd * density * kGasConstant * T;
    }

    static std::size_t IsothermBelow(double T) {
        std::size_t k = 0;
        while (k + 2 < kIsothermsK.size() && T > kIsothermsK[k + 1]) ++k;
        return k;
    }

    static double IsochorePressure(double density, double T) {
        const std::size_t k = IsothermBelow(T);
        const double ta = kIsothermsK[k], tb = kIsothermsK[k + 1];
        const double pa = IsothermPressure(k, density), pb = IsothermPressure(k + 1, density);
        return pa + (pb - pa) * (T - ta) / (tb - ta);
    }

    // (dh/dP)_T = v - T (dv/dT)_P, J/(kg Pa).
    static double EnthalpySlope(double pressure, double T) {
        constexpr double dT = 0.05;
        const double v = 1 / Density(pressure, T);
        const double dv = (1 / Density(pressure, T + dT) - 1 / Density(pressure, T - dT)) / (2 * dT);
        return v - T * dv;
    }

    static constexpr double kGridLowPa = 300e3, kGridStepPa = 25e3, kGridLowK = 140.0, kGridStepK = 0.25;
    static constexpr int kGridRows = 397, kGridColumns = 361;  // to 10.2 MPa, 230 K

    struct Grid {
        std::vector<double> density, enthalpy;
    };

    // The grid's enthalpy at each temperature: (dh/dP)_T summed along the pressure by the
    // trapezoidal rule (steps of 25 kPa), set on the data's rows above and below.
    static const Grid& TheGrid() {
        static const Grid grid = [] {
            Grid g;
            const std::size_t cells = static_cast<std::size_t>(kGridRows) * kGridColumns;
            g.density.resize(cells);
            g.enthalpy.resize(cells);
            std::vector<double> carried(kGridRows);
            for (int j = 0; j < kGridColumns; ++j) {
                const double T = kGridLowK + j * kGridStepK;
                double lastSlope = 0.0;
                for (int i = 0; i < kGridRows; ++i) {
                    const double p = kGridLowPa + i * kGridStepPa;
                    g.density[static_cast<std::size_t>(i * kGridColumns + j)] = Density(p, T);
                    const double slope = EnthalpySlope(p, T);
                    carried[static_cast<std::size_t>(i)] = i == 0 ? 0.0
                                                                  : carried[static_cast<std::size_t>(i - 1)] +
                                                                        (slope + lastSlope) / 2 * kGridStepPa / 1000;
                    lastSlope = slope;
                }
                auto carriedAt = [&](double pa) {
                    const double x = (pa - kGridLowPa) / kGridStepPa;
                    const int k = std::clamp(static_cast<int>(x), 0, kGridRows - 2);
                    const double f = x - k;
                    return (1 - f) * carried[static_cast<std::size_t>(k)] +
                           f * carried[static_cast<std::size_t>(k + 1)];
                };
                for (int i = 0; i < kGridRows; ++i) {
                    const double p = kGridLowPa + i * kGridStepPa, kpa = p / 1000;
                    std::size_t r = 0;
                    while (r + 2 < kEnthalpyRows.size() && kpa > kEnthalpyRows[r + 1]) ++r;
                    const double below = kEnthalpyRows[r], above = kEnthalpyRows[r + 1];
                    const double here = carried[static_cast<std::size_t>(i)];
                    const double fromBelow = RowEnthalpy(r, T) + here - carriedAt(1000 * below);
                    double h = fromBelow;
                    // The upper rows hold a liquid's cells below 170 K.
                    if (!(T < kLowestSupercriticalCellK && above > kLowestLiquidRowKPa)) {
                        const double fromAbove = RowEnthalpy(r + 1, T) - (carriedAt(1000 * above) - here);
                        const double w = std::clamp((kpa - below) / (above - below), 0.0, 1.0);
                        h = (1 - w) * fromBelow + w * fromAbove;
                    }
                    g.enthalpy[static_cast<std::size_t>(i * kGridColumns + j)] = h;
                }
            }
            return g;
        }();
        return grid;
    }

    // ArgonEnthalpyPT.csv and ArgonCpPT.csv: rows (kPa), columns (K), h (kJ/kg), cp (kJ/(kg K)).
    static constexpr std::array kEnthalpyRows = {500.0, 800.0, 1000.0, 2500.0, 5000.0, 10000.0};
    static constexpr std::array kEnthalpyColumns = {150.0, 170.0, 200.0, 250.0};
    static constexpr double kH[6][4] = {{74.8115, 85.8711, 102.124, 128.774}, {72.7593, 84.2658, 100.935, 127.98},
                                        {71.3417, 83.1734, 100.135, 127.45},  {58.9592, 74.319, 93.9311, 123.45},
                                        {-24.6494, 55.691, 82.7246, 116.713}, {-37.5575, 2.4545, 57.5714, 103.356}};
    static constexpr double kCp[6][4] = {
        {0.559872, 0.547306, 0.537343, 0.529766}, {0.587788, 0.565234, 0.54814, 0.535559},
        {0.608574, 0.578014, 0.5556, 0.539478},   {0.863783, 0.702303, 0.619129, 0.570313},
        {5.15106, 1.14896, 0.763026, 0.627223},   {1.55938, 2.49693, 1.21518, 0.755418}};

    // Row i's enthalpy at T: cubic Hermite between its cells with cp as the slope.
    static double RowEnthalpy(std::size_t i, double T) {
        std::size_t j = 0;
        while (j + 2 < kEnthalpyColumns.size() && T > kEnthalpyColumns[j + 1]) ++j;
        const double t0 = kEnthalpyColumns[j], t1 = kEnthalpyColumns[j + 1], d = t1 - t0, s = (T - t0) / d;
        const double h00 = 2 * s * s * s - 3 * s * s + 1, h10 = s * s * s - 2 * s * s + s;
        const double h01 = -2 * s * s * s + 3 * s * s, h11 = s * s * s - s * s;
        return h00 * kH[i][j] + h10 * d * kCp[i][j] + h01 * kH[i][j + 1] + h11 * d * kCp[i][j + 1];
    }

    // ArgonViscosityPT.csv (1e-8 Pa s), bilinear.
    static constexpr std::array kViscosityRows = {1000.0, 5000.0, 10000.0};
    static constexpr double kMu[3][4] = {{1261.99, 1409.83, 1625.58, 1968.01},
                                         {4348.35, 1718.95, 1820.5, 2095.11},
                                         {6742.27, 3673.66, 2342.87, 2351.84}};
    // Below 170 K the upper rows hold a liquid's: the gas's at 1000 kPa.
    static double Viscosity(double pressure, double T) {
        const double p = T < kLowestSupercriticalCellK
                             ? kViscosityRows.front()
                             : std::clamp(pressure / 1000, kViscosityRows.front(), kViscosityRows.back());
        std::size_t i = p > kViscosityRows[1] ? 1 : 0, j = 0;
        while (j + 2 < kEnthalpyColumns.size() && T > kEnthalpyColumns[j + 1]) ++j;
        const double fp = (p - kViscosityRows[i]) / (kViscosityRows[i + 1] - kViscosityRows[i]);
        const double ft =
            std::clamp((T - kEnthalpyColumns[j]) / (kEnthalpyColumns[j + 1] - kEnthalpyColumns[j]), 0.0, 1.0);
        const double a = kMu[i][j] + (kMu[i][j + 1] - kMu[i][j]) * ft;
        const double b = kMu[i + 1][j] + (kMu[i + 1][j + 1] - kMu[i + 1][j]) * ft;
        return 1e-8 * (a + (b - a) * fp);
    }
};

}  // namespace tubalyx::sweep
