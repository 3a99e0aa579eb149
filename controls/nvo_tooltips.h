// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <memory>

class QWidget;
class TipWindow;

// A control's tooltip: one tip window of its own, created with the style
// set in tipstyle at the first addtool, holding the tools registered
// through it (identifiers 1, 2, ...). The control relays its mouse moves;
// the tip window does the timing.
class nvo_tooltips {
public:
    static constexpr int style_normal = 0;
    static constexpr int style_balloontip = 1;

    // Tool flags (ttf_*), as the tip window reads them.
    static constexpr int ttf_centertip = 2;
    static constexpr int ttf_rtlreading = 4;
    static constexpr int ttf_subclass = 16;
    static constexpr int ttf_track = 32;
    static constexpr int ttf_absolute = 128;
    static constexpr int ttf_transparent = 256;

    // Title icons.
    static constexpr int tti_none = 0;
    static constexpr int tti_info = 1;
    static constexpr int tti_warning = 2;
    static constexpr int tti_error = 3;

    // Read only when the tip window is created.
    int tipstyle = style_normal;

    nvo_tooltips();
    ~nvo_tooltips();
    nvo_tooltips(const nvo_tooltips&) = delete;
    nvo_tooltips& operator=(const nvo_tooltips&) = delete;

    // Registers object's whole client area, at its present size, as a tool
    // with tiptext. The identifier given, or -1 when it was refused; the
    // identifiers advance either way.
    int addtool(QWidget* object, const QString& tiptext, int flags);

    // Hands the mouse move being handled (pos in object's client pixels)
    // to the tip window.
    void relaymsg(QWidget* object, const QPoint& pos);
    // Relays a left-button press instead, which hides the tip at once.
    void hidetip(QWidget* controlobject, const QPoint& pos = QPoint());

    void settiptext(QWidget* object, int uid, const QString& tiptext);
    void updatetiprect(QWidget* object, int uid, int left, int top, int right, int bottom);
    void settrack(QWidget* object, int uid, bool status);
    void settipposition(int x, int y);  // screen pixels
    void setmaxwidth(int al_maxwidth);  // layout units
    int removetool(QWidget* ado_object, int ai_toolid);
    void settiptitle(int ai_icon, const QString& as_title);
    void settipbkcolor(std::uint32_t aul_color);  // 0x00BBGGRR
    void setfont(const QFont& hfont);
    bool tipvisible() const;

    // The tip window; null until the first addtool.
    TipWindow* window() const { return hwndtt.get(); }

private:
    std::unique_ptr<TipWindow> hwndtt;
    int toolid = 1;
};
