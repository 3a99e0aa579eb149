// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "host/core/message_box.h"

// Texts that more than one part of the maintenance window shows.
namespace maintenance_texts {

// Title of the window's questions, results and refusals.
inline QString promptTitle() { return host::promptTitle(); }

// The unit beside the base here and beside the calculator's threshold.
inline QString yuanUnit() { return QStringLiteral("元"); }

}  // namespace maintenance_texts
