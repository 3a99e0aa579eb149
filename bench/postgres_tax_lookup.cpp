// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// One tax lookup (f_get_sds_parm on the shipped scale) through psqlODBC on
// a shared table in a PostgreSQL server, against the same lookup through
// the SQLite ODBC driver on the embedded database, in the same run and the
// same process: the same connection layer and tax functions, only the
// driver and the database beneath differ. The server is one of the
// benchmark's own (tests/postgres/postgres_server.sh), reached through its
// Unix socket; both data sources live in one private odbc.ini.
//
//   bench_postgres_tax_lookup --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <memory>

#include "app/f_regodbc.h"
#include "app/gf_connect.h"
#include "host/core/transaction.h"
#include "tax/income_tax.h"
#include "tests/support/core/postgres_sandbox.h"
#include "tests/support/core/postgres_server.h"

namespace {

const tax::Decimal kAmount = *tax::Decimal::parse("20000");
const tax::Decimal kThreshold = *tax::Decimal::parse("5000");

// The server, its database and data source, and beside them the program's
// own data source on a copy of the shipped file; both connected.
class World {
public:
    World() : server_(lumo_test::PostgresServer::startOwn()), office_(server_.get()) {
        if (!office_.startShipped()) {
            return;
        }
        lumo_test::OdbcSandbox& folder = office_.folder();
        folder.copyShippedDatabase();
        f_regodbc(folder.appPath());
        gf_connect(embedded_, lumo_test::defaultUserId(), lumo_test::defaultPassword(),
                   QStringLiteral("lumodata"));
    }
    ~World() { embedded_.disconnect(); }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    host::Transaction* connection(bool server) {
        host::Transaction& sqlca = server ? office_.sqlca() : embedded_;
        return sqlca.isConnected() ? &sqlca : nullptr;
    }

private:
    std::unique_ptr<lumo_test::PostgresServer> server_;
    lumo_test::PostgresSandbox office_;
    host::Transaction embedded_;
};

// Made by main before the benchmarks run, gone before the application
// object.
World* theWorld = nullptr;

void BM_TaxLookup(benchmark::State& state) {
    const bool server = state.range(0) == 1;
    state.SetLabel(server ? "psqlODBC, PostgreSQL" : "SQLite ODBC driver, lumodata.dll");
    host::Transaction* sqlca = theWorld->connection(server);
    if (sqlca == nullptr) {
        state.SkipWithError("no connection");
        return;
    }
    if (f_get_sds_parm(*sqlca, kAmount, kThreshold) != QStringLiteral("1590")) {
        state.SkipWithError("the lookup gives another tax");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_get_sds_parm(*sqlca, kAmount, kThreshold));
    }
}
BENCHMARK(BM_TaxLookup)->ArgName("server")->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        World world;
        theWorld = &world;
        benchmark::RunSpecifiedBenchmarks();
        theWorld = nullptr;
    }
    lumo_test::removeOwnDriverLogs();
    benchmark::Shutdown();
    return 0;
}
