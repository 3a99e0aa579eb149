// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "cli/command.h"

namespace cli {

// lumo bonus --net EXPR [--year YYYY]: the smallest annual bonus, taken
// alone, that leaves at least EXPR after its tax, as the annual view's
// 税后反推 finds it: the net wanted, the bonus, its tax, what it leaves and
// the dead zone that keeps a smaller bonus from reaching it. Refuses with
// 1 for a net that is no amount or below 0, 2 where no bonus the table
// holds leaves that much (the nearest said).
int bonusForNet(const QString& net, const Invocation& invocation, CommandContext& context);

}  // namespace cli
