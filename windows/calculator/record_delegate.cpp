// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/calculator/record_delegate.h"

#include <QApplication>
#include <QPainter>

#include "windows/calculator/calculation_record.h"

namespace {

const CalculationRecord* recordOf(const QModelIndex& index) {
    return qobject_cast<const CalculationRecord*>(index.model());
}

int lineCount(const RecordEntry& entry) {
    if (entry.kind() == RecordEntry::Kind::Evaluation) {
        return 2;
    }
    return kTaxFigureCount + (entry.showsExpression() ? 1 : 0);
}

QFont strongFont(const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

// A text in its rectangle, elided in the middle when it does not fit.
RecordDelegate::Piece piece(const QRect& rect, const QString& text, Qt::Alignment alignment,
                            const QFont& font, bool strong) {
    const QFontMetrics metrics(strong ? strongFont(font) : font);
    return {rect, metrics.elidedText(text, Qt::ElideMiddle, rect.width()), text,
            alignment | Qt::AlignVCenter, strong};
}

}  // namespace

std::vector<RecordDelegate::Piece> RecordDelegate::pieces(const QStyleOptionViewItem& option,
                                                          const QModelIndex& index) const {
    std::vector<Piece> out;
    const CalculationRecord* record = recordOf(index);
    if (record == nullptr || !index.isValid()) {
        return out;
    }
    const RecordEntry& entry = record->entry(index.row());
    const NumericMask& mask = record->mask();
    const QRect area = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding - kSeparator);
    const int lineHeight = option.fontMetrics.lineSpacing() + kLineGap;
    QRect line(area.left(), area.top(), area.width(), lineHeight);
    const auto nextLine = [&line, lineHeight] { line.translate(0, lineHeight); };

    if (entry.kind() == RecordEntry::Kind::Evaluation || entry.showsExpression()) {
        out.push_back(piece(line, entry.expressionLine(), Qt::AlignLeft, option.font, false));
        nextLine();
    }
    if (entry.kind() == RecordEntry::Kind::Evaluation) {
        out.push_back(piece(line, entry.shownValue(mask), Qt::AlignRight, option.font, true));
        return out;
    }
    for (const TaxFigure figure : kTaxFigures) {
        const bool strong = figure == TaxFigure::Tax;
        const QString label = figureLabel(figure);
        const int labelWidth = option.fontMetrics.horizontalAdvance(label);
        QRect labelRect = line;
        labelRect.setWidth(std::min(labelWidth, line.width()));
        QRect valueRect = line;
        valueRect.setLeft(labelRect.right() + 1 + option.fontMetrics.averageCharWidth());
        out.push_back(piece(labelRect, label, Qt::AlignLeft, option.font, false));
        out.push_back(
            piece(valueRect, entry.shownFigure(figure, mask), Qt::AlignRight, option.font, strong));
        nextLine();
    }
    return out;
}

void RecordDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text.clear();  // the pieces below are the text
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, widget);

    painter->save();
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    const QPalette::ColorGroup group =
        (option.state & QStyle::State_Active) != 0 ? QPalette::Active : QPalette::Inactive;
    const QColor text =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    for (const Piece& each : pieces(option, index)) {
        painter->setFont(each.strong ? strongFont(option.font) : option.font);
        painter->setPen(text);
        painter->drawText(each.rect, static_cast<int>(each.alignment), each.text);
    }
    painter->setPen(option.palette.color(QPalette::Mid));
    const int bottom = option.rect.bottom();
    painter->drawLine(option.rect.left(), bottom, option.rect.right(), bottom);
    painter->restore();

    if ((option.state & QStyle::State_HasFocus) != 0) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect.adjusted(1, 1, -1, -1 - kSeparator);
        focus.backgroundColor =
            option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

QSize RecordDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const CalculationRecord* record = recordOf(index);
    if (record == nullptr || !index.isValid()) {
        return {};
    }
    // Asked for every entry whenever the view lays out: the font's line
    // spacing is looked up once per font, not once per entry.
    if (!measuredFont_ || option.font != *measuredFont_) {
        measuredFont_ = option.font;
        linePitch_ = option.fontMetrics.lineSpacing() + kLineGap;
    }
    const int lines = lineCount(record->entry(index.row()));
    // The width is the view's: the entry takes what the view gives it.
    return {1, lines * linePitch_ + 2 * kPadding + kSeparator};
}
