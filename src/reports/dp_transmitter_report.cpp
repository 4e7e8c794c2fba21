/*
 * Writes two report sections about the differential-pressure measurement. WriteFlowDpTable
 * tabulates ten flows, evenly spaced from the minimal to the maximal mass flow, beside the dp the
 * device gives at each, with both rows scaled into the user's units. WriteDpTransmitterSection
 * describes how to set the transmitter. It gives a linear option, then square-root options by up
 * to three algorithms, whose texts PrepareTexts derives once from the square root of the entered
 * maximal dp. It ends with the one-or-two-transmitter comparison, which writes the shared
 * DpCellSplitPercent. Both sections read global inputs and results and write through a ReportBlock
 * that is flushed at the end.
 */
#include "reports/dp_transmitter_report.h"

#include <cmath>
#include <string>

#include "flow/dp_cell_range.h"
#include "flow/dp_range_uncertainty.h"
#include "flow/flow_iterations.h"
#include "numerics/checked.h"
#include "numerics/report_format.h"
#include "numerics/text_utils.h"
#include "reports/report_block.h"
#include "reports/result_report_detail.h"
#include "state/corrections.h"
#include "state/flow_results.h"
#include "state/geometry.h"
#include "state/inputs.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/selections.h"
#include "texts/language_text.h"
#include "texts/message_texts.h"
#include "texts/report_texts.h"

