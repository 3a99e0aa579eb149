// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

// The colours the annual view marks things with.
namespace annual_colours {

// Text that does not evaluate, an amount no bracket holds.
inline QColor fault() { return {192, 0, 0}; }
// A cell the user changed for its month (a tooltip's pale yellow).
inline QColor changedCell() { return {255, 255, 225}; }
// The charts' series: withholding, what is left, the cumulative tax.
inline QColor withholding() { return {204, 51, 51}; }
inline QColor afterTax() { return {49, 106, 197}; }
inline QColor cumulativeTax() { return {0, 128, 0}; }
// The shading of amounts where a larger bonus leaves less.
inline QColor deadZone() { return {255, 160, 0, 70}; }

}  // namespace annual_colours
