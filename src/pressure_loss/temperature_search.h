#pragma once
// The searches for the temperature at which a stream's energy balance is met: the step-by-step
// search of the line's energy balances, and a search that ends where it ends from a few
// evaluations where the balance rises with the temperature. They know nothing of the medium: the
// balance is a function of the temperature.
#include <functional>
#include <optional>

namespace tubalyx {

// From `start`, steps of `firstStep` K towards the balance (the energy taken to rise with the
// temperature), every overshoot turning the step back at half its length, until energy(temperature)
// meets `target` within the relative `tolerance`, after `steps` steps, or when the step falls below
// 1e-9 K. With `probeRuns` a run (the step kept until the balance changes side) that has gone 32
// steps, or 4 in a row that bring the balance no nearer, has its end found from a few probes ahead
// and a halving between them: for a balance that changes steadily with the temperature the search
// ends where the step-by-step one does, and a run with no root within its steps ends at its last
// step at once. With `turnWhereFalling`, a first step that takes the balance further off (it falls
// with the temperature there) is taken back and the search goes the other way from `start`.
double SearchTemperature(double start, double firstStep, double target, double tolerance, int steps, bool probeRuns,
                         const std::function<double(double)>& energy, bool turnWhereFalling = false);

// The step-by-step search of SearchTemperature (without its probes) on a balance that rises with the
// temperature: where it ends, from some six evaluations. None where an evaluation does not rise with
// the temperature or finds no state (CalcError): the balance then asks for the step-by-step search.
std::optional<double> SearchRisingBalance(double start, double firstStep, double target, double tolerance, int steps,
                                          const std::function<double(double)>& energy, double noise = 0.0);
// The same where the noise of the balance (how far an evaluation may stray from the rise) is that
// of the states evaluated so far: `noise` is asked after every evaluation, and a larger one widens
// the margin by which evaluations place the trials from then on.
std::optional<double> SearchRisingBalance(double start, double firstStep, double target, double tolerance, int steps,
                                          const std::function<double(double)>& energy,
                                          const std::function<double()>& noise);

}  // namespace tubalyx
