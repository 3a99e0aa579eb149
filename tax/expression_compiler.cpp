#include <string_view>

#include "tax/expression_functions.h"
#include "tax/expression_program.h"
#include "tax/expression_scanner.h"

namespace tax {
namespace {

// What waits on the operator stack: an operator, an open parenthesis, or an
// open function call counting its arguments.
enum class Pending : std::uint8_t { Negate, Add, Subtract, Multiply, Divide, Parenthesis, Call };

struct StackEntry {
    Pending kind;
    std::uint8_t function = 0;
    std::size_t arguments = 0;  // Call: commas seen so far + 1
    std::size_t position = 0;
};

int precedence(Pending kind) {
    switch (kind) {
        case Pending::Add:
        case Pending::Subtract:
            return 1;
        case Pending::Multiply:
        case Pending::Divide:
            return 2;
        case Pending::Negate:
            return 3;
        default:
            return 0;  // parentheses and calls are never popped by an operator
    }
}

OpCode opCode(Pending kind) {
    switch (kind) {
        case Pending::Negate:
            return OpCode::Negate;
        case Pending::Add:
            return OpCode::Add;
        case Pending::Subtract:
            return OpCode::Subtract;
        case Pending::Multiply:
            return OpCode::Multiply;
        default:
            return OpCode::Divide;
    }
}

std::optional<Pending> binaryOperator(TokenKind kind) {
    switch (kind) {
        case TokenKind::Plus:
            return Pending::Add;
        case TokenKind::Minus:
            return Pending::Subtract;
        case TokenKind::Star:
            return Pending::Multiply;
        case TokenKind::Slash:
            return Pending::Divide;
        default:
            return std::nullopt;
    }
}

class Compiler {
public:
    explicit Compiler(std::string_view text) : scanner_(text) {}

    std::variant<ExpressionProgram, ExpressionError> run();

private:
    // One token in each state; false means failed, error_ says why.
    bool operand(Token& token);
    bool afterOperand(const Token& token);
    bool fail(ExpressionErrorKind kind, std::size_t position) {
        error_ = ExpressionError{kind, position};
        return false;
    }
    std::optional<Token> nextToken();

    // Moves operators of at least the given precedence to the program.
    void reduce(int minimum);
    void emit(const StackEntry& entry) {
        program_.code.push_back(Instruction{opCode(entry.kind), 0, 0, entry.position});
    }
    bool closeCall(const StackEntry& call, std::size_t position);

    ExpressionScanner scanner_;
    ExpressionProgram program_;
    std::vector<StackEntry> stack_;
    ExpressionError error_;
    bool expectOperand_ = true;
    bool unaryAllowed_ = true;  // at the start, after "(" and after ","
    bool done_ = false;
};

std::optional<Token> Compiler::nextToken() {
    auto token = scanner_.next();
    if (!token) {
        error_ = scanner_.error();
    }
    return token;
}

void Compiler::reduce(int minimum) {
    while (!stack_.empty() && precedence(stack_.back().kind) >= minimum &&
           precedence(stack_.back().kind) > 0) {
        emit(stack_.back());
        stack_.pop_back();
    }
}

bool Compiler::operand(Token& token) {
    switch (token.kind) {
        case TokenKind::Number:
            program_.code.push_back(
                Instruction{OpCode::Push, 0, program_.constants.size(), token.position});
            program_.constants.push_back(std::move(*token.number));
            expectOperand_ = false;
            return true;
        case TokenKind::Name: {
            const auto function = findExpressionFunction(token.text);
            if (!function) {
                return fail(ExpressionErrorKind::UnknownName, token.position);
            }
            const auto open = nextToken();
            if (!open) {
                return false;
            }
            if (open->kind != TokenKind::LeftParen) {
                return fail(ExpressionErrorKind::NameWithoutCall, token.position);
            }
            stack_.push_back(
                StackEntry{Pending::Call, static_cast<std::uint8_t>(*function), 1, token.position});
            unaryAllowed_ = true;
            return true;
        }
        case TokenKind::LeftParen:
            stack_.push_back(StackEntry{Pending::Parenthesis, 0, 0, token.position});
            unaryAllowed_ = true;
            return true;
        case TokenKind::Minus:
            if (!unaryAllowed_) {
                return fail(ExpressionErrorKind::MissingOperand, token.position);
            }
            stack_.push_back(StackEntry{Pending::Negate, 0, 0, token.position});
            unaryAllowed_ = false;
            return true;
        case TokenKind::End:
            if (program_.code.empty() && stack_.empty()) {
                return fail(ExpressionErrorKind::Blank, token.position);
            }
            return fail(ExpressionErrorKind::MissingOperand, token.position);
        default:  // an operator, ")" or "," where an operand is due
            return fail(ExpressionErrorKind::MissingOperand, token.position);
    }
}

bool Compiler::closeCall(const StackEntry& call, std::size_t position) {
    const ExpressionFunction& function = expressionFunction(call.function);
    if (call.arguments < function.minArguments || call.arguments > function.maxArguments) {
        return fail(ExpressionErrorKind::WrongArgumentCount, position);
    }
    program_.code.push_back(
        Instruction{OpCode::Call, call.function, call.arguments, call.position});
    return true;
}

bool Compiler::afterOperand(const Token& token) {
    if (const auto binary = binaryOperator(token.kind)) {
        reduce(precedence(*binary));  // left to right within a rank
        stack_.push_back(StackEntry{*binary, 0, 0, token.position});
        expectOperand_ = true;
        unaryAllowed_ = false;
        return true;
    }
    switch (token.kind) {
        case TokenKind::RightParen: {
            reduce(1);
            if (stack_.empty()) {
                return fail(ExpressionErrorKind::UnbalancedParenthesis, token.position);
            }
            const StackEntry open = stack_.back();
            stack_.pop_back();
            return open.kind == Pending::Call ? closeCall(open, token.position) : true;
        }
        case TokenKind::Comma:
            reduce(1);
            if (stack_.empty() || stack_.back().kind != Pending::Call) {
                return fail(ExpressionErrorKind::MisplacedComma, token.position);
            }
            ++stack_.back().arguments;
            expectOperand_ = true;
            unaryAllowed_ = true;
            return true;
        case TokenKind::End:
            reduce(1);
            if (!stack_.empty()) {  // an open parenthesis or call
                return fail(ExpressionErrorKind::UnbalancedParenthesis, stack_.back().position);
            }
            done_ = true;
            return true;
        default:  // a number, a name or "(" where an operator is due
            return fail(ExpressionErrorKind::MissingOperator, token.position);
    }
}

std::variant<ExpressionProgram, ExpressionError> Compiler::run() {
    while (!done_) {
        auto token = nextToken();
        if (!token) {
            return error_;
        }
        if (!(expectOperand_ ? operand(*token) : afterOperand(*token))) {
            return error_;
        }
    }
    return std::move(program_);
}

}  // namespace

std::variant<ExpressionProgram, ExpressionError> compileExpression(std::string_view text) {
    return Compiler(text).run();
}

}  // namespace tax
