#pragma once

#include <QColor>
#include <cstdint>

namespace host {

// Win32 GetSysColor indices that the controls ask for.
inline constexpr int kColorDesktop = 1;
inline constexpr int kColorWindow = 5;
inline constexpr int kColorWindowText = 8;
inline constexpr int kColorButtonFace = 15;
inline constexpr int kColorButtonShadow = 16;
inline constexpr int kColorButtonHighlight = 20;

// A system colour by its Win32 index, taken from the application palette
// where Qt has a matching role and from the XP defaults where it has not.
QColor systemColor(int index);

// A colour as the layout tables give it: a plain 0x00BBGGRR value below
// 16777216, or one of the runtime's symbolic codes above it.
QColor colorFromCode(std::uint32_t code);

// 0x00BBGGRR, the layout of an RGB long.
constexpr std::uint32_t rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
           (static_cast<std::uint32_t>(b) << 16);
}

}  // namespace host
