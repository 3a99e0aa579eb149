#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/startup/command_line.h"
#include "app/startup/lumo.h"
#include "controls/xp_accessibility.h"
#include "host/gui/dialog_message_boxes.h"
#include "host/gui/xp_look.h"

int main(int argc, char* argv[]) {
    // Answered before the toolkit starts, so that they need no display.
    if (const std::optional<QByteArray> answer = commandLineAnswer(argc, argv)) {
        std::fwrite(answer->constData(), 1, static_cast<std::size_t>(answer->size()), stdout);
        return 0;
    }
    // The command line is ignored, the toolkit's own options included.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication app(toolkitArgc, argv);
    host::applyXpLook(app);
    installXpAccessibility();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lumo/lumo.png")));

    host::DialogMessageBoxes boxes;
    host::ScopedMessageBoxResponder scope(boxes);
    lumo application;
    return application.open(QString());
}
