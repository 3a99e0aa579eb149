// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace lumo_test {

// Whether an XP button's face shows the dotted focus rectangle: the dots
// at its corners, four pixels in, are the unfocused face's pixels inverted.
bool showsFocusRectangle(const QImage& face, const QImage& unfocused);

}  // namespace lumo_test
