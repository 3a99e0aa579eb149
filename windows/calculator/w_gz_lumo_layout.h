// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "host/gui/colors.h"

// Where everything of the calculator window stands, in layout units, and
// what its keys say and insert. The window reads these tables; what the
// keys do is in the window's actions.
namespace calculator_layout {

// Outer size of the window, frame included.
inline constexpr int kWindowWidth = 2226;
inline constexpr int kWindowHeight = 1120;
inline constexpr std::uint32_t kWindowBackground = host::colorcode::kXpButtonFace;
inline constexpr int kKeyHeight = 108;

struct Placement {
    int x;
    int y;
    int width;
    int height;
};

enum class KeyAction { Insert, Backspace, Clear, Evaluate, Tax };

struct KeyDesign {
    QString name;
    QString caption;
    QString inserted;  // for KeyAction::Insert
    int x;
    int y;
    int width;
    std::uint32_t captionColor;  // 0x00BBGGRR
    int tabOrder;
    KeyAction action;
};

// The 21 keys in the order the window creates them (an earlier one lies
// above a later one).
const std::vector<KeyDesign>& keys();

// The working fields and labels.
inline constexpr Placement uo_1{41, 24, 974, 92};
inline constexpr Placement st_1{55, 156, 329, 60};
inline constexpr Placement uo_2{370, 132, 645, 92};
inline constexpr Placement mle_1{384, 152, 626, 64};
inline constexpr Placement st_2{55, 256, 329, 56};
inline constexpr Placement uo_3{370, 236, 645, 92};
inline constexpr Placement em_1{375, 256, 567, 60};
inline constexpr Placement st_3{942, 256, 69, 56};
inline constexpr Placement cb_1{50, 880, 969, 108};
inline constexpr Placement gb_1{1111, 24, 1038, 972};

// Tab orders of the fields; the keys carry theirs in their table.
inline constexpr int kTabMle1 = 10;
inline constexpr int kTabUo1 = 20;
inline constexpr int kTabEm1 = 50;
inline constexpr int kTabCb1 = 100;

// Texts of the window.
QString title();
QString expressionLabel();     // st_1
QString thresholdLabel();      // st_2
QString unitLabel();           // st_3
QString resultLabel();         // the result field's accessible name
QString maintenanceCaption();  // cb_1
QString songTi();              // the common font face
QString thresholdMask();       // em_1

}  // namespace calculator_layout
