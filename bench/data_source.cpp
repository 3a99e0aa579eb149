// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Registering the data source at start-up: f_regodbc on a data-source
// file that already holds the right section (the usual start, nothing to
// write) and on one whose section points elsewhere (a write is needed).
// The file carries a few other data sources, as a user's file would.
// Compared with reading the file whole.
//
//   bench_data_source --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "app/f_regodbc.h"

namespace {

// A user's own file: comments, CRLF lines and three other data sources.
QByteArray usersFile() {
    QByteArray text =
        "; my data sources\r\n"
        "[ODBC Data Sources]\r\n"
        "accounts=PostgreSQL Unicode\r\n"
        "stock=SQLite3 ODBC Driver\r\n"
        "archive=SQLite3 ODBC Driver\r\n"
        "\r\n";
    for (const char* name : {"accounts", "stock", "archive"}) {
        text += QByteArray("[") + name + "]\r\nDriver=/usr/lib/x86_64-linux-gnu/odbc/" + name +
                ".so\r\nDatabase=/srv/" + name + ".db\r\nDescription=" + QByteArray(200, 'x') +
                "\r\n\r\n";
    }
    return text;
}

// A folder of its own with the user's file as ODBCINI.
struct DataSourceFolder {
    DataSourceFolder() {
        file = dir.path() + QStringLiteral("/odbc.ini");
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write(usersFile());
        out.close();
        qputenv("ODBCINI", QFile::encodeName(file));
    }
    QTemporaryDir dir;
    QString file;
};

void BM_RegisterWithNothingToWrite(benchmark::State& state) {
    DataSourceFolder folder;
    f_regodbc(folder.dir.path());
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_regodbc(folder.dir.path()));
    }
}
BENCHMARK(BM_RegisterWithNothingToWrite)->Unit(benchmark::kMicrosecond);

void BM_RegisterPointingBack(benchmark::State& state) {
    DataSourceFolder folder;
    const std::array<QString, 2> places = {folder.dir.path(),
                                           folder.dir.path() + QStringLiteral("/b")};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f_regodbc(places[i++ % places.size()]));
    }
}
BENCHMARK(BM_RegisterPointingBack)->Unit(benchmark::kMicrosecond);

// The floor: reading the file whole, as any look at it must.
void BM_ReadTheFileWhole(benchmark::State& state) {
    DataSourceFolder folder;
    f_regodbc(folder.dir.path());
    for (auto _ : state) {
        QFile in(folder.file);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
    }
}
BENCHMARK(BM_ReadTheFileWhole)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
