// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumo bonus as a process: the bonus taken alone at every bracket's edge
// and every dead zone's ends, and the zone it lies in or next to; for an
// after-tax bonus (--net), the smallest bonus and the zone it jumps; both
// against the tests' own reckoning.
#include <gtest/gtest.h>

#include "tests/cli/cli_process.h"
#include "tests/cli/oracle.h"

namespace {

using lumo_test::CommandRun;

QString amount(const mpq_class& value) { return QString::fromStdString(oracle::text(value)); }

const QStringList kColumns = QString::fromUtf8(
                                 "全年一次性奖金,税率,速算扣除数,应纳税额,税后奖金,"
                                 "多发少得区间起点,多发少得区间终点,奖金所在,起点的税后奖金")
                                 .split(u',');

// What the command should say of a bonus: its tax, and the zone it lies in,
// else the nearest one (the one above it when two are as near).
QStringList expectedRow(const mpq_class& bonus, const std::vector<oracle::DeadZone>& zones) {
    const std::vector<oracle::Bracket> scale = oracle::monthlyScale();
    const oracle::Bracket* bracket = sgn(bonus) > 0 ? oracle::holding(scale, bonus / 12) : nullptr;
    const mpq_class tax = oracle::bonusTax(bonus);
    QStringList row{amount(bonus),
                    bracket != nullptr
                        ? QString::fromStdString(oracle::percentDigits(bracket->rate)) + u'%'
                        : QString(),
                    bracket != nullptr ? amount(bracket->deduction) : QString(), amount(tax),
                    amount(bonus - tax)};
    const oracle::DeadZone* nearest = nullptr;
    QString place;
    std::optional<mpq_class> distance;
    for (const oracle::DeadZone& zone : zones) {
        if (zone.start < bonus && bonus < zone.end) {
            nearest = &zone;
            place = QStringLiteral("区间内");
            break;
        }
        const bool below = bonus <= zone.start;
        const mpq_class away = below ? mpq_class(zone.start - bonus) : mpq_class(bonus - zone.end);
        if (!distance || away < *distance || (below && away == *distance)) {
            distance = away;
            nearest = &zone;
            place = below ? QStringLiteral("区间之下") : QStringLiteral("区间之上");
        }
    }
    row << amount(nearest->start) << amount(nearest->end) << place
        << amount(nearest->start - oracle::bonusTax(nearest->start));
    return row;
}

TEST(BonusCommand, AtEveryBracketEdgeAndEveryDeadZoneEnd) {
    const std::vector<oracle::DeadZone> zones = oracle::deadZones();
    ASSERT_EQ(zones.size(), 6U);  // every raise of the rate but none at the top
    const mpq_class fen(1, 100);
    std::vector<mpq_class> bonuses{0, oracle::q("-100"), oracle::q("1000"), oracle::q("20000000")};
    for (const oracle::Bracket& bracket : oracle::monthlyScale()) {
        if (bracket.upper && *bracket.upper < 100000000) {
            bonuses.emplace_back(*bracket.upper * 12);
            bonuses.emplace_back(*bracket.upper * 12 + fen);
        }
    }
    for (const oracle::DeadZone& zone : zones) {
        bonuses.emplace_back(zone.end - fen);
        bonuses.emplace_back(zone.end);
    }
    const lumo_test::CommandSandbox sandbox;
    // By the rules of 2019 (财税〔2018〕164号) and of 2026 (2023年第30号): the
    // same figures.
    for (const char* year : {"2019", "2026"}) {
        for (const mpq_class& bonus : bonuses) {
            const QString written = amount(bonus);
            SCOPED_TRACE(year + (u' ' + written).toStdString());
            const CommandRun run =
                sandbox.run({QStringLiteral("bonus"), written, QStringLiteral("--year"),
                             QString::fromUtf8(year), QStringLiteral("--csv")});
            ASSERT_EQ(run.status, 0) << run.err.toStdString();
            const std::vector<QStringList> rows = lumo_test::csvRows(run.out);
            ASSERT_EQ(rows.size(), 2U);
            EXPECT_EQ(rows[0], kColumns);
            EXPECT_EQ(rows[1], expectedRow(bonus, zones));
        }
    }
}

TEST(BonusCommand, ForPeopleOneFigureALine) {
    const lumo_test::CommandSandbox sandbox;
    const CommandRun run = sandbox.run({QStringLiteral("bonus"), QStringLiteral("37000"),
                                        QStringLiteral("--year"), QStringLiteral("2026")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const qsizetype figures = run.out.indexOf(QStringLiteral("\n\n"));
    ASSERT_GT(figures, 0);
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("按规则库中 2026 年的规则计算")));
    EXPECT_EQ(run.out.mid(figures + 2),
              QStringLiteral("全年一次性奖金：37,000.00\n税率：10%\n速算扣除数：210.00\n"
                             "应纳税额：3,490.00\n税后奖金：33,510.00\n"
                             "多发少得区间起点：36,000.00\n多发少得区间终点：38,566.67\n"
                             "奖金所在：区间内\n起点的税后奖金：34,920.00\n"));
}

TEST(BonusCommand, ABonusTheTableDoesNotHoldEndsWithExitCodeTwo) {
    const lumo_test::CommandSandbox sandbox(lumo_test::edgeCaseTable());  // up to 9,000 a month
    const CommandRun run = sandbox.run({QStringLiteral("bonus"), QStringLiteral("120000")});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("全年一次性奖金：当前值:120000在税率表中未维护！\n"));
}

