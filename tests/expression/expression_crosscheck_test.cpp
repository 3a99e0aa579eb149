// Random keypad-built texts against an independent exact evaluation in
// Python (fractions and decimal), which knows nothing of our parser.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "tax/expression_program.h"

namespace {

constexpr std::array<std::string_view, 17> kKeypadPieces{
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "(", ")", "/", " + ", " - ", " * ",
};

class KeypadTexts {
public:
    explicit KeypadTexts(std::uint32_t seed) : random_(seed) {}

    // Any order of keys, as a careless user might press them.
    std::string anySequence() {
        std::string text;
        for (int n = pick(1, 16); n > 0; --n) {
            text += kKeypadPieces[static_cast<std::size_t>(pick(0, kKeypadPieces.size() - 1))];
        }
        return text;
    }

    // A well-formed sum of products and quotients, with a leading minus
    // where the keypad can put one.
    std::string wellFormed(int depth = 3) {
        std::string text = chance(15) ? " - " : "";
        text += operand(depth);
        for (int n = pick(0, 4); n > 0; --n) {
            static constexpr std::array<std::string_view, 4> kOperators{" + ", " - ", " * ", "/"};
            text += kOperators[static_cast<std::size_t>(pick(0, 3))];
            text += operand(depth);
        }
        return text;
    }

private:
    int pick(std::size_t low, std::size_t high) {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(low, high)(random_));
    }
    bool chance(int percent) { return pick(0, 99) < percent; }

    std::string operand(int depth) {
        if (depth > 0 && chance(25)) {
            return "(" + wellFormed(depth - 1) + ")";
        }
        if (chance(5)) {
            return "0";
        }
        std::string digits;
        for (int n = pick(1, 7); n > 0; --n) {
            digits += static_cast<char>('0' + pick(0, 9));
        }
        if (chance(40)) {
            digits.insert(static_cast<std::size_t>(pick(0, digits.size())), 1, '.');
        }
        return digits;
    }

    std::mt19937 random_;
};

std::vector<std::string> oracleAnswers(const std::vector<std::string>& texts) {
    QProcess python;
    python.start(QStringLiteral(LUMO_PYTHON),
                 {QStringLiteral(LUMO_SOURCE_DIR "/tests/expression/expression_oracle.py")});
    EXPECT_TRUE(python.waitForStarted());
    std::string input;
    for (const std::string& text : texts) {
        input += text + "\n";
    }
    python.write(input.data(), static_cast<qint64>(input.size()));
    python.closeWriteChannel();
    EXPECT_TRUE(python.waitForFinished(120000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    std::vector<std::string> answers;
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        answers.push_back(line.toStdString());
    }
    answers.pop_back();  // after the last newline
    return answers;
}

TEST(CrossCheck, RandomKeypadTextsAgreeWithAnIndependentEvaluation) {
    KeypadTexts generator(20111101);
    std::vector<std::string> texts;
    for (int i = 0; i < 2500; ++i) {
        texts.push_back(generator.anySequence());
        texts.push_back(generator.wellFormed());
    }
    const std::vector<std::string> expected = oracleAnswers(texts);
    ASSERT_EQ(expected.size(), texts.size());

    int values = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const tax::ExpressionResult result = tax::evaluateExpression(texts[i]);
        const std::string answer = result.ok() ? result.value->toString() : "!";
        EXPECT_EQ(answer, expected[i]) << "text: \"" << texts[i] << "\"";
        values += result.ok() ? 1 : 0;
    }
    // Both kinds must be well represented for the check to mean anything.
    EXPECT_GT(values, 2000);
    EXPECT_LT(values, 4500);
}

}  // namespace
