// Every check that refuses a Run says why: one duty per check, made from the started window on its
// page, ends in its failure line under one red line that names the quantity and the limit it
// broke, with its numbers, in the user's language. The builds before wrote the failure line alone
// ("INPUT ERROR!!!", "NOTE! INPUT FALSE/FLOW TO BIG!") under the inputs as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "forms/rich_edit.h"
#include "numerics/refusal.h"
#include "numerics/text_utils.h"
#include "reports/report_window.h"
#include "state/report_state.h"
#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"
#include "texts/language_text.h"
#include "texts/message_texts.h"
#include "texts/refusal_texts.h"
#include "ui/calculation_file.h"

namespace tubalyx::sweep {
namespace {

struct Duty {
    std::string steps;  // after the language, before "Runbutton"
    RefusalReason reason;
    std::string english;  // the reason's line
    std::vector<SlowLineFitting> fittings = {};
    // A record of the window's calculation file put in before the run ("L tempsort=Q"): a file
    // loaded with a caption the menus never write.
    std::string loaded = {};
};

// clang-format off
const std::string kDpSolve = "Strypel LUF Differenstryck1 dkallmm=100 temp=20 tempmin=20 abstryckantal=100 abstryckmaxantal=1000 maxflowsort>tonh maxflowantal=9";
const std::string kRestriction = " Dstorkallmm=25 maxflowantal=30 difftryckmaxantal=5";
const std::string kBoreOfNoRestriction = "no bore smaller than the tube passes the flow at this drop";
// A gas line in 100 m of DN 100 (k 0.05 mm), as the census of the page makes it: the medium, its
// humidity's kind and value, degC, kPa and kg/h.
std::string Census(const std::string& gas, const std::string& t, const std::string& p, const std::string& flow) {
    return "Tryckf " + gas + " maxflowsort>kgh temp=" + t + " abstryckantal=" + p + " maxflowantal=" + flow +
           " matstrack=100 Dstorkallmm=100 Dstorrahetmm=0.05";
}
const std::vector<SlowLineFitting> kValveOfNoNumber = {{1, "Ventilvalbartkv1", {{6, "abc"}, {3, "1"}}}};
// A line valve (Kv 10, FL 0.9) of the given diameter (mm), in DN 50.
std::vector<SlowLineFitting> LineValve(const char* diameter) {
    return {{1, "Ventilvalbartkv1", {{6, "10"}, {7, "0.9"}, {8, diameter}}}};
}
const std::string kAirValve = "Ventiler1 LUF abstryckantal=700 difftryckmaxantal=300 Dstorkallmm=25 maxflowsort>tonh";
const std::string kWaterLine = "Tryckf VAT abstryckantal=500 maxflowantal=3 matstrack=100 Dstorkallmm=50";
std::string NoUnit(const std::string& text, const std::string& box) {
    return "no unit reads the text \"" + text + "\" in the " + box + " box";
}
const std::string kNoMediumState = "the medium's tables and equations give no state at this pressure and temperature";
const std::string kTemperatureQ = "L tempsort=Q", kLengthYard = "L dstorkallsort=yard";
const Duty kDuties[] = {
    // The device page: its inputs, the dp it solves for, the medium at the operating state.
    {"Strypel VAT abstryckantal=500 difftryckmaxantal=600", RefusalReason::DpAtOrAbovePressure,
     "differential pressure (600.00 kPa) at or above the pressure before the device (500.00 kPa)"},
    {kDpSolve, RefusalReason::DpAtOrAbovePressure,
     "differential pressure (111.56 kPa) at or above the pressure before the device (100.00 kPa)"},
    {"Strypel GAS qbgsort=2000", RefusalReason::NoViscosityUnit, "no unit reads the text \"2000\" in the viscosity box"},
    {"Strypel GAS qbgsort=kPa", RefusalReason::NotAViscosityUnit, "the unit \"kPa\" in the viscosity box is no viscosity unit"},
    {"Strypel abstrycksort=xyz", RefusalReason::NoPressureUnit, "no unit reads the text \"xyz\" in the pressure box"},
    {"Strypel abstrycksort=m/s", RefusalReason::NotAPressureUnit, "the unit \"m/s\" in a pressure's box is no pressure unit"},
    {"Strypel maxflowsort=kPa", RefusalReason::NotAFlowUnit, "the unit \"kPa\" in the flow's box is no flow unit"},
    {"Strypel abstryckantal=0", RefusalReason::PressureNotAboveZero, "absolute pressure (0.0000 kPa) at or below 0"},
    {"Strypel temp=-300", RefusalReason::TemperatureBelowAbsoluteZero, "temperature (-300.0 C) below absolute zero"},
    {"Strypel tempmin=-274", RefusalReason::TemperatureBelowAbsoluteZero, "temperature (-274.0 C) below absolute zero"},
    {"Strypel Dstorkallmm=0", RefusalReason::PipeDiameterNotAboveZero, "pipe diameter (0.0000 mm) at or below 0"},
    {"Strypel Differenstryck1 dkallmm=-1", RefusalReason::BoreNotAboveZero, "bore diameter (-1.000 mm) at or below 0"},
    {"Strypel maxflowantal=-3", RefusalReason::FlowBelowZero, "flow below 0"},
    {"Strypel minflowantal=-1", RefusalReason::MinFlowBelowZero, "minimum flow below 0"},
    {"Strypel abstryckantal=500 abstryckmaxantal=200", RefusalReason::PressureRangeReversed,
     "lowest pressure of the range (500.00 kPa) above its highest (200.00 kPa)"},
    {"Strypel maxflowantal=abc", RefusalReason::TextIsNoNumber, "the text \"abc\" is no number"},
    {"Strypel Kortventuri1 abstrycksort>kPa abstryckantal=1e15 abstryckmaxantal=1e15", RefusalReason::OperatingRangeUnsettled,
     "the search over the operating range does not settle"},
    // The thermodynamics page.
    {"Termodynamik GAS qbgsort=2000", RefusalReason::NoViscosityUnit, "no unit reads the text \"2000\" in the viscosity box"},
    {"Termodynamik AR abstrycktext temp=20", RefusalReason::NoSaturatedState,
     "no saturated state at this pressure or temperature: beyond the medium's triple or critical point"},
    {"Termodynamik LUF relabsspecfukt=-5", RefusalReason::HumidityNoGasHolds, "a humidity no gas can hold"},
    {"Termodynamik VAT temp=6070", RefusalReason::NoMediumState,
     "the medium's tables and equations give no state at this pressure and temperature"},
    {"Termodynamik GAS cpbg=185 cvbg=1850", RefusalReason::CpNotAboveCv, "cp of the gas (185.00) not above its cv (1850.0)"},
    {"Termodynamik GAS krittempbg=0 molekylviktbg=0", RefusalReason::GasConstantsMissing,
     "the gas needs its critical temperature and molar mass"},
    {"Termodynamik IGAS Z1bg=0", RefusalReason::CompressibilityRatioZero, "the compressibility ratio Z1/Zn is 0"},
    {"Termodynamik G ViktVolprocGrid@2,2=150", RefusalReason::CompositionShareOutside, "a share of the composition outside 0 to 100 %"},
    // The valve and restriction-orifice page: nitrogen and oxygen liquid below atmospheric
    // pressure, liquid hydrogen at 58 m/s in DN 50.
    {"Ventiler1 Ventilkallmm=0", RefusalReason::ValveDiameterNotAboveZero, "valve diameter (0.0000 mm) at or below 0"},
    {"Ventiler1 difftryckmaxantal=200", RefusalReason::OutletPressureNotBelowInlet,
     "outlet pressure (200.00 kPa) not below the inlet pressure (101.33 kPa)"},
    {"Ventiler1 fl=1.5", RefusalReason::RecoveryFactorOutside, "pressure recovery factor FL (1.5000) outside 0 to 1"},
    {"Ventiler1 LUF temp=150 maxflowantal=300", RefusalReason::PipeFlowAtSpeedOfSound,
     "flow speed in the pipe (3180.6 m/s) at or above the gas's speed of sound (412.42 m/s)"},
    {"RestrictionOrifice1 N2 abstrycktext abstrycktext temp=-200" + kRestriction, RefusalReason::NoBorePassesFlow, kBoreOfNoRestriction},
    {"RestrictionOrifice1 O2 temp=-190 abstryckantal=80" + kRestriction, RefusalReason::NoBorePassesFlow, kBoreOfNoRestriction},
    {"RestrictionOrifice1 H2 temp=-253 abstryckantal=500 Dstorkallmm=50 maxflowsort>ms1 maxflowantal=58 difftryckmaxantal=495",
     RefusalReason::NoBorePassesFlow, kBoreOfNoRestriction},
    // The line pages.
    {"Tryckf N2 temp=-180 abstryckantal=587.0 Dstorkallmm=50 matstrack=100 maxflowantal=20", RefusalReason::LiquidAtVapourPressure,
     "the liquid falls to its vapour pressure (467.81 kPa) at 99.87 m"},
    {"Tryckf LUF maxflowsort>kgh temp=20 abstryckantal=600 matstrack=150 Dstorkallmm=50 Dstorrahetmm=0.05 maxflowantal=1875.3",
     RefusalReason::LineChokes,
     "the gas reaches its speed of sound at 141.12 m: from this inlet state the line passes at most 1821.5 kg/h (1875.3 kg/h "
     "typed)"},
    // The user's liquid with no vapour pressure typed falls to zero pressure (water boils first).
    {"Tryckf LIQ rbg=1000 abstryckantal=200 Dstorkallmm=50 matstrack=1000 maxflowantal=100", RefusalReason::LinePressureAtZero,
     "the pressure in the line falls to 0 before 1000.0 m"},
    {"Tryckf maxflowantal=0", RefusalReason::FlowOfZero, "no flow, which the calculation divides by"},
    {"Tryckf matstrack=-5", RefusalReason::LengthBelowZero, "length (-5.000 m) below 0"},
    // The pressure behind a widening above the stagnation pressure of the flow into it
    // (SectionAboveStagnation) came of a narrowed pipe's gas beyond its speed of sound: such a gas
    // now chokes in that pipe, and no line is known to reach the check. A line that chokes names
    // where alone (LineReachesSound) where its search finds no flow it passes within its bound: on
    // every line tried it finds one.
    {Census("G Relfukt relabsspecfukt=100", "362.5", "23750", "370000"), RefusalReason::NextStretchChokes,
     "the flow chokes in the stretch after 20.000 m", kConeExpansionTee},
    {Census("G", "-100", "10000", "3000"), RefusalReason::WalkUnsettled, "the walk does not settle within its bound"},
    {Census("G Relfukt relabsspecfukt=100", "-150", "5000", "300000"), RefusalReason::SectionImpassable,
     "the flow cannot pass a change of section", kConeExpansionTee},
    {Census("G Relfukt relabsspecfukt=100", "-150", "5000", "370000"), RefusalReason::SectionStateUnsettled,
     "the state behind a change of section does not settle", kConeExpansionTee},
    {"Tryckf abstryckantal=500 maxflowantal=3 matstrack=100", RefusalReason::ValveCellNoNumber,
     "a valve's cell in the fittings' grid holds \"abc\", no number", kValveOfNoNumber},
    {"flow LUF temp=800 abstryckantal=1000 maxflowantal=300", RefusalReason::LineAtSpeedOfSound,
     "flow speed in the line (819.56 m/s) reaches the gas's speed of sound (657.69 m/s)"},
    // A unit box whose text no unit reads, each on every page that reads it. One Tab too many puts
    // the flow into its unit box: the valve (air 700 -> 600 kPa in DN 100, 6 t/h) printed Kv 0.0000
    // and "NON CRITICAL FLOW", the flow page a speed of 0 m/s, the device and restriction-orifice
    // pages failed bare, the line page named no flow.
    {"Ventiler1 LUF abstryckantal=700 difftryckmaxantal=600 Dstorkallmm=100 maxflowsort>tonh maxflowantal=6 maxflowsort=20000",
     RefusalReason::NoFlowUnit, NoUnit("20000", "flow")},
    {"RestrictionOrifice1 maxflowsort=50", RefusalReason::NoFlowUnit, NoUnit("50", "flow")},
    {"RestrictionOrifice1 Flde1 maxflowsort=50", RefusalReason::NoFlowUnit, NoUnit("50", "flow")},
    {"Strypel maxflowsort=50", RefusalReason::NoFlowUnit, NoUnit("50", "flow")},
    {"Strypel Flde1 maxflowsort=50", RefusalReason::NoFlowUnit, NoUnit("50", "flow")},
    {"Commersialflowmeters1 maxflowsort=50", RefusalReason::NoFlowUnit, NoUnit("50", "flow")},
    // A volume meter's solved flow shows its output unit; the flow's own box, hidden, is read.
    {"Commersialflowmeters1 Strypbertyp Flde1 strypsort strypsort", RefusalReason::NoFlowUnit, NoUnit("50", "flow"), {},
     "E maxflowsort=50"},
    {"Tryckf maxflowsort=50", RefusalReason::NoFlowUnit, NoUnit("50", "flow")},
    {"flow maxflowsort=50", RefusalReason::NoFlowUnit, NoUnit("50", "flow")},
    {"Termodynamik abstrycksort=xyz", RefusalReason::NoPressureUnit, NoUnit("xyz", "pressure")},
    {"Ventiler1 abstrycksort=xyz", RefusalReason::NoPressureUnit, NoUnit("xyz", "pressure")},
    {"RestrictionOrifice1 abstrycksort=xyz", RefusalReason::NoPressureUnit, NoUnit("xyz", "pressure")},
    {"Tryckf abstrycksort=xyz", RefusalReason::NoPressureUnit, NoUnit("xyz", "pressure")},
    {"flow abstrycksort=xyz", RefusalReason::NoPressureUnit, NoUnit("xyz", "pressure")},
    {"Strypel difftryckmaxsort=abc", RefusalReason::NoDpUnit, NoUnit("abc", "differential pressure")},
    {"Strypel Differenstryck1 difftryckmaxsort=abc", RefusalReason::NoDpUnit, NoUnit("abc", "differential pressure")},
    {"Ventiler1 difftryckmaxsort=abc", RefusalReason::NoOutletPressureUnit, NoUnit("abc", "outlet pressure")},
    {"RestrictionOrifice1 difftryckmaxsort=abc", RefusalReason::NoOutletPressureUnit, NoUnit("abc", "outlet pressure")},
    {"Strypel Optimalkonstruktion1 difftryckmaxmaxgrsort=abc", RefusalReason::NoDpUpperLimitUnit,
     "no unit reads the text \"abc\" in the box of the upper dp limit"},
    {"Strypel Optimalkonstruktion1 difftryckmaxmingrsort=abc", RefusalReason::NoDpLowerLimitUnit,
     "no unit reads the text \"abc\" in the box of the lower dp limit"},
    {"Strypel Tryckfrlust1 tryckforlmaxsort=abc", RefusalReason::NoPressureLossUnit, NoUnit("abc", "pressure loss")},
    {"Ventiler1 LIQ angtrycksort=abc", RefusalReason::NoVapourPressureUnit, NoUnit("abc", "vapour pressure")},
    {"RestrictionOrifice1 LIQ krittrycksort=abc", RefusalReason::NoCriticalPressureUnit, NoUnit("abc", "critical pressure")},
    {"Ventiler1 GAS qbgsort=abc", RefusalReason::NoViscosityUnit, NoUnit("abc", "viscosity")},
    {"Tryckf LIQ qbgsort=abc", RefusalReason::NoViscosityUnit, NoUnit("abc", "viscosity")},
    {"flow IGAS qbgsort=abc", RefusalReason::NoViscosityUnit, NoUnit("abc", "viscosity")},
    {"Termodynamik Olja q40bgsort=abc", RefusalReason::NoViscosityUnit, NoUnit("abc", "viscosity")},
    {"Strypel Olja q40bgsort=abc", RefusalReason::NoViscosityUnit, NoUnit("abc", "viscosity")},
    // The temperature's and the diameters' units are the captions their menus write; a file loaded
    // with another computed from the temperature of the run before, and read the diameters as inches.
    {"Termodynamik", RefusalReason::NoTemperatureUnit, NoUnit("Q", "temperature"), {}, kTemperatureQ},
    {"Strypel", RefusalReason::NoTemperatureUnit, NoUnit("Q", "temperature"), {}, kTemperatureQ},
    {"Ventiler1", RefusalReason::NoTemperatureUnit, NoUnit("Q", "temperature"), {}, kTemperatureQ},
    {"RestrictionOrifice1", RefusalReason::NoTemperatureUnit, NoUnit("Q", "temperature"), {}, kTemperatureQ},
    {"Tryckf", RefusalReason::NoTemperatureUnit, NoUnit("Q", "temperature"), {}, kTemperatureQ},
    {"flow", RefusalReason::NoTemperatureUnit, NoUnit("Q", "temperature"), {}, kTemperatureQ},
    {"Strypel", RefusalReason::NoLengthUnit, NoUnit("yard", "diameters' unit"), {}, kLengthYard},
    {"Ventiler1", RefusalReason::NoLengthUnit, NoUnit("yard", "diameters' unit"), {}, kLengthYard},
    {"RestrictionOrifice1", RefusalReason::NoLengthUnit, NoUnit("yard", "diameters' unit"), {}, kLengthYard},
    {"Tryckf", RefusalReason::NoLengthUnit, NoUnit("yard", "diameters' unit"), {}, kLengthYard},
    {"flow", RefusalReason::NoLengthUnit, NoUnit("yard", "diameters' unit"), {}, kLengthYard},
    // The temperature unit switched to K with "20" still in the box: a humid gas's vapour and an
    // oil's viscosity have no state at 20 K (their equations failed bare).
    {"Strypel relabsspecfukt=50 tempsort>K1", RefusalReason::NoMediumState, kNoMediumState},
    {"Ventiler1 LUF relabsspecfukt=50 tempsort>K1", RefusalReason::NoMediumState, kNoMediumState},
    {"Termodynamik Olja tempsort>K1", RefusalReason::NoMediumState, kNoMediumState},
    {"Tryckf Olja tempsort>K1", RefusalReason::NoMediumState, kNoMediumState},
    // The reasons name their figures, the outlet check the one condition that failed.
    {"Termodynamik MNG abstryckantal=30000", RefusalReason::SaturatedSteamAboveCriticalPressure,
     "no saturated steam at 30000 kPa: above water's critical pressure (22064 kPa)"},
    {"Strypel MNG abstryckantal=22065", RefusalReason::SaturatedSteamAboveCriticalPressure,
     "no saturated steam at 22065 kPa: above water's critical pressure (22064 kPa)"},
    {"Ventiler1 difftryckmaxantal=-5", RefusalReason::OutletPressureNotAboveZero, "outlet pressure (-5.000 kPa) at or below 0"},
    // A valve wider than its pipe (the piping factors took the root of a negative number), on the
    // valve page and as a fitting of a line; a restriction orifice's bore at the pipe's size.
    {kAirValve + " maxflowantal=6", RefusalReason::ValveWiderThanPipe,
     "valve diameter (200.00 mm) above the pipe diameter (25.000 mm)"},
    {kAirValve + " maxflowantal=3 Ventilkallmm=25.001", RefusalReason::ValveWiderThanPipe,
     "valve diameter (25.001 mm) above the pipe diameter (25.000 mm)"},
    {kWaterLine, RefusalReason::ValveWiderThanPipe, "valve diameter (50.001 mm) above the pipe diameter (50.000 mm)",
     LineValve("50.001")},
    {"RestrictionOrifice1 VAT Flde1 dkallmm=200", RefusalReason::BoreNotBelowPipe,
     "bore diameter (200.00 mm) not below the pipe diameter (200.00 mm)"},
};
// clang-format on

constexpr char kLanguages[] = {'E', 'D', 'S'};
const char* LanguageItem(char language) {
    return language == 'E' ? "English" : language == 'D' ? "Deutsch" : "Svenska";
}

std::string RegexOf(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// The figures an English reason line gives, read against its text: what stands where the text
// has "{1}" to "{3}".
std::vector<std::string> FiguresOf(const std::string& line, const std::string& text) {
    std::string pattern = RegexOf(text);
    std::vector<int> order;
    for (std::size_t at = 0; (at = pattern.find("\\{", at)) != std::string::npos;) {
        order.push_back(pattern[at + 2] - '1');
        pattern.replace(at, 5, "(.+)");
    }
    std::smatch m;
    std::vector<std::string> figures(order.size());
    if (!std::regex_match(line, m, std::regex(pattern))) return {};
    for (std::size_t i = 0; i < order.size(); ++i) figures[order[i]] = m[i + 1];
    return figures;
}

std::string Filled(std::string text, const std::vector<std::string>& figures) {
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const std::string mark = "{" + std::to_string(i + 1) + "}";
        if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), figures[i]);
    }
    return text;
}

