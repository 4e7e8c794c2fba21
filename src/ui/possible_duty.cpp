#include "ui/possible_duty.h"

#include <optional>
#include <string>

#include "flow/operating_range.h"
#include "media/humid_gas_mixing.h"
#include "media/medium_identification.h"
#include "media/saturation_limits.h"
#include "media/water_equations.h"
#include "numerics/number_text.h"
#include "numerics/physical_constants.h"
#include "numerics/unit_parser.h"
#include "state/composition.h"
#include "state/flow_results.h"
#include "state/geometry.h"
#include "state/inputs.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/selections.h"
#include "ui/form1.h"
#include "ui/input_transfer.h"

namespace tubalyx {

namespace {

using Function = CalculationFunction;

bool BelowAbsoluteZero(double celsius) { return !(celsius >= -kKelvinOffset); }
bool NotAbove0(double value) { return !(value > 0); }
bool Negative(double value) { return !(value >= 0); }

// Where the function divides by the flow: the walk of a line's pressure loss, and the Kv a restriction
// orifice is given in the flow field. The flow page's speeds and Reynolds number of no flow are 0.
bool DividesByFlow(Function f) {
    return f == Function::PressureLoss ||
           (f == Function::Valve && ValveSubtype == kSubtypeRestriction && MaxFlowGivenFlag == kMaxFlowAdjusted);
}

// A saturated phase of a liquefied gas beyond its triple or critical point.
bool NoSaturatedState() {
    return !SaturationStateExists(MediumCode, PhaseLetter, OperatingPressure, OperatingTemperature);
}

bool SaturatedSteamAboveCriticalPoint() {
    return MediumCode == kMediumWetSteam && !(OperatingPressure <= kWaterCriticalPointPressurePa);
}

bool Always(const TForm1&) { return true; }

// The dp typed for the primary device leaves a pressure behind it where it sees that dp (a
// volume meter has none).
bool DpLeavesPressure() { return DecodeSelection().VolumeMeter() || MaxDpPa < DesignDpCornerPressure(); }

// The functions an input belongs to, as a set of bits.
constexpr unsigned In(Function f) { return 1u << static_cast<unsigned>(f); }
constexpr unsigned kDevice = In(Function::PrimaryDevice), kValve = In(Function::Valve);
constexpr unsigned kLine = In(Function::PressureLoss), kPiped = kDevice | kLine | In(Function::Flow) | kValve;
constexpr unsigned kEvery = kPiped | In(Function::Thermodynamics);

bool Shown(const TControl& control) {
    for (const TControl* c = &control; c; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

template <auto control>
bool ShownControl(const TForm1& f) {
    return Shown(f.*control);
}

// The composition of a mixture, in either of its grids: the humid one stands in for the typed
// one when the user has switched to it.
bool CompositionShown(const TForm1& f) {
    return IsMixtureMedium(MediumCode) && (Shown(f.ViktVolprocGrid) || Shown(f.ViktVolprocgridfukt));
}

// A share of a mixture is a part of it, 0 to 100 % in each of the grid's columns (mass, the two
// volumes, mol): a negative one, or one beyond the whole, is no mixture. Cells that are no
// number take no part, as in the mixture's calculation.
bool ShareBeyondAWhole() {
    constexpr int kFirstShareColumn = 2, kLastShareColumn = 5;
    const TStringGrid& grid = Form1().ViktVolprocGrid;
    for (int col = kFirstShareColumn; col <= kLastShareColumn; ++col) {
        for (int row = kMixtureFirstRow; row <= kMixtureLastRow; ++row) {
            const double share = StrToFloatSafe(grid.Cell(col, row));
            if (!(share >= 0 && share <= 100)) return true;
        }
    }
    return false;
}

// A humidity no gas holds: a negative relative, absolute or specific humidity, a dew point below
// absolute zero, or a relative humidity whose vapour would stand at more than the whole pressure
// (above 100 % the gas is only supersaturated, and the report warns of it).
bool HumidityNoGasHolds() {
    const std::string& kind = HumidityInputKind;
    if (kind == kHumidityAbsolute) return Negative(AbsoluteHumidity);
    if (kind == kHumiditySpecific) return Negative(SpecificHumidity);
    if (kind == kHumidityDewPoint) return BelowAbsoluteZero(DewTemperatureC);
    if (kind != kHumidityRelative) return false;
    return Negative(RelativeHumidity) ||
           VapourPartialPressure(OperatingPressure, OperatingTemperature, RelativeHumidity) > OperatingPressure;
}

// The humidity is an input wherever the page asks for it and the state takes it, whether or not
// the page showed its edit before the run built it; where the state takes none, an edit that a
// humidity pick showed is none. Natural gas's page asks for none.
bool HumidityAsked() { return MediumHoldsHumidity(MediumCode) && MediumCode != kMediumNaturalGas; }

// An input as the run has read it from the control that shows it, the functions it is an
// input of, when no duty can have it, and the reason with the numbers that say so.
struct ImpossibleInput {
    bool (*shown)(const TForm1&);
    unsigned functions;
    bool (*impossible)(Function);
    Refusal (*refusal)();
};

// The reason of a check that gives no figures.
template <RefusalReason reason>
Refusal Because() {
    return {reason};
}

// The first of two values that breaks its limit, or the second.
RefusalFigure Breaking(RefusalFigure (*unit)(double), bool (*breaks)(double), double first, double second) {
    return unit(breaks(first) ? first : second);
}

// The flow as the function reads it: one below 0 on every page, none where it divides by it.
bool FlowImpossible(Function f) {
    return Negative(MaxFlowInput) || (DividesByFlow(f) ? NotAbove0(MaxFlowSI) : Negative(MaxFlowSI));
}
Refusal FlowRefusal() {
    return {Negative(MaxFlowInput) || Negative(MaxFlowSI) ? RefusalReason::FlowBelowZero : RefusalReason::FlowOfZero};
}

bool AlwaysRead() { return true; }

// A unit box shown on the page and read by the duty holds a unit of its own quantity, or the value
// it gives is none: a unit of another quantity (a velocity typed for a pressure is no pressure), or
// a text that no unit reads, which names the box. The values it gives read as 0, so the box comes
// before the checks of the values.
template <auto box, UnitBox kind, unsigned functions, RefusalReason noUnit, RefusalReason otherUnit,
          bool (*read)() = AlwaysRead, bool (*shown)(const TForm1&) = ShownControl<box>>
constexpr ImpossibleInput UnitBoxRow() {
    return {shown, functions, [](Function) { return read() && !HoldsUnitOfBox(kind, (Form1().*box).Text()); },
            []() -> Refusal {
                const std::string& text = (Form1().*box).Text();
                return {HoldsUnitOfOtherBox(kind, text) ? otherUnit : noUnit, {Typed(text)}};
            }};
}

// The given viscosity's box, read for the user's gases and liquid; the oil's, for the oil.
bool GivenViscosityRead() { return IsUserGasMedium(MediumCode) || MediumCode == kMediumLiquid; }
bool OilViscosityRead() { return MediumCode == kMediumOil; }

// The temperature and the diameters take their unit from a label a menu item writes (or a loaded
// file); under a caption no unit reads, the temperatures would stay an earlier run's and the
// diameters be read as inches.
bool TemperatureUnitRead(const std::string& unit) {
    return unit == kUnitCelsius || unit == kUnitKelvin || unit == kUnitFahrenheit;
}
bool LengthUnitRead(const std::string& unit) {
    return unit == kUnitMillimetre || unit == kUnitInches || unit == kUnitTum || unit == kUnitZoll;
}
template <auto label, auto shown, unsigned functions, bool (*unitRead)(const std::string&), RefusalReason reason>
constexpr ImpossibleInput UnitLabelRow() {
    return {ShownControl<shown>, functions, [](Function) { return !unitRead((Form1().*label).Caption()); },
            []() -> Refusal {
                return {reason, {Typed((Form1().*label).Caption())}};
            }};
}

// The outlet pressure a valve page keeps as the drop to it from the inlet pressure.
double OutletPressure() { return OperatingPressure - MaxDpPa; }
Refusal OutletPressureRefusal() {
    if (NotAbove0(OutletPressure())) return {RefusalReason::OutletPressureNotAboveZero, {Pascals(OutletPressure())}};
    return {RefusalReason::OutletPressureNotBelowInlet, {Pascals(OutletPressure()), Pascals(OperatingPressure)}};
}

// A restriction orifice's bore, given for its flow, lies within the pipe at the operating
// temperature: the orifice equations hold for a diameter ratio below 1 (ISO 5167-2).
bool BoreGivenForFlow() { return ValveSubtype == kSubtypeRestriction && SolveFor == kSolveFlow; }

// clang-format off
const ImpossibleInput kImpossibleInputs[] = {
    UnitBoxRow<&TForm1::abstrycksort, UnitBox::Pressure, kEvery, RefusalReason::NoPressureUnit, RefusalReason::NotAPressureUnit>(),
    UnitBoxRow<&TForm1::difftryckmaxsort, UnitBox::Pressure, kDevice, RefusalReason::NoDpUnit, RefusalReason::NotAPressureUnit>(),
    UnitBoxRow<&TForm1::difftryckmaxsort, UnitBox::Pressure, kValve, RefusalReason::NoOutletPressureUnit, RefusalReason::NotAPressureUnit>(),
    UnitBoxRow<&TForm1::difftryckmaxmaxgrsort, UnitBox::Pressure, kDevice, RefusalReason::NoDpUpperLimitUnit, RefusalReason::NotAPressureUnit>(),
    UnitBoxRow<&TForm1::difftryckmaxmingrsort, UnitBox::Pressure, kDevice, RefusalReason::NoDpLowerLimitUnit, RefusalReason::NotAPressureUnit>(),
    UnitBoxRow<&TForm1::tryckforlmaxsort, UnitBox::Pressure, kDevice, RefusalReason::NoPressureLossUnit, RefusalReason::NotAPressureUnit>(),
    UnitBoxRow<&TForm1::angtrycksort, UnitBox::Pressure, kValve, RefusalReason::NoVapourPressureUnit, RefusalReason::NotAPressureUnit>(),
    UnitBoxRow<&TForm1::krittrycksort, UnitBox::Pressure, kValve, RefusalReason::NoCriticalPressureUnit, RefusalReason::NotAPressureUnit>(),
    // The flow's unit is read wherever a flow is typed or solved, also where a volume meter's
    // solved flow shows its output unit in its stead.
    UnitBoxRow<&TForm1::maxflowsort, UnitBox::Flow, kPiped, RefusalReason::NoFlowUnit, RefusalReason::NotAFlowUnit, AlwaysRead, Always>(),
    UnitBoxRow<&TForm1::qbgsort, UnitBox::Viscosity, kEvery, RefusalReason::NoViscosityUnit, RefusalReason::NotAViscosityUnit, GivenViscosityRead>(),
    UnitBoxRow<&TForm1::q40bgsort, UnitBox::Viscosity, kEvery, RefusalReason::NoViscosityUnit, RefusalReason::NotAViscosityUnit, OilViscosityRead>(),
    UnitLabelRow<&TForm1::tempsort, &TForm1::temp, kEvery, TemperatureUnitRead, RefusalReason::NoTemperatureUnit>(),
    UnitLabelRow<&TForm1::dstorkallsort, &TForm1::dstorkallsort, kPiped, LengthUnitRead, RefusalReason::NoLengthUnit>(),
    {ShownControl<&TForm1::abstryckantal>, kEvery, [](Function) { return NotAbove0(PressureMinPa) || NotAbove0(OperatingPressure); },
     []() -> Refusal { return {RefusalReason::PressureNotAboveZero, {Breaking(Pascals, NotAbove0, PressureMinPa, OperatingPressure)}}; }},
    {ShownControl<&TForm1::temp>, kEvery, [](Function) { return BelowAbsoluteZero(TemperatureMaxC) || BelowAbsoluteZero(OperatingTemperature); },
     []() -> Refusal { return {RefusalReason::TemperatureBelowAbsoluteZero,
                               {Breaking(DegreesCelsius, BelowAbsoluteZero, TemperatureMaxC, OperatingTemperature)}}; }},
    {ShownControl<&TForm1::tempmin>, kDevice, [](Function) { return BelowAbsoluteZero(TemperatureMinC); },
     []() -> Refusal { return {RefusalReason::TemperatureBelowAbsoluteZero, {DegreesCelsius(TemperatureMinC)}}; }},
    {ShownControl<&TForm1::Dstorkallmm>, kPiped, [](Function) { return NotAbove0(PipeDiameterColdMm); },
     []() -> Refusal { return {RefusalReason::PipeDiameterNotAboveZero, {Millimetres(PipeDiameterColdMm)}}; }},
    {ShownControl<&TForm1::dkallmm>, kDevice | kValve, [](Function) { return NotAbove0(BoreDiameterColdMm); },
     []() -> Refusal { return {RefusalReason::BoreNotAboveZero, {Millimetres(BoreDiameterColdMm)}}; }},
    {ShownControl<&TForm1::hkallmm>, kDevice | kValve, [](Function) { return NotAbove0(SegmentHeightColdMm); },
     []() -> Refusal { return {RefusalReason::SegmentHeightNotAboveZero, {Millimetres(SegmentHeightColdMm)}}; }},
    {ShownControl<&TForm1::Ventilkallmm>, kValve, [](Function) { return NotAbove0(ValveDiameterColdMm); },
     []() -> Refusal { return {RefusalReason::ValveDiameterNotAboveZero, {Millimetres(ValveDiameterColdMm)}}; }},
    {ShownControl<&TForm1::matstrack>, kDevice | kLine, [](Function) { return Negative(StraightLengthM); },
     []() -> Refusal { return {RefusalReason::LengthBelowZero, {Metres(StraightLengthM)}}; }},
    // A flow beyond the range of its unit reads as none: the typed sign tells a negative one.
    {ShownControl<&TForm1::maxflowantal>, kPiped, FlowImpossible, FlowRefusal},
    {ShownControl<&TForm1::minflowantal>, kDevice, [](Function) { return Negative(MinFlowInput) || Negative(MinFlowSI); },
     Because<RefusalReason::MinFlowBelowZero>},
    // The valve pages take the outlet pressure where the others take a differential pressure;
    // the run keeps the drop to it.
    {ShownControl<&TForm1::difftryckmaxantal>, kValve, [](Function) { return NotAbove0(OutletPressure()) || NotAbove0(MaxDpPa); },
     OutletPressureRefusal},
    {ShownControl<&TForm1::fl>, kValve, [](Function) { return NotAbove0(ValveFL) || ValveFL > 1; },
     []() -> Refusal { return {RefusalReason::RecoveryFactorOutside, {Plain(ValveFL)}}; }},
    {CompositionShown, kEvery, [](Function) { return ShareBeyondAWhole(); }, Because<RefusalReason::CompositionShareOutside>},
    {Always, kEvery, [](Function) { return NoSaturatedState(); }, Because<RefusalReason::NoSaturatedState>},
    {Always, kEvery, [](Function) { return HumidityAsked() && HumidityNoGasHolds(); }, Because<RefusalReason::HumidityNoGasHolds>},
    {ShownControl<&TForm1::difftryckmaxantal>, kDevice, [](Function) { return !DpLeavesPressure(); },
     []() -> Refusal { return {RefusalReason::DpAtOrAbovePressure, {Pascals(MaxDpPa), Pascals(DesignDpCornerPressure())}}; }},
    // Water has no saturation above its critical point.
    {Always, kEvery, [](Function) { return SaturatedSteamAboveCriticalPoint(); },
     []() -> Refusal { return {RefusalReason::SaturatedSteamAboveCriticalPressure,
                               {Pascals(OperatingPressure), Pascals(kWaterCriticalPointPressurePa)}}; }},
    // A range is its minimum up to its maximum (both in the one pressure unit); a maximum
    // left at 0 or below is none, and stands at the minimum by now.
    {ShownControl<&TForm1::abstryckmaxantal>, kDevice, [](Function) { return PressureMinInput > PressureMaxInput; },
     []() -> Refusal { return {RefusalReason::PressureRangeReversed, {Pascals(PressureMinPa), Pascals(PressureMaxPa)}}; }},
    {ShownControl<&TForm1::dkallmm>, kValve, [](Function) { return BoreGivenForFlow() && !(BoreDiameter < PipeDiameter); },
     []() -> Refusal { return {RefusalReason::BoreNotBelowPipe, {Millimetres(1000 * BoreDiameter), Millimetres(1000 * PipeDiameter)}}; }},
};
// clang-format on

}  // namespace

std::optional<Refusal> SolvedDpRefusal() {
    if (DecodeSelection().VolumeMeter()) return std::nullopt;
    if (!(MaxFlowDpPa < DesignDpCornerPressure()))
        return Refusal{RefusalReason::DpAtOrAbovePressure, {Pascals(MaxFlowDpPa), Pascals(DesignDpCornerPressure())}};
    // A dp or flow solve takes the max flow's dp at the operating state as well.
    const bool atOperatingState = SolveFor == kSolveDp || SolveFor == kSolveFlow;
    if (atOperatingState && !(MaxDpPa < OperatingPressure))
        return Refusal{RefusalReason::DpAtOrAbovePressure, {Pascals(MaxDpPa), Pascals(OperatingPressure)}};
    return std::nullopt;
}

std::optional<Refusal> RefusedInput(CalculationFunction function) {
    const TForm1& f = Form1();
    for (const ImpossibleInput& input : kImpossibleInputs)
        if ((input.functions & In(function)) && input.shown(f) && input.impossible(function)) return input.refusal();
    return std::nullopt;
}

Refusal ImpossibleStateRefusal() { return {RefusalReason::NoMediumState}; }

}  // namespace tubalyx
