#pragma once
// An answer kept with the bits of the number it was worked out from: the searches of a line walk
// and of a humidity ask for a state's parts at the very same temperatures again and again, and a
// repeat takes the answer instead of working it out anew. A call that raises keeps nothing.
#include <bit>
#include <cstddef>
#include <cstdint>

namespace tubalyx {

inline bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

template <class Answer>
struct KeptByBits {
    bool valid = false;
    double x = 0.0;
    Answer answer{};

    bool Holds(double at) const { return valid && SameBits(x, at); }
    template <class Make>
    const Answer& At(double at, Make make) {
        if (!Holds(at)) {
            valid = false;
            answer = make(at);
            x = at;
            valid = true;
        }
        return answer;
    }
};

// The slot of 2^Bits that the bits of x pick.
template <int Bits>
std::size_t SlotOf(double x) {
    return static_cast<std::size_t>((std::bit_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ULL) >> (64 - Bits));
}

}  // namespace tubalyx
