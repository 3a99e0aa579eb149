// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/maintenance/grid_font.h"

#include "host/gui/fonts.h"

QFont gridFont() {
    static const QFont font = host::hostFont(9, host::arial(), host::kCharsetAnsi);
    return font;
}
