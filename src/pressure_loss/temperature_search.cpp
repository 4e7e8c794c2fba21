#include "pressure_loss/temperature_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

#include "numerics/checked.h"

namespace tubalyx {

namespace {

// A search step this small cannot move a temperature by anything the report shows.
constexpr double kSmallestStepK = 1e-9;
// The outlet search steps each run (the step kept until the balance changes side) one by one
// this far, or until this many steps in a row have brought the balance no nearer; then it finds
// where the run ends from a few probes. (Its 1000 steps at every segment of 16384 made Runs of
// tens of seconds where the balance has no root within them, or where a clamped table moves it
// after an overshoot.)
constexpr int kStepsOneByOne = 32;
constexpr int kStepsWithoutGain = 4;

double RelativeDifference(double a, double b) {
    const double difference = std::fabs(a - b);
    if (difference == 0.0) return 0.0;
    const double sum = std::fabs(a + b);
    return sum == 0.0 ? std::numeric_limits<double>::infinity() : difference / sum;
}

// The temperature `count` steps on, each step added as the step-by-step search adds it.
double Advance(double temperature, double step, int count) {
    for (int i = 0; i < count; ++i) temperature += step;
    return temperature;
}

class TemperatureSearch {
public:
    TemperatureSearch(double target, double tolerance, const std::function<double(double)>& energy)
        : target_(target), tolerance_(tolerance), energy_(energy) {}

    double Run(double temperature, double firstStep, int steps, bool probeRuns, bool turnWhereFalling) {
        const double start = temperature;
        double difference = Difference(temperature);
        if (Balanced(difference)) return temperature;
        double step = difference > 0 ? -firstStep : firstStep;
        // Steps of the present run (the step kept until the balance changes side), and of them
        // the last in a row that brought the balance no nearer.
        int inRun = 0, losing = 0;
        double gain = 0.0;
        for (int i = 0; i < steps && std::fabs(step) >= kSmallestStepK; ++i) {
            if (probeRuns && (inRun == kStepsOneByOne || losing == kStepsWithoutGain)) {
                const RunEnd end = EndOfRun(temperature, difference, gain, step, steps - i);
                if (end.atBound || Balanced(end.difference)) return end.temperature;
                temperature = end.temperature;
                difference = end.difference;
                i += end.steps - 1;
                step = -step / 2;
                inRun = losing = 0;
                continue;
            }
            temperature += step;
            ++inRun;
            const double next = Difference(temperature);
            if (Balanced(next)) return temperature;
            if ((next > 0) != (difference > 0)) {
                step = -step / 2;
                inRun = losing = 0;
            } else if (turnWhereFalling && i == 0 && std::fabs(next) > std::fabs(difference)) {
                // The first step took the balance further off: it falls with the temperature here
                // (a humid gas held at its relative humidity takes up vapour as it warms, whose
                // enthalpy is below the gas's), and its root lies the other way.
                temperature = start;
                step = -step;
                inRun = 0;
                continue;
            } else {
                gain = std::fabs(difference) - std::fabs(next);
                losing = gain > 0 ? 0 : losing + 1;
            }
            difference = next;
        }
        return temperature;
    }

private:
    double Difference(double temperature) { return energy_(temperature) - target_; }
    bool Balanced(double difference) const {
        return difference == 0.0 || RelativeDifference(difference + target_, target_) < tolerance_;
    }

    struct RunEnd {
        double temperature = 0.0, difference = 0.0;
        int steps = 0;
        bool atBound = false, noState = false;
    };

