// Every refusal says why: a seeded sweep of whole-window sessions, each started afresh and driven
// as a user drives it (the language, the page, the medium, the device and what is solved for, the
// units from their menus, values typed into the questions shown), with the slips of a keyboard
// among them: a number or a word typed into a unit box, a unit switched with the number left in
// its box, a flow far beyond what the pipe carries, the defaults left as they are, a valve or a
// bore larger than its pipe, a text that is no number. Every Run that ends in a failure line has
// its reason directly above it: a red line, in the Run's language, one of the refusal texts with
// its figures. The builds before ended one refusal in ten in the failure line alone.
//
// Each session is seeded by its number alone, so that any one of them runs again by itself:
// TUBALYX_REFUSAL_SWEEP_RUN=i runs session i and prints its steps and report;
// TUBALYX_REFUSAL_SWEEP_RUNS=n sweeps n sessions instead of kSessions; TUBALYX_SWEEP_EVERY=n a
// share 1/n of them (the instrumented build); TUBALYX_REFUSAL_CENSUS=1 counts the refusals
// without their reason by page and by what reached the run's guard, and passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "forms/rich_edit.h"
#include "media/medium_identification.h"
#include "media/typed_phase.h"
#include "numerics/number_text.h"
#include "numerics/refusal.h"
#include "numerics/unit_parser.h"
#include "reports/report_window.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/report_state.h"
#include "state/selections.h"
#include "state/window_state.h"
#include "sweep/window_driving.h"
#include "texts/language_text.h"
#include "texts/message_texts.h"
#include "texts/refusal_texts.h"
#include "ui/form1.h"
#include "ui/page_manager.h"
#include "ui/run_driver.h"

namespace tubalyx::sweep {
namespace {

constexpr int kSessions = 20000;
constexpr std::uint64_t kSeed = 0x5eed90a1u;

// ---- The slips that must end in a refusal ----

// A number or a word in a unit box (the valve computed a Kv of 0 from a flow unit of "20000"),
// and a valve larger than its pipe: a Run with either gives no result.
enum class Slip { UnitBoxText, ValveBiggerThanPipe };

// ---- A generator that gives the same numbers on every platform ----

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {  // splitmix64
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    bool Chance(double p) { return Uniform(0.0, 1.0) < p; }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    double LogUniform(double lo, double hi) { return std::exp(Uniform(std::log(lo), std::log(hi))); }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N]) {
        return items[Below(static_cast<int>(N))];
    }

private:
    std::uint64_t state_;
};

// ---- What a user can pick ----

// clang-format off
const char* const kLanguageItems[] = {"English", "Deutsch", "Svenska"};
const char* const kMediumItems[] = {"GAS", "IGAS", "G", "LIQ", "LUF", "VAT", "ANG", "MNG", "AR", "CH4", "CO", "CO2",
                                    "Propan1", "Propanvtska1", "H2", "Naturgas", "N2", "NH3", "O2", "O3", "Olja"};
const char* const kHumidityItems[] = {"Relfukt", "Absfukt", "Spefukt", "daggpkt"};
const char* const kSolveForItems[] = {"Differenstryck1", "Tryckfrlust1", "Hldiameter1", "Flde1", "Optimalkonstruktion1"};
const char* const kDeviceItems[] = {"StrypflnsCornertappings1", "StrypflnsFlangetappings1", "StrypflnsDD2tappings1",
                                    "VenturiSvetsat1", "VenturiBearbetat1", "VenturiObearbetat1", "Kortventuri1",
                                    "Kvartscirkeldysa1", "Segmentflns1", "DysaISA19321", "ADysaLongradius1"};
const char* const kPressureItems[] = {"AtA", "atm", "ATO", "BarA", "BarO", "BarG", "Bary", "mBar", "kgcm2",
                                      "lbfin2", "mmHg", "mmVp", "mVp", "Pa", "kPa", "MPa", "psi"};
