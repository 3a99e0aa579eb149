// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/gui/environment.h"

#include <QGuiApplication>
#include <QScreen>

namespace host {

Environment environment() {
    Environment env;
    if (qGuiApp != nullptr) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            env.screenWidth = screen->geometry().width();
            env.screenHeight = screen->geometry().height();
        }
    }
    return env;
}

}  // namespace host
