#include <gtest/gtest.h>

#include "tax/decimal.h"

namespace {

using tax::Decimal;

Decimal value(std::string_view text) {
    const auto parsed = Decimal::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(Decimal());
}

TEST(Decimal, ParseWritesBackThePlainNumeral) {
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},        {"-0", "0"},      {"-0.00", "0"},
        {".5", "0.5"},     {"5.", "5"},      {"0012.3400", "12.34"},
        {"-7.10", "-7.1"}, {"1000", "1000"}, {"0.0001", "0.0001"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(value(text).toString(), plain) << text;
    }
}

TEST(Decimal, ParseRejectsAnythingButAPlainNumeral) {
    for (const char* text : {"", "-", ".", "-.", "1.2.3", "1e5", " 1", "1 ", "+1", "1,5", "--1"}) {
        EXPECT_FALSE(Decimal::parse(text)) << text;
    }
}

TEST(Decimal, RemainderTakesTheSignOfTheDividend) {
    const struct {
        const char* a;
        const char* b;
        const char* rest;
    } cases[] = {
        {"7", "3", "1"},     {"-7", "3", "-1"},   {"7", "-3", "1"},    {"-7", "-3", "-1"},
        {"5.5", "2", "1.5"}, {"0.3", "0.1", "0"}, {"1", "0.3", "0.1"},
    };
    for (const auto& c : cases) {
        const auto rest = Decimal::remainder(value(c.a), value(c.b));
        ASSERT_TRUE(rest);
        EXPECT_EQ(rest->toString(), c.rest) << c.a << " mod " << c.b;
    }
    EXPECT_FALSE(Decimal::remainder(value("1"), value("0")));
}

TEST(Decimal, RoundingModes) {
    const struct {
        const char* x;
        int places;
        const char* halfAway;
        const char* towardZero;
    } cases[] = {
        {"2.5", 0, "3", "2"},
        {"-2.5", 0, "-3", "-2"},
        {"0.125", 2, "0.13", "0.12"},
        {"-0.125", 2, "-0.13", "-0.12"},
        {"1249.99", -2, "1200", "1200"},
        {"1250", -2, "1300", "1200"},
        {"-0.4", 0, "0", "0"},
        {"7", 3, "7", "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value(c.x).roundHalfAwayFromZero(c.places).toString(), c.halfAway) << c.x;
        EXPECT_EQ(value(c.x).truncate(c.places).toString(), c.towardZero) << c.x;
    }
    EXPECT_EQ(value("-2.1").floor().toString(), "-3");
    EXPECT_EQ(value("2.9").floor().toString(), "2");
}

}  // namespace

namespace {

// Values held with different numbers of fraction digits still compare by
// value.
TEST(Decimal, OrderingAcrossScales) {
    const std::pair<const char*, const char*> ascending[] = {
        {"0.1", "0.25"},
        {"-0.5", "-0.25"},
        {"0.999", "1"},
        {"-1", "-0.999"},
        {"-0.001", "0"},
        {"0", "0.001"},
        {"9", "10.5"},
        {"-10.5", "9"},
        {"0.000000000000000000000000000000001", "0.00000000000000000000000000000001"},
    };
    for (const auto& [low, high] : ascending) {
        EXPECT_LT(value(low), value(high)) << low << " < " << high;
        EXPECT_GT(value(high), value(low)) << high << " > " << low;
    }
    EXPECT_EQ(value("-0.0"), value("0"));
    EXPECT_EQ(value("2.50"), value("2.5"));
    EXPECT_EQ(value("100") <=> value("100.000"), std::strong_ordering::equal);
}

TEST(Decimal, ArithmeticDropsTrailingFractionZeros) {
    EXPECT_EQ((value("0.25") + value("0.75")).toString(), "1");
    EXPECT_EQ((value("0.5") * value("0.2")).toString(), "0.1");
    EXPECT_EQ((value("1.5") - value("1.5")).toString(), "0");
    EXPECT_TRUE((value("0.25") + value("0.75")).isInteger());
    EXPECT_EQ(Decimal::divide(value("1"), value("0.125"))->toString(), "8");
    EXPECT_EQ(Decimal::divide(value("0"), value("-3"))->toString(), "0");
    EXPECT_EQ(value("12.5").rational(), mpq_class(25, 2));
}

}  // namespace
