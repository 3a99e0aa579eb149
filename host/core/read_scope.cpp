// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core/read_scope.h"

#include "host/core/transaction.h"

namespace host {

ReadScope::ReadScope(Transaction& sqlca) : sqlca_(sqlca) { ++sqlca_.openReads_; }

ReadScope::~ReadScope() {
    if (--sqlca_.openReads_ == 0) {
        sqlca_.endReadOnlyWork();
    }
}

}  // namespace host
