// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "host/gui/colors.h"

// Where the maintenance window's controls go, in layout units, in creation
// order; tab order 0 means the control takes no focus.
namespace w_gz_wh_slb_layout {

struct Control {
    std::string_view name;
    int x;
    int y;
    int width;
    int height;
    int taborder;
};

inline constexpr int kWidth = 2249;
inline constexpr int kHeight = 1384;
inline constexpr int kGridMargin = 5;

inline constexpr std::array<Control, 10> kControls{{
    {"cb_4", 1952, 20, 210, 92, 90},
    {"cb_3", 1746, 20, 210, 92, 80},
    {"cb_2", 1541, 20, 210, 92, 70},
    {"cb_1", 1335, 20, 210, 92, 60},
    {"st_3", 896, 44, 457, 64, 0},
    {"st_1", 18, 44, 453, 64, 0},
    {"dw_1", 5, 140, 2181, 1116, 50},
    {"r_1", 471, 24, 416, 84, 0},
    {"sle_1", 485, 40, 315, 56, 20},
    {"st_2", 814, 40, 69, 56, 0},
}};

inline constexpr std::uint32_t kBackgroundColour = host::colorcode::kButtonFace;
inline constexpr std::uint32_t kTextColour = host::colorcode::kWindowText;
inline constexpr std::uint32_t kFrameColour = host::colorcode::kGrey;
inline constexpr std::uint32_t kWhite = host::colorcode::kWhite;
inline constexpr int kFrameThickness = 4;

}  // namespace w_gz_wh_slb_layout