    // Where a first run ends that keeps its step from (temperature, difference) with `left`
    // steps left: at the step that meets the balance or takes it across (or finds no state), or
    // at its last step. It is probed where its gain per step, kept up, would meet the balance (at
    // its last step while it gains nothing), the gain taken anew from each probe it passes; the
    // step that ends it is then found by halving between the last two probes.
    RunEnd EndOfRun(double temperature, double difference, double gain, double step, int left) {
        const bool above = difference > 0;
        int low = 0;
        double lowTemperature = temperature, lowDifference = difference;
        RunEnd at;
        // The run `count` steps on; true when it ends there.
        auto ends = [&](int count) {
            at = {Advance(lowTemperature, step, count - low), 0.0, count, count == left, false};
            try {
                at.difference = Difference(at.temperature);
            } catch (const CalcError&) {
                at.noState = true;
                return true;
            }
            return Balanced(at.difference) || (at.difference > 0) != above;
        };
        for (;;) {
            int ahead = left - low;
            if (gain > 0 && std::fabs(lowDifference) < gain * ahead)
                ahead = std::max(1, static_cast<int>(std::ceil(std::fabs(lowDifference) / gain)));
            if (ends(low + ahead)) break;
            if (at.atBound) return at;
            gain = (std::fabs(lowDifference) - std::fabs(at.difference)) / ahead;
            low = at.steps, lowTemperature = at.temperature, lowDifference = at.difference;
        }
        RunEnd end = at;
        while (end.steps - low > 1) {
            if (ends(low + (end.steps - low) / 2)) {
                end = at;
            } else {
                low = at.steps, lowTemperature = at.temperature;
            }
        }
        end.atBound = false;
        // A step that finds no state raises the error the step-by-step search meets there.
        if (end.noState) Difference(end.temperature);
        return end;
    }

    double target_, tolerance_;
    const std::function<double(double)>& energy_;
};

// The step-by-step search (steps of the first step towards the balance, each overshoot turning
// the step back at half its length, until a trial meets the balance, the steps run out or the
// step falls below kSmallestStepK) on a balance that rises with the temperature. Each of its trials
// lies below the balance, meets it or lies above it, and by the rise a trial at or below an
// evaluated one that lay below lies below, one at or above an evaluated one that lay above lies
// above, and one between two that met it meets it. The path is followed with the trials no
// evaluation places taken from a straight line through their evaluated neighbours; of those, the
// one that ends the path and the nearest below and above the balance are evaluated, and the path
// is followed again, until the rise places every trial: it then ends where the step-by-step
// search ends, from some six evaluations instead of one a step. An evaluation that does not rise
// with the temperature, or that finds no state, leaves it without an answer.
class RisingBalanceSearch {
public:
    RisingBalanceSearch(double target, double tolerance, double noise, const std::function<double(double)>& energy,
                        const std::function<double()>* noiseNow = nullptr)
        : target_(target), tolerance_(tolerance), noise_(noise), energy_(energy), noiseNow_(noiseNow), margin_(noise) {}

    std::optional<double> Run(double start, double firstStep, int steps) {
        if (!Evaluate(start)) return std::nullopt;
        const Side startSide = points_[0].side;
        if (startSide == Side::Meets || steps <= 0 || !(firstStep >= kSmallestStepK)) return start;
        Walker walker{start, startSide == Side::Above ? -firstStep : firstStep, startSide, 0};
        if (!Evaluate(start + walker.step)) return std::nullopt;
        // Where the balance is met as a straight line through the two evaluations nearest it says,
        // as long as that lies some steps from them: the first run's trials up to it are then
        // placed.
        for (int i = 0; i < kRootEstimates; ++i) {
            const auto [root, nearest] = EstimatedRoot();
            if (!(std::fabs(root - nearest) > kRootEstimateSteps * firstStep) || Known(root)) break;
            if (!Evaluate(root)) return std::nullopt;
        }
        const Walker first = walker;
        while (count_ <= kMostEvaluations) {
            const double margin = margin_;
            const Path path = Follow(walker, steps);
            if (path.placed) return path.end;
            walker = path.resume;
            for (const double t : {path.unplacedEnd, path.nearestBelow, path.nearestAbove})
                if (!std::isnan(t) && !Known(t) && !Evaluate(t)) return std::nullopt;
            // A wider margin may leave trials the path passed unplaced.
            if (margin_ != margin) walker = first;
        }
        return std::nullopt;
    }

private:
    enum class Side { Below, Meets, Above };
    struct Point {
        double temperature = 0.0, difference = 0.0;
        Side side = Side::Below;
    };
    // Where the path stands: the last trial, the step to the next, the side of the last trial,
    // the steps taken.
    struct Walker {
        double temperature, step;
        Side side;
        int taken;
    };
    // The end of a path followed; where it is not placed by the rise alone, the trials to evaluate
    // (NaN for none) and where the path stood before its first trial the evaluations did not place.
    struct Path {
        double end = 0.0;
        bool placed = true;
        double unplacedEnd = kNone, nearestBelow = kNone, nearestAbove = kNone;
        Walker resume{};
    };
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    // Beyond this many evaluations the step-by-step search is as cheap.
    static constexpr std::size_t kMostEvaluations = 40;
    static constexpr int kRootEstimates = 8;
    // A root estimated within this many first steps of an evaluation is left to the path.
    static constexpr double kRootEstimateSteps = 4.0;
    static constexpr double kNoiseFactor = 64.0;
    static constexpr double kFallShare = 1e-8;

