#include "pressure_loss/gas_momentum.h"

#include <cmath>
#include <limits>

#include "numerics/checked.h"

namespace tubalyx {

namespace {

// The Newton steps end where they move the pressure by a few units of its last digit: a segment of
// a slow line drops by some 1e-13 of its pressure, and its drop should keep its digits.
constexpr double kOutletTolerance = 4 * std::numeric_limits<double>::epsilon();
// The choking flux is found to this much of its logarithm: a relative 1e-12.
constexpr double kFluxTolerance = 1e-12;

}  // namespace

GasPath::GasPath(GasExpansion expansion, double pressure, double density, double massFlux, double kappa)
    : adiabatic_(expansion == GasExpansion::Adiabatic && kappa > 1.0 && std::isfinite(kappa)), massFlux_(massFlux) {
    const double u = CheckedDiv(1.0, density);
    if (adiabatic_) {
        enthalpyFactor_ = kappa / (kappa - 1);
        totalEnthalpy_ = enthalpyFactor_ * pressure * u + massFlux * massFlux * u * u / 2;
        sonic_ = CheckedSqrt(totalEnthalpy_ * massFlux * massFlux / (kappa * (enthalpyFactor_ + kappa / 2)));
    } else {
        pressureVolume_ = pressure * u;
        sonic_ = massFlux * CheckedSqrt(pressureVolume_);
    }
}

double GasPath::Root(double pressure) const {
    const double ap = enthalpyFactor_ * pressure;
    return std::sqrt(ap * ap + 2 * massFlux_ * massFlux_ * totalEnthalpy_);
}

double GasPath::SpecificVolume(double pressure) const {
    if (!adiabatic_) return CheckedDiv(pressureVolume_, pressure);
    return CheckedDiv(2 * totalEnthalpy_, Root(pressure) + enthalpyFactor_ * pressure);
}

double GasPath::SpecificVolumeChange(double from, double to) const {
    if (!adiabatic_) return CheckedDiv(pressureVolume_ * (from - to), from * to);
    const double a = enthalpyFactor_, rootFrom = Root(from), rootTo = Root(to);
    const double rise = (from - to) * (a * a * (from + to) / (rootFrom + rootTo) + a);
    return CheckedDiv(2 * totalEnthalpy_ * rise, (rootTo + a * to) * (rootFrom + a * from));
}

double GasPath::DensityIntegral(double from, double to) const {
    if (!adiabatic_) return CheckedDiv((from - to) * (from + to), 2 * pressureVolume_);
    // The integral of sqrt(a^2 p^2 + c) is p/2 sqrt(a^2 p^2 + c) + c/(2a) asinh(a p / sqrt(c)); each
    // difference is written so that it keeps its digits where `from` and `to` lie close.
    const double a = enthalpyFactor_, c = 2 * massFlux_ * massFlux_ * totalEnthalpy_;
    const double rootFrom = Root(from), rootTo = Root(to), dp = from - to;
    const double rootTerm = dp * (rootFrom + to * a * a * (from + to) / (rootFrom + rootTo)) / 2;
    double asinhTerm = 0.0;
    if (c > 0) {
        const double x1 = a * from / std::sqrt(c), x2 = a * to / std::sqrt(c);
        asinhTerm =
            c / (2 * a) * std::asinh((x1 - x2) * (x1 + x2) / (x1 * std::hypot(1.0, x2) + x2 * std::hypot(1.0, x1)));
    }
    return CheckFinite((rootTerm + asinhTerm + a * dp * (from + to) / 2) / (2 * totalEnthalpy_),
                       "gas density integral is no number");
}

double GasPath::Resistance(double from, double to) const {
    const double g2 = massFlux_ * massFlux_;
    return CheckFinite(
        2 * DensityIntegral(from, to) / g2 - 2 * std::log1p(SpecificVolumeChange(from, to) / SpecificVolume(from)),
        "gas pipe resistance is no number");
}

double GasPath::ResistanceSlope(double pressure) const {
    const double g2 = massFlux_ * massFlux_;
    const double expansion = adiabatic_ ? enthalpyFactor_ / Root(pressure) : 1.0 / pressure;
    return -2 / (g2 * SpecificVolume(pressure)) + 2 * expansion;
}

GasPipeOutlet GasPipeOutletPressure(const GasPath& path, double inletPressure, double zeta) {
    GasPipeOutlet outlet;
    outlet.pressure = inletPressure;
    if (zeta <= 0.0 || path.MassFlux() == 0.0) return outlet;
    const double sonic = path.SonicPressure();
    if (!(inletPressure > sonic)) {
        outlet.choked = true;
        return outlet;
    }
    outlet.chokeResistance = path.Resistance(inletPressure, sonic);
    if (zeta >= outlet.chokeResistance) {
        outlet.choked = zeta > outlet.chokeResistance;
        outlet.pressure = sonic;
        return outlet;
    }
    // The resistance rises as the pressure falls from the inlet's to the sonic one: the root lies
    // between, where low still takes more than zeta and high less.
    double low = sonic, high = inletPressure, p = inletPressure;
    for (int step = 0; step < kGasOutletSteps; ++step) {
        const double miss = path.Resistance(inletPressure, p) - zeta;
        if (miss == 0) break;
        if (miss > 0)
            low = p;
        else
            high = p;
        const double slope = path.ResistanceSlope(p);
        double next = slope < 0 ? p - miss / slope : 0.5 * (low + high);
        if (!(next > low && next < high)) next = 0.5 * (low + high);
        const bool settled = std::fabs(next - p) <= kOutletTolerance * inletPressure;
        p = next;
        if (settled) break;
    }
    outlet.pressure = p;
    return outlet;
}

double ResistanceToSound(const GasPath& path, double inletPressure) {
    const double sonic = path.SonicPressure();
    return inletPressure > sonic ? path.Resistance(inletPressure, sonic) : 0.0;
}

double ChokingMassFlux(GasExpansion expansion, double pressure, double density, double kappa, double zeta) {
    const double u = CheckedDiv(1.0, density);
    // The flux at which the inlet itself flows at its speed of sound: sqrt(kappa p / u) / u adiabatic
    // (Fanno's M = 1 with the inlet's kappa), sqrt(p / u) / u isothermal. Below it the resistance
    // to sound is positive.
    const bool adiabatic = expansion == GasExpansion::Adiabatic && kappa > 1.0 && std::isfinite(kappa);
    const double top = CheckedSqrt((adiabatic ? kappa : 1.0) * pressure * u) / u;
    const auto excess = [&](double logFlux) {
        const GasPath path(expansion, pressure, density, std::exp(logFlux), kappa);
        return std::log(ResistanceToSound(path, pressure) / zeta);
    };
    // excess falls through 0 as the flux rises: above 0 at `low`, at or below 0 at `high`.
    double high = std::log(top), low = high - 1.0;
    double atLow = excess(low);
    for (int step = 0; step < kChokingFluxSteps && !(atLow > 0); ++step) {
        high = low;
        low -= 1.0;
        atLow = excess(low);
    }
    // Regula falsi with the Illinois step (the end kept twice in a row counts half), halving where
    // the end at the top has no finite value to draw the secant from.
    double atHigh = -std::numeric_limits<double>::infinity();
    int kept = 0;  // the end kept by the last step: -1 the low one, +1 the high one
    for (int step = 0; step < kChokingFluxSteps && high - low > kFluxTolerance; ++step) {
        double x = std::isfinite(atHigh) ? low + atLow * (high - low) / (atLow - atHigh) : 0.5 * (low + high);
        if (!(x > low && x < high)) x = 0.5 * (low + high);
        const double atX = excess(x);
        if (atX == 0) return std::exp(x);
        if (!std::isfinite(atX) || atX < 0) {
            high = x;
            atHigh = atX;
            if (kept == -1) atLow /= 2;
            kept = -1;
        } else {
            low = x;
            atLow = atX;
            if (kept == 1) atHigh /= 2;
            kept = 1;
        }
    }
    return std::exp(0.5 * (low + high));
}

}  // namespace tubalyx
