// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/gui/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <optional>

namespace host {
namespace {

struct SystemColor {
    std::optional<QPalette::ColorRole> role;
    QRgb xpDefault;
};

// Indexed as GetSysColor: the palette role where Qt has one, else the XP value.
constexpr std::array<SystemColor, 25> kSystemColors{{
    {std::nullopt, qRgb(212, 208, 200)},               // 0 scroll bar
    {std::nullopt, qRgb(0, 78, 152)},                  // 1 desktop
    {std::nullopt, qRgb(0, 84, 227)},                  // 2 active caption
    {std::nullopt, qRgb(122, 150, 223)},               // 3 inactive caption
    {QPalette::Base, qRgb(255, 255, 255)},             // 4 menu
    {QPalette::Base, qRgb(255, 255, 255)},             // 5 window
    {QPalette::Shadow, qRgb(0, 0, 0)},                 // 6 window frame
    {QPalette::Text, qRgb(0, 0, 0)},                   // 7 menu text
    {QPalette::WindowText, qRgb(0, 0, 0)},             // 8 window text
    {QPalette::HighlightedText, qRgb(255, 255, 255)},  // 9 caption text
    {std::nullopt, qRgb(212, 208, 200)},               // 10 active border
    {std::nullopt, qRgb(212, 208, 200)},               // 11 inactive border
    {std::nullopt, qRgb(128, 128, 128)},               // 12 application workspace
    {QPalette::Highlight, qRgb(49, 106, 197)},         // 13 highlight
    {QPalette::HighlightedText, qRgb(255, 255, 255)},  // 14 highlight text
    {QPalette::Button, qRgb(236, 233, 216)},           // 15 button face
    {QPalette::Dark, qRgb(172, 168, 153)},             // 16 button shadow
    {std::nullopt, qRgb(172, 168, 153)},               // 17 grey text
    {QPalette::ButtonText, qRgb(0, 0, 0)},             // 18 button text
    {std::nullopt, qRgb(216, 228, 248)},               // 19 inactive caption text
    {QPalette::Light, qRgb(255, 255, 255)},            // 20 button highlight
    {QPalette::Shadow, qRgb(113, 111, 100)},           // 21 3-D dark shadow
    {QPalette::Midlight, qRgb(241, 239, 226)},         // 22 3-D light
    {QPalette::ToolTipText, qRgb(0, 0, 0)},            // 23 info text
    {QPalette::ToolTipBase, qRgb(255, 255, 225)},      // 24 info background
}};

QColor fromRgbLong(std::uint32_t value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

}  // namespace

QColor systemColor(int index) {
    if (index < 0 || index >= static_cast<int>(kSystemColors.size())) {
        return QColor(Qt::black);
    }
    const SystemColor& entry = kSystemColors[static_cast<std::size_t>(index)];
    if (entry.role && qGuiApp != nullptr) {
        return QGuiApplication::palette().color(QPalette::Active, *entry.role);
    }
    return QColor(entry.xpDefault);
}

QColor xpSystemColor(int index) {
    if (index < 0 || index >= static_cast<int>(kSystemColors.size())) {
        return QColor(Qt::black);
    }
    return QColor(kSystemColors[static_cast<std::size_t>(index)].xpDefault);
}

QColor colorFromCode(std::uint32_t code) {
    if (code < 0x01000000u) {
        return fromRgbLong(code);
    }
    if ((code & 0xFF000000u) == colorcode::kTransparent) {
        return QColor(Qt::transparent);  // 536870912 and its legacy form 553648127
    }
    switch (code) {
        case colorcode::kWindowText:
            return systemColor(kColorWindowText);
        case colorcode::kButtonFace:
            return systemColor(kColorButtonFace);
        case colorcode::kWindowBackground:
            return systemColor(kColorWindow);
        default:
            break;
    }
    const std::uint32_t base = colorcode::kSystemColorBase;
    if (code >= base && code < base + kSystemColors.size()) {
        return systemColor(static_cast<int>(code - base));
    }
    // A symbolic code that carries its own RGB in the low bytes, such as
    // 81324524 (button face, 236,233,216) and 28941695 (127,157,185).
    return fromRgbLong(code & 0x00FFFFFFu);
}

}  // namespace host
