#pragma once

#include <QString>
#include <optional>

namespace host {

// One fetched column: its value as the database's text, or no value (null).
using ColumnValue = std::optional<QString>;

}  // namespace host