    Side SideOf(double difference) const {
        if (difference == 0.0 || RelativeDifference(difference + target_, target_) < tolerance_) return Side::Meets;
        return difference > 0 ? Side::Above : Side::Below;
    }

    std::size_t Lower(double temperature) const {
        std::size_t i = 0;
        while (i < count_ && points_[i].temperature < temperature) ++i;
        return i;
    }

    bool Known(double temperature) const {
        const std::size_t i = Lower(temperature);
        return i < count_ && points_[i].temperature == temperature;
    }

    // Evaluated in order of temperature; false where it finds no state or too many are asked for.
    // A balance evaluated to a few ulps of its energy falls here and there between trials that lie
    // some 1e-9 K apart: its fall between neighbours, kNoiseFactor times, is the margin by which an
    // evaluation must lie on its side to place others by the rise.
    bool Evaluate(double temperature) {
        if (count_ == points_.size()) return false;
        double difference = 0.0;
        try {
            difference = energy_(temperature) - target_;
        } catch (const CalcError&) {
            return false;
        }
        if (noiseNow_) noise_ = std::max(noise_, (*noiseNow_)());
        const std::size_t at = Lower(temperature);
        for (std::size_t i = count_; i > at; --i) points_[i] = points_[i - 1];
        points_[at] = {temperature, difference, SideOf(difference)};
        ++count_;
        double fall = 0.0;
        for (std::size_t i = 1; i < count_; ++i)
            fall = std::max(fall, points_[i - 1].difference - points_[i].difference);
        // A fall beyond the noise of the evaluations: the balance does not rise.
        if (fall > std::max(kNoiseFactor * noise_, kFallShare * std::fabs(target_))) return false;
        margin_ = std::max(noise_, kNoiseFactor * fall);
        highestBelow_ = -std::numeric_limits<double>::infinity();
        lowestAbove_ = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < count_; ++i) {
            if (SideOf(points_[i].difference + margin_) == Side::Below) highestBelow_ = points_[i].temperature;
            if (SideOf(points_[i].difference - margin_) == Side::Above)
                lowestAbove_ = std::min(lowestAbove_, points_[i].temperature);
        }
        return true;
    }

    // The temperature where the straight line through the two evaluations nearest the balance
    // (the two last on one side while none lies on the other) meets it, and the nearer of them.
    std::pair<double, double> EstimatedRoot() const {
        std::size_t i = 0;
        while (i < count_ && points_[i].difference < 0) ++i;
        const std::size_t b = i == 0 ? 1 : i == count_ ? count_ - 1 : i;
        const Point &p = points_[b - 1], &q = points_[b];
        const double root =
            p.temperature - p.difference * (q.temperature - p.temperature) / (q.difference - p.difference);
        return {root,
                std::fabs(root - p.temperature) < std::fabs(root - q.temperature) ? p.temperature : q.temperature};
    }

    // The side of a trial, and whether the evaluations place it by the rise alone.
    std::pair<Side, bool> Place(double temperature) const {
        if (temperature <= highestBelow_) return {Side::Below, true};
        if (temperature >= lowestAbove_) return {Side::Above, true};
        const std::size_t above = Lower(temperature);
        if (above < count_ && points_[above].temperature == temperature) return {points_[above].side, true};
        const bool next = above<count_, last = above> 0;
        if (next && last && SideOf(points_[above].difference + margin_) == Side::Meets &&
            SideOf(points_[above - 1].difference - margin_) == Side::Meets)
            return {Side::Meets, true};
        return {SideOf(Line(above).At(temperature)), false};
    }

