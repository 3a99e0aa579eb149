// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <optional>

// Loads the picture an XP button shows beside its caption.
namespace xppicture {

// The picture named by as_iconname, first matching rule: a name containing
// ".ico" (any case) is an icon file, one containing ".bmp" a bitmap file
// made transparent through its top-left pixel, both at ai_size x ai_size;
// a name containing "!" is a stock picture. A null image when nothing
// could be loaded.
QImage of_geticonhandle(const QString& as_iconname, int ai_size, int pbversion);

// The colour of a bitmap's top-left pixel; none for an empty bitmap.
std::optional<QRgb> of_getmaskcolor(const QImage& bitmap);

}  // namespace xppicture