const char* const kFlowItems[] = {"lh", "litermin1", "ls1", "m3h", "m3min", "m3s1", "gph1", "gpm", "gps1", "ft3h1",
                                  "ft3min", "ft3s1", "kgh", "kgmin1", "kgs", "tonh", "tonmin1", "tons1", "nm3h",
                                  "Nm3min1", "Nm3s1", "nlh", "Nlitermin1", "Mliters1", "Standardm3h",
                                  "Standardm3min", "Standardm3s", "MMSCFD1", "ms1"};
const char* const kViscosityItems[] = {"Pas1", "mPas1", "PasE61", "Nsm21", "Nsm2E61", "Poise1", "cPoise1",
                                       "cP1", "m2s1", "mm2s", "Stoke1", "St1", "cStokes1", "cSt1"};
const char* const kLengthItems[] = {"mm1", "inches1", "tum1", "Zoll1"};
const char* const kTemperatureItems[] = {"C1", "F1", "K1"};
const char* const kFittingItems[] = {"bestyck0", "bestyck1", "bestyck2", "bestyck3", "bestyck4", "bestyck5",
                                     "bestyck6", "bestyck7", "bestyck8", "bestyck9", "bestyck10", "bestyck11",
                                     "bestyck12", "bestyck13", "bestyck14"};
const char* const kWords[] = {"", "abc", "1,2,3", "-", "e5", "kph", "12 3"};
// clang-format on

// The pages of the menu bar, as their menu items open them.
enum class Page { Thermodynamics, Device, Meter, LineLoss, FlowGeneral, Valve, Restriction, Units };
struct PageRow {
    Page page;
    const char* name;
    const char* item;
    int weight;  // sessions of the page, per hundred
};
const PageRow kPages[] = {
    {Page::Thermodynamics, "thermodynamics", "Termodynamik", 14},
    {Page::Device, "device", "Strypel", 30},
    {Page::Meter, "meter", "Kommersiellafldesmtare1", 10},
    {Page::LineLoss, "line loss", "Tryckf", 10},
    {Page::FlowGeneral, "flow general", "flow", 8},
    {Page::Valve, "valve", "Ventiler1", 12},
    {Page::Restriction, "restriction orifice", "RestrictionOrifice1", 12},
    {Page::Units, "units", "Sortomv", 4},
};

// A unit box: its edit, the menu of its units, the quantity no other unit may stand for, and the
// pages whose run reads it (the minimum flow takes the unit of the maximum, whatever its box holds;
// a liquid's vapour and critical pressures are the valve's).
bool EveryPage(Page) { return true; }
bool NoPage(Page) { return false; }
bool ValvePages(Page p) { return p == Page::Valve || p == Page::Restriction; }
struct UnitBoxRow {
    const char* edit;
    const char* const* items;
    int count;
    UnitBox kind;
    bool (*read)(Page) = EveryPage;
};
constexpr int kPressureUnits = static_cast<int>(std::size(kPressureItems));
constexpr int kFlowUnits = static_cast<int>(std::size(kFlowItems));
constexpr int kViscosityUnits = static_cast<int>(std::size(kViscosityItems));
const UnitBoxRow kUnitBoxes[] = {
    {"abstrycksort", kPressureItems, kPressureUnits, UnitBox::Pressure},
    {"difftryckmaxsort", kPressureItems, kPressureUnits, UnitBox::Pressure},
    {"tryckforlmaxsort", kPressureItems, kPressureUnits, UnitBox::Pressure},
    {"angtrycksort", kPressureItems, kPressureUnits, UnitBox::Pressure, ValvePages},
    {"krittrycksort", kPressureItems, kPressureUnits, UnitBox::Pressure, ValvePages},
    {"difftryckmaxmaxgrsort", kPressureItems, kPressureUnits, UnitBox::Pressure},
    {"difftryckmaxmingrsort", kPressureItems, kPressureUnits, UnitBox::Pressure},
    {"maxflowsort", kFlowItems, kFlowUnits, UnitBox::Flow},
    {"minflowsort", kFlowItems, kFlowUnits, UnitBox::Flow, NoPage},
    {"qbgsort", kViscosityItems, kViscosityUnits, UnitBox::Viscosity},
    {"q40bgsort", kViscosityItems, kViscosityUnits, UnitBox::Viscosity},
};

