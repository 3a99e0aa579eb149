// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace host {

// What the original runtime reported about the machine it ran on.
struct Environment {
    QString osFamily = QStringLiteral("NT");  // "98" only on the Windows 9x family
    int runtimeMajorVersion = 9;
    int screenWidth = 0;   // pixels
    int screenHeight = 0;  // pixels
};

// Reads the primary screen's size; the rest is fixed on this platform.
Environment environment();

}  // namespace host