// lumo bonus --net: a bonus leaves at least the net, and no smaller one
// does. A bonus's after-tax amount never falls within a bracket, so the
// most any smaller bonus leaves is the fen below's or a bracket's end's.
mpq_class afterTax(const std::vector<oracle::Bracket>& scale, const mpq_class& bonus) {
    return bonus - oracle::bonusTax(scale, bonus).value();
}

std::optional<mpq_class> mostBelow(const std::vector<oracle::Bracket>& scale,
                                   const mpq_class& bonus) {
    if (sgn(bonus) <= 0) {
        return std::nullopt;
    }
    mpq_class most = afterTax(scale, bonus - mpq_class(1, 100));
    for (const oracle::Bracket& bracket : scale) {
        if (bracket.upper && *bracket.upper * 12 < bonus) {
            most = std::max(most, afterTax(scale, *bracket.upper * 12));
        }
    }
    return most;
}

const QStringList kNetColumns = QString::fromUtf8(
                                    "目标税后奖金,全年一次性奖金,应纳税额,税后奖金,"
                                    "多发少得区间起点,起点的税后奖金,多发少得区间终点")
                                    .split(u',');

// edgeCaseTable(): the 2011 scale's first three brackets, up to 9,000 a month.
std::vector<oracle::Bracket> edgeScale() {
    std::vector<oracle::Bracket> scale = oracle::scale2011();
    scale.resize(3);
    return scale;
}

