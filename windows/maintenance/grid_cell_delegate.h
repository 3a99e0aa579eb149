// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <QLineEdit>
#include <optional>

#include "windows/maintenance/d_gz_slb.h"

// Edits a grid cell in place with a plain line edit. A typed text the
// column cannot take (no number of its kind, below zero, more digits than
// the table keeps) is refused with a message naming the column, and the
// cell keeps the focus; Enter is handed to the grid's Enter rule.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GridCellDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // The line edit open in a cell, if any.
    QLineEdit* currentEditor() const { return editor_; }
    // Takes the text being typed into the cell: true when there is none or
    // it was taken, false when it was refused.
    bool acceptEditorText();
    // Whether the cursor may leave the cell: not while it holds a text that
    // is not a number (refused as on a focus change).
    bool mayLeaveCell();
    // Whether the open cell holds a text other than its value, taken or not.
    [[nodiscard]] bool holdsTypedText() const;
    // Puts the open cell's value back in place of what was typed.
    void revertEditorText();
    // The focus moving to this control (the window's exit button) leaves the
    // cell unchecked: the close question covers what the cell holds.
    void setCloseControl(QWidget* control) { closeControl_ = control; }

Q_SIGNALS:
    void enterPressed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Refuses a text that is not a number; a focus change does not repeat
    // the message for a text already refused.
    bool checkEditorText(bool focusLost = false);

    // The open cell's text as its value shows it.
    [[nodiscard]] QString valueText() const;
    // Why the cell would refuse a text; the value's own text it never refuses.
    [[nodiscard]] std::optional<d_gz_slb::Refusal> refusalOf(const QString& text) const;

    QPointer<QWidget> closeControl_;
    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex editorIndex_;
    bool refusing_ = false;
    mutable QString refusedText_;
};
