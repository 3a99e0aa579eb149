// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What every list and table of the program that copies and exports says:
// the calculation record and the annual view offer the same.
namespace export_texts {

inline QString copy() { return QStringLiteral("复制"); }
inline QString exportCsv() { return QStringLiteral("导出为 CSV..."); }  // with its ellipsis
inline QString csvFilter() { return QStringLiteral("CSV 文件 (*.csv)"); }

}  // namespace export_texts
