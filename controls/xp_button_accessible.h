// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class uo_button_xp;

// The XP button as assistive technology sees it: a push button named by
// its caption, with a Press action that clicks it, and its pressed,
// focused and default states.
class XpButtonAccessible : public QAccessibleWidget {
public:
    explicit XpButtonAccessible(uo_button_xp* button);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    [[nodiscard]] uo_button_xp* button() const;
};
