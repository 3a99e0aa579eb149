// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "calculation/annual_plan.h"
#include "cli/cli_texts.h"
#include "cli/command.h"
#include "cli/outcome.h"

namespace host {
class Transaction;
}

// What lumo year and lumo bonus share: the annual view's plan as the view
// opens it, on the year the command line asks for.
namespace cli {

// --year YYYY: the year whose own rules apply; today's without it.
inline constexpr OptionSpec kYearOption{"year", OptionKind::Value, cli_texts::yearValue,
                                        cli_texts::yearHelp};

// The plan over the user's table and the dated rules, with today's date.
std::unique_ptr<AnnualPlan> annualPlan(host::Transaction& sqlca);
// The year of --year, if given; a refusal when it is no year.
std::optional<Refusal> chooseYear(AnnualPlan& plan, const Invocation& invocation);
// Whether the plan's year goes by the dated rules rather than the table.
bool byTheRules(const AnnualPlan& plan);

// What the plan could not work out, told as the view tells it: a month's
// rule the store lacks on its date, or an amount no bracket of the table
// holds; none when every figure was worked out. The months first, then
// the bonus; the bonus alone.
std::optional<QString> notMaintained(const AnnualPlan& plan);
std::optional<QString> bonusNotMaintained(const AnnualPlan& plan);
// The bonus's rule the store lacks for the year, whatever the bonus; none
// by the table.
std::optional<QString> bonusRuleMissing(const AnnualPlan& plan);
// Which rules the year was worked out by, as the line below the view's
// fields says it.
QString basisLine(const AnnualPlan& plan);

}  // namespace cli
