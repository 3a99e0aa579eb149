// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "host/core/units.h"
#include "host/gui/colors.h"

TEST(LayoutUnits, ThirtyTwoHorizontalUnitsAreSevenPixelsAndFourVerticalOne) {
    EXPECT_EQ(host::unitsToPixelsX(32), 7);
    EXPECT_EQ(host::unitsToPixelsX(142), 31);
    EXPECT_EQ(host::unitsToPixelsY(4), 1);
    EXPECT_EQ(host::unitsToPixelsY(108), 27);
    EXPECT_EQ(host::pixelsToUnitsX(7), 32);
    EXPECT_EQ(host::pixelsToUnitsY(27), 108);
}

TEST(ColourCodes, PlainValuesAreBgrAndSymbolicCodesFollowTheTable) {
    struct Case {
        std::uint32_t code;
        QColor expected;
    };
    const Case cases[] = {
        {255, QColor(255, 0, 0)},
        {16711680, QColor(0, 0, 255)},
        {32768, QColor(0, 128, 0)},
        {8421504, QColor(128, 128, 128)},
        {81324524, QColor(236, 233, 216)},    // button face carrying its RGB
        {28941695, QColor(127, 157, 185)},    // frame blue-grey
        {67108864, QColor(236, 233, 216)},    // button face
        {33554432, QColor(0, 0, 0)},          // window text
        {1073741824, QColor(255, 255, 255)},  // window background
        {134217729, QColor(0, 78, 152)},      // desktop
    };
    for (const Case& c : cases) {
        EXPECT_EQ(host::colorFromCode(c.code), c.expected) << c.code;
    }
    EXPECT_EQ(host::colorFromCode(536870912).alpha(), 0);
    EXPECT_EQ(host::colorFromCode(553648127).alpha(), 0);
}
