#include "media/water_vapour_pressure.h"

#include <algorithm>
#include <array>

#include "numerics/checked.h"
#include "numerics/physical_constants.h"

namespace tubalyx {

namespace {

constexpr double kPaPerMPa = 1e6;
// The equation's range, K: from 0 degC up to the critical temperature.
constexpr double kLowestK = kKelvinOffset;
constexpr double kCriticalTemperatureK = 647.096;

// IAPWS-IF97 table 34: n1 .. n10.
constexpr std::array<double, 10> kN = {
    0.11670521452767e4, -0.72421316703206e6, -0.17073846940092e2, 0.12020824702470e5, -0.32325550322333e7,
    0.14915108613530e2, -0.48232657361591e4, 0.40511340542057e6,  -0.23855557567849,  0.65017534844798e3};

}  // namespace

double WaterVapourPressure(double t) {
    const double T = std::max(t + kKelvinOffset, kLowestK);
    if (!(T <= kCriticalTemperatureK)) return 0.0;
    // Eq. 29b-30: theta = T + n9 / (T - n10), then the root of the quadratic in beta^2.
    const double theta = T + CheckedDiv(kN[8], T - kN[9]);
    const double a = theta * theta + kN[0] * theta + kN[1];
    const double b = kN[2] * theta * theta + kN[3] * theta + kN[4];
    const double c = kN[5] * theta * theta + kN[6] * theta + kN[7];
    const double beta = CheckedDiv(2 * c, -b + CheckedSqrt(b * b - 4 * a * c));
    const double beta2 = beta * beta;
    return kPaPerMPa * beta2 * beta2;
}

}  // namespace tubalyx
