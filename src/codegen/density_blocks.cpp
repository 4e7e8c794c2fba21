// The density function blocks: the liquid's density over temperature ("from T"), the gas's
// Z0/Zn ratio over pressure and temperature ("from P,T") and saturated steam's state over
// pressure ("from P"). The table's intervals become an IF/ELSIF chain that picks the bounds
// and corner values; the block interpolates linearly inside the interval, but for saturated
// steam's temperature, which follows the saturation line.
#include "codegen/code_writer.h"
#include "numerics/physical_constants.h"
#include "reports/pressure_expression.h"
#include "reports/result_report_detail.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/selections.h"
#include "texts/code_texts.h"
#include "texts/language_text.h"
#include "ui/code_generator_window.h"

namespace tubalyx::codegen {

namespace {

// The Siemens title of a block that is not the big block. Gas leaves the switch and takes the
// "from P,T" title.
const char* BlockTitle(CompTableKind kind) {
    switch (kind) {
        case CompTableKind::Liquid: return "FUNCTION_BLOCK Genverket//calculates density from T";
        case CompTableKind::Steam: return "FUNCTION_BLOCK Genverket//calculates density from P";
        case CompTableKind::Gas: break;
    }
    return "FUNCTION_BLOCK Genverket//calculates density from P,T";
}

// The chain line of interval `i` of `count` on a variable: IF for the first, ELSE for the
// last, ELSIF between.
std::string ChainLine(int i, int count, const std::string& variable, double upper) {
    // The last interval always gets ELSE, so `upper` is not used for it. With count 3 the lines
    // are "IF v<a then", "ELSIF v<b then" and "ELSE". With count 1, the single line is "ELSE".
    if (i == count - 1) return "ELSE";
    return std::string(i == 0 ? "IF " : "ELSIF ") + variable + "<" + CodeNumber(upper) + " then";
}

// Writes " name:=value;". CodeNumber formats the value fixed-point with kCodeNumberDigits digits
// and strips its leading blanks.
void Assign(CodeWriter& w, const char* name, double value) {
    w.Line(std::string(" ") + name + ":=" + CodeNumber(value) + ";");
}

// The fixed order is: ABB help text, the Siemens close of the comment, the title, inputs, outputs,
// locals, BEGIN, and the ABB close of the comment. Locals are declared in the order the caller
// lists them.
void WriteDeclarations(CodeWriter& w, const std::vector<const char*>& locals) {
    const CodeFrame& f = w.Frame();
    WriteCodeHeader(w);
    w.Siemens("*)");
    w.Siemens(f.bigBlock ? "FUNCTION_BLOCK Genverket//BigBlock, calculates flow from dp" : BlockTitle(f.kind));
    w.Siemens("VAR_INPUT");
    // The liquid block reads no pressure. The steam block reads no temperature and outputs T from
    // its pressure instead.
    if (f.kind != CompTableKind::Liquid) w.Input("P", f.pop, f.pressureUnit);
    if (f.kind != CompTableKind::Steam) w.Input("T", f.top, "C");
    if (f.bigBlock) WriteBigBlockInputs(w);
    w.Siemens("END_VAR");
    w.Siemens("VAR_OUTPUT");
    const std::string density = DensityName();
    if (f.kind == CompTableKind::Steam) {
        w.Abb("T\treal\t\tout\t" + f.top + "\tC");
        w.Siemens("T:real:=" + f.top + ";//C");
    }
    w.Abb(density + "\treal\t\tout\t\tkg/m3");
    // Only the steam block whose density name equals the German text gets the type written
    // ":REAL".
    w.Siemens(density + (f.kind == CompTableKind::Steam && density == code_text::DensityVariableName.de
                             ? ":REAL;//kg/m3"
                             : ":real;//kg/m3"));
    if (f.bigBlock) WriteBigBlockOutputs(w);
    w.Siemens("END_VAR");
    w.Siemens("VAR");
    w.Abb(ByLanguage(code_text::CodeVariablesHeading));
    if (f.bigBlock) WriteBigBlockVariables(w);
    for (const char* name : locals) w.Local(name);
    w.Siemens("END_VAR");
    w.Siemens("BEGIN");
    w.Abb(ByLanguage(code_text::CodeHeading));
    w.Abb("*)");
}

// fdens_mat of the gas and steam blocks: the square root of the density over the flow
// density of the design, with the ratio of the table's reference density to it.
std::string IdealGasFdensLine(const DensityReference& ref) {
    // Yields "fdens_mat:=sqrt(PkPa/Pref*Tref_K/(T+273.15)*ratio);", where Tref_K is kKelvinOffset
    // plus the reference temperature. The factor DensityRatioText is appended inside the root
    // unless it equals kNoDensityRatio.
    return "fdens_mat:=sqrt(PkPa/" + CodeNumber(ref.PrefKPa) + "*" + CodeNumber(kKelvinOffset + ref.Tref) +
           "/(T+273.15)*" + RatioName() + (DensityRatioText != kNoDensityRatio ? "*" + DensityRatioText : "") + ");";
}

}  // namespace

double WriteLiquidBlock(CodeWriter& w) {
    const CodeFrame& f = w.Frame();
    const TStringGrid& grid = CodeGeneratorWindow().PTKompgrid;
    // Cell (1,1) sets the shared minimum pressure that LiquidInterpolationError receives below.
    CompTablePressureMinKPa = CompTableNumber(grid, 1, 1);
    const TableAxis columns = ValidTemperatureColumns(grid, CompTableKind::Liquid);
    const std::vector<LiquidInterval> intervals = LiquidIntervals(grid, columns);
    const int nt = columns.Count();
    std::vector<const char*> locals;
    // The big block's locals come first: kvot, then PkPa.
    if (f.bigBlock) locals = {"kvot", "PkPa"};
    for (const char* name : {"Tmax", "Tmin", "densmin", "densmax"}) locals.push_back(name);
    WriteDeclarations(w, locals);

    const std::string name = DensityName();
    // With fewer than two valid temperature columns there is nothing to interpolate: the density
    // is the constant from cell (1,2).
    if (nt >= 2) {
        // Both values are set before any branch assigns them.
        w.Line("densmin:=1000.0;");
        w.Line("densmax:=1000.0;");
        const int count = static_cast<int>(intervals.size());
        for (int i = 0; i < count; ++i) {
            const LiquidInterval& iv = intervals[i];
            // With exactly two columns no chain line is written, and the assignments stand
            // unconditionally.
            if (nt > 2) w.Line(ChainLine(i, count, "T", iv.thi));
            Assign(w, "Tmax", iv.thi);
            Assign(w, "Tmin", iv.tlo);
            Assign(w, "densmin", iv.dlo);
            Assign(w, "densmax", iv.dhi);
        }
        if (nt > 2) w.Line("end_if;");
        // A zero-width last interval would divide by Tmax-Tmin = 0, so it takes densmin. With Tmin
        // 10, Tmax 50 and T 20, the result is (densmin × 30 + densmax × 10) / 40.
        w.Line(intervals.back().thi > intervals.back().tlo ? name + ":=(densmin*(Tmax-T)+densmax*(T-Tmin))/(Tmax-Tmin);"
                                                           : name + ":=densmin;");
    } else {
        w.Line(name + ":=" + CodeNumber(CompTableNumber(grid, 1, 2)) + ";");
    }
    // The big block's density factor is the root of the density over the design flow density
    // FlowDensity.
    if (f.bigBlock) WriteBigBlockCode(w, "fdens_mat:=sqrt(" + name + "/" + CodeNumber(FlowDensity) + ");");
    w.Siemens("END_FUNCTION_BLOCK");
    // GenerateControlCode hands this error back as its result.
    return LiquidInterpolationError(intervals, CompTablePressureMinKPa);
}

double WriteGasBlock(CodeWriter& w) {
    const CodeFrame& f = w.Frame();
    const TStringGrid& grid = CodeGeneratorWindow().PTKompgrid;
    const TableAxis columns = ValidTemperatureColumns(grid, CompTableKind::Gas);
    const TableAxis rows = ValidPressureRows(grid);
    // The cells are indexed [temperature interval][pressure interval]. Each temperature branch
    // holds a full pressure chain.
    const auto cells = GasCells(grid, columns, rows);
    const std::string ratio = RatioName();
    WriteDeclarations(w, {ratio.c_str(), "PkPa", "Tmax", "Tmin", "Pmax", "Pmin", "kompminmax", "kompmaxmax",
                          "kompminmin", "kompmaxmin"});

    // All four corners start at 1.0 before the chain assigns them.
    for (const char* corner : {"kompminmin", "kompmaxmin", "kompminmax", "kompmaxmax"})
        w.Line(std::string(corner) + ":=1.0;");
    w.Line("PkPa:=" + PressureExpression() + ";");
    const int nt = columns.Count(), np = rows.Count();
    const int ti = static_cast<int>(cells.size());
    for (int i = 0; i < ti; ++i) {
        const int pj = static_cast<int>(cells[i].size());
        for (int j = 0; j < pj; ++j) {
            const GasCell& c = cells[i][j];
            // A temperature chain line opens each temperature branch, at its first pressure cell.
            if (nt > 2 && j == 0) w.Line(ChainLine(i, ti, "T", c.thi));
            if (np > 2) w.Line(ChainLine(j, pj, "PkPa", c.phi));
            Assign(w, "Tmax", c.thi);
            Assign(w, "Tmin", c.tlo);
            Assign(w, "Pmax", c.phi);
            Assign(w, "Pmin", c.plo);
            Assign(w, "kompminmax", c.rMinMax);
            Assign(w, "kompmaxmax", c.rMaxMax);
            Assign(w, "kompminmin", c.rMinMin);
            Assign(w, "kompmaxmin", c.rMaxMin);
            // The pressure chain closes inside its temperature branch, the temperature
            // chain after the last one.
            if (j == pj - 1 && np > 2) w.Line("end_if;");
            if (j == pj - 1 && i == ti - 1 && nt > 2) w.Line("end_if;");
        }
    }
    // Only the last cell decides the form, and the same formula is written for every branch. In
    // the bilinear form, at T and PkPa both halfway through the cell, each corner weighs one
    // quarter.
    switch (GasRatioForm(cells.back().back())) {
        case RatioForm::Bilinear:
            w.Line(ratio +
                   ":=(kompminmin*(Tmax-T)*(Pmax-PkPa)+kompmaxmin*(T-Tmin)*(Pmax-PkPa)+kompminmax*(Tmax-T)*"
                   "(PkPa-Pmin)+kompmaxmax*(T-Tmin)*(PkPa-Pmin))/(Tmax-Tmin)/(Pmax-Pmin);");
            break;
        case RatioForm::TemperatureOnly:
            w.Line(ratio + ":=(kompminmin*(Tmax-T)+kompmaxmax*(T-Tmin))/(Tmax-Tmin);");
            break;
        case RatioForm::PressureOnly:
            w.Line(ratio + ":=(kompminmin*(Pmax-PkPa)+kompmaxmax*(PkPa-Pmin))/(Pmax-Pmin);");
            break;
        // With no width on either axis, the first corner's ratio stands alone.
        case RatioForm::Constant: w.Line(ratio + ":=kompminmin;"); break;
    }
    // The reference pressure and temperature feed fdens_mat. GasInterpolationError also takes
    // them.
    const DensityReference ref = GasReference();
    if (f.bigBlock) WriteBigBlockCode(w, IdealGasFdensLine(ref));
    w.Line(DensityAssignmentLine);
    w.Siemens("END_FUNCTION_BLOCK");
    return GasInterpolationError(cells, ref);
}

double WriteSteamBlock(CodeWriter& w) {
    const CodeFrame& f = w.Frame();
    const TStringGrid& grid = CodeGeneratorWindow().PTKompgrid;
    const TableAxis rows = ValidPressureRows(grid);
    const std::vector<SteamInterval> intervals = SteamIntervals(grid, rows);
    const std::string ratio = RatioName();
    WriteDeclarations(w, {ratio.c_str(), "PkPa", "Tmax", "Tmin", "Pmax", "Pmin", "kompminmax", "kompminmin"});

    // Steam interpolates over pressure only, so it needs just two ratio values.
    w.Line("kompminmin:=1.0;");
    w.Line("kompminmax:=1.0;");
    w.Line("PkPa:=" + PressureExpression() + ";");
    const int np = rows.Count();
    const int count = static_cast<int>(intervals.size());
    for (int j = 0; j < count; ++j) {
        const SteamInterval& iv = intervals[j];
        if (np > 2) w.Line(ChainLine(j, count, "PkPa", iv.phi));
        Assign(w, "Pmax", iv.phi);
        Assign(w, "Pmin", iv.plo);
        Assign(w, "Tmax", iv.thi);
        Assign(w, "Tmin", iv.tlo);
        Assign(w, "kompminmin", iv.rlo);
        Assign(w, "kompminmax", iv.rhi);
    }
    if (np > 2) w.Line("end_if;");
    // As with the liquid, a zero-width last interval avoids dividing by Pmax-Pmin and keeps
    // kompminmin.
    const bool linear = intervals.back().phi > intervals.back().plo;
    w.Line(linear ? ratio + ":=(kompminmin*(Pmax-PkPa)+kompminmax*(PkPa-Pmin))/(Pmax-Pmin);" : ratio + ":=kompminmin;");
    if (linear) {
        // Along the saturation line: 1/T linear in ln P. A pressure at or below zero (a
        // transmitter's fault) has no logarithm: T keeps its last value.
        w.Line("IF PkPa>0.0 then");
        // At PkPa = Pmin the second logarithm is zero, and T comes out as Tmin. At PkPa = Pmax, T
        // comes out as Tmax.
        w.Line(" T:=ln(Pmax/Pmin)/(ln(Pmax/PkPa)/(Tmin+273.15)+ln(PkPa/Pmin)/(Tmax+273.15))-273.15;");
        w.Line("end_if;");
    } else {
        // With a single point, T is the operating temperature FrameFor formatted into the frame.
        w.Line("T:=" + f.top + ";");
    }
    const DensityReference ref = SteamReference();
    if (f.bigBlock) WriteBigBlockCode(w, IdealGasFdensLine(ref));
    w.Line(DensityAssignmentLine);
    w.Siemens("END_FUNCTION_BLOCK");
    // The error returned here is the one the block's comment head and GenerateControlCode report.
    return SteamInterpolationError(intervals, ref);
}

}  // namespace tubalyx::codegen
