#pragma once

#include <QString>

#include "tax/decimal.h"

namespace host {
class Transaction;
}

// The monthly income tax on an amount, as the text of its value: the
// bracket of gz_sdssl holding (amount - threshold) gives the formula that
// the evaluator works out. "0" when no tax is due or no bracket covers
// the amount (the latter after a message to the user).
QString f_get_sds_parm(host::Transaction& sqlca, const tax::Decimal& ll_je,
                       const tax::Decimal& lc_js);

// The same with the threshold taken from each row's js.
QString f_get_sds(host::Transaction& sqlca, const tax::Decimal& ll_je);
