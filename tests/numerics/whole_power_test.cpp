#include "numerics/whole_power.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

namespace tubalyx {
namespace {

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// Every power below 2^6 of x from its six squares against WholePower's own products.
template <std::size_t... N>
void ExpectTheProductsOfWholePower(double x, std::index_sequence<N...>) {
    const std::array<double, 6> squares = SquaresOf<6>(x);
    const std::array<double, sizeof...(N)> powers = {WholePowerOfSquares<static_cast<int>(N)>(squares)...};
    for (std::size_t n = 0; n < powers.size(); ++n)
        EXPECT_EQ(Bits(powers[n]), Bits(WholePower(x, static_cast<int>(n)))) << x << "^" << n;
}

// The steam equations take some thirty powers of one number at every temperature from its shared
// squares: each is the very product WholePower makes, to the bit, where the powers round, over-
// or underflow alike.
TEST(WholePower, PowersOfSharedSquaresAreItsOwnToTheBit) {
    const double numbers[] = {0.0,
                              -0.0,
                              1.0,
                              -1.0,
                              1.0 / 3.0,
                              0.7633333333,
                              2.718281828459045,
                              -1.7,
                              1e-3,
                              1e5,
                              1e300,
                              5e-324,
                              std::numeric_limits<double>::infinity()};
    for (const double x : numbers) ExpectTheProductsOfWholePower(x, std::make_index_sequence<64>());
    const std::array<double, 6> three = SquaresOf<6>(3.0);
    EXPECT_EQ(WholePowerOfSquares<13>(three), 1594323.0);
    EXPECT_EQ(WholePowerOfSquares<0>(three), 1.0);
}

}  // namespace
}  // namespace tubalyx
