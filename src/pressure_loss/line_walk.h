#pragma once
// The walk along a pipe line described by the resistance grid: from the inlet state
// (OperatingPressure, OperatingTemperature, the max flow) from fitting to fitting, each
// stretch between two fittings cut into 2, 4, 8 ... segments until its drop settles (or the
// next pass would exceed the walk's work bound, line_walk_state.h), segments that shorten toward
// its end where its gas comes close to its speed of sound there (line_refinement.h), the medium
// re-evaluated at every segment's state, and behind a change of cross-section or a tee the static
// state from the energy balance. Leaves the walk's results in state/pressure_loss_state.h and the
// fittings' shares in the grid. "Flow" takes only the inlet state of the pipe. Faults raise
// CalcError; PhaseLetter is restored in every case.

#include <cstdint>
#include <limits>

#include "pressure_loss/line_refinement.h"

namespace tubalyx {

class KeptLineStates;

// The work (media/property_work.h) the search for the largest flow of a line that chokes spends at
// most on its walks, and on one of them: a walk of a humid gas close below its choke may refine to
// 1024 or 2048 segments shortened toward its steep end and take some 300 000 units or more, where
// most take some 100 000; a trial begins only where kLeastTrialWork is left.
inline constexpr std::uint64_t kLargestFlowWork = 1200000;
inline constexpr std::uint64_t kLargestTrialWork = 400000;
inline constexpr std::uint64_t kLeastTrialWork = 20000;

struct PressureLossWalk {
    int stretches = 0;     // stretches walked
    int lastSegments = 0;  // segments of the final pass of the last stretch
    // Stretches cut into segments shortened toward a steep end (line_refinement.h).
    int steepEnds = 0;
    // Of the final pass of the last stretch of a gas, the resistance to its speed of sound left at
    // its end over the resistance of its pipe (line_walker.h); infinite where none is known.
    double soundLeftShare = std::numeric_limits<double>::infinity();
};

// How far a walk refines its stretches: until a stretch's drop changes by less than `settledShare`
// between two passes, or a pass of more than `segmentLimit` segments. A Run's walks refine as far
// as kStretchSettledShare and kLineSegmentLimit (line_refinement.h); a finer refinement weighs them.
struct StretchRefinement {
    double settledShare = kStretchSettledShare;
    int segmentLimit = kLineSegmentLimit;
};

// The walk's state is its own, made anew; `kept`, where the Run keeps its states for both its
// walks, gives the states the walk has asked for before. A line whose gas reaches its speed of
// sound raises the reason LineReachesSound with where (m from the inlet), or LineAtSpeedOfSound
// where a state it evaluates flows at that speed; with `largestFlow`, a line walk's LineChokes
// where walks of its own find the largest flow it passes from its inlet state (kg/h, a flow whose
// walk computes, within 0.1 % of the largest that does), with where and the flow typed (kg/h), or
// LineChokesBetween where their bounds leave it between a flow that passes and one that does not.
PressureLossWalk CalculatePressureLossLine(KeptLineStates* kept = nullptr, bool largestFlow = false,
                                           const StretchRefinement& refinement = {});

}  // namespace tubalyx