bool FailureLine(const std::string& line, char language) {
    for (const LangText& text : {message_text::InputError, message_text::FlowTooBig})
        if (line == TextOf(text, language)) return true;
    return false;
}

// The window's calculation file with the record of the same key put in, loaded.
void LoadWith(const std::string& record) {
    std::string text = CalculationDataText();
    const std::string key = "\n" + record.substr(0, record.find('=') + 1);
    const std::size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos) << record;
    text.replace(at + 1, text.find('\n', at + 1) - at - 1, record);
    ASSERT_EQ(ApplyCalculationDataText(text), CalculationDataResult::Loaded) << record;
}

std::vector<std::string> RunOf(const Duty& d, char language) {
    Start();
    Steps(std::string(LanguageItem(language)) + " " + d.steps);
    EXPECT_TRUE(PlaceFittings(d.fittings)) << d.steps;
    if (!d.loaded.empty()) LoadWith(d.loaded);
    Click("Runbutton");
    return NewestReport();
}

class RefusalReasons : public ::testing::Test {
protected:
    void TearDown() override { Start(); }
};

TEST_F(RefusalReasons, EveryCheckWritesItsReasonInRedAboveTheFailureLineInEachLanguage) {
    for (const Duty& d : kDuties) {
        const LangText* text = refusal_text::RefusalText(d.reason);
        ASSERT_NE(text, nullptr) << d.steps;
        const std::vector<std::string> figures = FiguresOf(d.english, text->en);
        for (const char language : kLanguages) {
            const std::vector<std::string> report = RunOf(d, language);
            ASSERT_GE(report.size(), 2u) << d.steps;
            const std::size_t reason = report.size() - 2;
            EXPECT_TRUE(FailureLine(report.back(), language)) << language << " " << d.steps << ": " << report.back();
            const std::string expected = language == 'E' ? d.english : Filled(TextOf(*text, language), figures);
            EXPECT_EQ(report[reason], expected) << language << " " << d.steps;
            const TRichEdit& newest = Form1().RichEdit4;
            const TTextAttributes line =
                ReportAttributesAt(newest, LineStartPosition(newest, static_cast<int>(reason)));
            EXPECT_EQ(line.Color, clRed) << language << " " << d.steps;
            // Shown whole: no wider than 63 characters at the failure line's size.
            const int failureSize =
                ReportAttributesAt(newest, LineStartPosition(newest, static_cast<int>(reason) + 1)).Size;
            EXPECT_LE(line.Size * Utf8Length(report[reason]), 63 * failureSize) << language << " " << d.steps;
        }
    }
}

