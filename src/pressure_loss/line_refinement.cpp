/*
 * Judges how a stretch's drop changes from pass to pass as its segments double. RefinementStalled
 * and RefinementSwings detect a drop that drifts or oscillates. RefinementUnsettled flags a large
 * last change that neither keeps its sign nor shrinks. RefinementSettles checks the trend of the
 * recent changes and whether the remaining doublings fit the work left. Each function reads only
 * its arguments and the thresholds of line_refinement.h, so they share no state and can be called
 * in any order.
 */
#include "pressure_loss/line_refinement.h"

#include <algorithm>
#include <cmath>

namespace tubalyx {

bool RefinementStalled(int segments, std::span<const double> changes) {
    if (segments < kStalledSegments || changes.size() < kStalledDoublings + 1) return false;
    // Only the last kStalledDoublings changes are compared, each with the one before it: with 3
    // and five changes, indices 2 to 4 are compared with 1 to 3. Because the comparison is
    // negated, a NaN means not stalled.
    for (std::size_t i = changes.size() - kStalledDoublings; i < changes.size(); ++i)
        if (!(std::fabs(changes[i]) >= kStalledShare * std::fabs(changes[i - 1]))) return false;
    return true;
}

bool RefinementSwings(int segments, std::span<const double> changes) {
    if (segments < kStalledSegments || changes.size() < kSwingingChanges) return false;
    const std::span<const double> last = changes.last(kSwingingChanges);
    for (std::size_t i = 1; i < last.size(); ++i)
        if (!(last[i] * last[i - 1] < 0)) return false;
    // Example: changes 0.4, -0.3, 0.25, -0.22 alternate in sign, and 0.22 >= 0.5 * 0.4, so the
    // drop swings.
    return std::fabs(last.back()) >= kSwingingShare * std::fabs(last.front());
}

bool RefinementUnsettled(int segments, std::span<const double> changes, double drop) {
    if (segments < kEarlyJudgedSegments || changes.size() < 2) return false;
    const double last = changes.back(), before = changes[changes.size() - 2];
    return std::fabs(last / drop) >= kLargeChangeShare && !ShrinksWithItsSign(last, before);
}

bool RefinementSettles(const JudgedPass& pass, std::span<const double> changes, double drop, std::uint64_t workLeft) {
    // Clamping to pass.work keeps the unsigned difference pass.work - crossing from wrapping.
    const std::uint64_t crossing = std::min(pass.crossingWork, pass.work);
    // The work of the pass after one whose segments took `along`.
    const auto next = [&](std::uint64_t along) { return 2 * along + crossing; };
    // With no change yet, only the next pass must fit: twice this pass's segment work plus its
    // crossings.
    if (changes.empty()) return next(pass.work - crossing) <= workLeft;
    // The last few changes: where one of them is large, they must shrink with one sign.
    const std::size_t judged = std::min<std::size_t>(changes.size(), kJudgedChanges);
    const std::span<const double> recent = changes.last(judged);
    bool anyLarge = false;
    for (const double c : recent) anyLarge = anyLarge || std::fabs(c / drop) >= kLargeChangeShare;
    if (anyLarge) {
        for (std::size_t i = 1; i < recent.size(); ++i) {
            // The segments of the pass that made the change recent[i].
            const double segments = std::ldexp(static_cast<double>(pass.segments), static_cast<int>(i + 1 - judged));
            const bool overSteepEnd = 1 / segments > pass.soundLeftShare;
            const bool shrinks = overSteepEnd
                                     ? recent[i] * recent[i - 1] > 0 && std::fabs(recent[i]) < std::fabs(recent[i - 1])
                                     : ShrinksWithItsSign(recent[i], recent[i - 1]);
            if (!shrinks) return false;
        }
    }
    double share = std::fabs(changes.back() / drop);
    std::uint64_t work = 0, along = pass.work - crossing;
    // Example: share 0.004 takes three doublings (0.004, then 0.002, then 0.001, which is not
    // below the threshold) before it falls below 0.001, costing 14 times the segment work plus 3
    // crossings. Doublings beyond kLineSegmentLimit are not charged.
    for (int n = pass.segments; share >= kStretchSettledShare && n <= kLineSegmentLimit; n *= 2) {
        work += next(along);
        along *= 2;
        if (work > workLeft) return false;
        share /= 2;
    }
    return true;
}

}  // namespace tubalyx
