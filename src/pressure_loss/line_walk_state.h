#pragma once
// What one walk along a pressure-loss line learns as it goes: the medium-property work it has
// spent, whether it has met a state beyond its medium's tables or gone on with cp, whether its
// refinement has shown that it settles, and the states kept for it. A walk creates one and hands
// it down to every routine it calls; a routine called outside a walk (the throat and
// vena-contracta states of a device report, the thermometer's pipe) makes its own, fresh, so that
// nothing one walk met changes another calculation's answer.
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "media/water_equations.h"
#include "state/property_labels.h"

namespace tubalyx {

class KeptLineStates;

// The work of a walk: the medium-property work (media/property_work.h) it spends, a state asked
// for before and kept counting as much again, so that both walks of a Run count alike. A bounded
// walk's refinements stop doubling where the next pass would take the count beyond the bound
// (twice the last one's work), and a pass that goes beyond it all the same is given up. Inside the
// tables a walk keeps every digit: kLineWorkGuard, some thirty times the heaviest such walk met,
// bounds it against a hang alone, and the pass before a given-up one stands. A walk whose energy
// balance has gone on with cp, no table giving the enthalpy of its states (a medium without one,
// carbon monoxide among them), is held to kBalanceOnCpWorkBound. Once the walk has met a state
// beyond its medium's tables (a table's range note, steam or water outside its equations' range),
// a stretch may drift from doubling to doubling up to 16384 segments without settling, and its
// numbers mean little: its bound is kLineWorkBound, some six walks of a dry-air line of 100 m,
// until its refinement has shown that it settles (RefinementSettles, line_refinement.h;
// LetSettle), and then kSettlingWorkBound, a few tenths of a second of the costliest states.
// Where it is held by its bound, or by kBalanceOnCpWorkBound on cp, before its drop settled, it
// has no number to print.
inline constexpr std::uint64_t kLineWorkBound = 50000;
inline constexpr std::uint64_t kSettlingWorkBound = 2000000;
inline constexpr std::uint64_t kBalanceOnCpWorkBound = 1000000;
inline constexpr std::uint64_t kLineWorkGuard = 40000000;

// Raised where a walk goes beyond the work it was given up at (LineWalkState::GiveUpBeyond): it has
// no answer. No calculation fault: it is caught by what gave the bound, and nothing else.
struct WalkGivenUp {};

class LineWalkState {
public:
    // A state with no bound and no kept states: what a routine called outside a walk starts from.
    LineWalkState();
    // A walk's: its work counted from here and bounded; the states `kept` holds (none without)
    // are asked for from the first again.
    explicit LineWalkState(KeptLineStates* kept);

    LineWalkState(const LineWalkState&) = delete;
    LineWalkState& operator=(const LineWalkState&) = delete;

    KeptLineStates* Kept() const { return kept_; }

    std::uint64_t Work() const;
    // A kept state given again counts the work its evaluation took.
    void Replay(std::uint64_t work) { replayed_ += work; }

    // Whether `work` units more keep the count within the bound (always, unbounded). With
    // `settling`, beyond the tables within kSettlingWorkBound whether or not the walk has shown
    // that it settles.
    bool Allows(std::uint64_t work, bool settling = false) const;
    // Whether a pass that doubles the one begun at the count `passStart` keeps within the bound.
    bool AllowsTwice(std::uint64_t passStart, bool settling = false) const;

    // A walk of a search that tries it at a flow: it is given up (WalkGivenUp) where it asks for a
    // state beyond `work` units. Nothing the walk decides reads it: a walk not given up answers as
    // one without it.
    void GiveUpBeyond(std::uint64_t work) { giveUpBeyond_ = work; }
    void RequireNotGivenUp() const {
        if (Work() > giveUpBeyond_) throw WalkGivenUp{};
    }

    // Whether the walk has met a state beyond its medium's tables.
    bool BeyondTables() const { return beyondTables_; }
    // A state of the walk (not a trial of a search for the balance alone, which may step where
    // the walk never goes) met beyond the tables.
    void Meet(bool beyond, bool balanceOnly = false) { beyondTables_ = beyondTables_ || (beyond && !balanceOnly); }
    // Whether its energy balance has gone on with cp where no table gave an enthalpy.
    bool BalanceOnCp() const { return balanceOnCp_; }
    void SetBalanceOnCp(bool onCp) { balanceOnCp_ = onCp; }
    // Whether its numbers hold only where its drop settles: it has met a state beyond its
    // medium's tables, or its energy balance has gone on with cp.
    bool SettlingOnly() const { return beyondTables_ || balanceOnCp_; }
    // The walk beyond the tables settles: its bound is kSettlingWorkBound from here on.
    void LetSettle() { settling_ = true; }

