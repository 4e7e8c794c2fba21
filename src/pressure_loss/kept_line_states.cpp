/*
 * Takes a snapshot of the calculation state a medium's state depends on and checks later whether
 * it still stands, so that kept line states can be reused. Current and Holds both read the given
 * values through GivenContextValues, so both lay them out in the same order.
 */
#include "pressure_loss/kept_line_states.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "state/keywords.h"
#include "state/medium.h"
#include "state/selections.h"

namespace tubalyx {

namespace {

// The given values and the humidity measures of the calculation state, as a context holds them.
std::array<double, kContextGivenValues> GivenContextValues() {
    return {GivenDensity,    GivenViscosityPas, GivenCp, GivenCv, GivenKappa,       GivenCriticalTemperatureK,
            GivenMolarMass,  GivenEnthalpy,     GivenZ1, GivenZn, AbsoluteHumidity, SpecificHumidity,
            DewTemperatureC, RelativeHumidity};
}

}  // namespace

StateContext StateContext::Current(const std::optional<double>& water) {
    // The array starts zeroed and is filled below; the other fields are copied here.
    StateContext c{{}, HumidityInputKind, HumidGasFlag, PhaseLetter, water};
    // The composition fills the front of values; rest points just past it, where the given values
    // go.
    const auto rest = std::copy(GasComposition.begin(), GasComposition.end(), c.values.begin());
    const std::array<double, kContextGivenValues> given = GivenContextValues();
    std::copy(given.begin(), given.end(), rest);
    return c;
}

bool StateContext::Holds(const std::optional<double>& carried) const {
    if (humidGas != HumidGasFlag || phase != PhaseLetter || humidityKind != HumidityInputKind) return false;
    // The water is compared by its bits, so a NaN matches the same NaN, and -0 and +0 differ.
    if (water.has_value() != carried.has_value() ||
        (water && std::bit_cast<std::uint64_t>(*water) != std::bit_cast<std::uint64_t>(*carried)))
        return false;
    // A compare of raw bytes: equal only if every double has the same bits.
    if (std::memcmp(values.data(), GasComposition.data(), sizeof GasComposition) != 0) return false;
    const std::array<double, kContextGivenValues> given = GivenContextValues();
    return std::memcmp(values.data() + GasComposition.size(), given.data(), sizeof given) == 0;
}

bool KeptLineStates::Keeps(const std::string& medium) {
    // Only with HumidGasFlag set, and never for the five media named.
    return HumidGasFlag && medium != kMediumMixture && medium != kMediumOil && medium != kMediumGas &&
           medium != kMediumRealGas && medium != kMediumLiquid;
}

}  // namespace tubalyx