// How a number question is answered: a range of plausible values, on a log scale or not.
struct NumberRow {
    const char* edit;
    double lo, hi;
    bool log;
};
// clang-format off
const NumberRow kNumbers[] = {
    {"abstryckantal", 1, 1e5, true},          {"abstryckmaxantal", 1, 1e5, true},
    {"temp", -260, 900, false},               {"tempmin", -260, 900, false},
    {"Dstorkallmm", 3, 2000, true},           {"Dstorrahetmm", 0, 2, false},
    {"dkallmm", 1, 1500, true},               {"hkallmm", 1, 1000, true},
    {"kantradie", 0, 3, false},               {"difftryckmaxantal", 0.01, 1e4, true},
    {"maxflowantal", 1e-3, 1e7, true},        {"minflowantal", 1e-3, 1e6, true},
    {"maxflownormaldens", 0.05, 3000, true},  {"tryckforlmaxantal", 0.01, 1e4, true},
    {"givenrakin", 0, 100, false},            {"givenrakut", 0, 50, false},
    {"matstrack", 0, 5000, false},            {"hojd", -200, 200, false},
    {"Ventilkallmm", 3, 2000, true},          {"fl", 0.2, 1, false},
    {"angtryckantal", 0.1, 1e4, true},        {"krittryckantal", 100, 1e5, true},
    {"Dstormingrmm", 5, 500, true},           {"Dstormaxgrmm", 20, 2000, true},
    {"difftryckmaxmaxgrantal", 1, 500, true}, {"difftryckmaxmingrantal", 0.1, 50, true},
    {"relabsspecfukt", 0, 120, false},        {"rbg", 0.05, 3000, true},
    {"qbg", 1e-3, 1e5, true},                 {"q40bg", 1, 1e4, true},
    {"q100bg", 0.5, 500, true},               {"cpbg", 200, 20000, true},
    {"cvbg", 150, 15000, true},               {"krittempbg", 5, 1000, true},
    {"molekylviktbg", 2, 400, true},          {"molekylviktvG", 2, 400, true},
    {"entalpibg", -1000, 5000, false},        {"Z1bg", 0.2, 1.5, false},
    {"Znbg", 0.2, 1.5, false},                {"plattjock", 0.5, 20, false},
};
// clang-format on

bool Shown(const TControl* c) { return !c || (c->Visible() && Shown(c->Parent())); }

TEdit* EditNamed(const std::string& name) { return dynamic_cast<TEdit*>(Form1().FindComponent(name)); }

bool ShownEdit(const std::string& name) {
    const TEdit* e = EditNamed(name);
    return e && Shown(e) && !e->ReadOnly() && e->Enabled();
}

double NumberIn(const std::string& name) {
    const TEdit* e = EditNamed(name);
    double value = 0.0;
    return e && TryParseNumber(e->Text(), DecimalSeparator(), value) ? value : std::nan("");
}

std::string NumberText(double x, char separator) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", x);
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', separator);
    return s;
}

// ---- One session ----

struct Session {
    int number = 0;
    const PageRow* page = nullptr;
    std::string steps;       // what was done, readable, for a failure message
    std::set<Slip> slips;    // the slips that must end in a refusal
    bool tablePage = false;  // the compensation table's Run follows the Run
};

class SessionDriver {
public:
    explicit SessionDriver(int number)
        : rng_(kSeed ^ (0x9e3779b97f4a7c15u * (static_cast<std::uint64_t>(number) + 1))) {
        s_.number = number;
    }

