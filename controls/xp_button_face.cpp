// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/xp_button_face.h"

#include <QPainter>
#include <array>

#include "host/gui/colors.h"

namespace xpface {
namespace {

// Indexed by Look.
constexpr std::array<LookColors, 4> kLooks{{
    // pushed
    {221, 220, 213, +1, qRgb(218, 215, 206), qRgb(228, 227, 220), qRgb(220, 216, 207),
     qRgb(242, 241, 238), qRgb(224, 221, 212), qRgb(225, 224, 217), qRgb(223, 219, 210),
     qRgb(239, 238, 235)},
    // hot
    {254, 254, 250, -1, qRgb(255, 239, 240), qRgb(253, 213, 129), qRgb(255, 245, 233),
     qRgb(229, 151, 0), qRgb(252, 216, 123), qRgb(251, 207, 114), qRgb(253, 226, 147),
     qRgb(248, 179, 48)},
    // default
    {255, 255, 252, -1, qRgb(160, 190, 236), qRgb(161, 197, 239), qRgb(188, 212, 246),
     qRgb(137, 173, 228), qRgb(155, 185, 231), qRgb(163, 200, 242), qRgb(185, 209, 243),
     qRgb(105, 130, 238)},
    // normal
    {254, 254, 250, -1, kNormalLeft, qRgb(231, 228, 221), qRgb(253, 253, 253), qRgb(221, 220, 210),
     qRgb(243, 243, 240), qRgb(238, 237, 230), qRgb(252, 252, 252), qRgb(230, 227, 218)},
}};

void fill(QPainter& p, const tagrect& r, QColor color) {
    p.fillRect(r.left, r.top, r.right - r.left, r.bottom - r.top, color);
}

void setPixel(QPainter& p, int x, int y, QColor color) { p.fillRect(x, y, 1, 1, color); }

// Advances the running colour one step and fills one full-width row.
struct GradientRows {
    QPainter& p;
    const tagrect& rc;
    int step;
    int r, g, b;

    void advance() {
        r += step;
        g += step;
        b += step;
    }
    void row(int n) {  // row n - 1
        advance();
        fill(p, {rc.left, rc.top + n - 1, rc.right, rc.top + n}, QColor(r, g, b));
    }
};

}  // namespace

Look pickLook(bool pushdown, bool captured, bool isDefault) {
    if (pushdown) return Look::Pushed;
    if (captured) return Look::Hot;
    if (isDefault) return Look::Default;
    return Look::Normal;
}

const LookColors& lookColors(Look look) { return kLooks[static_cast<std::size_t>(look)]; }

void paintGradient(QPainter& p, const tagrect& rc, const LookColors& c) {
    const int nn = (rc.bottom - rc.top) - 1;
    GradientRows rows{p, rc, c.step, c.r, c.g, c.b};
    for (int n = 1; n <= 8; ++n) rows.row(n);
    if (nn - 8 <= 8) {
        // Short buttons: the rows run on one by one; row 7 is painted twice.
        for (int n = 8; n <= nn - 1; ++n) rows.row(n);
        return;
    }
    rows.advance();
    fill(p, {rc.left, rc.top + 8, rc.right, rc.top + nn - 9}, QColor(rows.r, rows.g, rows.b));
    for (int n = nn - 8; n <= nn - 1; ++n) rows.row(n);
}

void paintEdges(QPainter& p, const tagrect& rc, const LookColors& c) {
    const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    const std::array<std::pair<tagrect, QRgb>, 8> strips{{
        {{L, T, L + 2, B}, c.left},
        {{L + 1, T, L + 3, B}, c.left1},
        {{R - 2, T, R, B}, c.right},
        {{R - 3, T, R - 1, B}, c.right1},
        {{L, T, R, T + 2}, c.top},
        {{L, T + 1, R, T + 3}, c.top1},
        {{L, B - 2, R, B}, c.bottom},
        {{L, B - 3, R, B - 1}, c.bottom1},
    }};
    for (const auto& [rect, color] : strips) fill(p, rect, QColor(color));
}

QRegion roundRectRegion(int w, int h) {
    QRegion region(0, 0, w, h);
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)}) {
        region -= QRegion(corner.x(), corner.y(), 1, 1);
    }
    return region;
}

void frameRegion(QPainter& p, const QRegion& region, QColor color) {
    const QRegion inner = region & region.translated(1, 0) & region.translated(-1, 0) &
                          region.translated(0, 1) & region.translated(0, -1);
    for (const QRect& r : region - inner) p.fillRect(r, color);
}

void paintCornerPixels(QPainter& p, int w, int h, QRgb leftColor) {
    struct Corner {
        QPoint outer[2];
        QPoint diagonal;
        QPoint inner[2];
    };
    const std::array<Corner, 4> corners{{
        {{{1, 0}, {0, 1}}, {1, 1}, {{1, 2}, {2, 1}}},
        {{{1, h - 1}, {0, h - 2}}, {1, h - 2}, {{1, h - 3}, {2, h - 2}}},
        {{{w - 2, 0}, {w - 1, 1}}, {w - 2, 1}, {{w - 2, 2}, {w - 3, 1}}},
        {{{w - 2, h - 1}, {w - 1, h - 2}}, {w - 2, h - 2}, {{w - 2, h - 3}, {w - 3, h - 2}}},
    }};
    for (const Corner& c : corners) {
        for (const QPoint& pt : c.outer) setPixel(p, pt.x(), pt.y(), QColor(kCornerOuter));
        setPixel(p, c.diagonal.x(), c.diagonal.y(), QColor(kCornerDiagonal));
        if (leftColor == kNormalLeft) {
            for (const QPoint& pt : c.inner) setPixel(p, pt.x(), pt.y(), QColor(kCornerInner));
        }
    }
}

void paintWin98Corners(QPainter& p, int w, int h) {
    const QColor face = host::systemColor(host::kColorButtonFace);
    setPixel(p, w - 1, h - 1, face);
    setPixel(p, 0, h - 1, face);
}

void drawFocusRect(QPainter& p, const tagrect& rc) {
    if (rc.right <= rc.left || rc.bottom <= rc.top) return;
    p.save();
    // XOR with white inverts; the raster engine keeps the pixels opaque.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor white(Qt::white);
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0) setPixel(p, x, y, white);
    };
    for (int x = rc.left; x < rc.right; ++x) {
        dot(x, rc.top);
        if (rc.bottom - 1 != rc.top) dot(x, rc.bottom - 1);
    }
    for (int y = rc.top + 1; y < rc.bottom - 1; ++y) {
        dot(rc.left, y);
        if (rc.right - 1 != rc.left) dot(rc.right - 1, y);
    }
    p.restore();
}

}  // namespace xpface
