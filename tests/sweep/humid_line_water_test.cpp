// A humid gas carries along the line the water it takes in at the inlet: its mass per kg of dry
// gas stays what the humidity typed makes it there, and the stream keeps its total enthalpy
// 1000 h + v^2/2 + g z. The test weighs the stream itself, from the program's humid gas at the
// relative humidity (found here by bisection) at which the gas holds the water, and where it cannot
// hold it all, the gas saturated and the rest as liquid water of the water equations (whose zero is
// the steam equations'). Each line is Run from the started window; the water at its inlet is the
// specific humidity the thermodynamics page prints for the inlet state, that at its outlet the one
// whose stream has the density the outlet's printed speed gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "media/water_equations.h"
#include "numerics/physical_constants.h"
#include "pressure_loss/line_medium.h"
#include "pressure_loss/stream_energy.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/selections.h"
#include "sweep/slow_line_runs.h"
#include "sweep/window_driving.h"

namespace tubalyx::sweep {
namespace {

constexpr const char* kFlowNote = "NOTE! INPUT FALSE/FLOW TO BIG!";
constexpr const char* kCondensationLine = "CONDENSE/LIQUID!";
// Its line gives the pressure in kPa last.
constexpr const char* kOutletPressureLabel = "Outletpress. (BarA)=";
constexpr const char* kOutletTemperatureLabel = "Outlettemperature______________________________(C)= ";
constexpr const char* kOutletSpeedLabel = "Outlet Flowspeed in tube (at maxflow)________(m/s)= ";
constexpr const char* kSpecificHumidityLabel = "Specific humidity___________(g steam/kg humid gas)= ";

// The program's humid gas at the relative humidity rh (%), at (Pa, degC).
LineMediumProperties GasAt(double pressure, double temperature, double rh) {
    const std::string kind = HumidityInputKind;
    const double typed = RelativeHumidity;
    HumidityInputKind = kHumidityRelative;
    RelativeHumidity = rh;
    const LineMediumProperties m = LineMediumAt(MediumCode, pressure, temperature);
    HumidityInputKind = kind;
    RelativeHumidity = typed;
    return m;
}

double WaterOf(const LineMediumProperties& m) { return m.vapourDensity / m.dryDensity; }

struct Stream {
    double enthalpy, density;  // J/kg, kg/m3
};

// The stream that carries `water` kg per kg of dry gas. The gas mixture's vapour is its grid's
// share of the pressure at every state: its stream is its state.
Stream StreamAt(double pressure, double temperature, double water) {
    if (MediumCode == kMediumMixture) {
        const LineMediumProperties m = LineMediumAt(MediumCode, pressure, temperature);
        return {1000 * m.enthalpy, m.density};
    }
    const LineMediumProperties saturated = GasAt(pressure, temperature, 100);
    const double held = WaterOf(saturated);
    if (held < water) {
        const double drops = (water - held) * saturated.dryDensity;  // kg per m3 of gas
        const double mass = saturated.density + drops;
        return {(1000 * saturated.enthalpy * saturated.density + WaterEnthalpyPT(pressure, temperature) * drops) / mass,
                mass / (1 + drops / WaterDensityPT(pressure, temperature))};
    }
    double low = 0, high = 100;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        (WaterOf(GasAt(pressure, temperature, mid)) < water ? low : high) = mid;
    }
    const LineMediumProperties m = GasAt(pressure, temperature, (low + high) / 2);
    return {1000 * m.enthalpy, m.density};
}

double Area(double diameterMm) { return std::numbers::pi * std::pow(0.001 * diameterMm, 2) / 4; }

// The line's inlet and what its fittings make of the outlet's pipe: the flow that leaves (a tee
// takes the rest), the height it rises and its diameter.
struct Geometry {
    double pressurePa, temperatureC, flowKgh, diameterMm;
    double outletFlowRatio = 1, riseM = 0, outletDiameterMm = diameterMm;
};

double TotalEnthalpy(double pressure, double temperature, double water, double flowKgh, double diameterMm,
                     double height) {
    const Stream s = StreamAt(pressure, temperature, water);
    const double v = flowKgh / 3600 / (s.density * Area(diameterMm));
    return s.enthalpy + v * v / 2 + kStandardGravity * height;
}

// The outlet temperature at which the stream at the outlet pressure holds the inlet's total
// enthalpy, found by bisection.
double ConstantTotalEnthalpyOutlet(const Geometry& g, double water, double outletPa) {
    const double inlet = TotalEnthalpy(g.pressurePa, g.temperatureC, water, g.flowKgh, g.diameterMm, 0);
    double low = g.temperatureC - 80, high = g.temperatureC + 20;
    for (int i = 0; i < 50; ++i) {
        const double mid = (low + high) / 2;
        (TotalEnthalpy(outletPa, mid, water, g.flowKgh * g.outletFlowRatio, g.outletDiameterMm, g.riseM) > inlet
             ? high
             : low) = mid;
    }
    return (low + high) / 2;
}

std::string ToText(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8g", x);
    return text;
}

// The specific humidity (g/kg) the thermodynamics page prints for the inlet state of `gas` (the
// medium's item, the humidity kind's item and the value typed).
double InletWaterGramsPerKg(const std::string& gas, const char* kindItem, const char* humidity, const Geometry& g) {
    if (std::string(kindItem) == "Spefukt") return std::stod(humidity);
    Start();
    Steps("English Termodynamik " + gas + " " + kindItem + " relabsspecfukt=" + humidity +
          " temp=" + ToText(g.temperatureC) + " abstryckantal=" + ToText(0.001 * g.pressurePa));
    Click("Runbutton");
    return PrintedAfter(NewestReport(), kSpecificHumidityLabel).value;
}

// The line Run from the started window; its report.
std::vector<std::string> RunLine(const std::string& steps, const Geometry& g,
                                 const std::vector<SlowLineFitting>& fittings) {
    Start();
    Steps("English Tryckf maxflowsort>kgh " + steps + " temp=" + ToText(g.temperatureC) + " abstryckantal=" +
          ToText(0.001 * g.pressurePa) + " maxflowantal=" + ToText(g.flowKgh) + " Dstorkallmm=" + ToText(g.diameterMm));
    EXPECT_TRUE(PlaceFittings(fittings)) << steps;
    Click("Runbutton");
    return NewestReport();
}

// How far the printed outlet temperature lies from constant total enthalpy with `water` carried
// (K), and the outlet's water (g/kg) from its printed density, with how far the printed digits
// leave it open.
struct Outlet {
    double missK = std::nan(""), gramsPerKg = std::nan(""), openGramsPerKg = std::nan("");
};

Outlet OutletOf(const std::vector<std::string>& report, const Geometry& g, double water) {
    Outlet o;
    const PrintedValue pressure = PrintedAfter(report, kOutletPressureLabel);
    const PrintedValue temperature = PrintedAfter(report, kOutletTemperatureLabel);
    const PrintedValue speed = PrintedAfter(report, kOutletSpeedLabel);
    const double outletPa = 1000 * pressure.value;
    o.missK = temperature.value - ConstantTotalEnthalpyOutlet(g, water, outletPa);
    if (MediumCode == kMediumMixture) return o;
    const double density = g.flowKgh * g.outletFlowRatio / 3600 / (speed.value * Area(g.outletDiameterMm));
    const double openShare = pressure.half / pressure.value + temperature.half / (temperature.value + kKelvinOffset) +
                             speed.half / speed.value;
    auto densityAt = [&](double w) { return StreamAt(outletPa, temperature.value, w).density; };
    // Water is lighter than air and nitrogen, heavier than methane: the density moves one way.
    const double slope = (densityAt(1.01 * water) - densityAt(0.99 * water)) / (0.02 * water);
    double low = 0.5 * water, high = 1.5 * water;
    for (int i = 0; i < 50; ++i) {
        const double mid = (low + high) / 2;
        ((densityAt(mid) - density) * slope < 0 ? low : high) = mid;
    }
    o.gramsPerKg = 1000 * (low + high) / 2;
    o.openGramsPerKg = 1000 * openShare * density / std::fabs(slope);
    return o;
}

// The line with a 90 degree 1D bend at 10 m, a height row of +30 m (30 m long) at 40 m and
// a dividing tee's branch path (30 % of the flow) at 80 m.
const std::vector<SlowLineFitting> kBendRiseTee = {{1, "Bjradie1D2", {{3, "10"}}},
                                                   {2, "Hojdmotstand", {{3, "40"}, {6, "30"}, {7, "30"}}},
                                                   {3, "Utfldefrnhuvudledning1", {{3, "80"}, {6, "30"}}}};

// The lines of the issue: held at their typed humidity at every state, they left up to 15 K below
// the outlet their inlet's energy allows (33.230, 32.586, 110.77, 25.126 and 20.584 degC).
TEST(HumidLineWater, TheReportedLinesKeepTheirTotalEnthalpy) {
    struct Case {
        const char *kind, *humidity;
        const char* typed;  // the rest of the line
        Geometry g;
        std::vector<SlowLineFitting> fittings;
    };
    const std::vector<SlowLineFitting> none;
    const Geometry compressed{700e3, 35, 1500, 50};
    const Geometry withFittings{200e3, 35, 2454.6, 80, 0.3, 30};
    const Case cases[] = {
        {"Relfukt", "50", "matstrack=200", compressed, none},
        {"Relfukt", "100", "matstrack=200", compressed, none},
        {"Relfukt", "50", "matstrack=150", {1000e3, 120, 391.42, 25}, none},
        {"Relfukt", "50", "matstrack=150 Dstorrahetmm=0.05", withFittings, kBendRiseTee},
        {"daggpkt", "10", "matstrack=150 Dstorrahetmm=0.05", withFittings, kBendRiseTee},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.kind) + " " + c.humidity + " at " + ToText(c.g.temperatureC) + " degC";
        const double water = 0.001 * InletWaterGramsPerKg("LUF", c.kind, c.humidity, c.g);
        const std::vector<std::string> report =
            RunLine(std::string("LUF ") + c.kind + " relabsspecfukt=" + c.humidity + " " + c.typed, c.g, c.fittings);
        ASSERT_NE(report.back(), kFlowNote) << what;
        const Outlet o = OutletOf(report, c.g, water);
        EXPECT_LE(std::fabs(o.missK), 0.5) << what;
        EXPECT_NEAR(o.gramsPerKg, 1000 * water, o.openGramsPerKg) << what;
        EXPECT_FALSE(Holds(report, kCondensationLine)) << what << ": the gas holds its water";
    }
}

