// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "payroll/sheet.h"

namespace payroll {

// The first worksheet of an xlsx workbook, read with QuaZip and Qt's XML
// stream reader (what payroll::xlsxSheet hands on to this library).
SheetRead readXlsxWorkbook(const QString& path);

}  // namespace payroll
