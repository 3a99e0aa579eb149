#include "host/gui/xp_look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "host/gui/fonts.h"

namespace host {

void applyXpLook(QApplication& app) {
    app.setApplicationDisplayName(QString());
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QPalette palette;
    const QColor face(236, 233, 216);
    palette.setColor(QPalette::Window, face);
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(250, 250, 240));
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(241, 239, 226));
    palette.setColor(QPalette::Mid, QColor(200, 196, 180));
    palette.setColor(QPalette::Dark, QColor(172, 168, 153));
    palette.setColor(QPalette::Shadow, QColor(113, 111, 100));
    palette.setColor(QPalette::Highlight, QColor(49, 106, 197));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(172, 168, 153));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(172, 168, 153));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(172, 168, 153));
    QApplication::setPalette(palette);
    QApplication::setFont(hostFont(9, songTi()));
}

}  // namespace host
