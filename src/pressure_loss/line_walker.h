#pragma once
// One walker of a pressure-loss line: the medium at each point of the walk, a pass of n segments
// over a stretch, and the state across a change of cross-section or a tee, with the checks that
// end a walk where the line cannot carry its flow (the gas reaches its speed of sound, the
// pressure falls to zero, a liquid boils, a widening gives back more than its stream holds). The
// walk (line_walk.h) cuts the line into stretches and refines them; the walker works in the walk's
// own state (line_walk_state.h).
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "pressure_loss/line_medium_properties.h"
#include "pressure_loss/line_segment.h"
#include "pressure_loss/line_walk_state.h"

namespace tubalyx {

// The fitting kinds that change the pipe's cross-section (30 to 34) and the tee's paths (70 to 73).
inline bool IsCrossSectionKind(int kind) { return kind >= 30 && kind <= 34; }
inline bool IsTeeKind(int kind) { return kind >= 70 && kind <= 73; }

class LineWalker {
public:
    explicit LineWalker(LineWalkState& walk);

    const std::string& Medium() const { return medium_; }

    // A liquid of given properties, or one whose properties are those of the inlet state (a
    // liquefied gas taken as its liquid), walks a stretch in one segment: there is nothing to
    // refine. (A phase picked on the saturation line keeps its refinement.)
    bool OneSegmentPerStretch() const;

    // The medium at a point of the line, `position` m from its inlet (a liquid phase at the
    // operating state, where it cannot boil), into the medium state, the state's density,
    // viscosity, kappa and velocity with it. A liquid at or below its vapour pressure there is
    // refused.
    void Evaluate(LineFlowState& s, double position) const;

    // The largest dynamic pressure (Pa) of the states walked: a change of cross-section or a
    // tee gives back at most so much static pressure.
    double LargestDynamicPressure() const { return largestDynamic_; }

    // A pass of n segments over [x0, e] from the stretch inlet, even or shortened toward the
    // stretch's end (SteepEndSegmentEnd, line_refinement.h); the state at its end. With
    // `abandonable`, none once the walk's work goes beyond its bound (beyond the tables, the work
    // of a walk that settles: a pass begun within the bound is judged at its end); with
    // `gridOutput` the fittings' zeta and drops are written into the grid.
    enum class Spacing { Even, ShortenedToTheEnd };
    std::optional<LineFlowState> Pass(const LineFlowState& inlet, int n, double x0, double e, bool abandonable,
                                      bool gridOutput = true, Spacing spacing = Spacing::Even) const;

    // Of the last pass of a gas, the resistance its path left at the stretch's end before the gas
    // reaches its speed of sound, as a share of the resistance of the stretch's pipe; infinite
    // where none is known.
    double SoundLeftShare() const { return soundLeftShare_; }

    // Of the last pass, the work (line_walk_state.h) the states behind its fittings took: a change
    // of cross-section or a tee is crossed once a pass, however many its segments.
    std::uint64_t CrossingWork() const { return crossingWork_; }

private:
    void MeetDynamicPressure(double density, double velocity) const;
    void RequireBelowSound(double velocity, double pressure, const LineMediumProperties& m, double position) const;
    void CheckPressure(double pressure) const;
    double VapourPressure(double temperature) const;
    void CheckLiquid(double pressure, double temperature, double position) const;
    void CheckSegmentLiquid(double inletPressure, double inletTemperature, const LineSegmentLoss& seg,
                            double outletPressure, double outletTemperature) const;
    void AfterSegment(LineFlowState& s, const LineSegmentLoss& seg, int n, double end) const;
    bool AcrossFitting(LineFlowState& s, int r, int n, double inletStagnation, bool lossBehind) const;
    // rho v^2 (Pa) of the stream at `s` (its pressure, temperature, flow and pipe).
    double DynamicPressureOf(const LineFlowState& s) const;

    LineWalkState* walk_;
    std::string medium_;
    mutable double largestDynamic_ = 0.0;
    bool liquidPhase_;
    bool gas_;
    bool adiabatic_;
    // The liquid's vapour pressure (Pa), below which the line carries no liquid: a liquefied gas's
    // taken as its liquid, the user's liquid's as typed; 0 where none is known. Water's follows
    // its temperature along the line (waterBoils_).
    double boilingPressure_;
    bool waterBoils_;
    // Where the segment under way begins and ends, m from the line's inlet.
    mutable double segmentStart_ = 0.0, segmentEnd_ = 0.0;
    mutable double soundLeftShare_ = std::numeric_limits<double>::infinity();
    mutable std::uint64_t crossingWork_ = 0;
};

}  // namespace tubalyx
