#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tax {

// An exact decimal number. Sums, differences and products are exact; a
// quotient is exact when it has a finite decimal expansion and is otherwise
// rounded half-even to kQuotientDigits significant digits. Held as a
// rational whose denominator only ever has the prime factors 2 and 5.
class Decimal {
public:
    static constexpr int kQuotientDigits = 28;

    Decimal() = default;
    explicit Decimal(std::int64_t value);
    Decimal(const Decimal&) = default;
    Decimal& operator=(const Decimal&) = default;
    // GMP only aborts, never throws; noexcept lets vectors move rather
    // than copy their elements when they grow.
    Decimal(Decimal&&) noexcept = default;
    Decimal& operator=(Decimal&&) noexcept = default;

    // A plain numeral: optional '-', digits with at most one '.', where
    // the point may stand first or last (".5", "5."). No spaces, no
    // exponent, no grouping. Anything else gives no value.
    static std::optional<Decimal> parse(std::string_view text);

    // The plain numeral of the value: optional '-', digits, and a point with
    // fraction digits when the value has any; no trailing fraction zeros,
    // never "-0".
    std::string toString() const;

    // No value when the divisor is zero.
    static std::optional<Decimal> divide(const Decimal& dividend, const Decimal& divisor);

    // dividend - divisor * trunc(dividend / divisor), exact, with the sign
    // of the dividend. No value when the divisor is zero.
    static std::optional<Decimal> remainder(const Decimal& dividend, const Decimal& divisor);

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);

    friend bool operator==(const Decimal& a, const Decimal& b) { return a.value_ == b.value_; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    int sign() const { return sgn(value_); }
    bool isZero() const { return sign() == 0; }
    bool isInteger() const;

    // Rounded to places fraction digits (negative places round to tens,
    // hundreds, ...): half away from zero, toward zero, toward minus infinity.
    Decimal roundHalfAwayFromZero(std::int64_t places) const;
    Decimal truncate(std::int64_t places) const;
    Decimal floor() const;

    // The value as a 64-bit integer when it is a whole number in range.
    std::optional<std::int64_t> toInt64() const;

    const mpq_class& rational() const { return value_; }

private:
    explicit Decimal(mpq_class value);
    static Decimal fromRational(const mpq_class& value);  // rounds when not terminating

    mpq_class value_;
};

}  // namespace tax
