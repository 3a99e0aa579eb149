#pragma once

#include <QString>

namespace host {
class Transaction;
}

// Connects sqlca to the data source "lumodata" with automatic commit off;
// 0 on success, -1 on failure (nothing shown, no error text kept).
int gf_connect(host::Transaction& sqlca, const QString& gs_uid, const QString& gs_pwd);
