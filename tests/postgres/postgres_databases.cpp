// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/postgres/postgres_databases.h"

#include <gtest/gtest.h>

namespace postgres_test {
namespace {

// Either sandbox behind the one interface.
template <typename Sandbox>
class SandboxDatabase final : public Database {
public:
    template <typename... Arguments>
    explicit SandboxDatabase(Arguments... arguments) : sandbox_(arguments...) {}
    bool start(const std::vector<lumo_test::TaxRow>& rows) override {
        return rows.empty() ? sandbox_.startShipped() : sandbox_.start(rows);
    }
    host::Transaction& sqlca() override { return sandbox_.sqlca(); }
    int connect(host::Transaction& transaction) override { return sandbox_.connect(transaction); }
    [[nodiscard]] std::vector<lumo_test::TaxRow> storedRows() const override {
        return sandbox_.storedRows();
    }
    void exec(const std::string& sql) const override { sandbox_.exec(sql); }

private:
    Sandbox sandbox_;
};

// The tests' own logs of psqlODBC go with them.
class DriverLogCleanup final : public ::testing::Environment {
public:
    void TearDown() override { lumo_test::removeOwnDriverLogs(); }
};

[[maybe_unused]] ::testing::Environment* const kDriverLogCleanup =
    ::testing::AddGlobalTestEnvironment(new DriverLogCleanup);

}  // namespace

lumo_test::PostgresServer* sharedServer() {
    static const std::unique_ptr<lumo_test::PostgresServer> server =
        lumo_test::PostgresServer::shared(QStringLiteral(LUMO_POSTGRES_STATE));
    if (!server) {
        ADD_FAILURE() << "the suite's PostgreSQL server is not running";
    }
    return server.get();
}

std::unique_ptr<Database> makeDatabase(Product product) {
    if (product == Product::SQLite) {
        return std::make_unique<SandboxDatabase<lumo_test::OdbcSandbox>>();
    }
    lumo_test::PostgresServer* server = sharedServer();
    if (server == nullptr) {
        return nullptr;
    }
    return std::make_unique<SandboxDatabase<lumo_test::PostgresSandbox>>(server);
}

std::string productName(Product product) {
    return product == Product::SQLite ? "SQLite" : "PostgreSQL";
}

}  // namespace postgres_test
