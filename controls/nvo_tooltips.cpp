// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/nvo_tooltips.h"

#include <QWidget>

#include "controls/tip_window.h"
#include "host/core/units.h"
#include "host/gui/colors.h"

nvo_tooltips::nvo_tooltips() = default;

nvo_tooltips::~nvo_tooltips() = default;

int nvo_tooltips::addtool(QWidget* object, const QString& tiptext, int flags) {
    if (!hwndtt) hwndtt = std::make_unique<TipWindow>(tipstyle == style_balloontip);
    const int uid = toolid++;
    if (object == nullptr) return -1;
    // The tool keeps this rectangle when the control is resized later.
    const QRect rect(0, 0, object->width(), object->height());
    return hwndtt->addTool(object, uid, flags, rect, tiptext) ? uid : -1;
}

void nvo_tooltips::relaymsg(QWidget* object, const QPoint& pos) {
    if (hwndtt) hwndtt->relayEvent(object, TipWindow::kMouseMove, pos);
}

void nvo_tooltips::hidetip(QWidget* controlobject, const QPoint& pos) {
    if (hwndtt) hwndtt->relayEvent(controlobject, TipWindow::kLeftButtonDown, pos);
}

void nvo_tooltips::settiptext(QWidget* object, int uid, const QString& tiptext) {
    if (hwndtt) hwndtt->updateTipText(object, uid, tiptext);
}

void nvo_tooltips::updatetiprect(QWidget* object, int uid, int left, int top, int right,
                                 int bottom) {
    // Right and bottom are exclusive, as in a Win32 RECT.
    if (hwndtt) hwndtt->newToolRect(object, uid, QRect(left, top, right - left, bottom - top));
}

void nvo_tooltips::settrack(QWidget* object, int uid, bool status) {
    if (hwndtt) hwndtt->trackActivate(object, uid, status);
}

void nvo_tooltips::settipposition(int x, int y) {
    if (hwndtt) hwndtt->trackPosition(QPoint(x, y));
}

void nvo_tooltips::setmaxwidth(int al_maxwidth) {
    if (hwndtt) hwndtt->setMaxTipWidth(host::unitsToPixelsX(al_maxwidth));
}

int nvo_tooltips::removetool(QWidget* ado_object, int ai_toolid) {
    if (hwndtt) hwndtt->deleteTool(ado_object, ai_toolid);
    return 1;
}

void nvo_tooltips::settiptitle(int ai_icon, const QString& as_title) {
    if (hwndtt) hwndtt->setTitle(ai_icon, as_title);
}

void nvo_tooltips::settipbkcolor(std::uint32_t aul_color) {
    if (hwndtt) hwndtt->setTipBackground(host::colorFromCode(aul_color));
}

void nvo_tooltips::setfont(const QFont& hfont) {
    if (hwndtt) hwndtt->setTipFont(hfont);
}

bool nvo_tooltips::tipvisible() const { return hwndtt && hwndtt->isVisible(); }
