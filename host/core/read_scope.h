// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace host {

class Transaction;

// A read. With automatic commit off, what a read fetched stays locked until
// its transaction ends; while any read of a connection is open they share
// one transaction, and when the last one closes and nothing was written the
// transaction ends with it, so that no lock outlives the read and another
// program can save meanwhile. Every Cursor holds one while it is open; a
// caller that reads through several cursors in a row may hold one around
// them.
class ReadScope {
public:
    explicit ReadScope(Transaction& sqlca);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    Transaction& sqlca_;
};

}  // namespace host
