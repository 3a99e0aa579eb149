#pragma once

#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>

#include <QLineEdit>

// Edits a grid cell in place with a plain line edit. A text that is not a
// number of the column's kind is refused with a message naming the column,
// and the cell keeps the focus; Enter is handed to the grid's Enter rule.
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

Q_SIGNALS:
    void enterPressed();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Refuses a text that is not a number; a focus change does not repeat
    // the message for a text already refused.
    bool checkEditorText(bool focusLost = false);

    mutable QPointer<QLineEdit> editor_;
    mutable QPersistentModelIndex editorIndex_;
    bool refusing_ = false;
    mutable QString refusedText_;
};
