#pragma once
// Helpers shared by the files of the primary-device calculation.
#include <optional>
#include <string>

#include "numerics/refusal.h"
#include "state/selections.h"

namespace tubalyx::sequence_detail {

inline std::string StandardText() { return std::string(1, StandardLetter); }

// bk * br * bkr, the correction factor every flow iteration receives.
double CorrectionProduct();

// The five coefficients at (MaxMassFlow, MaxDpPa) at the operating state.
void RefreshCoefficientsAtMaxFlow();

// The refusal of the max flow of a gas in a pipe of the cold diameter (m) that it passes at or
// above its speed of sound at the operating state, with that speed (the one the report gives,
// from the Reynolds number of the max flow in the pipe at the operating temperature); none
// where it passes below it, or where the operating state is no gas's.
std::optional<Refusal> PipeChokesAtMaxFlow(double coldPipe);

}  // namespace tubalyx::sequence_detail
