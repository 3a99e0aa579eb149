#include "tax/decimal.h"

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <limits>
#include <utility>

namespace tax {
namespace {

// 10^exponent, exponent >= 0. The last large power is kept: a run of sums
// or products beside one value with a long fraction asks for the same
// power at every step, and computing it anew each time made such a pasted
// text take minutes. Valid until the next call.
const mpz_class& powerOfTen(std::int64_t exponent) {
    constexpr std::int64_t kSmall = 20;
    static const std::array<mpz_class, kSmall> small = [] {
        std::array<mpz_class, kSmall> powers;
        powers[0] = 1;
        for (std::size_t i = 1; i < powers.size(); ++i) {
            powers[i] = powers[i - 1] * 10;
        }
        return powers;
    }();
    if (exponent < kSmall) {
        return small[static_cast<std::size_t>(exponent)];
    }
    thread_local std::int64_t lastExponent = -1;
    thread_local mpz_class last;
    if (exponent != lastExponent) {
        mpz_ui_pow_ui(last.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
        lastExponent = exponent;
    }
    return last;
}

// coefficient * 10^exponent, exponent >= 0.
mpz_class shifted(const mpz_class& coefficient, std::int64_t exponent) {
    return exponent == 0 ? coefficient : coefficient * powerOfTen(exponent);
}

// The number of fraction digits a terminating fraction n/d needs, or nothing
// when d has a prime factor other than 2 and 5 (d > 0).
std::optional<std::int64_t> terminatingScale(const mpz_class& denominator) {
    mpz_class rest = denominator;
    const unsigned long twos = mpz_scan1(rest.get_mpz_t(), 0);
    mpz_tdiv_q_2exp(rest.get_mpz_t(), rest.get_mpz_t(), twos);
    const mpz_class five = 5;
    const unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), five.get_mpz_t());
    if (rest != 1) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::max(twos, fives));
}

// Integer division rounded half-even (numerator >= 0, denominator > 0).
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

// 10^(e-1) <= n/d < 10^e for n, d > 0.
std::int64_t decimalExponent(const mpz_class& n, const mpz_class& d) {
    // The digit counts put e within one of the estimate.
    std::int64_t e = static_cast<std::int64_t>(mpz_sizeinbase(n.get_mpz_t(), 10)) -
                     static_cast<std::int64_t>(mpz_sizeinbase(d.get_mpz_t(), 10));
    auto atLeast = [&](std::int64_t k) {  // n/d >= 10^k
        return k >= 0 ? n >= d * powerOfTen(k) : n * powerOfTen(-k) >= d;
    };
    while (atLeast(e)) {
        ++e;
    }
    while (!atLeast(e - 1)) {
        --e;
    }
    return e;
}

}  // namespace

Decimal::Decimal(std::int64_t value) : coefficient_(static_cast<long>(value)) {}

Decimal::Decimal(mpz_class coefficient, std::int64_t scale)
    : coefficient_(std::move(coefficient)), scale_(scale) {
    if (scale_ < 0) {
        coefficient_ *= powerOfTen(-scale_);
        scale_ = 0;
    }
    if (coefficient_ == 0) {
        scale_ = 0;
    } else if (scale_ > 0 && mpz_even_p(coefficient_.get_mpz_t()) &&
               mpz_divisible_ui_p(coefficient_.get_mpz_t(), 10)) {
        const mpz_class ten = 10;
        const auto zeros = static_cast<std::int64_t>(
            mpz_remove(coefficient_.get_mpz_t(), coefficient_.get_mpz_t(), ten.get_mpz_t()));
        const std::int64_t dropped = std::min(zeros, scale_);
        coefficient_ = shifted(coefficient_, zeros - dropped);
        scale_ -= dropped;
    }
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view body = text.substr(negative ? 1 : 0);
    std::size_t digitCount = 0;
    std::int64_t fractionDigits = 0;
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
    mpz_class coefficient;
    if (digitCount <= 19) {
        unsigned long small = 0;
        for (const char c : body) {
            if (c != '.') {
                small = small * 10 + static_cast<unsigned long>(c - '0');
            }
        }
        coefficient = small;
    } else {
        std::string digits;
        digits.reserve(digitCount);
        std::copy_if(body.begin(), body.end(), std::back_inserter(digits),
                     [](char c) { return c != '.'; });
        coefficient.set_str(digits, 10);
    }
    if (negative) {
        coefficient = -coefficient;
    }
    return Decimal(std::move(coefficient), fractionDigits);
}

