// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/keyboard_focus_cue.h"

#include <QFocusEvent>
#include <QWidget>

KeyboardFocusCue::KeyboardFocusCue(QWidget* widget) : QObject(widget), widget_(widget) {
    widget->installEventFilter(this);
}

bool KeyboardFocusCue::shown() const { return byKeyboard_ && widget_->hasFocus(); }

bool KeyboardFocusCue::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
            switch (static_cast<QFocusEvent*>(event)->reason()) {
                case Qt::TabFocusReason:
                case Qt::BacktabFocusReason:
                case Qt::ShortcutFocusReason:
                    byKeyboard_ = true;
                    break;
                case Qt::MouseFocusReason:
                    byKeyboard_ = false;
                    break;
                default:  // the focus given back, e.g. to a window active again
                    break;
            }
            break;
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                byKeyboard_ = false;
            }
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            byKeyboard_ = false;
            break;
        default:
            break;
    }
    return false;
}
