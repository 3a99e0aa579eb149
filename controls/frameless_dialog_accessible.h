// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

// A dialog as assistive technology sees it, less the XP edit masks that
// only frame another field: an edit mask whose field takes no focus (the
// calculator's uo_2 and uo_3) would otherwise show as a second field of
// the same name. Otherwise what Qt shows for any dialog.
class FramelessDialogAccessible : public QAccessibleWidget {
public:
    explicit FramelessDialogAccessible(QWidget* dialog);

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // A framing edit mask.
    static bool isFrameOnly(const QWidget* widget);

private:
    [[nodiscard]] QList<QWidget*> shownChildren() const;
};