std::string Decimal::toString() const {
    std::string digits = mpz_class(abs(coefficient_)).get_str();
    const auto scale = static_cast<std::size_t>(scale_);
    if (scale > 0) {
        if (digits.size() <= scale) {
            digits.insert(0, scale - digits.size() + 1, '0');
        }
        digits.insert(digits.size() - scale, 1, '.');
    }
    if (sign() < 0) {
        digits.insert(0, 1, '-');
    }
    return digits;
}

std::optional<Decimal> Decimal::divide(const Decimal& dividend, const Decimal& divisor) {
    if (divisor.isZero()) {
        return std::nullopt;
    }
    // dividend / divisor = (n / d) * 10^(divisor.scale_ - dividend.scale_).
    mpz_class common;
    mpz_gcd(common.get_mpz_t(), dividend.coefficient_.get_mpz_t(),
            divisor.coefficient_.get_mpz_t());
    mpz_class n = abs(dividend.coefficient_) / common;
    const mpz_class d = abs(divisor.coefficient_) / common;
    const bool negative = dividend.sign() * divisor.sign() < 0;
    const std::int64_t scale = dividend.scale_ - divisor.scale_;

    mpz_class coefficient;
    std::int64_t places = 0;  // fraction digits of coefficient relative to n / d
    if (const auto exact = terminatingScale(d)) {
        places = *exact;
        coefficient = n * (powerOfTen(places) / d);
    } else if (n == 0) {
        coefficient = 0;
    } else {
        places = kQuotientDigits - decimalExponent(n, d);
        coefficient = places >= 0 ? divideHalfEven(n * powerOfTen(places), d)
                                  : divideHalfEven(n, d * powerOfTen(-places));
    }
    if (negative) {
        coefficient = -coefficient;
    }
    return Decimal(std::move(coefficient), places + scale);
}

