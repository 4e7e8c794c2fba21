#include "pressure_loss/line_medium.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "media/humid_gas_mixing.h"
#include "media/humidity_conversions.h"
#include "media/medium_enthalpy.h"
#include "media/medium_identification.h"
#include "media/medium_properties.h"
#include "media/medium_property_switch.h"
#include "media/property_work.h"
#include "media/steam_equations.h"
#include "media/typed_phase.h"
#include "media/water_equations.h"
#include "numerics/checked.h"
#include "numerics/kept_by_bits.h"
#include "numerics/physical_constants.h"
#include "pressure_loss/kept_line_states.h"
#include "state/composition.h"
#include "state/keywords.h"
#include "state/medium.h"
#include "state/selections.h"

namespace tubalyx {

namespace {

// The range of the steam and water equations, as the report notes it (from 0 degC on; steam
// below its saturation pressure, water above).
constexpr double kSteamTopC = 800.0;
constexpr double kWaterTopC = 350.0;
constexpr double kSteamWaterTopPa = 1e8;

// What a state's evaluation leaves behind besides its answer and the kept context: the range
// notes, the iteration count, the work. While one lives they are put back as they were; the notes
// are kept in the room lent for them, where there is one.
class EvaluationTraces {
public:
    explicit EvaluationTraces(LabelRoom* room = nullptr)
        : iterations_(PropertyIterationCount),
          iterationLimit_(PropertyIterationLimit),
          work_(PropertyWork),
          labels_(room) {}
    ~EvaluationTraces() {
        PropertyWork = work_;
        PropertyIterationCount = iterations_;
        PropertyIterationLimit = iterationLimit_;
        labels_.PutBack();
    }
    EvaluationTraces(const EvaluationTraces&) = delete;
    EvaluationTraces& operator=(const EvaluationTraces&) = delete;

private:
    int iterations_, iterationLimit_;
    std::uint64_t work_;
    KeptLiveLabels labels_;
};

// Whether the state just evaluated lies beyond the medium's tables or equations, as the report
// would note it: a table writes its range note anew at every call, and the media with tables
// call their density, viscosity and heat-capacity tables for every state (the enthalpy's note is
// its reference state's); steam and water are held to their equations' range.
bool StateBeyondTables(const std::string& medium, double pressure, double temperature) {
    if (IsSteamMedium(medium)) {
        return !(temperature >= 0.0 && temperature <= kSteamTopC && pressure <= kSteamWaterTopPa) ||
               pressure > WaterSaturationPressure(temperature);
    }
    if (medium == kMediumWater) {
        return !(temperature >= 0.0 && temperature <= kWaterTopC && pressure <= kSteamWaterTopPa) ||
               pressure < WaterSaturationPressure(temperature);
    }
    if (IsUserGasMedium(medium) || medium == kMediumLiquid || medium == kMediumOil) return false;
    return DensityLabel != DensityLabelBase || DynamicViscosityLabel != DynamicViscosityLabelBase ||
           CpLabel != CpLabelBase;
}

// Whether the balance at a state beyond the tables reads beyond them: beyond its density's table, or
// with an enthalpy that a table read off the state (`enthalpyOffState`). Steam and water are held
// to their equations' range as a whole.
bool BalanceBeyondTables(const std::string& medium, bool enthalpyOffState) {
    if (IsSteamMedium(medium) || medium == kMediumWater) return true;
    return enthalpyOffState || DensityLabel != DensityLabelBase;
}

// Whether the medium's enthalpy table gives h, its enthalpy at (pressure, temperature), also a
// hundredth of a kelvin either side: the state is clamped to the table's edge in temperature. The
// reads leave no trace.
bool ClampedInTemperature(const std::string& medium, double pressure, double temperature, double h,
                          LabelRoom* labelRoom) {
    constexpr double kSideK = 0.01;
    const EvaluationTraces traces(labelRoom);
    const std::uint64_t offState = OffStateEnthalpyReads;
    const bool clamped =
        SameEitherSide(h, kSideK, [&](double side) { return MediumEnthalpyPT(medium, pressure, temperature + side); });
    OffStateEnthalpyReads = offState;
    return clamped;
}

// A relative humidity (%) of a gas saturated with water vapour.
constexpr double kSaturatedPercent = 100.0;
// The step (K) of the forward difference that gives the drops' heat capacity from their enthalpy.
constexpr double kDropCpStepK = 0.1;

// The water (kg per m3 of gas) a saturated humid gas carries beyond its vapour, `water` g per kg of
// its dry part in all, rides on as drops at the stream's pressure and temperature: their mass joins
// the stream's and their volume the gas's, and where the state weighs its vapour's enthalpy, theirs
// (liquid water on the steam's own zero) joins it too, so the heat given off as they condensed stays
// in the stream. Their heat capacity is liquid water's.
void AddDrops(LineMediumProperties& m, double water, double pressure, double temperature, bool weighsVapour,
              KeptWaterTemperatureTerms* kept) {
    if (!(m.dryDensity > 0.0)) return;
    const double drops = 0.001 * water * m.dryDensity - m.vapourDensity;
    if (!(drops > 0.0)) return;
    const double mass = m.density + drops;
    const LiquidWaterState liquidWater = LiquidWaterPT(pressure, temperature, kept);
    const double volume = 1.0 + CheckedDiv(drops, liquidWater.density);
    const double liquid = liquidWater.enthalpy;
    if (weighsVapour) m.enthalpy = (m.enthalpy * m.density + 0.001 * liquid * drops) / mass;
    // A state read lean has no heat capacities to weigh.
    if (m.cp > 0.0 && m.cv > 0.0) {
        const double liquidCp = (WaterEnthalpyPT(pressure, temperature + kDropCpStepK) - liquid) / kDropCpStepK;
        m.cp = (m.cp * m.density + liquidCp * drops) / mass;
        m.cv = (m.cv * m.density + liquidCp * drops) / mass;
        m.kappa = m.cp / m.cv;
    }
    m.density = CheckFinite(mass / volume, "medium density is no number");
    m.dryDensity /= volume;
    m.vapourDensity /= volume;
    m.dropDensity = drops / volume;
}

// The state at (pressure, temperature). With `water`, that of the humid gas that carries so many
// grams of water per kg of its dry part (LineWalkState::Water) instead of the humidity typed: the
// relative humidity at which its gas holds it (solved from its part densities, or searched as for a
// specific humidity typed where they are not worked out alone), and where its gas cannot hold it
// all (above 100 %, below water's critical temperature), the gas saturated and the rest as drops.
// With `knownRelative`, the relative humidity it was found to have before (a humidity given as
// another measure, or the water carried, is then not found again); `foundRelative` receives the one
// it has. Within a walk, what the walk keeps for its states (the room it lends the labels while a table
// is read on the side, the powers of the temperature of the drops' water) is the walk's.
LineMediumProperties MediumAt(const std::string& medium, double pressure, double temperature, bool balanceOnly,
                              const std::optional<double>& water, bool lean = false,
                              const double* knownRelative = nullptr, double* foundRelative = nullptr,
                              LineWalkState* walk = nullptr) {
    std::optional<VapourDensityAlone> alone;
    if (lean) alone.emplace();
    static const std::string kRelative(kHumidityRelative), kSpecific(kHumiditySpecific);
    double rh = knownRelative ? *knownRelative : RelativeHumidity;
    const std::string* kind = knownRelative ? &kRelative : &HumidityInputKind;
    double specific = SpecificHumidity;
    // Past water's critical temperature no liquid forms: the vapour stands beyond saturation.
    const bool condenses = temperature + kKelvinOffset < kWaterCriticalTemperatureK;
    // A humidity given as another measure than the relative one is searched.
    const bool searched = HumidGasFlag && IsOneOf(*kind, {kHumidityAbsolute, kHumiditySpecific, kHumidityDewPoint});
    double stray = searched ? kHumiditySearchTolerance : 0.0;
    bool solved = false;
    if (water && !knownRelative) {
        const std::optional<double> holding =
            RelativeHumidityHolding(medium, temperature, pressure, GivenDensity, GivenZRatio(), *water);
        solved = holding.has_value();
        if (solved) {
            rh = condenses ? std::fmin(*holding, kSaturatedPercent) : *holding;
            kind = &kRelative;
            stray = rh == kSaturatedPercent ? 0.0 : kSolvedHumidityStray;
        } else {
            kind = &kSpecific;
            specific = *water;
            stray = kHumiditySearchTolerance;
        }
    }
    double vapourPressure = 0;
    WeighedDryPart dryPart;
    auto evaluate = [&] {
        double absolute = AbsoluteHumidity, dew = DewTemperatureC, specificShare = specific;
        double p = pressure, t = temperature;
        double density = 0, dry = 0, vapour = 0, viscosity = 0, kappa = 0, cp = 0, cv = 0, enthalpy = 0;
        MediumPropertiesAtState(false, medium, GasComposition, GivenDensity, GivenViscosityPas, GivenCp, GivenCv,
                                GivenKappa, GivenCriticalTemperatureK, GivenMolarMass, p, t, *kind, absolute,
                                specificShare, dew, rh, density, dry, vapour, viscosity, kappa, cp, cv, vapourPressure,
                                enthalpy, balanceOnly ? StateReading::Balance : StateReading::Properties, &dryPart);
        LineMediumProperties m{CheckFinite(density, "medium density is no number"), viscosity, kappa, cp, cv, enthalpy};
        m.dryDensity = dry;
        m.vapourDensity = vapour;
        return m;
    };
    LineMediumProperties m = evaluate();
    // The share by which the water the state holds misses the water carried.
    const double missed =
        solved ? std::fabs(1000.0 * m.vapourDensity - *water * m.dryDensity) / (*water * m.dryDensity) : 0.0;
    if (solved && stray > 0.0) stray = std::fmax(missed, kSolvedHumidityStray);
    // The parts solved alone are the state's but where the switch weighs them otherwise: the water
    // is then searched as a specific humidity.
    if (solved && !(condenses && rh >= kSaturatedPercent) && !(missed <= kHumiditySearchTolerance)) {
        kind = &kSpecific;
        specific = *water;
        stray = kHumiditySearchTolerance;
        m = evaluate();
    }
    if (water && condenses && rh > kSaturatedPercent) {
        rh = kSaturatedPercent;
        kind = &kRelative;
        stray = 0.0;
        m = evaluate();
    }
    m.humidityStray = stray;
    if (foundRelative) *foundRelative = rh;
    const double p = pressure, t = temperature;
    const bool weighs = HumidGasFlag && PhaseLetter == kPhaseNone && WeighsHumidEnthalpy(medium);
    if (water && condenses && rh >= kSaturatedPercent)
        AddDrops(m, *water, p, t, weighs, walk ? &walk->WaterTerms() : nullptr);
    // The stream's enthalpy weighs its dry part's with the water's, vapour and drops.
    if (weighs && m.dryDensity > 0.0 && m.density != m.dryDensity) {
        // Only beyond its tables is the dry part's enthalpy clamped.
        const bool beyond = StateBeyondTables(medium, p, t);
        // As the state's own weighing read it last (where it read it at this state, it is that
        // reading): its range note stands as that left it.
        const double dryPressure = p - vapourPressure;
        m.dryPartEnthalpy = dryPart.read && SameBits(dryPart.pressure, dryPressure) && SameBits(dryPart.temperature, t)
                                ? dryPart.enthalpy
                                : MediumEnthalpyPT(medium, dryPressure, t);
        m.dryPartClamped =
            beyond && ClampedInTemperature(medium, dryPressure, t, m.dryPartEnthalpy, walk ? &walk->Labels() : nullptr);
    }
    return m;
}

LineMediumProperties NotedMediumAt(LineWalkState& walk, const std::string& medium, double pressure, double temperature,
                                   bool balanceOnly, StateReach& reach, bool lean = false,
                                   double* foundRelative = nullptr) {
    const std::uint64_t offState = OffStateEnthalpyReads;
    const LineMediumProperties m =
        MediumAt(medium, pressure, temperature, balanceOnly, walk.Water(), lean, nullptr, foundRelative, &walk);
    reach.beyond = StateBeyondTables(medium, pressure, temperature);
    // A clamped dry part's enthalpy, read off the state, is not the balance's: that part goes on
    // with its cp.
    reach.balanceBeyond =
        reach.beyond && BalanceBeyondTables(medium, OffStateEnthalpyReads != offState && !m.dryPartClamped);
    walk.Meet(reach.beyond, balanceOnly);
    return m;
}

// A kept state evaluated lean, evaluated whole where it is asked for more, with the relative
// humidity it found. The ask is the kept state's, and counts as it: what the evaluation leaves
// behind stays as the kept state left it.
void Complete(LineWalkState& walk, KeptLineStates& kept, KeptState& found, double pressure, double temperature) {
    LineMediumProperties m;
    {
        const EvaluationTraces traces;
        m = MediumAt(kept.medium, pressure, temperature, true, kept.context.water, false, &found.relativeHumidity,
                     nullptr, &walk);
    }
    // Its relative humidity is the one found when it was first asked for, with the stray it had.
    m.humidityStray = found.properties.humidityStray;
    found.properties = m;
    found.whole = true;
    if (found.asked < kept.asked.size() && kept.asked[found.asked].At(found.pressure, found.temperature))
        kept.asked[found.asked] = found;
    KeptState& slot = kept.Slot(found.pressure, found.temperature);
    if (slot.At(found.pressure, found.temperature)) slot = found;
}

// The states the walk keeps of the medium: none where the Run keeps none, or not of this medium.
KeptLineStates* KeptOf(const LineWalkState& walk, const std::string& medium) {
    return walk.Kept() && KeptLineStates::Keeps(medium) ? walk.Kept() : nullptr;
}

}  // namespace

// A kept medium's state asked for its balance alone is its whole state (only steam leaves out a
// part, and it is not kept).
LineMediumProperties KeptMediumAt(LineWalkState& walk, const std::string& medium, double pressure, double temperature,
                                  bool balanceOnly, StateReach& reach, bool lean) {
    walk.RequireNotGivenUp();
    reach = {};
    KeptLineStates* keeps = KeptOf(walk, medium);
    if (!keeps) return NotedMediumAt(walk, medium, pressure, temperature, balanceOnly, reach, lean);
    KeptLineStates& kept = *keeps;
    if (medium != kept.medium) {
        kept.medium = medium;
        kept.writesContext = false;
        kept.Clear();
    }
    if (kept.writesContext) return NotedMediumAt(walk, medium, pressure, temperature, balanceOnly, reach, lean);
    if (!kept.context.Holds(walk.Water())) {
        kept.Clear();
        kept.context = StateContext::Current(walk.Water());
    }
    const std::uint64_t p = std::bit_cast<std::uint64_t>(pressure), t = std::bit_cast<std::uint64_t>(temperature);
    KeptState& slot = kept.Slot(p, t);
    KeptState* found = nullptr;
    if (kept.next < kept.asked.size() && kept.asked[kept.next].At(p, t)) {
        found = &kept.asked[kept.next++];
        slot = *found;
    } else if (slot.At(p, t)) {
        found = &slot;
    }
    if (found) {
        if (!found->whole && !lean) Complete(walk, kept, *found, pressure, temperature);
        walk.Replay(found->work);
        reach = found->reach;
        walk.Meet(reach.beyond, balanceOnly);
        NaturalGasZ = found->z;
        DensityDampingDivisor = found->dampingDivisor;
        DetailedGasDensity = found->detailedDensity;
        return found->properties;
    }
    const std::uint64_t before = PropertyWork;
    double relative = 0.0;
    const LineMediumProperties m =
        NotedMediumAt(walk, medium, pressure, temperature, balanceOnly, reach, lean, &relative);
    if (!kept.context.Holds(walk.Water())) {
        kept.writesContext = true;
        kept.Clear();
        return m;
    }
    slot = {.pressure = p,
            .temperature = t,
            .properties = m,
            .work = PropertyWork - before,
            .reach = reach,
            .valid = true,
            .whole = !lean,
            .z = NaturalGasZ,
            .dampingDivisor = DensityDampingDivisor,
            .detailedDensity = DetailedGasDensity,
            .relativeHumidity = relative};
    if (kept.asked.size() < KeptLineStates::kMostKept) {
        slot.asked = kept.asked.size();
        kept.asked.push_back(slot);
        kept.next = kept.asked.size();
    }
    return m;
}

bool ReadsLeanAlike(const LineWalkState& walk, const std::string& medium) {
    return KeptOf(walk, medium) && PhaseLetter == kPhaseNone && WeighsHumidEnthalpy(medium);
}

LineMediumProperties CompletedState(LineWalkState& walk, const std::string& medium, double pressure,
                                    double temperature) {
    KeptLineStates* kept = walk.Kept();
    if (kept && !kept->writesContext && kept->medium == medium) {
        const std::uint64_t p = std::bit_cast<std::uint64_t>(pressure), t = std::bit_cast<std::uint64_t>(temperature);
        KeptState& slot = kept->Slot(p, t);
        if (slot.At(p, t)) {
            if (!slot.whole) Complete(walk, *kept, slot, pressure, temperature);
            return slot.properties;
        }
    }
    const EvaluationTraces traces;
    return MediumAt(medium, pressure, temperature, true, walk.Water(), false, nullptr, nullptr, &walk);
}

LineMediumProperties LineMediumAt(LineWalkState& walk, const std::string& medium, double pressure, double temperature,
                                  bool balanceOnly) {
    StateReach reach;
    return KeptMediumAt(walk, medium, pressure, temperature, balanceOnly, reach);
}

LineMediumProperties LineMediumAt(const std::string& medium, double pressure, double temperature, bool balanceOnly) {
    LineWalkState alone;
    return LineMediumAt(alone, medium, pressure, temperature, balanceOnly);
}

LineMediumProperties SetWalkMediumState(LineWalkState& walk, const std::string& medium, double pressure,
                                        double temperature) {
    walk.RequireNotGivenUp();
    // A kept humid gas whose state weighs its parts' enthalpies, and a gas that carries its water,
    // give every output of their own.
    if ((KeptOf(walk, medium) && PhaseLetter == kPhaseNone && WeighsHumidEnthalpy(medium)) || walk.Water()) {
        const LineMediumProperties m = LineMediumAt(walk, medium, pressure, temperature);
        // A trace of drops is the humidity search's tolerance, not water the gas cannot hold.
        if (walk.Water() && m.dropDensity > 0.001 * kHumiditySearchTolerance * *walk.Water() * m.dryDensity)
            walk.MeetDrops();
        FlowDensity = m.density;
        DryGasDensity = m.dryDensity;
        VapourPartDensity = m.vapourDensity;
        DynamicViscosityPas = m.viscosity;
        KappaOperating = m.kappa;
        CpOperating = m.cp;
        CvOperating = m.cv;
        EnthalpyOperating = m.enthalpy;
        return m;
    }
    const LineMediumProperties m = SetLineMediumState(medium, pressure, temperature);
    walk.Meet(StateBeyondTables(medium, pressure, temperature));
    return m;
}

std::optional<double> InletWater(const std::string& medium, double pressure, double temperature) {
    if (!HumidGasFlag || PhaseLetter != kPhaseNone || medium == kMediumMixture || IsSteamMedium(medium) ||
        !IsGasMedium(medium))
        return std::nullopt;
    LineMediumProperties m;
    {
        const EvaluationTraces traces;
        m = MediumAt(medium, pressure, temperature, true, std::nullopt);
    }
    if (!(m.dryDensity > 0.0) || !(m.vapourDensity > 0.0)) return std::nullopt;
    // A specific humidity typed is the water itself.
    return HumidityInputKind == kHumiditySpecific ? SpecificHumidity : 1000.0 * m.vapourDensity / m.dryDensity;
}

LineMediumProperties SetLineMediumState(const std::string& medium, double pressure, double temperature) {
    double absolute = AbsoluteHumidity, specific = SpecificHumidity, dew = DewTemperatureC, relative = RelativeHumidity;
    double p = pressure, t = temperature, vapourPressure = 0;
    MediumPropertiesAtState(false, medium, GasComposition, GivenDensity, GivenViscosityPas, GivenCp, GivenCv,
                            GivenKappa, GivenCriticalTemperatureK, GivenMolarMass, p, t, HumidityInputKind, absolute,
                            specific, dew, relative, FlowDensity, DryGasDensity, VapourPartDensity, DynamicViscosityPas,
                            KappaOperating, CpOperating, CvOperating, vapourPressure, EnthalpyOperating,
                            StateReading::Properties);
    CheckFinite(FlowDensity, "medium density is no number");
    return {FlowDensity, DynamicViscosityPas, KappaOperating, CpOperating, CvOperating, EnthalpyOperating};
}

bool LiquidAtOperatingState(const std::string& medium) { return IsLiquidPhase(PhaseLetter) || TakenAsLiquid(medium); }

LineMediumProperties LineStateAt(LineWalkState& walk, const std::string& medium, double pressure, double temperature) {
    return LiquidAtOperatingState(medium) ? LineMediumAt(walk, medium, OperatingPressure, OperatingTemperature)
                                          : LineMediumAt(walk, medium, pressure, temperature);
}

LineMediumProperties LineStateAt(const std::string& medium, double pressure, double temperature) {
    LineWalkState alone;
    return LineStateAt(alone, medium, pressure, temperature);
}

bool IncompressibleLiquid(const std::string& medium) {
    return !IsGasMedium(medium) && medium != kMediumWater && medium != kMediumPropaneLiquid;
}

bool FullSaturationTable(const std::string& medium) {
    return IsOneOf(medium, {kMediumOxygen, kMediumArgon, kMediumNitrogen, kMediumHelium});
}

SaturatedVapourAtItsPressure::SaturatedVapourAtItsPressure()
    : phase_(PhaseLetter),
      expansion_(ExpansionModeLetter),
      vapour_(FullSaturationTable(MediumCode) && IsVapourPhase(PhaseLetter)) {
    if (!vapour_) return;
    PhaseLetter = kPhaseVapourAtPressure;
    ExpansionModeLetter = kExpansionIsothermal;
    labels_ = LivePropertyLabelTexts();
}

SaturatedVapourAtItsPressure::~SaturatedVapourAtItsPressure() {
    if (!vapour_) return;
    PhaseLetter = phase_;
    ExpansionModeLetter = expansion_;
    RestoreLivePropertyLabels(labels_);
}

}  // namespace tubalyx
