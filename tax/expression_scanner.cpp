#include "tax/expression_scanner.h"

namespace tax {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::optional<TokenKind> punctuation(char c) {
    switch (c) {
        case '+':
            return TokenKind::Plus;
        case '-':
            return TokenKind::Minus;
        case '*':
            return TokenKind::Star;
        case '/':
            return TokenKind::Slash;
        case '(':
            return TokenKind::LeftParen;
        case ')':
            return TokenKind::RightParen;
        case ',':
            return TokenKind::Comma;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<Token> ExpressionScanner::fail(ExpressionErrorKind kind, std::size_t position) {
    error_ = ExpressionError{kind, position};
    return std::nullopt;
}

std::optional<Token> ExpressionScanner::next() {
    while (pos_ < text_.size() && isSpace(text_[pos_])) {
        ++pos_;
    }
    const std::size_t start = pos_;
    if (start == text_.size()) {
        return Token{TokenKind::End, start, {}, std::nullopt};
    }
    const char c = text_[start];
    if (const auto kind = punctuation(c)) {
        ++pos_;
        return Token{*kind, start, text_.substr(start, 1), std::nullopt};
    }
    if (isDigit(c) || c == '.') {
        while (pos_ < text_.size() && (isDigit(text_[pos_]) || text_[pos_] == '.')) {
            ++pos_;
        }
        const std::string_view numeral = text_.substr(start, pos_ - start);
        auto value = Decimal::parse(numeral);
        if (!value) {
            return fail(ExpressionErrorKind::BadNumber, start);
        }
        return Token{TokenKind::Number, start, numeral, std::move(value)};
    }
    if (isLetter(c)) {
        while (pos_ < text_.size() &&
               (isLetter(text_[pos_]) || isDigit(text_[pos_]) || text_[pos_] == '_')) {
            ++pos_;
        }
        return Token{TokenKind::Name, start, text_.substr(start, pos_ - start), std::nullopt};
    }
    return fail(c == '\'' ? ExpressionErrorKind::Quote : ExpressionErrorKind::BadCharacter, start);
}

}  // namespace tax