    Session Drive() {
        const char separator = rng_.Chance(0.3) ? ',' : '.';
        Start(separator);
        separator_ = separator;
        Do(rng_.Pick(kLanguageItems));
        s_.page = &PickPage();
        Do(s_.page->item);
        if (s_.page->page == Page::Units) return Finish();
        if (rng_.Chance(0.85)) Do(rng_.Pick(kMediumItems));
        if (s_.page->page == Page::Device) ChooseDevice();
        if (s_.page->page == Page::Meter) {
            for (int clicks = rng_.Below(3); clicks > 0; --clicks) Do("strypsort");
            if (rng_.Chance(0.5)) Do("Strypbertyp", rng_.Pick(kSolveForItems));
        }
        if ((s_.page->page == Page::Device || s_.page->page == Page::Restriction) && rng_.Chance(0.15)) {
            // The flow adjusted to the range (the device) or the Kv given (the restriction
            // orifice): a choice that calculation files carry.
            MaxFlowGivenFlag = kMaxFlowAdjusted;
            LayoutTop = 0;
            PageManager('S', LayoutTop);
            Note("flow given J");
        }
        if (rng_.Chance(0.2)) Do("Medialabel");  // opens the menu and leaves it
        if (rng_.Chance(0.25)) Do(rng_.Pick(kHumidityItems));
        for (int clicks = rng_.Below(4) - 1; clicks > 0; --clicks) Do(rng_.Chance(0.5) ? "temptext" : "abstrycktext");
        if (rng_.Chance(0.1)) Do("litenstor");

        const bool defaults = rng_.Chance(0.15);
        const bool unitsFirst = rng_.Chance(0.5);
        if (!defaults && unitsFirst) SwitchUnits();
        if (!defaults) TypeAnswers();
        if (!defaults && !unitsFirst) SwitchUnits();
        if (rng_.Chance(0.15)) FlowBeyondThePipe();
        if (rng_.Chance(0.12)) ThroatBiggerThanThePipe();
        if (rng_.Chance(0.12)) UnitBoxSlip();
        if (rng_.Chance(0.05)) Do(rng_.Pick(kLanguageItems));
        s_.tablePage = (s_.page->page == Page::Device || s_.page->page == Page::Thermodynamics) && rng_.Chance(0.1);
        return Finish();
    }

private:
    const PageRow& PickPage() {
        int at = rng_.Below(100);
        for (const PageRow& row : kPages) {
            if (at < row.weight) return row;
            at -= row.weight;
        }
        return kPages[0];
    }

    void Note(const std::string& step) { s_.steps += (s_.steps.empty() ? "" : " ") + step; }

    void Do(const std::string& control) {
        Note(control);
        Click(control);
    }
    void Do(const std::string& field, const std::string& item) {
        Note(field + ">" + item);
        Pick(field, item);
    }
    void Type(const std::string& edit, const std::string& text) {
        Note(edit + "=" + text);
        TEdit* e = EditNamed(edit);
        e->SetFocus();
        e->UserSetText(text);
    }

    // The standard first: the quarter-circle nozzle and the segment orifice are none of ISO
    // 5167:2003's, and the optimal design takes that standard back.
    void ChooseDevice() {
        for (int clicks = rng_.Below(3); clicks > 0; --clicks) Do("ISODIN");
        if (rng_.Chance(0.8)) Do("strypsort", rng_.Pick(kDeviceItems));
        if (rng_.Chance(0.8)) Do("Strypbertyp", rng_.Pick(kSolveForItems));
        if (rng_.Chance(0.2)) Do("bestyckningtext", rng_.Pick(kFittingItems));
    }

    // Values typed into some of the questions shown: most plausible, a few at the edge of what a
    // number can be, a few that are no number.
    void TypeAnswers() {
        const double share = rng_.Uniform(0.1, 0.9);
        for (const NumberRow& row : kNumbers) {
            if (!ShownEdit(row.edit) || !rng_.Chance(share)) continue;
            double x = row.log ? rng_.LogUniform(row.lo, row.hi) : rng_.Uniform(row.lo, row.hi);
            if (rng_.Chance(0.02)) x = rng_.Chance(0.5) ? 0.0 : -x;
            const std::string text = rng_.Chance(0.01) ? rng_.Pick(kWords) : NumberText(x, separator_);
            Type(row.edit, text);
        }
    }

    // Units picked from their menus, the numbers left in their boxes as they are: the run reads
    // them in the new unit (20 typed in C, read in K).
    void SwitchUnits() {
        for (const UnitBoxRow& box : kUnitBoxes)
            if (ShownEdit(box.edit) && rng_.Chance(0.25)) Do(box.edit, box.items[rng_.Below(box.count)]);
        if (Shown(&Form1().tempsort) && rng_.Chance(0.15)) Do("tempsort", rng_.Pick(kTemperatureItems));
        if (Shown(&Form1().dstorkallsort) && rng_.Chance(0.1)) Do("dstorkallsort", rng_.Pick(kLengthItems));
    }

