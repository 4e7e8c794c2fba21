// User sequences that froze the window for seconds, published a non-number or let an exception
// out of a handler, each replayed from the started window as the user made it. A run's goal is
// 0.2 s here; the time bound only catches a hang (the speed itself is the Run benchmark's).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "forms/screen.h"
#include "numerics/decimal_separator.h"
#include "numerics/number_text.h"
#include "numerics/report_format.h"
#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"
#include "ui/calculation_reset.h"
#include "ui/form1.h"
#include "ui/run_driver.h"
#include "ui/startup.h"

namespace tubalyx {
namespace {

using sweep::Click;
using sweep::Holds;
using sweep::NewestReport;
using sweep::Pick;
using sweep::Start;
using sweep::Type;

// Fifteen times the goal of 0.2 s; the instrumented build widens it as the sweep's bounds.
constexpr double kHangSeconds = 3.0;
// Ten times the goal of a whole Run, 1 s.
constexpr double kRunHangSeconds = 10.0;

double HangBound(double seconds = kHangSeconds) {
    const char* scale = std::getenv("TUBALYX_SWEEP_TIME_SCALE");
    return seconds * std::max(1, scale ? std::atoi(scale) : 1);
}

double TimedClick(const std::string& name) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_NO_THROW(Click(name)) << name;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool HoldsNonNumber(const std::string& text) {
    static const std::regex pattern("(^|[^A-Za-z])[-+]?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    return std::regex_search(text, pattern);
}

// Every report line, edit and grid cell of the window holds numbers only.
void ExpectNoNonNumberShown(const std::string& what) {
    TForm1& f = Form1();
    for (int i = 0; i < f.RichEdit1.LineCount(); ++i)
        EXPECT_FALSE(HoldsNonNumber(f.RichEdit1.Line(i))) << what << ": " << f.RichEdit1.Line(i);
    for (TControl* control : f.Controls()) {
        if (auto* edit = dynamic_cast<TEdit*>(control)) {
            EXPECT_FALSE(HoldsNonNumber(edit->Text())) << what << ": " << edit->Name() << " = " << edit->Text();
        } else if (auto* grid = dynamic_cast<TStringGrid*>(control)) {
            for (int col = 0; col < grid->ColCount(); ++col)
                for (int row = 0; row < grid->RowCount(); ++row)
                    EXPECT_FALSE(HoldsNonNumber(grid->Cell(col, row)))
                        << what << ": " << grid->Name() << "[" << col << "," << row << "] = " << grid->Cell(col, row);
        }
    }
}

// Every case starts from the started window; the window is left as started, so that no typed
// extreme stays in an edit for the tests after.
class ReportedFaults : public ::testing::Test {
protected:
    void TearDown() override { Start(); }
};

// Steam at 66.7 mbar(a) and 4351 degC, 3 kg/h through 100 m of a 200-inch pipe: the outlet
// search ran all its steps at every segment state (the energy of these states falls as the
// temperature rises). So far beyond the steam equations their heat capacities are below 0: the
// line ends at once in its failure note, under the range warning and the reason.
TEST_F(ReportedFaults, SteamLineWithoutDropKeepsItsTemperatureAtOnce) {
    Start();
    Click("English");
    Click("Tryckf");
    Click("ANG");
    Pick("dstorkallsort", "inches1");
    Type("Dstorkallmm", "200");
    Pick("abstrycksort", "mBar");
    Type("abstryckantal", "66.7");
    Type("temp", "4351");
    Pick("maxflowsort", "kgh");
    Type("maxflowantal", "3");
    Type("matstrack", "100");
    EXPECT_LT(TimedClick("Runbutton"), HangBound());
    const std::vector<std::string> report = NewestReport();
    ASSERT_GE(report.size(), 4u);
    EXPECT_EQ(
        std::vector<std::string>(report.end() - 4, report.end()),
        (std::vector<std::string>{"PRESSURE/TEMPERATURE OUTSIDE TABLELIMITS!: ", "TEMP > 800 C ",
                                  "the medium's tables and equations give no state at this pressure and temperature",
                                  "NOTE! INPUT FALSE/FLOW TO BIG!"}));
}

// Line Runs that froze the window for 1.6 to 47 s (slow_line_runs.h) end within ten times the
// goal of a Run, in numbers or the line's failure note: the mixture at 20 K at its inlet
// temperature (its clamped enthalpy continued with cp); humid ammonia far below its tables (3 to
// 39 s), as the dry ammonia line (4313.0 kPa and -39.96 degC through the fittings, 2574.0 kPa and
// -40.00 degC without; the 1:3 expansion's loss taken once, behind it, 1.1 kPa less than where it
// was taken in the narrow pipe before it and again behind it): its dry part's table is clamped there, and its balance,
// moved by the vapour alone, swung by percents from doubling to doubling into the failure note (the walk without a
// bound ran 4 to 38 s, or 21 s to a drop of 1769 kPa; its 3 g/kg, which no gas holds there, now ride
// on as drops); steam read at 20 K and liquid steam through
// a valve and an expansion (an outlet of -1643 kPa) in the failure note, their states being none a
// medium has.
TEST_F(ReportedFaults, LineRunsWhoseBalanceHasNoRootNearEndInTime) {
    const std::string failed = "NOTE! INPUT FALSE/FLOW TO BIG!";
    const std::string expected[] = {failed,
                                    failed,
                                    failed,
                                    "(kPa)= 3.7520 (C)= -253.1",
                                    failed,
                                    "(kPa)= 4312.9 (C)= -39.96",
                                    "(kPa)= 4312.9 (C)= -39.96",
                                    "(kPa)= 2569.1 (C)= -40.00"};
    ASSERT_EQ(std::size(expected), sweep::kSlowLineRuns.size());
    for (std::size_t i = 0; i < sweep::kSlowLineRuns.size(); ++i) {
        const sweep::SlowLineRun& run = sweep::kSlowLineRuns[i];
        Start();
        ASSERT_TRUE(sweep::PrepareSlowLineRun(run)) << run.what;
        EXPECT_LT(TimedClick("Runbutton"), HangBound(kRunHangSeconds)) << run.what;
        std::string results;
        for (const std::string& line : NewestReport()) {
            if (line.starts_with("Pressurereduction (rev") || line.starts_with("Outlettemperature"))
                results += (results.empty() ? "" : " ") + line.substr(line.rfind('('));
            else if (line == failed)
                results += line;
        }
        EXPECT_EQ(results, expected[i]) << run.what;
        EXPECT_TRUE(Holds(NewestReport(), "__________________OUTPUT")) << run.what;
        ExpectNoNonNumberShown(run.what);
    }
}

// Humid air (5 g/kg) at 25 degC and 700 kPa, 3000 kg/h through 1000 m of DN 100 with a sudden
// expansion to 130 mm every 20 m from 10 m on, each followed by a sudden reduction back: all its
// states lie in the air tables, and its walk settled only beyond the work bound, which cut it at
// an outlet of 24.761 degC. The walk without a bound ends where this one ends. Its gas holds 2.8 of
// its 5 g/kg at the inlet, the rest riding on as drops that evaporate as the pressure falls: the
// outlet is 24.146 degC (24.764 while the water stood as vapour beyond saturation); its drop takes
// the gas's acceleration (91.822 kPa without). Each widening's loss is taken once, behind it, where
// it arises (91.990 kPa and 24.134 degC taken in the narrow pipe before it and again behind it; a
// march of the line's momentum and energy, its water carried, drops 89.05 kPa).
TEST_F(ReportedFaults, AHumidLineInsideTheTablesPrintsWhatTheUnboundedWalkPrints) {
    sweep::SlowLineRun run{"humid air through 50 diameter changes",
                           {"LUF", "Spefukt", "maxflowsort>kgh"},
                           {{"relabsspecfukt", "5"},
                            {"abstryckantal", "700"},
                            {"temp", "25"},
                            {"maxflowantal", "3000"},
                            {"matstrack", "1000"},
                            {"Dstorkallmm", "100"},
                            {"Dstorrahetmm", "0.05"}}};
    std::vector<std::string> positions;
    for (int i = 0; i < 50; ++i) positions.push_back(std::to_string(10 + 20 * i));
    for (int i = 0; i < 50; ++i) {
        const bool expansion = i % 2 == 0;
        run.fittings.push_back({i + 1,
                                expansion ? "PltsligrrdiameterkningKontoppvinkel180grader1"
                                          : "PltsligrrdiameterminskningKontoppvinkel180grader1",
                                {{3, positions[i].c_str()}, {6, expansion ? "130" : "100"}}});
    }
    Start();
    ASSERT_TRUE(sweep::PrepareSlowLineRun(run));
    EXPECT_LT(TimedClick("Runbutton"), HangBound(kRunHangSeconds));
    const std::vector<std::string> report = NewestReport();
    for (const char* line : {"Pressurereduction (reversible+irreversible)__(kPa)= 90.845",
                             "Pressurereduction_____________(% of inletpressure)= 12.978",
                             "Pressureloss (irreversible)__________________(kPa)= 85.841",
                             "Outlettemperature______________________________(C)= 24.146"})
        EXPECT_TRUE(Holds(report, line)) << line;
}

// The operating-range search of the device page stepped on long after its step had shrunk
// below the resolution of the bore: 100 000 passes of a dp solve each, 6 to 8 s, before the
// input error it ends in anyway.
TEST_F(ReportedFaults, OperatingRangeSearchesThatCannotMeetTheFlowEndAtOnce) {
    struct Case {
        const char* what;
        std::vector<const char*> items;  // menu items and unit fields, in order
        std::vector<std::pair<const char*, const char*>> typed;
    };
    const Case cases[] = {
        {"default orifice in mmVp and mBar", {"Strypel"}, {}},
        {"a gas whose cp is below its cv",
         {"Strypel", "GAS"},
         {{"cpbg", "185"}, {"cvbg", "1850"}, {"Dstorkallmm", "80"}}},
        {"a short venturi at 1e15 kPa",
         {"Strypel", "Kortventuri1"},
         {{"abstryckantal", "1e15"}, {"abstryckmaxantal", "1e15"}}},
    };
    for (const Case& c : cases) {
        Start();
        Click("English");
        for (const char* item : c.items) Click(item);
        if (std::string(c.what).find("mmVp") != std::string::npos) {
            Pick("abstrycksort", "mmVp");
            Pick("difftryckmaxsort", "mBar");
        } else {
            Pick("abstrycksort", "kPa");
        }
        for (const auto& [edit, text] : c.typed) Type(edit, text);
        EXPECT_LT(TimedClick("Runbutton"), HangBound()) << c.what;
        EXPECT_TRUE(Holds(NewestReport(), "INPUT ERROR!!!")) << c.what;
        // 25 mbar leaves nothing of 101.32 mmVp (1 kPa): refused before anything is calculated.
        const bool refused = std::string(c.what).find("mmVp") != std::string::npos;
        EXPECT_EQ(LastRunGuardCatch(), refused ? RunGuardCatch::Nothing : RunGuardCatch::CalculationError) << c.what;
    }
}

// A gas whose cp is not above its cv has no isentropic exponent above 1: the thermodynamics
// page printed kappa 0.1 for it.
TEST_F(ReportedFaults, AGasWithCpBelowCvIsAnInputError) {
    for (const auto& [cp, cv] : {std::pair{"185", "1850"}, std::pair{"1000", "1000"}, std::pair{"1005", "0"}}) {
        Start();
        Click("English");
        Click("Termodynamik");
        Click("GAS");
        Type("cpbg", cp);
        Type("cvbg", cv);
        Click("Runbutton");
        const std::vector<std::string> report = NewestReport();
        EXPECT_TRUE(Holds(report, "INPUT ERROR!!!")) << cp << " / " << cv;
        EXPECT_FALSE(Holds(report, "Kappa")) << cp << " / " << cv;
    }
    // A real gas is computed as before.
    Start();
    Click("English");
    Click("Termodynamik");
    Click("GAS");
    Type("cpbg", "1005");
    Type("cvbg", "718");
    Click("Runbutton");
    EXPECT_TRUE(Holds(NewestReport(), "Kappa (Isentropic expansioncoeff.)________________= 1.3997"));
}

// The budget of the uncertainty page after a run that ended in the input error summed
// infinite sources and published "INF" in its grid and report. It is not computed: the results
// of the budget before are emptied, the label asks for a run in red and the report keeps its text.
TEST_F(ReportedFaults, NoUncertaintyBudgetAfterAFailedRun) {
    for (char language : {'E', 'D', 'S'}) {
        Start();
        Click(language == 'E' ? "English" : language == 'D' ? "Deutsch" : "Svenska");
        Click("Strypel");
        Click("Runbutton");
        Click("Felsimulrubrik");
        ASSERT_NE(Form1().Felsimulgrid.Cell(2, 1), "") << language;
        Type("maxflowantal", "1e100");
        Click("Runbutton");
        ASSERT_EQ(LastRunGuardCatch(), RunGuardCatch::CalculationError);
        const std::string report = Form1().RichEdit1.Text();
        EXPECT_NO_THROW(Click("Felsimulrubrik"));
        const char* said = language == 'E'   ? "Select Menu: Run"
                           : language == 'D' ? "Erst Meny: Ergebnis berechnen"
                                             : "Välj först Meny: Beräkna rapport";
        EXPECT_EQ(Form1().Felsimulrubrik.Caption(), said) << language;
        EXPECT_EQ(Form1().Felsimulrubrik.Color(), clRed) << language;
        EXPECT_EQ(Form1().RichEdit1.Text(), report) << language;
        EXPECT_EQ(Form1().Felsimulgrid.Cell(2, 1), "") << language;
        ExpectNoNonNumberShown(std::string("budget after a failed run, language ") + language);
    }
}

// A diameter typed at the end of the double range in inches overflowed the millimetres: "INF"
// in the pipe and bore edits and the report. A temperature there in degF overflowed the degC:
// "INF" in the compensation grid's header.
TEST_F(ReportedFaults, LengthsAndTemperaturesBeyondTheRangeAreInputErrors) {
    for (const char* edit : {"Dstorkallmm", "dkallmm"}) {
        Start();
        Click("English");
        Click("Strypel");
        Pick("dstorkallsort", "inches1");
        Type(edit, "1.7e308");
        Click("Runbutton");
        EXPECT_TRUE(Holds(NewestReport(), "INPUT ERROR!!!")) << edit;
        ExpectNoNonNumberShown(edit);
    }
    Start();
    Click("English");
    Click("Strypel");
    Pick("tempsort", "F1");
    Type("temp", "1.7e308");
    Type("tempmin", "1.7e308");
    ExpectNoNonNumberShown("temperatures typed in degF");
    Click("Runbutton");
    EXPECT_TRUE(Holds(NewestReport(), "INPUT ERROR!!!"));
    ExpectNoNonNumberShown("temperatures in degF, run");
}

// The data sheet's label with an expansion coefficient at the end of the double range raised
// CalcError out of the click: the view logged it and nothing happened. With the whole report
// selected, its red line recoloured the selection and put the previous colour back over it: an
// earlier red line turned navy, and the selection stayed on the text it had recoloured.
TEST_F(ReportedFaults, TheDataSheetOfAnImpossibleStateWritesTheInputError) {
    Start();
    Click("English");
    Click("Strypel");
    Type("temp", "120");
    Click("Runbutton");
    Type("utvfl", "1.7e308");
    const int lines = Form1().RichEdit1.LineCount();
    EXPECT_NO_THROW(Click("DSAprint"));
    const TRichEdit& report = Form1().RichEdit1;
    ASSERT_GT(report.LineCount(), lines);
    EXPECT_EQ(report.Line(report.LineCount() - 1), "INPUT ERROR!!!");
    EXPECT_EQ(report.AttributesAt(report.LineStartText(report.LineCount() - 1)).Color, clRed);
    // A sheet that can be written (navy), then all selected, then one that fails again.
    Type("utvfl", "16");
    Click("DSAprint");
    Click("selectall");
    std::vector<TColor> colours;
    for (int i = 0; i < report.LineCount(); ++i) colours.push_back(report.AttributesAt(report.LineStartText(i)).Color);
    const TextPos start = report.SelStart();
    const int length = report.SelLength();
    ASSERT_EQ(length, report.TextLength());
    Type("utvfl", "1.7e308");
    Click("DSAprint");
    ASSERT_EQ(report.LineCount(), static_cast<int>(colours.size()) + 1);
    for (int i = 0; i < static_cast<int>(colours.size()); ++i)
        EXPECT_EQ(report.AttributesAt(report.LineStartText(i)).Color, colours[i]) << report.Line(i);
    EXPECT_EQ(report.Line(report.LineCount() - 1), "INPUT ERROR!!!");
    EXPECT_EQ(report.AttributesAt(report.LineStartText(report.LineCount() - 1)).Color, clRed);
    EXPECT_EQ(report.SelStart(), start);
    EXPECT_EQ(report.SelLength(), length);
}

// Text that is no number in a numeric edit is an input the user can type: whatever it makes
// of the run, it is no fault of the program's.
TEST_F(ReportedFaults, TextThatIsNoNumberIsAnExpectedInput) {
    for (const char* edit : {"abstryckantal", "maxflowantal", "Dstorkallmm", "temp"}) {
        Start();
        Click("English");
        Click("Strypel");
        Type(edit, "ab12");
        Click("Runbutton");
        EXPECT_NE(LastRunGuardCatch(), RunGuardCatch::OtherException) << edit;
    }
}

constexpr const char* kInputError = "INPUT ERROR!!!";
constexpr const char* kLineFailure = "NOTE! INPUT FALSE/FLOW TO BIG!";

// From the started window in English: the menu items of the page clicked, the text typed into
// the edit, then Run.
void RunTyped(const std::string& page, const std::string& edit, const std::string& text, char separator = '.') {
    Start(separator);
    Click("English");
    std::istringstream items(page);
    for (std::string item; items >> item;) Click(item);
    if (!edit.empty()) Type(edit, text);
    EXPECT_LT(TimedClick("Runbutton"), HangBound()) << page << " " << edit << " " << text;
}

// A refused duty: the report ends in the page's failure line (or the run's, where reading the
// inputs fails already) and prints no result ("label= value"); the typed number stays.
void ExpectRefused(const std::string& what, const char* failure, const std::string& edit, double typed) {
    const std::vector<std::string> report = NewestReport();
    EXPECT_TRUE(report.back() == failure || report.back() == kInputError) << what << ": " << report.back();
    for (const std::string& line : report) EXPECT_FALSE(sweep::PrintsAResult(line)) << what << ": " << line;
    std::string kept = dynamic_cast<TEdit&>(*Form1().FindComponent(edit)).Text();
    EXPECT_EQ(StrToFloatAnySep(kept), typed) << what << ": " << kept;
}

// An input no plant can have, by its edit, in the units the pages start with (kPa absolute,
// degC, mm, t/h); on the valve pages the dp edit holds the outlet pressure, below 101.325 kPa.
bool Impossible(const std::string& edit, bool line, bool valve, double x) {
    if (edit == "Dstorkallmm" || edit == "dkallmm" || edit == "Ventilkallmm" || edit == "abstryckantal") return x <= 0;
    if (edit == "temp" || edit == "tempmin") return x < -273.15;
    if (edit == "matstrack" || edit == "minflowantal") return x < 0;
    if (edit == "maxflowantal") return x < 0 || (line && x == 0);
    if (edit == "difftryckmaxantal") return valve && (x <= 0 || x >= 101.325);
    return edit == "fl" && (x <= 0 || x > 1);
}

bool Shown(const TControl* c) { return !c || (c->Visible() && Shown(c->Parent())); }

// Inputs no plant can have gave believable reports (a flow of 2.7310 t/h through an orifice in
// a pipe of -200 mm, a Kv of -25.47 for -36 t/h; a gas-mixture line ran 47 s for -1e30 t/h).
// Every number of every page typed as its negative, as 0 and as +-1e308 ends in a report of
// numbers or the page's failure line, and an input no plant can have always in the failure line.
TEST_F(ReportedFaults, EveryNumberOfEveryPageEndsInNumbersOrTheFailureLine) {
    const auto failure = [](const std::string& page) {
        return page.starts_with("Tryckf") || page.starts_with("flow") ? kLineFailure : kInputError;
    };
    // clang-format off
    const std::tuple<const char*, const char*, const char*> reported[] = {{"Tryckf G", "maxflowantal", "-1e30"},
        {"Ventiler1 VAT", "difftryckmaxantal", "500"}, {"Ventiler1 VAT", "fl", "1.5"}, {"Termodynamik VAT", "temp", "-300"}};
    // clang-format on
    for (const auto& [page, edit, text] : reported) {
        RunTyped(page, edit, text);
        ExpectRefused(page, failure(page), edit, std::stod(text));
    }
    // clang-format off
    const std::string pages[] = {"Termodynamik LUF", "Strypel LUF Hldiameter1", "Strypel VAT Differenstryck1",
        "Strypel LUF Flde1", "Strypel VAT Tryckfrlust1", "Strypel LUF Optimalkonstruktion1", "Tryckf VAT", "flow LUF",
        "Ventiler1 VAT", "RestrictionOrifice1 LUF", "Strypel Flde1 RestrictionOrifice1 VAT"};
    // clang-format on
    for (std::size_t p = 0; p < std::size(pages); ++p) {
        const char separator = p % 2 ? ',' : '.';
        const bool line = pages[p].starts_with("Tryckf");  // a line walked: no flow divides by zero
        const bool valve = pages[p].find("Ventil") != std::string::npos || pages[p].find("Restr") != std::string::npos;
        RunTyped(pages[p], "", "", separator);
        std::vector<std::pair<std::string, double>> numbers;
        double shown = 0;
        for (TControl* c : Form1().Controls())
            if (auto* edit = dynamic_cast<TEdit*>(c);
                edit && Shown(edit) && TryParseNumber(edit->Text(), separator, shown))
                numbers.emplace_back(edit->Name(), shown);
        for (const auto& [edit, start] : numbers) {
            for (const double typed : {-start, 0.0, 1e308, -1e308}) {
                const std::string what = pages[p] + " " + edit + " " + FormatGeneral(typed);
                RunTyped(pages[p], edit, FormatGeneral(typed), separator);
                if (Impossible(edit, line, valve, typed)) ExpectRefused(what, failure(pages[p]), edit, typed);
                ExpectNoNonNumberShown(what);
            }
        }
    }
}

// The newest report but its date, after steps from the started window: clicks, "edit=text", "fitting" (its pop-up).
std::vector<std::string> ReportAfter(const std::string& steps) {
    Start();
    sweep::Steps("English " + steps);
    std::vector<std::string> report = NewestReport();
    std::erase_if(report, [](const std::string& l) { return l.starts_with("Date: "); });
    return report;
}

// Reports that took numbers of the run before, or of none the first time: a volume meter's
// profile correction at the last run's Reynolds number, a venturi sized past a quarter of its
// pressure with the last device's limits, a cone meter with the straight lengths required of
// the last orifice. Each is the same after the other run as from the started window.
TEST_F(ReportedFaults, AReportIsTheSameWhateverRanBefore) {
    const std::string meter = "Strypel Kommersiellafldesmtare1 strypsort strypsort Runbutton ";
    const std::string cases[][3] = {
        // 3 t/h, D 200 mm, 1e-6 Pa s: Re = 4 q / (pi D mu) = 5.3052e6, calibrated at 8000; the
        // profile factor 1 - 679.2 / Re: (1 - 1.2803e-4) / (1 - 0.0849) = 1.09264.
        {meter, meter, "Correction factor for Reynolds number_____________= 1.0926"},
        // A welded classical venturi is for pipes of 200 to 1200 mm (ISO 5167-4:2003).
        {"Strypel LUF Differenstryck1 Runbutton ",
         "Strypel LUF VenturiSvetsat1 Tryckfrlust1 abstryckantal=500 "
         "Dstorkallmm=100 maxflowantal=10 tryckforlmaxantal=10 Runbutton",
         "MINLIMIT (mm)= 200.00"},
        // A cone has no table of lengths: 0.5 m after a bend needs no more.
        {"Strypel bestyckningtext bestyck1 givenrakin=0.5 givenrakut=5 Runbutton ",
         "Strypel Kommersiellafldesmtare1 Differenstryck1 bestyckningtext bestyck1 givenrakin=0.5 "
         "givenrakut=5 dkallmm=100 Runbutton",
         "Cone"},
        // Ar and CO2 with 50 % humidity, at 20 C after a run at 80 C: 0.5 x 2339 Pa of vapour is 8.64 g/m3.
        {"Termodynamik G relabsspecfukt=50 abstryckantal=1000 temp=80 Runbutton ",
         "Termodynamik G relabsspecfukt=50 abstryckantal=1000 temp=20 Runbutton",
         "Absolute humidity_________________(g/m3 humid gas)= 8.64"},
        // Natural gas kept the mixture's volume shares; 16.043 / (16.043 + 30.070) = 34.79 % of the mass.
        {"Termodynamik G abstryckantal=500 Runbutton ", "Termodynamik Naturgas abstryckantal=1000 Runbutton",
         "                 CH4          Methane > 70 Molar %  34.79"},
        // A line has no throat, whatever the device page last chose.
        {"Strypel Kommersiellafldesmtare1 strypsort strypsort ", "litenstor Tryckf Runbutton",
         "Temperature correction factor of tubesize_________= 1.0000"}};
    for (const auto& [before, duty, line] : cases) {
        const std::vector<std::string> alone = ReportAfter(duty);
        EXPECT_TRUE(Holds(alone, line) && !Holds(alone, "Required straight length")) << duty;
        EXPECT_EQ(ReportAfter(before + duty), alone) << duty;
    }
}

// No flow on the flow page, the inputs of a refused valve and line, a line's throat factor, and duties
// just within the tables (argon boils at 4800 kPa, not above its critical 4898 kPa; air at 3 t/h is far
// below sound): each case's lines stand in the report as before the refusals, and no line holds its third text.
TEST_F(ReportedFaults, ZeroFlowAndRefusedDutiesReportAsBefore) {
    // clang-format off
    const std::tuple<std::string, std::vector<std::string>, std::string> cases[] = {
        {"flow VAT maxflowantal=0", {"Flow speed in tube (at maxflow)______________(m/s)= 0.0000",
            "Reynolds number ReD (at maximal flow)_____________= 0", "NOTE! Laminar flow!"}, kLineFailure},
        {"Tryckf VAT maxflowantal=0", {kLineFailure}, "Laminar"},
        {"Ventiler1 VAT difftryckmaxantal=500 maxflowantal=-3", {"Media:  Water", "Outlet pressure?",
            "Maximal flow?____________________________________(ton/h)     -3", kInputError}, "= "},
        {"Strypel Kommersiellafldesmtare1 litenstor flow", {"Temperature correction factor of throatdiameter"}, "Cone"},
        {"Svenska litenstor Tryckf", {"Temperaturkorrektionsfaktor håldiameter___________= 1"}, "kondiameter"},
        {"Tryckf fitting NedkoningKontoppvinkel40grader1 Runbutton matstrack=-100", {"               Resistance="
            + std::string(32, '_'), "           Pressureloss %=" + std::string(32, '_'), kLineFailure}, "MAIN"},
        {"Termodynamik AR temptext temptext abstryckantal=5000", {kInputError}, "= "},
        {"Termodynamik AR temptext temptext abstryckantal=4800",
            {"Temperature____________________________________(C)= -122.8"}, kInputError},
        {"Tryckf LUF temp=800 abstryckantal=1000 maxflowantal=3",
            {"Outlet Flowspeed in tube (at maxflow)________(m/s)= 8.1964"}, kLineFailure}};
    // clang-format on
    for (const auto& [steps, lines, absent] : cases) {
        const std::vector<std::string> report = ReportAfter(steps + " Runbutton");
        for (const std::string& line : lines) EXPECT_TRUE(Holds(report, line)) << steps << ": " << line;
        for (const std::string& line : report) EXPECT_EQ(line.find(absent), line.npos) << steps << ": " << line;
    }
}

// A calculation error while the run read its inputs (the bore's expansion at -1e308 or 1.7e308
// degC) printed the steam run's note before it as the red line; the red line is this run's.
TEST_F(ReportedFaults, TheRedLineOfAFailedReadIsThisRunsOwn) {
    for (const char* temperature : {"-1e308", "1.7e308"}) {
        ASSERT_TRUE(Holds(ReportAfter("Termodynamik ANG temp=20 abstryckantal=500 Runbutton"),
                          "PRESSURE/TEMPERATURE OUTSIDE TABLELIMITS! (Select WATER)"));
        Type("temp", temperature);
        Click("Runbutton");
        EXPECT_EQ(NewestReport().back(), kInputError) << temperature;
    }
}

// Mixture shares beyond any percentage were computed (1e300 of each gas gave "Total %: 2E300"),
// a negative one too. A share outside 0 to 100 % is refused; within it, whatever the total, not.
TEST_F(ReportedFaults, MixtureSharesOutsideAWholeAreInputErrors) {
    const std::tuple<const char*, int, const char*, bool> cases[] = {
        {"G", 2, "1e300", true}, {"G", 5, "-20", true}, {"Naturgas", 3, "100.5", true}, {"G", 5, "60", false}};
    for (const auto& [medium, col, share, refused] : cases) {
        ReportAfter(std::string("Termodynamik ") + medium);
        Form1().ViktVolprocGrid.UserSetEditText(col, 2, share);
        Click("Runbutton");
        EXPECT_EQ(NewestReport().back() == kInputError, refused) << medium << " " << share;
        EXPECT_EQ(Holds(NewestReport(), "__________________OUTPUT"), !refused) << medium << " " << share;
    }
}

}  // namespace
}  // namespace tubalyx
