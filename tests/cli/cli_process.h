// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <vector>

#include "tests/support/core/odbc_sandbox.h"

namespace lumo_test {

// One run of the real program as a process.
struct CommandRun {
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

// The test's environment without any display: no DISPLAY, no
// WAYLAND_DISPLAY, no QT_QPA_PLATFORM, so that a widget or a GUI
// application object would end the program.
QProcessEnvironment withoutAnyDisplay();

// Runs the program (the build's, not the launcher) with the arguments in
// folder, on no display.
CommandRun runProgram(const QStringList& arguments, const QString& folder,
                      const QProcessEnvironment& environment = withoutAnyDisplay());
// The same with another file of the program (a copy of the build's).
CommandRun runProgramFile(const QString& program, const QStringList& arguments,
                          const QString& folder,
                          const QProcessEnvironment& environment = withoutAnyDisplay());

// A CSV text as Python's csv module reads it; fails the test when it cannot.
std::vector<QStringList> csvRows(const QString& text);

// The current monthly scale as its own figures (the law as amended in 2018,
// in force from 2019): seven brackets from 3% to 45% with their quick
// deductions, threshold 5000 on every row.
std::vector<TaxRow> monthlyScale();

// A sandbox on a database holding the rows, and a command run in it.
class CommandSandbox {
public:
    explicit CommandSandbox(const std::vector<TaxRow>& rows = monthlyScale());

    CommandRun run(const QStringList& arguments) const;
    OdbcSandbox& sandbox() { return sandbox_; }

private:
    OdbcSandbox sandbox_;
};

}  // namespace lumo_test
