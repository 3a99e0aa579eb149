// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Where a window of the given size (layout units) goes so that it sits in
// the middle of a screen of the given size: half the difference, rounded
// towards minus infinity; a half outside the 16-bit range gives 0.
int f_win_center_offset(int screenUnits, int windowUnits);

// Moves arg_window to the middle of the primary screen.
void f_win_center(QWidget& arg_window);
