// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace host {

// Gives the application the XP-era look the windows are laid out for: the
// Fusion style with the Luna palette (button face 236,233,216) and 9-point
// "宋体" as the common font.
void applyXpLook(QApplication& app);

}  // namespace host
