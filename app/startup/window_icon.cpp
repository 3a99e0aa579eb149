// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup/window_icon.h"

#include <QImageReader>
#include <QPixmap>

QIcon programWindowIcon() {
    QIcon icon;
    // Each a PNG of our own: read by Qt's built-in PNG reader alone, without
    // loading every image plugin first to ask whether it knows the file
    // better (three or four libraries at every start). Only small pictures
    // are decoded at start; a large one would cost a millisecond and more.
    for (const int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/lumo/lumo-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
