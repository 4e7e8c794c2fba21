#pragma once
// The states a line Run has evaluated, kept so that it need not evaluate them again: its two walks
// ask for many of the same states, in the same order, and a humid gas's state searches its
// humidity, which takes some microseconds. A state is kept with everything its evaluation leaves
// behind besides its answer, and only as long as what it depends on besides its point (the
// composition, the given values, the humidity) stays as it was. The line Run owns them; no state
// outlives it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

#include "pressure_loss/line_medium_properties.h"
#include "state/composition.h"

namespace tubalyx {

// What a medium's state depends on besides its point, for the media whose state reads nothing
// else and writes nothing but its answer.
inline constexpr std::size_t kContextGivenValues = 14;

struct StateContext {
    // The composition, then the given values and the humidity measures. Compared by their bits:
    // a value not given may be NaN, the same NaN from state to state.
    std::array<double, std::tuple_size_v<GasCompositionArray> + kContextGivenValues> values{};
    std::string humidityKind;
    bool humidGas = false;
    char phase = 0;
    // The water the walk carries (LineWalkState::Water): its states are not those of the humidity
    // typed.
    std::optional<double> water;

    // The calculation state's, with the water a walk carries.
    static StateContext Current(const std::optional<double>& water);
    // Whether the calculation state and the water carried are this context, read where they stand
    // (a walk asks at every trial of its searches).
    bool Holds(const std::optional<double>& carried) const;
};

inline constexpr std::size_t kNotAsked = std::numeric_limits<std::size_t>::max();

// A state evaluated: its point's bits, its properties, the property evaluations it took, whether
// it lay beyond the tables, and what the evaluation leaves behind besides its answer (the
// compression factor of methane and natural gas and its iteration's traces). A state evaluated
// lean is not whole: the first ask for more completes it.
struct KeptState {
    std::uint64_t pressure = 0, temperature = 0;
    LineMediumProperties properties;
    std::uint64_t work = 0;
    StateReach reach;
    bool valid = false, whole = true;
    double z = 0.0, dampingDivisor = 0.0, detailedDensity = 0.0;
    // The relative humidity (%) it was evaluated with, found where another measure was given.
    double relativeHumidity = 0.0;
    // Its place among the states asked for; kNotAsked where that list was full.
    std::size_t asked = kNotAsked;
    bool At(std::uint64_t p, std::uint64_t t) const { return valid && pressure == p && temperature == t; }
};

class KeptLineStates {
public:
    // The hardest walks ask for some millions of states: the states of this many asks are kept
    // (some 50 MB).
    static constexpr std::size_t kMostKept = 400000;
    // The states just asked for, in slots by their point: a segment's end is its search's last
    // trial and the next segment's inlet.
    static constexpr std::size_t kRecent = 64;

    // Whether the medium's states are kept: a humid gas's. The user's own gases and liquid, the
    // oil and the mixture read or write more than the context, and are evaluated anew every time
    // (a second walk evaluates each state anew, as the first did).
    static bool Keeps(const std::string& medium);

    // A walk asks for its states from the first again.
    void Rewind() {
        next = 0;
        recent.fill({});
    }
    void Clear() {
        asked.clear();
        Rewind();
    }
    KeptState& Slot(std::uint64_t p, std::uint64_t t) {
        std::uint64_t x = p ^ (t * 0x9E3779B97F4A7C15ULL);
        x = (x ^ (x >> 31)) * 0xBF58476D1CE4E5B9ULL;
        return recent[(x ^ (x >> 29)) % kRecent];
    }

    std::string medium;
    StateContext context;
    // The medium's state writes into what it depends on: it is evaluated anew every time.
    bool writesContext = false;
    // The states evaluated, in the order the walk asked for them: the other walk of the Run asks
    // for the same states in the same order, and finds each where its ask has come to.
    // (A deque: the kept states stay where they are as it grows.)
    std::deque<KeptState> asked;
    std::size_t next = 0;
    std::array<KeptState, kRecent> recent{};
};

}  // namespace tubalyx
