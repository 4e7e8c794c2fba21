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
#include "numerics/decimal_separator.h"
#include "numerics/number_text.h"
#include "numerics/refusal.h"
#include "numerics/report_format.h"
#include "numerics/unit_parser.h"
#include "pressure_loss/fitting_catalogue.h"
#include "pressure_loss/gas_momentum.h"
#include "pressure_loss/kept_line_states.h"
#include "pressure_loss/largest_flow.h"
#include "pressure_loss/line_medium.h"
#include "pressure_loss/line_properties.h"
#include "pressure_loss/line_refinement.h"
#include "pressure_loss/line_resistance.h"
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

class PhaseLetterKept {
public:
    PhaseLetterKept() : saved_(PhaseLetter) {}
    ~PhaseLetterKept() { PhaseLetter = saved_; }
    PhaseLetterKept(const PhaseLetterKept&) = delete;
    PhaseLetterKept& operator=(const PhaseLetterKept&) = delete;

private:
    char saved_;
};

// A line whose static pressure can rise: one that widens or gives off flow at a tee (the
// velocity it loses turns into pressure), or a height row whose height term gives pressure back
// (a medium denser than air falling, one lighter rising). On any other line an outlet above the
// inlet comes of a state no medium has.
bool LineCanGainPressure() {
    for (int c = 1; c <= kFittingColumnCount; ++c) {
        if (!FittingDescribed(c)) continue;
        const int kind = ResistanceKind[c];
        if (IsCrossSectionKind(kind) || IsTeeKind(kind) || (kind == kHeightRowKind && HeightPressureSum[c] < 0))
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

bool Settled(double previous, double drop, double settledShare) {
    if (drop == previous || std::fabs(drop) <= kNoDropShare * OperatingPressure) return true;
    return std::fabs(drop - previous) / std::fabs(drop) < settledShare;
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
        if (x0 <= ResistancePosition[c] && ResistancePosition[c] <= e && FittingDescribed(c)) e = ResistancePosition[c];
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

// A stretch as a walk went along it, for the search of the largest flow: where it begins and ends (m
// from the line's inlet), the state at its inlet and the one the walk goes on from behind it, and
// whether the walk got past it.
struct WalkedStretch {
    double start = 0.0, end = 0.0;
    LineFlowState inlet, outlet;
    bool passed = false;
};
using WalkedStretches = std::vector<WalkedStretch>;

// The walk with `massFlow` kg/s as the line's max flow; its stretches into `stretches` where given;
// given up (WalkGivenUp) beyond `giveUpBeyond` units of work.
PressureLossWalk WalkLine(KeptLineStates* kept, double massFlow, WalkedStretches* stretches = nullptr,
                          std::uint64_t giveUpBeyond = std::numeric_limits<std::uint64_t>::max(),
                          const StretchRefinement& refinement = {}) {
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
    walk.GiveUpBeyond(giveUpBeyond);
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
        if (stretches) stretches->push_back({.start = x0, .end = e, .inlet = inlet, .outlet = {}, .passed = false});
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
        LineWalker::Spacing spacing = LineWalker::Spacing::Even;
        // Whether the drop the next pass is weighed against is the last stretch's: then its change
        // says nothing.
        bool againstLastStretch = true;
        const double dropBefore = StretchDrop;
        // The drops the walk has met up to the stretch's inlet: of its passes, only the one that
        // stands adds its own.
        const bool condensed = walk.Condensed();
        for (;;) {
            if (!oneSegment) n *= 2;
            const std::uint64_t workBefore = walk.Work();
            walk.ForgetDropsBut(condensed);
            const std::optional<LineFlowState> pass = walker.Pass(inlet, n, x0, e, n > 2, true, spacing);
            if (!pass) {
                RequireSettled(walk);
                // Beyond the bound: the pass before stands, taken again for what it leaves behind.
                n /= 2;
                walk.ForgetDropsBut(condensed);
                end = *walker.Pass(inlet, n, x0, e, false, true, spacing);
                break;
            }
            end = *pass;
            // A gas close to its speed of sound at the stretch's end: the refinement goes on, once, with
            // twice the segments shortened toward the end (line_refinement.h), its first pass weighed
            // against nothing before it. Beyond its tables a walk's states are clamped to their edges,
            // its pressure falls by no smooth law there, and its refinement holds only where it settles
            // within its bound, judged on even segments: such a walk keeps them.
            if (spacing == LineWalker::Spacing::Even && !oneSegment && !walk.BeyondTables() &&
                walker.SoundLeftShare() < kSteepEndShare) {
                spacing = LineWalker::Spacing::ShortenedToTheEnd;
                ++walked.steepEnds;
                againstLastStretch = true;
                changes.clear();
                chokedLooks = 0;
                StretchDrop = dropBefore;
                continue;
            }
            const double previous = StretchDrop;
            StretchDrop = OperatingPressure - end.pressure;
            if (oneSegment || n > refinement.segmentLimit || Settled(previous, StretchDrop, refinement.settledShare))
                break;
            const std::uint64_t passWork = walk.Work() - workBefore;
            if (!againstLastStretch) changes.push_back(StretchDrop - previous);
            againstLastStretch = false;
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
                if (!RefinementSettles({.segments = n,
                                        .work = passWork,
                                        .crossingWork = walker.CrossingWork(),
                                        .soundLeftShare = walker.SoundLeftShare()},
                                       changes, StretchDrop, left))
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
        walked.soundLeftShare = walker.SoundLeftShare();
        if (stretches) {
            stretches->back().outlet = end;
            stretches->back().passed = true;
        }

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

// The flow at which the stretch entered at `inlet` brings its gas just to its speed of sound at its
// end, where at `flow` the momentum balance from its inlet state (gas_momentum.h) reaches that speed
// at `share` of the stretch's resistance (above 1: beyond its end): the resistance to sound from the
// inlet is the stretch's at the flow sought. The gas's own states against the path of an ideal gas
// cancel to the first order in the share. NaN where the momentum balance gives none.
double StretchChokingFlow(const LineFlowState& inlet, double share, double flow) {
    if (!(share > 0) || !std::isfinite(share)) return std::numeric_limits<double>::quiet_NaN();
    try {
        const double flux = CheckedDiv(inlet.massFlow, PipeArea(inlet.diameter));
        const GasPath path(LineGasExpansion(), inlet.pressure, inlet.density, flux, inlet.kappa);
        const double toSound = ResistanceToSound(path, inlet.pressure);
        if (!(toSound > 0)) return std::numeric_limits<double>::quiet_NaN();
        return flow * CheckedDiv(ChokingMassFlux(LineGasExpansion(), inlet.pressure, inlet.density, inlet.kappa,
                                                 toSound / share),
                                 flux);
    } catch (const CalcError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

// Where the walk at `flow` (the line's max flow in any unit) chokes with `refusal`: the flow at which
// the stretch it chokes in brings the gas just to its speed of sound at its end, from the share of
// the stretch it walked; where a state it evaluates flows beyond that speed, the flow that takes its
// velocity down to it. NaN where the walk says neither.
double ChokedEstimate(const WalkedStretches& stretches, const Refusal& refusal, double flow) {
    if (refusal.reason == RefusalReason::LineAtSpeedOfSound) {
        const double velocity = refusal.figures[0].value, sound = refusal.figures[1].value;
        return velocity > 0 ? flow * sound / velocity : std::numeric_limits<double>::quiet_NaN();
    }
    if (refusal.reason != RefusalReason::LineReachesSound || stretches.empty() || stretches.back().passed)
        return std::numeric_limits<double>::quiet_NaN();
    const WalkedStretch& s = stretches.back();
    // Where the gas reaches its speed of sound at the stretch's end, the fitting there takes it there:
    // the stretch's pipe says nothing of how far the flow lies above the one it passes.
    if (!(refusal.figures[0].value < s.end)) return std::numeric_limits<double>::quiet_NaN();
    return StretchChokingFlow(s.inlet, (refusal.figures[0].value - s.start) / (s.end - s.start), flow);
}

// Where the estimate of ChokedEstimate comes from: the stretch the walk chokes in (where it begins,
// m from the line's inlet). NaN for one from a state's velocity, whose share of its speed of sound
// follows no law of the stretch.
double ChokedPlace(const WalkedStretches& stretches, const Refusal& refusal) {
    return refusal.reason == RefusalReason::LineReachesSound && !stretches.empty()
               ? stretches.back().start
               : std::numeric_limits<double>::quiet_NaN();
}

// Where the walk at `flow` passes: for each stretch that keeps its pipe and its flow to its end, the
// flow at which it would bring the gas just to its speed of sound there, its share taken as its
// pipe's resistance and the resistance to sound its outlet state has left over the pipe's; the
// smallest.
double PassedEstimate(const WalkedStretches& stretches, double flow) {
    double least = std::numeric_limits<double>::quiet_NaN();
    for (const WalkedStretch& s : stretches) {
        if (!s.passed || !(s.end > s.start) || s.outlet.diameter != s.inlet.diameter ||
            s.outlet.massFlow != s.inlet.massFlow)
            continue;
        try {
            const double re = ReynoldsNumber(s.inlet.diameter, s.inlet.viscosity, s.inlet.massFlow);
            const double pipe = ColebrookFrictionFactor(PipeRoughnessMm, 1000 * s.inlet.diameter, re) *
                                CheckedDiv(s.end - s.start, s.inlet.diameter);
            const GasPath path(LineGasExpansion(), s.outlet.pressure, s.outlet.density,
                               CheckedDiv(s.outlet.massFlow, PipeArea(s.outlet.diameter)), s.outlet.kappa);
            const double estimate =
                StretchChokingFlow(s.inlet, CheckedDiv(pipe + ResistanceToSound(path, s.outlet.pressure), pipe), flow);
            if (!(least <= estimate)) least = estimate;
        } catch (const CalcError&) {
        }
    }
    return least;
}

// The digits the report writes its numbers with, the reason's flows among them.
constexpr int kReasonDigits = 5;

// The largest flow (kg/h) at or below `flowKgh` that the reason writes as it is.
double PrintableFlow(double flowKgh) {
    double printed = 0.0;
    return TryParseNumber(FormatFixedRoundedDown(flowKgh, kReasonDigits), DecimalSeparator(), printed) &&
                   printed <= flowKgh
               ? printed
               : 0.0;
}

// The flows (kg/h) between which the largest the line passes from its inlet state lies, the lower a
// flow whose walk computes, where the walk at `chokedFlow` (kg/s)
// chokes with `refusal` along `stretches`: found by walks of its own (largest_flow.h) at flows the
// reason writes as they are, each keeping the states it asks for in states of its own (a walk at
// another flow asks for none of them), within kLargestFlowWork units of work (media/property_work.h):
// a walk begins where kLeastTrialWork is left, and is given up beyond kLargestTrialWork or what is
// left (the walk that closes the bracket where it passes, once the search has found walks close to
// the choke costly, beyond what is left alone). None where no walk computes; a bracket wider than
// kLargestFlowTolerance where the bounds end the search first.
std::optional<FlowBracket> LargestPassingFlow(double chokedFlow, const Refusal& refusal,
                                              const WalkedStretches& stretches) {
    const std::uint64_t start = PropertyWork;
    const FlowTrial choked{.passes = false,
                           .givenUp = false,
                           .estimate = kSecondsPerHour * ChokedEstimate(stretches, refusal, chokedFlow),
                           .work = 0.0,
                           .place = ChokedPlace(stretches, refusal)};
    const auto walk = [&](double flowKgh, bool last) -> std::optional<FlowTrial> {
        const std::uint64_t spent = PropertyWork - start;
        if (spent + kLeastTrialWork > kLargestFlowWork) return std::nullopt;
        const std::uint64_t before = PropertyWork;
        KeptLineStates states;
        WalkedStretches walked;
        FlowTrial trial;
        try {
            WalkLine(&states, flowKgh / kSecondsPerHour, &walked,
                     last ? kLargestFlowWork - spent : std::min(kLargestTrialWork, kLargestFlowWork - spent));
            trial = {.passes = true, .givenUp = false, .estimate = PassedEstimate(walked, flowKgh), .work = 0.0};
        } catch (const CalcError& e) {
            trial = {.passes = false,
                     .givenUp = false,
                     .estimate = ChokedEstimate(walked, e.Reason(), flowKgh),
                     .work = 0.0,
                     .place = ChokedPlace(walked, e.Reason())};
        } catch (const WalkGivenUp&) {
            trial = {
                .passes = false, .givenUp = true, .estimate = std::numeric_limits<double>::quiet_NaN(), .work = 0.0};
        }
        trial.work = static_cast<double>(PropertyWork - before);
        return trial;
    };
    return SearchLargestFlow(kSecondsPerHour * chokedFlow, choked, PrintableFlow, walk,
                             static_cast<double>(kLargestTrialWork));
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
// walk at the typed flow along `stretches`, the gas reaching its speed of sound at `position`.
[[noreturn]] void RefuseChokedLine(KeptLineStates* kept, const Refusal& choke, const RefusalFigure& position,
                                   const WalkedStretches& stretches) {
    PropertyLabelTexts labels = LivePropertyLabelTexts();
    const double typed = MaxMassFlow;
    const std::optional<FlowBracket> largest = LargestPassingFlow(typed, choke, stretches);
    try {
        WalkLine(kept, typed);
    } catch (const CalcError&) {
    }
    RestoreLivePropertyLabels(labels);
    if (!largest) throw CalcError("the gas reaches its speed of sound", choke);
    if (largest->chokes > largest->passes * (1 + kLargestFlowTolerance))
        throw CalcError("the line chokes", {RefusalReason::LineChokesBetween,
                                            {position, PlainAtMost(largest->passes), Plain(largest->chokes)}});
    throw CalcError("the line chokes", {RefusalReason::LineChokes,
                                        {position, PlainAtMost(largest->passes), Plain(kSecondsPerHour * typed)}});
}

}  // namespace

PressureLossWalk CalculatePressureLossLine(KeptLineStates* kept, bool largestFlow,
                                           const StretchRefinement& refinement) {
    PressureLossWalk walk;
    {
        const PhaseLetterKept phase;
        try {
            WalkedStretches stretches;
            try {
                walk = WalkLine(kept, TypedMassFlow(), largestFlow ? &stretches : nullptr,
                                std::numeric_limits<std::uint64_t>::max(), refinement);
            } catch (const CalcError& e) {
                const std::optional<RefusalFigure> where = WhereSoundIsReached(e.Reason());
                if (largestFlow && CalcFunction == kFunctionPressureLoss && where)
                    RefuseChokedLine(kept, e.Reason(), *where, stretches);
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
