// Carbon dioxide around its critical point on the thermodynamics page, no phase picked, over
// 25-45 degC and 6-12 MPa every 0.5 K and 100 kPa, typed into the started window. Against the
// property data (shared/property-data, Span and Wagner's equation): the density within 1 % of
// its cells; a state above the saturation pressure below the critical temperature named a liquid
// and at least as dense as the saturated liquid; the density never falling as the pressure rises;
// no step between neighbouring states, but across the saturation line, larger than the data's own
// between the cells around them. The liquid there printed 258-288 kg/m3, named a gas, and stepped
// by up to 452 kg/m3 between neighbours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "support/hand_meters.h"
#include "sweep/window_driving.h"
#include "ui/form1.h"

namespace tubalyx::sweep {
namespace {

constexpr double kMolarMass = 0.04401;        // kg/mol
constexpr double kGasConstant = 8.314462618;  // J/(mol K)
// Span and Wagner, J. Phys. Chem. Ref. Data 25 (1996) 1509.
constexpr double kTc = 304.1282, kPcKPa = 7377.3, kRhoc = 467.6;

// CarbonDioxideDensityPT.csv: Z at the cells of the columns 20-50 degC and the rows 6-20 MPa.
constexpr double kColumnsK[] = {293.15, 303.15, 313.15, 323.15};
constexpr double kRowsKPa[] = {6000, 7000, 8000, 9000, 10000, 20000};
constexpr double kZ[6][4] = {
    {0.138423, 0.611077, 0.679467, 0.726871}, {0.156310, 0.458519, 0.597510, 0.666563},
    {0.174515, 0.199058, 0.486593, 0.597849}, {0.192729, 0.211127, 0.313337, 0.517261},
    {0.210859, 0.226319, 0.268892, 0.426194}, {0.385385, 0.392150, 0.402539, 0.417696},
};
// CarbonDioxideSaturationStateT.csv: the rows of 295 and 300 K (p_sat kPa, rho_liq kg/m3).
constexpr double kSat295[] = {5982.17, 752.559}, kSat300[] = {6713.08, 679.239};

double CellDensity(int i, int j) { return 1000 * kRowsKPa[i] * kMolarMass / (kZ[i][j] * kGasConstant * kColumnsK[j]); }

// The vapour pressure (kPa): ln p linear in 1/T between the data's rows and on to the critical
// point.
double VapourPressure(double T) {
    const double T0 = T <= 300 ? 295 : 300, T1 = T <= 300 ? 300 : kTc;
    const double p0 = T <= 300 ? kSat295[0] : kSat300[0], p1 = T <= 300 ? kSat300[0] : kPcKPa;
    return p0 * std::exp(std::log(p1 / p0) * (1 / T - 1 / T0) / (1 / T1 - 1 / T0));
}

// Whether the saturation line lies between two neighbouring states.
bool AcrossSaturation(double Ta, double pa, double Tb, double pb) {
    const double T = std::min(Ta, Tb);
    if (Ta == Tb) return T < kTc && (VapourPressure(T) - pa) * (VapourPressure(T) - pb) < 0;
    return pa < kPcKPa && (VapourPressure(Ta) - pa) * (VapourPressure(std::min(Tb, kTc)) - pa) < 0;
}

// The data's largest change between two neighbouring cells around a step, along the step's axis,
// over the cells on either side of it.
double DataStep(double Ta, double pa, double Tb, double pb) {
    double step = 0;
    for (int i = 0; i + 1 < 6; ++i)
        for (int j = 0; j + 1 < 4; ++j) {
            const bool holds = kRowsKPa[i] <= std::min(pa, pb) && std::max(pa, pb) <= kRowsKPa[i + 1] &&
                               kColumnsK[j] <= std::min(Ta, Tb) && std::max(Ta, Tb) <= kColumnsK[j + 1];
            if (!holds) continue;
            for (int side = 0; side < 2; ++side)
                step = std::max(step, Ta == Tb ? std::fabs(CellDensity(i + 1, j + side) - CellDensity(i, j + side))
                                               : std::fabs(CellDensity(i + side, j + 1) - CellDensity(i + side, j)));
        }
    return step;
}

struct State {
    double T = 0, p = 0, density = NAN;
    bool liquid = false;
    std::string name;
};

TEST(CarbonDioxideCritical, TheFluidOver25To45DegCAnd6To12MPa) {
    Start();
    Steps("English Termodynamik CO2");
    std::vector<std::vector<State>> grid;
    for (int k = 0; k <= 40; ++k) {
        grid.emplace_back();
        for (int m = 0; m <= 60; ++m) {
            State s;
            s.T = 298.15 + 0.5 * k;
            s.p = 6000 + 100 * m;
            char steps[120];
            std::snprintf(steps, sizeof steps, "temp=%g abstryckantal=%g Runbutton", 25 + 0.5 * k, s.p);
            Form1().RichEdit1.Clear();  // the earlier reports, which each Run appends below its own
            Steps(steps);
            const std::vector<std::string> report = NewestReport();
            s.name = "CO2 " + std::to_string(25 + 0.5 * k).substr(0, 4) + " degC " + std::to_string(int(s.p)) + " kPa";
            // "Density___...(kg/m3)= 782.67", or with a range note "[Density..(...)...(kg/m3)] 280.13".
            for (const std::string& line : report)
                if ((line.starts_with("Density__") || line.starts_with("[Density")) && std::isnan(s.density))
                    s.density = std::stod(line.substr(line.find_last_of("=]") + 1));
            s.liquid = ReportValue(report, "Media:  ") == "CO2/Liquid";
            ASSERT_FALSE(std::isnan(s.density)) << s.name << ": no density";
            grid.back().push_back(s);
        }
    }

    for (const std::vector<State>& isotherm : grid)
        for (std::size_t m = 0; m < isotherm.size(); ++m) {
            const State& s = isotherm[m];
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 4; ++j)
                    if (std::fabs(s.T - kColumnsK[j]) < 1e-6 && s.p == kRowsKPa[i]) {
                        EXPECT_NEAR(s.density, CellDensity(i, j), 0.01 * CellDensity(i, j)) << s.name;
                    }
            const double pv = VapourPressure(std::min(s.T, kTc));
            if (s.T < kTc && s.p > pv + 20) {
                EXPECT_TRUE(s.liquid) << s.name << " above its vapour pressure " << pv << " kPa";
                const double rhoSat = s.T <= 300 ? kSat295[1] + (s.T - 295) / 5 * (kSat300[1] - kSat295[1]) : kRhoc;
                EXPECT_GE(s.density, rhoSat) << s.name << ": lighter than its saturated liquid";
            } else if (s.T > kTc || s.p < pv - 20) {
                EXPECT_FALSE(s.liquid) << s.name << " below its vapour pressure or above the critical temperature";
            }
            if (m > 0) {
                EXPECT_GE(s.density, isotherm[m - 1].density) << s.name << ": lighter than at 100 kPa less";
            }
        }

