// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

// The tests' own reckoning in exact rationals, from the scale's figures and
// the rules as the announcements state them, independent of the engine.
namespace oracle {

struct Bracket {
    mpq_class lower;                 // exclusive
    std::optional<mpq_class> upper;  // inclusive; none at the top
    mpq_class rate;
    mpq_class deduction;
};
// The monthly scale of monthlyScale() (cli_process.h).
std::vector<Bracket> monthlyScale();
// The same times 12: the annual withholding table.
std::vector<Bracket> annualScale();
// The monthly wage scale of 2011-09 to 2018-09, threshold 3500.
std::vector<Bracket> scale2011();

mpq_class q(const char* decimal);  // "12000.5" exactly
// Half away from zero to the fen.
mpq_class fen(const mpq_class& amount);
// Two decimals, plain: "12000.50", "-3.00".
std::string text(const mpq_class& amount);
// A fraction as the record writes a rate: 0.1 -> "10", 0.035 -> "3.5".
std::string percentDigits(const mpq_class& fraction);

// The bracket that holds a positive amount; none at or below zero.
const Bracket* holding(const std::vector<Bracket>& scale, const mpq_class& amount);
// amount x rate - deduction of its bracket, unrounded; 0 at or below zero.
mpq_class tax(const std::vector<Bracket>& scale, const mpq_class& amount);

// The cumulative method over twelve months: each month's figures.
struct MonthInput {
    mpq_class income, basic, special, additional, other;
};
struct MonthFigures {
    mpq_class cumulativeTaxable;
    mpq_class cumulativeTax;  // unrounded
    mpq_class withheldBefore;
    mpq_class withholding;  // to the fen, never negative
    mpq_class afterTax;
    std::optional<mpq_class> rate;
};
std::vector<MonthFigures> cumulativeYear(const std::array<MonthInput, 12>& months);
// The tax the year's taxable income owes by the annual table, to the fen.
mpq_class annualTax(const std::array<MonthInput, 12>& months);
// Each month taxed on its own by its monthly scale (before the cumulative
// method): the month's taxable income and tax where the cumulative method
// has its sums, that tax withheld.
std::vector<MonthFigures> eachMonth(const std::array<MonthInput, 12>& months,
                                    const std::array<std::vector<Bracket>, 12>& scales);

// The annual bonus taken alone: bonus / 12 finds the monthly bracket, its
// deduction once, to the fen.
mpq_class bonusTax(const mpq_class& bonus);
// The same by another scale; none where no bracket holds bonus / 12.
std::optional<mpq_class> bonusTax(const std::vector<Bracket>& scale, const mpq_class& bonus);
struct DeadZone {
    mpq_class start;
    mpq_class end;  // the first fen past the start that leaves as much as the start
};
// Every zone of the monthly scale, found fen by fen from the closed forms.
std::vector<DeadZone> deadZones();

}  // namespace oracle
