// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cstdio>

#include "app/startup/command_line.h"
#include "app/startup/program.h"

int main(int argc, char* argv[]) {
    // Answered before the toolkit starts, so that they need no display.
    if (const std::optional<QByteArray> answer = commandLineAnswer(argc, argv)) {
        std::fwrite(answer->constData(), 1, static_cast<std::size_t>(answer->size()), stdout);
        return 0;
    }
    return runProgram(argc, argv);
}