    // Whether the walk's inlet state lies within its medium's tables: its stream's energy is then
    // the tables' own, and carried on beyond an edge of them (stream_energy.h). None outside a walk.
    bool InletWithinTables() const { return inletWithinTables_; }
    void SetInletWithinTables(bool within) { inletWithinTables_ = within; }
    // The temperature (degC) of the table edge in temperature its balance found last
    // (EnthalpyBeyondEdge, stream_energy.h), where a state beyond an edge looks first.
    const std::optional<double>& KnownTableEdge() const { return tableEdge_; }
    void KeepTableEdge(double edge) { tableEdge_ = edge; }
    void ForgetTableEdge() { tableEdge_.reset(); }

    // The water a humid gas carries along the line, g per kg of its dry part (a specific
    // humidity): read once from the humidity typed for the inlet, the same at every state of the
    // walk (none where the walk carries none: a dry gas, steam, a liquid, the gas mixture, whose
    // vapour is its grid's share of the pressure).
    const std::optional<double>& Water() const { return water_; }
    void Carry(std::optional<double> water) { water_ = water; }
    // Whether a state of the walk has held more water than its gas can: the rest rides on as drops.
    bool Condensed() const { return condensed_; }
    void MeetDrops() { condensed_ = true; }
    // A pass the walk does not keep (a coarser one its refinement doubles, one given up beyond
    // the bound) leaves no drops: the next pass begins from what the walk had met before it.
    void ForgetDropsBut(bool condensed) { condensed_ = condensed; }

    // The fitting columns whose description was there when the walk began (DescribedFittingColumns,
    // line_segment.h), which its segments take; none outside a walk, whose segment looks at every
    // column.
    const std::vector<int>* Described() const { return described_ ? &*described_ : nullptr; }
    void KeepDescribed(std::vector<int> columns) { described_ = std::move(columns); }

    // The room the walk lends for the live property labels' texts while it reads a state on the side
    // (a dry part's cp, a table's enthalpy either side of a state).
    LabelRoom& Labels() { return labels_; }
    // The powers of the temperature of the water its humid gas's drops carry, kept for the states it
    // meets.
    KeptWaterTemperatureTerms& WaterTerms() { return waterTerms_; }

    // While one lives, the states the walk meets are not its own: it looks ahead, and what it
    // meets there changes none of its rules until it gets there. The work is the walk's all the
    // same.
    class LookAhead {
    public:
        explicit LookAhead(LineWalkState& walk)
            : walk_(walk),
              beyond_(walk.beyondTables_),
              onCp_(walk.balanceOnCp_),
              condensed_(walk.condensed_),
              tableEdge_(walk.tableEdge_) {}
        ~LookAhead() {
            walk_.beyondTables_ = beyond_;
            walk_.balanceOnCp_ = onCp_;
            walk_.condensed_ = condensed_;
            walk_.tableEdge_ = tableEdge_;
        }
        LookAhead(const LookAhead&) = delete;
        LookAhead& operator=(const LookAhead&) = delete;

    private:
        LineWalkState& walk_;
        bool beyond_, onCp_, condensed_;
        std::optional<double> tableEdge_;
    };

private:
    KeptLineStates* kept_ = nullptr;
    bool bounded_ = false;
    // The evaluations when the walk began, and those a kept state took when it was first asked for.
    std::uint64_t start_ = 0, replayed_ = 0;
    bool beyondTables_ = false, balanceOnCp_ = false, inletWithinTables_ = false;
    // Whether a walk beyond the tables has shown that its refinement settles.
    bool settling_ = false;
    std::optional<double> water_;
    bool condensed_ = false;
    std::optional<std::vector<int>> described_;
    std::optional<double> tableEdge_;
    std::uint64_t giveUpBeyond_ = std::numeric_limits<std::uint64_t>::max();
    LabelRoom labels_;
    KeptWaterTemperatureTerms waterTerms_;
};

}  // namespace tubalyx
