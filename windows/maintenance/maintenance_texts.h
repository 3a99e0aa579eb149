#pragma once

#include <QString>

// Texts that more than one part of the maintenance window shows.
namespace maintenance_texts {

// Title of the window's questions, results and refusals.
inline QString promptTitle() { return QStringLiteral("提示"); }

}  // namespace maintenance_texts
