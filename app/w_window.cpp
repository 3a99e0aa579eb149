// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/w_window.h"

#include "host/gui/colors.h"

w_window::w_window(QWidget* parent) : QDialog(parent), frame_(*this) {
    setObjectName(QStringLiteral("w_window"));
    setWindowTitle(QStringLiteral("Base Window"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    frame_.setBackground(host::colorcode::kButtonFace);
    setLayoutSize(kWidthUnits, kHeightUnits, true);
}

w_window::~w_window() = default;

void w_window::setLayoutSize(int widthUnits, int heightUnits, bool resizable) {
    frame_.setLayoutSize(widthUnits, heightUnits, resizable);
}
