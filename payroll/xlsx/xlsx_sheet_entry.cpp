// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The xlsx reader's one entry point (see xlsx_sheet_library.h).
#include <QtGlobal>

#include "payroll/xlsx/xlsx_reading.h"
#include "payroll/xlsx/xlsx_sheet_library.h"

namespace {

constexpr XlsxSheetLibrary kLibrary{payroll::readXlsxWorkbook};

}  // namespace

extern "C" Q_DECL_EXPORT const XlsxSheetLibrary* lumo_xlsx_sheet() { return &kLibrary; }
