// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "host/core/save_scope.h"
#include "host/core/transaction.h"
#include "windows/maintenance/row_buffer.h"

namespace postgres_test {

// The grid's rows with their database errors recorded instead of shown,
// saved the way the window saves them.
class RecordedBuffer {
public:
    RecordedBuffer() {
        rows.setDbErrorHandler([this](const DbError& error) {
            errors.push_back(error);
            return -1;
        });
    }
    RecordedBuffer(const RecordedBuffer&) = delete;
    RecordedBuffer& operator=(const RecordedBuffer&) = delete;

    // Sends the pending changes; COMMIT and marked saved (1), or ROLLBACK
    // with everything still pending (-1).
    int save(host::Transaction& sqlca) {
        host::SaveScope scope(sqlca);
        if (rows.update(scope) == 1 && scope.commit() == 0) {
            rows.resetUpdate();
            return 1;
        }
        scope.rollback();
        return -1;
    }

    RowBuffer rows;
    std::vector<DbError> errors;
};

}  // namespace postgres_test
