// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/command.h"

// The subcommands, each described and run in a file of its own here.
namespace cli {

extern const CommandSpec taxCommand;         // lumo tax EXPR
extern const CommandSpec yearCommand;        // lumo year --income EXPR ...
extern const CommandSpec bonusCommand;       // lumo bonus EXPR | --net EXPR
extern const CommandSpec rulesCommand;       // lumo rules [KIND]
extern const CommandSpec grossCommand;       // lumo gross --net EXPR ...
extern const CommandSpec splitCommand;       // lumo split --total EXPR ...
extern const CommandSpec payrollCommand;     // lumo payroll import|run|close|reopen|show|export
extern const CommandSpec settlementCommand;  // lumo settlement FILE
extern const CommandSpec labourCommand;      // lumo labour EXPR

}  // namespace cli
