// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/xp_button_picture.h"

#include <QImageReader>
#include <cstdlib>

#include "controls/xp_button_stock.h"

namespace xppicture {
namespace {

QImage readFile(const QString& path, bool bestOfSize, int size) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!bestOfSize) return reader.read();
    // An icon file holds several sizes: take the one nearest the size asked.
    QImage best;
    do {
        QImage image = reader.read();
        if (image.isNull()) break;
        const auto distance = [size](const QImage& i) { return std::abs(i.width() - size); };
        if (best.isNull() || distance(image) < distance(best) ||
            (distance(image) == distance(best) && image.width() > best.width())) {
            best = image;
        }
    } while (reader.jumpToNextImage());
    return best;
}

QImage atSize(const QImage& image, int size) {
    if (image.isNull() || size <= 0) return {};
    QImage scaled = image.size() == QSize(size, size)
                        ? image
                        : image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// As an image list with a mask colour makes an icon of a bitmap: every pixel
// of that colour becomes transparent. Without a colour nothing is masked.
QImage masked(const QImage& bitmap, std::optional<QRgb> maskColor) {
    QImage icon = bitmap.convertToFormat(QImage::Format_ARGB32);
    if (maskColor) {
        const QRgb key = *maskColor | 0xFF000000u;
        for (int y = 0; y < icon.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
            for (int x = 0; x < icon.width(); ++x) {
                if ((line[x] | 0xFF000000u) == key) line[x] = 0;
            }
        }
    }
    return icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage fromBitmap(const QImage& bitmap) { return masked(bitmap, of_getmaskcolor(bitmap)); }

QImage stockPicture(const QString& name, int pbversion) {
    if (pbversion < 7 || pbversion > 9) return {};  // no runtime library to look in
    int kind = xpstock::kBitmap;
    const int id = xpstock::of_getstockicon(name, kind, pbversion);
    if (id <= 0) return {};
    if (kind == xpstock::kBitmap) {
        // 16 x 16, whatever size the button asks for.
        return fromBitmap(atSize(xpstock::loadBitmap(id), 16));
    }
    return xpstock::loadIcon(id);
}

}  // namespace

std::optional<QRgb> of_getmaskcolor(const QImage& bitmap) {
    if (bitmap.isNull()) return std::nullopt;
    return bitmap.pixel(0, 0) & 0x00FFFFFFu;
}

QImage of_geticonhandle(const QString& as_iconname, int ai_size, int pbversion) {
    const QString lower = as_iconname.toLower();
    if (lower.contains(QLatin1String(".ico"))) {
        return atSize(readFile(as_iconname, true, ai_size), ai_size);
    }
    if (lower.contains(QLatin1String(".bmp"))) {
        const QImage bitmap = atSize(readFile(as_iconname, false, ai_size), ai_size);
        return bitmap.isNull() ? QImage() : fromBitmap(bitmap);
    }
    if (as_iconname.contains(u'!')) return stockPicture(as_iconname, pbversion);
    return {};
}

}  // namespace xppicture
