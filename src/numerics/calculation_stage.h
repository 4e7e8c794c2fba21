#pragma once
// The stages of a calculation. An equation that fails on inputs that no check names (a division
// by zero, the root of a negative number deep in an iteration) raises a CalcError without a
// reason; the stage it arose in knows which calculation found no answer and what it was asked
// for. The error leaves the stage with that reason, so that the run never ends in a failure
// line that does not say why. A reason a check has given stands, and of stages within stages
// the innermost names the fault. The stage is the call itself: it keeps nothing once it returns.
#include <type_traits>
#include <utility>

#include "numerics/checked.h"
#include "numerics/refusal.h"

namespace tubalyx {

// Runs `work` as the stage `stage` names and returns what it returns. `stage` is the Refusal,
// or a function that gives it where the stage fails: one that looks at how far the calculation
// came, to name the cause where it can tell it (a dp that reached the pressure).
template <class Stage, class Work>
decltype(auto) AsStage(const Stage& stage, Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (const CalcError& e) {
        if (e.Reason().reason != RefusalReason::None) throw;
        if constexpr (std::is_invocable_r_v<Refusal, const Stage&>)
            throw CalcError(e.what(), stage());
        else
            throw CalcError(e.what(), stage);
    }
}

}  // namespace tubalyx
