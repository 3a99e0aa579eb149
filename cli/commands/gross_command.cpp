// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumo gross --net EXPR [--month M] [...]: the smallest gross pay of each
// month whose net pay is at least the one wanted, printed as lumo year
// prints the year with those grosses as 收入.
#include "calculation/annual_names.h"
#include "calculation/pay_texts.h"
#include "cli/annual_start.h"
#include "cli/cli_texts.h"
#include "cli/commands/commands.h"
#include "cli/pay_cli_texts.h"
#include "cli/pay_options.h"
#include "cli/values.h"
#include "cli/year_inputs.h"

namespace cli {
namespace {

namespace texts = pay_cli_texts;

constexpr std::array kNetOptions{
    OptionSpec{"net", OptionKind::Value, cli_texts::expressionOperand, texts::netHelp},
    OptionSpec{"month", OptionKind::Value, cli_texts::monthValue, texts::netMonthHelp},
    OptionSpec{"income", OptionKind::MonthValues, cli_texts::monthlyValue,
               texts::incomeOfOthersHelp},
};
constexpr auto kOptions = joinedOptions(kNetOptions, kYearOptions);

// The net wanted and its month, into the plan.
std::optional<Refusal> askNet(AnnualPlan& plan, const Invocation& invocation) {
    const std::optional<QString> net = invocation.value("net");
    if (!net) {
        return inputRefusal(cli_texts::missingOption(QStringLiteral("--net")), true);
    }
    const Parsed<tax::Decimal> wanted = amountValue(QStringLiteral("--net"), *net);
    if (!wanted) {
        return wanted.refusal();
    }
    std::optional<int> month;
    if (const std::optional<QString> given = invocation.value("month")) {
        const Parsed<int> number = monthNumber(QStringLiteral("--month"), *given);
        if (!number) {
            return number.refusal();
        }
        month = *number;
    }
    plan.setWantedNet(*wanted, month);
    return std::nullopt;
}

int runGross(const Invocation& invocation, CommandContext& context) {
    const std::unique_ptr<AnnualPlan> plan = annualPlan(*context.sqlca);
    std::optional<Refusal> refusal = fillYear(*plan, invocation, *context.sqlca, false);
    if (!refusal) {
        refusal = askNet(*plan, invocation);
    }
    if (refusal) {
        return context.refuse(*refusal);
    }
    plan->recompute();
    if (const std::optional<Refusal> blocked = payRefusal(*plan)) {
        return context.refuse(*blocked);
    }
    const std::optional<tax::GrossYear>& found = plan->result().grossForNet;
    if (!found) {
        return context.refuse(dataRefusal(pay_texts::grossUnreachable()));
    }
    if (found->failedMonth) {
        return context.refuse(dataRefusal(texts::unreachable(
            annual_names::monthName(*found->failedMonth), pay_texts::grossUnreachable())));
    }
    // The grosses found as the months' own 收入; the year worked out again.
    for (std::size_t m = 0; m < found->months.size(); ++m) {
        if (const std::optional<tax::Decimal>& gross = found->months[m].gross) {
            plan->setCell(static_cast<int>(m), PayColumn::Income,
                          QString::fromStdString(gross->toString()));
        }
    }
    plan->setWantedNet(std::nullopt);
    plan->recompute();
    if (const std::optional<QString> message = notMaintained(*plan)) {
        return context.refuse(dataRefusal(*message));
    }
    return printYear(*plan, invocation, context);
}

}  // namespace

extern const CommandSpec grossCommand{
    .name = "gross",
    .summary = texts::grossSummary,
    .details = texts::grossDetails,
    .options = kOptions,
    .run = runGross,
};

}  // namespace cli
