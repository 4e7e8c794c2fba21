#include "media/humidity_conversions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>

#include "media/humid_gas_mixing.h"
#include "media/medium_property_switch.h"
#include "media/natural_gas.h"
#include "media/property_work.h"
#include "media/steam_equations.h"
#include "media/water_equations.h"
#include "numerics/checked.h"
#include "numerics/kept_by_bits.h"
#include "numerics/physical_constants.h"
#include "state/composition.h"
#include "state/keywords.h"

namespace tubalyx {

namespace {

struct HumidState {
    double density = 0.0, dry = 0.0, vapour = 0.0;
};

// The switch at relative humidity rh, with 1.0 for the user's cp, cv, critical temperature
// and molar mass; t also serves as the saturation temperature.
HumidState SwitchAt(const std::string& keyword, double& P, double& t, double givenDensity, double zRatio, double rh) {
    HumidState s;
    double viscosity = 0.0, kappa = 0.0, cp = 0.0, cv = 0.0, enthalpy = 0.0;
    MediumPropertySwitch(keyword, GasComposition, P, givenDensity, 1.0, 1.0, 1.0, 1.0, t, t, zRatio, rh, s.density,
                         s.dry, s.vapour, viscosity, kappa, cp, cv, enthalpy);
    return s;
}

double SaturatedVapourDensityAt(double dew) { return SteamDensityPT(WaterSaturationPressure(dew), dew); }

// The dew searches of neighbouring states start alike (from 10 degC in steps of 50, halved at
// each reversal) and part only in their last trials: the early trial temperatures recur from
// search to search. The answers are kept by the bits of the temperature, in slots picked by
// those bits.
constexpr int kKeptSaturatedVapourBits = 10;
std::array<KeptByBits<double>, std::size_t{1} << kKeptSaturatedVapourBits> keptSaturatedVapour;

double SaturatedVapourDensity(double dew) {
    ++PropertyWork;
    return keptSaturatedVapour[SlotOf<kKeptSaturatedVapourBits>(dew)].At(dew, SaturatedVapourDensityAt);
}

// The trials of a relative-humidity search. The first, at 50 %, runs the humid mixing of
// every medium branch that has one, so a state with neither a dry-gas nor a vapour part
// there has none (a liquid, a saturation state of a liquefied gas, a keyword the switch
// does not serve): no trial could come nearer the target and the search ends.
class RelativeHumidityTrials {
public:
    RelativeHumidityTrials(const std::string& keyword, double& P, double& t, double givenDensity, double zRatio)
        : keyword_(keyword), P_(P), t_(t), givenDensity_(givenDensity), zRatio_(zRatio) {}

    std::optional<HumidState> At(double rh) {
        if (first_) return First(rh);
        return parts_ != Parts::None ? PartsAt(rh) : SwitchAt(keyword_, P_, t_, givenDensity_, zRatio_, rh);
    }

    std::optional<double> VapourAt(double rh) {
        const std::optional<HumidState> s = At(rh);
        if (!s) return std::nullopt;
        return s->vapour;
    }

private:
    enum class Parts { None, Gas, Air };

    std::optional<HumidState> First(double rh) {
        first_ = false;
        // Of the switch only the densities are read: the vapour's heat capacities are left out.
        HumidState s;
        {
            const VapourDensityAlone densities;
            s = SwitchAt(keyword_, P_, t_, givenDensity_, zRatio_, rh);
        }
        if (!(s.dry > 0.0) && !(s.vapour > 0.0)) return std::nullopt;
        // Where the state varies with the humidity only through the vapour, the later trials
        // work out the two part densities alone; the rest of the switch's answer (and what it
        // leaves behind) is the same at every trial, or the switch's last call, at the humidity
        // found, writes it anew. Only a first trial that the short way gives again bit for bit
        // lets it take over.
        if (keyword_ == kMediumAir) {
            parts_ = Parts::Air;
        } else {
            dryGas_ = HumidMixDryGasDensity(keyword_, GasComposition, P_, t_, givenDensity_, zRatio_);
            if (dryGas_) parts_ = Parts::Gas;
        }
        if (parts_ != Parts::None) {
            ceiling_ = VapourPressureCeiling(P_, t_);
            const HumidState again = PartsAt(rh);
            if (!SameBits(again.dry, s.dry) || !SameBits(again.vapour, s.vapour)) parts_ = Parts::None;
        }
        return s;
    }

