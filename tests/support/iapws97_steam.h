#pragma once
// IAPWS-IF97, for the tests that hold steam against today's industrial formulation rather than
// the program's of 1967: the saturation line of region 4 and the specific volume of region 2,
// the vapour. Pressures in MPa, temperatures in K, as the release writes them;
// Iapws97.ReproducesThePublishedCheckValues holds the coefficients against the release's
// verification values.
#include <array>
#include <cmath>

namespace tubalyx::iapws97 {

// Region 4: n1 .. n10 of the saturation-pressure and saturation-temperature equations.
inline constexpr std::array<double, 11> kSaturationN = {
    0.0,
    0.11670521452767e4,
    -0.72421316703206e6,
    -0.17073846940092e2,
    0.12020824702470e5,
    -0.32325550322333e7,
    0.14915108613530e2,
    -0.48232657361591e4,
    0.40511340542057e6,
    -0.23855557567849,
    0.65017534844798e3,
};

// The saturation pressure at T, MPa.
inline double SaturationPressure(double t) {
    const auto& n = kSaturationN;
    const double theta = t + n[9] / (t - n[10]);
    const double a = theta * theta + n[1] * theta + n[2];
    const double b = n[3] * theta * theta + n[4] * theta + n[5];
    const double c = n[6] * theta * theta + n[7] * theta + n[8];
    return std::pow(2 * c / (-b + std::sqrt(b * b - 4 * a * c)), 4);
}

// The saturation temperature at p, K.
inline double SaturationTemperature(double p) {
    const auto& n = kSaturationN;
    const double beta = std::pow(p, 0.25);
    const double e = beta * beta + n[3] * beta + n[6];
    const double f = n[1] * beta * beta + n[4] * beta + n[7];
    const double g = n[2] * beta * beta + n[5] * beta + n[8];
    const double d = 2 * g / (-f - std::sqrt(f * f - 4 * e * g));
    return (n[10] + d - std::sqrt((n[10] + d) * (n[10] + d) - 4 * (n[9] + n[10] * d))) / 2;
}

// Region 2: I, J and n of the residual part of the Gibbs free energy. The ideal-gas part adds
// only 1/pi to the volume.
struct ResidualTerm {
    int i, j;
    double n;
};
inline constexpr std::array<ResidualTerm, 43> kRegion2Residual = {{
    {1, 0, -0.17731742473213e-2},    {1, 1, -0.17834862292358e-1},    {1, 2, -0.45996013696365e-1},
    {1, 3, -0.57581259083432e-1},    {1, 6, -0.50325278727930e-1},    {2, 1, -0.33032641670203e-4},
    {2, 2, -0.18948987516315e-3},    {2, 4, -0.39392777243355e-2},    {2, 7, -0.43797295650573e-1},
    {2, 36, -0.26674547914087e-4},   {3, 0, 0.20481737692309e-7},     {3, 1, 0.43870667284435e-6},
    {3, 3, -0.32277677238570e-4},    {3, 6, -0.15033924542148e-2},    {3, 35, -0.40668253562649e-1},
    {4, 1, -0.78847309559367e-9},    {4, 2, 0.12790717852285e-7},     {4, 3, 0.48225372718507e-6},
    {5, 7, 0.22922076337661e-5},     {6, 3, -0.16714766451061e-10},   {6, 16, -0.21171472321355e-2},
    {6, 35, -0.23895741934104e2},    {7, 0, -0.59059564324270e-17},   {7, 11, -0.12621808899101e-5},
    {7, 25, -0.38946842435739e-1},   {8, 8, 0.11256211360459e-10},    {8, 36, -0.82311340897998e1},
    {9, 13, 0.19809712802088e-7},    {10, 4, 0.10406965210174e-18},   {10, 10, -0.10234747095929e-12},
    {10, 14, -0.10018179379511e-8},  {16, 29, -0.80882908646985e-10}, {16, 50, 0.10693031879409},
    {18, 57, -0.33662250574171},     {20, 20, 0.89185845355421e-24},  {20, 35, 0.30629316876232e-12},
    {20, 48, -0.42002467698208e-5},  {21, 21, -0.59056029685639e-25}, {22, 53, 0.37826947613457e-5},
    {23, 39, -0.12768608934681e-14}, {24, 26, 0.73087610595061e-28},  {24, 40, 0.55414715350778e-16},
    {24, 58, -0.94369707241210e-6},
}};

// The specific volume of region 2 at p (MPa) and T (K), m3/kg: R T / p * pi * dgamma/dpi.
inline double Region2Volume(double p, double t) {
    constexpr double kR = 0.461526;  // kJ/(kg K)
    const double tau = 540.0 / t;
    double residual = 0.0;  // d(gamma_r)/d(pi)
    for (const ResidualTerm& term : kRegion2Residual)
        residual += term.n * term.i * std::pow(p, term.i - 1) * std::pow(tau - 0.5, term.j);
    return kR * t / (p * 1000.0) * (1.0 + p * residual);
}

// The saturated vapour at p (kPa absolute): its temperature in degrees C and density in kg/m3.
inline double SaturationTemperatureC(double pKPa) { return SaturationTemperature(pKPa / 1000.0) - 273.15; }
inline double SaturatedVapourDensity(double pKPa) {
    return 1.0 / Region2Volume(pKPa / 1000.0, SaturationTemperature(pKPa / 1000.0));
}

}  // namespace tubalyx::iapws97
