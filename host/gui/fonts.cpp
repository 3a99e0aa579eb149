// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/gui/fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include "host/gui/font_smoothing.h"

namespace {

// The faces that stand in for SimSun ("宋体"), best first. AR PL UMing
// first: like SimSun it is a Song face with half-width Latin and a line one
// em high, so captions and labels fit the sizes the layouts give. Noto's
// lines are 1.45 em, its Latin wider.
QStringList songTiStandIns() {
    return {QStringLiteral("SimSun"), QStringLiteral("NSimSun"), QStringLiteral("AR PL UMing CN"),
            QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
}

// The stand-ins that are installed, in their order. Every family that is
// not costs the toolkit a search of all the fonts when it comes to it in a
// list (a millisecond or more at start), to find what it would have found
// next in the list anyway. Without a running GUI nothing can be known: all
// of them, as they stand.
QStringList installedOnly(const QStringList& standIns) {
    if (qGuiApp == nullptr) {
        return standIns;
    }
    const QStringList installed = QFontDatabase::families();
    QStringList found;
    for (const QString& family : standIns) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            found << family;
        }
    }
    return found;
}

}  // namespace

namespace host {

QFont hostFont(int points, const QString& face, int charset, int weight) {
    QFont font;
    QStringList families{face};
    if (face == songTi()) {
        families << installedOnly(songTiStandIns());
    } else if (charset == kCharsetGb2312) {
        families << installedOnly(
            {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC")});
    } else {
        families << installedOnly(
            {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        // Chinese text in an ANSI face is drawn in SimSun, as Windows links
        // its Latin faces to SimSun for the glyphs they lack; so here too,
        // through SimSun's stand-ins.
        families << installedOnly(songTiStandIns());
    }
    font.setFamilies(families);
    font.setPointSize(points);
    font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    // SimSun shows its small sizes as crisp bitmaps, not smoothed, where
    // pixels are as large as on the screens it was made for.
    font.setStyleStrategy(face == songTi() ? songTiStyleStrategy(windowPixelRatio())
                                           : QFont::PreferDefault);
    return font;
}

QFont chineseTextFont(int points, const QString& face, int charset) {
    QFont font = hostFont(points, face, charset);
    QStringList families{face};
    families << installedOnly(songTiStandIns());
    font.setFamilies(families);
    font.setStyleStrategy(songTiStyleStrategy(windowPixelRatio()));
    return font;
}

}  // namespace host
