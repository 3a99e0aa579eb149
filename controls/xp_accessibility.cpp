// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/xp_accessibility.h"

#include <QAccessible>

#include "controls/frameless_dialog_accessible.h"
#include "controls/uo_button_xp.h"
#include "controls/xp_button_accessible.h"

namespace {

// Asked for each class of an object from the most derived up, before Qt's
// own interfaces for the same class.
QAccessibleInterface* xpAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("uo_button_xp")) {
        if (auto* button = qobject_cast<uo_button_xp*>(object)) {
            return new XpButtonAccessible(button);
        }
    } else if (className == QLatin1String("QDialog")) {
        if (auto* dialog = qobject_cast<QWidget*>(object)) {
            return new FramelessDialogAccessible(dialog);
        }
    }
    return nullptr;
}

}  // namespace

void installXpAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(xpAccessibleFactory);
        return true;
    }();
    static_cast<void>(installed);
}
