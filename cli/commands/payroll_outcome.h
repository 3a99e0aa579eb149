// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "cli/command.h"
#include "payroll/month_ledger.h"

namespace cli {

// A payroll step's outcome on the command line: done prints what it did on
// standard output; a rule not maintained or a database fault refuses with
// 2, anything refused with 1 (an empty message: the step has told it on
// standard error already).
int toldOutcome(const payroll::Outcome& outcome, const QString& done, CommandContext& context);

}  // namespace cli
