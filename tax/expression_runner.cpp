#include <span>

#include "tax/expression_functions.h"
#include "tax/expression_program.h"

namespace tax {

ExpressionResult runExpression(ExpressionProgram program) {
    // The compiler only emits programs whose steps find their operands.
    std::vector<Decimal> stack;
    for (const Instruction& step : program.code) {
        switch (step.op) {
            case OpCode::Push:
                stack.push_back(std::move(program.constants[step.operand]));
                continue;
            case OpCode::Negate:
                stack.back() = -stack.back();
                continue;
            case OpCode::Call: {
                const std::size_t first = stack.size() - step.operand;
                auto outcome = callExpressionFunction(
                    step.function, std::span<const Decimal>(stack).subspan(first));
                if (const auto* kind = std::get_if<ExpressionErrorKind>(&outcome)) {
                    return ExpressionResult::failure(*kind, step.position);
                }
                stack.resize(first);
                stack.push_back(std::move(std::get<Decimal>(outcome)));
                continue;
            }
            default:
                break;
        }
        Decimal right = std::move(stack.back());
        stack.pop_back();
        Decimal& left = stack.back();
        switch (step.op) {
            case OpCode::Add:
                left += right;
                break;
            case OpCode::Subtract:
                left -= right;
                break;
            case OpCode::Multiply:
                left *= right;
                break;
            default: {
                auto quotient = Decimal::divide(left, right);
                if (!quotient) {
                    return ExpressionResult::failure(ExpressionErrorKind::DivisionByZero,
                                                     step.position);
                }
                left = std::move(*quotient);
            }
        }
    }
    return ExpressionResult{std::move(stack.back()), {}};
}

ExpressionResult evaluateExpression(std::string_view text) {
    auto compiled = compileExpression(text);
    if (const auto* error = std::get_if<ExpressionError>(&compiled)) {
        return ExpressionResult{std::nullopt, *error};
    }
    return runExpression(std::get<ExpressionProgram>(std::move(compiled)));
}

}  // namespace tax
