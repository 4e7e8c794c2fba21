#include "reports/reynolds_report.h"

#include <cmath>
#include <numbers>

#include "flow/permanent_loss.h"
#include "flow/primary_device_sequence.h"
#include "media/medium_identification.h"
#include "media/medium_property_switch.h"
#include "media/medium_state.h"
#include "media/possible_state.h"
#include "media/water_equations.h"
#include "numerics/checked.h"
#include "numerics/report_format.h"
#include "pressure_loss/line_properties.h"
#include "pressure_loss/valve_sizing.h"
#include "reports/report_window.h"
#include "state/flow_results.h"
#include "state/geometry.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/selections.h"
#include "state/valve_state.h"
#include "texts/language_text.h"
#include "texts/report_label_strings.h"
#include "texts/report_texts.h"
#include "ui/report_writer_window.h"

namespace tubalyx {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPaPerBar = 1e5;

// The lines that know "S", "E" and "D" only: another letter gives no text.
const char* Pick(const LangText& text) { return TextOf(text, LanguageLetter); }

void WriteIf(const char* text) {
    if (text != nullptr) AppendReportLine(text);
}

void SpeedLine(const char* label, double speed) {
    if (label == nullptr) return;
    AppendReportLine(label + ReportSeparator +
                     FormatFixed(CheckFinite(speed, "flow speed is no number"), kReportDigits));
}

double Area(double diameter) { return kPi * diameter * diameter / 4; }
double Speed(double massFlow, double density, double diameter) {
    return CheckedDiv(CheckedDiv(massFlow, density), Area(diameter));
}

// The current medium at (p Pa, t degC) as the line takes it (a liquefied gas's liquid at the
// operating state); the humidity entries stay.
LineMediumProperties MediumAtPoint(double p, double t) { return LineStateAt(MediumCode, p, t); }

// A gas that would pass a contraction at its speed of sound there chokes in it. It cools as it
// speeds up, so its sound in the pipe bounds it too, where a state beyond the tables says more.
bool GasChokes(double speed, double p, const LineMediumProperties& m) {
    if (!IsGasMedium(MediumCode) || !(m.kappa > 0)) return false;
    return !BelowSpeedOfSound(speed, m.kappa, p, m.density) || !PipeFlowBelowSound(speed);
}

bool IsValve() { return CalcFunction == kFunctionValve && ValveSubtype == kSubtypeValve; }

const char* ValveInletLabel() { return Pick(report_text::ValveInletSpeedLabel); }
const char* ThroatLabel() { return Pick(report_text::ThroatSpeedLabel); }
const char* VenaLabel() { return Pick(report_text::VenaContractaSpeedLabel); }
const char* CriticalWord() { return Pick(report_text::CriticalFlowWord); }

void WritePipeSpeed(double massFlow, double density, double pipeDiameter) {
    if (!(density > 0)) return;
    std::string label;
    if (CalcFunction == kFunctionPressureLoss) {
        label = ByLanguage(report_text::PipeOutletSpeedLabel);
    } else {
        label = TubeFlowSpeedLabel;
    }
    AppendReportLine(
        label + ReportSeparator +
        FormatFixed(CheckFinite(Speed(massFlow, density, pipeDiameter), "flow speed is no number"), kReportDigits));
}

// The speed in a valve's inlet, a cone's annulus or a bore, at the density there.
double ThroatSpeed(double massFlow, double density, double pipeDiameter) {
    if (IsValve()) return Speed(massFlow, density, 0.001 * ValveDiameterColdMm);
    if (IsConeMeter(DeviceCode))
        return CheckedDiv(CheckedDiv(massFlow, density),
                          kPi * (pipeDiameter * pipeDiameter - BoreDiameter * BoreDiameter) / 4);
    return Speed(massFlow, density, BoreDiameter);
}

// The liquid's vapour pressure (Pa) at the inlet temperature, 0 where none is known (oil, propane's
// liquid): a liquefied gas's (found liquid, or picked on its saturation line, whose vapour pressure
// is its own pressure) from its saturation table, water's from its equations, the typed liquid's as
// the valve page asks for it.
double LiquidVapourPressure() {
    if (IsLiquefiedGasMedium(MediumCode)) return LiquefiedGasSaturationPressurePa(MediumCode, OperatingTemperature);
    if (MediumCode == kMediumWater) return WaterSaturationPressure(OperatingTemperature);
    if (MediumCode == kMediumLiquid && CalcFunction == kFunctionValve) return kPaPerBar * VapourPressureBar;
    return 0.0;
}

// A gas condensing behind the contraction: twice the density of the pipe's state. A liquid boiling
// there: its pressure below its vapour pressure `vapourPressure`, or, where none is known, half
// the density.
bool PhaseChanged(bool gas, double contracted, double density, double pressure, double vapourPressure) {
    return gas ? contracted > 2 * density : pressure < vapourPressure || contracted < 0.5 * density;
}

// The warning of a stream whose phase has changed behind the contraction, in red.
void WritePhaseChangeWarning(bool gas) {
    SetReportColor(clRed);
    WriteIf(Pick(gas ? report_text::CondensationWarning : report_text::CavitationWarning));
    WriteIf(Pick(gas ? report_text::FlowmeterShowsLessWarning : report_text::FlowmeterShowsMoreWarning));
}

// `warned`: the throat's state has been reported as condensed or boiling already; `vapourPressure`
// the liquid's (Pa).
void WriteVenaContracta(double massFlow, double pipeDiameter, double density, double p2, bool warned,
                        double vapourPressure) {
    if (IsConeMeter(DeviceCode) && CalcFunction == kFunctionPrimaryDevice) return;
    const bool gas = IsGasMedium(MediumCode);
    try {
        const double dv = IsValve()
                              ? 0.001 * ValveDiameterColdMm * CheckedSqrt(RestrictionFL)
                              : BoreDiameter * CheckedPow(CheckedDiv(std::fabs(OperatingPressure - p2), MaxDpPa), 0.25);
        double pv = 0, tv = 0;
        LinePropertiesInlet(MediumCode, pv, tv, massFlow, pipeDiameter, dv, OperatingPressure, OperatingTemperature);
        const LineMediumProperties vena = MediumAtPoint(pv, tv);
        const double contracted = vena.density;
        const bool changed = PhaseChanged(gas, contracted, density, pv, vapourPressure);
        // A gas condensed there is no longer the gas whose speed the line gives. A liquid boils
        // there; its speed is the liquid's up to that point.
        if (changed && !warned) WritePhaseChangeWarning(gas);
        if ((!changed || !gas) && contracted > 0) {
            const double speed = Speed(massFlow, contracted, dv);
            if (GasChokes(speed, pv, vena))
                WriteIf(Pick(report_text::VenaContractaSoundLimitNote));
            else
                SpeedLine(VenaLabel(), speed);
        }
    } catch (const CrossSectionNotPassed&) {
        // A gas cannot pass the vena contracta below the speed of sound; a liquid's pressure
        // there falls below 1 Pa: it boils.
        if (gas)
            WriteIf(Pick(report_text::VenaContractaSoundLimitNote));
        else if (!warned)
            WritePhaseChangeWarning(false);
    } catch (const CalcError&) {
        // The flow cannot pass the vena contracta below the speed of sound.
        WriteIf(Pick(report_text::VenaContractaSoundLimitNote));
    }
}

void WriteCriticalFlow(double massFlow, double pipeDiameter, double p2) {
    if (!(CalcFunction == kFunctionPrimaryDevice || IsValve())) return;
    try {
        double lossBar = 0, fl = 0;
        if (CalcFunction == kFunctionPrimaryDevice) {
            DevicePressureLossPa = PermanentPressureLoss(DeviceCode, std::string(1, StandardLetter), pipeDiameter,
                                                         DynamicViscosityPas, massFlow, MaxDpPa, DiameterRatioBeta,
                                                         DischargeCoefficientC, VelocityOfApproachFactor);
            lossBar = 0.00001 * DevicePressureLossPa;
            fl = CheckedSqrt(CheckedDiv(DevicePressureLossPa, MaxDpPa));
            try {
                const double ratio = CheckedDiv(MaxDpPa, std::fabs(OperatingPressure - p2));
                if (ratio < 1) fl *= CheckedSqrt(ratio);
            } catch (const CalcError&) {
                // Without a throat state the recovery factor stays unrefined.
            }
        } else {
            fl = RestrictionFL;
            lossBar = 0.00001 * MaxDpPa;
        }
        const double qmax = 3.6 * massFlow;
        const double qcrit = CriticalFlowAtOperatingState(qmax, lossBar, fl, CalcFunction == kFunctionPrimaryDevice);
        const char* opening = nullptr;
        if (qcrit > 1000 * qmax)
            opening = Pick(report_text::CriticalFlowAbove);
        else if (qcrit > 0.001 * qmax)
            opening = Pick(report_text::CriticalFlowAt);
        if (opening == nullptr) return;
        const double percent = CheckFinite(CheckedDiv(qcrit, qmax) * 100);
        AppendReportLine(opening + ReportSeparator + FormatFixed(percent, 3) + ReportSeparator +
                         Pick(report_text::CriticalFlowPercentSuffix));
    } catch (const CalcError&) {
        // No critical flow can be stated; the line is left out.
    }
}

}  // namespace

