// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>

#include "tax/income_tax.h"
#include "tax/stored_threshold.h"
#include "tests/postgres/postgres_databases.h"
#include "tests/support/core/scripted_message_boxes.h"

namespace {

using postgres_test::Product;

// The shipped monthly scale, threshold 5000, on both sides of every edge
// of every bracket: the lower bound exclusive, the upper inclusive, and the
// tax to the last digit of the table's four fraction digits.
struct Edge {
    const char* amount;
    const char* tax;
};

const auto kEdges = std::to_array<Edge>({
    {"4999.99", "0"},
    {"5000", "0"},
    {"5000.01", "0.0003"},
    {"8000", "90"},
    {"8000.01", "90.001"},
    {"17000", "990"},
    {"17000.01", "990.002"},
    {"30000", "3590"},
    {"30000.01", "3590.0025"},
    {"40000", "6090"},
    {"40000.01", "6090.003"},
    {"60000", "12090"},
    {"60000.01", "12090.0035"},
    {"85000", "20840"},
    {"85000.01", "20840.0045"},
    {"1000004999", "449984839.55"},
});

class ShippedScale : public ::testing::TestWithParam<Product> {};

TEST_P(ShippedScale, ThresholdAndTaxAtEveryBracketEdge) {
    const std::unique_ptr<postgres_test::Database> database = makeDatabase(GetParam());
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(database->start({}));
    lumo_test::ScriptedMessageBoxes boxes;
    EXPECT_EQ(storedThreshold(database->sqlca()), 5000);
    const tax::Decimal threshold = *tax::Decimal::parse("5000");
    for (const Edge& edge : kEdges) {
        EXPECT_EQ(f_get_sds_parm(database->sqlca(), *tax::Decimal::parse(edge.amount), threshold)
                      .toStdString(),
                  edge.tax)
            << edge.amount;
        EXPECT_EQ(f_get_sds(database->sqlca(), *tax::Decimal::parse(edge.amount)).toStdString(),
                  edge.tax)
            << edge.amount;
    }
    EXPECT_EQ(boxes.count(), 0u);

    // Above the top bracket: the table's message, then 0.
    EXPECT_EQ(f_get_sds_parm(database->sqlca(), *tax::Decimal::parse("1000004999.01"), threshold),
              QStringLiteral("0"));
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("当前值:1000004999.01在税率表中未维护！"));
}

// Bounds and deductions keep every fraction digit the table holds.
TEST_P(ShippedScale, FractionDigitsCountInTheBracketAndTheTax) {
    const std::unique_ptr<postgres_test::Database> database = makeDatabase(GetParam());
    ASSERT_NE(database, nullptr);
    ASSERT_TRUE(
        database->start({{1, "0", "1500.1234", "0.03", "0.0001", "3500"},
                         {2, "1500.1234", "999999999.9999", "0.45", "12.5", std::nullopt}}));
    lumo_test::ScriptedMessageBoxes boxes;
    // (5000 - 3500) lies in the first bracket, up to 1500.1234.
    EXPECT_EQ(f_get_sds_parm(database->sqlca(), *tax::Decimal::parse("5000.1234"),
                             *tax::Decimal::parse("3500")),
              QStringLiteral("45.003602"));
    // Taxable 1500.1235: the second bracket, its deduction in full.
    EXPECT_EQ(f_get_sds_parm(database->sqlca(), *tax::Decimal::parse("5000.1235"),
                             *tax::Decimal::parse("3500")),
              QStringLiteral("662.555575"));
    EXPECT_EQ(boxes.count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Products, ShippedScale,
                         ::testing::Values(Product::SQLite, Product::PostgreSQL),
                         [](const auto& info) { return postgres_test::productName(info.param); });

}  // namespace
