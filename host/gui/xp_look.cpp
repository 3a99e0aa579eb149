// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/gui/xp_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "host/gui/colors.h"
#include "host/gui/fonts.h"

namespace host {

void applyXpLook(QApplication& app) {
    app.setApplicationDisplayName(QString());
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QPalette palette;
    const QColor face = xpSystemColor(kColorButtonFace);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(250, 250, 240));
    palette.setColor(QPalette::Light, xpSystemColor(kColorButtonHighlight));
    palette.setColor(QPalette::Midlight, xpSystemColor(kColor3dLight));
    palette.setColor(QPalette::Mid, QColor(200, 196, 180));
    palette.setColor(QPalette::Dark, xpSystemColor(kColorButtonShadow));
    palette.setColor(QPalette::Shadow, xpSystemColor(kColor3dDarkShadow));
    palette.setColor(QPalette::Highlight, xpSystemColor(kColorHighlight));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, xpSystemColor(kColorInfoBackground));
    palette.setColor(QPalette::ToolTipText, xpSystemColor(kColorInfoText));
    const QColor grey = xpSystemColor(kColorGrayText);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
    QApplication::setPalette(palette);
    QApplication::setFont(hostFont(9, songTi()));
}

}  // namespace host
