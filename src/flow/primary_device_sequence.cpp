/*
 * Runs the primary-device calculation over the shared calculation state. First it prepares the
 * medium and refuses a given flow at the speed of sound. It then resets every installation factor
 * to 1 and the uncertainties to 0, so that the first solve runs uncorrected. Next come the
 * per-SolveFor steps, and after them CoefficientsAndUncertainty. That step finds the factors and,
 * where their product departs from 1, solves again with them before the uncertainty budget and the
 * law fit. Each stage runs under AsStage with the refusal that names what it was asked for, and no
 * result reaches the report until the finiteness check has passed.
 */
#include "flow/primary_device_sequence.h"

#include <cmath>
#include <string>

#include "flow/coefficient_uncertainty.h"
#include "flow/device_coefficients.h"
#include "flow/device_geometry.h"
#include "flow/device_limit_checks.h"
#include "flow/dp_range_uncertainty.h"
#include "flow/flow_iterations.h"
#include "flow/installation_factors.h"
#include "flow/oil_recipe.h"
#include "flow/operating_geometry.h"
#include "flow/operating_range.h"
#include "flow/optimal_design.h"
#include "flow/permanent_loss.h"
#include "flow/primary_device_sequence_detail.h"
#include "flow/reynolds.h"
#include "flow/sequence_limits.h"
#include "flow/simplified_flow_law.h"
#include "flow/straight_length_service.h"
#include "flow/straight_lengths.h"
#include "flow/volume_meter.h"
#include "media/medium_identification.h"
#include "media/medium_properties.h"
#include "media/medium_state.h"
#include "media/medium_state_limits.h"
#include "media/natural_gas.h"
#include "media/possible_state.h"
#include "media/thermal_expansion.h"
#include "numerics/calculation_stage.h"
#include "numerics/checked.h"
#include "numerics/number_text.h"
#include "numerics/unit_parser.h"
#include "state/corrections.h"
#include "state/flow_results.h"
#include "state/geometry.h"
#include "state/inputs.h"
#include "state/keywords.h"
#include "state/limits.h"
#include "state/medium.h"
#include "state/selections.h"
#include "ui/calculation_window.h"

