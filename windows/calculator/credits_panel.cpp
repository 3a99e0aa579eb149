#include "windows/calculator/credits_panel.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOptionGroupBox>

#include "host/core/units.h"
#include "host/gui/colors.h"
#include "host/gui/fonts.h"
#include "windows/calculator/w_gz_lumo_layout.h"

#ifndef LUMO_VERSION
#define LUMO_VERSION "0"
#endif

namespace {

// The XP group box line; drawn by hand, because the style's frame is a
// picture whose loading first asks every image plugin to read it.
constexpr QRgb kFrameLine = qRgb(208, 208, 191);
constexpr qreal kFrameRadius = 3;

QLabel* addLabel(QWidget* panel, const QString& name, const QString& text, int x, int y, int w,
                 int h, const QFont& font) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(name);
    label->setAccessibleName(text);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(host::unitsToPixelsX(x), host::unitsToPixelsY(y), host::unitsToPixelsX(w),
                       host::unitsToPixelsY(h));
    return label;
}

}  // namespace

CreditsPanel::CreditsPanel(const QString& taxKeyCaption, const QString& maintenanceCaption,
                           QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("gb_1"));
    const QString title = QStringLiteral("关于本软件");
    setTitle(title);
    setAccessibleName(title);
    const QFont font = host::hostFont(9, calculator_layout::songTi());
    setFont(font);

    QFont nameFont = host::hostFont(12, calculator_layout::songTi(), host::kCharsetGb2312, 700);
    QLabel* name = addLabel(this, QStringLiteral("st_name"),
                            QStringLiteral("lumo 个人所得税计算器"), 46, 80, 946, 80, nameFont);
    QPalette captionColour = name->palette();
    captionColour.setColor(QPalette::WindowText, host::colorFromCode(host::colorcode::kDesktop));
    name->setPalette(captionColour);
    addLabel(this, QStringLiteral("st_version"),
             QStringLiteral("版本 %1").arg(QStringLiteral(LUMO_VERSION)), 46, 170, 946, 60, font);
    const QString howTo = QStringLiteral(
                              "使用方法：\n"
                              "1. 用按键或键盘输入计算表达式，如 5000 + 500；\n"
                              "2. 按“=”求值；\n"
                              "3. 按“%1”算出个税；\n"
                              "4. 起征点可直接改写，只用于本次计算；\n"
                              "5. 按“%2”维护税率表和起征点。")
                              .arg(taxKeyCaption, maintenanceCaption);
    addLabel(this, QStringLiteral("st_howto"), howTo, 46, 260, 946, 680, font);
}

void CreditsPanel::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect frame =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
    const QRect label =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);

    QPainter painter(this);
    painter.save();
    // The line stops short of the title, which sits in a gap of its own.
    painter.setClipRegion(QRegion(rect()).subtracted(label.adjusted(-2, 0, 2, 0)));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(kFrameLine));
    painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), kFrameRadius,
                            kFrameRadius);
    painter.restore();
    style()->drawItemText(&painter, label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                          palette(), isEnabled(), title(), QPalette::WindowText);
}
