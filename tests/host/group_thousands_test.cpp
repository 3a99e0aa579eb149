// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "host/core/group_thousands.h"

namespace {

struct GroupCase {
    const char* numeral;
    const char* grouped;
};

class GroupThousands : public ::testing::TestWithParam<GroupCase> {};

// The grid's amounts and the result field's whole part go through the same
// routine: a separator before every full group of three from the right,
// none before a leading group and none after a minus sign.
TEST_P(GroupThousands, PutsACommaBeforeEachGroupOfThreeFromTheRight) {
    const GroupCase& c = GetParam();
    EXPECT_EQ(host::groupThousands(QString::fromLatin1(c.numeral)), QString::fromLatin1(c.grouped));
}

INSTANTIATE_TEST_SUITE_P(
    Numerals, GroupThousands,
    ::testing::Values(GroupCase{"", ""}, GroupCase{"0", "0"}, GroupCase{"999", "999"},
                      GroupCase{"1000", "1,000"}, GroupCase{"123456", "123,456"},
                      GroupCase{"1234567", "1,234,567"}, GroupCase{"-1", "-1"},
                      GroupCase{"-100", "-100"}, GroupCase{"-1000", "-1,000"},
                      GroupCase{"-123456789", "-123,456,789"},
                      GroupCase{"12345678901234567890", "12,345,678,901,234,567,890"}));

}  // namespace
