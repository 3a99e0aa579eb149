#include "windows/calculator/link_label.h"

LinkLabel::LinkLabel(const QString& text, QWidget* parent)
    : QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent) {
    setTextFormat(Qt::RichText);
    setKeyboardAccessible(true);
}

void LinkLabel::setKeyboardAccessible(bool accessible) {
    setTextInteractionFlags(accessible ? Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard
                                       : Qt::LinksAccessibleByMouse);
    setFocusPolicy(accessible ? Qt::StrongFocus : Qt::NoFocus);
}

bool LinkLabel::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }
