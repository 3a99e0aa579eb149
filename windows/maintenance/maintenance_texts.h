#pragma once

#include <QString>

#include "host/core/message_box.h"

// Texts that more than one part of the maintenance window shows.
namespace maintenance_texts {

// Title of the window's questions, results and refusals.
inline QString promptTitle() { return host::promptTitle(); }

}  // namespace maintenance_texts
