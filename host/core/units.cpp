// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core/units.h"

#include <cmath>

namespace host {

int unitsToPixelsX(int units) { return static_cast<int>(std::lround(units * 7.0 / 32.0)); }
int unitsToPixelsY(int units) { return static_cast<int>(std::lround(units / 4.0)); }
int pixelsToUnitsX(int pixels) { return static_cast<int>(std::lround(pixels * 32.0 / 7.0)); }
int pixelsToUnitsY(int pixels) { return pixels * 4; }

}  // namespace host