    HumidState PartsAt(double rh) const {
        ++PropertyWork;
        const double pv = ceiling_ * rh * 0.01;
        const HumidPartDensities d =
            parts_ == Parts::Air ? HumidAirDensitiesAt(P_, t_, pv) : SteamPropertyDensitiesAt(P_, t_, pv, rh, *dryGas_);
        return {d.dry + d.vapour, d.dry, d.vapour};
    }

    const std::string& keyword_;
    double& P_;
    double& t_;
    double givenDensity_, zRatio_;
    bool first_ = true;
    Parts parts_ = Parts::None;
    std::optional<double> dryGas_;
    double ceiling_ = 0.0;
};

// Whether a trial's value x meets the target within the search's tolerance.
bool MeetsTarget(double x, double target) { return std::fabs(x - target) / target < kHumiditySearchTolerance; }

// Whether a march goes on past the trial x: it stays short of the target, not within reach of it.
bool StaysShort(double x, double target) { return x <= target && !MeetsTarget(x, target); }

// Whether a march at x after `count` trials, gaining `gain` a window, comes within
// kHumidityMarchMargin of the target's distance before the bound.
bool GainReaches(double x, double target, double gain, int count) {
    const double reach = gain * (kHumiditySearchMaxEvaluations + 1 - count) / kHumidityMarchWindow;
    return target - x < kHumidityMarchMargin * reach;
}

// What a step search tells the trials it runs on: where its march turns back, the probes of its
// gallop (trials the march itself would not all make), and the window ends that the march would
// have evaluated, where the gallop knows them.
class MarchObserver {
public:
    virtual void Turned() = 0;
    virtual void Probing(bool probing) = 0;
    virtual void Made(double s, double x) = 0;

protected:
    ~MarchObserver() = default;
};

// The trials of a step search on a function that never falls as its argument rises (the vapour
// density with the relative humidity or the dew temperature, the vapour-to-dry ratio with the
// relative humidity). Once the search has turned back, it only closes in on the root: a trial at
// or below an evaluated point that fell short of the target, or at or above one beyond it,
// neither within the tolerance, is steered by that point's value as by its own, which lies on
// the same side, and is not evaluated. Before a trial between them is, the bracket is narrowed
// round the root, so that of the search's later trials only its last ones fall inside: the search
// ends where trial by trial it ends, from a third of the evaluations.
class RisingTrials final : public MarchObserver {
public:
    using Trial = std::function<std::optional<double>(double)>;
    RisingTrials(double target, const Trial& f) : target_(target), f_(f) {}

    std::optional<double> operator()(double s) {
        if (probing_) {
            ++evaluations_;
            return f_(s);
        }
        // While the search marches forward, its march reads the trials' values themselves.
        if (!turned_) return Evaluate(s);
        if (const std::optional<double> x = Steered(s)) return x;
        Narrow();
        if (const std::optional<double> x = Steered(s)) return x;
        return Evaluate(s);
    }
    int Evaluations() const { return evaluations_; }

    void Turned() override { turned_ = true; }
    void Probing(bool probing) override { probing_ = probing; }
    void Made(double s, double x) override { Record(s, x); }

private:
    struct Point {
        double s, x;
    };

    std::optional<double> Steered(double s) const {
        if (below_ && s <= below_->s) return below_->x;
        if (above_ && s >= above_->s) return above_->x;
        return std::nullopt;
    }

    std::optional<double> Evaluate(double s) {
        ++evaluations_;
        const std::optional<double> x = f_(s);
        if (x) Record(s, *x);
        return x;
    }

    void Record(double s, double x) {
        if (MeetsTarget(x, target_) || std::isnan(x)) return;
        if (x <= target_) {
            if (!below_ || s > below_->s) below_ = Point{s, x};
        } else if (!above_ || s < above_->s) {
            above_ = Point{s, x};
        }
    }

