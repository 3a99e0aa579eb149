// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/xp_button_accessible.h"

#include "controls/uo_button_xp.h"

XpButtonAccessible::XpButtonAccessible(uo_button_xp* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

uo_button_xp* XpButtonAccessible::button() const { return static_cast<uo_button_xp*>(widget()); }

QString XpButtonAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && button()->accessibleName().isEmpty()) {
        // The caption as drawn: "&" only marks a mnemonic.
        return button()->text().remove(QLatin1Char('&'));
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State XpButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    const xpface::Look look = button()->look();
    s.pressed = look == xpface::Look::Pushed;
    s.hotTracked = look == xpface::Look::Hot;
    s.defaultButton = button()->isDefault();
    return s;
}

QStringList XpButtonAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (button()->isEnabled()) {
        names.prepend(pressAction());
    }
    return names;
}

void XpButtonAccessible::doAction(const QString& actionName) {
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (button()->isEnabled()) {
        // Posted, as a click by mouse or key is: whatever the click opens
        // (a modal window) does not hold up the caller.
        QMetaObject::invokeMethod(button(), &uo_button_xp::triggerClicked, Qt::QueuedConnection);
    }
}

QStringList XpButtonAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) {
        return {QStringLiteral("Space")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
