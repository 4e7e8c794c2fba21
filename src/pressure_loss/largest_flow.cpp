#include "pressure_loss/largest_flow.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace tubalyx {

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// Until a walk passes, each trial lies at least this share below the lowest flow that chokes, the
// share doubling with every trial that chokes, up to the largest.
constexpr double kFirstStepDown = 4 * kLargestFlowTolerance;
constexpr double kLargestStepDown = 0.5;
// Where a walk that chokes tells no estimate, the step down is at least this share.
constexpr double kBlindStepDown = 0.02;
// The trials aim this share of the tolerance below or above where the secant meets 0: where it meets
// it within that share of the flow the line just passes, two walks close the bracket.
constexpr double kAimShare = 0.4;
// A measure at least this far from 0 on the side the walk's answer puts it: a walk's estimate on the
// other side says only that its answer lies close to the flow the line just passes.
constexpr double kLeastMeasure = 1e-9;
// The trials within which the bracket halves, or the next one halves it.
constexpr int kTrialsToHalve = 3;
// The secant of two walks that choke at one place is taken where their measures fall with the
// logarithm of the flow at no less than this share, and no more than its inverse, of the rate at
// which the measures of estimates that hit the flow sought fall (1): elsewhere they follow no law.
constexpr double kLeastSlope = 0.25;
// Before a walk has passed, the trials close in from above a walk given up where the walks that
// choke cost at most one part in this many of it: a few of them and the walk that closes the bracket
// within the work it leaves.
constexpr double kCheapChokes = 16;
// A walk that passed at more than one part in this many of a trial's work: one closer to the choke
// refines deeper and may need more than a trial may spend.
constexpr double kCostlyPass = 3;

// ln(estimate / flow) on the side of the walk's answer; NaN where its walk told no estimate.
double Measure(const FlowTrial& trial, double flow) {
    if (!(trial.estimate > 0) || !std::isfinite(trial.estimate)) return kNone;
    const double g = std::log(trial.estimate / flow);
    return trial.passes ? std::fmax(g, kLeastMeasure) : std::fmin(g, -kLeastMeasure);
}

// The walks that choke, for the secant of their measures in the logarithm of the flow.
class ChokedSecant {
public:
    // The estimate of a walk at `flow` that choked with `trial`: where it measures the same place as
    // the last walk that choked and their secant falls as an estimate's may, where the secant meets
    // 0 (Root); else its own.
    double Estimate(double flow, const FlowTrial& trial) {
        const double g = Measure(trial, flow), x = std::log(flow);
        root_ = kNone;
        if (!std::isnan(g) && trial.place == place_ && x != logFlow_) {
            const double slope = (g - measure_) / (x - logFlow_);
            if (slope <= -kLeastSlope && slope >= -1 / kLeastSlope) root_ = std::exp(x - g / slope);
        }
        if (!std::isnan(g)) {
            logFlow_ = x;
            measure_ = g;
            place_ = trial.place;
        }
        return std::isnan(root_) ? trial.estimate : root_;
    }
    // Where the secant of the last two walks that choked meets 0; NaN where the last one took none.
    double Root() const { return root_; }

private:
    double logFlow_ = kNone, measure_ = kNone, place_ = kNone, root_ = kNone;
};

// What the walks that passed and those that choked have cost on the average, and where a bracket
// whose walks tell no flow is best cut: each cut halves the bracket's uncertainty at best, and a cut
// that a costly answer is less likely to meet tells less but costs less. Its share of the bracket
// (in the logarithm of the flow) from the flow that passes: 1 / (1 + r^-0.6), r the cost of a walk
// that passes over one that chokes (within a few percent of the most information per unit of work for
// r from 1/30 to 30; 0.5 for walks of one cost), held within [0.3, 0.7] so that the bracket closes
// within the search's walks.
class WalkCosts {
public:
    void Add(bool passes, double work) {
        (passes ? passed_ : choked_) += work;
        ++(passes ? passes_ : chokes_);
    }
    double Split() const {
        if (passes_ == 0 || chokes_ == 0 || !(passed_ > 0) || !(choked_ > 0)) return 0.5;
        const double ratio = (passed_ / passes_) / (choked_ / chokes_);
        return std::clamp(1 / (1 + std::pow(ratio, -kCostExponent)), kLeastSplit, kLargestSplit);
    }

private:
    static constexpr double kCostExponent = 0.6, kLeastSplit = 0.3, kLargestSplit = 0.7;
    double passed_ = 0.0, choked_ = 0.0;
    int passes_ = 0, chokes_ = 0;
};

}  // namespace

