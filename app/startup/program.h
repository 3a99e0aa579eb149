// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The whole program as main() runs it once --help and --version are
// answered: the toolkit (told nothing of the command line), the XP look and
// its accessibility, the window icon, the real message boxes and the
// application object's start-up. Returns the exit status.
int runProgram(int argc, char* argv[]);