void WriteReynoldsAtMaxFlow(double re) {
    const char* label = ByLanguage(report_text::ReynoldsAtMaxFlowLabel);
    AppendReportLine(label + ReportSeparator + FormatFitWidth(CheckFinite(re, "Reynolds number is no number"), 6));
}

void WriteFlowSpeedLines(double massFlow, double density, double pipeDiameter) {
    WritePipeSpeed(massFlow, density, pipeDiameter);
    if (!IsBigReport(ReportWriterWindow().litenstor.Caption())) return;
    if (CalcFunction != kFunctionPrimaryDevice && CalcFunction != kFunctionValve) return;
    const SaturatedVapourAtItsPressure throatStates;

    const bool volume = DeviceCode == kDeviceVolumeMeter;
    double dc = BoreDiameter;
    if (IsValve())
        dc = 0.001 * ValveDiameterColdMm;
    else if (IsConeMeter(DeviceCode))
        dc = CheckedSqrt(pipeDiameter * pipeDiameter - BoreDiameter * BoreDiameter);

    const bool gas = IsGasMedium(MediumCode);
    double p2 = 0, t2 = 0;
    bool boilsInThroat = false;
    if (!volume) {
        try {
            LinePropertiesInlet(MediumCode, p2, t2, massFlow, pipeDiameter, dc, OperatingPressure,
                                OperatingTemperature);
        } catch (const CrossSectionNotPassed&) {
            // The flow cannot pass the throat: there is no throat state to report. A liquid's
            // pressure there falls below 1 Pa: it boils.
            p2 = t2 = 0;
            boilsInThroat = !gas;
        } catch (const CalcError&) {
            // No throat state to report.
            p2 = t2 = 0;
        }
    }
    const bool throatState = p2 > 0 && t2 > -273;
    LineMediumProperties throat;
    if (throatState) throat = MediumAtPoint(p2, t2);
    const double rho2 = throat.density;

    if (volume) {
        // The volume meter has no contraction; the valve page says its flow is critical.
        if (CalcFunction == kFunctionValve) {
            const char* label = ValveSubtype == kSubtypeValve ? ValveInletLabel() : ThroatLabel();
            if (label != nullptr) AppendReportLine(std::string(label) + CriticalWord());
            if (VenaLabel() != nullptr) AppendReportLine(std::string(VenaLabel()) + CriticalWord());
        }
        return;
    }

    const double vapourPressure = gas ? 0.0 : LiquidVapourPressure();
    if (boilsInThroat) WritePhaseChangeWarning(false);
    if (throatState) {
        const bool changed = PhaseChanged(gas, rho2, density, p2, vapourPressure);
        if (changed) {
            WritePhaseChangeWarning(gas);
        } else if (rho2 > 0) {
            const double speed = ThroatSpeed(massFlow, rho2, pipeDiameter);
            if (GasChokes(speed, p2, throat)) {
                // Choked in the throat, the stream reaches no vena contracta beyond it.
                WriteIf(Pick(report_text::VenaContractaSoundLimitNote));
                WriteCriticalFlow(massFlow, pipeDiameter, p2);
                return;
            }
            SpeedLine(IsValve() ? ValveInletLabel() : ThroatLabel(), speed);
        }
        WriteVenaContracta(massFlow, pipeDiameter, density, p2, changed, vapourPressure);
    }
    WriteCriticalFlow(massFlow, pipeDiameter, p2);
}

}  // namespace tubalyx
