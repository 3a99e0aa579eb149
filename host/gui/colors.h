// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <cstdint>

namespace host {

// Win32 GetSysColor indices that the controls ask for.
inline constexpr int kColorDesktop = 1;
inline constexpr int kColorWindow = 5;
inline constexpr int kColorWindowText = 8;
inline constexpr int kColorHighlight = 13;
inline constexpr int kColorButtonFace = 15;
inline constexpr int kColorButtonShadow = 16;
inline constexpr int kColorGrayText = 17;
inline constexpr int kColorButtonHighlight = 20;
inline constexpr int kColor3dDarkShadow = 21;
inline constexpr int kColor3dLight = 22;
inline constexpr int kColorInfoText = 23;
inline constexpr int kColorInfoBackground = 24;

// The colour codes the window and control designs use, by what they stand
// for. Codes of 16777216 (0x01000000) and above are the runtime's symbolic
// codes; colorFromCode() maps them to the system colours.
namespace colorcode {

inline constexpr std::uint32_t kWindowText = 33554432;        // 0x02000000
inline constexpr std::uint32_t kButtonFace = 67108864;        // 0x04000000
inline constexpr std::uint32_t kSystemColorBase = 134217728;  // 0x08000000 + GetSysColor index
inline constexpr std::uint32_t kDesktop = kSystemColorBase + kColorDesktop;  // the labels' text
inline constexpr std::uint32_t kTransparent = 536870912;                     // 0x20000000
inline constexpr std::uint32_t kWindowBackground = 1073741824;               // 0x40000000
// Symbolic codes that carry their own RGB in the low three bytes.
inline constexpr std::uint32_t kXpButtonFace = 81324524;  // 0x04D8E9EC: 236,233,216
inline constexpr std::uint32_t kEditFrame = 28941695;     // 0x01B99D7F: 127,157,185

}  // namespace colorcode

// A system colour by its Win32 index, taken from the application palette
// where Qt has a matching role and from the XP defaults where it has not.
QColor systemColor(int index);
// The value Windows XP gives a system colour, whatever the palette says.
QColor xpSystemColor(int index);

// A colour as the layout tables give it: a plain 0x00BBGGRR value below
// 16777216, or one of the runtime's symbolic codes above it.
QColor colorFromCode(std::uint32_t code);

// 0x00BBGGRR, the layout of an RGB long.
constexpr std::uint32_t rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}

namespace colorcode {

// Plain colours the designs share.
inline constexpr std::uint32_t kWhite = rgb(255, 255, 255);
inline constexpr std::uint32_t kGrey = rgb(128, 128, 128);

}  // namespace colorcode

}  // namespace host
