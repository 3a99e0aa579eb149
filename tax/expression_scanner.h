#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "tax/decimal.h"
#include "tax/expression_result.h"

namespace tax {

enum class TokenKind { Number, Name, Plus, Minus, Star, Slash, LeftParen, RightParen, Comma, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::size_t position = 0;  // byte offset of the token's first character
    std::string_view text;
    std::optional<Decimal> number;  // for Number
};

// Splits an expression text into tokens on demand, skipping spaces, tabs,
// CR and LF. After a failure (next() gives nothing) error() says why.
class ExpressionScanner {
public:
    explicit ExpressionScanner(std::string_view text) : text_(text) {}

    std::optional<Token> next();
    const ExpressionError& error() const { return error_; }

private:
    std::optional<Token> fail(ExpressionErrorKind kind, std::size_t position);

    std::string_view text_;
    std::size_t pos_ = 0;
    ExpressionError error_;
};

}  // namespace tax
