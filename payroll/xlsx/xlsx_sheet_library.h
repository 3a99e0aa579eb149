// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "payroll/sheet.h"

// What the xlsx reader's library gives the payroll: one table of entry
// points, found by its name when the library is loaded, so that nothing of
// the program links the library (or QuaZip) itself. It takes and returns
// the plain values of payroll/sheet.h.
struct XlsxSheetLibrary {
    payroll::SheetRead (*readSheet)(const QString& path);
};

// The name under which the library exports its table's getter:
// const XlsxSheetLibrary* lumo_xlsx_sheet().
inline constexpr char kXlsxSheetEntry[] = "lumo_xlsx_sheet";