// Humid air, nitrogen, methane and a gas mixture at two states, the humidity given by each of its
// measures (the mixture takes a relative humidity alone), in 150 m of DN 80 with and without the
// bend, height row and tee: every outlet keeps its total enthalpy and its water.
TEST(HumidLineWater, EveryMeasureOfHumidityCarriesItsWaterToTheOutlet) {
    struct Gas {
        const char* item;
        double flowShare;  // of air's flow, about the same drop
    };
    struct State {
        double pressurePa, temperatureC, flowKgh;
        const char* humidity[4];  // % RH, g/m3, g/kg, dew point degC
    };
    const Gas gases[] = {{"LUF", 1}, {"N2", 0.98}, {"CH4", 0.74}, {"G", 1.2}};
    const char* kinds[] = {"Relfukt", "Absfukt", "Spefukt", "daggpkt"};
    const State states[] = {{200e3, 35, 1600, {"60", "15", "15", "20"}}, {500e3, 80, 3500, {"50", "100", "20", "50"}}};
    int runs = 0;
    for (const Gas& gas : gases) {
        for (const State& state : states) {
            for (int k = 0; k < 4; ++k) {
                if (std::string(gas.item) == "G" && k > 0) continue;
                for (const bool fittings : {false, true}) {
                    const Geometry g{state.pressurePa,     state.temperatureC,   state.flowKgh * gas.flowShare, 80,
                                     fittings ? 0.3 : 1.0, fittings ? 30.0 : 0.0};
                    const std::string what = std::string(gas.item) + " " + kinds[k] + " " + state.humidity[k] + " at " +
                                             ToText(g.temperatureC) + " degC" +
                                             (fittings ? ", bend, rise and tee" : "");
                    const double water = 0.001 * InletWaterGramsPerKg(gas.item, kinds[k], state.humidity[k], g);
                    const std::vector<std::string> report =
                        RunLine(std::string(gas.item) + " " + kinds[k] + " relabsspecfukt=" + state.humidity[k] +
                                    " matstrack=150 Dstorrahetmm=0.05",
                                g, fittings ? kBendRiseTee : std::vector<SlowLineFitting>{});
                    ASSERT_NE(report.back(), kFlowNote) << what;
                    ++runs;
                    const Outlet o = OutletOf(report, g, water);
                    EXPECT_LE(std::fabs(o.missK), 0.5) << what;
                    if (MediumCode == kMediumMixture) continue;
                    EXPECT_NEAR(o.gramsPerKg, 1000 * water, o.openGramsPerKg) << what;
                    // The printed digits tell the water to a few per cent.
                    EXPECT_LT(o.openGramsPerKg, 0.05 * 1000 * water) << what;
                }
            }
        }
    }
    EXPECT_EQ(runs, 52);
}

