#include "tax/decimal.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tax {
namespace {

mpz_class powerOfTen(unsigned long exponent) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, exponent);
    return result;
}

// The number of fraction digits the terminating value needs, or nothing
// when its denominator has a prime factor other than 2 and 5.
std::optional<unsigned long> terminatingScale(const mpz_class& denominator) {
    mpz_class rest = denominator;
    const unsigned long twos = mpz_scan1(rest.get_mpz_t(), 0);
    mpz_tdiv_q_2exp(rest.get_mpz_t(), rest.get_mpz_t(), twos);
    const mpz_class five = 5;
    const unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), five.get_mpz_t());
    if (rest != 1) {
        return std::nullopt;
    }
    return std::max(twos, fives);
}

// Integer division rounded half-even (denominator > 0).
mpz_class divideHalfEven(const mpz_class& numerator, const mpz_class& denominator) {
    mpz_class quotient;
    mpz_class remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                denominator.get_mpz_t());
    const int half = cmp(2 * remainder, denominator);
    if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t()))) {
        ++quotient;
    }
    return quotient;
}

}  // namespace

Decimal::Decimal(std::int64_t value) : value_(static_cast<long>(value)) {}

Decimal::Decimal(mpq_class value) : value_(std::move(value)) { value_.canonicalize(); }

std::optional<Decimal> Decimal::parse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view body = text.substr(negative ? 1 : 0);
    std::size_t digitCount = 0;
    std::size_t fractionDigits = 0;
    bool seenPoint = false;
    for (const char c : body) {
        if (c >= '0' && c <= '9') {
            ++digitCount;
            fractionDigits += seenPoint ? 1 : 0;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (digitCount == 0) {
        return std::nullopt;
    }
    // Most numerals fit a machine word; only longer ones go through text.
    Decimal result;
    mpz_ptr numerator = result.value_.get_num_mpz_t();
    if (digitCount <= 19) {
        unsigned long small = 0;
        for (const char c : body) {
            if (c != '.') {
                small = small * 10 + static_cast<unsigned long>(c - '0');
            }
        }
        mpz_set_ui(numerator, small);
    } else {
        std::string digits;
        digits.reserve(digitCount);
        std::copy_if(body.begin(), body.end(), std::back_inserter(digits),
                     [](char c) { return c != '.'; });
        mpz_set_str(numerator, digits.c_str(), 10);
    }
    mpz_ui_pow_ui(result.value_.get_den_mpz_t(), 10, fractionDigits);
    if (negative) {
        mpz_neg(numerator, numerator);
    }
    result.value_.canonicalize();
    return result;
}

std::string Decimal::toString() const {
    const unsigned long scale = terminatingScale(value_.get_den()).value_or(0);
    const mpz_class coefficient = abs(value_.get_num()) * (powerOfTen(scale) / value_.get_den());
    std::string digits = coefficient.get_str();
    if (digits.size() <= scale) {
        digits.insert(0, scale - digits.size() + 1, '0');
    }
    if (scale > 0) {
        digits.insert(digits.size() - scale, 1, '.');
    }
    if (sign() < 0) {
        digits.insert(0, 1, '-');
    }
    return digits;
}

Decimal Decimal::fromRational(const mpq_class& value) {
    mpq_class canonical = value;
    canonical.canonicalize();
    if (terminatingScale(canonical.get_den())) {
        return Decimal(canonical);
    }
    // Find e with 10^(e-1) <= |value| < 10^e, then keep kQuotientDigits digits.
    const mpz_class numerator = abs(canonical.get_num());
    const mpz_class& denominator = canonical.get_den();
    long exponent = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 10));
    auto scaled = [&](long e) {  // |value| / 10^e as a comparison with 1
        mpq_class ratio(numerator, denominator);
        if (e >= 0) {
            ratio /= mpq_class(powerOfTen(static_cast<unsigned long>(e)));
        } else {
            ratio *= mpq_class(powerOfTen(static_cast<unsigned long>(-e)));
        }
        return cmp(ratio, 1);
    };
    while (scaled(exponent) >= 0) {
        ++exponent;
    }
    while (scaled(exponent - 1) < 0) {
        --exponent;
    }
    const long shift = kQuotientDigits - exponent;  // fraction digits to keep
    mpz_class top = numerator;
    mpz_class bottom = denominator;
    if (shift >= 0) {
        top *= powerOfTen(static_cast<unsigned long>(shift));
    } else {
        bottom *= powerOfTen(static_cast<unsigned long>(-shift));
    }
    mpz_class rounded = divideHalfEven(top, bottom);
    if (canonical < 0) {
        rounded = -rounded;
    }
    mpq_class result = shift >= 0
                           ? mpq_class(rounded, powerOfTen(static_cast<unsigned long>(shift)))
                           : mpq_class(rounded * powerOfTen(static_cast<unsigned long>(-shift)));
    return Decimal(result);
}

