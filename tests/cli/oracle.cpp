// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/cli/oracle.h"

#include <algorithm>

namespace oracle {
namespace {

const mpq_class kFen(1, 100);

mpz_class floorOf(const mpq_class& value) {
    mpz_class result;
    mpz_fdiv_q(result.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return result;
}

mpq_class ceilingToFen(const mpq_class& value) {
    mpz_class cents;
    const mpq_class scaled = value * 100;
    mpz_cdiv_q(cents.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    return mpq_class(cents, 100);
}

Bracket bracket(const char* lower, const char* upper, const char* rate, const char* deduction) {
    return Bracket{q(lower), upper != nullptr ? std::optional(q(upper)) : std::nullopt, q(rate),
                   q(deduction)};
}

mpq_class bonusAfterTax(const mpq_class& bonus) { return bonus - bonusTax(bonus); }

}  // namespace

mpq_class q(const char* decimal) {
    std::string digits(decimal);
    const std::size_t point = digits.find('.');
    if (point == std::string::npos) {
        return mpq_class(mpz_class(digits, 10));
    }
    const std::string fraction = digits.substr(point + 1);
    digits.erase(point, 1);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, fraction.size());
    mpq_class value(mpz_class(digits, 10), scale);
    value.canonicalize();
    return value;
}

std::vector<Bracket> monthlyScale() {
    return {bracket("0", "3000", "0.03", "0"),
            bracket("3000", "12000", "0.1", "210"),
            bracket("12000", "25000", "0.2", "1410"),
            bracket("25000", "35000", "0.25", "2660"),
            bracket("35000", "55000", "0.3", "4410"),
            bracket("55000", "80000", "0.35", "7160"),
            bracket("80000", "999999999", "0.45", "15160")};
}

std::vector<Bracket> scale2011() {
    return {bracket("0", "1500", "0.03", "0"),         bracket("1500", "4500", "0.1", "105"),
            bracket("4500", "9000", "0.2", "555"),     bracket("9000", "35000", "0.25", "1005"),
            bracket("35000", "55000", "0.3", "2755"),  bracket("55000", "80000", "0.35", "5505"),
            bracket("80000", nullptr, "0.45", "13505")};
}

std::vector<Bracket> annualScale() {
    std::vector<Bracket> scale = monthlyScale();
    for (Bracket& b : scale) {
        b.lower *= 12;
        if (b.upper) {
            *b.upper *= 12;
        }
        b.deduction *= 12;
    }
    return scale;
}

mpq_class fen(const mpq_class& amount) {
    const mpq_class half(1, 2);
    if (sgn(amount) < 0) {
        return -mpq_class(floorOf(-amount * 100 + half), 100);
    }
    return mpq_class(floorOf(amount * 100 + half), 100);
}

std::string text(const mpq_class& amount) {
    const mpq_class cents = fen(amount) * 100;
    mpz_class whole = abs(cents.get_num());
    std::string digits = whole.get_str();
    if (digits.size() < 3) {
        digits = std::string(3 - digits.size(), '0') + digits;
    }
    const std::size_t point = digits.size() - 2;
    return (sgn(cents) < 0 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
}

std::string percentDigits(const mpq_class& share) {
    mpq_class value = share * 100;
    int places = 0;
    while (value.get_den() != 1) {
        value *= 10;
        ++places;
    }
    std::string digits = value.get_num().get_str();
    const auto fraction = static_cast<std::size_t>(places);
    if (fraction == 0) {
        return digits;
    }
    if (digits.size() <= fraction) {
        digits = std::string(fraction + 1 - digits.size(), '0') + digits;
    }
    const std::size_t point = digits.size() - fraction;
    return digits.substr(0, point) + "." + digits.substr(point);
}

const Bracket* holding(const std::vector<Bracket>& scale, const mpq_class& amount) {
    for (const Bracket& b : scale) {
        if (b.lower < amount && (!b.upper || amount <= *b.upper)) {
            return &b;
        }
    }
    return nullptr;
}

mpq_class tax(const std::vector<Bracket>& scale, const mpq_class& amount) {
    const Bracket* b = sgn(amount) > 0 ? holding(scale, amount) : nullptr;
    return b != nullptr ? mpq_class(amount * b->rate - b->deduction) : mpq_class(0);
}

std::vector<MonthFigures> cumulativeYear(const std::array<MonthInput, 12>& months) {
    const std::vector<Bracket> annual = annualScale();
    std::vector<MonthFigures> year;
    mpq_class taxable;
    mpq_class withheld;
    for (const MonthInput& m : months) {
        taxable += m.income - m.basic - m.special - m.additional - m.other;
        MonthFigures f;
        f.cumulativeTaxable = taxable;
        f.cumulativeTax = tax(annual, taxable);
        if (const Bracket* b = sgn(taxable) > 0 ? holding(annual, taxable) : nullptr) {
            f.rate = b->rate;
        }
        f.withheldBefore = withheld;
        f.withholding = std::max(mpq_class(0), fen(f.cumulativeTax - withheld));
        f.afterTax = m.income - m.special - f.withholding;
        withheld += f.withholding;
        year.push_back(f);
    }
    return year;
}

std::vector<MonthFigures> eachMonth(const std::array<MonthInput, 12>& months,
                                    const std::array<std::vector<Bracket>, 12>& scales) {
    std::vector<MonthFigures> year;
    mpq_class withheld;
    for (std::size_t m = 0; m < months.size(); ++m) {
        const MonthInput& in = months[m];
        MonthFigures f;
        f.cumulativeTaxable = in.income - in.basic - in.special - in.additional - in.other;
        f.cumulativeTax = tax(scales[m], f.cumulativeTaxable);
        if (const Bracket* b =
                sgn(f.cumulativeTaxable) > 0 ? holding(scales[m], f.cumulativeTaxable) : nullptr) {
            f.rate = b->rate;
        }
        f.withheldBefore = withheld;
        f.withholding = fen(f.cumulativeTax);
        f.afterTax = in.income - in.special - f.withholding;
        withheld += f.withholding;
        year.push_back(f);
    }
    return year;
}

mpq_class annualTax(const std::array<MonthInput, 12>& months) {
    return fen(cumulativeYear(months).back().cumulativeTax);
}

mpq_class bonusTax(const mpq_class& bonus) { return *bonusTax(monthlyScale(), bonus); }

std::optional<mpq_class> bonusTax(const std::vector<Bracket>& scale, const mpq_class& bonus) {
    if (sgn(bonus) <= 0) {
        return mpq_class(0);
    }
    const Bracket* b = holding(scale, bonus / 12);
    if (b == nullptr) {
        return std::nullopt;
    }
    return fen(bonus * b->rate - b->deduction);
}

std::vector<DeadZone> deadZones() {
    const std::vector<Bracket> scale = monthlyScale();
    std::vector<DeadZone> zones;
    for (std::size_t i = 0; i + 1 < scale.size(); ++i) {
        const mpq_class start = *scale[i].upper * 12;
        const mpq_class level = bonusAfterTax(start);
        if (!(bonusAfterTax(start + kFen) < level)) {
            continue;
        }
        // In each later bracket, x (1 - rate) + deduction >= level from the
        // closed form on; the tax's rounding moves that by at most a fen.
        for (std::size_t j = i + 1; j < scale.size(); ++j) {
            const Bracket& b = scale[j];
            const mpq_class first = b.lower * 12 + kFen;
            const mpq_class closed = ceilingToFen((level - b.deduction) / (1 - b.rate)) - kFen;
            mpq_class from = std::max(first, closed);
            std::optional<mpq_class> end;
            for (int step = 0; step < 3 && !end; ++step, from += kFen) {
                if (b.upper && *b.upper * 12 < from) {
                    break;
                }
                if (!(bonusAfterTax(from) < level)) {
                    end = from;
                }
            }
            if (end) {
                zones.push_back({start, *end});
                break;
            }
        }
    }
    return zones;
}

}  // namespace oracle
