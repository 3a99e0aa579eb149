#pragma once

#include <QPlainTextEdit>

// The expression field: a borderless multi-line edit that scrolls instead
// of wrapping, shows no scroll bars, puts typed and pasted letters in upper
// case and leaves Tab to move between the window's fields.
class ExpressionEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ExpressionEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};
