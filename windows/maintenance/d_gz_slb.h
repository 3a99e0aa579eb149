// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "host/core/cursor.h"

// The grid over the tax-rate table gz_sdssl: its columns, their display
// formats and how typed and retrieved texts become stored values.
namespace d_gz_slb {

enum class ColumnKind {
    Long,     // 32-bit integer
    Decimal,  // decimal with four fraction digits
    Real,     // single-precision real
};

enum class DisplayFormat {
    General,    // "[General]": as stored
    Thousands,  // "#,##0": grouped, no decimals
    Percent,    // "0%": times 100, no decimals, percent sign
    Hidden,     // no cell on screen
};

struct Column {
    std::string_view name;  // database column
    ColumnKind kind;
    DisplayFormat format;
    std::u16string_view header;
    int x;      // layout units
    int width;  // layout units
};

inline constexpr std::string_view kTable = "gz_sdssl";

// In result-set order; the column number the grid reports is index + 1.
inline constexpr std::array<Column, 6> kColumns{{
    {"jb", ColumnKind::Long, DisplayFormat::General, u"级别", 9, 274},
    {"sdexx", ColumnKind::Decimal, DisplayFormat::Thousands, u"应纳税所得额下限", 293, 462},
    {"sdesx", ColumnKind::Decimal, DisplayFormat::Thousands, u"应纳税所得额上限", 763, 485},
    {"sl", ColumnKind::Real, DisplayFormat::Percent, u"税率(%)", 1257, 288},
    {"kc", ColumnKind::Decimal, DisplayFormat::Thousands, u"速算扣除法", 1554, 334},
    {"js", ColumnKind::Decimal, DisplayFormat::Hidden, u"", 0, 0},
}};

inline constexpr int kColumnCount = static_cast<int>(kColumns.size());
inline constexpr int kShownColumnCount = 5;  // jb .. kc
inline constexpr int kJsColumn = 5;          // index of js

// Header and detail bands, layout units.
inline constexpr int kHeaderHeight = 80;
inline constexpr int kDetailHeight = 80;

// Row colours (0x00BBGGRR): the current row, even rows, odd rows.
inline constexpr std::uint32_t kCurrentRowColour = 16314861;
inline constexpr std::uint32_t kEvenRowColour = 15792890;
inline constexpr std::uint32_t kOddRowColour = 16448250;

// Colour of a row, 1-based as the grid counts (currentRow 0: none).
std::uint32_t rowColour(long row, long currentRow);

QString headerText(int column);

// What a cell shows while it is not being edited.
QString displayText(int column, const host::ColumnValue& value);
// What a cell shows while it is being edited: the stored value in full.
QString editText(const host::ColumnValue& value);

// Why a cell refuses a typed text.
enum class Refusal {
    NotANumber,
    NotWhole,              // the level is a whole number that fits 32 bits
    Negative,              // no bracket, rate or deduction is below zero
    TooManyDigits,         // more than the table keeps exactly
    BeyondSinglePrecision  // a rate a single-precision real cannot hold to 4 decimals
};

// A typed text as the column's stored value (empty text is no value), or
// why the cell refuses it. Amounts and rates keep at most 14 digits before
// the point and 4 after it, and at most 15 in all when there is a fraction:
// the embedded database keeps such a number as a double.
[[nodiscard]] std::variant<host::ColumnValue, Refusal> readTypedText(int column,
                                                                     const QString& text);
// The same, std::nullopt for a refused text.
std::optional<host::ColumnValue> fromTypedText(int column, const QString& text);
// A value as the database returned it (it may carry an exponent).
host::ColumnValue fromDatabaseText(int column, const host::ColumnValue& text);

}  // namespace d_gz_slb
