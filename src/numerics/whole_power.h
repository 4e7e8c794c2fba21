#pragma once
// Whole powers by multiplication. A general power costs some ten products and a call; the
// steam equations and the natural-gas equation of state take many whole powers of the same
// few numbers at every state of a line walk, a humidity search or a table.
#include <array>
#include <cstddef>

namespace tubalyx {

// x^n for a whole n >= 0 by squaring.
inline double WholePower(double x, int n) {
    double result = 1.0;
    for (; n > 0; n >>= 1) {
        if (n & 1) result *= x;
        x *= x;
    }
    return result;
}

// x^1, x^2, x^4 .. x^(2^(N-1)): the squares WholePower multiplies together, for many whole powers
// of one number.
template <std::size_t N>
std::array<double, N> SquaresOf(double x) {
    std::array<double, N> squares;
    squares[0] = x;
    for (std::size_t k = 1; k < N; ++k) squares[k] = squares[k - 1] * squares[k - 1];
    return squares;
}

// WholePower(x, N) from the M squares of x, bit for bit: the same products in the same order,
// with the exponent's bits known when compiled (0 <= N < 2^M).
template <int N, std::size_t K = 0, std::size_t M>
double WholePowerOfSquares(const std::array<double, M>& squares, double result = 1.0) {
    static_assert(N >= 0 && (N == 0 || K < M), "too few squares for the exponent");
    if constexpr (N == 0) {
        return result;
    } else {
        if constexpr ((N & 1) != 0) result *= squares[K];
        return WholePowerOfSquares<(N >> 1), K + 1>(squares, result);
    }
}

// x^0 .. x^(N-1), each from the one before: for equations that take many powers of one number.
template <int N>
std::array<double, N> WholePowers(double x) {
    std::array<double, N> powers;
    powers[0] = 1.0;
    for (int n = 1; n < N; ++n) powers[n] = powers[n - 1] * x;
    return powers;
}

}  // namespace tubalyx
