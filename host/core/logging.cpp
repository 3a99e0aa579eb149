// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core/logging.h"

namespace host {

Q_LOGGING_CATEGORY(lumoLog, "lumo")

}  // namespace host