    // Estimates of the root between the bracket's ends: while both are far from it, a trial at
    // the estimate itself (false position, the end that stays twice in a row weighed half, so
    // that a curved function does not hold one end for ever); then a point either side of the
    // secant's root, which close the bracket round the root. A point that meets the tolerance
    // narrows nothing, and the next pair is set wider.
    void Narrow() {
        double margin = kNarrowMargin, weightBelow = 1.0, weightAbove = 1.0;
        bool pair = false;
        int lastMoved = 0;
        for (int round = 0; round < kNarrowRounds && below_ && above_; ++round) {
            const Point lo = *below_, hi = *above_;
            const double slope = (hi.x - lo.x) / (hi.s - lo.s);
            if (!(slope > 0.0) || !std::isfinite(slope)) return;
            const double shortfall = (target_ - lo.x) * weightBelow, excess = (hi.x - target_) * weightAbove;
            const double root = lo.s + (hi.s - lo.s) * (shortfall / (shortfall + excess));
            const double half = margin * target_ / slope;
            if (hi.s - lo.s <= kTightBracket * half) return;
            try {
                if (!pair && std::min(root - lo.s, hi.s - root) > kWideBracket * half) {
                    if (!(root > lo.s && root < hi.s)) {
                        pair = true;
                        continue;
                    }
                    if (!Evaluate(root)) return;
                    const int moved = below_->s != lo.s ? -1 : (above_->s != hi.s ? 1 : 0);
                    if (moved == 0) pair = true;
                    if (moved != 0 && moved == lastMoved) (moved < 0 ? weightAbove : weightBelow) *= 0.5;
                    lastMoved = moved;
                    continue;
                }
                const double secant = lo.s + (target_ - lo.x) / slope;
                for (const double s : {secant - half, secant + half})
                    if (s > below_->s && s < above_->s && !Evaluate(s)) return;
            } catch (const CalcError&) {
                // A state the search itself never asks for: it goes on trial by trial.
                return;
            }
            if (below_->s == lo.s && above_->s == hi.s) margin *= 4.0;
        }
    }

    // The points either side of an estimate are set this share of the target away (by the
    // secant's slope), one and a half times the tolerance; a bracket this many of those wide is
    // tight, and an estimate this many of them from both ends is evaluated first itself.
    static constexpr double kNarrowMargin = 1.5 * kHumiditySearchTolerance;
    static constexpr double kTightBracket = 2.5;
    static constexpr double kWideBracket = 100.0;
    static constexpr int kNarrowRounds = 8;

    double target_;
    const Trial& f_;
    bool turned_ = false, probing_ = false;
    std::optional<Point> below_, above_;
    int evaluations_ = 0;
};

// The first step of a step search, which its march keeps.
constexpr double kMarchStep = 50.0;

// The forward march of a step search over whole windows. A march that still has far to go gallops:
// it tries the end of a span of windows, doubling the span while the trials say that no window in
// between turns the march back, meets the target or ends it by its gain; where a span's end turns
// it back, the first window that does is found by halving. f rises with s, so a window between
// two trials that stay short of the target stays short too, and a window's gain is judged from the
// mean gain of the span it lies in: a span counts only where even a thousandth of the smaller of
// its mean gain and the gain before it keeps the march going at every window of it. Anything else
// (no answer, a fault, a fall, a gain too small to judge so) leaves the march to go on a window at
// a time, as it would trial by trial.
class MarchGallop {
public:
    using Trial = std::function<std::optional<double>(double)>;
    MarchGallop(double target, const Trial& f, int& calls, MarchObserver* observer)
        : target_(target), f_(f), calls_(calls), observer_(observer) {}

    struct Leap {
        double s, x;
        int windows;
    };

    // From the end of window `window` of the march (s, x, with the gain `gain` of the window or
    // span before), the leap over the windows that certainly keep marching, or none: then the
    // march takes its next window alone. `failedAt`: set to a window whose end is known to turn
    // the march back.
    std::optional<Leap> From(int window, double s, double x, double gain, int& failedAt) {
        if (!enabled_) return std::nullopt;
        const int windowsLeft =
            (kHumiditySearchMaxEvaluations + kHumidityMarchWindow - 1) / kHumidityMarchWindow - window;
        int span = std::min(span_, windowsLeft);
        while (span > 1 && !Keeps(window, x, gain / kGainShare, window + span)) span /= 2;
        if (span <= 1) return std::nullopt;
        const std::optional<double> end = At(s, span);
        if (!end || *end < x) return Stop();
        if (StaysShort(*end, target_)) {
            if (!Keeps(window, x, std::min(gain, (*end - x) / span) / kGainShare, window + span)) return Stop();
            span_ *= 2;
            return Made(Position(s, span), *end, span, span);
        }
        // The first window whose end turns the march back lies in (window, window + span].
        int lo = 0, hi = span;
        double xlo = x, xhi = *end, meanGain = gain;
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            const std::optional<double> at = At(s, mid);
            if (!at || *at < xlo || *at > xhi) return Stop();
            if (StaysShort(*at, target_)) {
                meanGain = std::min(meanGain, (*at - xlo) / (mid - lo));
                lo = mid;
                xlo = *at;
            } else {
                hi = mid;
                xhi = *at;
            }
        }
        span_ = 1;
        failedAt = window + hi;
        // The window that turns the march back is tried (and counted) as the march tries it.
        if (observer_) observer_->Made(Position(s, hi), xhi);
        PropertyWork += trialWork_;
        if (lo == 0 || !Keeps(window, x, meanGain / kGainShare, window + lo)) return std::nullopt;
        return Made(Position(s, lo), xlo, lo, lo);
    }

