#include "host/gui/fonts.h"

#include <QStringList>

#include "host/gui/font_smoothing.h"

namespace host {

QFont hostFont(int points, const QString& face, int charset, int weight) {
    QFont font;
    QStringList families{face};
    if (face == songTi()) {
        // AR PL UMing first: like SimSun it is a Song face with half-width
        // Latin and a line one em high, so captions and labels fit the
        // sizes the layouts give. Noto's lines are 1.45 em, its Latin wider.
        families << QStringLiteral("SimSun") << QStringLiteral("NSimSun")
                 << QStringLiteral("AR PL UMing CN") << QStringLiteral("Noto Serif CJK SC")
                 << QStringLiteral("Noto Sans CJK SC");
    } else if (charset == kCharsetGb2312) {
        families << QStringLiteral("Noto Sans CJK SC") << QStringLiteral("Noto Serif CJK SC");
    } else {
        families << QStringLiteral("Liberation Sans") << QStringLiteral("DejaVu Sans");
        // GB2312 text in an ANSI font still needs a CJK face to fall back to.
        families << QStringLiteral("Noto Sans CJK SC");
    }
    font.setFamilies(families);
    font.setPointSize(points);
    font.setWeight(weight >= 700 ? QFont::Bold : QFont::Normal);
    // SimSun shows its small sizes as crisp bitmaps, not smoothed, where
    // pixels are as large as on the screens it was made for.
    font.setStyleStrategy(face == songTi() ? songTiStyleStrategy(windowPixelRatio())
                                           : QFont::PreferDefault);
    return font;
}

}  // namespace host
