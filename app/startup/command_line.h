// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <optional>

// What the program prints when asked what it is: `lumo --help` or
// `lumo --version` (the first of them on the command line), as UTF-8.
// Nothing for any other command line, which the program ignores.
std::optional<QByteArray> commandLineAnswer(int argc, const char* const* argv);
