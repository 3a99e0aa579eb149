#include <gtest/gtest.h>

#include <string>

#include "tax/expression_program.h"
#include "tax/gf_js_bds.h"
#include "tests/support/core/scripted_message_boxes.h"

namespace {

constexpr int kDepth = 100000;

std::string repeated(std::string_view piece, int times) {
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

std::string evaluated(const std::string& text) {
    const tax::ExpressionResult result = tax::evaluateExpression(text);
    return result.ok() ? result.value->toString() : std::string("!");
}

// Depth must cost heap, not C++ stack: each of these would overflow a
// parser that recursed per level.
TEST(Limits, DeepNestingEvaluates) {
    EXPECT_EQ(evaluated(repeated("(", kDepth) + "1" + repeated(")", kDepth)), "1");
    EXPECT_EQ(evaluated(repeated("-(", kDepth) + "2" + repeated(")", kDepth)), "2");
    EXPECT_EQ(evaluated(repeated("ABS(-", kDepth) + "3" + repeated(")", kDepth)), "3");
    EXPECT_EQ(evaluated(repeated("(1 + ", kDepth) + "1" + repeated(")", kDepth)), "100001");
}

TEST(Limits, DeepNestingLeftOpenFailsOnce) {
    lumo_test::ScriptedMessageBoxes boxes;
    EXPECT_TRUE(gf_js_bds(QString::fromStdString(repeated("(", kDepth) + "1")).isEmpty());
    EXPECT_EQ(boxes.count(), 1u);
}

// A pasted sum of about 1 MB: 100,000 terms of the keypad's shape.
TEST(Limits, MegabyteSumEvaluates) {
    std::string text;
    std::int64_t cents = 0;
    for (int i = 0; i < kDepth; ++i) {
        const std::int64_t term = 100000 + i;  // yuan 1000.00 upwards, in cents
        cents += (i % 7 == 0) ? -term : term;
        text += (i == 0) ? " - " : ((i % 7 == 0) ? " - " : " + ");
        text += std::to_string(term / 100) + "." + std::to_string(term % 100 / 10) +
                std::to_string(term % 10);
    }
    ASSERT_GE(text.size(), 1000000u);
    const std::string sign = cents < 0 ? "-" : "";
    const std::int64_t magnitude = cents < 0 ? -cents : cents;
    std::string expected = sign + std::to_string(magnitude / 100);
    if (magnitude % 100 != 0) {
        expected += "." + std::to_string(magnitude % 100 / 10);
        if (magnitude % 10 != 0) {
            expected += std::to_string(magnitude % 10);
        }
    }
    lumo_test::ScriptedMessageBoxes boxes;
    EXPECT_EQ(gf_js_bds(QString::fromStdString(text)), QString::fromStdString(expected));
    EXPECT_EQ(boxes.count(), 0u);
}

TEST(Limits, ManyArgumentsToOneCall) {
    std::string text = "MAX(0";
    for (int i = 1; i < kDepth; ++i) {
        text += ", " + std::to_string((i * 7919) % kDepth);
    }
    EXPECT_EQ(evaluated(text + ")"), std::to_string(kDepth - 1));
}

struct PrecisionCase {
    const char* text;
    const char* answer;
};

// Quotients keep 28 significant digits wherever the value lies; sums,
// differences and products stay exact at any size.
void PrintTo(const PrecisionCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

constexpr PrecisionCase kPrecision[] = {
    {"1/30000", "0.00003333333333333333333333333333"},
    {"1000000000000000000000000000000/3", "333333333333333333333333333300"},
    {"2/(0 - 3)", "-0.6666666666666666666666666667"},
    {"1/7", "0.1428571428571428571428571429"},
    {"100/7", "14.28571428571428571428571429"},
    {"1/3 + 1/3", "0.6666666666666666666666666666"},
    {"(1/3) * (1/3)", "0.11111111111111111111111111108888888888888888888888888889"},
    {"1/(1/3)", "3"},
    {"0.000000000000000000000000000001/3",
     "0.0000000000000000000000000000003333333333333333333333333333"},
    {"1/1267650600228229401496703205376",
     "0."
     "000000000000000000000000000000788860905221011805411728565282786229673206435109023004770278930"
     "6640625"},
    {"99999999999999999999999999999999999999 * 99999999999999999999999999999999999999",
     "9999999999999999999999999999999999999800000000000000000000000000000000000001"},
    {"0.000000000000000000000000000001 * 0.000000000000000000000000000001",
     "0.000000000000000000000000000000000000000000000000000000000001"},
    {"100000000000000000000000000000.1 - 100000000000000000000000000000", "0.1"},
    // Terms aligned to a long fraction: word-sized and longer ones, either
    // sign, powers of ten of several sizes in turn.
    {"0.000000000000000000000000000001 + 1 - 3", "-1.999999999999999999999999999999"},
    {"0.000000000000000000000000000001 - 100000000000000000000000",
     "-99999999999999999999999.999999999999999999999999999999"},
    {"0.5 + 18446744073709551615 - 18446744073709551616", "-0.5"},
    {"0.00000000000000000000000000000000000000001 + 0.000000000000000000001 + 1 + "
     "0.000000000000000000001 - 1",
     "0.00000000000000000000200000000000000000001"},
    {"-(0)", "0"},
    {"-0.000 * 5", "0"},
    {"TRUNCATE(-0.5, 0)", "0"},
    {"MOD(-4, 2)", "0"},
    {"INT(-0)", "0"},
};

class Precision : public ::testing::TestWithParam<PrecisionCase> {};

TEST_P(Precision, AnswerIsExactOrRoundedAtTheDivision) {
    EXPECT_EQ(evaluated(GetParam().text), GetParam().answer);
    EXPECT_EQ(evaluated(GetParam().answer), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Expressions, Precision, ::testing::ValuesIn(kPrecision));

}  // namespace