TEST(BonusCommand, ForANetTheSmallestBonusAndTheZoneItJumps) {
    const std::vector<oracle::DeadZone> zones = oracle::deadZones();
    ASSERT_EQ(zones.size(), 6U);
    const auto leftAtStart = [&](std::size_t zone) -> mpq_class {
        return zones[zone].start - oracle::bonusTax(zones[zone].start);
    };
    const mpq_class fen(1, 100);
    const struct Case {
        const char* year;  // none: by the table
        QString net;
        mpq_class wanted;
        std::optional<std::size_t> zone;  // the zone the answer jumps
    } cases[] = {
        {"2026", QStringLiteral("20000"), 20000, std::nullopt},
        {"2019", QStringLiteral("100000+0.37"), oracle::q("100000.37"), std::nullopt},
        {"2026", QStringLiteral("0"), 0, std::nullopt},
        // A fen more than a zone's start leaves: the answer past its end.
        {"2026", amount(leftAtStart(0) + fen), leftAtStart(0) + fen, 0},
        {"2026", amount(leftAtStart(5) + fen), leftAtStart(5) + fen, 5},
        // Just what the start leaves: the start itself.
        {"2026", amount(leftAtStart(2)), leftAtStart(2), std::nullopt},
        // The most the table's top bracket leaves: its end, 9,000 x 12 =
        // 108,000 less 108,000 x 20% - 555 = 21,045.
        {nullptr, QStringLiteral("86955"), 86955, std::nullopt},
    };
    const lumo_test::CommandSandbox shipped;
    const lumo_test::CommandSandbox edge(lumo_test::edgeCaseTable());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.net.toStdString());
        QStringList arguments{QStringLiteral("bonus"), QStringLiteral("--net"), c.net,
                              QStringLiteral("--csv")};
        if (c.year != nullptr) {
            arguments << QStringLiteral("--year") << QString::fromUtf8(c.year);
        }
        const CommandRun run = (c.year != nullptr ? shipped : edge).run(arguments);
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        const std::vector<QStringList> rows = lumo_test::csvRows(run.out);
        ASSERT_EQ(rows.size(), 2U);
        EXPECT_EQ(rows[0], kNetColumns);
        const QStringList& row = rows[1];
        ASSERT_EQ(row.size(), kNetColumns.size());
        const std::vector<oracle::Bracket> scale =
            c.year != nullptr ? oracle::monthlyScale() : edgeScale();
        const mpq_class bonus = oracle::q(row[1].toStdString().c_str());
        const mpq_class tax = oracle::bonusTax(scale, bonus).value();
        EXPECT_EQ(row[0], amount(c.wanted));
        EXPECT_EQ(row[2], amount(tax));
        EXPECT_EQ(row[3], amount(bonus - tax));
        EXPECT_GE(bonus - tax, c.wanted);
        if (const std::optional<mpq_class> most = mostBelow(scale, bonus)) {
            EXPECT_LT(*most, c.wanted) << "a smaller bonus leaves enough";
        }
        if (c.zone) {
            const oracle::DeadZone& zone = zones[*c.zone];
            EXPECT_GE(bonus, zone.end);
            EXPECT_EQ(row.mid(4), QStringList({amount(zone.start), amount(leftAtStart(*c.zone)),
                                               amount(zone.end)}));
        } else {
            EXPECT_EQ(row.mid(4), QStringList({QString(), QString(), QString()}));
        }
    }

    // For people: the year's rules, one figure a line, and the sentence of
    // the annual view's 税后反推. By hand: 38,566.68 x 10% - 210 = 3,646.668,
    // 3,646.67 to the fen; a fen less leaves 34,920.00, as does 36,000.
    const CommandRun people =
        shipped.run({QStringLiteral("bonus"), QStringLiteral("--net"), QStringLiteral("34920.01"),
                     QStringLiteral("--year"), QStringLiteral("2026")});
    ASSERT_EQ(people.status, 0) << people.err.toStdString();
    EXPECT_TRUE(people.out.startsWith(QStringLiteral("按规则库中 2026 年的规则计算")));
    EXPECT_TRUE(people.out.endsWith(QStringLiteral(
        "\n\n目标税后奖金：34,920.01\n全年一次性奖金：38,566.68\n应纳税额：3,646.67\n"
        "税后奖金：34,920.01\n多发少得区间起点：36,000.00\n起点的税后奖金：34,920.00\n"
        "多发少得区间终点：38,566.67\n\n"
        "税后奖金 34,920.01 元：最少需发 38,566.68 元（税后 34,920.01 元）。"
        "多发少得区间内达不到：奖金 36,000.00 元时税后 34,920.00 元，"
        "多于它直到 38,566.67 元税后反而更少。\n")))
        << people.out.toStdString();
}

TEST(BonusCommand, ForANetRefusesWhatItCannotWorkOut) {
    const lumo_test::CommandSandbox shipped;
    const lumo_test::CommandSandbox edge(lumo_test::edgeCaseTable());
    const QString bonus = QStringLiteral("bonus");
    const QString net = QStringLiteral("--net");
    const struct {
        QStringList arguments;
        int status;
        const char* said;
        bool byTheTable = false;
    } cases[] = {
        {{bonus, QStringLiteral("5000"), net, QStringLiteral("3000")}, 1, "只能给一个"},
        {{bonus}, 1, "缺少 EXPR"},
        {{bonus, net, QStringLiteral("-0.01")}, 1, "--net：金额不能为负数"},
        {{bonus, net, QStringLiteral("3000+")}, 1, "--net：算式有误"},
        // A fen more than the top bracket's end leaves (the case above).
        {{bonus, net, QStringLiteral("86955.01")},
         2,
         "税后奖金 86,955.01 元超出税率表的范围：奖金 108,000.00 元时税后最多 86,955.00 元。",
         true},
    };
    for (const auto& c : cases) {
        const CommandRun run = (c.byTheTable ? edge : shipped).run(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.said;
        EXPECT_TRUE(run.out.isEmpty()) << c.said;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.said))) << run.err.toStdString();
    }
}

}  // namespace