// A refused Run stands first in the window, the reports before it below it as they were: a
// refusal of the device page's inputs, of a walk and of the restriction orifice's bore search.
TEST_F(RefusalReasons, TheReportsBeforeARefusedRunStay) {
    for (const RefusalReason reason :
         {RefusalReason::DpAtOrAbovePressure, RefusalReason::LiquidAtVapourPressure, RefusalReason::NoBorePassesFlow}) {
        const Duty& d = *std::find_if(std::begin(kDuties), std::end(kDuties),
                                      [&](const Duty& duty) { return duty.reason == reason; });
        Start();
        Steps("English Strypel VAT Runbutton");
        std::vector<std::string> earlier;
        for (int i = 0; i < Form1().RichEdit1.LineCount(); ++i) earlier.push_back(Form1().RichEdit1.Line(i));
        ASSERT_FALSE(FailureLine(earlier.back(), 'E')) << d.steps;
        Steps(d.steps);
        ASSERT_TRUE(PlaceFittings(d.fittings)) << d.steps;
        Click("Runbutton");
        ASSERT_EQ(NewestReport()[NewestReport().size() - 2], d.english);
        std::vector<std::string> below;
        for (int i = NewestReportLineCount + 1; i < Form1().RichEdit1.LineCount(); ++i)
            below.push_back(Form1().RichEdit1.Line(i));
        EXPECT_EQ(Form1().RichEdit1.Line(NewestReportLineCount), "") << d.steps;
        EXPECT_EQ(below, earlier) << d.steps;
    }
}

