// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "payroll/month_run.h"

#include <QDate>
#include <algorithm>
#include <map>

#include "host/core/save_scope.h"
#include "host/core/session_hold.h"
#include "host/core/transaction.h"
#include "payroll/import_rows.h"
#include "payroll/month_contributions.h"
#include "payroll/payroll_texts.h"
#include "payroll/store_rows.h"
#include "payroll/stored_profile.h"
#include "rules/rule_texts.h"

namespace payroll {
namespace {

using Kind = Outcome::Kind;
using tax::Decimal;

// Progress is told about a hundred times over a month, at least once a row.
constexpr int kProgressSteps = 100;

struct EmployeeMonth {
    long employee = 0;
    QString staffNo;
    std::optional<QDate> hired;
    std::optional<QDate> left;
    MonthPayIn pay;
};

QString recordColumns() {
    QStringList columns;
    for (const PayField* field : recordAmountFields()) {
        columns << QStringLiteral("r.") +
                       QString::fromLatin1(field->key.data(),
                                           static_cast<qsizetype>(field->key.size()));
    }
    return columns.join(QStringLiteral(", "));
}

std::optional<QDate> dateOf(const host::ColumnValue& value) {
    if (!value) {
        return std::nullopt;
    }
    const QDate date = QDate::fromString(value->trimmed(), Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

// The month's pay with the employees' dates.
std::optional<std::vector<EmployeeMonth>> monthPay(host::Transaction& sqlca,
                                                   const PayMonth& month) {
    std::vector<EmployeeMonth> pay;
    const QString query = QStringLiteral("select r.employee_id, e.hired, e.left_on, e.staff_no, ") +
                          recordColumns() +
                          QStringLiteral(
                              " from lumo_pay_record r join lumo_employee e on "
                              "e.id = r.employee_id where r.month = ? "
                              "order by r.employee_id");
    const std::size_t fields = recordAmountFields().size();
    const bool read = rows::eachRow(
        sqlca, query, {rows::text(month.toString())}, [&pay, fields](const rows::Row& row) {
            std::vector<std::optional<Decimal>> amounts;
            amounts.reserve(fields);
            for (std::size_t i = 0; i < fields; ++i) {
                amounts.push_back(rows::optionalAmountOf(row[i + 4]));
            }
            pay.push_back({rows::integerOf(row[0]), rows::textOf(row[3]).trimmed(), dateOf(row[1]),
                           dateOf(row[2]), payOf(amounts)});
        });
    return read ? std::optional(std::move(pay)) : std::nullopt;
}

// Each employee's sums up to their latest month before this one in the year.
std::optional<std::map<long, YearToDate>> previousSums(host::Transaction& sqlca,
                                                       const PayMonth& month) {
    std::map<long, YearToDate> sums;
    const bool read = rows::eachRow(
        sqlca,
        QStringLiteral(
            "select r.employee_id, r.cum_income, r.cum_exempt, r.cum_basic, r.cum_special, "
            "r.cum_additional, r.cum_other, r.cum_donation, r.cum_relief, r.withheld_before, "
            "r.withholding from lumo_pay_result r join (select employee_id, max(month) as last "
            "from lumo_pay_result where month >= ? and month < ? group by employee_id) p "
            "on p.employee_id = r.employee_id and p.last = r.month"),
        {rows::text(month.january().toString()), rows::text(month.toString())},
        [&sums](const rows::Row& row) {
            YearToDate& sum = sums[rows::integerOf(row[0])];
            Decimal* const fields[] = {&sum.income,     &sum.exempt, &sum.basic,    &sum.special,
                                       &sum.additional, &sum.other,  &sum.donation, &sum.relief};
            for (std::size_t i = 0; i < std::size(fields); ++i) {
                *fields[i] = rows::amountOf(row[i + 1]);
            }
            sum.withheld = rows::amountOf(row[9]) + rows::amountOf(row[10]);
        });
    return read ? std::optional(std::move(sums)) : std::nullopt;
}

// Each employee's pay profile in force in the month.
std::optional<std::map<long, StoredProfile>> profilesInForce(host::Transaction& sqlca,
                                                             const PayMonth& month) {
    std::map<long, StoredProfile> profiles;
    const bool read = rows::eachRow(
        sqlca,
        QStringLiteral("select employee_id, city, profile from lumo_employee_profile where "
                       "valid_from <= ? order by employee_id, valid_from"),
        {rows::text(month.toString())}, [&profiles](const rows::Row& row) {
            profiles[rows::integerOf(row[0])] =
                storedProfile(rows::textOf(row[1]), rows::textOf(row[2]));
        });
    return read ? std::optional(std::move(profiles)) : std::nullopt;
}

// The first month with pay in the year of each employee; only those
// without a hire date count from it. One table and one pass over the
// year's records: an employee filter here lets a server without fresh
// statistics walk the year's records once per employee.
std::optional<std::map<long, int>> firstPaidMonths(host::Transaction& sqlca,
                                                   const PayMonth& month) {
    std::map<long, int> first;
    const bool read = rows::eachRow(
        sqlca,
        QStringLiteral("select employee_id, min(month) from lumo_pay_record where month >= ? and "
                       "month <= ? group by employee_id"),
        {rows::text(month.january().toString()), rows::text(month.toString())},
        [&first](const rows::Row& row) {
            const std::optional<PayMonth> paid = PayMonth::parse(rows::textOf(row[1]).trimmed());
            first[rows::integerOf(row[0])] = paid ? paid->month : 1;
        });
    return read ? std::optional(std::move(first)) : std::nullopt;
}

EmployedMonths employedMonths(const EmployeeMonth& pay, const PayMonth& month,
                              const std::map<long, int>& firstPaid) {
    EmployedMonths employed;
    if (pay.hired) {
        employed.first = pay.hired->year() < month.year ? 1
                         : pay.hired->year() > month.year
                             ? month.month
                             : std::min(pay.hired->month(), month.month);
    } else if (const auto found = firstPaid.find(pay.employee); found != firstPaid.end()) {
        employed.first = found->second;
    } else {
        employed.first = month.month;
    }
    if (pay.left && pay.left->year() == month.year) {
        employed.last = pay.left->month();
    } else if (pay.left && pay.left->year() < month.year) {
        employed.last = 0;
    }
    return employed;
}

// Refused unless the month has pay, is not closed, every month of the year
// before it is run and none after it is.
std::optional<Outcome> checkOrder(host::Transaction& sqlca, const PayMonth& month) {
    const std::optional<std::vector<MonthState>> year = monthsOfYear(sqlca, month);
    if (!year) {
        return failedOutcome(sqlca);
    }
    bool found = false;
    for (const MonthState& state : *year) {
        const QString name = state.month.toString();
        const bool run =
            state.state == QLatin1String(kRun) || state.state == QLatin1String(kClosed);
        if (state.month < month && !run && state.employees > 0) {
            return Outcome{Kind::Refused, payroll_texts::earlierMonthNotRun(name), 0};
        }
        if (state.month == month) {
            if (state.state == QLatin1String(kClosed)) {
                return Outcome{Kind::Refused, payroll_texts::monthClosed(name), 0};
            }
            found = state.employees > 0;
        }
        if (month < state.month && run) {
            return Outcome{Kind::Refused,
                           state.state == QLatin1String(kClosed)
                               ? payroll_texts::laterMonthClosed(name)
                               : payroll_texts::laterMonthRun(name),
                           0};
        }
    }
    if (!found) {
        return Outcome{Kind::Refused, payroll_texts::monthMissing(month.toString()), 0};
    }
    return std::nullopt;
}

rows::Parameters resultParameters(const PayMonth& month, const EmployeeMonth& pay,
                                  const MonthFigures& figures) {
    const YearToDate& sums = figures.toDate;
    return {rows::text(month.toString()),
            rows::integer(pay.employee),
            rows::integer(figures.monthsEmployed),
            rows::amount(pay.pay.income),
            rows::amount(pay.pay.exempt),
            rows::amount(figures.basic),
            rows::amount(pay.pay.special),
            rows::amount(figures.additional),
            rows::amount(pay.pay.other),
            rows::amount(sums.income),
            rows::amount(sums.exempt),
            rows::amount(sums.basic),
            rows::amount(sums.special),
            rows::amount(sums.additional),
            rows::amount(sums.other),
            rows::amount(sums.donation),
            rows::amount(sums.relief),
            rows::amount(figures.taxable),
            rows::amount(figures.rate),
            rows::amount(figures.quickDeduction),
            rows::amount(figures.tax),
            rows::amount(sums.withheld),
            rows::amount(figures.withholding),
            rows::amount(figures.afterTax),
            rows::amount(pay.pay.bonus),
            rows::amount(figures.bonusTax)};
}

const QString& insertResult() {
    static const QString kInsert = QStringLiteral(
        "insert into lumo_pay_result (month, employee_id, months_employed, income, exempt, basic, "
        "special, additional, other, cum_income, cum_exempt, cum_basic, cum_special, "
        "cum_additional, cum_other, cum_donation, cum_relief, cum_taxable, rate, quick_deduction, "
        "cum_tax, withheld_before, withholding, after_tax, bonus, bonus_tax) values (?, ?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return kInsert;
}

}  // namespace

MonthPayIn payOf(const std::vector<std::optional<Decimal>>& amounts) {
    std::map<std::string_view, const std::optional<Decimal>*> by;
    const std::vector<const PayField*> fields = recordAmountFields();
    for (std::size_t i = 0; i < fields.size() && i < amounts.size(); ++i) {
        by[fields[i]->key] = &amounts[i];
    }
    const auto value = [&by](std::string_view key) {
        const auto found = by.find(key);
        return found != by.end() && found->second->has_value() ? **found->second : Decimal();
    };
    const auto given = [&by](std::string_view key) {
        const auto found = by.find(key);
        return found != by.end() && found->second->has_value();
    };
    const auto sum = [&value](std::initializer_list<std::string_view> keys) {
        Decimal total;
        for (const std::string_view key : keys) {
            total += value(key);
        }
        return total;
    };
    MonthPayIn pay;
    pay.income = given("income") ? value("income")
                                 : sum({"base_pay", "allowance", "overtime"}) - value("deduction");
    pay.exempt = value("exempt");
    pay.special = given("special") ? value("special")
                                   : sum({"pension", "medical", "unemployment", "housing_fund"});
    pay.specialGiven = given("special") || given("pension") || given("medical") ||
                       given("unemployment") || given("housing_fund");
    pay.additional = value("additional");
    pay.additionalGiven = given("additional");
    static constexpr std::array<std::string_view, 7> kToDate{
        "cum_children", "cum_education", "cum_loan",   "cum_rent",
        "cum_elderly",  "cum_infant",    "cum_pension"};
    for (const std::string_view key : kToDate) {
        if (given(key)) {
            pay.additionalToDate = pay.additionalToDate.value_or(Decimal()) + value(key);
        }
    }
    pay.other = sum({"annuity", "health_insurance", "deferred_pension", "other_deduction"});
    pay.donation = value("donation");
    pay.relief = value("tax_relief");
    pay.bonus = value("bonus");
    return pay;
}

Outcome runMonth(host::Transaction& sqlca, const tax::RulesBook& book, const PayMonth& month,
                 const QString& computer, const Progress& progress) {
    host::SaveScope save(sqlca);
    const host::HoldOutcome hold = holdMonth(save, month, computer);
    if (hold.state != host::HoldState::Held) {
        return heldOutcome(sqlca, hold);
    }
    if (std::optional<Outcome> refused = checkOrder(sqlca, month)) {
        return *refused;
    }
    std::optional<std::vector<EmployeeMonth>> pay = monthPay(sqlca, month);
    const std::optional<std::map<long, YearToDate>> previous = previousSums(sqlca, month);
    const std::optional<std::map<long, int>> firstPaid = firstPaidMonths(sqlca, month);
    const std::optional<std::map<long, StoredProfile>> profiles = profilesInForce(sqlca, month);
    if (!pay || !previous || !firstPaid || !profiles ||
        !save.execute(QStringLiteral("delete from lumo_pay_result where month = ?"),
                      rows::Parameters{rows::text(month.toString())})) {
        return failedOutcome(sqlca);
    }
    const tax::YearRules rules = tax::yearRules(book, month.year, month.month);
    const YearToDate none;
    const int total = static_cast<int>(pay->size());
    const int step = std::max(1, total / kProgressSteps);
    int done = 0;
    if (progress) {
        progress(0, total);
    }
    for (EmployeeMonth& employee : *pay) {
        const auto profile = profiles->find(employee.employee);
        if (!employee.pay.specialGiven && profile != profiles->end() &&
            !profile->second.city.isEmpty()) {
            auto special = cityContributions(book, profile->second, month, employee.pay.income,
                                             employee.staffNo);
            if (auto* refused = std::get_if<Outcome>(&special)) {
                return *refused;
            }
            employee.pay.special = std::get<tax::Decimal>(special);
        }
        if (!employee.pay.additionalGiven && !employee.pay.additionalToDate &&
            profile != profiles->end()) {
            auto additional = profileDeductions(book, profile->second, month, employee.staffNo);
            if (auto* refused = std::get_if<Outcome>(&additional)) {
                return *refused;
            }
            employee.pay.additional = std::get<tax::Decimal>(additional);
        }
        const auto before = previous->find(employee.employee);
        const auto worked =
            workOutMonth(rules, month.month, employedMonths(employee, month, *firstPaid),
                         before != previous->end() ? before->second : none, employee.pay);
        if (const auto* gap = std::get_if<tax::RuleGap>(&worked)) {
            return Outcome{Kind::NotMaintained, rule_texts::notMaintained(book, *gap), 0};
        }
        if (!save.execute(insertResult(),
                          resultParameters(month, employee, std::get<MonthFigures>(worked)))) {
            return failedOutcome(sqlca);
        }
        if (progress && ++done % step == 0) {
            progress(done, total);
        }
    }
    const rows::Parameters state{rows::text(rows::timestamp()),
                                 rows::text(host::sessionUser(sqlca)), rows::text(computer),
                                 rows::text(month.toString())};
    if (!save.execute(QStringLiteral("update lumo_pay_month set state = 'run', run_at = ?, "
                                     "run_by = ?, run_on = ? where month = ?"),
                      state) ||
        save.commit() != 0) {
        return failedOutcome(sqlca);
    }
    if (progress) {
        progress(total, total);
    }
    return Outcome{Kind::Done, {}, total};
}

}  // namespace payroll
