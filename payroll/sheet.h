// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace payroll {

// A cell as the file holds it: its text, and whether the spreadsheet
// stored it as a number (a numeral as written, a date as its serial).
struct SheetCell {
    QString text;
    bool number = false;
};

// A row with its number in the file (1 the first), its cells from the
// first column on; a missing cell is empty.
struct SheetRow {
    int number = 0;
    std::vector<SheetCell> cells;
};

// The first sheet of a workbook, or a CSV file: its rows in order, the
// header first; rows without any text left out.
struct Sheet {
    std::vector<SheetRow> rows;
    // Serial dates count from 1904-01-01 (a workbook made so) rather than
    // from 1899-12-30.
    bool dates1904 = false;
};

// Why a file could not be read as a sheet. NoReader: the xlsx reader's
// library (xlsxReaderFile()) could not be loaded.
enum class SheetFault { Unreadable, NotXlsx, NoSheet, Encoding, NoReader };

struct SheetRead {
    std::optional<Sheet> sheet;
    SheetFault fault = SheetFault::Unreadable;
};

// A CSV file's bytes: UTF-8 with or without its byte-order mark, or
// GB18030 (as Chinese spreadsheets save it) when they are not UTF-8;
// fields as RFC 4180 has them, separated by commas (or tabs, when the
// header has tabs and no comma).
SheetRead csvSheet(const QByteArray& bytes);

// The first worksheet of an xlsx workbook: shared and inline strings,
// numbers as stored, formulas by their cached value. Read by a library of
// its own (payroll/xlsx/), loaded on the first call.
SheetRead xlsxSheet(const QString& path);

// The xlsx reader library's file name.
QString xlsxReaderFile();

// A file by its content: a zip archive read as xlsx, anything else as
// CSV; a file named .xlsx that is no zip archive is refused as not xlsx.
SheetRead readSheetFile(const QString& path);

}  // namespace payroll
