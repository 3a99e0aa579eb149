// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/gui/font_smoothing.h"

#include <QGuiApplication>

namespace host {

QFont::StyleStrategy songTiStyleStrategy(qreal devicePixelRatio) {
    return qFuzzyCompare(devicePixelRatio, 1.0) ? QFont::NoAntialias : QFont::PreferDefault;
}

qreal windowPixelRatio() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app != nullptr ? app->devicePixelRatio() : 1.0;
}

}  // namespace host
