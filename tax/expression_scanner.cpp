#include "tax/expression_scanner.h"

namespace tax {

bool ExpressionScanner::fail(ExpressionErrorKind kind, std::size_t position) {
    error_ = ExpressionError{kind, position};
    return false;
}

}  // namespace tax
