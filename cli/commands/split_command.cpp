// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumo split --total EXPR [--bonus EXPR] [...]: the split of a year's pay
// between the months and the bonus taken alone whose year's tax is the
// least, beside all as wages and the split given.
#include "calculation/annual_names.h"
#include "calculation/pay_texts.h"
#include "cli/annual_start.h"
#include "cli/cli_texts.h"
#include "cli/commands/commands.h"
#include "cli/console.h"
#include "cli/pay_cli_texts.h"
#include "cli/pay_options.h"
#include "cli/report.h"
#include "cli/values.h"
#include "cli/year_inputs.h"

namespace cli {
namespace {

namespace texts = pay_cli_texts;

constexpr std::array kSplitOptions{
    OptionSpec{"total", OptionKind::Value, cli_texts::expressionOperand, texts::totalHelp},
    OptionSpec{"bonus", OptionKind::Value, cli_texts::expressionOperand, texts::yourBonusHelp},
    OptionSpec{"bonus-month", OptionKind::Value, cli_texts::monthValue, cli_texts::bonusMonthHelp},
    kYearOption,
};
constexpr auto kOptions =
    joinedOptions(joinedOptions(kSplitOptions, kDeductionOptions), kProfileOptions);

Parsed<tax::Decimal> amountOf(const Invocation& invocation, std::string_view name) {
    const QString where = QStringLiteral("--") +
                          QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    const std::optional<QString> text = invocation.value(name);
    if (!text) {
        return inputRefusal(cli_texts::missingOption(where), true);
    }
    return amountValue(where, *text);
}

Table splitTable(const tax::BestSplit& split) {
    Table table({texts::splitName(), texts::monthly(), annual_names::bonus(), texts::wagesTax(),
                 texts::bonusTax(), texts::yearTax()});
    const auto add = [&table](const QString& name, const std::optional<tax::SplitOption>& option) {
        if (option) {
            table.addRow({Cell::text(name), Cell::amount(option->monthly),
                          Cell::amount(option->bonus), Cell::amount(option->wagesTax),
                          Cell::amount(option->bonusTax), Cell::amount(option->tax)});
        }
    };
    add(texts::bestSplit(), split.best);
    add(texts::allWages(), split.allWages);
    add(texts::yourSplit(), split.yours);
    return table;
}

int runSplit(const Invocation& invocation, CommandContext& context) {
    const std::unique_ptr<AnnualPlan> plan = annualPlan(*context.sqlca);
    const Parsed<tax::Decimal> total = amountOf(invocation, "total");
    if (!total) {
        return context.refuse(total.refusal());
    }
    std::optional<tax::Decimal> yours;
    if (invocation.has("bonus")) {
        const Parsed<tax::Decimal> bonus = amountOf(invocation, "bonus");
        if (!bonus) {
            return context.refuse(bonus.refusal());
        }
        yours = *bonus;
    }
    if (const std::optional<Refusal> refusal = fillYear(*plan, invocation, *context.sqlca, false)) {
        return context.refuse(*refusal);
    }
    plan->recompute();
    const tax::BestSplit split = plan->splitOf(*total, yours);
    if (!split.choice) {
        context.console.print(pay_texts::splitAdvice(split) + u'\n');
        return kExitDone;
    }
    if (split.blocked.blocked()) {
        const QStringList lines = pay_texts::blocked(plan->book(), split.blocked);
        const QString message = lines.join(u'\n');
        return context.refuse(split.blocked.refusals.empty() ? dataRefusal(message)
                                                             : inputRefusal(message));
    }
    if (!split.best) {
        return context.refuse(dataRefusal(split.months == 0 ? texts::nothingToSplit()
                                                            : pay_texts::grossUnreachable()));
    }
    printTable(context.console, invocation, splitTable(split));
    if (!invocation.csv()) {
        context.console.print(u'\n' + pay_texts::splitAdvice(split) + u'\n');
    }
    return kExitDone;
}

}  // namespace

extern const CommandSpec splitCommand{
    .name = "split",
    .summary = texts::splitSummary,
    .details = texts::splitDetails,
    .options = kOptions,
    .run = runSplit,
};

}  // namespace cli
