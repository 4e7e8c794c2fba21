#include "reports/refusal_line.h"

#include <gtest/gtest.h>

#include <string>

#include "numerics/checked.h"
#include "numerics/decimal_separator.h"
#include "state/selections.h"
#include "ui/calculation_reset.h"

namespace tubalyx {
namespace {

// A reason's text in each language with its figures written in their units, as the run writes
// it above the failure line; a fault that no check names writes none.
TEST(RefusalLine, FillsTheFiguresInTheUsersLanguageWithTheirUnits) {
    ResetCalculationState();
    SetDecimalSeparator('.');
    const struct {
        char language;
        Refusal refusal;
        const char* line;
    } cases[] = {
        {'E',
         {RefusalReason::DpAtOrAbovePressure, {Pascals(600e3), Pascals(500e3)}},
         "differential pressure (600.00 kPa) at or above the pressure before the device (500.00 kPa)"},
        {'D',
         {RefusalReason::LiquidAtVapourPressure, {Metres(63.2154), Pascals(467.8e3)}},
         "die Flüssigkeit fällt bei 63.215 m auf ihren Dampfdruck (467.80 kPa)"},
        {'S',
         {RefusalReason::PipeFlowAtSpeedOfSound, {MetresPerSecond(352.5), MetresPerSecond(352.49)}},
         "flödeshastighet i röret (352.50 m/s) vid eller över gasens ljudhastighet (352.49 m/s)"},
        {'E',
         {RefusalReason::TemperatureBelowAbsoluteZero, {DegreesCelsius(-300)}},
         "temperature (-300.0 C) below absolute zero"},
        {'E', {RefusalReason::PipeDiameterNotAboveZero, {Millimetres(0)}}, "pipe diameter (0.0000 mm) at or below 0"},
        // A typed text stays on its one line.
        {'E',
         {RefusalReason::NoViscosityUnit, {Typed("20\t00")}},
         "no unit reads the text \"20 00\" in the viscosity box"},
        {'E', {RefusalReason::WalkUnsettled}, "the walk does not settle within its bound"},
        {'E', {}, ""},
    };
    for (const auto& c : cases) {
        LanguageLetter = c.language;
        EXPECT_EQ(RefusalLineText(c.refusal), c.line) << c.line;
    }
    // The reason travels with the error that a check raises; the helpers' faults carry none.
    try {
        CheckedDiv(1, 0);
    } catch (const CalcError& e) {
        EXPECT_EQ(e.Reason().reason, RefusalReason::None);
    }
    SetDecimalSeparator(',');
    LanguageLetter = 'E';
    EXPECT_EQ(RefusalLineText(CalcError("", {RefusalReason::LinePressureAtZero, {Metres(12.5)}}).Reason()),
              "the pressure in the line falls to 0 before 12,500 m");
}

}  // namespace
}  // namespace tubalyx
