// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The export window's own texts and its F1 help.
namespace payroll_export_texts {

QString windowTitle(const QString& month);  // 导出 YYYY-MM
QString help();
QString kindLabel();
QString formatLabel();
QString eachLabel();
QString templateLabel();
QString noTemplate();
QString chooseTemplate();
QString dropTemplate();
QString columnsLabel();
QString columnHeads();  // 列名|核对|依据
QString exportKey();
QString previewKey();
QString printKey();
// The slips' printing library (its file name) could not be loaded.
QString printingMissing(const QString& library);
QString closeKey();
QString templateDialogTitle();
QString templateFilter();
QString folderDialogTitle();
QString replaceFiles(int existing);
QString xlsxFilter();
QString csvFilter();
QString pdfFilter();
QString formatName(const QString& suffix);

}  // namespace payroll_export_texts