    // After the march's first trial (s, x), the end of its first window, `trials` steps on, where
    // it stays short of the target: the march leaps there, as it leaps a window. None where it
    // does not (or does not rise).
    std::optional<Leap> FirstWindowEnd(double s, double x, int trials) {
        const double end = Position(s, trials, kMarchStep);
        const std::optional<double> at = Probe(end);
        if (!at || *at < x || !StaysShort(*at, target_)) return std::nullopt;
        return Made(end, *at, 0, trials);
    }

private:
    // A window's gain is taken as at least this share of the mean gain of its span.
    static constexpr double kGainShare = 1000.0;

    // Whether every window after `window` up to `last` (or the last judged before the bound)
    // keeps the march going with a gain of at least `gain` from x on.
    bool Keeps(int window, double x, double gain, int last) const {
        const int judged = std::min(last, kHumiditySearchMaxEvaluations / kHumidityMarchWindow - 1);
        if (judged <= window) return true;
        return gain > 0.0 && GainReaches(x, target_, gain, judged * kHumidityMarchWindow + 1);
    }

    // The march's own position `steps` steps on, each added as it adds them (a window at a time).
    static double Position(double s, int steps, double step = kHumidityMarchWindow * kMarchStep) {
        for (int i = 0; i < steps; ++i) s += step;
        return s;
    }

    // A probe counts no work of its own (media/property_work.h): the windows the march takes from
    // the gallop count what their trials would have, so that a walk bounded by its work takes the
    // same passes whichever way its searches went.
    std::optional<double> At(double s, int windows) { return Probe(Position(s, windows)); }

    std::optional<double> Probe(double at) {
        ++calls_;
        if (observer_) observer_->Probing(true);
        const std::uint64_t workBefore = PropertyWork;
        std::optional<double> x;
        try {
            x = f_(at);
        } catch (const CalcError&) {
            // A state the march itself may never ask for.
            x.reset();
        }
        trialWork_ = PropertyWork - workBefore;
        PropertyWork = workBefore;
        if (observer_) observer_->Probing(false);
        if (x && !std::isfinite(*x)) x.reset();
        return x;
    }

    // The leap to (s, x) over `windows` windows, counting the work of the `trials` the march would
    // have made there.
    Leap Made(double s, double x, int windows, int trials) {
        if (observer_) observer_->Made(s, x);
        PropertyWork += trialWork_ * static_cast<std::uint64_t>(trials);
        return {s, x, windows};
    }

    std::optional<Leap> Stop() {
        enabled_ = false;
        return std::nullopt;
    }

