// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/frameless_dialog_accessible.h"

#include <QFocusFrame>
#include <QMenu>

#include "controls/uo_xp_editmask.h"

FramelessDialogAccessible::FramelessDialogAccessible(QWidget* dialog)
    : QAccessibleWidget(dialog, QAccessible::Dialog) {}

bool FramelessDialogAccessible::isFrameOnly(const QWidget* widget) {
    const auto* mask = qobject_cast<const uo_xp_editmask*>(widget);
    return mask != nullptr && mask->focusProxy() != nullptr &&
           mask->focusProxy()->focusPolicy() == Qt::NoFocus;
}

QList<QWidget*> FramelessDialogAccessible::shownChildren() const {
    // The children Qt shows for a widget, less the frames.
    QList<QWidget*> shown;
    for (QObject* child : widget()->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w != nullptr && !w->isWindow() && qobject_cast<QFocusFrame*>(w) == nullptr &&
            qobject_cast<QMenu*>(w) == nullptr && !isFrameOnly(w)) {
            shown.append(w);
        }
    }
    return shown;
}

int FramelessDialogAccessible::childCount() const {
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface* FramelessDialogAccessible::child(int index) const {
    const QList<QWidget*> shown = shownChildren();
    if (index < 0 || index >= shown.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int FramelessDialogAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) {
        return -1;
    }
    return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}
