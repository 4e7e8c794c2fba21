#pragma once
// The search for the largest flow a line passes from its inlet state, where a flow chokes it: by walks
// of the line itself, each answering whether it passes, and, from its own states by the momentum
// balance of its stretch nearest its speed of sound, which flow would bring the gas just to that
// speed. The walks close a bracket between a flow that passes and one that chokes by regula falsi
// with the Illinois step on the logarithm of estimate over flow (0 at the flow the line just
// passes, above it where a walk passes, below where one chokes), aimed a little either side of
// where the secant meets 0 so that two walks close it, with halving where it does not shrink. A
// walk that chokes where the one before choked takes its estimate from the secant of the two: from
// a real gas's states the momentum balance of an ideal one misses the choke by a share that
// shrinks as the flow comes down to it, one smooth law of the flow for the walks that choke at one
// place, and these walks, which cost little, close in on it from above. Where the walks that pass
// close below the choke cost more than a trial may spend (a gas beyond its tables refines its
// narrow pipe in even segments), the walks that choke close in from above first, and the walk below
// that closes the bracket may spend all the work left. The search knows nothing of the line: the
// flows are numbers in one unit, and the trials are the flows it may name.
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace tubalyx {

// The answer of one walk: whether it passes, or none where it was given up as it went beyond the work
// a trial may spend.
struct FlowTrial {
    bool passes = false;
    bool givenUp = false;
    // The flow at which the walk's states say the gas would just reach its speed of sound; NaN where
    // they say none.
    double estimate = std::numeric_limits<double>::quiet_NaN();
    // What the walk cost (in any unit, the same for every walk).
    double work = 0.0;
    // Where along the line the estimate comes from (in any unit; NaN where it says nothing): the
    // estimates of walks that choke at one place follow one smooth law of the flow.
    double place = std::numeric_limits<double>::quiet_NaN();
};

// A flow that passes and one that chokes.
struct FlowBracket {
    double passes = 0.0, chokes = 0.0;
};

// The bracket is closed this narrow (a share of the flow that passes): the flow named lies within
// 0.1 % of the largest that passes.
inline constexpr double kLargestFlowTolerance = 8e-4;
// At most this many walks (the work bound of the walker ends most searches before).
inline constexpr int kLargestFlowWalks = 24;

// From `choked`, a flow whose walk answered `chokedTrial` (it chokes): `printable(flow)` gives the
// largest flow at or below `flow` the search may walk and name; `walk(flow, last)` the walk's answer
// there, none where the search's work is spent (it ends there), given up beyond `trialWork` unless
// `last` (a walk that closes the bracket where it passes: it may spend all the work left). A walk
// given up is not walked again: before a walk has passed the trials step down below it (further
// below a walk that passes refines less), or close in from above it where the walks that choke cost
// little beside it; after one has they aim above it. The bracket found: its flow that passes is a
// walked flow; it is kLargestFlowTolerance wide unless the walks or the work ran out first, or no
// printable flow lies within it. None where no walk passes.
std::optional<FlowBracket> SearchLargestFlow(double choked, const FlowTrial& chokedTrial,
                                             const std::function<double(double)>& printable,
                                             const std::function<std::optional<FlowTrial>(double, bool)>& walk,
                                             double trialWork);

}  // namespace tubalyx
