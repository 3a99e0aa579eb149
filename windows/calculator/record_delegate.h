// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStyledItemDelegate>
#include <optional>
#include <vector>

// Draws an entry of the calculation record in the view's font and palette:
// an "=" entry as its expression (elided in the middle when it is too
// long) over "= value"; a tax entry as its expression, unless that is just
// the amount, over one line per figure, label on the left, figure on the
// right. Every entry's height follows from its kind alone, so a long record
// lays out without measuring texts.
class RecordDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // One text as the entry draws it.
    struct Piece {
        QRect rect;
        QString text;   // as drawn, elided where it does not fit
        QString whole;  // before eliding
        Qt::Alignment alignment;
        bool strong = false;  // the result: "= value" and 应纳税额
    };
    // Where the texts of the entry at index go within option.rect.
    [[nodiscard]] std::vector<Piece> pieces(const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;

    // Space around an entry's texts, between its lines, and the line below
    // each entry.
    static constexpr int kPadding = 3;
    static constexpr int kLineGap = 2;
    static constexpr int kSeparator = 1;

private:
    mutable std::optional<QFont> measuredFont_;
    mutable int linePitch_ = 0;
};
