// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <xlsxwriter.h>

#include <QString>
#include <string>
#include <vector>

namespace lumo_bench {

// A workbook's cells as openpyxl reads them, counted from 0; the style is
// the workbook helper's code: t plain, k kept text, h heading, i title, n
// a number. A cell with a style and no value is an empty text, as the
// helper writes it.
struct Cell {
    int row = 0;
    int column = 0;
    char style = 't';
    std::string text;
    double number = 0;
};
struct Sheet {
    std::string name;
    std::vector<Cell> cells;
};
using Workbook = std::vector<Sheet>;

// The cells of the workbook at path, read by Python's openpyxl, which
// hands them over in the file json; none when that failed.
Workbook cellsByPython(const QString& path, const QString& json);

// libxlsxwriter in this process, opened from its file with its own
// minizip bound first: QuaZip (which the payroll's xlsx reader brings into
// the process) exports the same zip* names.
// The calls are looked up once.
class Xlsxwriter {
public:
    explicit Xlsxwriter(const char* library);
    ~Xlsxwriter();
    Xlsxwriter(const Xlsxwriter&) = delete;
    Xlsxwriter& operator=(const Xlsxwriter&) = delete;

    [[nodiscard]] bool loaded() const { return loaded_; }

    // The cells with the helper's formats, column widths aside; whether
    // the workbook was closed without an error.
    bool write(const Workbook& book, const char* path) const;

private:
    void* library_;
    bool loaded_ = true;
    decltype(&workbook_new) workbookNew_ = nullptr;
    decltype(&workbook_add_format) addFormat_ = nullptr;
    decltype(&format_set_num_format) numFormat_ = nullptr;
    decltype(&format_set_bold) bold_ = nullptr;
    decltype(&format_set_bg_color) background_ = nullptr;
    decltype(&format_set_font_size) fontSize_ = nullptr;
    decltype(&workbook_add_worksheet) addSheet_ = nullptr;
    decltype(&worksheet_write_number) writeNumber_ = nullptr;
    decltype(&worksheet_write_string) writeString_ = nullptr;
    decltype(&workbook_close) close_ = nullptr;
};

}  // namespace lumo_bench
