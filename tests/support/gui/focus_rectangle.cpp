// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/gui/focus_rectangle.h"

namespace lumo_test {

bool showsFocusRectangle(const QImage& face, const QImage& unfocused) {
    if (face.size() != unfocused.size() || face.width() < 10 || face.height() < 10) {
        return false;
    }
    const auto inverted = [&](int x, int y) {
        return (face.pixel(x, y) & 0xFFFFFFu) == (~unfocused.pixel(x, y) & 0xFFFFFFu);
    };
    // The dots lie where x + y is even.
    const int right = face.width() - 5;
    const int bottom = face.height() - 5;
    return inverted(4, 4) && inverted(right - right % 2, 4) && inverted(4, bottom - bottom % 2);
}

}  // namespace lumo_test
