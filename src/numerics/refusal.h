#pragma once
// Why a run is refused. Each check that refuses a duty names itself with a reason and the
// numbers it met; the calculation raising it knows no language, so the reason travels in the
// CalcError (numerics/checked.h) or in a check's answer up to the run, which writes its text in
// the user's language above the failure line (tools/captions/refusal_texts.tsv; a text's "{1}"
// to "{3}" stand for the figures in order, each written with its unit). A fault that no check
// names, a floating-point fault deep in an equation, carries the reason None: the failure line
// stands alone.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

namespace tubalyx {

// One code per check; its text has the same name in the caption table.
enum class RefusalReason {
    None,
    // The inputs as the page shows them, before anything is calculated.
    PressureNotAboveZero,
    TemperatureBelowAbsoluteZero,
    PipeDiameterNotAboveZero,
    BoreNotAboveZero,
    SegmentHeightNotAboveZero,
    ValveDiameterNotAboveZero,
    LengthBelowZero,
    FlowBelowZero,
    FlowOfZero,
    MinFlowBelowZero,
    OutletPressureNotBelowInlet,
    RecoveryFactorOutside,
    CompositionShareOutside,
    NoSaturatedState,
    HumidityNoGasHolds,
    DpAtOrAbovePressure,
    PressureRangeReversed,
    NotAPressureUnit,
    NotAFlowUnit,
    NotAViscosityUnit,
    NoPressureUnit,
    NoViscosityUnit,
    TextIsNoNumber,
    // The medium.
    NoMediumState,
    CpNotAboveCv,
    GasConstantsMissing,
    CompressibilityRatioZero,
    // The devices, valves and restriction orifices.
    PipeFlowAtSpeedOfSound,
    OperatingRangeUnsettled,
    NoBorePassesFlow,
    // The line's walk.
    LineAtSpeedOfSound,
    LineReachesSound,
    LineChokes,
    PocketPipeReachesSound,
    LinePressureAtZero,
    LiquidAtVapourPressure,
    SectionAboveStagnation,
    SectionImpassable,
    SectionStateUnsettled,
    WalkUnsettled,
    NextStretchChokes,
    LineGainsPressure,
    ValveCellNoNumber,
    // A unit box whose text no unit reads (the pressure's and the viscosity's are above), the
    // reasons that name their figures, a valve or bore as wide as its pipe, and why the
    // compensation table is not made.
    NoFlowUnit,
    NoDpUnit,
    NoOutletPressureUnit,
    NoDpUpperLimitUnit,
    NoDpLowerLimitUnit,
    NoPressureLossUnit,
    NoVapourPressureUnit,
    NoCriticalPressureUnit,
    NoTemperatureUnit,
    NoLengthUnit,
    SaturatedSteamAboveCriticalPressure,
    OutletPressureNotAboveZero,
    ValveWiderThanPipe,
    BoreNotBelowPipe,
    NoCompensationTableOfLiquid,
    // The largest flow of a line that chokes, where the walks within their bounds leave it between
    // a flow that passes and one that does not.
    LineChokesBetween,
};

// What a figure measures, and so the unit it is written in: positions and lengths in m, bores and
// diameters in mm, pressures (given in Pa) in the report's kPa, speeds in m/s, temperatures in C;
// a plain number; a text as it was typed; a plain number that is the largest that holds, written
// rounded down so that the number read holds too.
enum class FigureUnit { Plain, Metre, Millimetre, Pascal, MetrePerSecond, Celsius, Text, PlainAtMost };

struct RefusalFigure {
    FigureUnit unit = FigureUnit::Plain;
    double value = 0.0;
    std::string text;
};

inline RefusalFigure Metres(double x) { return {FigureUnit::Metre, x, {}}; }
inline RefusalFigure Millimetres(double x) { return {FigureUnit::Millimetre, x, {}}; }
inline RefusalFigure Pascals(double x) { return {FigureUnit::Pascal, x, {}}; }
inline RefusalFigure MetresPerSecond(double x) { return {FigureUnit::MetrePerSecond, x, {}}; }
inline RefusalFigure DegreesCelsius(double x) { return {FigureUnit::Celsius, x, {}}; }
inline RefusalFigure Plain(double x) { return {FigureUnit::Plain, x, {}}; }
inline RefusalFigure Typed(std::string text) { return {FigureUnit::Text, 0.0, std::move(text)}; }
inline RefusalFigure PlainAtMost(double x) { return {FigureUnit::PlainAtMost, x, {}}; }

// The largest number of figures a reason's text fills in.
inline constexpr int kRefusalFigures = 3;

struct Refusal {
    Refusal() = default;
    // Figures beyond kRefusalFigures are none of the text's.
    Refusal(RefusalReason why, std::initializer_list<RefusalFigure> numbers = {}) : reason(why) {
        std::size_t at = 0;
        for (const RefusalFigure& figure : numbers)
            if (at < figures.size()) figures[at++] = figure;
    }

    RefusalReason reason = RefusalReason::None;
    std::array<RefusalFigure, kRefusalFigures> figures{};
};

}  // namespace tubalyx