namespace tubalyx {

using sequence_detail::CorrectionProduct;
using sequence_detail::PipeChokesAtMaxFlow;
using sequence_detail::RefreshCoefficientsAtMaxFlow;
using sequence_detail::StandardText;

namespace {

// The results the reports print; a non-finite one is a calculation error.
void CheckResultsFinite() {
    // The first entry that is not finite raises with the shared message, so the report and the
    // paint box below never see NaN or inf.
    const double results[] = {MaxMassFlow,
                              MinMassFlow,
                              NormalMassFlow,
                              MaxDpPa,
                              MaxFlowDpPa,
                              DpAtNormalFlow,
                              BoreDiameter,
                              PipeDiameter,
                              FlowAtMaxDp,
                              DischargeCoefficientC,
                              VelocityOfApproachFactor,
                              ExpansibilityAtMaxFlow,
                              DiameterRatioBeta,
                              ReynoldsAtMaxFlow,
                              FlowUncertaintyPercent,
                              CombinedCoefficientUncertaintyPercent,
                              CoefficientUncertaintyAtMaxFlow,
                              MaxPressureLossInput,
                              MaxFlowInput,
                              AdditionalUncertaintyPercent};
    for (double r : results) CheckFinite(r, "non-finite result of the primary-device calculation");
}

// A gas given faster than sound in its pipe passes no throat, and the searches for one fail on
// it: a flow given is held to the speed of sound before them, as a flow solved is after them
// (the optimal design picks its own pipe; a volume meter has no throat). The speed is the one
// the report gives, from the Reynolds number of the max flow.
void RequireGivenFlowBelowSound() {
    if (SolveFor == kSolveFlow || SolveFor == kSolveOptimal || DeviceCode == kDeviceVolumeMeter) return;
    // Checked on the cold pipe diameter; PipeChokesAtMaxFlow expands it to the operating
    // temperature itself.
    if (const std::optional<Refusal> chokes = PipeChokesAtMaxFlow(PipeDiameterColdM))
        throw CalcError("the given flow reaches the speed of sound in the pipe", *chokes);
}

}  // namespace

void RunPrimaryDeviceCalculation() {
    // RoughnessCorrectionFactor in CoefficientsAndUncertainty reads the roughness in metres.
    PipeRoughnessM = 0.001 * PipeRoughnessMm;
    // Cleared so that only this run's RunCalculationSteps can set a recipe for the write in
    // CoefficientsAndUncertainty.
    PendingOilRecipe.reset();
    AsStage(Refusal{RefusalReason::NoMediumState}, PrepareMediumForFlow);
    // Needs the mass flows and operating state that PrepareMediumForFlow has just set.
    RequireGivenFlowBelowSound();

    // Every flow iteration of the steps reads CorrectionProduct, so the factors must be 1 here.
    // Otherwise the first solve would carry an earlier run's corrections.
    CoefficientUncertaintyAtMaxFlow = CoefficientUncertaintyPercent = 0.0;
    ExpansibilityUncertaintyPercent = ExtraUncertaintyPercent = 0.0;
    StraightLengthUncertaintyPercent = CombinedCoefficientUncertaintyPercent = 0.0;
    FlowUncertaintyPercent = RoughnessUncertaintyPercent = 0.0;
    InletEdgeFactor = RoughnessFactor = BendFactor = 1.0;
    InletEdgeUncertaintyPercent = 0.0;

    // Without a positive density the solve is skipped. The state limits are still checked so that
    // their note reports the state, and then the run stops.
    if (FlowDensity > 0.0) RunCalculationSteps();
    CheckMediumStateLimits(TableRangeNote);
    if (!(FlowDensity > 0.0)) return;
    AsStage(DeviceCalculationStage(), CoefficientsAndUncertainty);
}

Refusal DeviceCalculationStage() {
    // The range as the user's unit gives it: typed, or after a flow solve its share of the flow.
    const bool solved = SolveFor == kSolveFlow && MaxMassFlow > 0.0;
    // After a flow solve the minimum keeps its share of the max flow in the typed unit. For
    // example, MaxFlowInput 100 with masses 0.1 and 1 kg/s gives 10. The MaxMassFlow > 0 guard
    // keeps the division defined.
    const double minFlow = solved ? MaxFlowInput * (MinMassFlow / MaxMassFlow) : MinFlowInput;
    return {RefusalReason::DeviceFindsNone, {InTypedUnit(minFlow, FlowUnit), TypedFlow(), TypedPipe()}};
}

void CoefficientsAndUncertainty() {
    const std::string standard = StandardText();
    const bool volume = DeviceCode == kDeviceVolumeMeter;
    if (!volume) {
        // The steps may have moved the bore and dp, so the coefficients at max flow are taken
        // again before the limit checks read them.
        RefreshCoefficientsAtMaxFlow();
        DeviceCoefficients(MediumCode, DeviceCode, DeviceVariantCode, standard, OperatingPressure, NormalMassFlow,
                           DpAtNormalFlow, BoreDiameter, PipeDiameter, FlowDensity, DynamicViscosityPas, KappaOperating,
                           NormalFlowCoefficients.c, NormalFlowCoefficients.e, NormalFlowCoefficients.epsilon,
                           NormalFlowCoefficients.beta, NormalFlowCoefficients.reynolds);
        FlowCoefficientAtNormalFlow = NormalFlowCoefficients.c * NormalFlowCoefficients.e;
    } else {
        // A volume meter has no throat coefficients, only the pipe Reynolds number of the max
        // flow.
        ReynoldsAtMaxFlow = ReynoldsNumber(PipeDiameter, DynamicViscosityPas, MaxMassFlow);
    }

    CheckDeviceLimits();

    double uEpsilon = 0.0, uC = 0.0;
    CoefficientUncertainty(DeviceCode, DeviceVariantCode, MediumCode, standard, OperatingPressure,
                           CheckedDiv(BoreDiameter, PipeDiameter), MaxDpPa, ReynoldsAtMaxFlow, KappaOperating,
                           PipeDiameter, uEpsilon, uC);
    // The two parts are combined in quadrature: 0.3 and 0.4 give 0.5.
    CoefficientUncertaintyAtMaxFlow = std::sqrt(uEpsilon * uEpsilon + uC * uC);

    const bool optimal = SolveFor == kSolveOptimal;
    const bool bendDevice =
        DeviceCode == kDeviceOrifice || DeviceCode == kDeviceShortVenturi || DeviceCode == kDeviceIsaNozzle;
    if (optimal) {
        double upstream = 0.0, extra = 0.0, shortfall = 0.0;
        CallRequiredStraightLengths(DeviceCode, DeviceVariantCode, UpstreamFittingCode, upstream, extra, shortfall,
                                    StraightLengthM, PipeDiameter, BoreDiameter);
        OptimalStraightLength = upstream;
        // Only a single upstream bend before an orifice, short venturi or ISA nozzle, with extra
        // length required, gets a bend factor. A factor of 0.995 gives 0.5 %.
        if (UpstreamFittingCode == kFittingSingleBend && bendDevice && extra > 0.0) {
            BendCorrectionFactor(upstream, PipeDiameter, CheckedDiv(BoreDiameter, PipeDiameter), BendFactor);
            AdditionalUncertaintyPercent = std::fabs(1.0 - BendFactor) * 100.0;
        }
    } else if (UpstreamFittingCode != kFittingOther) {
        // A device without a table of lengths requires none, rather than the lengths an earlier
        // run looked up for another device; the others look theirs up.
        UpstreamLengthZeroM = UpstreamLengthHalfM = DownstreamLengthZeroM = DownstreamLengthHalfM = 0.0;
        CompareStraightLengths();
    }

    double polynomial = 0.0;
    RoughnessCorrectionFactor(PipeDiameter, PipeRoughnessM, NormalMassFlow, RoughnessFactor,
                              RoughnessUncertaintyPercent, polynomial);

    InletEdgeFactor = 1.0;
    InletEdgeUncertaintyPercent = 0.0;
    if (DeviceCode == kDeviceOrifice && !optimal) {
        // x is the edge radius over the bore. Radius 0.1 mm and bore 50 mm give x = 0.002, factor
        // 1 + 0.0114 - 0.00037 = 1.01103, and uncertainty max(0.55, 0.5) = 0.55 %. An x of 0.0004
        // or less leaves the factor at 1.
        const double x = CheckedDiv(0.001 * EdgeRadiusMm, BoreDiameter);
        if (x > 0.0004) {
            InletEdgeFactor = 1.0 + 5.7 * x - 92.5 * x * x;
            InletEdgeUncertaintyPercent = MaxDouble(std::fabs(InletEdgeFactor - 1.0) * 50.0, 0.5);
        }
    }

    const double f = CorrectionProduct();
    // Corrections within 1e-5 of 1 leave the solve standing. A larger product re-solves with it:
    // the full steps, which keep the factors, or for the optimal design only its throat and
    // operating geometry.
    if (std::fabs(f - 1.0) > 1e-5) {
        if (!optimal) {
            RunCalculationSteps();
        } else {
            ThroatDiameterFromFlow(MediumCode, DeviceCode, DeviceVariantCode, standard, OperatingPressure, MaxMassFlow,
                                   MaxDpPa, PipeDiameter, FlowDensity, DynamicViscosityPas, KappaOperating, f,
                                   BoreDiameter);
            ComputeOperatingGeometry();
        }
    }
    // Written after any re-solve, so the recipe holds the RootFlowMax of the final solve.
    if (PendingOilRecipe) WriteCompensatedFlowRecipe(*PendingOilRecipe);

    const double beta = CheckedDiv(BoreDiameter, PipeDiameter);
    const double reNormal =
        volume ? ReynoldsNumber(PipeDiameter, DynamicViscosityPas, NormalMassFlow) : NormalFlowCoefficients.reynolds;
    // The second uncertainty is taken at the normal-flow dp and final beta, and it overwrites the
    // expansibility and coefficient percentages.
    CoefficientUncertainty(DeviceCode, DeviceVariantCode, MediumCode, standard, OperatingPressure, beta, DpAtNormalFlow,
                           reNormal, KappaOperating, PipeDiameter, ExpansibilityUncertaintyPercent,
                           CoefficientUncertaintyPercent);

    if (!optimal) {
        // The fixed 0.2 % applies only to the three named devices with the flanged
        // extra-uncertainty code.
        ExtraUncertaintyPercent =
            (DeviceCode == kDeviceOrifice || DeviceCode == kDeviceIsaNozzle || DeviceCode == kDeviceQuarterCircle) &&
                    ExtraUncertaintyCode == kExtraUncertaintyFlanged
                ? 0.2
                : 0.0;
        StraightLengthUncertaintyPercent = AdditionalUncertaintyPercent;
        // The coefficient parts add linearly, then combine in quadrature with roughness. For
        // example, 0.5 + 0.2 + 0 gives 0.7, and with roughness 0.24 the result is sqrt(0.49 +
        // 0.0576) ≈ 0.74.
        const double sum = CoefficientUncertaintyPercent + ExtraUncertaintyPercent + StraightLengthUncertaintyPercent;
        CombinedCoefficientUncertaintyPercent =
            std::sqrt(sum * sum + RoughnessUncertaintyPercent * RoughnessUncertaintyPercent);
        const double e = VelocityOfApproachFactor;
        // The velocity-of-approach term grows with beta to the eighth. It is added in quadrature
        // to the combined coefficient and expansibility uncertainties and a fixed term.
        FlowUncertaintyPercent =
            CheckedSqrt(4.0 * e * e * e * e * (0.4 * 0.4 * PowerDouble(beta, 8.0) + 0.0049) +
                        CombinedCoefficientUncertaintyPercent * CombinedCoefficientUncertaintyPercent +
                        ExpansibilityUncertaintyPercent * ExpansibilityUncertaintyPercent + 0.16);
    }

    // Cone and volume meters get no simplified-law fit; a zero limit marks that.
    if (IsConeMeter(DeviceCode) || volume) {
        CalculationErrorLimit = 0.0;
    } else {
        // The fit reads the design-dp flow in DpTransmitterValues and the final CorrectionProduct,
        // so it must follow the solve and the re-solve.
        FitFlowCorrectionCoefficients(MediumCode, DeviceCode, DeviceVariantCode, standard, OperatingPressure,
                                      MaxFlowDpPa, BoreDiameter, PipeDiameter, FlowDensity, DynamicViscosityPas,
                                      KappaOperating, CorrectionProduct(), DpTransmitterValues.designDpFlow.si,
                                      MinMassFlow, FmatCoefficientA, FmatCoefficientB, CalculationErrorLimit);
    }
    // Runs last, once every listed result has been written.
    CheckResultsFinite();
    // The box is shown only when the finiteness check has passed without raising.
    CalculationWindow().PaintBox1.SetVisible(true);
    CalculationWindow().PaintBox1.Repaint();
}

}  // namespace tubalyx
