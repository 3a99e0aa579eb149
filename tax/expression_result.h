#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "tax/decimal.h"

namespace tax {

// Why an expression text has no value.
enum class ExpressionErrorKind {
    Blank,            // nothing but white space
    BadCharacter,     // a character the language does not know
    Quote,            // a single quote
    BadNumber,        // "1.2.3", "."
    UnknownName,      // a name that is no function
    NameWithoutCall,  // a function name not followed by "("
    MissingOperand,   // "1 +", "1 - - 5", "()", "ABS()"
    MissingOperator,  // "5 5", "2(3)"
    UnbalancedParenthesis,
    MisplacedComma,  // a comma outside a function's argument list
    WrongArgumentCount,
    DivisionByZero,
    BadArgument,  // ROUND / TRUNCATE places not a whole number in range
};

std::string_view describe(ExpressionErrorKind kind);

struct ExpressionError {
    ExpressionErrorKind kind = ExpressionErrorKind::Blank;
    std::size_t position = 0;  // byte offset into the text
};

// The value of an expression, or why there is none.
struct ExpressionResult {
    std::optional<Decimal> value;
    ExpressionError error;  // meaningful only without a value

    bool ok() const { return value.has_value(); }
    static ExpressionResult failure(ExpressionErrorKind kind, std::size_t position) {
        return ExpressionResult{std::nullopt, ExpressionError{kind, position}};
    }
};

}  // namespace tax