    double target_;
    const Trial& f_;
    int& calls_;
    MarchObserver* observer_;
    std::uint64_t trialWork_ = 0;
    int span_ = 2;
    bool enabled_ = true;
};

// The step search of HumidityStepSearch, telling `observer` (where given) of its march.
std::optional<double> StepSearch(double target, double s0, const std::function<std::optional<double>(double)>& f,
                                 int* evaluations, MarchObserver* observer) {
    double s = s0, step = kMarchStep, x = 0.0;
    // count: the trials the search has made or leapt over, the start counted as one.
    int count = 1, calls = 1;
    // The forward march before the first reversal, watched over windows of trials.
    bool marching = true;
    double windowStart = 0.0, windowGain = 0.0;
    int failedAt = 0;
    MarchGallop gallop(target, f, calls, observer);
    for (;;) {
        if (x > target && step > 0.0) step = -step / 2.0;
        if (x <= target && step <= 0.0) step = -step / 2.0;
        marching = marching && step == kMarchStep;
        if (!marching && observer) observer->Turned();
        std::optional<double> trial;
        bool leapt = false, galloped = false;
        if (marching && count - 1 >= kHumidityMarchLeapTrials && (count - 1) % kHumidityMarchWindow == 0) {
            const int window = (count - 1) / kHumidityMarchWindow;
            if (const std::optional<MarchGallop::Leap> jump = gallop.From(window, s, x, windowGain, failedAt)) {
                s = jump->s;
                trial = jump->x;
                count += kHumidityMarchWindow * jump->windows;
                windowGain = std::min(windowGain, (jump->x - x) / jump->windows);
                leapt = galloped = true;
            } else if (failedAt != window + 1) {
                // Still marching this far, the state needs a humidity beyond any physical one. The
                // trials rise with s: where the window's last trial stays short of the target, none
                // before it turns the march back or meets the target, and the march leaps to it.
                // Otherwise the window's trials are made one by one.
                const double leap = s + kHumidityMarchWindow * step;
                trial = f(leap);
                ++calls;
                if (!trial) {
                    if (evaluations) *evaluations = calls;
                    return std::nullopt;
                }
                if (StaysShort(*trial, target)) {
                    s = leap;
                    count += kHumidityMarchWindow;
                    leapt = true;
                }
            }
        } else if (marching && count == 2 && x > 0.0 && x * kHumidityMarchWindow < target) {
            // Its first trial far short of the target, the march tries the end of its first window.
            if (const std::optional<MarchGallop::Leap> jump = gallop.FirstWindowEnd(s, x, kHumidityMarchWindow - 1)) {
                s = jump->s;
                trial = jump->x;
                count += kHumidityMarchWindow - 1;
                leapt = true;
            }
        }
        if (!leapt) {
            s += step;
            trial = f(s);
            ++count;
            ++calls;
        }
        if (!trial) {
            if (evaluations) *evaluations = calls;
            return std::nullopt;
        }
        x = *trial;
        if (count > kHumiditySearchMaxEvaluations || MeetsTarget(x, target)) break;
        if (galloped) {
            // Every window of the span was judged with the gallop.
            windowStart = x;
        } else if (marching && x <= target && (count - 1) % kHumidityMarchWindow == 0) {
            // The gain of the last window, carried on over every trial left, cannot come
            // within a million times of the target's distance: the state holds no vapour to
            // speak of, or the target is out of the measure's range. The search ends at its
            // last value, as the bound would end it.
            if (!GainReaches(x, target, x - windowStart, count)) break;
            windowGain = x - windowStart;
            windowStart = x;
        }
    }
    if (evaluations) *evaluations = calls;
    return s;
}

}  // namespace

std::optional<double> HumidityStepSearch(double target, double s0,
                                         const std::function<std::optional<double>(double)>& f, int* evaluations) {
    return StepSearch(target, s0, f, evaluations, nullptr);
}

std::optional<double> RisingStepSearch(double target, double s0, const std::function<std::optional<double>(double)>& f,
                                       int* evaluations) {
    RisingTrials trials(target, f);
    const std::optional<double> s = StepSearch(target, s0, std::ref(trials), nullptr, &trials);
    if (evaluations) *evaluations = trials.Evaluations() + 1;
    return s;
}

void HumidityFromAbsolute(const std::string& keyword, bool humidGas, double& relativeHumidity, double t, double P,
                          double givenDensity, double absoluteHumidity, double zRatio) {
    relativeHumidity = 0.0;
    if (!humidGas || !(absoluteHumidity > 0.0)) return;
    RelativeHumidityTrials trials(keyword, P, t, givenDensity, zRatio);
    relativeHumidity =
        RisingStepSearch(absoluteHumidity, 0.0, [&](double rh) { return trials.VapourAt(rh); }).value_or(0.0);
}

void HumidityFromSpecific(const std::string& keyword, bool humidGas, double& relativeHumidity, double t, double P,
                          double givenDensity, double specificHumidity, double zRatio) {
    relativeHumidity = 0.0;
    if (!humidGas || !(specificHumidity > 0.0)) return;
    RelativeHumidityTrials trials(keyword, P, t, givenDensity, zRatio);
    relativeHumidity = RisingStepSearch(specificHumidity, 0.0, [&](double rh) -> std::optional<double> {
                           const std::optional<HumidState> s = trials.At(rh);
                           if (!s) return std::nullopt;
                           return s->dry > 0.0 ? s->vapour / s->dry : 1e99;
                       }).value_or(0.0);
}

