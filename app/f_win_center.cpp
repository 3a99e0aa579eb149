// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/f_win_center.h"

#include <QWidget>
#include <cmath>
#include <cstdint>

#include "host/core/units.h"
#include "host/gui/environment.h"

int f_win_center_offset(int screenUnits, int windowUnits) {
    const std::int64_t difference = std::int64_t{screenUnits} - windowUnits;
    const double half = std::floor(static_cast<double>(difference) * 0.5);
    if (half < -32768.0 || half > 32767.0) {
        return 0;
    }
    return static_cast<int>(half);
}

void f_win_center(QWidget& arg_window) {
    const host::Environment env = host::environment();
    const int hpbu = host::pixelsToUnitsX(env.screenWidth);
    const int vpbu = host::pixelsToUnitsY(env.screenHeight);
    // The layout sizes of a window include its frame.
    const QRect frame = arg_window.frameGeometry();
    const int x = f_win_center_offset(hpbu, host::pixelsToUnitsX(frame.width()));
    const int y = f_win_center_offset(vpbu, host::pixelsToUnitsY(frame.height()));
    arg_window.move(host::unitsToPixelsX(x), host::unitsToPixelsY(y));
}
