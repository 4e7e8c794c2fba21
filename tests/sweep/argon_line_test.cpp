// Argon at -60 degC and 10 MPa in 150 m of DN 25 (k 0.05 mm), an abrupt reduction to 17.5 mm at
// 45 m, at 3702.5 kg/h: its gas expands to some 2.3 MPa and cools through the argon table's gap (no
// data below 170 K from 2.5 to 10 MPa). The walk kept its temperature at the gap's edge on cp from
// each segment's inlet, the table's change with the pressure there left out: -103.8 degC at its
// outlet, where constant total enthalpy on the table allows some -114 degC.
//
// Weighed against two marches of the line's momentum and energy (sweep/gas_line_march.h): one on
// the program's own argon tables, the gap's edge continued as the table rises there, and one on the
// reference property data (sweep/argon_reference.h, CoolProp's values at the table's cells, the gap's
// too). On the data the line chokes a little below the flow typed (at some 3680 kg/h, 148.5 m); on
// the program's tables it lies at its choke: its table reads argon at 10 MPa and -60 degC 4 %
// denser than the data (300.3 kg/m3 interpolated between its 200 K and 250 K cells, the data's
// 288.2), so that it passes more, and its gap's edge continued meets the table's own cells at its
// 2.5 MPa row some 1.1 kJ/kg apart at 160 K: the march on it passes up to 3708 kg/h, and the flow
// typed in steps of 10 kPa but not in steps of 2.5 kPa, across that row (at 149.0 m). The walk
// computes the line on its tables, keeping the first law through the gap, and refuses 3 % more.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "pressure_loss/line_medium.h"
#include "state/selections.h"
#include "sweep/argon_reference.h"
#include "sweep/gas_line_march.h"
#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"

namespace tubalyx::sweep {
namespace {

constexpr double kInletPa = 10e6, kInletC = -60, kLength = 150, kPipe = 0.025, kNarrow = 0.0175;
constexpr double kRoughnessMm = 0.05, kTypedKgh = 3702.5;

double Area(double d) { return std::numbers::pi * d * d / 4; }

std::vector<std::string> RunArgonLine(double flowKgh) {
    Start();
    char flow[32];
    std::snprintf(flow, sizeof flow, "%.6g", flowKgh);
    Steps(std::string("English Tryckf AR maxflowsort>kgh Dstorrahetmm=0.05 abstryckantal=10000 temp=-60 matstrack=150 "
                      "Dstorkallmm=25 maxflowantal=") +
          flow);
    EXPECT_TRUE(PlaceFittings({{1, "PltsligrrdiameterminskningKontoppvinkel180grader1", {{3, "45"}, {6, "17.5"}}}}));
    Click("Runbutton");
    return NewestReport();
}

// The march of the line on `medium`, the reduction's zeta as the page gives it (0.5 - 0.4 / r).
GasLineMarch ArgonMarch(MarchMedium medium) {
    const double r = (kPipe / kNarrow) * (kPipe / kNarrow);
    return GasLineMarch(std::move(medium), kInletPa, kInletC, kLength, kPipe, kRoughnessMm, false,
                        {{MarchFitting::Kind::Narrowing, 45, 0.5 - 0.4 / r, kNarrow}});
}

// The temperature (degC) at `pressure` at which the stream holds the inlet's total enthalpy
// 1000 h + v^2 / 2 on the program's argon table, in the narrow pipe.
double ConstantTotalEnthalpyC(double pressure, double flowKgh) {
    const double m = flowKgh / 3600;
    const LineMediumProperties in = LineMediumAt("AR", kInletPa, kInletC);
    const double vIn = m / (in.density * Area(kPipe));
    const double total = 1000 * in.enthalpy + vIn * vIn / 2;
    double cold = -140, warm = -80;
    for (int i = 0; i < 60; ++i) {
        const double t = 0.5 * (cold + warm);
        const LineMediumProperties at = LineMediumAt("AR", pressure, t);
        const double v = m / (at.density * Area(kNarrow));
        (1000 * at.enthalpy + v * v / 2 < total ? cold : warm) = t;
    }
    return 0.5 * (cold + warm);
}

TEST(ArgonLine, TheWalkKeepsTheFirstLawThroughTheTablesGapOnTheTablesItsReportIsWorkedOutOn) {
    // The data: the line chokes a little below the flow typed, within the last metres.
    const GasLineMarch data = ArgonMarch([](double p, double t) { return ArgonReference::At(p, t); });
    const double dataLargest = data.Largest(1000);
    EXPECT_LT(dataLargest, kTypedKgh);
    EXPECT_GT(dataLargest, 0.98 * kTypedKgh);
    const GasLineMarch::Outcome dataTyped = data.March(kTypedKgh, 1000);
    EXPECT_FALSE(dataTyped.outletPressure);
    EXPECT_GT(dataTyped.soundAt, 140.0);

    // The march on the program's own tables, in steps of 10 kPa.
    RunArgonLine(1);
    ASSERT_EQ(MediumCode, "AR");
    const GasLineMarch own = ArgonMarch(ProgramMedium("AR", kInletPa, kInletC));
    const GasLineMarch::Outcome ownTyped = own.March(kTypedKgh, 1000);
    ASSERT_TRUE(ownTyped.outletPressure);

    // The walk computes it: its outlet within 2 % and 1 K of that march, and its temperature within
    // 1 K of constant total enthalpy on the table at its printed outlet pressure (the build before
    // printed -103.8 degC at 2213.9 kPa, where it allows -113.9 degC).
    const std::vector<std::string> report = RunArgonLine(kTypedKgh);
    ASSERT_TRUE(Holds(report, "Outlettemperature")) << report.back();
    const double outletPa = 1000 * PrintedAfter(report, "Outletpress. (BarA)=").value;
    const double outletC = ReportNumber(report, "Outlettemperature______________________________(C)= ");
    EXPECT_NEAR(outletPa, *ownTyped.outletPressure, 0.02 * *ownTyped.outletPressure);
    EXPECT_NEAR(outletC, ownTyped.outletTemperature, 1.0);
    EXPECT_NEAR(outletC, ConstantTotalEnthalpyC(outletPa, kTypedKgh), 1.0);

    // At 1.03 times the flow typed it is refused: the gas reaches its speed of sound in the narrow
    // pipe's last metres.
    const std::vector<std::string> beyond = RunArgonLine(1.03 * kTypedKgh);
    ASSERT_GE(beyond.size(), 2u);
    EXPECT_EQ(beyond.back(), "NOTE! INPUT FALSE/FLOW TO BIG!");
    const std::string& reason = beyond[beyond.size() - 2];
    const std::string lead = "the gas reaches its speed of sound at ";
    ASSERT_TRUE(reason.starts_with(lead)) << reason;
    const double at = std::stod(reason.substr(lead.size()));
    EXPECT_GT(at, 130.0) << reason;
    EXPECT_LE(at, kLength) << reason;
}

}  // namespace
}  // namespace tubalyx::sweep
