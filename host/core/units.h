// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window layout is given in the original's layout units. At 96 dpi,
// 32 horizontal units are 7 pixels and 4 vertical units are 1 pixel. The
// pixels here are device-independent: Qt's high-dpi scaling does the rest.
namespace host {

int unitsToPixelsX(int units);
int unitsToPixelsY(int units);
int pixelsToUnitsX(int pixels);
int pixelsToUnitsY(int pixels);

// Frame of a fixed-size window as the original's window sizes include it:
// the layout sizes are outer sizes, the client area is what remains.
inline constexpr int kWindowBorderPixels = 3;
inline constexpr int kWindowCaptionPixels = 22;

}  // namespace host
