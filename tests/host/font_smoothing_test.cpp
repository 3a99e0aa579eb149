// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>

#include "host/gui/fonts.h"
#include "tests/support/gui/double_density.h"

namespace {

constexpr char kChild[] = "LUMO_TEST_FONT_SMOOTHING_CHILD";

// Pixels of a black-on-white label that are neither: the grey edges that
// smoothing draws.
int smoothedPixels(const QFont& font) {
    QLabel label(QStringLiteral("计算个人所得税 1234567890"));
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Window, Qt::white);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.adjustSize();
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFFu;
            grey += pixel != 0u && pixel != 0xFFFFFFu ? 1 : 0;
        }
    }
    return grey;
}

QFont songTi9() { return host::hostFont(9, host::songTi()); }

// "宋体" is drawn crisp, unsmoothed, where a pixel is a screen pixel, and
// smoothed on a screen of twice the density; other faces are smoothed at
// both.
TEST(FontSmoothing, TheSongFaceIsCrispAtRatioOneOnlyAndSmoothedAbove) {
    if (qEnvironmentVariableIsSet(kChild)) {
        ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0);
        EXPECT_GT(smoothedPixels(songTi9()), 0);
        EXPECT_GT(smoothedPixels(host::chineseTextFont(9, QStringLiteral("Arial"))), 0);
        return;
    }
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 1.0);
    EXPECT_EQ(smoothedPixels(songTi9()), 0);
    EXPECT_GT(smoothedPixels(host::hostFont(9, QStringLiteral("Arial"), host::kCharsetAnsi)), 0);
    // A Chinese text in "Arial" is SimSun's, and drawn as SimSun is.
    EXPECT_EQ(smoothedPixels(host::chineseTextFont(9, QStringLiteral("Arial"))), 0);

    // At twice the density, in a run of this test that starts so.
    const lumo_test::DoubleDensityRun child = lumo_test::runAtDoubleDensity(
        QStringLiteral("FontSmoothing.TheSongFaceIsCrispAtRatioOneOnlyAndSmoothedAbove"), kChild);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.exitCode, 0) << child.output.toStdString();
}

}  // namespace
