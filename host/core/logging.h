// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

namespace host {

// The program's one logging category ("lumo"). Failures that the user does
// not see in a message box (a data-source write that failed, a connection
// that was lost) go here, so that they reach standard error instead of
// vanishing. Secrets never go here.
Q_DECLARE_LOGGING_CATEGORY(lumoLog)

}  // namespace host