    // A flow tens to ten thousands of times what was there.
    void FlowBeyondThePipe() {
        if (!ShownEdit("maxflowantal")) return;
        const double x = NumberIn("maxflowantal");
        Type("maxflowantal", NumberText((std::isfinite(x) && x > 0 ? x : 10.0) * rng_.LogUniform(10, 1e4), separator_));
    }

    // A valve, a bore or a cone larger than its pipe.
    void ThroatBiggerThanThePipe() {
        const double pipe = NumberIn("Dstorkallmm");
        if (!ShownEdit("Dstorkallmm") || !(pipe > 0)) return;
        const double times = rng_.LogUniform(1.01, 10);
        if (ShownEdit("Ventilkallmm")) {
            Type("Ventilkallmm", NumberText(pipe * times, separator_));
        } else if (ShownEdit("dkallmm")) {
            Type("dkallmm", NumberText(pipe * times, separator_));
        } else if (ShownEdit("hkallmm")) {
            Type("hkallmm", NumberText(pipe * times, separator_));
        }
    }

    // One Tab too many: the number meant for the question, or a word, typed into its unit box.
    void UnitBoxSlip() {
        std::vector<const UnitBoxRow*> shown;
        for (const UnitBoxRow& box : kUnitBoxes)
            if (ShownEdit(box.edit)) shown.push_back(&box);
        if (shown.empty()) return;
        const UnitBoxRow& box = *shown[rng_.Below(static_cast<int>(shown.size()))];
        const double x = rng_.LogUniform(0.1, 1e5);
        Type(box.edit, rng_.Chance(0.6) ? NumberText(std::round(x), separator_) : rng_.Pick(kWords));
    }

    Session Finish() {
        MarkSlips();
        return s_;
    }

    // The slips of the list above, as the session left them in the window.
    void MarkSlips() {
        for (const UnitBoxRow& box : kUnitBoxes)
            if (box.read(s_.page->page) && ShownEdit(box.edit) &&
                !HoldsUnitOfBox(box.kind, EditNamed(box.edit)->Text()))
                s_.slips.insert(Slip::UnitBoxText);
        const double pipe = NumberIn("Dstorkallmm"), valve = NumberIn("Ventilkallmm");
        if (s_.page->page == Page::Valve && ShownEdit("Ventilkallmm") && !(valve <= pipe))
            s_.slips.insert(Slip::ValveBiggerThanPipe);
    }

    Random rng_;
    Session s_;
    char separator_ = '.';
};

// ---- The checks ----

std::string RegexOf(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

std::regex PatternOf(const std::string& text) {
    std::string pattern = RegexOf(text);
    for (std::size_t at = 0; (at = pattern.find("\\{", at)) != std::string::npos;) pattern.replace(at, 5, ".*");
    return std::regex(pattern);
}

// A refusal text of a language as a pattern, its figures as any text, and the length of its words.
struct ReasonPattern {
    std::regex pattern;
    std::size_t words;
};

const std::vector<ReasonPattern>& ReasonPatterns(char language) {
    static std::map<char, std::vector<ReasonPattern>> patterns;
    std::vector<ReasonPattern>& list = patterns[language];
    if (!list.empty()) return list;
    for (int r = 1; const LangText* text = refusal_text::RefusalText(static_cast<RefusalReason>(r)); ++r)
        list.push_back({PatternOf(TextOf(*text, language)), std::string(TextOf(*text, language)).size()});
    return list;
}

// The reason a line gives in the language: its number in RefusalReason, 0 where it is none. Of
// texts that both match (one's words within the other's figures), the one with more words.
int ReasonOf(const std::string& line, char language) {
    const std::vector<ReasonPattern>& patterns = ReasonPatterns(language);
    int reason = 0;
    for (std::size_t i = 0; i < patterns.size(); ++i)
        if ((reason == 0 || patterns[i].words > patterns[reason - 1].words) &&
            std::regex_match(line, patterns[i].pattern))
            reason = static_cast<int>(i) + 1;
    return reason;
}

bool FailureText(const std::string& line, char language) {
    for (const LangText& text : {message_text::InputError, message_text::FlowTooBig})
        if (line == TextOf(text, language)) return true;
    return false;
}

// The valve's outlet-pressure reason as it named both of its conditions, whichever had failed.
// clang-format off
const char* const kBothOutletConditions[] = {
    "utloppstryck ({1}) vid eller under 0 eller inte under inloppstrycket ({2})",
    "Ausgangsdruck ({1}) bei oder unter 0 oder nicht unter dem Eingangsdruck ({2})",
    "outlet pressure ({1}) at or below 0 or not below the inlet pressure ({2})"};
// clang-format on

bool NamesBothOutletConditions(const std::string& line) {
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> list;
        for (const char* text : kBothOutletConditions) list.push_back(PatternOf(text));
        return list;
    }();
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::regex& p) { return std::regex_match(line, p); });
}

