// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "cli/outcome.h"
#include "engine/decimal.h"

// The values every subcommand reads the same way, each refused in the same
// words, naming where it was given (the option, or the operand's name).
namespace cli {

// An expression as the calculator's field holds it: full-width digits and
// signs as the plain ones, letters in upper case.
QString expressionText(const QString& text);

// An expression's value, by the calculator's evaluator; a blank text is
// refused (where: the option or operand, as the message names it).
Parsed<tax::Decimal> expressionValue(const QString& where, const QString& text);
// The same for an amount that cannot be below 0 (a net wanted, a total).
Parsed<tax::Decimal> amountValue(const QString& where, const QString& text);

// The values of a monthly option (--income and its kind), each an
// expression that evaluates: one without a month for every month, and
// months of their own from M=EXPR or M-N=EXPR. A month set twice, or two
// values without a month, are refused.
struct MonthlyValues {
    std::optional<QString> everyMonth;
    std::array<std::optional<QString>, 12> months;  // January first
};
Parsed<MonthlyValues> monthlyValues(const QString& where, const QStringList& texts);

// A whole number from 0 to highest, in digits only (a threshold, a month).
Parsed<int> wholeNumber(const QString& where, const QString& text, int highest);
// A month of the year, 1 to 12.
Parsed<int> monthNumber(const QString& where, const QString& text);
// YYYY, a year of the calendar from 1900 on.
Parsed<int> yearNumber(const QString& where, const QString& text);
// YYYY-MM-DD, a day of the calendar.
Parsed<QDate> dateValue(const QString& where, const QString& text);
// YYYY-MM: the month's first day.
Parsed<QDate> yearMonthValue(const QString& where, const QString& text);

}  // namespace cli
