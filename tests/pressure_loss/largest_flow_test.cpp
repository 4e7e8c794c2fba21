// The search for the largest flow a line passes, on lines made up in the test: a line passes every
// flow up to its largest and none above, and its walks estimate that flow exactly, off to either side
// by a share that shrinks as the flow nears it, or not at all, some of them given up, their costs alike
// or a flow that passes thirty times one that chokes. Whatever the estimates, the flow found is a flow
// walked that passes, within 0.1 % below the largest, the bracket closed by a walk that chokes, every
// flow walked one the reason writes as it is, within the search's walks; with exact estimates in a
// few walks.
#include "pressure_loss/largest_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace tubalyx {
namespace {

// The largest flow at or below x with five significant digits.
double Printable(double x) {
    const double unit = std::pow(10.0, std::floor(std::log10(x)) - 4);
    return std::floor(x / unit * (1 + 1e-14)) * unit;
}

// The work a walk may spend (a walk given up spends it) unless it may take all the work left.
constexpr double kTrialWork = 100;

enum class Estimates { Exact, High, Low, None };

struct MadeUpLine {
    const char* what;
    double largest;
    Estimates estimates;
    double passCost;                // a walk that chokes costs 1
    double givenUpFrom, givenUpTo;  // the walks between are given up (shares of the largest)
    bool lastFinishes = false;      // but for a walk that may spend all the work left
};

TEST(SearchLargestFlow, FindsAFlowThatPassesWithinATenthOfAPercentOfTheLargest) {
    const MadeUpLine lines[] = {
        {"exact estimates", 8266.75, Estimates::Exact, 1, 0, 0},
        {"estimates above the largest", 63861.3, Estimates::High, 30, 0, 0},
        {"estimates below the largest", 196557.0, Estimates::Low, 30, 0, 0},
        {"no estimates", 1821.63, Estimates::None, 1, 0, 0},
        {"no estimates, costly passes", 21718.4, Estimates::None, 30, 0, 0},
        {"walks given up just below the largest", 63861.3, Estimates::High, 30, 0.99, 0.998},
        // Dry methane through a cone to 80 mm: its walks that pass within 2 % below its choke cost
        // more than a trial may spend, those that choke a fiftieth of it.
        {"walks that pass close below the largest given up but the last", 198590.0, Estimates::Low, 50, 0.98, 1.0,
         true},
    };
    for (const MadeUpLine& line : lines) {
        for (const double typed : {1.01, 1.5, 2.0}) {
            const double choked = typed * line.largest;
            const auto estimate = [&](double flow) {
                const double off = std::fabs(flow / line.largest - 1);
                switch (line.estimates) {
                    case Estimates::Exact: return line.largest;
                    case Estimates::High: return line.largest * (1 + 0.3 * off + 0.004);
                    case Estimates::Low: return line.largest * (1 - 0.3 * off - 0.01);
                    case Estimates::None: break;
                }
                return std::nan("");
            };
            std::vector<double> walked;
            const auto walk = [&](double flow, bool last) -> std::optional<FlowTrial> {
                walked.push_back(flow);
                FlowTrial trial;
                trial.givenUp = flow >= line.givenUpFrom * line.largest && flow <= line.givenUpTo * line.largest &&
                                !(line.lastFinishes && last);
                trial.passes = flow <= line.largest && !trial.givenUp;
                trial.estimate = trial.givenUp ? std::nan("") : estimate(flow);
                trial.work = trial.givenUp ? kTrialWork : trial.passes ? line.passCost : 1;
                return trial;
            };
            FlowTrial first;
            first.estimate = estimate(choked);
            const std::optional<FlowBracket> found = SearchLargestFlow(choked, first, Printable, walk, kTrialWork);
            const std::string what = std::string(line.what) + " from " + std::to_string(typed);
            ASSERT_TRUE(found) << what;
            EXPECT_LE(found->passes, line.largest) << what;
            EXPECT_GE(found->passes, (1 - 1e-3) * line.largest) << what;
            EXPECT_GT(found->chokes, line.largest) << what;
            EXPECT_LE(found->chokes, found->passes * (1 + kLargestFlowTolerance)) << what;
            EXPECT_LE(walked.size(), static_cast<std::size_t>(kLargestFlowWalks)) << what;
            EXPECT_NE(std::find(walked.begin(), walked.end(), found->passes), walked.end()) << what;
            for (const double flow : walked) EXPECT_EQ(flow, Printable(flow)) << what << " at " << flow;
            if (line.estimates == Estimates::Exact) {
                EXPECT_LE(walked.size(), 3u) << what;
            }
        }
    }
}

// Walks that choke at one place, their estimates below the largest by a fifth of their flow's share
// above it (humid methane through a cone to 80 mm, at 300, 228, 202.4 and 198.7 t/h, estimated
// 173.3, 193.2, 198.0 and 198.6 t/h where 198.6 chokes and 198.57 passes), and walks that pass thirty
// times as costly, with estimates that tell nothing: the secant of the walks that choke closes in on
// the largest from above, and a walk or two that pass close the bracket. Each estimate alone aims
// below the largest by a share that shrinks by a fifth a walk, each aim a costly walk that passes.
TEST(SearchLargestFlow, WalksThatChokeAtOnePlaceCloseInOnTheLargestFromAbove) {
    const double largest = 198630;
    for (const double typed : {1.01, 1.5, 2.0}) {
        int passed = 0;
        std::vector<double> walked;
        const auto trial = [&](double flow) {
            FlowTrial t;
            t.passes = flow <= largest;
            t.estimate = t.passes ? 3 * largest : largest * (1 - 0.2 * (flow / largest - 1));
            t.work = t.passes ? 30 : 1;
            t.place = 20;
            return t;
        };
        const auto walk = [&](double flow, bool) -> std::optional<FlowTrial> {
            walked.push_back(flow);
            passed += flow <= largest;
            return trial(flow);
        };
        const std::optional<FlowBracket> found =
            SearchLargestFlow(typed * largest, trial(typed * largest), Printable, walk, kTrialWork);
        const std::string what = "from " + std::to_string(typed);
        ASSERT_TRUE(found) << what;
        EXPECT_GE(found->passes, (1 - 1e-3) * largest) << what;
        EXPECT_LE(found->chokes, found->passes * (1 + kLargestFlowTolerance)) << what;
        EXPECT_LE(passed, 2) << what;
        EXPECT_LE(walked.size(), 6u) << what;
    }
}

// No walk passes within the search's work: no flow is named.
TEST(SearchLargestFlow, NamesNoFlowWhereNoWalkPasses) {
    int walks = 0;
    const auto walk = [&](double, bool) -> std::optional<FlowTrial> {
        if (++walks > 3) return std::nullopt;
        return FlowTrial{};
    };
    EXPECT_FALSE(SearchLargestFlow(1000.0, FlowTrial{}, Printable, walk, kTrialWork));
    EXPECT_EQ(walks, 4);
}

}  // namespace
}  // namespace tubalyx
