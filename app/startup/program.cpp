// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup/program.h"

#include <QApplication>

#include "app/startup/lumo.h"
#include "app/startup/window_icon.h"
#include "controls/xp_accessibility.h"
#include "host/gui/dialog_message_boxes.h"
#include "host/gui/xp_look.h"

int runProgram(int argc, char* argv[]) {
    // The command line is ignored, the toolkit's own options included.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication app(toolkitArgc, argv);
    host::applyXpLook(app);
    installXpAccessibility();
    QApplication::setWindowIcon(programWindowIcon());

    host::DialogMessageBoxes boxes;
    host::ScopedMessageBoxResponder scope(boxes);
    lumo application;
    return application.open(QString());
}
