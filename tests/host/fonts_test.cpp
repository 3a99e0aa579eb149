// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <array>
#include <ostream>

#include "host/gui/fonts.h"

namespace {

// The families that draw a text in a font, in the order of the text.
QStringList familiesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
    }
    return families;
}

// The face that stands in for SimSun here.
QString songTiStandIn() { return QFontInfo(host::hostFont(9, host::songTi())).family(); }

struct FaceCase {
    const char* name;
    QString face;
    int charset;
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

class HostFontFamilies : public testing::TestWithParam<FaceCase> {};

// The font names its face as the layout gives it, then only faces that are
// installed: a family that is not makes the toolkit search every font for
// it when it comes to it in the list.
TEST_P(HostFontFamilies, NameTheFaceThenInstalledStandInsOnly) {
    const FaceCase& c = GetParam();
    for (const QFont& font :
         {host::hostFont(9, c.face, c.charset), host::chineseTextFont(9, c.face, c.charset)}) {
        const QStringList families = font.families();
        ASSERT_FALSE(families.isEmpty());
        EXPECT_EQ(families.front(), c.face);
        const QStringList installed = QFontDatabase::families();
        for (const QString& family : families.mid(1)) {
            EXPECT_TRUE(installed.contains(family, Qt::CaseInsensitive)) << family.toStdString();
        }
        EXPECT_GT(families.size(), 1) << "no installed stand-in";
    }
}

const std::array kFaces{
    FaceCase{"SongTi", host::songTi(), host::kCharsetGb2312},
    FaceCase{"ArialAnsi", host::arial(), host::kCharsetAnsi},
    FaceCase{"ArialGb2312", host::arial(), host::kCharsetGb2312},
};

INSTANTIATE_TEST_SUITE_P(Faces, HostFontFamilies, testing::ValuesIn(kFaces),
                         [](const testing::TestParamInfo<FaceCase>& info) {
                             return std::string(info.param.name);
                         });

// Chinese text in "Arial" is drawn by SimSun's stand-in, as Windows links
// SimSun to its Latin faces; the Latin letters stay in the Latin face.
TEST(HostFont, ChineseInAnAnsiFaceIsDrawnBySimSunsStandIn) {
    const QFont arial = host::hostFont(9, host::arial(), host::kCharsetAnsi);
    const QStringList chinese = familiesDrawing(QStringLiteral("个税起征点："), arial);
    EXPECT_EQ(chinese, QStringList{songTiStandIn()});
    const QStringList latin = familiesDrawing(QStringLiteral("1234.50"), arial);
    EXPECT_EQ(latin, QStringList{QFontInfo(arial).family()});
    EXPECT_NE(latin, chinese);
}

// A text that is Chinese throughout is drawn by SimSun's stand-in alone,
// whatever Latin face it is set in.
TEST(HostFont, AChineseTextFontDrawsOnlyWithSimSunsStandIn) {
    const QFont font = host::chineseTextFont(8, host::arial(), host::kCharsetAnsi);
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_EQ(QFontInfo(font).family(), songTiStandIn());
    EXPECT_EQ(familiesDrawing(QStringLiteral("个税起征点："), font), QStringList{songTiStandIn()});
}

}  // namespace