// Saturated air at 40 degC and 800 kPa through 300 m of DN 50, near its choke: at 1681.4 kg/h it
// leaves at some 75 kPa and 6.5 degC, where its gas holds its water with room to spare (the
// thermodynamics page at the printed outlet, saturated, holds more than the inlet's water), and so
// does every state between of a line that cools as its pressure falls. The build before wrote the
// condensation note all the same: a coarser pass of its refinement, which it did not keep, had gone
// below the dew point. Where the outlet cannot hold the water the note stands (the line below).
TEST(HumidLineWater, TheCondensationNoteComesOnlyFromAStateTheWalkKeeps) {
    const Geometry g{800e3, 40, 1681.4, 50};
    const double water = InletWaterGramsPerKg("LUF", "Relfukt", "100", g);
    const std::vector<std::string> report =
        RunLine("LUF Relfukt relabsspecfukt=100 matstrack=300 Dstorrahetmm=0.05", g, {});
    ASSERT_NE(report.back(), kFlowNote);
    EXPECT_FALSE(Holds(report, kCondensationLine));
    const Geometry outlet{1000 * PrintedAfter(report, kOutletPressureLabel).value,
                          PrintedAfter(report, kOutletTemperatureLabel).value, 0, 50};
    EXPECT_LT(outlet.pressurePa, 80e3) << "the line runs near its choke";
    EXPECT_GT(InletWaterGramsPerKg("LUF", "Relfukt", "100", outlet), 1.2 * water) << "the outlet holds the water";
}

