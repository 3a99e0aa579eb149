// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumo year as a process: the annual view's monthly CSV and the year's
// summary, read back by Python's csv, against the tests' own reckoning of
// the cumulative method over the annual table (the current scale times 12).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <map>

#include "tests/cli/cli_process.h"
#include "tests/cli/oracle.h"

namespace {

using lumo_test::CommandRun;
using oracle::MonthInput;
using Months = std::array<MonthInput, 12>;

QString str(const std::string& text) { return QString::fromStdString(text); }
QString amount(const mpq_class& value) { return str(oracle::text(value)); }

Months everyMonth(const char* income, const char* special, const char* additional) {
    Months months;
    for (MonthInput& m : months) {
        m = MonthInput{oracle::q(income), oracle::q("5000"), oracle::q(special),
                       oracle::q(additional), 0};
    }
    return months;
}

struct YearCase {
    const char* name;
    std::vector<const char*> arguments;
    std::function<Months()> inputs;
};

// The columns of the annual view's export, written out here on their own.
const QStringList kColumns =
    QString::fromUtf8(
        "月份,收入,减除费用,专项扣除,专项附加扣除,其他扣除,全年一次性奖金,累计收入,"
        "累计减除费用,累计专项扣除,累计专项附加扣除,累计其他扣除,"
        "累计应纳税所得额,预扣率,速算扣除数,累计应纳税额,累计已预扣,"
        "本月预扣,税后收入")
        .split(u',');

int column(const char* name) { return static_cast<int>(kColumns.indexOf(QString::fromUtf8(name))); }

class YearCommand : public ::testing::TestWithParam<YearCase> {};

// The same year's CSV in every year of the current law: 2019, the first,
// and 2026, each by its own rules (5,000 a month, 预扣率表一).
TEST_P(YearCommand, EveryMonthIsWithheldCumulatively) {
    const YearCase& c = GetParam();
    const lumo_test::CommandSandbox sandbox;
    const Months inputs = c.inputs();
    const std::vector<oracle::MonthFigures> year = oracle::cumulativeYear(inputs);
    for (const char* taxYear : {"2019", "2026"}) {
        SCOPED_TRACE(taxYear);
        QStringList arguments{QStringLiteral("year"), QStringLiteral("--csv"),
                              QStringLiteral("--year"), QString::fromUtf8(taxYear)};
        for (const char* argument : c.arguments) {
            arguments << QString::fromUtf8(argument);
        }
        const CommandRun run = sandbox.run(arguments);
        ASSERT_TRUE(run.finished);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const std::vector<QStringList> rows = lumo_test::csvRows(run.out);
        ASSERT_EQ(rows.size(), 13U);
        EXPECT_EQ(rows[0], kColumns);
        mpq_class income;
        for (std::size_t m = 0; m < 12; ++m) {
            const QStringList& row = rows[m + 1];
            const oracle::MonthFigures& f = year[m];
            SCOPED_TRACE(m + 1);
            income += inputs[m].income;
            EXPECT_EQ(row[column("月份")], QStringLiteral("%1月").arg(m + 1));
            EXPECT_EQ(row[column("收入")], amount(inputs[m].income));
            EXPECT_EQ(row[column("减除费用")], amount(inputs[m].basic));
            EXPECT_EQ(row[column("累计收入")], amount(income));
            EXPECT_EQ(row[column("累计应纳税所得额")], amount(f.cumulativeTaxable));
            EXPECT_EQ(row[column("预扣率")],
                      f.rate ? str(oracle::percentDigits(*f.rate)) + u'%' : QString());
            EXPECT_EQ(row[column("累计应纳税额")], amount(f.cumulativeTax));
            EXPECT_EQ(row[column("累计已预扣")], amount(f.withheldBefore));
            EXPECT_EQ(row[column("本月预扣")], amount(f.withholding));
            EXPECT_EQ(row[column("税后收入")], amount(f.afterTax));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Years, YearCommand,
    ::testing::Values(
        // The README's example: the 3% bracket left in April.
        YearCase{"Deductions",
                 {"--income", "20000", "--special", "2200", "--additional", "3000"},
                 [] { return everyMonth("20000", "2200", "3000"); }},
        // A raise from July and a month without pay: more withheld before
        // than owed leaves that month at 0, never below.
        YearCase{"RaiseAndAMonthWithoutPay",
                 {"--income", "20000", "--income", "7-12=25000+500", "--income=3=0"},
                 [] {
                     Months months = everyMonth("20000", "0", "0");
                     for (std::size_t m = 6; m < 12; ++m) {
                         months[m].income = oracle::q("25500");
                     }
                     months[2].income = 0;
                     return months;
                 }},
        // High pay through every annual bracket up to 45 %.
        YearCase{"EveryBracket",
                 {"--income", "95000.55"},
                 [] { return everyMonth("95000.55", "0", "0"); }},
        // 减除费用 of one's own, and another for one month.
        YearCase{"OwnBasicDeduction",
                 {"--income", "9000", "--basic", "6000", "--basic", "12=0", "--other", "1-6=100"},
                 [] {
                     Months months = everyMonth("9000", "0", "0");
                     for (std::size_t m = 0; m < 12; ++m) {
                         months[m].basic = m == 11 ? 0 : 6000;
                         months[m].other = m < 6 ? 100 : 0;
                     }
                     return months;
                 }}),
    [](const ::testing::TestParamInfo<YearCase>& info) { return std::string(info.param.name); });

// 2018, before the cumulative method: each month taxed on its own by the
// monthly scale of that month (3,500 and the 2011 scale to September,
// 5,000 and the new brackets from October), that month's tax withheld as
// 本月预扣, in the columns the cumulative sums have otherwise; no settlement.
TEST(YearCommand2018, EachMonthIsTaxedOnItsOwn) {
    const lumo_test::CommandSandbox sandbox;
    Months months;
    std::array<std::vector<oracle::Bracket>, 12> scales;
    for (std::size_t m = 0; m < 12; ++m) {
        const bool before = m < 9;
        months[m] = MonthInput{m == 4 ? oracle::q("3000") : oracle::q("18000.5"),
                               oracle::q(before ? "3500" : "5000"), oracle::q("1800"), 0, 0};
        scales[m] = before ? oracle::scale2011() : oracle::monthlyScale();
    }
    const CommandRun run =
        sandbox.run({QStringLiteral("year"), QStringLiteral("--year"), QStringLiteral("2018"),
                     QStringLiteral("--income"), QStringLiteral("18000.5"),
                     QStringLiteral("--income"), QStringLiteral("5=3000"),
                     QStringLiteral("--special"), QStringLiteral("1800"), QStringLiteral("--csv")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const std::vector<QStringList> rows = lumo_test::csvRows(run.out);
    ASSERT_EQ(rows.size(), 13U);
    EXPECT_EQ(rows[0], kColumns);
    const std::vector<oracle::MonthFigures> year = oracle::eachMonth(months, scales);
    for (std::size_t m = 0; m < 12; ++m) {
        const QStringList& row = rows[m + 1];
        const oracle::MonthFigures& f = year[m];
        SCOPED_TRACE(m + 1);
        EXPECT_EQ(row[column("减除费用")], amount(months[m].basic));
        EXPECT_EQ(row[column("累计应纳税所得额")], amount(f.cumulativeTaxable));
        EXPECT_EQ(row[column("预扣率")],
                  f.rate ? str(oracle::percentDigits(*f.rate)) + u'%' : QString());
        EXPECT_EQ(row[column("累计应纳税额")], amount(f.cumulativeTax));
        EXPECT_EQ(row[column("累计已预扣")], amount(f.withheldBefore));
        EXPECT_EQ(row[column("本月预扣")], amount(f.withholding));
        EXPECT_EQ(row[column("税后收入")], amount(f.afterTax));
    }
    const CommandRun summary =
        sandbox.run({QStringLiteral("year"), QStringLiteral("--year"), QStringLiteral("2018"),
                     QStringLiteral("--income"), QStringLiteral("18000.5"),
                     QStringLiteral("--summary"), QStringLiteral("--csv")});
    ASSERT_EQ(summary.status, 0) << summary.err.toStdString();
    std::map<QString, QString> figures;
    for (const QStringList& line : lumo_test::csvRows(summary.out)) {
        figures[line.value(0)] = line.value(1);
    }
    EXPECT_EQ(figures[QStringLiteral("全年应纳税额")], QString());
    EXPECT_EQ(figures[QStringLiteral("汇算应补（负数为应退）")], QString());

    // The table shows the month's own names; the CSV keeps the columns' one set.
    const CommandRun people =
        sandbox.run({QStringLiteral("year"), QStringLiteral("--year"), QStringLiteral("2018"),
                     QStringLiteral("--income"), QStringLiteral("18000.5")});
    ASSERT_EQ(people.status, 0) << people.err.toStdString();
    const QStringList lines = people.out.split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("按规则库中 2018 年的规则计算（每月单独计税")))
        << lines[0].toStdString();
    const QStringList head = lines[2].split(u' ', Qt::SkipEmptyParts);
    for (const char* shown : {"本月应纳税所得额", "税率", "本月应纳税额"}) {
        EXPECT_TRUE(head.contains(QString::fromUtf8(shown))) << shown;
    }
}

// The year's totals and the bonus both ways, as the view's summary has them.
TEST(YearSummary, GivesTheTotalsAndTheBonusBothWays) {
    const lumo_test::CommandSandbox sandbox;
    const Months wages = everyMonth("20000", "2200", "3000");
    struct {
        const char* bonus;
        int month;
    } cases[] = {{"36000", 12}, {"38000", 6}, {"500000", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus);
        const CommandRun run = sandbox.run(
            {QStringLiteral("year"), QStringLiteral("--year"), QStringLiteral("2026"),
             QStringLiteral("--income"), QStringLiteral("20000"), QStringLiteral("--special"),
             QStringLiteral("2200"), QStringLiteral("--additional"), QStringLiteral("3000"),
             QStringLiteral("--bonus"), QString::fromUtf8(c.bonus), QStringLiteral("--bonus-month"),
             QString::number(c.month), QStringLiteral("--summary"), QStringLiteral("--csv")});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const std::vector<QStringList> rows = lumo_test::csvRows(run.out);
        std::map<QString, QString> figures;
        for (const QStringList& row : rows) {
            ASSERT_EQ(row.size(), 2);
            figures[row[0]] = row[1];
        }
        EXPECT_EQ(rows.at(0), (QStringList{QStringLiteral("项目"), QStringLiteral("金额")}));

        const mpq_class bonus = oracle::q(c.bonus);
        const mpq_class wagesTax = oracle::annualTax(wages);
        const mpq_class separate = oracle::bonusTax(bonus);
        Months merged = wages;
        merged[static_cast<std::size_t>(c.month - 1)].income += bonus;
        const mpq_class mergedYear = oracle::annualTax(merged);
        // The year's totals hold the bonus taken alone: withheld when paid, owed as such.
        mpq_class withheld = separate;
        mpq_class income = bonus;
        for (const oracle::MonthFigures& f : oracle::cumulativeYear(wages)) {
            withheld += f.withholding;
        }
        for (const MonthInput& m : wages) {
            income += m.income;
        }
        EXPECT_EQ(figures[QStringLiteral("全年收入")], amount(income));
        EXPECT_EQ(figures[QStringLiteral("全年一次性奖金")], amount(bonus));
        EXPECT_EQ(figures[QStringLiteral("全年一次性奖金的计税方式")], QStringLiteral("单独计税"));
        EXPECT_EQ(figures[QStringLiteral("预扣合计")], amount(withheld));
        EXPECT_EQ(figures[QStringLiteral("全年应纳税额")], amount(wagesTax + separate));
        EXPECT_EQ(figures[QStringLiteral("汇算应补（负数为应退）")],
                  amount(wagesTax + separate - withheld));
        EXPECT_EQ(figures[QStringLiteral("发放月份")], QStringLiteral("%1月").arg(c.month));
        EXPECT_EQ(figures[QStringLiteral("单独计税的奖金个税")], amount(separate));
        EXPECT_EQ(figures[QStringLiteral("单独计税的全年个税")], amount(wagesTax + separate));
        EXPECT_EQ(figures[QStringLiteral("并入当月的奖金个税")], amount(mergedYear - wagesTax));
        EXPECT_EQ(figures[QStringLiteral("并入当月的全年个税")], amount(mergedYear));
        const mpq_class saved = mergedYear - wagesTax - separate;
        EXPECT_EQ(figures[QStringLiteral("较低的计税方式")],
                  sgn(saved) > 0   ? QStringLiteral("单独计税")
                  : sgn(saved) < 0 ? QStringLiteral("并入当月")
                                   : QStringLiteral("两种方式税额相同"));
        EXPECT_EQ(figures[QStringLiteral("两种方式相差")], amount(abs(saved)));
    }
}

// Without a bonus the summary holds the year alone; a year whose withholding
// leaves too much withheld is refunded at the settlement.
TEST(YearSummary, TheYearAloneAndItsSettlement) {
    const lumo_test::CommandSandbox sandbox;
    const CommandRun run = sandbox.run(
        {QStringLiteral("year"), QStringLiteral("--year"), QStringLiteral("2026"),
         QStringLiteral("--income"), QStringLiteral("30000"), QStringLiteral("--income"),
         QStringLiteral("10-12=0"), QStringLiteral("--summary"), QStringLiteral("--csv")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    Months months = everyMonth("30000", "0", "0");
    for (std::size_t m = 9; m < 12; ++m) {
        months[m].income = 0;
    }
    const std::vector<oracle::MonthFigures> year = oracle::cumulativeYear(months);
    mpq_class withheld;
    mpq_class afterTax;
    for (const oracle::MonthFigures& f : year) {
        withheld += f.withholding;
        afterTax += f.afterTax;
    }
    const mpq_class owed = oracle::annualTax(months);
    ASSERT_LT(owed, withheld);  // the case is built for a refund
    const std::vector<QStringList> rows = lumo_test::csvRows(run.out);
    const std::vector<QStringList> expected{
        {QStringLiteral("项目"), QStringLiteral("金额")},
        {QStringLiteral("全年收入"), amount(mpq_class(270000))},
        {QStringLiteral("全年一次性奖金"), amount(mpq_class(0))},
        {QStringLiteral("预扣合计"), amount(withheld)},
        {QStringLiteral("税后合计"), amount(afterTax)},
        {QStringLiteral("实际税负"), amount(withheld * 100 / 270000) + u'%'},
        {QStringLiteral("全年应纳税额"), amount(owed)},
        {QStringLiteral("汇算应补（负数为应退）"), amount(owed - withheld)},
    };
    EXPECT_EQ(rows, expected);
}

// For people: which rules the year goes by, the months aligned under the
// export's column names, then the summary; a month no bracket holds is the
// table's fault, exit code 2 (the current year goes by the user's table
// where it differs from the stored scale).
TEST(YearForPeople, TheBasisTheMonthsThenTheSummaryAndWhatTheTableLacks) {
    const lumo_test::CommandSandbox sandbox;
    CommandRun run =
        sandbox.run({QStringLiteral("year"), QStringLiteral("--year"), QStringLiteral("2026"),
                     QStringLiteral("--income"), QStringLiteral("20000"), QStringLiteral("--bonus"),
                     QStringLiteral("36000")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n');
    ASSERT_GE(lines.size(), 18);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("按规则库中 2026 年的规则计算（累计预扣法）")))
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2].split(u' ', Qt::SkipEmptyParts), kColumns);
    EXPECT_TRUE(lines[14].startsWith(QStringLiteral("12月  20,000.00"))) << lines[14].toStdString();
    EXPECT_EQ(lines[15], QString());
    EXPECT_TRUE(
        run.out.contains(QRegularExpression(QStringLiteral("\n较低的计税方式 +单独计税\n"))));

    const lumo_test::CommandSandbox gap(lumo_test::gapTable());
    // 5,500 taxable a month: October's 55,000 falls between 54,000 and 60,000.
    run = gap.run({QStringLiteral("year"), QStringLiteral("--income"), QStringLiteral("9000")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("10月：当前值:55000在税率表中未维护！\n"));
}

// A year the store lacks a month's rules for is not worked out: the rule
// and its date are told, as the view tells them (the store begins with
// 2011-09-01), and a bonus, or the bonus for a net, after its rule ended
// likewise.
TEST(YearForPeople, AYearWithoutItsRulesEndsWithExitCodeTwo) {
    const lumo_test::CommandSandbox sandbox;
    const struct {
        QStringList arguments;
        const char* said;
    } cases[] = {
        {{QStringLiteral("year"), QStringLiteral("--year"), QStringLiteral("2011"),
          QStringLiteral("--income"), QStringLiteral("9000")},
         "1月：2011-01-01 的"},
        {{QStringLiteral("bonus"), QStringLiteral("36000"), QStringLiteral("--year"),
          QStringLiteral("2028")},
         "全年一次性奖金：2028-12-01 的"},
        {{QStringLiteral("bonus"), QStringLiteral("--net"), QStringLiteral("36000"),
          QStringLiteral("--year"), QStringLiteral("2028")},
         "全年一次性奖金：2028-12-01 的"},
    };
    for (const auto& c : cases) {
        const CommandRun run = sandbox.run(c.arguments);
        EXPECT_EQ(run.status, 2) << c.said;
        EXPECT_EQ(run.out, QString()) << c.said;
        EXPECT_TRUE(run.err.startsWith(QString::fromUtf8(c.said))) << run.err.toStdString();
        EXPECT_TRUE(run.err.endsWith(QStringLiteral("尚未维护\n"))) << run.err.toStdString();
    }
}

}  // namespace
