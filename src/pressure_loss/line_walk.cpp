#include "pressure_loss/line_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "flow/reynolds.h"
#include "media/medium_identification.h"
#include "media/medium_property_switch.h"
#include "media/possible_state.h"
#include "media/property_work.h"
#include "media/typed_phase.h"
#include "numerics/checked.h"
#include "numerics/refusal.h"
#include "numerics/unit_parser.h"
#include "pressure_loss/fitting_catalogue.h"
#include "pressure_loss/kept_line_states.h"
#include "pressure_loss/line_medium.h"
#include "pressure_loss/line_properties.h"
#include "pressure_loss/line_refinement.h"
#include "pressure_loss/line_segment.h"
#include "pressure_loss/line_walk_state.h"
#include "pressure_loss/line_walker.h"
#include "pressure_loss/valve_sizing.h"
#include "state/flow_results.h"
#include "state/geometry.h"
#include "state/inputs.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/pressure_loss_state.h"
#include "state/property_labels.h"
#include "state/resistance_grid_state.h"
#include "state/selections.h"
#include "state/valve_state.h"
#include "ui/calculation_window.h"

namespace tubalyx {

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kBarPerPa = 1e-5;
// The next stretch begins this far (m) behind the fitting that ended the last one.
constexpr double kStretchGap = 1e-7;
// A drop this small against the inlet pressure is no drop.
constexpr double kNoDropShare = 1e-12;
// A stretch ends at a fitting or at the line's end, so there are at most one more than fittings.
constexpr int kStretchLimit = kFittingColumnCount + 1;
// The passes in a row from whose ends the next stretch chokes before the walk ends there, and
// the share of its work a walk spends at most on such looks (one part in this many).
constexpr int kChokedLooks = 2;
constexpr std::uint64_t kLookShare = 10;
// The search for the largest flow a choked line passes: its first step down from the choked flow
// and its largest (shares of the last trial's flow), the width of its bracket (a share of the flow)
// and its bound on the walks (that on their work is line_walk.h's).
constexpr double kFirstTrialStep = 0.01;
constexpr double kLargestTrialStep = 0.5;
constexpr double kLargestFlowTolerance = 1e-4;
constexpr int kLargestFlowWalks = 40;

class PhaseLetterKept {
public:
    PhaseLetterKept() : saved_(PhaseLetter) {}
    ~PhaseLetterKept() { PhaseLetter = saved_; }
    PhaseLetterKept(const PhaseLetterKept&) = delete;
    PhaseLetterKept& operator=(const PhaseLetterKept&) = delete;

private:
    char saved_;
};

bool HasDescription(int column) { return !CalculationWindow().Motstandgrid.Cell(column, 1).empty(); }

constexpr int kHeightRow = 81;

// A line whose static pressure can rise: one that widens or gives off flow at a tee (the
// velocity it loses turns into pressure), or a height row whose height term gives pressure back
// (a medium denser than air falling, one lighter rising). On any other line an outlet above the
// inlet comes of a state no medium has.
bool LineCanGainPressure() {
    for (int c = 1; c <= kFittingColumnCount; ++c) {
        if (!HasDescription(c)) continue;
        const int kind = ResistanceKind[c];
        if (IsCrossSectionKind(kind) || IsTeeKind(kind) || (kind == kHeightRow && HeightPressureSum[c] < 0))
            return true;
    }
    return false;
}

// The pressure (Pa) the line's height rows give back where they fall.
double HeightGain() {
    double gain = 0.0;
    for (int c = 1; c <= kFittingColumnCount; ++c) gain += std::fmax(0.0, -HeightPressureSum[c]);
    return gain;
}

// A walk beyond its medium's tables, or with its balance on cp, held by its bound before its drop
// settled has no number to print.
void RequireSettled(const LineWalkState& walk) {
    if (walk.SettlingOnly())
        throw CalcError("the walk does not settle within its bound", {RefusalReason::WalkUnsettled});
}

bool Settled(double previous, double drop) {
    if (drop == previous || std::fabs(drop) <= kNoDropShare * OperatingPressure) return true;
    return std::fabs(drop - previous) / std::fabs(drop) < kStretchSettledShare;
}

void ResetLineResults() {
    for (int c = 1; c <= kFittingColumnCount; ++c)
        HeightPressureSum[c] = HeightPressureSaved[c] = HeightZetaSum[c] = HeightZetaSaved[c] = 0.0;
    LineFrictionLoss = LineTotalDrop = StretchDrop = StretchFrictionSum = 0.0;
    WholeLineDrop = WholeLineFrictionDrop = LineZetaTotal = LastPassZetaSum = 0.0;
    LineWaterCondenses = false;
}

// Where the stretch that begins at x0 ends: at the first fitting from x0 on, or at the line's end.
double StretchEnd(double x0, double length) {
    double e = length;
    for (int c = 1; c <= kFittingColumnCount; ++c)
        if (x0 <= ResistancePosition[c] && ResistancePosition[c] <= e && HasDescription(c)) e = ResistancePosition[c];
    return e;
}

double NextStretchStart(double e) {
    return std::fmax(e + kStretchGap, std::nextafter(e, std::numeric_limits<double>::infinity()));
}

// Whether the next stretch, from `state` at its inlet x0, cannot pass its first pass of the walk:
// the pass the walk makes once the stretch before has settled at that state. The walk's state and
// the grid are left as they were.
bool NextStretchChokes(LineWalkState& walk, const LineWalker& walker, LineFlowState state, double x0, double length) {
    const LineWalkState::LookAhead ahead(walk);
    const LineWalker look = walker;
    const FittingValueArray zetaSum = HeightZetaSum, pressureSum = HeightPressureSum;
    const FittingValueArray zetaSaved = HeightZetaSaved, pressureSaved = HeightPressureSaved;
    const double frictionSum = StretchFrictionSum, lastZetaSum = LastPassZetaSum;
    HeightZetaSaved = HeightZetaSum;
    HeightPressureSaved = HeightPressureSum;
    bool chokes = false;
    try {
        const double e = StretchEnd(x0, length);
        look.Evaluate(state, x0);
        look.Pass(state, e == x0 ? 1 : 2, x0, e, false, false);
    } catch (const CalcError&) {
        chokes = true;
    }
    HeightZetaSum = zetaSum;
    HeightPressureSum = pressureSum;
    HeightZetaSaved = zetaSaved;
    HeightPressureSaved = pressureSaved;
    StretchFrictionSum = frictionSum;
    LastPassZetaSum = lastZetaSum;
    return chokes;
}

// The max flow as typed, kg/s.
double TypedMassFlow() {
    return ConvertPressureEntry(FlowUnit) == kUnitMassFlow ? MaxFlowSI / kSecondsPerHour
                                                           : MaxFlowSI / kSecondsPerHour * FlowDensity * 0.001;
}

// The walk with `massFlow` kg/s as the line's max flow.
PressureLossWalk WalkLine(KeptLineStates* kept, double massFlow) {
    PressureLossWalk walked;
    const bool line = CalcFunction == kFunctionPressureLoss;
    LineLocalTemperature = OperatingTemperature;
    LineDiameter = PipeDiameterColdM;
    MaxMassFlow = massFlow;
    LineMassFlow = MaxMassFlow;
    ResetLineResults();
    LineOutletPressure = OperatingPressure;
    if (IsVapourPhase(PhaseLetter)) PhaseLetter = kPhaseNone;
    LineWalkState walk(kept);
    const LineWalker walker(walk);
    const std::string& medium = walker.Medium();
    // The water a humid gas takes in at the inlet is the water it carries to the outlet. (The pipe
    // alone is its inlet state.)
    if (line) walk.Carry(InletWater(medium, OperatingPressure, OperatingTemperature));
    const double length = StraightLengthM;
    double x0 = 0.0;
    walk.KeepDescribed(DescribedFittingColumns());
    double tubeInletReynolds = 0.0;
    std::uint64_t lookWork = 0;

    do {
        ++walked.stretches;
        const double e = StretchEnd(x0, length);

        LineFlowState inlet{.massFlow = LineMassFlow,
                            .diameter = LineDiameter,
                            .pressure = LineOutletPressure,
                            .temperature = LineLocalTemperature};
        walker.Evaluate(inlet, x0);
        ReynoldsAtMaxFlow = ReynoldsNumber(LineDiameter, inlet.viscosity, LineMassFlow);
        if (walked.stretches == 1) {
            tubeInletReynolds = ReynoldsAtMaxFlow;
            walk.SetInletWithinTables(!walk.BeyondTables());
        }
        InletPressureBar = kBarPerPa * OperatingPressure;
        const ValveSaturationPressures saturation =
            ValveSaturationPressuresBar(medium, OperatingTemperature, LiquidVapourPressurePa, LiquidCriticalPressurePa);
        VapourPressureBar = saturation.vapourPressureBar;
        CriticalPressureBar = saturation.criticalPressureBar;
        if (!line) break;

        if (x0 == 0.0) {
            const LineSegmentLoss whole =
                ComputeLinePressureLoss(false, medium, 1, inlet, 0.0, length, true, walk.Described());
            WholeLineDrop = whole.drop;
            WholeLineFrictionDrop = whole.frictionDrop;
            LineZetaTotal = whole.zetaSum;
        }

        // A stretch of no length is one segment too.
        const bool oneSegment = walker.OneSegmentPerStretch() || e == x0;
        int n = 1;
        LineFlowState end;
        std::vector<double> changes;
        int chokedLooks = 0;
        // The drops the walk has met up to the stretch's inlet: of its passes, only the one that
        // stands adds its own.
        const bool condensed = walk.Condensed();
        for (;;) {
            if (!oneSegment) n *= 2;
            const std::uint64_t workBefore = walk.Work();
            walk.ForgetDropsBut(condensed);
            const std::optional<LineFlowState> pass = walker.Pass(inlet, n, x0, e, n > 2);
            if (!pass) {
                RequireSettled(walk);
                // Beyond the bound: the pass before stands, taken again for what it leaves behind.
                n /= 2;
                walk.ForgetDropsBut(condensed);
                end = *walker.Pass(inlet, n, x0, e, false);
                break;
            }
            end = *pass;
            const double previous = StretchDrop;
            StretchDrop = OperatingPressure - end.pressure;
            if (oneSegment || n > kLineSegmentLimit || Settled(previous, StretchDrop)) break;
            const std::uint64_t passWork = walk.Work() - workBefore;
            // The first pass's change is against the last stretch's drop: it says nothing.
            if (n > 2) changes.push_back(StretchDrop - previous);
            const bool stops = RefinementStalled(n, changes) || RefinementSwings(n, changes);
            if (!stops && walk.BeyondTables() && RefinementUnsettled(n, changes, StretchDrop))
                throw CalcError("the walk beyond the tables does not settle", {RefusalReason::WalkUnsettled});
            // Twice the segments, some twice the work: beyond the tables, past kLineWorkBound, only
            // as long as the drop settles. It is judged before any look ahead, which cannot make it
            // settle.
            const bool judged = !stops && walk.BeyondTables() && walk.Work() + 2 * passWork > kLineWorkBound;
            if (judged) {
                // A pass begun within the bound may have ended beyond it: then no work is left.
                const std::uint64_t left = kSettlingWorkBound - std::min(walk.Work(), kSettlingWorkBound);
                if (!RefinementSettles(n, changes, StretchDrop, passWork, left))
                    throw CalcError("the walk beyond the tables does not settle", {RefusalReason::WalkUnsettled});
            }
            // A walk grown costly looks ahead, as long as its looks have taken no more than a
            // share of its work, and after a look that chokes at the next pass: where the next
            // stretch chokes from the ends of two passes in a row, the refinement has come too near
            // its drop to let the flow through.
            if (e < length &&
                (chokedLooks > 0 || (walk.Work() >= kLineWorkBound && kLookShare * lookWork <= walk.Work()))) {
                const std::uint64_t lookStart = walk.Work();
                chokedLooks = NextStretchChokes(walk, walker, end, NextStretchStart(e), length) ? chokedLooks + 1 : 0;
                lookWork += walk.Work() - lookStart;
                if (chokedLooks == kChokedLooks)
                    throw CalcError("the flow chokes in the next stretch",
                                    {RefusalReason::NextStretchChokes, {Metres(e)}});
            }
            if (stops) break;
            if (judged) walk.LetSettle();
            if (!walk.Allows(2 * passWork)) {
                RequireSettled(walk);
                break;
            }
        }
        walked.lastSegments = n;

        LineFrictionLoss += StretchFrictionSum;
        LineTotalDrop = StretchDrop;
        x0 = NextStretchStart(e);
        LineMassFlow = end.massFlow;
        LineDiameter = end.diameter;
        LineOutletPressure = end.pressure;
        LineLocalTemperature = end.temperature;
        HeightZetaSaved = HeightZetaSum;
        HeightPressureSaved = HeightPressureSum;
    } while (x0 < length && walked.stretches < kStretchLimit);
    // The reports give the Reynolds number with the tube inlet's state, not with the last stretch's.
    ReynoldsAtMaxFlow = tubeInletReynolds;

    if (line) {
        for (int c = 1; c <= kFittingColumnCount; ++c) LineZetaTotal += HeightZetaSum[c];
        LineOutletPressure = OperatingPressure - LineTotalDrop;
        // The static pressure rises only by what the line's velocity or height gives back.
        const double gain = LineOutletPressure - OperatingPressure;
        if (gain > 0 && (!LineCanGainPressure() || gain > walker.LargestDynamicPressure() + HeightGain()))
            throw CalcError("the line gains more pressure than its flow and height give back",
                            {RefusalReason::LineGainsPressure, {Pascals(LineOutletPressure)}});
    } else {
        LineZetaTotal = 0.0;
        LineOutletPressure = OperatingPressure;
    }
    OutletDensity = FlowDensity;
    OutletViscosity = DynamicViscosityPas;
    OutletKappa = KappaOperating;
    LineWaterCondenses = walk.Condensed();
    return walked;
}

// The flows (kg/s) between which the largest flow the line passes from its inlet state lies, where
// the walk at `chokedFlow` chokes: the larger at which a walk computes and the smaller at which it
// does not. The trials step down from the choked flow by 1, 2, 4 ... % of the last until one
// computes, then halve the bracket until it is kLargestFlowTolerance wide, within kLargestFlowWalks
// walks and kLargestFlowWork units of work (media/property_work.h): a walk of a humid gas near its
// choke takes some 100 000, and the bracket is then as wide as the work allowed. None where no
// trial computes.
struct FlowBracket {
    double passes = 0.0, chokes = 0.0;
};

std::optional<FlowBracket> LargestPassingFlow(double chokedFlow) {
    const std::uint64_t start = PropertyWork;
    int walks = 0;
    std::uint64_t lastWalk = 0;
    // A trial is begun where one more of the last one's work stays within the bound.
    auto allowed = [&] { return walks < kLargestFlowWalks && PropertyWork - start + lastWalk <= kLargestFlowWork; };
    auto passes = [&](double flow) {
        ++walks;
        const std::uint64_t before = PropertyWork;
        // A trial keeps the states of its own walk: a segment's end is its search's last trial.
        KeptLineStates trial;
        bool computes = true;
        try {
            WalkLine(&trial, flow);
        } catch (const CalcError&) {
            computes = false;
        }
        lastWalk = PropertyWork - before;
        return computes;
    };
    FlowBracket bracket{.chokes = chokedFlow};
    double step = kFirstTrialStep;
    for (;;) {
        if (!allowed()) return std::nullopt;
        const double trial = bracket.chokes * (1 - step);
        if (passes(trial)) {
            bracket.passes = trial;
            break;
        }
        bracket.chokes = trial;
        step = std::fmin(2 * step, kLargestTrialStep);
    }
    while (bracket.chokes - bracket.passes > kLargestFlowTolerance * bracket.passes && allowed()) {
        const double middle = 0.5 * (bracket.passes + bracket.chokes);
        (passes(middle) ? bracket.passes : bracket.chokes) = middle;
    }
    return bracket;
}

// Where the gas reaches its speed of sound: the segment's equation has no outlet (LineReachesSound,
// where first), or a state the walk evaluates flows at it (LineAtSpeedOfSound, where third).
std::optional<RefusalFigure> WhereSoundIsReached(const Refusal& refusal) {
    if (refusal.reason == RefusalReason::LineReachesSound) return refusal.figures[0];
    if (refusal.reason == RefusalReason::LineAtSpeedOfSound) return refusal.figures[2];
    return std::nullopt;
}

// A line that chokes, with the largest flow it passes from its inlet state where walks of its own
// find one; the state is left as the walk at the typed flow leaves it. `choke`: the refusal of the
// walk at the typed flow.
[[noreturn]] void RefuseChokedLine(KeptLineStates* kept, const Refusal& choke, const RefusalFigure& position) {
    PropertyLabelTexts labels = LivePropertyLabelTexts();
    const double typed = MaxMassFlow;
    const std::optional<FlowBracket> largest = LargestPassingFlow(typed);
    try {
        WalkLine(kept, typed);
    } catch (const CalcError&) {
    }
    RestoreLivePropertyLabels(labels);
    if (!largest) throw CalcError("the gas reaches its speed of sound", choke);
    throw CalcError("the line chokes",
                    {RefusalReason::LineChokes,
                     {position, Plain(kSecondsPerHour * largest->passes), Plain(kSecondsPerHour * largest->chokes)}});
}

}  // namespace

PressureLossWalk CalculatePressureLossLine(KeptLineStates* kept, bool largestFlow) {
    PressureLossWalk walk;
    {
        const PhaseLetterKept phase;
        try {
            try {
                walk = WalkLine(kept, TypedMassFlow());
            } catch (const CalcError& e) {
                const std::optional<RefusalFigure> where = WhereSoundIsReached(e.Reason());
                if (largestFlow && CalcFunction == kFunctionPressureLoss && where)
                    RefuseChokedLine(kept, e.Reason(), *where);
                throw;
            }
        } catch (...) {
            // A walk that fails leaves no fitting result: its passes wrote the grid as they went.
            if (CalcFunction == kFunctionPressureLoss) ClearFittingResults();
            throw;
        }
    }
    // The reports describe the medium at the inlet.
    SetLineMediumState(MediumCode == kMediumWetSteam ? std::string(kMediumSteam) : MediumCode, OperatingPressure,
                       OperatingTemperature);
    return walk;
}

}  // namespace tubalyx
