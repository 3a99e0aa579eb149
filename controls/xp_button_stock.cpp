// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/xp_button_stock.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <array>

namespace xpstock {
namespace {

struct Entry {
    const char* name;
    int id;
    QStyle::StandardPixmap pixmap;
};

// Bitmaps: toolbar pictures. Icons: the message-box symbols. "Help!" is in
// both, so the bitmap wins.
constexpr std::array<Entry, 7> kBitmaps{{
    {"Save!", 1001, QStyle::SP_DialogSaveButton},
    {"Open!", 1002, QStyle::SP_DialogOpenButton},
    {"Help!", 1003, QStyle::SP_DialogHelpButton},
    {"Close!", 1004, QStyle::SP_DialogCloseButton},
    {"Delete!", 1005, QStyle::SP_TrashIcon},
    {"Retrieve!", 1006, QStyle::SP_BrowserReload},
    {"Update!", 1007, QStyle::SP_DialogApplyButton},
}};

constexpr std::array<Entry, 5> kIcons{{
    {"Information!", 2001, QStyle::SP_MessageBoxInformation},
    {"Exclamation!", 2002, QStyle::SP_MessageBoxWarning},
    {"Question!", 2003, QStyle::SP_MessageBoxQuestion},
    {"StopSign!", 2004, QStyle::SP_MessageBoxCritical},
    {"Help!", 2005, QStyle::SP_MessageBoxQuestion},
}};

// The bitmaps' background, which the loader makes transparent.
constexpr QRgb kBitmapBackground = qRgb(192, 192, 192);

bool hasLibrary(int pbversion) { return pbversion >= 7 && pbversion <= 9; }

template <std::size_t N>
int idOf(const std::array<Entry, N>& table, const QString& name) {
    for (const Entry& e : table) {
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0) return e.id;
    }
    return 0;
}

template <std::size_t N>
const Entry* byId(const std::array<Entry, N>& table, int id) {
    for (const Entry& e : table) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

QPixmap standardPixmap(QStyle::StandardPixmap which, int size) {
    QStyle* style = QApplication::style();
    return style != nullptr ? style->standardIcon(which).pixmap(size, size) : QPixmap();
}

}  // namespace

int fn_resgetbitmapid(const QString& as_filename, int pbversion) {
    return hasLibrary(pbversion) ? idOf(kBitmaps, as_filename) : 0;
}

int fn_resgeticonid(const QString& as_filename, int pbversion) {
    return hasLibrary(pbversion) ? idOf(kIcons, as_filename) : 0;
}

int of_getstockicon(const QString& as_stockbitmap, int& ai_imagetype, int pbversion) {
    if (as_stockbitmap.isEmpty()) return -1;
    int id = fn_resgetbitmapid(as_stockbitmap, pbversion);
    ai_imagetype = kBitmap;
    if (id < 1) {
        id = fn_resgeticonid(as_stockbitmap, pbversion);
        ai_imagetype = kIcon;
    }
    return id;
}

QImage loadBitmap(int id) {
    const Entry* e = byId(kBitmaps, id);
    if (e == nullptr) return {};
    QImage bitmap(16, 16, QImage::Format_RGB32);
    bitmap.fill(kBitmapBackground);
    QPainter p(&bitmap);
    p.drawPixmap(0, 0, standardPixmap(e->pixmap, 16));
    // The top-left pixel keeps the background colour, so the mask finds it.
    p.fillRect(0, 0, 1, 1, QColor(kBitmapBackground));
    return bitmap;
}

QImage loadIcon(int id) {
    const Entry* e = byId(kIcons, id);
    if (e == nullptr) return {};
    return standardPixmap(e->pixmap, kDefaultIconSize)
        .toImage()
        .scaled(kDefaultIconSize, kDefaultIconSize)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace xpstock
