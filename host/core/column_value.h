// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace host {

// One fetched column: its value as the database's text, or no value (null).
using ColumnValue = std::optional<QString>;

}  // namespace host