// Just inside each check a possible duty computes, as it did: a valve as wide as its pipe (air 700
// -> 300 kPa, 3 t/h in DN 25), its FLP its FL and Fp 1, its Kv that of the gas equation of
// IEC 60534-2-1 with no piping factors, C = 54.5 W / FLP / P1 / sqrt(rho / 1.293) sqrt(P1 /
// 1.01325) over Y = y - 0.148 y^3, y = 1.63 / FLP sqrt(dp / P1), Kv = C / 1.16 (W t/h, bar, the
// printed density); a line's valve as wide as the line; a restriction orifice's bore a tenth of a
// millimetre inside its pipe (water); saturated steam at water's critical pressure.
TEST_F(RefusalReasons, JustInsideTheChecksTheDutyComputes) {
    const std::string kv = "Flow factor Kv__________________________________()= ";
    const std::string flp = "Valve reduct. critical flow factor Flp/(Cfr)______= ";
    const std::string fp = "Valve reduction factor (R)______________________()= ";
    const std::string density = "Density____________________________________(kg/m3)= ";
    for (const double fl : {1.0, 0.9}) {
        Start();
        Steps("English " + kAirValve + " maxflowantal=3 Ventilkallmm=25 fl=" + std::to_string(fl));
        Click("Runbutton");
        const std::vector<std::string> report = NewestReport();
        ASSERT_FALSE(FailureLine(report.back(), 'E')) << fl << ": " << report.back();
        EXPECT_EQ(PrintedAfter(report, flp).value, fl);
        EXPECT_EQ(PrintedAfter(report, fp).value, 1.0);
        const double p1 = 7, dp = 4, w = 3, rho = ReportNumber(report, density);
        const double y = 1.63 / fl * std::sqrt(dp / p1);
        const double c =
            54.5 * w / fl / p1 / std::sqrt(rho / 1.293) * std::sqrt(p1 / 1.01325) / (y - 0.148 * y * y * y);
        const PrintedValue printed = PrintedAfter(report, kv);
        EXPECT_NEAR(printed.value, c / 1.16, printed.half + 1e-5 * printed.value) << fl;
    }
    const struct {
        std::string steps;
        std::vector<SlowLineFitting> fittings;
        std::string printed;
    } inside[] = {
        {kWaterLine, LineValve("50"), "Outletpress. (BarA)="},
        {"RestrictionOrifice1 VAT Flde1 dkallmm=199.9", {}, "Flow_____________________________________(ton/h)= "},
        {"Termodynamik MNG abstryckantal=22064", {}, density},
    };
    for (const auto& d : inside) {
        Start();
        Steps("English " + d.steps);
        ASSERT_TRUE(PlaceFittings(d.fittings)) << d.steps;
        Click("Runbutton");
        const std::vector<std::string> report = NewestReport();
        EXPECT_FALSE(FailureLine(report.back(), 'E')) << d.steps << ": " << report.back();
        EXPECT_TRUE(Holds(report, d.printed)) << d.steps;
    }
}

