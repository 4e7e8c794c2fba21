/*
 * Writes a flow meter's result report. The solve target chooses the short result. Reports of the
 * big size add the mounting rules, the algorithm preamble and the section headings, which carry
 * the operating conditions where the operating density differs from the low-density range end. The
 * flow range, the medium property block and, except for volume meters, the expansibility section
 * follow. CurrentResultScope decodes the report size, device and solve target once, and every
 * branch of WriteResultReport reads them from that scope.
 */
#include "reports/result_report.h"

#include <cmath>
#include <string>

#include "flow/device_geometry.h"
#include "numerics/report_format.h"
#include "numerics/text_utils.h"
#include "reports/algorithms_report.h"
#include "reports/dp_transmitter_report.h"
#include "reports/flow_range_report.h"
#include "reports/medium_property_block.h"
#include "reports/operating_conditions.h"
#include "reports/report_block.h"
#include "reports/result_report_detail.h"
#include "state/flow_results.h"
#include "state/geometry.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/property_labels.h"
#include "state/report_state.h"
#include "state/selections.h"
#include "texts/language_text.h"
#include "texts/report_label_strings.h"
#include "texts/report_texts.h"

namespace tubalyx {

namespace result_detail {

ResultScope CurrentResultScope() {
    ResultScope s;
    s.size = CurrentReportSize();
    const Selection selection = DecodeSelection();
    s.device = selection.device;
    s.solve = selection.solve;
    return s;
}

// The label is cut so that the opening, the unit and ")= " take the place of its tail. Lengths are
// counted in UTF-8 characters. A 30-character label with cut 2 and unit "kg/h" keeps 24
// characters. A negative keep is floored to 0.
std::string LabelForUnit(const std::string& label, const std::string& unit, int cut, const char* opening) {
    const int keep = Utf8Length(label) - cut - Utf8Length(unit);
    return Utf8Left(label, keep > 0 ? keep : 0) + opening + unit + ")= ";
}

std::string Number(double value) { return FormatFixed(value, kReportDigits); }

double RootRatioOrOne(double a, double b) {
    // The negated comparisons also catch NaN. A b that is not positive, a negative or NaN a, or an
    // infinite root each give 1; for example a=4, b=1 gives 2.
    if (!(b > 0.0) || !(a >= 0.0)) return 1.0;
    const double r = std::sqrt(a / b);
    return std::isfinite(r) ? r : 1.0;
}

// Utf8Left gives the bytes of the first count characters, so the substring starts after whole
// characters and never splits a multibyte sequence.
std::string DropCharacters(const std::string& text, int count) { return text.substr(Utf8Left(text, count).size()); }

bool OperatingStateDiffersFromRangeEnd() {
    // A density that is not positive, or is NaN, counts as no difference. Otherwise the relative
    // gap must exceed 0.0001: 1000 against 999.95 gives 5e-5, which counts as the same state.
    if (!(FlowDensity > 0.0)) return false;
    return std::fabs(FlowDensity - LowDensityState.density) / FlowDensity > 0.0001;
}

std::string OperatingConditionsText() {
    double pressure = 0.0, temperature = 0.0;
    std::string text;
    // Only the text is used; the pressure and temperature this call fills are dropped.
    FormatOperatingConditions(pressure, temperature, text);
    return text;
}

}  // namespace result_detail

using namespace result_detail;

namespace {

constexpr int kEccentricityDigits = 4;
// The headings' leading blanks, which give way to the operating conditions.
constexpr int kHeadingIndent = 15;
// The Swedish root note is the longest line of the algorithms preamble.
constexpr int kSwedishRootNoteChars = 72;

// Bore and Loss share the diameter result, and Other writes no short result.
void WriteShortResult(SolveTarget solve) {
    switch (solve) {
        case SolveTarget::Bore:
        case SolveTarget::Loss: WriteShortDiameterResult(); break;
        case SolveTarget::Optimal: WriteShortOptimalDeviceResult(); break;
        case SolveTarget::Flow: WriteShortFlowResult(); break;
        case SolveTarget::Dp: WriteShortDpResult(); break;
        case SolveTarget::Other: break;
    }
}

// Big report, devices with a standard's mounting rules.
void WriteMountingBlock() {
    WriteFlowDpTable();
    ReportBlock block;
    block.AddEmpty();
    block.Add(ByLanguage(report_text::MountingHeading));
    const std::string standard(1, StandardLetter);
    // The allowed eccentricity depends on the device, its variant, the standard's letter and both
    // diameters; it is also reused, doubled, for the second limit below.
    const double eccentricity = ValueOrNothing(
        [&] { return AllowedEccentricity(DeviceCode, DeviceVariantCode, standard, BoreDiameter, PipeDiameter); });
    block.AddValue(MaxEccentricityLabel, eccentricity, kEccentricityDigits);
    // A venturi shows a roughness limit of 0.0005 times the pipe diameter in millimetres, so a 0.1
    // pipe diameter gives 0.05. Other devices show twice the eccentricity.
    if (DeviceCode == kDeviceVenturi)
        block.AddValue(MaxRoughnessLabel, 0.0005 * PipeDiameter * 1000.0, kEccentricityDigits);
    else
        block.AddValue(Eccentricity03Label, 2.0 * eccentricity, kEccentricityDigits);
    block.Add(MaxAngleLabel);
    block.Flush();
}

// Big report but for the volume meter: the heading of the flow algorithms.
void WriteAlgorithmsPreamble() {
    AppendReportLine("");
    WriteDpTransmitterSection();
    ReportBlock block;
    block.AddEmpty();
    block.Add(AlgorithmsHeadingLabel + "*");
    block.Add("*" + OperatingConditionsText());
    // English uses one root-note line and German uses two. Any other language gets the Swedish
    // note, fitted to 72 characters.
    switch (LanguageLetter) {
        case kLanguageEnglish: block.Add(report_text::RootNote.en); break;
        case kLanguageGerman:
            block.Add(report_text::RootNote.de);
            block.Add(report_text::RootNoteSecondLine.de);
            break;
        default: block.AddFitted(report_text::RootNote.sv, kSwedishRootNoteChars); break;
    }
    block.Flush();
}

// A heading of the big report: with the operating conditions behind it when they differ
// from the low-density end of the range, the label's leading blanks then dropped.
std::string SectionHeading(const std::string& label, bool dropIndent) {
    if (!OperatingStateDiffersFromRangeEnd()) return label;
    return (dropIndent ? DropCharacters(label, kHeadingIndent) : label) + " " + OperatingConditionsText();
}

void WriteHeadingBlock(const std::string& heading) {
    ReportBlock block;
    block.AddEmpty();
    block.Add(heading);
    block.Flush();
}

std::string ConeMeterHeading() {
    const std::string title = ByLanguage(report_text::ConeMeterTitle);
    if (OperatingStateDiffersFromRangeEnd()) return title + " " + OperatingConditionsText();
    // Without conditions, the title is led by the same 15 blanks the other headings carry.
    return std::string(kHeadingIndent, ' ') + title;
}

}  // namespace

void WriteResultReport(char kind, int position, char detailLetter) {
    // Only this run's big report may leave flow-block lines for the code generator.
    FlowBlockLines.fill(FlowBlockLine{});

    const ResultScope scope = CurrentResultScope();
    WriteShortResult(scope.solve);
    // The mounting block is written only in big reports, and not for cone or volume meters.
    if (scope.Big() && !scope.Cone() && !scope.VolumeMeter()) WriteMountingBlock();
    if (scope.Big() && !scope.VolumeMeter()) WriteAlgorithmsPreamble();
    // The algorithms and PLC code are written at every report size, except for volume meters.
    if (!scope.VolumeMeter()) WriteAlgorithmsAndPlcCode();
    // The German flow heading keeps its leading blanks even when the conditions follow it.
    if (scope.Big()) WriteHeadingBlock(SectionHeading(FlowReportHeadingLabel, LanguageLetter != kLanguageGerman));
    WriteFlowRangeSection();
    if (scope.Big()) WriteHeadingBlock(SectionHeading(PhysicsReportHeadingLabel, true));
    {
        // The block prints the operating state: its notes, not those the throat's and the
        // thermometer's states left since.
        const OperatingStateLabelsShown notes;
        WriteMediumPropertyBlock(kind, position);
    }
    if (scope.Big()) {
        ReportBlock block;
        block.AddEmpty();
        // A cone meter gets its own heading. Other devices get the standard heading only when they
        // are not a volume meter and have a positive density; otherwise the block holds just the
        // empty line.
        if (scope.Cone())
            block.Add(ConeMeterHeading());
        else if (!scope.VolumeMeter() && FlowDensity > 0.0)
            block.Add(SectionHeading(StandardReportHeadingLabel, true));
        block.Flush();
    }
    // The detail letter is handed on to the expansibility section, which volume meters skip.
    if (!scope.VolumeMeter()) WriteExpansibilitySection(detailLetter);
}

}  // namespace tubalyx
