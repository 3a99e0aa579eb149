// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QString>
#include <QTimer>

#include "app/startup/lumo.h"
#include "tests/support/gui/when_modal.h"
#include "windows/calculator/w_gz_lumo.h"

namespace lumo_test {

// What the program's start showed: open()'s result and, when the
// calculator window came up, its title and threshold field (then it was
// closed, as the user would).
struct CalculatorAtStart {
    int status = -1;
    QString title;
    QString threshold;
};

inline CalculatorAtStart startUntilTheCalculatorIsShown(lumo& application) {
    CalculatorAtStart seen;
    QTimer timer;
    whenModal<w_gz_lumo>(timer, [&seen](w_gz_lumo* window) {
        seen.title = window->windowTitle();
        seen.threshold =
            window->findChild<QLineEdit*>(QStringLiteral("em_1"), Qt::FindDirectChildrenOnly)
                ->text();
        window->close();
    });
    seen.status = application.open(QString());
    return seen;
}

}  // namespace lumo_test
