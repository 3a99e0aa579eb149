#include "app/w_window.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>

#include "host/core/units.h"
#include "host/gui/colors.h"

w_window::w_window(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("w_window"));
    setWindowTitle(QStringLiteral("Base Window"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, host::colorFromCode(host::colorcode::kButtonFace));
    setPalette(palette);
    setAutoFillBackground(true);
    setLayoutSize(kWidthUnits, kHeightUnits, true);
}

w_window::~w_window() = default;

void w_window::setLayoutSize(int widthUnits, int heightUnits, bool resizable) {
    const QSize client(host::unitsToPixelsX(widthUnits) - 2 * host::kWindowBorderPixels,
                       host::unitsToPixelsY(heightUnits) - 2 * host::kWindowBorderPixels -
                           host::kWindowCaptionPixels);
    if (resizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(client);
    } else {
        setFixedSize(client);
    }
}

void w_window::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (centred_ || event->spontaneous()) {
        return;
    }
    centred_ = true;
    // Centred on the screen, not over the opener as a dialog would be.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}