    // The straight line through the evaluations either side of the gap before points_[above], or on
    // through the two nearest at either end, and the gap's ends.
    struct Model {
        double temperature, difference, slope, low, high;
        double At(double t) const { return difference + slope * (t - temperature); }
    };
    Model Line(std::size_t above) const {
        const bool next = above<count_, last = above> 0;
        const Point& a = points_[next && last ? above - 1 : last ? above - 2 : above];
        const Point& b = points_[next && last ? above : last ? above - 1 : above + 1];
        return {a.temperature, a.difference, (b.difference - a.difference) / (b.temperature - a.temperature),
                last ? points_[above - 1].temperature : -std::numeric_limits<double>::infinity(),
                next ? points_[above].temperature : std::numeric_limits<double>::infinity()};
    }

    // Trials after an unplaced one that the line puts clearly on the run's side, within the same
    // gap, taken at once: the nearest of them is the one to evaluate.
    void RunThroughGap(Walker& w, int steps, Path& path) const {
        const Model line = Line(Lower(w.temperature));
        const double clear = 4 * std::fabs(target_) * tolerance_ + 2 * margin_;
        if (w.side == Side::Below && w.step > 0) {
            while (w.taken + 1 < steps && w.temperature + w.step < line.high &&
                   line.At(w.temperature + w.step) < -clear) {
                w.temperature += w.step;
                ++w.taken;
            }
            path.nearestBelow = std::max(path.nearestBelow, w.temperature);
        } else if (w.side == Side::Above && w.step < 0) {
            while (w.taken + 1 < steps && w.temperature + w.step > line.low &&
                   line.At(w.temperature + w.step) > clear) {
                w.temperature += w.step;
                ++w.taken;
            }
            path.nearestAbove = std::min(path.nearestAbove, w.temperature);
        }
    }

    Path Follow(Walker w, int steps) const {
        Path path;
        bool resumeSet = false;
        while (w.taken < steps && std::fabs(w.step) >= kSmallestStepK) {
            // A run the evaluations place wholly on its side, taken at once: no trial of it turns.
            if (w.side == Side::Below && w.step > 0) {
                while (w.taken + 1 < steps && w.temperature + w.step <= highestBelow_) {
                    w.temperature += w.step;
                    ++w.taken;
                }
            } else if (w.side == Side::Above && w.step < 0) {
                while (w.taken + 1 < steps && w.temperature + w.step >= lowestAbove_) {
                    w.temperature += w.step;
                    ++w.taken;
                }
            }
            const Walker before = w;
            w.temperature += w.step;
            ++w.taken;
            const auto [at, placed] = Place(w.temperature);
            if (!placed) {
                if (!resumeSet) path.resume = before, resumeSet = true;
                path.placed = false;
                if (at == Side::Below && !(w.temperature <= path.nearestBelow)) path.nearestBelow = w.temperature;
                if (at == Side::Above && !(w.temperature >= path.nearestAbove)) path.nearestAbove = w.temperature;
            }
            if (at == Side::Meets) {
                if (!placed) path.unplacedEnd = w.temperature;
                break;
            }
            if (at != w.side) {
                w.step = -w.step / 2;
                w.side = at;
            } else if (!placed) {
                RunThroughGap(w, steps, path);
            }
        }
        path.end = w.temperature;
        return path;
    }

    double target_, tolerance_, noise_;
    const std::function<double(double)>& energy_;
    const std::function<double()>* noiseNow_;
    std::array<Point, kMostEvaluations + 1> points_{};
    std::size_t count_ = 0;
    double margin_ = 0.0;
    // The highest evaluated trial below the balance and the lowest above it, by the margin.
    double highestBelow_ = -std::numeric_limits<double>::infinity();
    double lowestAbove_ = std::numeric_limits<double>::infinity();
};

}  // namespace

double SearchTemperature(double start, double firstStep, double target, double tolerance, int steps, bool probeRuns,
                         const std::function<double(double)>& energy, bool turnWhereFalling) {
    return TemperatureSearch(target, tolerance, energy).Run(start, firstStep, steps, probeRuns, turnWhereFalling);
}

std::optional<double> SearchRisingBalance(double start, double firstStep, double target, double tolerance, int steps,
                                          const std::function<double(double)>& energy, double noise) {
    return RisingBalanceSearch(target, tolerance, noise, energy).Run(start, firstStep, steps);
}

std::optional<double> SearchRisingBalance(double start, double firstStep, double target, double tolerance, int steps,
                                          const std::function<double(double)>& energy,
                                          const std::function<double()>& noise) {
    return RisingBalanceSearch(target, tolerance, noise(), energy, &noise).Run(start, firstStep, steps);
}

}  // namespace tubalyx