    // Steps between neighbours in pressure and in temperature.
    for (std::size_t k = 0; k < grid.size(); ++k)
        for (std::size_t m = 0; m < grid[k].size(); ++m) {
            const State& a = grid[k][m];
            for (const State* b : {m + 1 < grid[k].size() ? &grid[k][m + 1] : nullptr,
                                   k + 1 < grid.size() ? &grid[k + 1][m] : nullptr}) {
                if (!b || AcrossSaturation(a.T, a.p, b->T, b->p)) continue;
                EXPECT_LE(std::fabs(b->density - a.density), DataStep(a.T, a.p, b->T, b->p))
                    << a.name << " -> " << b->name << ": " << a.density << " -> " << b->density;
            }
        }
}

// The liquid at 30 degC and 7600 kPa, 0.4 MPa above its vapour pressure and 1 K below the critical
// temperature, on the other pages: each takes it by the liquid's equations, where each took it
// for a gas of 280 kg/m3. The orifice (DN 100, 20 t/h, dp 25 kPa) with epsilon 1 against
// Reader-Harris/Gallagher by hand at the printed density and viscosity (the expansion of pipe and
// plate from 20 degC moves the bore by some 0.005 mm); the valve by IEC 60534-2-1's liquid
// sizing, choked where the drop reaches FL^2 (P1 - FF pv), pv from the data's vapour pressure as
// above; 100 m of DN 100 by Darcy-Weisbach with Colebrook's friction factor, and a line of DN 25
// refused where the liquid falls to its vapour pressure.
TEST(CarbonDioxideCritical, TheOtherPagesTakeTheLiquidBelowTheCriticalPoint) {
    const std::string kDensity = "Density____________________________________(kg/m3)= ";
    const std::string kViscosity = "Dynamic viscosity________________________(Pas*E-6)= ";
    const std::string state = "CO2 temp=30 abstryckantal=7600 ";
    auto reportOf = [](const std::string& steps) {
        Start();
        Steps("English " + steps + " Runbutton");
        return NewestReport();
    };
    const double pv = VapourPressure(303.15);

    const std::vector<std::string> orifice =
        reportOf("Strypel StrypflnsCornertappings1 " + state +
                 "tempmin=30 abstryckmaxantal=7600 Dstorkallmm=100 maxflowantal=20 difftryckmaxantal=25");
    EXPECT_EQ(ReportValue(orifice, "Media:  "), "CO2/Liquid");
    EXPECT_EQ(ReportValue(orifice, "Epsilon (at maxflow)______________________________= "), "1.0000");
    const double rho = ReportNumber(orifice, kDensity), mu = 1e-6 * ReportNumber(orifice, kViscosity);
    EXPECT_GT(rho, 600.0);
    EXPECT_NEAR(ReportNumber(orifice, "Throat diameter d cold (=20 C)________________(mm)= "),
                1000 * hand::Bore(hand::Meter::Orifice, 20 / 3.6, 25000, 0.1, {rho, mu, 0.0, 7.6e6}), 0.02);

    for (const int p2 : {7500, 2000}) {
        const std::vector<std::string> valve =
            reportOf("Ventiler1 " + state + "difftryckmaxantal=" + std::to_string(p2) +
                     " Dstorkallmm=100 Ventilkallmm=100 maxflowantal=20");
        EXPECT_EQ(ReportValue(valve, "Media:  "), "CO2/Liquid") << p2;
        const double ff = 0.96 - 0.28 * std::sqrt(pv / kPcKPa), choke = 0.01 * (7600 - ff * pv);
        const double drop = std::min(0.01 * (7600 - p2), choke);
        const double kv = 20 / std::sqrt(ReportNumber(valve, kDensity) / 1000 * drop);
        EXPECT_NEAR(ReportNumber(valve, "Flow factor Kv__________________________________()= "), kv, 0.002 * kv) << p2;
        EXPECT_TRUE(Holds(valve, p2 > 7000 ? "  NON CRITICAL FLOW" : "        CRITICAL FLOW!")) << p2;
    }

    const std::vector<std::string> line = reportOf("Tryckf matstrack=100 maxflowantal=20 " + state + "Dstorkallmm=100");
    EXPECT_EQ(ReportValue(line, "Media:  "), "CO2/Liquid");
    const double lineRho = ReportNumber(line, kDensity), lineMu = 1e-6 * ReportNumber(line, kViscosity);
    const double v = 20 / 3.6 / lineRho / (std::numbers::pi * 0.01 / 4), re = lineRho * v * 0.1 / lineMu;
    double f = 0.02;
    for (int pass = 0; pass < 50; ++pass) f = std::pow(-2 * std::log10(2.51 / (re * std::sqrt(f))), -2);
    const double drop = f * 100 / 0.1 * lineRho * v * v / 2000;
    EXPECT_NEAR(ReportNumber(line, "Pressurereduction (reversible+irreversible)__(kPa)= "), drop, 1e-4 * drop);
    const std::vector<std::string> boils = reportOf("Tryckf matstrack=100 maxflowantal=20 " + state + "Dstorkallmm=25");
    ASSERT_FALSE(boils.empty());
    EXPECT_EQ(boils.back(), "NOTE! INPUT FALSE/FLOW TO BIG!");
    const std::string reason = "the liquid falls to its vapour pressure (";
    const auto at =
        std::find_if(boils.begin(), boils.end(), [&](const std::string& l) { return l.starts_with(reason); });
    ASSERT_NE(at, boils.end());
    EXPECT_NEAR(std::stod(at->substr(reason.size())), pv, 10.0) << *at;
}

}  // namespace
}  // namespace tubalyx::sweep
