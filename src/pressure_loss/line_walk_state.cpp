/*
 * Counts a walk's work as the growth of the global PropertyWork counter since construction plus
 * the work replayed for kept states, and checks it against a bound chosen by the walk's state.
 */
#include "pressure_loss/line_walk_state.h"

#include "media/property_work.h"
#include "pressure_loss/kept_line_states.h"

namespace tubalyx {

LineWalkState::LineWalkState() : start_(PropertyWork) {}

LineWalkState::LineWalkState(KeptLineStates* kept) : kept_(kept), bounded_(true), start_(PropertyWork) {
    if (kept_) kept_->Rewind();
}

std::uint64_t LineWalkState::Work() const { return PropertyWork - start_ + replayed_; }

bool LineWalkState::Allows(std::uint64_t work, bool settling) const {
    const std::uint64_t bound = beyondTables_ ? (settling_ || settling ? kSettlingWorkBound : kLineWorkBound)
                                              : (balanceOnCp_ ? kBalanceOnCpWorkBound : kLineWorkGuard);
    // Comparing Work() with bound - work, after checking work <= bound, avoids overflowing the
    // sum.
    return !bounded_ || (work <= bound && Work() <= bound - work);
}

bool LineWalkState::AllowsTwice(std::uint64_t passStart, bool settling) const {
    // The doubled pass is estimated at twice the work the current pass has taken since passStart.
    return Allows(2 * (Work() - passStart), settling);
}

}  // namespace tubalyx
