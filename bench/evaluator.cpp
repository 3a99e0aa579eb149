// One evaluation of the texts the program sees: the tax formula, a keypad
// sum of a month's pay items, and a pasted sum of about 1 MB.
#include <benchmark/benchmark.h>

#include <string>

#include "tax/expression_evaluator.h"
#include "tax/gf_js_bds.h"

namespace {

// "1234.56 + 7.8 + ...": terms of one to five digits with up to two
// fraction digits, as keyed on the keypad.
std::string keypadSum(int terms) {
    std::string text;
    unsigned state = 12345;
    for (int i = 0; i < terms; ++i) {
        state = state * 1103515245u + 12345u;
        const unsigned cents = (state >> 8) % 10000000u;
        if (i > 0) {
            text += " + ";
        }
        text += std::to_string(cents / 100);
        if (cents % 100 != 0) {
            text += "." + std::to_string(cents % 100 / 10) + std::to_string(cents % 10);
        }
    }
    return text;
}

void evaluate(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        tax::ExpressionResult result = tax::evaluateExpression(text);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size()));
}

void BM_TaxFormula(benchmark::State& state) { evaluate(state, "(5500 - 3500) * 0.1-105"); }
BENCHMARK(BM_TaxFormula);

void BM_TaxFormulaThroughGfJsBds(benchmark::State& state) {
    const QString text = QStringLiteral("(5500 - 3500) * 0.1-105");
    for (auto _ : state) {
        QString value = gf_js_bds(text);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_TaxFormulaThroughGfJsBds);

void BM_KeypadSum100(benchmark::State& state) { evaluate(state, keypadSum(100)); }
BENCHMARK(BM_KeypadSum100);

void BM_PastedSum100000(benchmark::State& state) { evaluate(state, keypadSum(100000)); }
BENCHMARK(BM_PastedSum100000)->Unit(benchmark::kMillisecond);

// About 1 MB of "1/3 * 1/3 * ...": a value with few significant digits
// and very many fraction digits must stay cheap at every step.
void BM_PastedQuotientChain(benchmark::State& state) {
    std::string text = "1";
    while (text.size() < 1000000) {
        text += "/3 * 1";
    }
    evaluate(state, text);
}
BENCHMARK(BM_PastedQuotientChain)->Unit(benchmark::kMillisecond);

// About 1 MB: a first term with 500,000 fraction digits, then 125,000
// whole terms. Every sum holds all the digits, so each step costs their
// length; the power of ten that aligns the terms must not be made anew at
// every step (that took minutes).
void BM_PastedSumBesideALongFraction(benchmark::State& state) {
    std::string text = "0." + std::string(500000, '0') + "1";
    for (int i = 0; i < 125000; ++i) {
        text += " + 1";
    }
    evaluate(state, text);
}
BENCHMARK(BM_PastedSumBesideALongFraction)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
