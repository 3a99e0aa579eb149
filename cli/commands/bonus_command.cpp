// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumo bonus EXPR: the annual bonus taken alone, and the dead zone it lies
// in or next to; lumo bonus --net EXPR: the bonus for an after-tax bonus.
#include <array>
#include <vector>

#include "calculation/amount_text.h"
#include "calculation/annual_names.h"
#include "calculation/record_entry.h"
#include "cli/annual_start.h"
#include "cli/cli_texts.h"
#include "cli/commands/bonus_net.h"
#include "cli/commands/commands.h"
#include "cli/console.h"
#include "cli/report.h"
#include "cli/values.h"
#include "engine/tax_bonus.h"
#include "engine/tax_bonus_curve.h"

namespace cli {
namespace {

namespace texts = cli_texts;
namespace names = annual_names;

constexpr std::array kOptions{
    OptionSpec{"net", OptionKind::Value, texts::expressionOperand, texts::bonusNetHelp},
    kYearOption,
};

enum class Place { Inside, Below, Above };

struct NearestZone {
    const tax::BonusDeadZone* zone = nullptr;
    Place place = Place::Inside;
};

// The zone the bonus lies in (above its start, short of its first amount
// that leaves as much again), else the nearest, the one above on a tie.
NearestZone nearestZone(const std::vector<tax::BonusDeadZone>& zones, const tax::Decimal& bonus) {
    NearestZone nearest;
    std::optional<tax::Decimal> distance;
    for (const tax::BonusDeadZone& zone : zones) {
        const tax::Decimal end = zone.firstAmountPast();
        if (zone.start < bonus && (zone.endless || bonus < end)) {
            return {&zone, Place::Inside};
        }
        const bool below = !(zone.start < bonus);  // the bonus lies below the zone
        tax::Decimal away = below ? zone.start - bonus : bonus - end;
        if (!distance || away < *distance || (below && !(*distance < away))) {
            distance = std::move(away);
            nearest = {&zone, below ? Place::Below : Place::Above};
        }
    }
    return nearest;
}

QString placeText(Place place) {
    switch (place) {
        case Place::Inside:
            return texts::insideZone();
        case Place::Below:
            return texts::belowZone();
        case Place::Above:
            break;
    }
    return texts::aboveZone();
}

Table bonusTable(const tax::BonusTax& taxed, const std::vector<tax::BonusDeadZone>& zones) {
    Table table({names::bonus(), figureLabel(TaxFigure::Rate), figureLabel(TaxFigure::Deduction),
                 figureLabel(TaxFigure::Tax), names::afterTaxBonus(), texts::zoneStart(),
                 texts::zoneEnd(), texts::zonePlace(), texts::afterTaxAtZoneStart()});
    const QString rate = taxed.rate ? amount_text::rate(*taxed.rate) : QString();
    std::vector<Cell> cells{
        Cell::amount(taxed.bonus),
        Cell::figureText(rate, rate),
        Cell::amount(taxed.bracket ? std::optional(taxed.bracket->deduction) : std::nullopt),
        Cell::amount(taxed.tax),
        Cell::amount(taxed.afterTax()),
    };
    const NearestZone nearest = nearestZone(zones, taxed.bonus);
    if (nearest.zone == nullptr) {
        cells.insert(cells.end(), {Cell{}, Cell{}, Cell::text(texts::noZone()), Cell{}});
    } else {
        const tax::BonusDeadZone& zone = *nearest.zone;
        cells.push_back(Cell::amount(zone.start));
        cells.push_back(zone.endless ? Cell::figureText(QString(), texts::zoneEndless())
                                     : Cell::amount(zone.firstAmountPast()));
        cells.push_back(Cell::text(placeText(nearest.place)));
        cells.push_back(Cell::amount(zone.afterTaxAtStart));
    }
    table.addRow(std::move(cells));
    return table;
}

int runBonus(const Invocation& invocation, CommandContext& context) {
    const std::optional<QString> net = invocation.value("net");
    if (net && !invocation.operands.isEmpty()) {
        return context.refuse(inputRefusal(texts::bonusAndNet(), true));
    }
    if (net) {
        return bonusForNet(*net, invocation, context);
    }
    if (invocation.operands.isEmpty()) {
        return context.refuse(inputRefusal(texts::bonusNorNet(), true));
    }
    const Parsed<tax::Decimal> bonus =
        expressionValue(texts::expressionOperand(), invocation.operands.front());
    if (!bonus) {
        return context.refuse(bonus.refusal());
    }
    // The annual view's bonus taken alone, on the year's rules or the table.
    const std::unique_ptr<AnnualPlan> plan = annualPlan(*context.sqlca);
    if (const std::optional<Refusal> refusal = chooseYear(*plan, invocation)) {
        return context.refuse(*refusal);
    }
    plan->setBonus(*bonus);
    plan->recompute();
    if (const std::optional<QString> message = bonusNotMaintained(*plan)) {
        return context.refuse(dataRefusal(*message));
    }
    const Table table = bonusTable(plan->result().bonus->separate, plan->bonusDeadZones());
    if (!invocation.csv()) {
        context.console.print(basisLine(*plan) + QStringLiteral("\n\n"));
    }
    printTable(context.console, invocation, table, Shape::Record);
    return kExitDone;
}

}  // namespace

extern const CommandSpec bonusCommand{
    .name = "bonus",
    .operands = texts::bonusOperands,
    .summary = texts::bonusSummary,
    .details = texts::bonusDetails,
    .options = kOptions,
    .joinsOperands = true,
    .run = runBonus,
};

}  // namespace cli
