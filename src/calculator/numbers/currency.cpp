#include "numbers/currency.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// 64 x 64-bit products need the compiler's 128-bit integers.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

Currency saturate(Int128 raw)
{
    if (raw > kMax)
        return Currency::max();
    if (raw < kMin)
        return Currency::min();
    return Currency::fromRaw(static_cast<std::int64_t>(raw));
}

// numerator / denominator to the nearest integer, halves away from zero.
// The denominator is never zero and both fit comfortably in 127 bits, so
// neither the remainder nor twice its size can overflow.
Int128 divideRounded(Int128 numerator, Int128 denominator)
{
    Int128 quotient = numerator / denominator;
    const Int128 remainder = numerator % denominator;
    const Int128 absRemainder = remainder < 0 ? -remainder : remainder;
    const Int128 absDenominator = denominator < 0 ? -denominator : denominator;
    if (2 * absRemainder >= absDenominator) {
        const bool negative = (numerator < 0) != (denominator < 0);
        quotient += negative ? -1 : 1;
    }
    return quotient;
}

} // namespace

Currency Currency::fromInt(std::int64_t whole)
{
    return saturate(static_cast<Int128>(whole) * kScale);
}

Currency Currency::fromDouble(double value)
{
    if (std::isnan(value))
        return Currency();
    if (std::isinf(value))
        return value > 0 ? max() : min();

    // Work on the exact binary value, value = mantissa * 2^(exponent - 53),
    // so that the decimal a label shows (164.82, held as 164.8199999...)
    // lands on its own ten-thousandth with no intermediate rounding.
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // 0.5 <= |fraction| < 1
    const bool negative = fraction < 0;
    if (exponent > 50) // |value| >= 2^50, far beyond kMax / kScale
        return negative ? min() : max();

    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::fabs(fraction), 53));
    const UInt128 scaled = static_cast<UInt128>(mantissa) * kScale; // < 2^67
    const int shift = 53 - exponent; // >= 3
    UInt128 magnitude = 0;
    if (shift < 100) // otherwise below 2^67 / 2^100: rounds to 0
        magnitude = (scaled + (static_cast<UInt128>(1) << (shift - 1))) >> shift;

    const Int128 raw = negative ? -static_cast<Int128>(magnitude) : static_cast<Int128>(magnitude);
    return saturate(raw);
}

double Currency::toDouble() const
{
    constexpr std::int64_t kExactLimit = std::int64_t{1} << 53;
    if (raw_ >= -kExactLimit && raw_ <= kExactLimit)
        return static_cast<double>(raw_) / static_cast<double>(kScale); // one correctly rounded division

    // Beyond 2^53 the count itself is not exact as a double. Divide in integers
    // with 64 extra bits and fold a non-zero remainder into the lowest bit (far
    // below the rounding position), so the conversion to double rounds once.
    const bool negative = raw_ < 0;
    const UInt128 magnitude = negative ? static_cast<UInt128>(-static_cast<Int128>(raw_))
                                       : static_cast<UInt128>(raw_);
    const UInt128 shifted = magnitude << 64;
    UInt128 quotient = shifted / static_cast<UInt128>(kScale);
    if (shifted % static_cast<UInt128>(kScale) != 0)
        quotient |= 1;
    const double result = std::ldexp(static_cast<double>(quotient), -64);
    return negative ? -result : result;
}

Currency operator+(Currency a, Currency b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.raw_, b.raw_, &sum))
        return b.raw_ > 0 ? Currency::max() : Currency::min();
    return Currency::fromRaw(sum);
}

Currency operator-(Currency a, Currency b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.raw_, b.raw_, &difference))
        return b.raw_ < 0 ? Currency::max() : Currency::min();
    return Currency::fromRaw(difference);
}

Currency operator*(Currency a, Currency b)
{
    const Int128 product = static_cast<Int128>(a.raw_) * b.raw_; // |product| <= 2^126
    return saturate(divideRounded(product, Currency::kScale));
}

Currency operator/(Currency a, Currency b)
{
    if (b.raw_ == 0) {
        if (a.raw_ > 0)
            return Currency::max();
        if (a.raw_ < 0)
            return Currency::min();
        return Currency();
    }
    const Int128 numerator = static_cast<Int128>(a.raw_) * Currency::kScale;
    return saturate(divideRounded(numerator, b.raw_));
}
