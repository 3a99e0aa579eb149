// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Runs the registered benchmarks inside a QApplication with the program's
// look, on the offscreen platform unless the caller names another; the
// exit status of a benchmark program.
int runBenchmarks(int argc, char** argv);