void HumidityFromDewPoint(const std::string& keyword, bool humidGas, double& relativeHumidity, double t, double P,
                          double givenDensity, double dewTemperature, double zRatio) {
    relativeHumidity = 0.0;
    if (!humidGas || !(dewTemperature > kNoDewTemperatureC)) return;
    const double target = SaturatedVapourDensity(dewTemperature);
    if (!(target > 0.0)) return;
    RelativeHumidityTrials trials(keyword, P, t, givenDensity, zRatio);
    relativeHumidity = RisingStepSearch(target, 0.0, [&](double rh) { return trials.VapourAt(rh); }).value_or(0.0);
}

std::optional<double> RelativeHumidityHolding(const std::string& keyword, double t, double P, double givenDensity,
                                              double zRatio, double water) {
    if (!(water > 0.0)) return 0.0;
    const bool air = keyword == kMediumAir;
    std::optional<double> dryGas;
    if (!air) {
        dryGas = HumidMixDryGasDensity(keyword, GasComposition, P, t, givenDensity, zRatio);
        if (!dryGas) return std::nullopt;
        ++PropertyWork;
    }
    const double ceiling = VapourPressureCeiling(P, t);
    const double target = 0.001 * water;
    // Past water's critical temperature no liquid forms: the ceiling is the steam equations' region
    // boundary, and the vapour may stand beyond it up to the whole pressure.
    const bool saturates = ceiling < P && t + kKelvinOffset < kWaterCriticalTemperatureK;
    const double top = saturates ? ceiling : P;
    // c at pv: the parts' density ratio over their pressure ratio.
    auto densityRatio = [&](double pv) {
        ++PropertyWork;
        const HumidPartDensities d =
            air ? HumidAirDensitiesAt(P, t, pv) : SteamPropertyDensitiesAt(P, t, pv, 100.0 * pv / ceiling, *dryGas);
        return d.vapour / d.dry;
    };
    auto c = [&](double pv) { return densityRatio(pv) * (P - pv) / pv; };
    if (!(ceiling > 0.0) || !(ceiling <= P)) return std::nullopt;
    // The fixed point pv = P water / (c(pv) + water): its residual r(pv) = pv - that rises through 0
    // between no vapour (r < 0) and the top (r > 0), and is closed in on by secant steps within that
    // bracket, halving it where a step would leave it (near water's critical point c moves fast).
    auto fixedPoint = [&](double cAt) { return P * target / (cAt + target); };
    double lo = 0.0, hi = top;
    double a = ceiling < P ? ceiling : 0.5 * P, ra = 0.0;
    if (saturates) {
        const double held = densityRatio(ceiling);
        if (!(held > 0.0) || !std::isfinite(held)) return std::nullopt;
        if (held <= target) return 100.0 * target / held;
        ra = a - fixedPoint(held * (P - a) / a);
    } else {
        ra = a - fixedPoint(c(a));
    }
    if (!std::isfinite(ra)) return std::nullopt;
    (ra < 0.0 ? lo : hi) = a;
    double b = a - ra;
    // Settled where the residual is the last digits' noise of the densities; a bracket closed on a
    // residual still far from 0 holds a jump, no root (the steam equations taken far past their
    // region).
    constexpr int kSteps = 100;
    constexpr double kSettled = 64 * std::numeric_limits<double>::epsilon(), kNoRoot = 1e-9;
    for (int i = 0; i < kSteps; ++i) {
        if (!(b > lo && b < hi)) b = 0.5 * (lo + hi);
        const double rb = b - fixedPoint(c(b));
        if (!std::isfinite(rb)) return std::nullopt;
        if (std::fabs(rb) <= kSettled * b) return 100.0 * b / ceiling;
        if (hi - lo <= kSettled * hi) {
            if (std::fabs(rb) <= kNoRoot * b) return 100.0 * b / ceiling;
            return std::nullopt;
        }
        (rb < 0.0 ? lo : hi) = b;
        const double next = b - rb * (b - a) / (rb - ra);
        a = b, ra = rb, b = next;
    }
    return std::nullopt;
}

void HumidGasStateConversion(const std::string& keyword, bool humidGas, double& dewTemperature, double t, double P,
                             double givenDensity, double relativeHumidity, double zRatio) {
    dewTemperature = kNoDewTemperatureC;
    if (!humidGas || !(relativeHumidity > 0.0)) return;
    const double target = SwitchAt(keyword, P, t, givenDensity, zRatio, relativeHumidity).vapour;
    dewTemperature = 10.0;
    if (!(target > 0.0)) return;
    dewTemperature = *RisingStepSearch(target, 10.0, SaturatedVapourDensity);
}

}  // namespace tubalyx
