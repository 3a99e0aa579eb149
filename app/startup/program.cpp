#include "app/startup/program.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "app/startup/lumo.h"
#include "controls/xp_accessibility.h"
#include "host/gui/dialog_message_boxes.h"
#include "host/gui/xp_look.h"

namespace {

// The icon is a PNG of our own: read by Qt's built-in PNG reader alone,
// without loading every image plugin first to ask whether it knows the
// file better (three or four libraries at every start).
QIcon windowIcon() {
    QImageReader reader(QStringLiteral(":/lumo/lumo.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace

int runProgram(int argc, char* argv[]) {
    // The command line is ignored, the toolkit's own options included.
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication app(toolkitArgc, argv);
    host::applyXpLook(app);
    installXpAccessibility();
    QApplication::setWindowIcon(windowIcon());

    host::DialogMessageBoxes boxes;
    host::ScopedMessageBoxResponder scope(boxes);
    lumo application;
    return application.open(QString());
}
