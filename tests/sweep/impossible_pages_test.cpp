// The pages the sweep of impossible states had not reached, driven from the started window: the
// uncertainty budget, the compensation table, the restriction orifice, the optimal design, the
// commercial meters and the big report's speed lines. They printed uncertainties of 3.8E5 %,
// saturated steam above water's critical point, gases at twenty times their speed of sound, a
// bore passing a fifth of its flow, one steel with two expansions. Each report now ends in its
// page's failure line or prints only possible numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "media/medium_identification.h"
#include "media/possible_state.h"
#include "numerics/number_text.h"
#include "state/grid_rows.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/selections.h"
#include "support/hand_meters.h"
#include "sweep/window_driving.h"

namespace tubalyx::sweep {
namespace {

constexpr const char* kInputError = "INPUT ERROR!!!";
constexpr const char* kOutsideTables = "PRESSURE/TEMPERATURE OUTSIDE TABLELIMITS!: ";
constexpr double kWaterCriticalKPa = 22064.0;

bool Shown(const TControl* c) { return !c || (c->Visible() && Shown(c->Parent())); }

std::vector<std::string> ReportAfter(const std::string& steps) {
    Start();
    Steps("English " + steps);
    return NewestReport();
}

double ValueOf(const std::vector<std::string>& report, const std::string& label) {
    for (const std::string& line : report)
        if (line.starts_with(label) && line.find("= ") != std::string::npos)
            return StrToFloatSafe(line.substr(line.rfind("= ") + 2));
    return std::nan("");
}

// The budget's rows: the source rows above the first total, the bias rows among them (the
// calculation error, the density error and the errors typed in per point) and the first total.
int FirstTotalRow() { return MediumCode == kMediumNaturalGas ? 26 : 21; }
bool BiasRow(int row) { return row == 2 || row == kDensityErrorRow || row == FirstTotalRow() - 2; }
// Row 5 is the transmitter's answer; row 18 shows the humidity effect of the first point only.
bool SourceRow(int row) {
    return row != kSquareRootRow && row != kHumidityRow && Form1().Felsimulgrid.RowHeight(row) > 0;
}
double BudgetCell(int col, int row) { return StrToFloatSafe(Form1().Felsimulgrid.Cell(col, row)); }

// The first pressure the report states: its output line, else its input listing (in kPa).
double ReportedPressureKPa(const std::vector<std::string>& report) {
    for (const char* label : {"Static Pressure___", "Static Absolute Pressure?"})
        for (const std::string& line : report)
            if (line.starts_with(label) && line.find("(kPa)") != std::string::npos) {
                const std::string::size_type result = line.rfind("= ");
                return StrToFloatSafe(line.substr(result != std::string::npos ? result + 2 : line.rfind(')') + 1));
            }
    return std::nan("");
}

// A budget that gave its totals: each finite and not below the largest random source of its
// column (their root sum of squares holds each of them, the bias adds its size), however large;
// its sensitivities were taken at the pressure the report states. (A total above 100 % is a
// budget's honest answer: a transmitter error of a span many times the dp at the lowest flow.)
std::string BudgetFault(const std::vector<std::string>& report) {
    const TStringGrid& budget = Form1().Felsimulgrid;
    const int total = FirstTotalRow();
    if (Form1().Felsimulrubrik.Caption() != "        Run        " || budget.Cell(2, total).empty()) return "";
    for (int col = 2; col <= 11; ++col) {
        const double t = BudgetCell(col, total);
        if (!(std::isfinite(t) && t >= 0)) return "a total of " + budget.Cell(col, total) + " %";
        for (int row = 1; row < total; ++row) {
            if (!SourceRow(row) || BiasRow(row)) continue;
            // Both are printed with three digits.
            if (std::fabs(BudgetCell(col, row)) > 1.01 * t + 0.01)
                return "a total of " + budget.Cell(col, total) + " % below its source " + budget.Cell(col, row);
        }
    }
    const double stated = ReportedPressureKPa(report);
    if (!std::isnan(stated) && !(std::fabs(OperatingPressure / 1000 / stated - 1) < 1e-3))
        return "a budget at " + std::to_string(OperatingPressure) + " Pa of a report at " + std::to_string(stated) +
               " kPa";
    return "";
}

// What the report, the budget's grid or the compensation table print that no state has.
std::string Impossible(const std::vector<std::string>& report) {
    // A liquefied gas taken as its liquid (no heat capacities) has no gas's speed of sound.
    const bool gas = IsGasMedium(MediumCode) && !IsLiquidPhase(PhaseLetter) &&
                     GivesHeatCapacities(KappaOperating, CpOperating, CvOperating);
    const double sound = std::sqrt(KappaOperating * OperatingPressure / FlowDensity);
    for (const std::string& line : report) {
        const double v = ValueOf({line}, line.starts_with("Flow speed") ? "Flow speed" : "Flowspeed");
        if (!std::isnan(v) && !(v >= 0 && (!gas || v < sound))) return "a speed no gas reaches: " + line;
    }
    // Both parts are of the same steel on every page here.
    const double throat = ValueOf(report, "Temperature correction factor of throatdiameter");
    if (!(std::fabs(throat / ValueOf(report, "Temperature correction factor of tubesize") - 1) <= 0.005) &&
        !std::isnan(throat))
        return "two expansions of one steel";
    if (const std::string fault = BudgetFault(report); !fault.empty()) return fault;
    const TStringGrid& table = Form1().PTKompgrid;
    for (int row = 1; MediumCode == kMediumWetSteam && row < table.RowCount(); ++row)
        if (!table.Cell(2, row).empty() && StrToFloatSafe(table.Cell(0, row)) > kWaterCriticalKPa)
            return "saturated steam at " + table.Cell(0, row) + " kPa";
    return "";
}

struct Reproducer {
    std::string steps;               // after "English"
    std::vector<std::string> lines;  // starts of report lines, in this order
    bool noted;                      // the range warning stands in the report
};

// clang-format off
const std::string kSaturatedBudget = " maxflowantal=30 minflowantal=9 difftryckmaxantal=25 Dstorkallmm=200 Runbutton Felsimulrubrik";
const std::string kWater = "RestrictionOrifice1 VAT temp=20 abstryckantal=500 difftryckmaxantal=400 Dstorkallmm=25 litenstor maxflowantal=";
const Reproducer kReproducers[] = {
    // The budget of a saturated gas took the pressure typed before the pick, 101.325 kPa.
    {"Strypel VenturiSvetsat1 N2 abstrycktext temp=-170" + kSaturatedBudget, {"Throat diameter"}, false},
    {"Strypel ISODIN DysaISA19321 AR abstrycktext temp=-124.46" + kSaturatedBudget, {"Throat diameter"}, false},
    // No saturated steam above water's critical point; beyond its equations above 350 C.
    {"Termodynamik MNG abstryckantal=23000 Runbutton", {kInputError}, false},
    {"Strypel MNG abstryckantal=24270 Runbutton", {kInputError}, false},
    {"Termodynamik MNG abstryckantal=20000 Runbutton", {"Temperature___", kOutsideTables, "TEMP > 350 C ",
        "Density____________________________________(kg/m3)= 162.70"}, true},
    {"Termodynamik MNG abstryckantal=16000 Runbutton", {"Density____________________________________(kg/m3)= 107.43"}, false},
    // Humid air and mixtures beyond the tables' 100 MPa, reckoned part by part within them.
    {"Termodynamik LUF relabsspecfukt=50 temp=1024.85 abstryckantal=110000 Runbutton", {kOutsideTables,
        "PRESSURE > 100 MPa", "Density____________________________________(kg/m3)= 222.71"}, true},
    {"Termodynamik G abstryckantal=110000 Runbutton", {kOutsideTables, "PRESSURE > 100 MPa", "Density"}, true},
    {"Termodynamik G relabsspecfukt=50 abstryckantal=100000 Runbutton", {"Density"}, false},
    // No bore smaller than the tube passes 300 or 100 t/h at the drop (23.750 mm passed 57 t/h).
    {kWater + "300 Runbutton", {kInputError}, false},
    {kWater + "30 Runbutton", {"Throat diameter d cold (=20 C)________________(mm)= 21.786"}, false},
    // The optimal design's bore moved after its cold bore was taken: 0.4622 beside 0.9977.
    {"Strypel Optimalkonstruktion1 LUF temp=-171.15 abstryckantal=95000 maxflowantal=0.5 litenstor Runbutton",
        {"Temperature correction factor of throatdiameter"}, true},
    // A range from 500 down to 101.325 kPa was computed at its mean.
    {"Strypel LUF abstryckantal=500 Runbutton", {kInputError}, false},
    {"Strypel ANG temp=200 abstryckantal=500 Runbutton", {kInputError}, false},
    {"Strypel ANG temp=200 abstryckantal=500 abstryckmaxantal=600 Runbutton", {"Throat diameter"}, false},
};
// clang-format on

class ImpossiblePages : public ::testing::Test {
protected:
    void TearDown() override { Start(); }
};

TEST_F(ImpossiblePages, ReportedPagesEndInTheFailureLineOrPrintPossibleNumbers) {
    for (const Reproducer& r : kReproducers) {
        const std::vector<std::string> report = ReportAfter(r.steps);
        auto at = report.begin();
        for (const std::string& line : r.lines) {
            at = std::find_if(at, report.end(), [&](const std::string& l) { return l.starts_with(line); });
            EXPECT_NE(at, report.end()) << r.steps << ": " << line;
            if (at == report.end()) break;
        }
        EXPECT_EQ(Holds(report, kOutsideTables) || Holds(report, "[Density"), r.noted) << r.steps;
        EXPECT_TRUE(!r.steps.ends_with("Felsimulrubrik") || Form1().Felsimulrubrik.Color() == clYellow) << r.steps;
        EXPECT_EQ(Impossible(report), "") << r.steps;
    }
}

// Air through a welded venturi, 3 to 30 t/h at 25 kPa in DN 200, its dp transmitter 5 % of its
// span off: at 10 % of the flow the dp is 1 % of the span, and the transmitter's error five
// times it. The budget prints its totals, 151 % at 10 % of the flow down to 3.12 % at the
// maximum, as the build before the cap printed them; each total is the root of the sum of the
// squares of its column's random sources plus its bias sources with their signs.
TEST_F(ImpossiblePages, TheBudgetPrintsItsTotalsWhateverTheirSize) {
    const std::vector<std::string> report = ReportAfter(
        "Strypel VenturiSvetsat1 LUF temp=20 abstryckantal=500 abstryckmaxantal=500 maxflowantal=30 "
        "minflowantal=3 difftryckmaxantal=25 Dstorkallmm=200 Runbutton Felsimulgrid@1,3=5 Felsimulrubrik");
    ASSERT_EQ(Form1().Felsimulrubrik.Color(), clYellow);
    const TStringGrid& budget = Form1().Felsimulgrid;
    const int total = FirstTotalRow();
    const std::pair<int, const char*> printed[] = {{2, "151"}, {3, "52.6"}, {4, "26.1"}, {11, "3.12"}};
    for (const auto& [col, text] : printed) {
        const std::string& cell = budget.Cell(col, total);
        EXPECT_EQ(cell.substr(cell.find_first_not_of(' ')), text) << col;
    }
    for (int col = 2; col <= 11; ++col) {
        double squares = 0, bias = 0, roundings = 0;
        for (int row = 1; row < total; ++row) {
            if (!SourceRow(row)) continue;
            const double c = BudgetCell(col, row);
            (BiasRow(row) ? bias += c : squares += c * c);
            roundings += 0.005 * std::max(1.0, std::fabs(c) / 1.5);  // half the last of three digits
        }
        const double t = BudgetCell(col, total);
        EXPECT_NEAR(t, std::sqrt(squares) + std::fabs(bias), roundings + 0.005 * t) << "column " << col;
        EXPECT_EQ(budget.Cell(col, total + 1), budget.Cell(col, total)) << "dry air: the dry total is the total";
    }
    EXPECT_EQ(BudgetFault(report), "");
}

// Oxygen picked as its saturated gas, 30 t/h and 25 kPa in DN 200: the throat's states were
// each the saturated gas at their own temperature (12 532 m/s in the vena contracta, 586 m/s
// in the throat, the sound limit). By Bernoulli the throat runs near the tube speed over beta
// squared and the vena contracta near sqrt(2 dp / rho), dp being 0.5 % of the pressure.
TEST_F(ImpossiblePages, ThroatSpeedsOfASaturatedGasFollowBernoulli) {
    for (const char* pick : {"temp=-120.57", "temp=-125", "temp=-140", "ISODIN Kvartscirkeldysa1 temp=-120.57"}) {
        const std::vector<std::string> report =
            ReportAfter(std::string("Strypel O2 abstrycktext ") + pick +
                        " maxflowantal=30 difftryckmaxantal=25 Dstorkallmm=200 litenstor Runbutton");
        const double beta = ValueOf(report, "Beta (d/D)");
        EXPECT_NEAR(ValueOf(report, "Flowspeed in throat") * beta * beta / ValueOf(report, "Flow speed"), 1, 0.05);
        EXPECT_NEAR(ValueOf(report, "Flowspeed in vena") / std::sqrt(2 * 25000 / FlowDensity), 1, 0.07) << pick;
    }
}

// clang-format off
const char* const kPages[] = {"Strypel", "Strypel VenturiSvetsat1", "Strypel ISODIN Kvartscirkeldysa1",
    "Strypel Optimalkonstruktion1", "Kommersiellafldesmtare1", "Kommersiellafldesmtare1 strypsort strypsort",
    "RestrictionOrifice1"};
const char* const kMedia[] = {"VAT", "ANG", "MNG", "LUF", "LUF relabsspecfukt=50", "G", "Naturgas", "CH4", "NH3",
    "H2", "CO2", "N2 abstrycktext", "O2 abstrycktext", "AR abstrycktext", "N2 temptext", "O2 abstrycktext abstrycktext"};
const char* const kTemperatures[] = {"-250", "-170", "-125", "20", "150", "400", "800"};
const char* const kPressures[] = {"1", "101.325", "1000", "5000", "21000", "25000", "110000"};
const char* const kFlows[] = {"0.01", "3", "300"};         // t/h
const char* const kSizes[] = {"25", "200", "1200"};         // mm
const char* const kAfterRun[] = {"Runbutton", "Felsimulrubrik", "Label2"};  // where the page shows it
// clang-format on

// Those pages over media and saturated picks, temperatures, pressures, flows and tube sizes on
// strides of their own, in big reports, each run again, through the budget or through the table.
TEST_F(ImpossiblePages, EveryReportOfThesePagesEndsInTheFailureLineOrIsPossible) {
    int row = 0, computed = 0;
    for (const char* page : kPages) {
        for (const char* medium : kMedia) {
            for (int k = 0; k < 8; ++k, ++row) {
                const std::string pressure = kPressures[(row * 3 + k) % std::size(kPressures)];
                const std::string steps = std::string(page) + " litenstor " + medium +
                                          " temp=" + kTemperatures[(row * 5) % std::size(kTemperatures)] +
                                          " abstryckantal=" + pressure + " abstryckmaxantal=" + pressure +
                                          " maxflowantal=" + kFlows[(row + k) % std::size(kFlows)] +
                                          " Dstorkallmm=" + kSizes[(row / 3 + k) % std::size(kSizes)] + " Runbutton";
                std::vector<std::string> report = ReportAfter(steps);
                if (TControl* label = Form1().FindComponent(kAfterRun[row % std::size(kAfterRun)]); Shown(label)) {
                    label->Click();
                    report = NewestReport();
                }
                ASSERT_FALSE(report.empty()) << steps;
                if (report.back() == kInputError) continue;
                ++computed;
                EXPECT_EQ(Impossible(report), "") << steps;
            }
        }
    }
    EXPECT_GT(computed, row / 3);
}

// The big report's table of flow against dp, a loss solve of carbon monoxide at 220.9 kPa with
// 1 to 3 t/min: the flows the orifice passes at no dp below the pressure before it got dps at
// and above it (224.54 kPa, 9.3974E5 kPa). Their row now ends at the last flow the orifice
// passes, and the flow note follows. By hand (ISO 5167-2:2003: Reader-Harris/Gallagher and the
// orifice's expansibility at the printed bore, density, viscosity and kappa), the largest flow
// the bore passes below 220.9 kPa lies between the last flow with a dp and the next.
TEST_F(ImpossiblePages, TheFlowDpTableEndsAtTheLargestFlowTheOrificePasses) {
    struct Duty {
        const char* flow;
        int pipeMm, passed;
    };
    for (const auto& [flow, pipeMm, passed] :
         {Duty{"1.5", 200, 4}, Duty{"3", 300, 7}, Duty{"3", 400, 9}, Duty{"2.5", 400, 10}}) {
        const std::string duty = std::string("maxflowantal=") + flow + " Dstorkallmm=" + std::to_string(pipeMm);
        const std::vector<std::string> report = ReportAfter(
            "Strypel CO Tryckfrlust1 abstryckantal=220.9 maxflowsort>tonmin1 litenstor " + duty + " Runbutton");
        const auto flowRow =
            std::find_if(report.begin(), report.end(), [](const std::string& l) { return l.starts_with("flow "); });
        ASSERT_LT(flowRow + 2, report.end()) << duty;
        std::vector<double> flows, dps;
        std::istringstream flowText(flowRow->substr(5)), dpText((flowRow + 1)->substr(4));
        for (double x = 0; flowText >> x;) flows.push_back(x);
        for (double x = 0; dpText >> x;) dps.push_back(x);
        ASSERT_EQ(flows.size(), 10u) << duty;
        EXPECT_EQ(static_cast<int>(dps.size()), passed) << duty;
        for (double dp : dps) EXPECT_LT(dp, 220.9) << duty;
        EXPECT_EQ(*(flowRow + 2) == "NOTE! INPUT FALSE/FLOW TO BIG!", passed < 10) << duty;

        const double D = 0.001 * pipeMm, d = 0.001 * ValueOf(report, "Throat diam");
        const hand::Gas gas{ValueOf(report, "Density"), 1e-6 * ValueOf(report, "Dynamic viscosity"),
                            ValueOf(report, "Kappa"), 220900};
        double most = 0;  // t/min
        for (int k = 1; k < 2000; ++k)
            most = std::max(most, 0.06 * hand::Flow(hand::Meter::Orifice, k * 220900 / 2000.0, d, D, gas, 0));
        ASSERT_GT(most, 0) << duty;
        EXPECT_LE(flows[passed - 1], 1.005 * most) << duty;
        if (passed < 10) {
            EXPECT_GT(flows[passed], 0.995 * most) << duty;
        }
    }
}

}  // namespace
}  // namespace tubalyx::sweep
