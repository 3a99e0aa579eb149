// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Finding the SQLite ODBC driver the way the driver manager does, for each
// form of its odbcinst.ini entry: a file with its folder, a bare name in
// the architecture's driver folder, a bare name the dynamic loader has to
// find; against the whole registration of the data source that does it at
// every start.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/f_regodbc.h"
#include "host/core/odbc_data_source.h"
#include "host/core/odbc_driver_library.h"

namespace {

// The driver as this machine's odbcinst.ini names it, as a full path.
QString installedDriver() {
    static const QString path = host::findDriverLibrary(
        host::installedDriverAttribute(QStringLiteral("SQLite3"), QStringLiteral("Driver")));
    return path;
}

QString bareName() { return QStringLiteral("libsqlite3odbc.so"); }

// unixODBC's own library stands for a driver on the loader's path: it is
// loaded, looked at and unloaded on every lookup.
QString onTheLoadersPath() { return QStringLiteral("libodbc.so.2"); }

void BM_FindDriver(benchmark::State& state, QString (*entry)()) {
    const QString named = entry();
    if (host::findDriverLibrary(named).isEmpty()) {
        state.SkipWithError("no such driver on this machine");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(host::findDriverLibrary(named));
    }
}
BENCHMARK_CAPTURE(BM_FindDriver, NamedWithItsFolder, &installedDriver);
BENCHMARK_CAPTURE(BM_FindDriver, NamedBareInTheArchitectureFolder, &bareName);
BENCHMARK_CAPTURE(BM_FindDriver, NamedBareFoundByTheLoader, &onTheLoadersPath);

// f_regodbc as at every start, into a data-source file of its own.
void BM_RegisterTheDataSource(benchmark::State& state) {
    QTemporaryDir dir;
    qputenv("ODBCINI", QFile::encodeName(dir.path() + QStringLiteral("/odbc.ini")));
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_regodbc(dir.path()));
    }
}
BENCHMARK(BM_RegisterTheDataSource);

}  // namespace

BENCHMARK_MAIN();