std::optional<FlowBracket> SearchLargestFlow(double choked, const FlowTrial& chokedTrial,
                                             const std::function<double(double)>& printable,
                                             const std::function<std::optional<FlowTrial>(double, bool)>& walk,
                                             double trialWork) {
    ChokedSecant secant;
    double high = choked, atHigh = Measure(chokedTrial, choked), chokedEstimate = secant.Estimate(choked, chokedTrial);
    double low = 0.0, atLow = kNone, passedEstimate = kNone;
    // The trials aim above the highest flow that passed or was given up since; before a walk has
    // passed, below the lowest given up, or above the highest where they close in from above.
    double aimAbove = 0.0, givenUpBelow = choked, givenUpAbove = 0.0;
    // The work of the costliest walk given up, that choked and that passed; whether the walks that
    // choke cannot close in from above: one told no estimate, or a walk aimed to close the bracket
    // below where they said the gas reaches its speed of sound choked all the same.
    double givenUpWork = 0.0, chokeWork = 0.0, passWork = 0.0;
    bool overshoot = false;
    bool passed = false;
    double stepDown = kFirstStepDown;
    // Illinois: the end the last trial left where it was (-1 the low one, +1 the high one).
    int kept = 0;
    double halvedWidth = 0.0;
    int sinceHalved = 0;
    const double aim = kAimShare * kLargestFlowTolerance;
    WalkCosts costs;
    // Whether the walks' estimates have held, and whether the last walk was aimed above one.
    bool trusted = true, aimedAbove = false;
    // The flow of the first of `aims` (NaN for none) whose printable flow lies within the bracket; 0
    // where none does.
    const auto firstInside = [&](std::initializer_list<double> aims) {
        for (const double a : aims) {
            const double flow = std::isnan(a) ? 0.0 : printable(a);
            if (flow > aimAbove && flow < high) return flow;
        }
        return 0.0;
    };
    for (int walks = 0; walks < kLargestFlowWalks; ++walks) {
        if (passed && high <= low * (1 + kLargestFlowTolerance)) break;
        // A walk given up before any has passed: the walks close below the choke cost more than a
        // trial may spend, and stepping down below it costs a walk that passes further below and
        // leaves the bracket wide. Where the walks that choke cost little beside it (kCheapChokes),
        // and their estimates tell where they choke, the trials close in from above by walks that
        // choke; so too, once a walk has passed, where one took a share of a trial's work
        // (kCostlyPass).
        const bool fromAbove = !passed && !overshoot && givenUpWork > 0 && kCheapChokes * chokeWork <= givenUpWork;
        if (!passed) aimAbove = fromAbove ? givenUpAbove : 0.0;
        const bool costlyPasses = kCostlyPass * passWork > trialWork;
        double flow = 0.0;
        bool aimedBelow = false;
        if (!passed && !fromAbove) {
            // Down from the lowest flow that chokes or was given up, to a little below where the
            // walk that choked last says the gas just reaches its speed of sound, but at least
            // stepDown below it: further below, a walk that passes refines less.
            if (!(chokedEstimate > 0)) stepDown = std::fmax(stepDown, kBlindStepDown);
            double down = std::fmin(high, givenUpBelow) * (1 - stepDown);
            if (chokedEstimate > 0 && chokedEstimate * (1 - aim) < down) down = chokedEstimate * (1 - aim);
            chokedEstimate = kNone;
            stepDown = std::fmin(2 * stepDown, kLargestStepDown);
            flow = firstInside({down});
            aimedAbove = false;
        } else {
            // Where the gas just reaches its speed of sound: as the walk that passed last says, where
            // that lies within the bracket (its estimate from the states it walked is the nearer),
            // else as the walk that choked last says, else where the secant of the two walks that
            // choked last at one place meets 0, else where the secant of the measures meets 0;
            // where none of them can tell, or the bracket has not halved within its trials, the
            // bracket is cut where a walk costs least for what it tells (Split).
            const double middle = std::sqrt(aimAbove * high);
            const auto inside = [&](double x) { return x > aimAbove && x < high; };
            double root = kNone;
            if (trusted) {
                root = inside(passedEstimate)   ? passedEstimate
                       : inside(chokedEstimate) ? chokedEstimate
                       : inside(secant.Root())  ? secant.Root()
                                                : kNone;
                if (std::isnan(root) && !std::isnan(atLow) && !std::isnan(atHigh))
                    root = (low * atHigh - high * atLow) / (atHigh - atLow);
            }
            // Each walk's estimate is aimed at once; the secant of the walks that choke stands until
            // another chokes.
            passedEstimate = chokedEstimate = kNone;
            aimedAbove = false;
            if (sinceHalved >= kTrialsToHalve || !inside(root)) {
                flow = firstInside({std::exp(std::lerp(std::log(aimAbove), std::log(high), costs.Split())), middle});
            } else if (fromAbove || costlyPasses) {
                // Below where the gas just reaches its speed of sound where a walk that passes there
                // closes the bracket, else a walk that chokes just above (it costs little, and the
                // walk below then closes it).
                const double below = firstInside({root * (1 - aim)});
                aimedBelow = high <= below * (1 + kLargestFlowTolerance);
                flow = aimedBelow ? below : firstInside({root * (1 + aim), root, middle});
                aimedAbove = flow > root;
            } else if (root * (1 + aim) <= low * (1 + kLargestFlowTolerance)) {
                // The flow that passes lies close below: a walk that chokes just above closes it.
                flow = firstInside({root * (1 + aim), root, middle});
                aimedAbove = flow > root;
            } else {
                flow = firstInside({root * (1 - aim), root * (1 + aim), root, middle});
                aimedAbove = flow > root;
            }
        }
        if (!(flow > 0)) break;
        // A walk that closes the bracket where it passes may spend all the work left (no walk need
        // follow it) where the walks close below the choke may cost more than a trial may spend: one
        // has been given up, or one that passed took a share of it.
        const bool last = (givenUpWork > 0 || costlyPasses) && high <= flow * (1 + kLargestFlowTolerance);
        const std::optional<FlowTrial> answer = walk(flow, last);
        if (!answer) break;
        if (answer->givenUp) {
            if (passed) {
                aimAbove = flow;
            } else {
                givenUpBelow = std::fmin(givenUpBelow, flow);
                givenUpAbove = std::fmax(givenUpAbove, flow);
            }
            givenUpWork = std::fmax(givenUpWork, answer->work);
            continue;
        }
        costs.Add(answer->passes, answer->work);
        // A walk aimed just above where the estimates say the gas reaches its speed of sound that
        // passes all the same: they fall short of the line, and the bracket is cut without them.
        if (aimedAbove && answer->passes) trusted = false;
        // A walk that passes with an estimate at or above a flow that chokes measures no stretch
        // that brings it to its speed of sound: it tells its side alone.
        const bool measured = !answer->passes || answer->estimate < high;
        const double g = measured ? Measure(*answer, flow) : kNone;
        const bool first = answer->passes && !passed;
        if (answer->passes) {
            passWork = std::fmax(passWork, answer->work);
            low = aimAbove = flow;
            atLow = g;
            passedEstimate = measured ? answer->estimate : kNone;
            if (kept == 1) atHigh /= 2;
            kept = 1;
            passed = true;
        } else {
            chokeWork = std::fmax(chokeWork, answer->work);
            high = flow;
            atHigh = g;
            chokedEstimate = secant.Estimate(flow, *answer);
            // Where the walks that choke cannot close in from above, the trials step down as though
            // they had not tried, their estimates aimed at already.
            if (fromAbove && aimedBelow) chokedEstimate = kNone;
            overshoot = overshoot || std::isnan(g) || (fromAbove && aimedBelow);
            if (kept == -1) atLow /= 2;
            kept = -1;
        }
        if (passed) {
            const double width = high / low - 1;
            if (first || width <= 0.5 * halvedWidth) {
                halvedWidth = width;
                sinceHalved = 0;
            } else {
                ++sinceHalved;
            }
        }
    }
    if (!passed) return std::nullopt;
    return FlowBracket{low, high};
}

}  // namespace tubalyx
