#pragma once
// The inputs that no plant can have: a run refuses them before it calculates anything, rather
// than print results computed from them. Each is checked where the page of the function shows
// it, as the run has read it into the calculation state.
#include <optional>

#include "numerics/refusal.h"
#include "state/decoded_selection.h"

namespace tubalyx {

// The reason, with its figures, of the first input shown on the page that is one of these; none
// where the duty can be: first a unit box the duty reads (a pressure's, the flow's, a viscosity's,
// the temperature's, the diameters') that holds a unit of another quantity or a text that no unit
// reads, as every value of it reads as 0; then a pipe diameter, a typed bore or segment height, a
// valve diameter of 0 or below; a negative length or flow, and no flow for a line's pressure loss
// (its walk divides by the flow); an absolute pressure of 0 or below; a temperature below
// absolute zero; on the valve and restriction-orifice pages an outlet pressure of 0 or below, or
// not below the inlet pressure, and a valve's recovery factor FL outside (0, 1]; a share of a
// mixture's composition outside 0 to 100 %; a humidity no gas holds (a negative one, a dew point
// below absolute zero, a vapour above the whole pressure); a saturated phase of a liquefied gas
// beyond its triple or critical point, saturated steam above water's critical pressure; on the
// primary-device page a differential pressure at or above the pressure before the device where
// it sees that dp; a restriction orifice's bore, given for its flow, not below the pipe.
std::optional<Refusal> RefusedInput(CalculationFunction function);

// After the primary device's calculation: none where the design dp it was sized or solved for
// (MaxFlowDpPa) leaves a pressure behind it at the corner of the range where it sees that dp
// (DesignDpCornerPressure), and, where a dp or flow solve took the max flow's dp (MaxDpPa) at
// the operating state, that dp there; else the dp and the pressure it does not stay below. A
// volume meter has no dp.
std::optional<Refusal> SolvedDpRefusal();

// Why the operating state is none a medium has: its tables and equations give none (a viscosity
// box that no unit reads, which would give none, is refused before).
Refusal ImpossibleStateRefusal();

}  // namespace tubalyx
