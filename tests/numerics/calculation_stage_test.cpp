// A fault that no check names leaves the stage of the calculation it arose in with that stage's
// reason; a reason a check gave stands, the innermost stage names the fault, and a stage that
// names its reason where it fails looks at the state of that moment.
#include "numerics/calculation_stage.h"

#include <gtest/gtest.h>

#include <string>

namespace tubalyx {
namespace {

// The reason and the message of the fault `work` raises through `stage`.
template <class Stage, class Work>
std::pair<Refusal, std::string> Raised(const Stage& stage, Work work) {
    try {
        AsStage(stage, work);
    } catch (const CalcError& e) {
        return {e.Reason(), e.what()};
    }
    ADD_FAILURE() << "the stage raised nothing";
    return {};
}

const Refusal kSearch{RefusalReason::DpSearchFindsNone, {InTypedUnit(300.0, "ton/h"), Millimetres(200.0)}};

TEST(CalculationStage, AFaultThatNoCheckNamesTakesTheStagesReasonAndKeepsItsMessage) {
    const auto [refusal, message] = Raised(kSearch, [] { return CheckedDiv(1.0, 0.0); });
    EXPECT_EQ(refusal.reason, RefusalReason::DpSearchFindsNone);
    EXPECT_EQ(refusal.figures[0].unit, FigureUnit::AsTyped);
    EXPECT_EQ(refusal.figures[0].value, 300.0);
    EXPECT_EQ(refusal.figures[0].text, "ton/h");
    EXPECT_EQ(refusal.figures[1].value, 200.0);
    EXPECT_EQ(message, "division by zero");
}

TEST(CalculationStage, AReasonACheckGaveStandsAndTheInnermostStageNamesTheFault) {
    const Refusal sound{RefusalReason::PipeFlowAtSpeedOfSound, {MetresPerSecond(2652.6), MetresPerSecond(367.56)}};
    EXPECT_EQ(Raised(kSearch, [&] { throw CalcError("checked", sound); }).first.reason,
              RefusalReason::PipeFlowAtSpeedOfSound);
    const Refusal device{RefusalReason::DeviceFindsNone};
    const auto inner = [] { return AsStage(kSearch, [] { return CheckedSqrt(-1.0); }); };
    EXPECT_EQ(Raised(device, inner).first.reason, RefusalReason::DpSearchFindsNone);
}

TEST(CalculationStage, AStageThatNamesItsReasonWhereItFailsReadsThatMoment) {
    double dp = 5000.0;
    int asked = 0;
    const auto stage = [&] {
        ++asked;
        return dp >= 1e5 ? Refusal{RefusalReason::DpAtOrAbovePressure, {Pascals(dp), Pascals(1e5)}}
                         : Refusal{RefusalReason::DeviceDpFindsNone};
    };
    EXPECT_EQ(AsStage(stage, [] { return 7; }), 7);
    EXPECT_EQ(asked, 0);
    const auto [refusal, message] = Raised(stage, [&] {
        dp = 3.8e10;
        return CheckedLn(-dp);
    });
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(refusal.reason, RefusalReason::DpAtOrAbovePressure);
    EXPECT_EQ(refusal.figures[0].value, 3.8e10);
    EXPECT_EQ(message, "logarithm of a negative number");
}

}  // namespace
}  // namespace tubalyx
