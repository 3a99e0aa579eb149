// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "payroll/payroll_texts.h"

namespace payroll_texts {

QString sheetFault(payroll::SheetFault fault) {
    switch (fault) {
        case payroll::SheetFault::NotXlsx:
            return QStringLiteral("文件不是有效的 xlsx 工作簿，无法读取");
        case payroll::SheetFault::NoSheet:
            return QStringLiteral("工作簿中没有工作表");
        case payroll::SheetFault::Encoding:
            return QStringLiteral("文件的编码无法识别（请存为 UTF-8 或 GB18030 的 CSV）");
        case payroll::SheetFault::NoReader:
            return QStringLiteral(
                       "xlsx 读取组件 %1 未能载入，无法读取 xlsx 文件；CSV 文件照常可读。")
                .arg(payroll::xlsxReaderFile());
        case payroll::SheetFault::Unreadable:
            break;
    }
    return QStringLiteral("文件无法读取");
}

QString emptySheet() { return QStringLiteral("工作表是空的：没有表头和数据行"); }
QString missingColumn(const QString& header) { return QStringLiteral("缺少列“%1”").arg(header); }
QString missingIncome() {
    return QStringLiteral("缺少收入列：需要“本期收入”或“基本工资”等工资项目");
}
QString duplicateColumn(const QString& header) {
    return QStringLiteral("列“%1”出现了两次").arg(header);
}
QString missingMonth() {
    return QStringLiteral("缺少列“月份”：请在文件中给出月份，或导入时指定月份");
}
QString notAmount() { return QStringLiteral("不是金额"); }
QString negativeAmount() { return QStringLiteral("金额不能为负数"); }
QString tooManyDecimals() { return QStringLiteral("金额最多两位小数"); }
QString notDate() { return QStringLiteral("不是日期（应为 YYYY-MM-DD）"); }
QString notMonth() { return QStringLiteral("不是月份（应为 YYYY-MM）"); }
QString otherMonth(const QString& month) {
    return QStringLiteral("与导入的月份 %1 不符").arg(month);
}
QString notRate() { return QStringLiteral("不是比例（如 0.12 或 12%，小于 100%）"); }
QString notCount(int highest) { return QStringLiteral("应为 0 至 %1 的整数").arg(highest); }
QString notShare() { return QStringLiteral("应为 100% 或 50%"); }
QString notYesNo() { return QStringLiteral("应为“是”或“否”"); }
QString notElderly() { return QStringLiteral("应为“独生子女”，或兄弟姐妹约定的每月分摊金额"); }
QString profileProblem(const QString& staffNo) {
    return QStringLiteral("工号 %1：住房租金和住房贷款利息不能同时扣除，住房租金档次应为 1、2 或 3")
        .arg(staffNo);
}
QString elderlyShareAboveCap(const QString& staffNo, const QString& cap) {
    return QStringLiteral("工号 %1：赡养老人的每月分摊额不能超过 %2 元").arg(staffNo, cap);
}
QString notResidentFlag() { return QStringLiteral("应为“是”或“否”"); }
QString nonResident() {
    return QStringLiteral("非居民个人的工资薪金按其他规则计税，本程序尚不能计算");
}
QString identityFault(payroll::IdentityFault fault) {
    switch (fault) {
        case payroll::IdentityFault::Length:
            return QStringLiteral("居民身份证号码应为 18 位");
        case payroll::IdentityFault::Characters:
            return QStringLiteral("居民身份证号码前 17 位应为数字，末位为数字或 X");
        case payroll::IdentityFault::BirthDate:
            return QStringLiteral("居民身份证号码中的出生日期不是有效日期");
        case payroll::IdentityFault::CheckDigit:
            break;
    }
    return QStringLiteral("居民身份证号码的校验码不符");
}
QString emptyValue() { return QStringLiteral("不能为空"); }
QString duplicateStaffNo(int firstRow) {
    return QStringLiteral("同一月份中工号重复（第%1行已有）").arg(firstRow);
}
QString unknownMaskedNumber() { return QStringLiteral("证件号码已遮盖，且没有该工号的已存号码"); }
QString leftBeforeHired() { return QStringLiteral("离职日期早于入职日期"); }

QString problemLine(int row, const QString& column, const QString& value, const QString& reason) {
    QString line = row > 0 ? QStringLiteral("第%1行").arg(row) : QString();
    if (!column.isEmpty()) {
        line += (line.isEmpty() ? QString() : QStringLiteral("，")) +
                QStringLiteral("“%1”").arg(column);
    }
    if (!value.isEmpty()) {
        line += QStringLiteral("：“%1”").arg(value);
    }
    return line.isEmpty() ? reason : line + QStringLiteral("：") + reason;
}

QString stateName(const QString& state) {
    if (state == QLatin1String("run")) {
        return QStringLiteral("已计算");
    }
    if (state == QLatin1String("closed")) {
        return QStringLiteral("已关闭");
    }
    return QStringLiteral("已导入，未计算");
}
QString monthClosed(const QString& month) {
    return QStringLiteral("%1 已关闭，不能再导入或计算；请先重新打开该月").arg(month);
}
QString monthHasPay(const QString& month) {
    return QStringLiteral("%1 已有工资数据。是否以文件中的数据替换该月（其他月份不变）？")
        .arg(month);
}
QString laterMonthClosed(const QString& month) {
    return QStringLiteral("其后的 %1 已关闭：改动此前的月份会改变它的累计数，请先重新打开它")
        .arg(month);
}
QString laterMonthRun(const QString& month) {
    return QStringLiteral("其后的 %1 已计算：请先按顺序重新导入或计算，或重新打开").arg(month);
}
QString earlierMonthNotRun(const QString& month) {
    return QStringLiteral("此前的 %1 尚未计算：累计预扣须按月份顺序计算").arg(month);
}
QString monthMissing(const QString& month) {
    return QStringLiteral("%1 没有工资数据，请先导入").arg(month);
}
QString monthNotRun(const QString& month) {
    return QStringLiteral("%1 尚未计算，不能关闭").arg(month);
}
QString monthNotClosed(const QString& month) {
    return QStringLiteral("%1 未关闭，无须重新打开").arg(month);
}
QString heldBy(const QString& user, const QString& computer) {
    return QStringLiteral("该月正由数据库用户“%1”在计算机“%2”上处理，请稍后再试")
        .arg(user, computer);
}
QString housingFundRate(const QString& staffNo, const QString& city, const QString& low,
                        const QString& high) {
    return QStringLiteral(
               "工号 %1：%2的住房公积金缴存比例须在 %3 至 %4 之间，"
               "请在“公积金缴存比例”列中给出")
        .arg(staffNo, city, low, high);
}
QString heldElsewhere() { return QStringLiteral("该月正由另一个程序处理，请稍后再试"); }
QString noPayrollTables(const QString& script) {
    return QStringLiteral("数据库中还没有工资表。请数据库管理员运行 %1（见 README）。").arg(script);
}
QString databaseFailure(const QString& reason) {
    return QStringLiteral("数据库操作失败，未做任何改动：%1").arg(reason);
}

QString unknownEmployee() {
    return QStringLiteral("工资表中没有这个工号或证件号码的员工，请核对后重试");
}
QString nothingRun(const QString& staffNo, int year) {
    return QStringLiteral("工资表中工号 %1 在 %2 年没有已计算的月份：请先在工资表中计算")
        .arg(staffNo)
        .arg(year);
}
QString settlementPayer(const QString& staffNo) {
    return QStringLiteral("工资表（工号 %1）").arg(staffNo);
}
QString secondBonus() {
    return QStringLiteral(
        "已有一笔单独计税的全年一次性奖金，工资表中的奖金不能再单独计税：请先删去其中一笔");
}
QString takenMonths(const QString& staffNo, const QString& months) {
    return QStringLiteral("已从工资表取工号 %1 已计算月份的工资：%2").arg(staffNo, months);
}
QString monthsNotRun(const QString& months) {
    return QStringLiteral("有工资但尚未计算、未取入的月份：%1").arg(months);
}
QString monthsWithoutPay(const QString& months) {
    return QStringLiteral("工资表中没有该员工工资的月份：%1").arg(months);
}
QString laterBonuses(const QString& months) {
    return QStringLiteral("一年只有一笔全年一次性奖金可单独计税，%1 的奖金计入工资薪金")
        .arg(months);
}
QString reliefLeftOut() {
    return QStringLiteral("工资表中的减免税额未计入汇算，请在汇算时另行填报");
}

}  // namespace payroll_texts