// What a session ended in, as the sweep sees it.
struct Outcome {
    bool refused = false;
    bool bare = false;    // refused, and no red reason of the Run's language directly above
    std::string problem;  // what is wrong with the refusal or the result; empty where nothing
    int reason = 0;       // the reason given, by its number in RefusalReason
};

TColor ColourOfLine(int line) {
    const TRichEdit& newest = Form1().RichEdit4;
    return ReportAttributesAt(newest, LineStartPosition(newest, line)).Color;
}

Outcome Judge(const Session& s) {
    Outcome o;
    const std::vector<std::string> report = NewestReport();
    const char language = LanguageLetter;
    o.refused = LastRunFailed || (!report.empty() && FailureText(report.back(), language));
    if (!o.refused) {
        // A box no unit reads gives no result (the valve computed a Kv of 0 from a flow unit of
        // "20000"), nor does a valve larger than its pipe.
        if (s.slips.count(Slip::UnitBoxText))
            o.problem = "computed from a unit box that no unit reads";
        else if (s.slips.count(Slip::ValveBiggerThanPipe))
            o.problem = "computed with a valve larger than its pipe";
        return o;
    }
    const int reason = static_cast<int>(report.size()) - 2;
    const std::string line = reason >= 0 ? report[reason] : std::string();
    o.reason = ReasonOf(line, language);
    if (line.empty() || o.reason == 0) {
        o.bare = true;
        o.problem = "no reason above the failure line (\"" + line + "\")";
    } else if (ColourOfLine(reason) != clRed) {
        o.bare = true;
        o.problem = "the reason is not red: " + line;
    } else if (NamesBothOutletConditions(line)) {
        o.problem = "the outlet-pressure reason names both of its conditions: " + line;
    } else if (MediumCode == kMediumWetSteam && o.reason == static_cast<int>(RefusalReason::NoSaturatedState) &&
               line.find("22064") == std::string::npos) {
        o.problem = "saturated steam's reason names neither its pressure nor 22 064 kPa: " + line;
    }
    return o;
}

// The red lines of the report window.
int RedLines() {
    const TRichEdit& window = Form1().RichEdit1;
    int red = 0;
    for (int line = 0; line < window.LineCount(); ++line)
        red += ReportAttributesAt(window, LineStartPosition(window, line)).Color == clRed ? 1 : 0;
    return red;
}

// The compensation table's Run after a Run that computed: a table, or a red line that says why
// there is none, in the report window or as the table page's error line.
std::string JudgeTable() {
    const int red = RedLines();
    Click("Densitet1");
    Click("Label2");
    const TLabel& errorLine = Form1().PTmaxerror;
    const bool said = RedLines() > red || (Shown(&errorLine) && errorLine.Color() == clRed &&
                                           ReasonOf(errorLine.Caption(), LanguageLetter) > 0);
    if (DensityTableReady || said) return "";
    return "the table's Run made no table and said nothing";
}

int FromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : otherwise;
}

bool InShare(int session, int n) { return n <= 1 || ((static_cast<unsigned>(session) * 2654435761u) >> 13) % n == 0; }

