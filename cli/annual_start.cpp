// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/annual_start.h"

#include "calculation/annual_basis.h"
#include "calculation/annual_names.h"
#include "cli/values.h"
#include "rules/rule_texts.h"
#include "rules/rules_reader.h"
#include "tax/income_tax.h"
#include "tax/stored_tax_rows.h"

namespace cli {

std::unique_ptr<AnnualPlan> annualPlan(host::Transaction& sqlca) {
    return std::make_unique<AnnualPlan>(storedTaxRows(sqlca), rules::readRules(sqlca).book,
                                        calendarToday());
}

std::optional<Refusal> chooseYear(AnnualPlan& plan, const Invocation& invocation) {
    if (const std::optional<QString> given = invocation.value(kYearOption.name)) {
        const Parsed<int> year = yearNumber(QStringLiteral("--year"), *given);
        if (!year) {
            return year.refusal();
        }
        plan.setYear(*year);
    }
    return std::nullopt;
}

bool byTheRules(const AnnualPlan& plan) {
    return annualBasis(plan.book(), plan.rows(), plan.year(), plan.bonusMonth(), plan.today())
               .source == AnnualSource::Store;
}

std::optional<QString> notMaintained(const AnnualPlan& plan) {
    const AnnualResult& result = plan.result();
    const AnnualBasis& basis = plan.basis();
    const bool store = basis.source == AnnualSource::Store;
    if (result.firstUncovered) {
        const int month = *result.firstUncovered;
        const tax::MonthRules& rules = basis.rules.months.at(static_cast<std::size_t>(month - 1));
        const QString what =
            store && !rules.gaps.empty()
                ? rule_texts::notMaintained(plan.book(), rules.gaps.front())
                : notMaintainedMessage(
                      result.months[static_cast<std::size_t>(month - 1)].cumulativeTaxable);
        return annual_names::monthName(month) + u'：' + what;
    }
    return bonusNotMaintained(plan);
}

std::optional<QString> bonusNotMaintained(const AnnualPlan& plan) {
    const AnnualResult& result = plan.result();
    if (result.bonus && !result.bonus->separate.tax) {
        if (std::optional<QString> missing = bonusRuleMissing(plan)) {
            return missing;
        }
        return annual_names::bonus() + u'：' + notMaintainedMessage(result.bonus->separate.bonus);
    }
    return std::nullopt;
}

std::optional<QString> bonusRuleMissing(const AnnualPlan& plan) {
    const AnnualBasis& basis = plan.basis();
    if (basis.source != AnnualSource::Store || basis.rules.bonus.gaps.empty()) {
        return std::nullopt;
    }
    return annual_names::bonus() + u'：' +
           rule_texts::notMaintained(plan.book(), basis.rules.bonus.gaps.front());
}

QString basisLine(const AnnualPlan& plan) { return basisText(plan.book(), plan.basis()); }

}  // namespace cli
