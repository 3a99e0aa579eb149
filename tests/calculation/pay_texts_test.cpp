// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <vector>

#include "calculation/pay_texts.h"
#include "engine/bonus_for_net.h"
#include "engine/tax_bonus_curve.h"
#include "tests/support/core/qstring_printer.h"

namespace {

using tax::Decimal;

// An after-tax bonus out of the table's reach names the most a bonus
// leaves; a table without a single bracket has no most to name, and the
// sentence says only what is out of reach, with no empty figure in it.
TEST(BonusForNetText, OutOfReachNamesTheMostOnlyWhereThereIsOne) {
    const std::vector<tax::BonusStretch> none;
    EXPECT_EQ(pay_texts::bonusForNet(tax::bonusForNet(none, Decimal(100)), Decimal(100)),
              QStringLiteral("税后奖金 100.00 元超出税率表的范围。"));

    // One bracket up to 1,000 a month at 3 %: a bonus of at most 12,000
    // leaves at most 12,000 x 0.97 = 11,640.
    const std::vector<tax::BonusStretch> one{
        {Decimal(0), Decimal(12000), 1, Decimal(3, -2), Decimal(0)}};
    EXPECT_EQ(pay_texts::bonusForNet(tax::bonusForNet(one, Decimal(20000)), Decimal(20000)),
              QStringLiteral("税后奖金 20,000.00 元超出税率表的范围：奖金 12,000.00 元时税后最多 "
                             "11,640.00 元。"));
}

}  // namespace
