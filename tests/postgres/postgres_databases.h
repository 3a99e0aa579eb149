// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/transaction.h"
#include "tests/support/core/odbc_sandbox.h"
#include "tests/support/core/postgres_sandbox.h"
#include "tests/support/core/postgres_server.h"

namespace postgres_test {

// The suite's shared server (the CTest fixture's); null, after a test
// failure, when it is not running.
lumo_test::PostgresServer* sharedServer();

// A sandbox on the shared server, for fixtures that make their own.
class OfficeSandbox : public lumo_test::PostgresSandbox {
public:
    OfficeSandbox() : PostgresSandbox(sharedServer()) {}
};

// The same test on either database the program works with: the embedded
// SQLite file through the SQLite ODBC driver, and a shared table on the
// PostgreSQL server through psqlODBC.
enum class Product { SQLite, PostgreSQL };

class Database {
public:
    virtual ~Database() = default;
    // Connects sqlca() to a table holding these rows (none: the shipped
    // table); true when connected.
    virtual bool start(const std::vector<lumo_test::TaxRow>& rows) = 0;
    virtual host::Transaction& sqlca() = 0;
    // Another program's connection to the same table.
    virtual int connect(host::Transaction& transaction) = 0;
    // Straight to the table, beside the program.
    [[nodiscard]] virtual std::vector<lumo_test::TaxRow> storedRows() const = 0;
    virtual void exec(const std::string& sql) const = 0;
};

// Null, after a test failure, when the product's server is not running.
std::unique_ptr<Database> makeDatabase(Product product);

std::string productName(Product product);

}  // namespace postgres_test
