// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTimer>

namespace lumo_test {

// Runs action on the modal window of type T once it is up, from the timer
// (which the caller keeps alive until then): for a window whose exec()
// the code under test calls.
template <typename T, typename F>
void whenModal(QTimer& timer, F action) {
    QObject::connect(&timer, &QTimer::timeout, &timer, [&timer, action] {
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer.stop();
            action(modal);
        }
    });
    timer.start(10);
}

}  // namespace lumo_test
