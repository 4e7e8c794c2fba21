#pragma once
// How a stretch's refinement is judged: each pass doubles the segments of the one before, and the
// changes of the stretch's drop from pass to pass tell whether it settles, stalls, swings, or has
// not begun to settle within the work its walk allows (line_walk_state.h).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace tubalyx {

// A stretch is refined until this many segments are passed (so 16384 at most).
inline constexpr int kLineSegmentLimit = 10000;
// A stretch has settled when its drop changes by less than this share between two passes.
inline constexpr double kStretchSettledShare = 0.001;

// Where a gas comes close to its speed of sound at the end of a stretch, its pressure falls ever
// more steeply there (as the square root of the resistance left to sound: the gradient grows without
// bound at Mach 1), and even segments settle only as the square root of their number; in the last of
// them the energy balance's search, whose reach shrinks with the segment's length, falls short of the
// steep end's cooling. A stretch whose pass leaves its gas less than kSteepEndShare of its pipe's
// resistance before sound at its end is cut afresh into segments that shorten toward its end, the
// k-th of n ending at 1 - (1 - k/n)^2 of the stretch, the last 1/n^2 of it long: along them the
// pressure falls as evenly as along even segments far from sound, and the stretch settles as such
// a one does (within its medium's tables: beyond them a walk keeps its even segments, line_walk.cpp).
// An ideal gas whose flow is the share r of the flow that chokes its stretch leaves at least
// 1/r^2 - 1 of the stretch's resistance (Fanno flow, isothermal flow alike; the least in a long
// pipe): 0.23 at r = 0.9, kSteepEndShare at r = 0.976.
inline constexpr double kSteepEndShare = 0.05;

// The share of a stretch from its inlet at which the k-th of its n segments shortened toward its end
// ends: 1 - (1 - k/n)^2, the last ending at the stretch's end.
inline double SteepEndSegmentEnd(int k, int n) {
    const double left = static_cast<double>(n - k) / n;
    return 1 - left * left;
}

// A refinement that settles shrinks the change of its drop at every doubling (to a half per
// doubling with steps of the first order). Where the change has not shrunk below this share of
// the one before over this many doublings in a row, from this many segments on, the drop
// drifts with the segment count and would not settle before the bound: the stretch ends there
// with its last drop, as at the bound.
inline constexpr int kStalledSegments = 256;
inline constexpr std::size_t kStalledDoublings = 3;
inline constexpr double kStalledShare = 0.75;

// Whether a change keeps the sign of the one before and shrinks to kStalledShare of it or less:
// the way a refinement (or a sequence of passes) that has begun to settle goes on. None with NaN.
inline bool ShrinksWithItsSign(double change, double before) {
    return change * before > 0 && std::fabs(change) <= kStalledShare * std::fabs(before);
}

// changes: the signed change of the stretch drop at each doubling so far, the oldest first,
// ending with the one at segments; their sizes are compared.
bool RefinementStalled(int segments, std::span<const double> changes);

// A drop that settles approaches its value from one side. Where, from this many segments on,
// its change has turned its sign at each of the last doublings, these many changes in a row,
// and the last is still this share of the first of them or more, the drop swings about a value
// it does not settle on: the stretch ends there with its last drop.
inline constexpr std::size_t kSwingingChanges = 4;
inline constexpr double kSwingingShare = 0.5;

// changes: the signed change of the stretch drop at each doubling so far, the oldest first.
bool RefinementSwings(int segments, std::span<const double> changes);

// The pass at which a refinement is judged: its segments, its work and, of that, the work of the
// fittings it crosses (the states behind a change of cross-section or a tee at the stretch's end,
// taken once a pass whatever its segments), and the resistance its gas has left to its speed of
// sound at the stretch's end as a share of the stretch's pipe (infinite where none is known).
struct JudgedPass {
    int segments = 0;
    std::uint64_t work = 0, crossingWork = 0;
    double soundLeftShare = std::numeric_limits<double>::infinity();
};

// Beyond its medium's tables a refinement goes on past kLineWorkBound (line_walk_state.h) only
// while it may settle within `workLeft` more units: the doublings that take its last change below
// kStretchSettledShare of the drop, halving it each, fit within workLeft, each pass's segments
// taking twice the work of the pass before and its crossings as much as they took; and a change of
// kLargeChangeShare of the drop or more has come with the same sign as the one before and at most
// kStalledShare of it (a refinement that swings or grows by so much has not begun to settle). A
// change made by segments each longer than the share of the stretch its gas has left to sound
// need only keep its sign and shrink: near its speed of sound a gas's pressure falls as the square
// root of the resistance left, and a segment reaching over that steep end settles its drop as the
// square root of its length, or slower while it is longer still. Without a change there is nothing
// to judge: it goes on where the next pass fits.
inline constexpr double kLargeChangeShare = 0.02;
inline constexpr std::size_t kJudgedChanges = 3;
bool RefinementSettles(const JudgedPass& pass, std::span<const double> changes, double drop, std::uint64_t workLeft);

// Beyond its medium's tables, from this many segments on, a refinement whose last change is
// kLargeChangeShare of the drop or more and has turned its sign or grown beyond kStalledShare of the
// one before has not begun to settle, whatever work its bound leaves it: the walk ends there.
inline constexpr int kEarlyJudgedSegments = 32;
bool RefinementUnsettled(int segments, std::span<const double> changes, double drop);

}  // namespace tubalyx
