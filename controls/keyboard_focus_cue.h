// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Whether a widget's keyboard focus came from the keyboard: Tab, Backtab,
// an arrow key or a shortcut. As on the desktop the program imitates,
// keyboard cues show only once the keyboard is used; a mouse press on the
// widget hides them again. Losing the focus to another window keeps the
// cue for when the window is active again. Watches the widget's events;
// the widget owns it.
class KeyboardFocusCue : public QObject {
public:
    explicit KeyboardFocusCue(QWidget* widget);

    // The widget has the focus and it came from the keyboard.
    [[nodiscard]] bool shown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* widget_;
    bool byKeyboard_ = false;
};
