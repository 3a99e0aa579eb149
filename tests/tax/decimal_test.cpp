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
