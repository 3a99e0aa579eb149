// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core/late_library.h"
#include "payroll/sheet.h"
#include "payroll/xlsx/xlsx_sheet_library.h"

namespace payroll {

QString xlsxReaderFile() { return QStringLiteral(LUMO_XLSX_SHEET_FILE); }

SheetRead xlsxSheet(const QString& path) {
    static const auto* const reader = host::lateLibraryTable<XlsxSheetLibrary>(
        host::lateLibraryCandidates(xlsxReaderFile()), kXlsxSheetEntry, "the xlsx reader");
    if (reader == nullptr) {
        return SheetRead{std::nullopt, SheetFault::NoReader};
    }
    return reader->readSheet(path);
}

}  // namespace payroll
