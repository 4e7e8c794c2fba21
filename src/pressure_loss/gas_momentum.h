#pragma once
// The momentum balance of a gas through a pipe of constant cross-section,
//   dp + G^2 d(1/rho) + (lambda / D) rho v^2 / 2 dx = 0     (G = rho v, the mass flux),
// divided by G^2 / (2 rho) and taken over a pipe of resistance zeta = lambda l / D:
//   zeta = (2 / G^2) * (integral of rho dp from p2 to p1) - 2 ln(u2 / u1),   u = 1 / rho.
// The second term is the gas's acceleration as its pressure falls. The densities between the two
// ends follow a path from the pipe's inlet state: the isothermal one of an ideal gas (rho in
// proportion to p), which gives the isothermal gas equation
//   p1^2 - p2^2 = rho1 v1^2 p1 [zeta + 2 ln(p1 / p2)]
// (Coulson & Richardson, Chemical Engineering vol. 1, ch. 4, flow of compressible fluids), or the adiabatic one of
// an ideal gas of constant kappa, whose total enthalpy kappa / (kappa - 1) p u + G^2 u^2 / 2 stays
// the inlet's: Fanno flow, a pipe of zeta = fL*/D from Mach number M to M = 1 where
//   fL*/D = (1 - M^2) / (kappa M^2) + (kappa + 1) / (2 kappa) ln((kappa + 1) M^2 / (2 + (kappa - 1) M^2))
// (Shapiro, The Dynamics and Thermodynamics of Compressible Fluid Flow, vol. 1, ch. 6, with the
// Darcy factor). Along either path the resistance a pipe takes down to a pressure grows as the
// pressure falls, up to where the gas reaches its speed of sound (sqrt(p / rho) isothermal,
// sqrt(kappa p / rho) adiabatic); a pipe of more resistance than that has no outlet pressure for
// the flow: it chokes. Pure numerics; SI units (Pa, kg/m3, kg/(m2 s), m3/kg).

namespace tubalyx {

enum class GasExpansion { Isothermal, Adiabatic };

class GasPath {
public:
    // Through (pressure, density) with the mass flux. The adiabatic path reads kappa; a kappa of 1
    // or below, or none, takes the isothermal path, its limit.
    GasPath(GasExpansion expansion, double pressure, double density, double massFlux, double kappa);

    double MassFlux() const { return massFlux_; }
    double SpecificVolume(double pressure) const;
    // The change of the specific volume from `from` to `to`, without the loss of digits of a
    // difference of two near values.
    double SpecificVolumeChange(double from, double to) const;
    // The integral of rho dp from `to` up to `from`.
    double DensityIntegral(double from, double to) const;
    // Where the gas reaches its speed of sound.
    double SonicPressure() const { return sonic_; }
    // The resistance (lambda l / D) of the pipe from `from` down to `to`, both on the subsonic side.
    double Resistance(double from, double to) const;
    // d(Resistance(from, p)) / dp at p: below zero on the subsonic side, zero at the sonic pressure.
    double ResistanceSlope(double pressure) const;

private:
    // sqrt(a^2 p^2 + 2 G^2 H) of the adiabatic path.
    double Root(double pressure) const;

    bool adiabatic_;
    double massFlux_;
    // The isothermal path's p u; the adiabatic path's kappa / (kappa - 1) and total enthalpy (J/kg).
    double pressureVolume_ = 0.0, enthalpyFactor_ = 0.0, totalEnthalpy_ = 0.0;
    double sonic_ = 0.0;
};

struct GasPipeOutlet {
    bool choked = false;
    // Pa: the outlet; where the pipe chokes, the sonic pressure, as far as the gas gets.
    double pressure = 0.0;
    // The resistance from the pipe's inlet to where the gas reaches its speed of sound.
    double chokeResistance = 0.0;
};

// The outlet of a pipe of resistance `zeta` (0 or more) that the gas on `path` enters at
// `inletPressure`: the pressure on the subsonic side at which Resistance(inletPressure, p) is zeta,
// by Newton steps kept within the bracket by halving (at most kGasOutletSteps).
GasPipeOutlet GasPipeOutletPressure(const GasPath& path, double inletPressure, double zeta);

inline constexpr int kGasOutletSteps = 200;

// The resistance (lambda l / D) a pipe takes from the inlet state of `path` down to where the gas
// reaches its speed of sound: none is left (0) where it enters at or beyond it.
double ResistanceToSound(const GasPath& path, double inletPressure);

// The mass flux (kg/(m2 s)) at which a pipe of resistance `zeta` (above 0), entered at (pressure,
// density) with kappa, brings the gas to its speed of sound at its end: ResistanceToSound falls as the
// flux rises, from without bound at no flux to 0 where the inlet itself flows at its speed of sound.
// Found by halving and secant steps on its logarithm, at most kChokingFluxSteps.
double ChokingMassFlux(GasExpansion expansion, double pressure, double density, double kappa, double zeta);

inline constexpr int kChokingFluxSteps = 200;

}  // namespace tubalyx
