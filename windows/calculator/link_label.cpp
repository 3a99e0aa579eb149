// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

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

// Past QLabel's walk through its links, which would keep the focus for one
// more Tab.
bool LinkLabel::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
}
