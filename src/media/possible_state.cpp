/*
 * Checks whether a set of state values could belong to any medium, and whether the operating gas
 * flows below its speed of sound. PossibleMediumState holds every rule; PossibleOperatingState
 * applies it to OperatingStateValues, and RequirePossibleState turns a false answer into a
 * CalcError. PipeFlowBelowSound and PipeFlowAtSoundRefusal both take SpeedOfSound from the
 * operating kappa, pressure and density, so the refusal reports the same limit the test used.
 */
#include "media/possible_state.h"

#include <cmath>

#include "media/medium_identification.h"
#include "numerics/checked.h"
#include "state/keywords.h"
#include "state/selections.h"

namespace tubalyx {

namespace {

// Unlike PositiveProperty, zero passes here; NaN and infinities fail.
bool NotNegative(double x) { return std::isfinite(x) && x >= 0.0; }

// For example, kappa 1.4, p 1e5 Pa and rho 1.2 kg/m3 give sqrt(116667), about 341.6 m/s.
double SpeedOfSound(double kappa, double pressure, double density) {
    return CheckedSqrt(CheckedDiv(kappa * pressure, density));
}

}  // namespace

bool PossibleMediumState(const MediumStateValues& s, const std::string& medium, bool viscosityNeeded) {
    const bool heatCapacities = GivesHeatCapacities(s.kappa, s.cp, s.cv);
    if (heatCapacities && !(PositiveProperty(s.kappa) && PositiveProperty(s.cp) && PositiveProperty(s.cv)))
        return false;
    // Only ozone is exempt: with no viscosity asked for and no heat capacities, its viscosity must
    // be exactly 0.
    const bool noViscosity = !viscosityNeeded && !heatCapacities && medium == kMediumOzone;
    if (!(noViscosity ? s.viscosity == 0.0 : PositiveProperty(s.viscosity))) return false;
    // Dry 0 with vapour 0.5 fails, while dry 0 with vapour 0 passes.
    const bool parts =
        NotNegative(s.dryDensity) && NotNegative(s.vapourDensity) && (s.vapourDensity == 0.0 || s.dryDensity > 0.0);
    return PositiveProperty(s.density) && parts && std::isfinite(s.enthalpy) &&
           std::fabs(s.enthalpy) <= kLargestEnthalpy;
}

MediumStateValues OperatingStateValues() {
    return {.pressure = OperatingPressure,
            .temperature = OperatingTemperature,
            .density = FlowDensity,
            .dryDensity = DryGasDensity,
            .vapourDensity = VapourPartDensity,
            .viscosity = DynamicViscosityPas,
            .kappa = KappaOperating,
            .cp = CpOperating,
            .cv = CvOperating,
            .vapourPressure = VapourPressurePa,
            .enthalpy = EnthalpyOperating};
}

bool PossibleOperatingState(bool viscosityNeeded) {
    return PossibleMediumState(OperatingStateValues(), MediumCode, viscosityNeeded);
}

// fabs makes reverse flow count the same; a speed equal to the limit is not below it.
bool BelowSpeedOfSound(double velocity, double kappa, double pressure, double density) {
    return std::fabs(velocity) < SpeedOfSound(kappa, pressure, density);
}

// Liquids, and gases without heat capacities, pass without computing a speed of sound.
bool PipeFlowBelowSound(double velocity) {
    return !IsGasMedium(MediumCode) || !GivesHeatCapacities(KappaOperating, CpOperating, CvOperating) ||
           BelowSpeedOfSound(velocity, KappaOperating, OperatingPressure, FlowDensity);
}

Refusal PipeFlowAtSoundRefusal(double velocity) {
    return {RefusalReason::PipeFlowAtSpeedOfSound,
            {MetresPerSecond(std::fabs(velocity)),
             MetresPerSecond(SpeedOfSound(KappaOperating, OperatingPressure, FlowDensity))}};
}

void RequirePossibleState(const MediumStateValues& s, const std::string& medium, bool viscosityNeeded) {
    if (!PossibleMediumState(s, medium, viscosityNeeded))
        throw CalcError("a medium state no medium can have", {RefusalReason::NoMediumState});
}

}  // namespace tubalyx
