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
// rounded half-even to kQuotientDigits significant digits. Held as an
// integer coefficient and a count of fraction digits, so that a tiny or huge
// value with few significant digits stays cheap to compute with.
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

    friend bool operator==(const Decimal& a, const Decimal& b) {
        return a.scale_ == b.scale_ && a.coefficient_ == b.coefficient_;
    }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

    int sign() const { return sgn(coefficient_); }
    bool isZero() const { return sign() == 0; }
    bool isInteger() const;

    // Rounded to places fraction digits (negative places round to tens,
    // hundreds, ...): half away from zero, toward zero, toward minus infinity.
    Decimal roundHalfAwayFromZero(std::int64_t places) const;
    Decimal truncate(std::int64_t places) const;
    Decimal floor() const;

    // The value as a 64-bit integer when it is a whole number in range.
    std::optional<std::int64_t> toInt64() const;
    // The same for a 32-bit integer, the width the table's whole numbers have.
    std::optional<std::int32_t> toInt32() const;

    mpq_class rational() const;

private:
    Decimal(mpz_class coefficient, std::int64_t scale);  // normalises

    // The value is coefficient_ / 10^scale_; scale_ >= 0, and the
    // coefficient has no trailing zero while scale_ > 0.
    mpz_class coefficient_;
    std::int64_t scale_ = 0;
};

}  // namespace tax