// The census of the refusals without their reason: by page, and by what the run's guard caught.
struct Census {
    std::map<std::string, int> refusals, bare, byReason;
    std::map<std::string, std::pair<int, std::string>> byCause;  // count and the first session

    void Add(const Session& s, const Outcome& o) {
        if (!o.refused) return;
        ++refusals[s.page->name];
        if (o.reason > 0) {
            const std::string text = refusal_text::RefusalText(static_cast<RefusalReason>(o.reason))->en;
            ++byReason[std::string(s.page->name) + " | " + text.substr(0, 70)];
            if (std::getenv("TUBALYX_REFUSAL_CENSUS_LIST"))
                std::printf("reason %d | %s | %s | %s\n", s.number, s.page->name, text.substr(0, 50).c_str(),
                            LastRunGuardMessage().c_str());
        }
        if (!o.bare) return;
        ++bare[s.page->name];
        auto& [count, first] = byCause[std::string(s.page->name) + " | " + LastRunGuardMessage()];
        if (count++ == 0) first = std::to_string(s.number) + ": " + s.steps;
        if (std::getenv("TUBALYX_REFUSAL_CENSUS_LIST"))
            std::printf("bare %d | %s | %s\n", s.number, s.page->name, LastRunGuardMessage().c_str());
    }

    void Print(int sessions) const {
        int all = 0, without = 0;
        for (const auto& [page, n] : refusals) all += n;
        for (const auto& [page, n] : bare) without += n;
        std::printf("refusal census: %d sessions, %d refused, %d of them without their reason\n", sessions, all,
                    without);
        for (const auto& [page, n] : refusals) {
            const auto b = bare.find(page);
            std::printf("  %-22s %6d refused %6d bare\n", page.c_str(), n, b == bare.end() ? 0 : b->second);
        }
        std::printf("by reason:\n");
        for (const auto& [reason, n] : byReason) std::printf("  %5d  %s\n", n, reason.c_str());
        std::printf("without a reason, by what reached the guard:\n");
        for (const auto& [cause, entry] : byCause)
            std::printf("  %5d  %s\n         e.g. %s\n", entry.first, cause.c_str(), entry.second.c_str());
    }
};

TEST(RefusalSweep, EveryFailureLineHasItsRedReasonAboveItInTheRunsLanguage) {
    const int sessions = FromEnvironment("TUBALYX_REFUSAL_SWEEP_RUNS", kSessions);
    const int every = std::max(1, FromEnvironment("TUBALYX_SWEEP_EVERY", 1));
    const int only = FromEnvironment("TUBALYX_REFUSAL_SWEEP_RUN", -1);
    const bool census = FromEnvironment("TUBALYX_REFUSAL_CENSUS", 0) != 0;
    Census counts;
    int runs = 0, refused = 0, faults = 0;
    for (int i = only >= 0 ? only : 0; i < (only >= 0 ? only + 1 : sessions); ++i) {
        if (only < 0 && !InShare(i, every)) continue;
        const Session s = SessionDriver(i).Drive();
        Click("Runbutton");
        ++runs;
        Outcome o = Judge(s);
        refused += o.refused ? 1 : 0;
        if (only >= 0) {
            std::printf("session %d: %s\n", i, s.steps.c_str());
            for (const std::string& line : NewestReport()) std::printf("  %s\n", line.c_str());
            std::printf("guard: %s\n", LastRunGuardMessage().c_str());
        }
        if (s.tablePage && !o.refused && o.problem.empty()) o.problem = JudgeTable();
        counts.Add(s, o);
        if (census || o.problem.empty()) continue;
        ADD_FAILURE() << "session " << i << " (" << s.page->name << "): " << o.problem << "\n  steps: " << s.steps
                      << "\n  guard: " << LastRunGuardMessage();
        if (++faults >= 20) break;  // the first few say enough
    }
    SetDecimalSeparator('.');
    std::printf("refusal sweep: %d sessions, %d refused\n", runs, refused);
    if (census) counts.Print(runs);
    EXPECT_GE(runs, only >= 0 ? 1 : sessions / every / 2);
}

}  // namespace
}  // namespace tubalyx::sweep
