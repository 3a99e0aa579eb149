#include <QApplication>
#include <QDialog>

#include "host/gui/xp_look.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    host::applyXpLook(app);
    QDialog placeholder;
    placeholder.setWindowTitle(QStringLiteral("2011最新Quorvel"));
    placeholder.exec();
    return 0;
}
