/*
 * Writes a PLC function block, in ABB or Siemens structured-text form, that turns a dp cell signal
 * into a flow, with declarations and code filled from the current inputs and results.
 * AddFlowFunctionBlock gathers the medium and unit facts, then writes the header comment, inputs,
 * outputs, local variables and code in that order. Dialect-only marker lines between these parts
 * frame the sections. BlockWriter writes each line in the chosen dialect and, for lines with a
 * role, stores both dialect forms in FlowBlockLineOf. AddFlowFunctionBlock clears that store
 * first, so a role this block does not write stays empty. FmatCodeLine turns the report's fmat
 * formula into a code assignment.
 */
#include "reports/flow_function_block.h"

#include <string>

#include "media/medium_identification.h"
#include "numerics/report_format.h"
#include "numerics/text_utils.h"
#include "numerics/unit_parser.h"
#include "reports/operating_conditions.h"
#include "reports/pressure_expression.h"
#include "reports/result_report_detail.h"
#include "state/corrections.h"
#include "state/flow_results.h"
#include "state/inputs.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/report_state.h"
#include "state/selections.h"
#include "texts/code_texts.h"
#include "texts/language_text.h"
#include "ui/report_writer_window.h"

namespace tubalyx {

using namespace result_detail;

namespace {

// An fmat code line longer than this is written at half the section's size.
constexpr int kLongFmatCodeChars = 92;
constexpr char kTab = '\t';

// A declaration row of the ABB tables with a direction: name, type, (attributes), direction,
// value, comment.
std::string AbbRow(const std::string& name, const std::string& type, const std::string& direction,
                   const std::string& value, const std::string& comment) {
    // The two tabs after the type leave the attribute field empty.
    return name + kTab + type + kTab + kTab + direction + kTab + value + kTab + comment;
}

// A row without a direction has one field less: name, type, (attributes), (value), comment.
std::string AbbRow(const std::string& name, const std::string& type, const std::string& comment) {
    return name + kTab + type + kTab + kTab + kTab + comment;
}

// The search resumes after the inserted text, so a replacement containing the searched text is not
// replaced again; for example, DotForm turns "0,5" into "0.5".
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Writes the lines of the block in the chosen dialect, and keeps the lines the code generator
// takes by role in both.
class BlockWriter {
public:
    // Code lines use codeSize_, derived once from the block's start size; Fitted lines are scaled
    // to their own length instead.
    BlockWriter(ReportBlock& block, CodeDialect dialect)
        : block_(block), dialect_(dialect), codeSize_(ScaledReportSize(block.StartSize(), 2, 3)) {}

    bool IsAbb() const { return dialect_ == CodeDialect::Abb; }

