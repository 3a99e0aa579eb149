// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// The stock pictures a button can name with "!" ("Save!", "Information!"),
// as the runtime library holds them: bitmaps first, icons second, looked up
// by name for runtime versions 7, 8 and 9.
namespace xpstock {

inline constexpr int kBitmap = 0;
inline constexpr int kIcon = 1;

// Resource id of a stock bitmap or icon; 0 when the runtime version has no
// library or the library holds no such picture.
int fn_resgetbitmapid(const QString& as_filename, int pbversion);
int fn_resgeticonid(const QString& as_filename, int pbversion);

// Id of a stock picture, bitmap first and icon second, its kind reported
// through ai_imagetype; -1 for an empty name, 0 when not found.
int of_getstockicon(const QString& as_stockbitmap, int& ai_imagetype, int pbversion);

// The pictures themselves: a bitmap is 16 x 16 on a background of its own
// colour (its top-left pixel); an icon comes at the default icon size.
QImage loadBitmap(int id);
QImage loadIcon(int id);

inline constexpr int kDefaultIconSize = 32;

}  // namespace xpstock
