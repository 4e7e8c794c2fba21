/*
 * Writes the result section of a valve or, when ValveSubtype is the restriction subtype, of a
 * restriction: Kv and Cv, the bore, the flow in the user's unit, the critical-flow lines, the
 * power, the flow speeds, the factors and then the inlet medium property block.
 * WriteRestrictionReport builds every text first, through Number and Value, which pass each value
 * through CheckFinite, and only then appends the lines. CriticalFlowReport writes the
 * critical-flow lines alone from the same builder.
 */
#include "reports/restriction_report.h"

#include <string>
#include <vector>

#include "numerics/checked.h"
#include "numerics/report_format.h"
#include "numerics/unit_parser.h"
#include "reports/medium_property_block.h"
#include "reports/report_window.h"
#include "reports/reynolds_report.h"
#include "state/geometry.h"
#include "state/inputs.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/property_labels.h"
#include "state/selections.h"
#include "state/valve_state.h"
#include "texts/language_text.h"
#include "texts/report_label_strings.h"
#include "texts/report_texts.h"
#include "texts/window_access.h"

namespace tubalyx {

namespace {

// Each valve figure goes through CheckFinite before it is formatted with the report's digits, so a
// NaN or infinite result faults here instead of being printed.
std::string Number(double value) { return FormatFixed(CheckFinite(value, "valve result is no number"), kReportDigits); }

bool IsRestriction() { return ValveSubtype == kSubtypeRestriction; }

// The flow of the element (t/h) in the user's flow unit: one unit of the keyword converted
// to its base (kg/h, or l/h for volume units and the pipe velocity "m/s").
double FlowInUserUnit(double flowTph) {
    // ParseUnitValue is given the value 1.0, so perUnit comes back as the size of one unit of
    // FlowUnit in its base, and kind tells whether that base is a volume flow.
    std::string unit = FlowUnit, kind;
    double perUnit = 0.0;
    ParseUnitValue(unit, 1.0, FlowNormalDensity, PipeDiameter, perUnit, kind);
    // For volume units, t/h times 1e6 over the density in kg/m3 gives l/h; otherwise t/h times
    // 1000 gives kg/h. For example, 2 t/h at 1000 kg/m3 is 2000 l/h, and a unit of 1000 l/h then
    // gives 2.
    const double base = kind == kUnitVolumeFlow ? CheckedDiv(1e6 * flowTph, FlowDensity) : 1000 * flowTph;
    return CheckedDiv(base, perUnit);
}

std::vector<std::string> CriticalFlowLines(bool critical) {
    const std::string& sep = ReportSeparator;
    if (!IsRestriction())
        return {ByLanguage(critical ? report_text::CriticalValveFlowNote : report_text::NonCriticalFlowNote)};
    // The critical flow as a percentage of the element's mass flow: a critical flow of 3 against 4
    // gives 75.
    const std::string share = Number(100 * CheckedDiv(CriticalFlow, ValveMassFlowTph));
    const std::string inlet = Number(CriticalInletPressureBar);
    std::vector<std::string> lines;
    // A critical restriction gets one line with the share and the inlet pressure. A non-critical
    // one gets the note, the share, and then the inlet pressure on its own line, which starts with
    // a blank.
    if (critical) {
        lines.push_back(ByLanguage(report_text::CriticalRestrictionFlowLabel) + sep + share + sep + "%," + sep + inlet +
                        sep + ByLanguage(report_text::InletPressureBarSuffix));
    } else {
        lines.push_back(ByLanguage(report_text::NonCriticalFlowNote));
        lines.push_back(ByLanguage(report_text::CriticalFlowShareLabel) + sep + share + sep + "%");
        lines.push_back(" " + sep + inlet + sep + ByLanguage(report_text::InletPressureBarSuffix));
    }
    // Both restriction cases end with the constant-outlet-pressure note. A valve returns earlier
    // with its single note and gets no such line.
    lines.push_back(ByLanguage(report_text::AtConstantOutletPressureNote));
    return lines;
}

std::string Value(const std::string& label, double value) {
    return ReportLine(label, CheckFinite(value, "valve result is no number"));
}

}  // namespace

void CriticalFlowReport(bool critical) {
    for (const std::string& line : CriticalFlowLines(critical)) AppendReportLine(line);
}

void WriteRestrictionReport(char kind, int layoutPosition) {
    const bool restriction = IsRestriction();
    // Every number first, so that a fault writes no half section.
    std::vector<std::string> head;
    // Kv is shown for every valve, but for a restriction only when the maximum flow was given
    // plain.
    if (!restriction || MaxFlowGivenFlag == kMaxFlowPlain) head.push_back(Value(FlowKvLabel, ValveKv));
    // Cv is 1.155 times Kv, so a Kv of 10 shows as 11.55.
    head.push_back(Value(FlowCvLabel, 1.155 * ValveKv));
    // The bore is shown only when it was solved for, converted from metres to millimetres.
    if (restriction && SolveFor == kSolveBore) head.push_back(Value(ThroatDiameterLabel, 1000 * BoreDiameterColdM));
    // The flow line is shown when something other than the bore was solved for, or when the bore
    // was solved for with an adjusted maximum flow.
    if (restriction && (SolveFor != kSolveBore || MaxFlowGivenFlag == kMaxFlowAdjusted))
        head.push_back(std::string(ByLanguage(report_text::RestrictionFlowLabelPrefix)) + FlowUnit +
                       ")= " + ReportSeparator + Number(FlowInUserUnit(ValveMassFlowTph)));
    const std::vector<std::string> critical = CriticalFlowLines(ValveCriticalFlag);
    const std::string power =
        Value(restriction ? std::string(ByLanguage(report_text::RestrictionPowerLabel)) : PowerConsumptionLabel,
              0.001 * ValvePowerW);
    std::vector<std::string> factors;
    if (restriction) {
        factors.push_back(Value(ByLanguage(report_text::RestrictionFlLabel), RestrictionFL));
    } else {
        factors.push_back(Value(CriticalFlowFactorLabel, ValveFLP));
        factors.push_back(Value(ValveReductionFactorLabel, ValveFp));
    }

    for (const std::string& line : head) AppendReportLine(line);
    for (const std::string& line : critical) AppendReportLine(line);
    AppendReportLine(power);
    // Tonnes per hour times 1000 over 3600 gives kg/s, so 3.6 t/h is handed on as 1 kg/s.
    WriteFlowSpeedLines(ValveMassFlowTph * 1000 / 3600, FlowDensity, PipeDiameter);
    for (const std::string& line : factors) AppendReportLine(line);
    {
        // The block prints the inlet state: its notes, not those the sizing's, the throat's and the
        // vena contracta's states left since.
        const OperatingStateLabelsShown notes;
        WriteMediumPropertyBlock(kind, layoutPosition);
    }
    // The outside-the-table warning is written only when a table range note is set.
    if (TableRangeNote != kNoMessage)
        AppendReportLine(ByLanguage(report_text::OutsideTableWarningPrefix) + TableRangeNote);
}

}  // namespace tubalyx