std::optional<Decimal> Decimal::remainder(const Decimal& dividend, const Decimal& divisor) {
    if (divisor.isZero()) {
        return std::nullopt;
    }
    const std::int64_t scale = std::max(dividend.scale_, divisor.scale_);
    const mpz_class a = shifted(dividend.coefficient_, scale - dividend.scale_);
    const mpz_class b = shifted(divisor.coefficient_, scale - divisor.scale_);
    mpz_class rest;
    mpz_tdiv_r(rest.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return Decimal(std::move(rest), scale);
}

Decimal Decimal::operator-() const {
    Decimal result = *this;
    mpz_neg(result.coefficient_.get_mpz_t(), result.coefficient_.get_mpz_t());
    return result;
}

Decimal& Decimal::operator+=(const Decimal& other) {
    if (scale_ == other.scale_) {
        coefficient_ += other.coefficient_;
    } else if (scale_ > other.scale_) {
        // A word-sized term goes straight into the long coefficient,
        // without a temporary as long as it.
        const mpz_class& power = powerOfTen(scale_ - other.scale_);
        const mpz_srcptr term = other.coefficient_.get_mpz_t();
        if (mpz_cmpabs_ui(term, ULONG_MAX) <= 0) {
            const unsigned long magnitude = mpz_getlimbn(term, 0);
            if (mpz_sgn(term) >= 0) {
                mpz_addmul_ui(coefficient_.get_mpz_t(), power.get_mpz_t(), magnitude);
            } else {
                mpz_submul_ui(coefficient_.get_mpz_t(), power.get_mpz_t(), magnitude);
            }
        } else {
            mpz_addmul(coefficient_.get_mpz_t(), power.get_mpz_t(), term);
        }
    } else {
        coefficient_ = shifted(coefficient_, other.scale_ - scale_) + other.coefficient_;
        scale_ = other.scale_;
    }
    *this = Decimal(std::move(coefficient_), scale_);  // the sum may end in zeros
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& other) { return *this += -other; }

Decimal& Decimal::operator*=(const Decimal& other) {
    coefficient_ *= other.coefficient_;
    *this = Decimal(std::move(coefficient_), scale_ + other.scale_);
    return *this;
}

Decimal operator+(const Decimal& a, const Decimal& b) { return Decimal(a) += b; }
Decimal operator-(const Decimal& a, const Decimal& b) { return Decimal(a) -= b; }
Decimal operator*(const Decimal& a, const Decimal& b) { return Decimal(a) *= b; }

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    int c = 0;
    if (a.sign() != b.sign() || a.scale_ == b.scale_) {
        c = a.sign() != b.sign() ? a.sign() - b.sign() : cmp(a.coefficient_, b.coefficient_);
    } else if (a.scale_ > b.scale_) {
        c = cmp(a.coefficient_, shifted(b.coefficient_, a.scale_ - b.scale_));
    } else {
        c = cmp(shifted(a.coefficient_, b.scale_ - a.scale_), b.coefficient_);
    }
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

bool Decimal::isInteger() const { return scale_ == 0; }

mpq_class Decimal::rational() const {
    mpq_class value(coefficient_, powerOfTen(scale_));
    value.canonicalize();
    return value;
}

namespace {

enum class Rounding { HalfAwayFromZero, TowardZero, Floor };

// coefficient / 10^drop rounded to an integer (drop > 0).
mpz_class dropDigits(const mpz_class& coefficient, std::int64_t drop, Rounding mode) {
    const mpz_class divisor = powerOfTen(drop);
    mpz_class q;
    switch (mode) {
        case Rounding::Floor:
            mpz_fdiv_q(q.get_mpz_t(), coefficient.get_mpz_t(), divisor.get_mpz_t());
            break;
        case Rounding::TowardZero:
            mpz_tdiv_q(q.get_mpz_t(), coefficient.get_mpz_t(), divisor.get_mpz_t());
            break;
        case Rounding::HalfAwayFromZero: {
            const mpz_class twice = 2 * abs(coefficient) + divisor;
            const mpz_class twiceDivisor = 2 * divisor;
            mpz_fdiv_q(q.get_mpz_t(), twice.get_mpz_t(), twiceDivisor.get_mpz_t());
            if (coefficient < 0) {
                q = -q;
            }
            break;
        }
    }
    return q;
}

}  // namespace

Decimal Decimal::roundHalfAwayFromZero(std::int64_t places) const {
    if (scale_ <= places) {
        return *this;
    }
    return Decimal(dropDigits(coefficient_, scale_ - places, Rounding::HalfAwayFromZero), places);
}

Decimal Decimal::truncate(std::int64_t places) const {
    if (scale_ <= places) {
        return *this;
    }
    return Decimal(dropDigits(coefficient_, scale_ - places, Rounding::TowardZero), places);
}

Decimal Decimal::floor() const {
    if (scale_ == 0) {
        return *this;
    }
    return Decimal(dropDigits(coefficient_, scale_, Rounding::Floor), 0);
}

std::optional<std::int64_t> Decimal::toInt64() const {
    if (!isInteger() || !mpz_fits_slong_p(coefficient_.get_mpz_t())) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(mpz_get_si(coefficient_.get_mpz_t()));
}

std::optional<std::int32_t> Decimal::toInt32() const {
    const std::optional<std::int64_t> whole = toInt64();
    if (!whole || *whole < std::numeric_limits<std::int32_t>::min() ||
        *whole > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*whole);
}

}  // namespace tax
