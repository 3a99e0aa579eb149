// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every benchmark program that has none of its own.
#include "bench/support/run_benchmarks.h"

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
