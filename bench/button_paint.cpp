// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// One full paint of a calculator key (142 x 108 layout units), against
// Qt's own push button of the same size and a plain fill of that area.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPushButton>

#include "controls/uo_button_xp.h"
#include "host/core/units.h"

namespace {

QSize keySize() { return {host::unitsToPixelsX(142), host::unitsToPixelsY(108)}; }

XpButtonDesign keyDesign() {
    XpButtonDesign d;
    d.text = QStringLiteral("7");
    d.tooltiptype = 0;
    return d;
}

void paintWidget(benchmark::State& state, QWidget& widget, qreal scale) {
    QImage image(widget.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    for (auto _ : state) {
        widget.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_XpKeyPaint(benchmark::State& state) {
    uo_button_xp key(keyDesign());
    key.resize(keySize());
    paintWidget(state, key, 1.0);
}
BENCHMARK(BM_XpKeyPaint);

void BM_XpKeyPaint200(benchmark::State& state) {
    uo_button_xp key(keyDesign());
    key.resize(keySize());
    paintWidget(state, key, 2.0);
}
BENCHMARK(BM_XpKeyPaint200);

void BM_XpKeyPaintWithPicture(benchmark::State& state) {
    XpButtonDesign d = keyDesign();
    d.picname = QStringLiteral("Save!");
    uo_button_xp key(d);
    key.resize(keySize());
    paintWidget(state, key, 1.0);
}
BENCHMARK(BM_XpKeyPaintWithPicture);

void BM_QtPushButtonPaint(benchmark::State& state) {
    QPushButton button(QStringLiteral("7"));
    button.resize(keySize());
    paintWidget(state, button, 1.0);
}
BENCHMARK(BM_QtPushButtonPaint);

void BM_PlainFill(benchmark::State& state) {
    QImage image(keySize(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), QColor(236, 233, 216));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PlainFill);

}  // namespace