    void Line(const std::string& text) { block_.AddSized(text, codeSize_); }
    void Fitted(const std::string& text) { block_.AddFitted(text, Utf8Length(text)); }
    void AbbOnly(const std::string& text) {
        if (IsAbb()) Line(text);
    }
    void SiemensOnly(const std::string& text) {
        if (!IsAbb()) Line(text);
    }
    // A line in the dialect's form, kept for its role.
    void Role(FlowBlockRole role, const std::string& abb, const std::string& siemens) {
        // Both dialect forms are stored, whichever one is written, so later readers of the role
        // lines can take either dialect.
        FlowBlockLineOf(role) = FlowBlockLine{abb, siemens};
        Line(IsAbb() ? abb : siemens);
    }
    void Role(FlowBlockRole role, const std::string& both) { Role(role, both, both); }
    void FittedRole(FlowBlockRole role, const std::string& abb, const std::string& siemens) {
        FlowBlockLineOf(role) = FlowBlockLine{abb, siemens};
        Fitted(IsAbb() ? abb : siemens);
    }
    // The fmat assignment gets a leading space because it sits inside the if; counted with that
    // space, a line over 92 characters is written at the smaller size.
    void FmatRole(const std::string& abb, const std::string& siemens) {
        FlowBlockLineOf(FlowBlockRole::FmatCode) = FlowBlockLine{abb, siemens};
        const std::string text = " " + (IsAbb() ? abb : siemens);
        if (Utf8Length(text) > kLongFmatCodeChars)
            block_.AddSized(text, ScaledReportSize(block_.StartSize(), 2, 4));
        else
            Line(text);
    }

private:
    ReportBlock& block_;
    CodeDialect dialect_;
    int codeSize_;
};

struct BlockFacts {
    bool gas = false;
    bool withFmat = false;
    std::string absoluteNote;  // ",absolute pressure", or empty for a gauge pressure unit
    // The texts of the report writer window's unit selectors, copied as they stand into the
    // declaration comments.
    std::string pressureUnit, dpUnit, flowUnit;
};

// The comment opened by "(*" is closed by the Siemens-only "*)" right after this header; for ABB
// it stays open until after the code heading, so the parameter and variable rows lie inside it.
void AddHeaderComment(BlockWriter& w, const BlockFacts& facts) {
    const ReportWriterControls& f = ReportWriterWindow();
    w.Line("(*");
    w.Fitted(CodeBrandLine);
    w.Role(FlowBlockRole::ScalingComment, ByLanguage(code_text::ScalingCommentPrefix) + ReportSeparator +
                                              DotForm(FormatFixed(MaxDpEntered, 6)) + " " + facts.dpUnit +
                                              ByLanguage(code_text::ScalingCommentSuffix));
    const std::string flowName = facts.gas ? "q_pol_mat_PT" : "q_pol_mat";
    // The stated error is the calculation limit plus the ideal-gas density error, rounded up to
    // two decimals.
    w.Line(std::string(ByLanguage(code_text::CalculationErrorCommentPrefix)) +
           FormatFixedRoundedUp(CalculationErrorLimit + IdealGasDensityErrorPercent, 2) + "% av beräknat flödesvärde " +
           flowName);
    // When solving for flow, the lower end is the minimal mass flow scaled to the user's flow:
    // MinMassFlow 5, MaxMassFlow 20 and MaxFlowInput 80 give 20. A zero maximal mass flow falls
    // back to MinFlowInput.
    const double lowest =
        SolveFor == kSolveFlow && MaxMassFlow != 0.0 ? MaxFlowInput * MinMassFlow / MaxMassFlow : MinFlowInput;
    w.Line(std::string(ByLanguage(code_text::ForRangePrefix)) + FormatFixed(lowest, 6) + " <" + flowName + "< " +
           FormatFixed(MaxFlowInput, 6));
    const int densityClass = MediumDensityClass();
    // Density class 2 writes one fixed pressure, OperatingPressure divided by 1000, the same
    // scaling the compensation code uses; without a visible maximum-pressure field, both ends of
    // the range are the minimal pressure.
    if (densityClass == 2) {
        w.Line("    P= " + FormatGeneral(OperatingPressure / 1000.0));
    } else {
        const double upper = f.abstryckmaxantal.Visible() ? PressureMaxInput : PressureMinInput;
        w.Line("    " + FormatFixed(PressureMinInput, 6) + " <P< " + FormatFixed(upper, 6) + facts.absoluteNote);
    }
    // Density class 1 writes one fixed temperature; without a minimum-temperature field, the range
    // has the one temperature at both ends.
    if (densityClass == 1)
        w.Line("    T= " + FormatGeneral(OperatingTemperature));
    else if (f.tempmin.Visible())
        w.Line("    " + f.tempmin.Text() + " <T< " + f.temp.Text());
    else
        w.Line("    " + f.temp.Text() + " <T< " + f.temp.Text());
}

void AddInputs(BlockWriter& w, const BlockFacts& facts) {
    double pressure = 0.0, temperature = 0.0;
    std::string conditions;
    // The default values of P and T come from the formatted operating conditions, with the decimal
    // comma turned into a point.
    FormatOperatingConditions(pressure, temperature, conditions);
    const std::string p = DotForm(FormatFixed(pressure, 6));
    const std::string t = DotForm(FormatFixed(temperature, 6));
    const std::string dpMax = DotForm(FormatFixed(MaxDpEntered, 6));
    const std::string& u = facts.pressureUnit;
    const std::string& du = facts.dpUnit;
    w.Role(FlowBlockRole::PressureInput, AbbRow("P", "real", "in", p, u + facts.absoluteNote),
           "P:real:= " + p + ";//" + u + facts.absoluteNote);
    w.Role(FlowBlockRole::TemperatureInput, AbbRow("T", "real", "in", t, "C"), "T:real:= " + t + ";//C");
    const std::string signal = ByLanguage(code_text::DpCellSignalNote);
    // The dp cell input gets no default value in either dialect.
    w.Role(FlowBlockRole::DpCellInput, AbbRow("dpcell", "real", "in", "", du + signal), "dpcell:real;//" + du + signal);
    w.Role(FlowBlockRole::DpMaxInput, AbbRow("dp_max", "real", "in", dpMax, du + "=20 mA"),
           "dp_max:real:= " + dpMax + ";//" + du + "=20 mA");
    // The ABB default is the linear transmitter, the Siemens one the square-root transmitter.
    w.Role(FlowBlockRole::DpRootInput, AbbRow("dp_rot", "bool", "in", "0", ByLanguage(code_text::AbbDpRootNote)),
           std::string("dp_rot:bool:=True;//") + ByLanguage(code_text::SiemensDpRootNote));
}

void AddOutputs(BlockWriter& w, const BlockFacts& facts) {
    const std::string& fu = facts.flowUnit;
    // With an fmat polynomial the output flow is q_pol_mat; otherwise it is the plain root flow
    // q_rot_mat.
    const std::string name = facts.withFmat ? "q_pol_mat" : "q_rot_mat";
    const char* notToUse = facts.withFmat ? ByLanguage(code_text::PolynomialFlowNotToUseNote)
                                          : ByLanguage(code_text::RootFlowNotToUseNote);
    const char* toUse =
        facts.withFmat ? ByLanguage(code_text::PolynomialFlowToUseNote) : ByLanguage(code_text::RootFlowToUseNote);
    // For a gas, the uncompensated flow is a row without a direction and with a note not to use
    // it, and the flow to use is the _PT output after it. A liquid's flow is an out row with the
    // to-use note.
    if (facts.gas)
        w.Role(FlowBlockRole::FlowOutput, AbbRow(name, "real", fu + notToUse), name + ":real;//" + fu + notToUse);
    else
        w.Role(FlowBlockRole::FlowOutput, AbbRow(name, "real", "out", "", fu + toUse), name + ":real;//" + fu + toUse);
    if (!facts.gas) return;
    const char* compensated = facts.withFmat ? ByLanguage(code_text::CompensatedPolynomialFlowNote)
                                             : ByLanguage(code_text::CompensatedRootFlowNote);
    const std::string compensatedName = name + "_PT";
    // Fitted to its own length instead of written at the code size.
    w.FittedRole(FlowBlockRole::CompensatedFlowOutput, AbbRow(compensatedName, "real", "out", "", fu + compensated),
                 compensatedName + ":real;//" + fu + compensated);
}

void AddVariables(BlockWriter& w, const BlockFacts& facts) {
    // A gas's q_pol_mat is declared once, among the outputs: a second declaration of the
    // name among the local variables would not compile.
    if (facts.withFmat) {
        // With fmat, the root flow becomes a local variable, because the output is then q_pol_mat.
        const char* unused = ByLanguage(code_text::RootFlowVariableNote);
        w.Role(FlowBlockRole::RootFlowVariable, AbbRow("q_rot_mat", "real", facts.flowUnit + unused),
               "q_rot_mat:real;//" + facts.flowUnit + unused);
    }
    // fmat is declared whether or not the code assigns it.
    w.Role(FlowBlockRole::FmatVariable, std::string("fmat") + kTab + "real", "fmat:real;");
    const char* dpNote = ByLanguage(code_text::DpVariableNote);
    w.Role(FlowBlockRole::DpVariable, AbbRow("dp", "real", facts.dpUnit + dpNote),
           "dp:real;//" + facts.dpUnit + dpNote);
}

void AddCode(BlockWriter& w, const BlockFacts& facts, const std::string& fmatReportLine) {
    // dp starts as the cell signal, which a linear transmitter gives as the dp itself.
    w.Role(FlowBlockRole::DpCode, "dp:=dpcell;");
    w.Role(FlowBlockRole::DpRootIfCode, "if dp_rot then");
    // For a square-root transmitter, dp is the signal squared over dp_max: dp_max 100 and dpcell
    // 50 give 2500/100/100*100 = 25.
    w.Role(FlowBlockRole::DpRootCode, " dp:=dpcell*dpcell/dp_max/dp_max*dp_max;");
    w.Role(FlowBlockRole::DpRootEndCode, "end_if;");
    w.Role(FlowBlockRole::RootFlowCode, "q_rot_mat:= " + DotForm(RootFlowFormulaText) + ";");
    if (facts.withFmat) {
        // fmat is evaluated only for a positive root flow; otherwise it is 1, so q_pol_mat equals
        // q_rot_mat.
        w.Line("if q_rot_mat>0 then");
        w.FmatRole(FmatCodeLine(fmatReportLine, CodeDialect::Abb), FmatCodeLine(fmatReportLine, CodeDialect::Siemens));
        w.Line("else");
        w.Line(" fmat:=1;");
        w.Line("end_if;");
        w.Role(FlowBlockRole::PolynomialFlowCode, "q_pol_mat:=q_rot_mat*fmat;");
    }
    if (!facts.gas) return;
    w.Line(ByLanguage(code_text::SimpleDensityCorrectionComment));
    // An operating volume flow falls with the density's square root, a mass flow rises.
    const char* op = ConvertPressureEntry(FlowUnit) == kUnitVolumeFlow ? "/" : "*";
    const std::string target = facts.withFmat ? "q_pol_mat_PT:=q_pol_mat" : "q_rot_mat_PT:=q_rot_mat";
    // For example, a pressure expression twice the operating pressure at the operating temperature
    // gives sqrt(2), about 1.414: a mass flow is multiplied by it and a volume flow divided by it.
    w.Role(FlowBlockRole::CompensationCode,
           DotForm(target + op + "sqrt(" + PressureExpression() + "/" + FormatFixed(OperatingPressure / 1000.0, 6) +
                   "*(273.15+" + FormatFixed(OperatingTemperature, 6) + ")/(273.15+T));"));
}

}  // namespace

std::string BrandLine(CodeDialect dialect) {
    if (dialect == CodeDialect::Abb) return ByLanguage(code_text::AbbBrandLine);
    return ByLanguage(code_text::SiemensBrandLine);
}

CodeDialect CurrentCodeDialect() {
    // Any caption other than the ABB one selects Siemens.
    return ReportWriterWindow().ABBSiemens.Caption() == kDialectCaptionAbb ? CodeDialect::Abb : CodeDialect::Siemens;
}

// FormatFixed writes a decimal comma, and the code needs a point. Every comma is replaced, so this
// must run before any text with argument commas is inserted, as FmatCodeLine does.
std::string DotForm(std::string text) { return ReplaceAll(std::move(text), ",", "."); }

std::string FmatCodeLine(const std::string& fmatReportLine, CodeDialect dialect) {
    // Example: "fmat(q_rot_mat)=1,02*(1-q_rot_mat**(3/4))" becomes
    // "fmat:=1.02*(1-expt(q_rot_mat,0.75));" for ABB and "fmat:=1.02*(1-(q_rot_mat**0.75));" for
    // Siemens.
    std::string text = ReplaceAll(DotForm(fmatReportLine), "q_rot_mat**(3/4))", "expt(q_rot_mat,0.75))");
    std::size_t argument = text.find("(q_rot_mat)");
    // cone is true whenever "(q_rot_mat)" is missing, whether or not "(q_rot_max)" is found.
    const bool cone = argument == std::string::npos;
    if (cone) argument = text.find("(q_rot_max)");
    // The formula starts at the '=' after the argument; substr keeps that '=', so "fmat:" plus it
    // forms "fmat:=". With neither argument found the first '=' is used, and with no '=' at all
    // the factor is 1.
    const std::size_t equals = argument == std::string::npos ? text.find('=') : text.find('=', argument);
    std::string line = "fmat:" + (equals == std::string::npos ? std::string("=1") : text.substr(equals)) + ";";
    // The cone form is written in the root flow of algorithm 2 in the report; the block has
    // that flow as q_rot_mat, and an undeclared name would not compile.
    if (cone) line = ReplaceAll(line, "q_rot_max", "q_rot_mat");
    if (dialect == CodeDialect::Siemens) line = ReplaceAll(line, "expt(q_rot_mat,0.75))", "(q_rot_mat**0.75))");
    return line;
}

void AddFlowFunctionBlock(ReportBlock& block, const std::string& fmatReportLine) {
    const CodeDialect dialect = CurrentCodeDialect();
    const ReportWriterControls& f = ReportWriterWindow();
    BlockFacts facts;
    facts.gas = IsGasMedium(MediumCode);
    // An fmat report line of five characters or fewer counts as no polynomial.
    facts.withFmat = Utf8Length(fmatReportLine) > 5;
    // Any unit not parsed as a gauge pressure gets the absolute note.
    facts.absoluteNote = ConvertPressureEntry(f.abstrycksort.Text()) == kUnitGaugePressure ? "" : ",absolute pressure";
    facts.pressureUnit = f.abstrycksort.Text();
    facts.dpUnit = f.difftryckmaxsort.Text();
    facts.flowUnit = f.maxflowsort.Text();
    // Set before the header is written, because the header writes CodeBrandLine.
    CodeBrandLine = BrandLine(dialect);
    // The lines of this block only: a role it does not write stays empty.
    FlowBlockLines.fill(FlowBlockLine{});

    BlockWriter w(block, dialect);
    AddHeaderComment(w, facts);
    // The Siemens form closes the header comment at once and frames the declarations in VAR_INPUT,
    // VAR_OUTPUT and VAR sections; the ABB form writes headings in their place.
    w.SiemensOnly("*)");
    w.AbbOnly(ByLanguage(code_text::AbbParametersHeading));
    w.SiemensOnly("FUNCTION_BLOCK Genverket//Flow");
    w.SiemensOnly("VAR_INPUT");
    AddInputs(w, facts);
    w.SiemensOnly("END_VAR");
    w.SiemensOnly("VAR_OUTPUT");
    AddOutputs(w, facts);
    w.AbbOnly(ByLanguage(code_text::AbbVariablesHeading));
    w.SiemensOnly("END_VAR");
    w.SiemensOnly("VAR");
    AddVariables(w, facts);
    w.AbbOnly(ByLanguage(code_text::AbbCodeHeading));
    w.AbbOnly("*)");
    w.SiemensOnly("END_VAR");
    w.SiemensOnly("BEGIN");
    AddCode(w, facts, fmatReportLine);
    w.SiemensOnly("END_FUNCTION_BLOCK//Genverket");
    w.SiemensOnly("(*Genverket slut/finished/Ende/Finito*)");
}

}  // namespace tubalyx