std::optional<Decimal> Decimal::divide(const Decimal& dividend, const Decimal& divisor) {
    if (divisor.isZero()) {
        return std::nullopt;
    }
    return fromRational(dividend.value_ / divisor.value_);
}

std::optional<Decimal> Decimal::remainder(const Decimal& dividend, const Decimal& divisor) {
    if (divisor.isZero()) {
        return std::nullopt;
    }
    const mpq_class ratio = dividend.value_ / divisor.value_;
    mpz_class whole;
    mpz_tdiv_q(whole.get_mpz_t(), ratio.get_num_mpz_t(), ratio.get_den_mpz_t());
    return Decimal(mpq_class(dividend.value_ - divisor.value_ * mpq_class(whole)));
}

// GMP keeps the results of its rational arithmetic canonical already.
Decimal Decimal::operator-() const {
    Decimal result = *this;
    mpq_neg(result.value_.get_mpq_t(), result.value_.get_mpq_t());
    return result;
}
Decimal& Decimal::operator+=(const Decimal& other) {
    mpq_add(value_.get_mpq_t(), value_.get_mpq_t(), other.value_.get_mpq_t());
    return *this;
}
Decimal& Decimal::operator-=(const Decimal& other) {
    mpq_sub(value_.get_mpq_t(), value_.get_mpq_t(), other.value_.get_mpq_t());
    return *this;
}
Decimal& Decimal::operator*=(const Decimal& other) {
    mpq_mul(value_.get_mpq_t(), value_.get_mpq_t(), other.value_.get_mpq_t());
    return *this;
}
Decimal operator+(const Decimal& a, const Decimal& b) { return Decimal(a) += b; }
Decimal operator-(const Decimal& a, const Decimal& b) { return Decimal(a) -= b; }
Decimal operator*(const Decimal& a, const Decimal& b) { return Decimal(a) *= b; }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    const int c = cmp(a.value_, b.value_);
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

bool Decimal::isInteger() const { return value_.get_den() == 1; }

namespace {

enum class Rounding { HalfAwayFromZero, TowardZero, Floor };

mpq_class roundTo(const mpq_class& value, std::int64_t places, Rounding mode) {
    // value * 10^places rounded to an integer, then scaled back.
    const unsigned long magnitude = static_cast<unsigned long>(places < 0 ? -places : places);
    const mpz_class factor = powerOfTen(magnitude);
    mpz_class numerator = value.get_num();
    mpz_class denominator = value.get_den();
    if (places >= 0) {
        numerator *= factor;
    } else {
        denominator *= factor;
    }
    mpz_class q;
    switch (mode) {
        case Rounding::Floor:
            mpz_fdiv_q(q.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
            break;
        case Rounding::TowardZero:
            mpz_tdiv_q(q.get_mpz_t(), numerator.get_mpz_t(), denominator.get_mpz_t());
            break;
        case Rounding::HalfAwayFromZero: {
            mpz_class twice = 2 * abs(numerator) + denominator;
            mpz_class twiceDen = 2 * denominator;
            mpz_fdiv_q(q.get_mpz_t(), twice.get_mpz_t(), twiceDen.get_mpz_t());
            if (numerator < 0) {
                q = -q;
            }
            break;
        }
    }
    mpq_class result = places >= 0 ? mpq_class(q, factor) : mpq_class(q * factor);
    result.canonicalize();
    return result;
}

}  // namespace

Decimal Decimal::roundHalfAwayFromZero(std::int64_t places) const {
    return Decimal(roundTo(value_, places, Rounding::HalfAwayFromZero));
}
Decimal Decimal::truncate(std::int64_t places) const {
    return Decimal(roundTo(value_, places, Rounding::TowardZero));
}
Decimal Decimal::floor() const { return Decimal(roundTo(value_, 0, Rounding::Floor)); }

std::optional<std::int64_t> Decimal::toInt64() const {
    if (!isInteger() || !mpz_fits_slong_p(value_.get_num_mpz_t())) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(mpz_get_si(value_.get_num_mpz_t()));
}

}  // namespace tax
