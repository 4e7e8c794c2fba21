// The liquefied gases typed into a state where they are liquid, no phase picked, made from the
// started window: each page computes the liquid, against the liquid's own equations worked by hand
// from the density and viscosity the report prints, and the property data's liquid.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "media/saturation_limits.h"
#include "support/hand_meters.h"
#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"
#include "ui/form1.h"

namespace tubalyx::sweep {
namespace {

const std::string kDensity = "Density____________________________________(kg/m3)= ";
const std::string kViscosity = "Dynamic viscosity________________________(Pas*E-6)= ";
const std::string kDrop = "Pressurereduction (reversible+irreversible)__(kPa)= ";
const std::string kBore = "Throat diameter d cold (=20 C)________________(mm)= ";
const std::string kEpsilon = "Epsilon (at maxflow)______________________________= ";
const std::string kTotal = "Total uncertainty % of actual Flow___ ";

std::vector<std::string> ReportOf(const std::string& steps) {
    Start();
    Steps("English " + steps + " Runbutton");
    return NewestReport();
}

// The budget's total line, which the budget writes below the newest report.
std::string BudgetTotal() {
    Click("Felsimulrubrik");
    std::vector<std::string> lines;
    for (int i = 0; i < Form1().RichEdit1.LineCount(); ++i) lines.push_back(Form1().RichEdit1.Line(i));
    return ReportValue(lines, kTotal);
}

// The valve page: Kv = W / sqrt(rho/1000 (P1 - FF pv)) once the drop reaches P1 - FF pv (FL 1, valve
// as wide as the pipe), FF = 0.96 - 0.28 sqrt(pv/pc), pv at the inlet temperature from the property
// data's saturation table; below it Kv = W / sqrt(rho/1000 dp). Bars, t/h. The 800 -> 600 kPa row
// is the IEC 60534 sizing the issue names (8.288); the gas expansion gave 17.759 and 9.4601.
// clang-format off
struct ValveDuty { const char *medium, *state; int p1, p2, tph; double pvBar; const char* critical; };
const ValveDuty kValveDuties[] = {
    {"N2", "temp=-180", 2000, 1800, 20, 0, "  NON CRITICAL FLOW"}, {"N2", "temp=-180", 800, 600, 10, 0, "  NON CRITICAL FLOW"},
    {"AR", "temp=-150", 3000, 2800, 20, 0, "  NON CRITICAL FLOW"}, {"O2", "temp=-150", 3000, 2800, 20, 0, "  NON CRITICAL FLOW"},
    {"CO2", "temp=-20", 3000, 2800, 20, 0, "  NON CRITICAL FLOW"}, {"H2", "temp=-254.5", 500, 300, 20, 0, "  NON CRITICAL FLOW"},
    // NitrogenSaturationStateT.csv: 4.62099 bar at 93 K, 5.00195 bar at 94 K.
    {"N2", "temp=-180", 2000, 200, 20, 4.62099 + 0.15 * (5.00195 - 4.62099), "        CRITICAL FLOW!"},
};
// clang-format on

TEST(LiquefiedLiquids, TheValvePageSizesTheLiquidByTheLiquidsEquation) {
    for (const ValveDuty& v : kValveDuties) {
        const std::vector<std::string> report =
            ReportOf("Ventiler1 " + std::string(v.medium) + " " + v.state + " abstryckantal=" + std::to_string(v.p1) +
                     " difftryckmaxantal=" + std::to_string(v.p2) +
                     " Dstorkallmm=100 Ventilkallmm=100 maxflowantal=" + std::to_string(v.tph));
        const double rho = ReportNumber(report, kDensity), p1 = 0.01 * v.p1;
        const double pc = 1e-5 * SaturationCriticalPressurePa(v.medium);
        const double drop = v.pvBar > 0 ? p1 - (0.96 - 0.28 * std::sqrt(v.pvBar / pc)) * v.pvBar : p1 - 0.01 * v.p2;
        const double kv = v.tph / std::sqrt(rho / 1000 * drop);
        EXPECT_NEAR(ReportNumber(report, "Flow factor Kv__________________________________()= "), kv, 1e-4 * kv)
            << v.medium << " " << v.p2;
        EXPECT_TRUE(Holds(report, v.critical)) << v.medium << " " << v.p2;
        EXPECT_TRUE(ReportValue(report, "Media:  ").ends_with("/Liquid")) << v.medium;
    }
}

// The line page: 100 m of DN 100, no roughness, 20 t/h, one segment of the liquid: the drop is
// Darcy-Weisbach with Colebrook's friction factor of the printed density and viscosity, the density
// that of the property data's liquid at the point (its axes), which the saturated liquid the tables
// give at the temperature lies below by up to 1.4 %. The gas tables gave CO2 177.29 kg/m3. A line
// that takes the liquid to its vapour pressure (N2: 467.8 kPa at -180 degC) boils: no number.
// clang-format off
struct LineDuty { const char* state; int pipeMm; double dataDensity; };
const LineDuty kLineDuties[] = {
    // CarbonDioxideDensityPT.csv at 6000 kPa, 293.15 K: Z 0.138423, liquid; 44.01 g/mol.
    {"CO2 temp=20 abstryckantal=6000", 100, 6e6 * 0.04401 / (0.138423 * 8.314462618 * 293.15)},
    // NitrogenDensityPT.csv at 2000 kPa, 90 K: Z 0.0996393, liquid; 28.0134 g/mol.
    {"N2 temp=-183.15 abstryckantal=2000", 100, 2e6 * 0.0280134 / (0.0996393 * 8.314462618 * 90)},
    // OxygenDensityPT.csv at 2000 kPa, 90 K: 1146.27 kg/m3, liquid.
    {"O2 temp=-183.15 abstryckantal=2000", 100, 1146.27},
    {"N2 temp=-180 abstryckantal=600", 50, 0}, {"N2 temp=-180 abstryckantal=520", 50, -1},
};
// clang-format on

TEST(LiquefiedLiquids, TheLinePageWalksTheLiquid) {
    for (const LineDuty& l : kLineDuties) {
        const std::vector<std::string> report = ReportOf(std::string("Tryckf matstrack=100 maxflowantal=20 ") +
                                                         l.state + " Dstorkallmm=" + std::to_string(l.pipeMm));
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report.back() == "NOTE! INPUT FALSE/FLOW TO BIG!", l.dataDensity < 0) << l.state;
        if (l.dataDensity < 0) continue;
        const double rho = ReportNumber(report, kDensity), mu = 1e-6 * ReportNumber(report, kViscosity);
        if (l.dataDensity > 0) {
            EXPECT_NEAR(rho, l.dataDensity, 0.02 * l.dataDensity) << l.state;
        }
        const double D = 0.001 * l.pipeMm;
        const double v = 20 / 3.6 / rho / (std::numbers::pi * D * D / 4), re = rho * v * D / mu;
        double f = 0.02;
        for (int pass = 0; pass < 50; ++pass) f = std::pow(-2 * std::log10(2.51 / (re * std::sqrt(f))), -2);
        const double drop = f * 100 / D * rho * v * v / 2000;
        EXPECT_NEAR(ReportNumber(report, kDrop), drop, 1e-4 * drop) << l.state;
    }
}

// The device page, in the duties (DN 100, 20 t/h, dp 25 kPa, the restriction orifice down
// 25 kPa): each sizes the liquid with epsilon 1, where each ended in "INPUT ERROR!!!". CO2 at
// 20 degC, where no thermal correction moves the bore, against Reader-Harris/Gallagher by hand.
// The page stays the pick's (a gas's range and humidity), and the budget is the liquid's, the
// same as the boiling liquid's picked at that temperature.
// clang-format off
struct DeviceDuty { const char *medium, *temperature; int kPa; };
const DeviceDuty kDeviceDuties[] = {
    {"N2", "-180", 2000}, {"AR", "-150", 3000}, {"O2", "-150", 3000}, {"CO2", "-20", 3000}, {"H2", "-254.5", 500},
    {"CO2", "20", 6000},
};
// clang-format on

TEST(LiquefiedLiquids, TheDevicesSizeTheLiquidWithoutExpansion) {
    for (const DeviceDuty& d : kDeviceDuties) {
        const std::string p = std::to_string(d.kPa), t = d.temperature;
        const std::string duty = std::string(d.medium) + " temp=" + t + " tempmin=" + t + " abstryckantal=" + p +
                                 " abstryckmaxantal=" + p + " Dstorkallmm=100 maxflowantal=20 ";
        for (const char* device : {"StrypflnsCornertappings1", "VenturiSvetsat1"}) {
            const std::vector<std::string> report =
                ReportOf(std::string("Strypel ") + device + " " + duty + "difftryckmaxantal=25");
            EXPECT_EQ(ReportValue(report, kEpsilon), "1.0000") << d.medium << " " << device;
            const double rho = ReportNumber(report, kDensity), mu = 1e-6 * ReportNumber(report, kViscosity);
            if (t == "20" && device[0] == 'S') {
                EXPECT_NEAR(ReportNumber(report, kBore),
                            1000 * hand::Bore(hand::Meter::Orifice, 20 / 3.6, 25000, 0.1, {rho, mu, 0.0, 6e6}), 1e-3);
            }
        }
        const std::vector<std::string> restriction =
            ReportOf("RestrictionOrifice1 Hldiameter1 " + duty + "difftryckmaxantal=" + std::to_string(d.kPa - 25));
        EXPECT_TRUE(Holds(restriction, kBore) && Holds(restriction, "  NON CRITICAL FLOW")) << d.medium;
    }
    const std::string n2 = "Strypel N2 Dstorkallmm=100 maxflowantal=20 difftryckmaxantal=25 abstryckantal=2000 ";
    ReportOf(n2 + "temp=-180 tempmin=-180 abstryckmaxantal=2000");
    const TForm1& f = Form1();
    EXPECT_TRUE(f.abstryckmaxantal.Visible() && f.tempmin.Visible() && f.relabsspecfukt.Visible());
    EXPECT_EQ(f.Medialabel.Caption(), "N2/Gas");
    const std::string total = BudgetTotal();
    // Each Run decides anew: at 20 degC the gas expands. A range that reaches the gas is a gas's,
    // with the bore it had before.
    Steps("temp=20 tempmin=20 Runbutton");
    EXPECT_NE(ReportValue(NewestReport(), kEpsilon), "1.0000");
    EXPECT_EQ(ReportValue(NewestReport(), "Media:  "), "N2/Gas");
    EXPECT_EQ(ReportValue(ReportOf(n2 + "temp=-100 tempmin=-180 abstryckmaxantal=3000"), kBore), "77.375");
    ReportOf(n2 + "abstrycktext abstrycktext temp=-180");
    EXPECT_FALSE(total.empty());
    EXPECT_EQ(total, BudgetTotal());
}

// The liquid at its own pressure, on the thermodynamics page, against the property data at those
// points (the density tables' liquid cells): it had the saturated liquid's density whatever its
// pressure (CO2 at 20 degC 771.88 kg/m3, argon 1162.8). Nitrogen's table holds no liquid cells: it
// keeps the saturated liquid of its boiling-liquid pick. The CO2 viscosity table holds its liquid too.
constexpr double kR = 8.314462618;
// clang-format off
struct PressedLiquid { const char* state; double density, viscosity; };
const PressedLiquid kPressedLiquids[] = {
    // CarbonDioxideDensityPT.csv: Z 0.210859 and 0.385385 at 293.15 K; CarbonDioxideViscosityPT.csv
    // at 288.15 and 300 K, linear between them.
    {"CO2 temp=20 abstryckantal=10000", 1e7 * 0.04401 / (0.210859 * kR * 293.15), 9.02667e-05 + 5 / 11.85 * (7.18358e-05 - 9.02667e-05)},
    {"CO2 temp=20 abstryckantal=20000", 2e7 * 0.04401 / (0.385385 * kR * 293.15), 0.000109292 + 5 / 11.85 * (9.40486e-05 - 0.000109292)},
    // ArgonDensityPT.csv: 1269.23 kg/m3 at 20000 kPa, 120 K.
    {"AR temp=-153.15 abstryckantal=20000", 1269.23, 0},
};
// clang-format on

TEST(LiquefiedLiquids, TheLiquidHasTheDensityOfItsPressure) {
    for (const PressedLiquid& l : kPressedLiquids) {
        const std::vector<std::string> report = ReportOf(std::string("Termodynamik ") + l.state);
        EXPECT_TRUE(ReportValue(report, "Media:  ").ends_with("/Liquid")) << l.state;
        EXPECT_NEAR(ReportNumber(report, kDensity), l.density, 0.01 * l.density) << l.state;
        if (l.viscosity > 0) {
            EXPECT_NEAR(1e-6 * ReportNumber(report, kViscosity), l.viscosity, 0.01 * l.viscosity) << l.state;
        }
    }
    const std::string picked =
        ReportValue(ReportOf("Termodynamik N2 abstrycktext abstrycktext temp=-153.15"), kDensity);
    EXPECT_EQ(ReportValue(ReportOf("Termodynamik N2 temp=-153.15 abstryckantal=20000"), kDensity), picked);
    // NitrogenSaturationStateT.csv: 1.91074 dm3/kg at 120 K.
    EXPECT_NEAR(std::stod(picked), 1000 / 1.91074, 0.001 * 523.4);

    // At 20 MPa the liquid goes on past the saturation table's end (26.85 degC) into the dense
    // state the tables hold, as the data do: 937.07 kg/m3 at 20 degC, 890.51 at 30 degC (Z 0.392150).
    // It jumped from 689.45 to 876.21 kg/m3 between 26.5 and 27 degC; the 0.5 K step may move it
    // twice as far as the data's slope does.
    const double at20 = 2e7 * 0.04401 / (0.385385 * kR * 293.15), at30 = 2e7 * 0.04401 / (0.392150 * kR * 303.15);
    double before = 0;
    for (const char* t : {"26.5", "27"}) {
        const double rho =
            ReportNumber(ReportOf(std::string("Termodynamik CO2 abstryckantal=20000 temp=") + t), kDensity);
        EXPECT_NEAR(rho, at20 + (std::stod(t) - 20) / 10 * (at30 - at20), 0.01 * rho) << t;
        if (before > 0) {
            EXPECT_NEAR(rho, before, 2 * 0.5 * (at20 - at30) / 10) << t;
        }
        before = rho;
    }

    // The orifice of the issue, sized at that density (it gave 43.112 mm at the saturated
    // liquid's), against Reader-Harris/Gallagher by hand at the property data's liquid.
    const std::vector<std::string> orifice = ReportOf(
        "Strypel StrypflnsCornertappings1 CO2 temp=20 tempmin=20 abstryckantal=10000 abstryckmaxantal=10000 "
        "Dstorkallmm=100 maxflowantal=20 difftryckmaxantal=25");
    const hand::Gas liquid{kPressedLiquids[0].density, kPressedLiquids[0].viscosity, 0.0, 1e7};
    EXPECT_NEAR(ReportNumber(orifice, kBore), 1000 * hand::Bore(hand::Meter::Orifice, 20 / 3.6, 25000, 0.1, liquid),
                0.002);
}

// The boiling liquid picked on the valve page (one or two clicks on the pressure prompt), 3 t/h to
// an outlet of 10 kPa through a valve as wide as its DN 100 pipe, FL 1: IEC 60534-2-1 liquid
// sizing with its vapour pressure pv its own pressure P1 (the printed static pressure): choked at
// FL^2 (P1 - FF pv), FF = 0.96 - 0.28 sqrt(pv / pc), pc of the reference equations (Span and
// Wagner 1996, Span et al. 2000, Tegeler et al. 1999). It was sized over the whole drop with pv 0:
// Kv 0.4512, 1.6427 and 0.7453, "NON CRITICAL FLOW". The liquid typed 0.1 kPa above that pressure,
// no phase picked, is sized alike.
// clang-format off
struct BoilingValve { const char *medium, *pick, *temperature; double pcBar; };
const BoilingValve kBoilingValves[] = {
    {"CO2", "abstrycktext", "20", 73.773}, {"N2", "abstrycktext abstrycktext", "-180", 33.958},
    {"AR", "abstrycktext abstrycktext", "-150", 48.63},
};
// clang-format on

TEST(LiquefiedLiquids, TheBoilingLiquidsValveChokesAtItsOwnPressure) {
    const std::string duty = " difftryckmaxantal=10 maxflowantal=3 Dstorkallmm=100 Ventilkallmm=100";
    const std::string kv = "Flow factor Kv__________________________________()= ";
    for (const BoilingValve& v : kBoilingValves) {
        const std::vector<std::string> report =
            ReportOf(std::string("Ventiler1 ") + v.medium + " " + v.pick + " temp=" + v.temperature + duty);
        const double p1 = 0.01 * ReportNumber(report, "Static Pressure______________________________(kPa)= ");
        const double pv = p1, fl = 1, ff = 0.96 - 0.28 * std::sqrt(pv / v.pcBar);
        ASSERT_GT(p1 - 0.1, fl * fl * (p1 - ff * pv)) << v.medium;  // the drop chokes
        const double iec = 3 / (fl * std::sqrt(ReportNumber(report, kDensity) / 1000 * (p1 - ff * pv)));
        EXPECT_NEAR(ReportNumber(report, kv), iec, 0.005 * iec) << v.medium;
        EXPECT_TRUE(Holds(report, "        CRITICAL FLOW!")) << v.medium;
        const std::string typed = std::string("Ventiler1 ") + v.medium + " temp=" + v.temperature +
                                  " abstryckantal=" + std::to_string(100 * p1 + 0.1) + duty;
        EXPECT_NEAR(ReportNumber(ReportOf(typed), kv), ReportNumber(report, kv), 0.001 * iec) << v.medium;
    }
    // The restriction orifice and the line's valve read the same vapour pressure: the orifice of
    // the boiling CO2 is critical as the typed liquid's is, and a valve of the line below the Kv
    // that chokes at 3 t/h cannot pass it, while one above drops (W / Kv)^2 / rho, unchoked.
    const std::string orifice = " temp=20 difftryckmaxantal=10 maxflowantal=3 Dstorkallmm=100";
    for (const char* state : {"abstrycktext", "abstryckantal=5736.4"}) {
        const std::vector<std::string> r =
            ReportOf(std::string("RestrictionOrifice1 Hldiameter1 CO2 ") + state + orifice);
        EXPECT_EQ(ReportValue(r, "Restriction Kv__________________________________()= "), "0.8424") << state;
        EXPECT_TRUE(Holds(r, "  CRITICAL FLOW!= 100.00%")) << state;
    }
    for (const char* valveKv : {"0.8", "0.9"}) {
        Start();
        Steps("English Tryckf CO2 abstrycktext temp=20 maxflowantal=3 Dstorkallmm=100 matstrack=20");
        ASSERT_TRUE(PlaceFittings({{1, "Ventilvalbartkv1", {{6, valveKv}, {3, "10"}, {7, "1"}, {8, "100"}}}}));
        Click("Runbutton");
        const std::vector<std::string> line = NewestReport();
        if (std::string(valveKv) == "0.8") {
            EXPECT_EQ(line.back(), "NOTE! INPUT FALSE/FLOW TO BIG!");
            continue;
        }
        const double drop = std::pow(3 / 0.9, 2) / (ReportNumber(line, kDensity) / 1000) * 100;  // kPa
        EXPECT_NEAR(ReportNumber(line, kDrop), drop, 1e-3 * drop);
    }
}

// The user's liquid with its typed vapour and critical pressures: the valve chokes where the drop
// reaches FL^2 (P1 - FF pv), IEC 60534-2-1, as for the liquefied gases; a vapour pressure far below
// the outlet leaves it unchoked. (Both pressures were read as 0: the medium's state overwrote the
// typed vapour pressure with a humid gas's steam pressure, and the critical pressure never reached
// the valve.)
TEST(LiquefiedLiquids, TheTypedLiquidsValveChokesAtItsTypedVapourPressure) {
    const std::string kv = "Flow factor Kv__________________________________()= ";
    const std::string duty =
        "Ventiler1 LIQ abstryckantal=500 difftryckmaxantal=100 krittryckantal=22000 rbg=900 "
        "maxflowantal=3 angtryckantal=";
    const double p1 = 5, pc = 220, rho = 900;
    for (const double pv : {4.5, 0.01}) {
        const std::vector<std::string> report = ReportOf(duty + std::to_string(100 * pv));
        const double ff = 0.96 - 0.28 * std::sqrt(pv / pc);
        const bool chokes = p1 - 1 >= p1 - ff * pv;  // FL 1, outlet 1 bar
        const double iec = 3 / std::sqrt(rho / 1000 * (chokes ? p1 - ff * pv : p1 - 1));
        EXPECT_NEAR(ReportNumber(report, kv), iec, 0.001 * iec) << pv;
        EXPECT_EQ(Holds(report, "        CRITICAL FLOW!"), chokes) << pv;
    }
}

}  // namespace
}  // namespace tubalyx::sweep
