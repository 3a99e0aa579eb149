// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/commands/payroll_outcome.h"

#include "cli/console.h"

namespace cli {

int toldOutcome(const payroll::Outcome& outcome, const QString& done, CommandContext& context) {
    using Kind = payroll::Outcome::Kind;
    switch (outcome.kind) {
        case Kind::Done:
            context.console.print(done + u'\n');
            return kExitDone;
        case Kind::NotMaintained:
        case Kind::Failed:
            return context.refuse(dataRefusal(outcome.message));
        case Kind::Refused:
        case Kind::NeedsConfirmation:
        case Kind::Held:
            break;
    }
    if (outcome.message.isEmpty()) {
        return kExitInput;
    }
    return context.refuse(inputRefusal(outcome.message));
}

}  // namespace cli