// The compensation table's "Run" makes no table of a liquid other than water (liquid propane,
// nitrogen taken as its liquid, the user's liquid): its error line says why in red, in the user's
// language, where the builds before turned the "Run" label red alone; the next Run's page puts
// the request back. Water and a gas get their table.
TEST_F(RefusalReasons, TheCompensationTablePageSaysWhyALiquidHasNoTable) {
    const std::string error = "Maximal real calculation error= ";
    for (const char* liquid : {"Propanvtska1 abstryckantal=1000",
                               "N2 temp=-200 tempmin=-200 abstryckantal=1000 abstryckmaxantal=1000", "LIQ"}) {
        for (const char language : kLanguages) {
            Start();
            Steps(std::string(LanguageItem(language)) + " Strypel " + liquid + " Runbutton");
            ASSERT_FALSE(FailureLine(NewestReport().back(), language)) << liquid;
            Click("Label2");
            const TLabel& line = Form1().PTmaxerror;
            EXPECT_EQ(line.Caption(), TextOf(refusal_text::NoCompensationTableOfLiquid, language))
                << liquid << language;
            EXPECT_EQ(line.Color(), clRed) << liquid << language;
            EXPECT_TRUE(line.Visible()) << liquid << language;
            EXPECT_EQ(Form1().Label2.Color(), clRed) << liquid << language;
            Click("Runbutton");
            EXPECT_NE(line.Color(), clRed) << liquid << language;
            EXPECT_NE(line.Caption(), TextOf(refusal_text::NoCompensationTableOfLiquid, language)) << liquid;
        }
    }
    for (const char* medium : {"VAT", "LUF"}) {
        Start();
        Steps(std::string("English Strypel ") + medium + " Runbutton Label2");
        EXPECT_TRUE(Form1().PTmaxerror.Caption().starts_with(error)) << medium << ": " << Form1().PTmaxerror.Caption();
        EXPECT_NE(Form1().PTmaxerror.Color(), clRed) << medium;
        EXPECT_EQ(Form1().Label2.Color(), clYellow) << medium;
    }
}

}  // namespace
}  // namespace tubalyx::sweep
