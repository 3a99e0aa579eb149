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

void BM_DriverNamedWithItsFolder(benchmark::State& state) {
    const QString entry = installedDriver();
    if (entry.isEmpty()) {
        state.SkipWithError("no SQLite ODBC driver installed");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(host::findDriverLibrary(entry));
    }
}
BENCHMARK(BM_DriverNamedWithItsFolder);

void BM_DriverNamedBareInTheArchitectureFolder(benchmark::State& state) {
    const QString entry = QStringLiteral("libsqlite3odbc.so");
    if (host::findDriverLibrary(entry).isEmpty()) {
        state.SkipWithError("no SQLite ODBC driver in the architecture's folder");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(host::findDriverLibrary(entry));
    }
}
BENCHMARK(BM_DriverNamedBareInTheArchitectureFolder);

// unixODBC's own library stands for a driver on the loader's path: it is
// loaded, looked at and unloaded on every lookup.
void BM_DriverNamedBareFoundByTheLoader(benchmark::State& state) {
    const QString entry = QStringLiteral("libodbc.so.2");
    if (host::findDriverLibrary(entry).isEmpty()) {
        state.SkipWithError("libodbc.so.2 is not on the loader's path");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(host::findDriverLibrary(entry));
    }
}
BENCHMARK(BM_DriverNamedBareFoundByTheLoader);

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
