#pragma once

#include <cstddef>
#include <cstdint>
#include <variant>
#include <vector>

#include "tax/decimal.h"
#include "tax/expression_result.h"

namespace tax {

enum class OpCode : std::uint8_t { Push, Negate, Add, Subtract, Multiply, Divide, Call };

// One step of a postfix program run on a value stack.
struct Instruction {
    OpCode op = OpCode::Push;
    std::uint8_t function = 0;  // Call: index into the function table
    std::size_t operand = 0;    // Push: constant index; Call: argument count
    std::size_t position = 0;   // where in the text the step came from, for errors
};

struct ExpressionProgram {
    std::vector<Instruction> code;
    std::vector<Decimal> constants;
};

// Compiles an expression text to a postfix program (shunting-yard, with an
// explicit operator stack, so nesting depth costs heap, not C++ stack).
std::variant<ExpressionProgram, ExpressionError> compileExpression(std::string_view text);

// Runs a compiled program (using up its constants); fails on division by
// zero and bad arguments.
ExpressionResult runExpression(ExpressionProgram program);

// compileExpression, then runExpression.
ExpressionResult evaluateExpression(std::string_view text);

}  // namespace tax
