#include "pressure_loss/line_refinement.h"

#include <algorithm>

namespace tubalyx {

bool RefinementStalled(int segments, std::span<const double> changes) {
    if (segments < kStalledSegments || changes.size() < kStalledDoublings + 1) return false;
    for (std::size_t i = changes.size() - kStalledDoublings; i < changes.size(); ++i)
        if (!(std::fabs(changes[i]) >= kStalledShare * std::fabs(changes[i - 1]))) return false;
    return true;
}

bool RefinementSwings(int segments, std::span<const double> changes) {
    if (segments < kStalledSegments || changes.size() < kSwingingChanges) return false;
    const std::span<const double> last = changes.last(kSwingingChanges);
    for (std::size_t i = 1; i < last.size(); ++i)
        if (!(last[i] * last[i - 1] < 0)) return false;
    return std::fabs(last.back()) >= kSwingingShare * std::fabs(last.front());
}

bool RefinementUnsettled(int segments, std::span<const double> changes, double drop) {
    if (segments < kEarlyJudgedSegments || changes.size() < 2) return false;
    const double last = changes.back(), before = changes[changes.size() - 2];
    return std::fabs(last / drop) >= kLargeChangeShare && !ShrinksWithItsSign(last, before);
}

bool RefinementSettles(int segments, std::span<const double> changes, double drop, std::uint64_t passWork,
                       std::uint64_t workLeft) {
    if (changes.empty()) return 2 * passWork <= workLeft;
    // The last few changes: where one of them is large, they must shrink with one sign.
    const std::span<const double> recent = changes.last(std::min<std::size_t>(changes.size(), kJudgedChanges));
    bool anyLarge = false;
    for (const double c : recent) anyLarge = anyLarge || std::fabs(c / drop) >= kLargeChangeShare;
    if (anyLarge) {
        for (std::size_t i = 1; i < recent.size(); ++i)
            if (!ShrinksWithItsSign(recent[i], recent[i - 1])) return false;
    }
    double share = std::fabs(changes.back() / drop);
    std::uint64_t work = 0, pass = passWork;
    for (int n = segments; share >= kStretchSettledShare && n <= kLineSegmentLimit; n *= 2) {
        pass *= 2;
        work += pass;
        if (work > workLeft) return false;
        share /= 2;
    }
    return true;
}

}  // namespace tubalyx