// Saturated air speeding up through a cone to half the pipe's diameter cools below its dew point:
// the water its gas can no longer hold rides on as drops, the heat it gave off as it condensed stays
// in the stream, and the report says so once. The pages after it read the humidity as typed.
TEST(HumidLineWater, ALineBelowItsDewPointCarriesDropsAndKeepsItsTotalEnthalpy) {
    const Geometry g{300e3, 30, 3000, 100, 1, 0, 50};
    const std::vector<SlowLineFitting> cone = {{1, "NedkoningKontoppvinkel40grader1", {{3, "99"}, {7, "50"}}}};
    const std::string thermodynamics = "Termodynamik LUF Relfukt relabsspecfukt=100 temp=30 abstryckantal=300";
    Start();
    Steps("English " + thermodynamics);
    Click("Runbutton");
    const std::vector<std::string> before = NewestReport();
    const double water = 0.001 * PrintedAfter(before, kSpecificHumidityLabel).value;

    const std::vector<std::string> report = RunLine("LUF Relfukt relabsspecfukt=100 matstrack=100", g, cone);
    ASSERT_NE(report.back(), kFlowNote);
    EXPECT_EQ(std::count(report.begin(), report.end(), kCondensationLine), 1);
    const Outlet o = OutletOf(report, g, water);
    EXPECT_LE(std::fabs(o.missK), 0.5);
    // Vapour and drops: the outlet's density holds all the water.
    EXPECT_NEAR(o.gramsPerKg, 1000 * water, o.openGramsPerKg);
    EXPECT_EQ(HumidityInputKind, kHumidityRelative);
    EXPECT_EQ(RelativeHumidity, 100.0);

    // The page the line Run left, and a page after the same line at a flow that ends in the flow
    // note: the thermodynamics page of the same inlet prints what it printed before either.
    for (const double flow : {0.0, 1e6}) {
        if (flow > 0) {
            Geometry choked = g;
            choked.flowKgh = flow;
            ASSERT_EQ(RunLine("LUF Relfukt relabsspecfukt=100 matstrack=100", choked, cone).back(), kFlowNote);
        }
        Steps(thermodynamics);
        Click("Runbutton");
        const std::vector<std::string> again = NewestReport();
        ASSERT_EQ(again.size(), before.size()) << flow;
        for (std::size_t i = 0; i < again.size(); ++i) {
            if (!again[i].starts_with("Date:")) {
                EXPECT_EQ(again[i], before[i]) << flow;
            }
        }
    }

    for (const auto& [language, line] :
         {std::pair{"Deutsch", "KONDENSIERUNG/FLüSSIGKEIT"}, std::pair{"Svenska", "KONDENSERING/VÄTSKA!"}}) {
        Start();
        Steps(std::string(language) +
              " Tryckf maxflowsort>kgh LUF Relfukt relabsspecfukt=100 matstrack=100 temp=30 "
              "abstryckantal=300 maxflowantal=3000 Dstorkallmm=100");
        ASSERT_TRUE(PlaceFittings(cone));
        Click("Runbutton");
        const std::vector<std::string> translated = NewestReport();
        EXPECT_EQ(std::count(translated.begin(), translated.end(), line), 1) << language;
    }
}

}  // namespace
}  // namespace tubalyx::sweep
