// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRegion>
#include <cstdint>

class QPainter;

// The Win32 RECT the button's drawing is written in: right and bottom are
// exclusive, so a client rectangle is {0, 0, width, height}.
struct tagrect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

namespace xpface {

// The four faces of the XP button, in the order they are chosen.
enum class Look { Pushed, Hot, Default, Normal };

Look pickLook(bool pushdown, bool captured, bool isDefault);

// One look's colours: the gradient's first colour and step, and the outer
// and inner colour of each two-pixel edge strip.
struct LookColors {
    int r, g, b;
    int step;
    QRgb left, right, top, bottom;
    QRgb left1, right1, top1, bottom1;
};

const LookColors& lookColors(Look look);

inline constexpr QRgb kOutline = qRgb(0, 60, 116);
inline constexpr QRgb kCornerOuter = qRgb(101, 134, 159);
inline constexpr QRgb kCornerDiagonal = qRgb(85, 125, 162);
inline constexpr QRgb kCornerInner = qRgb(191, 206, 220);  // normal look only
inline constexpr QRgb kNormalLeft = qRgb(246, 246, 242);   // tells the normal look apart

// The vertical gradient, row by row, into an off-screen image of the
// face's size; rows h - 2 and h - 1 stay as they are (the edges cover them).
void paintGradient(QPainter& p, const tagrect& rc, const LookColors& c);

// The eight edge strips, outer then inner, left, right, top, bottom.
void paintEdges(QPainter& p, const tagrect& rc, const LookColors& c);

// The window shape of a w x h button. The rounded rectangle from (0, 0) to
// (w + 1, h + 1) with a 3 x 3 corner ellipse covers the pixels 0 .. w - 1 and
// 0 .. h - 1 (the far edges are exclusive), less exactly one pixel at each
// corner: (0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1).
QRegion roundRectRegion(int w, int h);

// A one-pixel frame along the inside of a region's edge: the pixels of the
// region that have a 4-neighbour outside it.
void frameRegion(QPainter& p, const QRegion& region, QColor color);

// The hand-set pixels of the four corners; the light inner ones only when
// the left edge has the normal look's colour.
void paintCornerPixels(QPainter& p, int w, int h, QRgb leftColor);

// The two bottom corner pixels in the button-face colour, as on Windows 98.
void paintWin98Corners(QPainter& p, int w, int h);

// The dotted focus rectangle: every other pixel of its one-pixel border,
// those where x + y is even, inverted.
void drawFocusRect(QPainter& p, const tagrect& rc);

}  // namespace xpface
