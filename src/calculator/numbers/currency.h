#pragma once
// Fixed-point decimal with four places: the number type of every value the
// calculator shows or copies. Sums, differences and whole-number products are
// exact; conversions from double go to the nearest ten-thousandth so that a
// shown number with at most four decimals converts to exactly that number.

#include <QtGlobal>  // before <compare>: moc cannot parse <compare> when it comes first

#include <compare>
#include <cstdint>

class Currency {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Currency() = default;

    // Exact, saturating at the ends of the range.
    static Currency fromInt(std::int64_t whole);
    // Nearest ten-thousandth, halves away from zero. NaN gives 0; infinities
    // and values beyond the range saturate at max() / min().
    static Currency fromDouble(double value);
    static constexpr Currency fromRaw(std::int64_t tenThousandths) { Currency c; c.raw_ = tenThousandths; return c; }

    static constexpr Currency max() { return fromRaw(INT64_MAX); }
    static constexpr Currency min() { return fromRaw(INT64_MIN); }

    // Nearest double.
    double toDouble() const;
    constexpr std::int64_t raw() const { return raw_; }

    // Saturating arithmetic: never undefined behaviour, whatever the operands.
    friend Currency operator+(Currency a, Currency b);
    friend Currency operator-(Currency a, Currency b);
    // Product rounded to the nearest ten-thousandth (exact when one factor is whole).
    friend Currency operator*(Currency a, Currency b);
    // Quotient to four decimals, the fifth rounded to nearest, halves away from
    // zero. Division by zero saturates by the sign of the dividend (0 / 0 is 0).
    friend Currency operator/(Currency a, Currency b);

    friend constexpr bool operator==(Currency a, Currency b) = default;
    friend constexpr std::strong_ordering operator<=>(Currency a, Currency b) = default;

private:
    std::int64_t raw_ = 0;
};
