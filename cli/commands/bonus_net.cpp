// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/commands/bonus_net.h"

#include "calculation/annual_names.h"
#include "calculation/pay_texts.h"
#include "calculation/record_entry.h"
#include "cli/annual_start.h"
#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/report.h"
#include "cli/values.h"
#include "tax/income_tax.h"

namespace cli {
namespace {

namespace texts = cli_texts;
namespace names = annual_names;

// The zone's figures stay empty where no zone shapes the answer.
Table netTable(const tax::BonusForNet& found, const tax::Decimal& wanted) {
    Table table({texts::wantedBonusNet(), names::bonus(), figureLabel(TaxFigure::Tax),
                 names::afterTaxBonus(), texts::zoneStart(), texts::afterTaxAtZoneStart(),
                 texts::zoneEnd()});
    table.addRow({Cell::amount(wanted), Cell::amount(found.bonus),
                  Cell::amount(*found.bonus - *found.afterTax), Cell::amount(found.afterTax),
                  Cell::amount(found.zoneStart), Cell::amount(found.zoneStartAfterTax),
                  Cell::amount(found.zoneEnd)});
    return table;
}

}  // namespace

int bonusForNet(const QString& net, const Invocation& invocation, CommandContext& context) {
    const Parsed<tax::Decimal> wanted = amountValue(QStringLiteral("--net"), net);
    if (!wanted) {
        return context.refuse(wanted.refusal());
    }
    const std::unique_ptr<AnnualPlan> plan = annualPlan(*context.sqlca);
    if (const std::optional<Refusal> refusal = chooseYear(*plan, invocation)) {
        return context.refuse(*refusal);
    }
    plan->setWantedBonusNet(*wanted);
    plan->recompute();
    // As lumo bonus: a year whose bonus rule the store lacks takes no
    // bonus but 0.
    if (const std::optional<QString> missing = bonusRuleMissing(*plan);
        missing && wanted->sign() > 0) {
        return context.refuse(dataRefusal(*missing));
    }
    const tax::BonusForNet& found = *plan->result().bonusForNet;
    if (!found.bonus) {
        // Out of reach: the most a bonus the table holds leaves; a table
        // without a bracket, as lumo bonus tells it.
        return context.refuse(dataRefusal(
            found.nearestBonus ? pay_texts::bonusForNet(found, *wanted)
                               : names::bonus() + u'：' + notMaintainedMessage(*wanted)));
    }
    const Table table = netTable(found, *wanted);
    if (invocation.csv()) {
        printTable(context.console, invocation, table, Shape::Record);
        return kExitDone;
    }
    context.console.print(basisLine(*plan) + QStringLiteral("\n\n"));
    printTable(context.console, invocation, table, Shape::Record);
    context.console.print(u'\n' + pay_texts::bonusForNet(found, *wanted) + u'\n');
    return kExitDone;
}

}  // namespace cli
