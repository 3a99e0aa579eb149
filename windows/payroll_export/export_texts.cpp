// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/payroll_export/export_texts.h"

#include "host/core/export_texts.h"

namespace payroll_export_texts {

QString windowTitle(const QString& month) { return QStringLiteral("导出 %1").arg(month); }

QString help() {
    return QStringLiteral(
        "导出：把已计算的月份导出为文件。\n"
        "扣缴申报文件：xlsx，供扣缴客户端“正常工资薪金所得”导入，含完整证件号码。"
        "列名和顺序未与客户端的导入模板核对（未核对），申报前请逐列对照；"
        "或用“选择模板...”选用客户端下载的模板，由模板的表头决定列和顺序（按列名对应，"
        "本程序没有数据的列留空）。\n"
        "工资条：每人一份，含本月各项、扣除、个税和本年累计；可导出为 xlsx 或 PDF"
        "（一个文件，或每人一个文件），也可打印预览和打印。\n"
        "银行代发清单：每人的开户银行、银行账号和实发金额（税后收入），CSV 或 xlsx。\n"
        "导出的文件只有本人可读；写入失败时原有文件保持不变。Esc 关闭窗口。");
}

QString kindLabel() { return QStringLiteral("导出内容："); }
QString formatLabel() { return QStringLiteral("格式："); }
QString eachLabel() { return QStringLiteral("每人一个 PDF 文件"); }
QString templateLabel() { return QStringLiteral("列的来源："); }
QString noTemplate() { return QStringLiteral("本程序内置的列（未核对）"); }
QString chooseTemplate() { return QStringLiteral("选择模板..."); }
QString dropTemplate() { return QStringLiteral("不用模板"); }
QString columnsLabel() { return QStringLiteral("内置的列："); }
QString columnHeads() { return QStringLiteral("列名|核对|依据"); }
QString exportKey() { return QStringLiteral("导出..."); }
QString previewKey() { return QStringLiteral("打印预览..."); }
QString printKey() { return QStringLiteral("打印..."); }
QString printingMissing(const QString& library) {
    return QStringLiteral("打印组件 %1 未能载入，无法预览或打印工资条；导出 PDF 照常。")
        .arg(library);
}
QString closeKey() { return QStringLiteral("关闭"); }
QString templateDialogTitle() { return QStringLiteral("选择扣缴客户端的导入模板"); }
QString templateFilter() { return QStringLiteral("导入模板 (*.xlsx *.csv);;所有文件 (*)"); }
QString folderDialogTitle() { return QStringLiteral("选择存放工资条的文件夹"); }

QString replaceFiles(int existing) {
    return QStringLiteral("文件夹中已有 %1 个同名的工资条文件。替换它们吗？").arg(existing);
}

QString xlsxFilter() { return QStringLiteral("Excel 工作簿 (*.xlsx)"); }
QString csvFilter() { return export_texts::csvFilter(); }
QString pdfFilter() { return QStringLiteral("PDF 文件 (*.pdf)"); }
QString formatName(const QString& suffix) { return suffix.toUpper(); }

}  // namespace payroll_export_texts