namespace tubalyx {

using namespace result_detail;

namespace {

// The flow step (Max - Min) / 9 puts the first of these columns at the minimal flow and the tenth
// at the maximal flow.
constexpr int kTableColumns = 10;
// A line wider than this many characters at the section's size is written smaller.
constexpr int kFitChars = 58;

// Passed to SetStyle; kUnderlined sets the third flag in addition to the first one, which kBold
// also sets.
const TFontStyles kBold{true, false, false, false};
const TFontStyles kUnderlined{true, false, true, false};

enum class Language { Swedish, German, English };
// Any language letter other than English or German falls back to Swedish.
Language CurrentLanguage() {
    if (LanguageLetter == kLanguageEnglish) return Language::English;
    if (LanguageLetter == kLanguageGerman) return Language::German;
    return Language::Swedish;
}

// A zero, negative or NaN argument gives 0, so the flow texts built from it show 0 instead of NaN
// for a non-positive dp.
double RootOrZero(double x) { return x > 0.0 ? std::sqrt(x) : 0.0; }

// The divisor is the character width AddFitted scales the line to; at or below kFitChars the line
// is written at the section's normal size.
void AddFittedWhenLong(ReportBlock& block, std::string text, int divisor) {
    if (divisor > kFitChars)
        block.AddFitted(std::move(text), divisor);
    else
        block.Add(std::move(text));
}

// Uses the text's own UTF-8 character count as the width, so only lines longer than 58 characters
// are shrunk.
void AddFittedWhenLong(ReportBlock& block, std::string text) {
    const int length = Utf8Length(text);
    AddFittedWhenLong(block, std::move(text), length);
}

}  // namespace

void WriteFlowDpTable() {
    // No table when the maximal mass flow is not more than about 1 % above the minimal one, since
    // the ten columns would then show nearly one flow, or when the device is a volume meter.
    if (!(0.99 * MaxMassFlow > MinMassFlow) || DeviceCode == kDeviceVolumeMeter) return;
    std::string flowRow = ByLanguage(report_text::FlowTableFlowRow);
    std::string dpRow = ByLanguage(report_text::FlowTableDpRow);
    const std::string standard(1, StandardLetter);
    // The three installation factors reach the device equation as one product.
    const double correction = InletEdgeFactor * RoughnessFactor * BendFactor;
    // A flow the device passes at no differential pressure below the pressure before it (a gas
    // whose expansion holds its flow down) has no dp: the dp row ends there, and the flow note
    // says why.
    bool beyondDevice = false;
    try {
        for (int i = 1; i <= kTableColumns; ++i) {
            // For example, MinMassFlow 2 and MaxMassFlow 20 give q = 2, 4, …, 20; with
            // MaxFlowInput 100 the row shows 10, 20, …, 100, the mass flow scaled to the flow the
            // user entered.
            const double q = MinMassFlow + (i - 1) * (MaxMassFlow - MinMassFlow) / 9.0;
            flowRow += " " + ReportSeparator + FormatFixed(CheckFinite(CheckedDiv(q * MaxFlowInput, MaxMassFlow)), 5);
            // After the first flow beyond the device, the flow row still gets all ten columns
            // while the dp row stays shorter.
            if (beyondDevice) continue;
            double dp = 0.0;
            DiffPressureFromFlow(MediumCode, DeviceCode, DeviceVariantCode, standard, OperatingPressure, q,
                                 BoreDiameter, PipeDiameter, FlowDensity, DynamicViscosityPas, KappaOperating,
                                 correction, dp);
            // The negated comparison makes a NaN dp end the dp row as well.
            if (!(dp < OperatingPressure)) {
                beyondDevice = true;
                continue;
            }
            // When dp is what is solved for, the Pa value becomes kPa divided by the dp unit
            // factor; otherwise it is scaled in proportion to the user's maximal dp, so MaxDpPa
            // shows as MaxDpInput.
            const double shown =
                SolveFor == kSolveDp ? CheckedDiv(dp * 0.001, DpUnitFactor) : CheckedDiv(dp * MaxDpInput, MaxDpPa);
            dpRow += " " + ReportSeparator + FormatFixed(CheckFinite(shown), 5);
        }
    } catch (const CalcError&) {
        return;  // a dp the device equations cannot give: no table, the report goes on
    }
    // The block is built only after both rows are complete, so a CalcError leaves no part of the
    // table written.
    ReportBlock block;
    block.AddEmpty();
    if (MaxFlowGivenFlag == kMaxFlowPlain)
        block.Add(ByLanguage(report_text::FlowTableHeading));
    else
        block.Add(ByLanguage(report_text::RealFlowTableHeading));
    block.Add(OperatingConditionsText());
    // Each row is fitted to its own length, measured before the move empties the string.
    const int flowLength = Utf8Length(flowRow);
    const int dpLength = Utf8Length(dpRow);
    block.AddFitted(std::move(flowRow), flowLength);
    block.AddFitted(std::move(dpRow), dpLength);
    if (beyondDevice) block.Add(ByLanguage(message_text::FlowTooBig));
    block.Flush();
}

namespace {

// The three ways of setting the square-root transmitter, and the linear one.
struct TransmitterTexts {
    std::string dp;          // the maximal dp with its unit
    std::string maxFlow;     // the flow at the maximal dp by algorithm 2
    std::string normalFlow;  // ... by algorithm 1
    std::string allFlows;    // ... by algorithm 3
    std::string settingDp;   // "= " and the dp the 20 mA is set at, with its unit
};

// ReportSeparator precedes both the number and the unit, so the result can be appended directly to
// a label or to another such text.
std::string NumberWithUnit(double value, const std::string& unit) {
    return ReportSeparator + Number(value) + ReportSeparator + unit;
}

// All square-root flows scale with the square root of the entered maximal dp: MaxDpEntered 25 and
// RootFlowMax 4 give a maximal flow of 20. The 20 mA setting shows MaxDpInput in DpUnit, except
// that solving for dp shows MaxDpEntered and the optimal solve uses DpUpperLimitUnit.
TransmitterTexts PrepareTexts() {
    TransmitterTexts t;
    const double root = RootOrZero(MaxDpEntered);
    t.dp = NumberWithUnit(MaxDpEntered, DpUnit);
    t.maxFlow = NumberWithUnit(root * RootFlowMax, FlowUnit);
    t.normalFlow = NumberWithUnit(root * RootFlowNormal, FlowUnit);
    t.allFlows = NumberWithUnit(root * RootFlowDesign, FlowUnit);
    double dp = MaxDpInput;
    std::string unit = DpUnit;
    if (SolveFor == kSolveDp) {
        dp = MaxDpEntered;
    } else if (SolveFor == kSolveOptimal) {
        unit = DpUpperLimitUnit;
    }
    t.settingDp = "= " + NumberWithUnit(dp, unit);
    return t;
}

// The lines differ by language: only German and English add the range line, Swedish and English
// fit some lines to fixed widths, and every language ends the option with an empty line.
void AddLinearOption(ReportBlock& block, Language language, const TransmitterTexts& t) {
    switch (language) {
        case Language::Swedish: {
            block.AddFitted(report_text::LinearOptionHeading.sv, 68);
            std::string setting = report_text::LinearOptionSetting.sv + ReportSeparator + t.dp;
            const int length = Utf8Length(setting);
            block.AddFitted(std::move(setting), length);
            block.AddFitted(report_text::LinearOptionThen.sv, 64);
            break;
        }
        case Language::German:
            block.Add(report_text::LinearOptionHeading.de);
            block.Add(report_text::LinearOptionRange.de);
            block.Add(report_text::LinearOptionSetting.de + ReportSeparator + t.dp);
            block.Add(report_text::LinearOptionThen.de);
            break;
        case Language::English: {
            block.Add(report_text::LinearOptionHeading.en);
            block.Add(report_text::LinearOptionRange.en);
            std::string setting = report_text::LinearOptionSetting.en + ReportSeparator + t.dp;
            const int length = Utf8Length(setting);
            block.AddFitted(std::move(setting), length);
            block.AddFitted(report_text::LinearOptionThen.en, 66);
            break;
        }
    }
    block.AddEmpty();
}

// Only the German heading is followed by a range line.
void AddRootHeading(ReportBlock& block, Language language) {
    switch (language) {
        case Language::Swedish: block.AddFitted(report_text::RootOptionHeading.sv, 70); break;
        case Language::German:
            block.Add(report_text::RootOptionHeading.de);
            block.Add(report_text::RootOptionRange.de);
            break;
        case Language::English: block.AddFitted(report_text::RootOptionHeading.en, 72); break;
    }
}

// The "set 20 mA at" label of 2.2 and 2.3 (the German one names the maximal flow).
const char* SetAtLabel() { return ByLanguage(report_text::TransmitterSetAtLabel); }

// Algorithm 1; its last line joins the normal flow with the 20 mA setting.
void AddNormalFlowOption(ReportBlock& block, Language language, const TransmitterTexts& t) {
    switch (language) {
        case Language::Swedish:
            block.Add(report_text::NormalFlowOptionHeading.sv);
            AddFittedWhenLong(block, report_text::NormalFlowOptionSetting.sv);
            break;
        case Language::German:
            block.AddFitted(report_text::NormalFlowOptionHeading.de, 72);
            block.Add(report_text::NormalFlowOptionSetting.de);
            break;
        case Language::English:
            block.Add(report_text::NormalFlowOptionHeading.en);
            block.Add(report_text::NormalFlowOptionSetting.en);
            break;
    }
    block.Add(t.normalFlow + t.settingDp);
}

// Algorithm 2, the one square-root option written whatever RelativeChangeExceeds returns.
void AddMaxFlowOption(ReportBlock& block, const TransmitterTexts& t) {
    block.Add(ByLanguage(report_text::MaxFlowOptionHeading));
    block.Add(SetAtLabel());
    block.Add(t.maxFlow + t.settingDp);
}

// Algorithm 3, followed by language-specific notes; only German adds a pointer line.
void AddAllFlowsOption(ReportBlock& block, Language language, const TransmitterTexts& t) {
    block.Add(ByLanguage(report_text::AllFlowsOptionHeading));
    block.Add(SetAtLabel());
    block.Add(t.allFlows + t.settingDp);
    switch (language) {
        case Language::Swedish:
            block.AddFitted(report_text::AllFlowsOptionImprove.sv, 75);
            block.AddFitted(report_text::AllFlowsOptionFactors.sv, 78);
            break;
        case Language::German:
            block.Add(report_text::AllFlowsOptionImprove.de);
            block.Add(report_text::AllFlowsOptionFactors.de);
            block.Add(report_text::AllFlowsOptionPointer.de);
            break;
        case Language::English:
            block.Add(report_text::AllFlowsOptionImprove.en);
            block.AddFitted(report_text::AllFlowsOptionFactors.en, 74);
            break;
    }
}

// The flows at which the small transmitter reaches 20 mA, by the offered algorithms.
std::string SmallTransmitterFlows(bool allAlgorithms) {
    // The small transmitter spans DpCellSplitPercent of the maximal dp, so its flows scale with
    // the root of that share: a split of 25 % of MaxDpEntered 100 gives root 5, and RootFlowMax 2
    // then gives 10.
    const double root = RootOrZero(0.01 * DpCellSplitPercent * MaxDpEntered);
    const std::string& s = ReportSeparator;
    const std::string qm = Number(root * RootFlowMax);
    // Without all algorithms, only the algorithm 2 flow is named.
    if (!allAlgorithms) return s + "=(pos 2.2)" + s + qm + s + FlowUnit;
    const std::string qn = Number(root * RootFlowNormal);
    const std::string qa = Number(root * RootFlowDesign);
    return s + "=(pos 2.1)" + s + qn + s + "(2.2)" + s + qm + s + "(2.3)" + s + qa + s + FlowUnit;
}

// One or two transmitters: the average extra uncertainty of each choice, the best split and
// the setting of the small transmitter. Nothing when the flow range is below 2 % or the
// split cannot be computed (a minimal flow of 0).
void AddOneOrTwoTransmitters(ReportBlock& block, bool allAlgorithms) {
    double dpAtMin = 0.0, one = 0.0, two = 0.0;
    try {
        // The minimal flow goes in as a percent of the maximal one: MinMassFlow 10 of MaxMassFlow
        // 50 becomes 20. The call writes the best split into the shared DpCellSplitPercent, and
        // into one and two the average extra uncertainty with one and with two transmitters.
        OptimizeDpCellRange(100.0, CheckedDiv(100.0 * MinMassFlow, MaxMassFlow), 100.0, dpAtMin, DpCellSplitPercent,
                            one, two);
        CheckFinite(DpCellSplitPercent);
        CheckFinite(one);
        CheckFinite(two);
    } catch (const CalcError&) {
        // The shared split is reset to 0 whenever the optimization or one of its results fails.
        DpCellSplitPercent = 0.0;
        return;
    }
    // This range test follows the optimization, so DpCellSplitPercent is updated even for a range
    // under 2 %, which writes nothing.
    if (!(0.98 * MaxMassFlow > MinMassFlow)) return;
    const std::string& s = ReportSeparator;
    block.Add(std::string(24, ' ') + ByLanguage(report_text::OneOrTwoTransmittersHeading));
    const std::string label1 = ByLanguage(report_text::OneTransmitterUncertaintyLabel);
    const std::string label2 = ByLanguage(report_text::TwoTransmittersUncertaintyLabel);
    const std::string label3 = ByLanguage(report_text::TransmitterSplitDpLabel);
    const std::string label4 = ByLanguage(report_text::TransmitterSplitFlowLabel);
    const int length1 = Utf8Length(label1), length2 = Utf8Length(label2);
    const int length3 = Utf8Length(label3), length4 = Utf8Length(label4);
    // Both the fit test and the width allow 4 characters beyond the label for the value.
    AddFittedWhenLong(block, label1 + s + FormatFixed(one, 4), length1 + 4);
    AddFittedWhenLong(block, label2 + s + FormatFixed(two, 4), length2 + 4);
    block.Add(ByLanguage(report_text::TransmitterSpanNote));
    // The divisor of these two is one less than the test that asks for it.
    const std::string line3 = label3 + s + FormatFixed(DpCellSplitPercent, 3);
    if (length3 + 4 > kFitChars)
        block.AddFitted(line3, length3 + 3);
    else
        block.Add(line3);
    // The flow split is the root of the dp split: a dp split of 25 % gives a flow split of 50 %.
    const std::string line4 = label4 + s + FormatFixed(100.0 * RootOrZero(0.01 * DpCellSplitPercent), 3);
    if (length4 + 4 > kFitChars)
        block.AddFitted(line4, length4 + 3);
    else
        block.Add(line4);
    block.Add(ByLanguage(report_text::SmallTransmitterSettingLabel));
    // The small transmitter's setting is the split share of MaxDpInput. Solving for dp uses the
    // maximal-flow dp in Pa instead, turned into kPa: a split of 25 % of 40000 Pa gives 10 kPa.
    double dp = 0.01 * DpCellSplitPercent * MaxDpInput;
    std::string unit = SolveFor == kSolveOptimal ? DpUpperLimitUnit : DpUnit;
    if (SolveFor == kSolveDp) {
        dp = 0.001 * 0.01 * DpCellSplitPercent * MaxFlowDpPa;
        unit = "kPa";
    }
    AddFittedWhenLong(block, NumberWithUnit(dp, unit) + SmallTransmitterFlows(allAlgorithms));
    AddFittedWhenLong(block, ByLanguage(report_text::TransmitterEqualityNote));
}

}  // namespace

void WriteDpTransmitterSection() {
    const Language language = CurrentLanguage();
    // A flow range of 2:1 or less, with the minimum at least half the maximum, puts the underline
    // on the linear option.
    const bool linear = MinFlowSI >= 0.5 * MaxFlowSI;
    // Decides whether the normal-flow and all-flows algorithms are offered besides algorithm 2.
    const bool allAlgorithms = RelativeChangeExceeds();
    const TransmitterTexts texts = PrepareTexts();

    ReportBlock block;
    // The heading is indented per language and keeps the block's starting style.
    switch (language) {
        case Language::Swedish: block.Add(std::string(14, ' ') + report_text::TransmitterHeading.sv); break;
        case Language::German: block.Add(std::string(8, ' ') + report_text::TransmitterHeading.de); break;
        case Language::English: block.Add(std::string(11, ' ') + report_text::TransmitterHeading.en); break;
    }
    // Each SetStyle applies to the lines added after it. Underlining marks the linear option when
    // the range is narrow, and otherwise the square-root heading and the all-flows option; the
    // remaining lines are bold.
    if (linear) block.SetStyle(kUnderlined);
    AddLinearOption(block, language, texts);
    block.SetStyle(linear ? kBold : kUnderlined);
    AddRootHeading(block, language);
    block.SetStyle(kBold);
    if (allAlgorithms) AddNormalFlowOption(block, language, texts);
    AddMaxFlowOption(block, texts);
    block.SetStyle(linear ? kBold : kUnderlined);
    if (allAlgorithms) AddAllFlowsOption(block, language, texts);
    block.SetStyle(kBold);
    AddOneOrTwoTransmitters(block, allAlgorithms);
    block.Flush();
}

}  // namespace tubalyx
