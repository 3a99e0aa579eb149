// The XP button's face: gradient, picture and caption, edges, outline,
// corner pixels and focus rectangle, drawn from the button's state alone.
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

#include "controls/uo_button_xp.h"
#include "host/gui/colors.h"

namespace {

QRect toQRect(const tagrect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

tagrect offset(const tagrect& r, int d) {
    return {r.left + d, r.top + d, r.right + d, r.bottom + d};
}

// DT_CENTER | DT_VCENTER | DT_SINGLELINE, with "&" marking a mnemonic.
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;

}  // namespace

void uo_button_xp::of_drawxpstyle(QPainter& p) {
    const int w = winrect.right - winrect.left;
    const int h = winrect.bottom - winrect.top;
    if (w <= 0 || h <= 0) return;
    const xpface::LookColors& colors = xpface::lookColors(look());

    // The gradient is composed off-screen and reaches the face in one copy,
    // all but the three top rows and three left columns.
    const qreal dpr = p.device()->devicePixelRatioF();
    QImage offscreen(qRound(w * dpr), qRound(h * dpr), QImage::Format_RGB32);
    offscreen.setDevicePixelRatio(dpr);
    offscreen.fill(Qt::black);
    {
        QPainter op(&offscreen);
        xpface::paintGradient(op, winrect, colors);
    }
    p.save();
    p.setClipRect(QRect(3, 3, w - 3, h - 3));
    p.drawImage(QPoint(0, 0), offscreen);
    p.restore();

    of_drawicoandtxt(p);
    xpface::paintEdges(p, winrect, colors);
    xpface::frameRegion(p, xpface::roundRectRegion(w, h), QColor(xpface::kOutline));
    xpface::paintCornerPixels(p, w, h, colors.left);
    if (is_winvison == u"98") xpface::paintWin98Corners(p, w, h);
    if (showsFocusRect()) of_drawfocusrect(p);
}

bool uo_button_xp::showsFocusRect() const {
    return hasFocus() && (havefocusrect || focusCue_->shown());
}

void uo_button_xp::of_drawfocusrect(QPainter& p) {
    const tagrect focusrect{winrect.left + 4, winrect.top + 4, winrect.right - 4,
                            winrect.bottom - 4};
    xpface::drawFocusRect(p, focusrect);
}

void uo_button_xp::of_drawicoandtxt(QPainter& p) {
    const int L = winrect.left, T = winrect.top, R = winrect.right, B = winrect.bottom;
    const bool hasPic = !il_pic.isNull();
    const bool enabled = isEnabled();

    tagrect textrect = hasPic ? tagrect{L + picsize + 4, T, R, B} : winrect;
    if (ib_pushdown && enabled) textrect = offset(textrect, 1);
    const tagrect textrect1 = offset(textrect, 1);

    const int li_y = static_cast<int>(std::trunc((B - T - picsize) * 0.5 + 1));
    int li_x = picsize > 19 ? 4 : 22 - picsize;
    if (is_text.isEmpty()) li_x = static_cast<int>(std::trunc((R - L - picsize) * 0.5));

    if (hasPic) {
        const QRect target(li_x, li_y, picsize, picsize);
        if (ib_pushdown) {
            p.drawImage(target.translated(1, 1), il_pic);
        } else if (enabled) {
            p.drawImage(target, il_pic);
        } else {
            // Greyed, at the picture's own size.
            QStyleOption option;
            option.initFrom(this);
            const QPixmap grey =
                style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(il_pic), &option);
            p.drawPixmap(QPoint(li_x, li_y), grey);
        }
    }

    p.save();
    p.setFont(font());
    if (!enabled) {
        // Embossed: a light copy one pixel lower right under a shadow copy.
        p.setPen(host::systemColor(host::kColorButtonHighlight));
        p.drawText(toQRect(textrect1), kCaptionFlags, is_text);
        p.setPen(host::systemColor(host::kColorButtonShadow));
        p.drawText(toQRect(textrect), kCaptionFlags, is_text);
    } else {
        p.setPen(host::colorFromCode(il_set_text_color));
        p.drawText(toQRect(textrect), kCaptionFlags, is_text);
    }
    p.restore();
}
