#pragma once
// Water's vapour pressure by the saturation-pressure equation of IAPWS-IF97 (region 4: eq. 30 with
// the coefficients n1 .. n10 of its table 34). The liquid's equations of water_equations.h keep the
// 1967 formulation's saturation line K, which lies up to 0.13 % off it between 0 degC and the
// critical point (0.06 % low at 120 degC).

namespace tubalyx {

// Water's vapour pressure (Pa) at t (degC); below 0 degC that of 0 degC (611.2 Pa); none (0) above
// the critical temperature, where liquid and vapour no longer part.
double WaterVapourPressure(double t);

}  // namespace tubalyx
