// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_texts.h"

#include "calculation/annual_names.h"
#include "engine/rules_book.h"

namespace cli_texts {

QString versionLine(const QString& version) {
    return QStringLiteral("lumo（个人所得税计算器）版本 %1\n").arg(version);
}
QString programSynopsis() {
    return QStringLiteral(
        "用法：lumo [子命令 [参数…]]\n"
        "      lumo --help | --version");
}
QString programDescription() {
    return QStringLiteral(
        "不带参数时打开计算器窗口：在小键盘上列出计算表达式，求出它的值和每月应缴的个人所得税；"
        "税率表和起征点保存在数据库中，可在程序里修改。\n"
        "带子命令时在命令行上计算，与窗口用同一个数据库和设置，不打开窗口，也不需要图形界面。");
}
QString subcommandsHeading() { return QStringLiteral("子命令："); }
QString optionsHeading() { return QStringLiteral("选项："); }
QString commonOptionsHeading() { return QStringLiteral("通用选项："); }
QString helpOptionHelp() {
    return QStringLiteral("显示本说明后退出；写在子命令后时显示该子命令的说明");
}
QString versionOptionHelp() { return QStringLiteral("显示版本后退出"); }
QString csvOptionHelp() {
    return QStringLiteral("以 CSV 输出（首行为列名），供脚本读取；否则输出给人看的表格");
}
QString subcommandHelpHint() { return QStringLiteral("“lumo 子命令 --help”显示该子命令的选项。"); }
QString vocabulary() {
    return QStringLiteral(
        "EXPR 是计算器的算式：加减乘除、括号和 ABS、INT、ROUND、TRUNCATE、MOD、MAX、MIN，"
        "按十进制精确计算；含空格或 * 时请加引号。\n"
        "每月的金额写作 EXPR 时用于每个月，写作 M=EXPR 时只用于第 M 月，"
        "M-N=EXPR 用于第 M 到第 N 月（可写多次）。\n"
        "日期写作 YYYY-MM-DD，月份写作 YYYY-MM，年份写作 YYYY。");
}
QString exitCodes() {
    return QStringLiteral(
        "结果写到标准输出。不能计算时原因写到标准错误，退出码 1 表示输入有误"
        "（算式有错、未知的选项），2 表示数据库或税收规则的问题（连不上、该金额或日期未维护）。");
}
QString seeManual() { return QStringLiteral("详见 man lumo。"); }
QString commandSynopsis(const QString& name, const QString& operands, bool hasOptions) {
    QString line = QStringLiteral("用法：lumo ") + name;
    if (!operands.isEmpty()) {
        line += u' ' + operands;
    }
    if (hasOptions) {
        line += QStringLiteral(" [选项]");
    }
    return line;
}

QString unknownCommand(const QString& name) { return QStringLiteral("未知的子命令：%1").arg(name); }
QString unknownOption(const QString& option) {
    return QStringLiteral("未知的选项：%1").arg(option);
}
QString missingValue(const QString& option) {
    return QStringLiteral("选项 %1 缺少取值").arg(option);
}
QString flagTakesNoValue(const QString& option) {
    return QStringLiteral("选项 %1 不带取值").arg(option);
}
QString givenTwice(const QString& option) {
    return QStringLiteral("选项 %1 只能给一次").arg(option);
}
QString missingOperand(const QString& operand) { return QStringLiteral("缺少 %1").arg(operand); }
QString extraOperand(const QString& operand) {
    return QStringLiteral("多余的参数：%1").arg(operand);
}
QString missingOption(const QString& option) { return QStringLiteral("缺少选项 %1").arg(option); }

QString malformedExpression(const QString& where, int position, const QString& text) {
    return QStringLiteral("%1：算式有误（第 %2 个字符处）：%3").arg(where).arg(position).arg(text);
}
QString blankExpression(const QString& where) {
    return QStringLiteral("%1：算式是空的").arg(where);
}
QString monthOutOfRange(const QString& where, const QString& text) {
    return QStringLiteral("%1：月份应为 1 到 12：%2").arg(where, text);
}
QString monthGivenTwice(const QString& where, int month) {
    return QStringLiteral("%1：第 %2 月给了两次").arg(where).arg(month);
}
QString allMonthsGivenTwice(const QString& where) {
    return QStringLiteral("%1：不写月份的值只能给一次").arg(where);
}
QString wholeNumberOutOfRange(const QString& where, const QString& text, int highest) {
    return QStringLiteral("%1：应为 0 到 %2 的整数：%3").arg(where).arg(highest).arg(text);
}
QString malformedYear(const QString& where, const QString& text) {
    return QStringLiteral("%1：年份应写作 YYYY：%2").arg(where, text);
}
QString malformedDate(const QString& where, const QString& text) {
    return QStringLiteral("%1：日期应写作 YYYY-MM-DD，且是日历上有的日子：%2").arg(where, text);
}
QString malformedYearMonth(const QString& where, const QString& text) {
    return QStringLiteral("%1：月份应写作 YYYY-MM：%2").arg(where, text);
}
QString negativeAmount(const QString& where, const QString& text) {
    return QStringLiteral("%1：金额不能为负数：%2").arg(where, text);
}

QString connectionFailed(const QString& dataSource) {
    return QStringLiteral("数据库连接失败：连不上数据源“%1”。请检查数据库文件和数据源的设置。")
        .arg(dataSource);
}

QString expressionOperand() { return QStringLiteral("EXPR"); }
QString wholeNumberValue() { return QStringLiteral("N"); }
QString monthValue() { return QStringLiteral("M"); }
QString monthlyValue() { return QStringLiteral("EXPR|M=EXPR"); }
QString yearValue() { return QStringLiteral("YYYY"); }
QString dateValue() { return QStringLiteral("YYYY-MM-DD"); }
QString yearHelp() {
    return QStringLiteral(
        "按该年各月施行的规则计算（2019 年前每月单独计税）；默认为今年，"
        "今年的税率表与规则库不同时按您的税率表，规则库中没有的年份按税率表 ×12");
}

QString taxSummary() {
    return QStringLiteral("一个月的个人所得税，与计算器的“计算个人所得税”相同");
}
QString taxDetails() {
    return QStringLiteral(
        "算式的值按税率表计税，列出计算记录中的八项数字：税前、起征点、应纳税所得额、税率、"
        "速算扣除数、应纳税额、税后、实际税负。CSV 的列与计算记录导出的相同。");
}
QString thresholdHelp() {
    return QStringLiteral("起征点，0 到 999999 的整数；默认为税率表中的起征点，与窗口相同");
}

QString yearSummary() {
    return QStringLiteral("全年个税测算：逐月累计预扣、全年合计和全年一次性奖金的两种计税方式");
}
QString yearDetails() {
    return QStringLiteral(
        "每月一行，列与全年个税测算导出的 CSV 相同，其后是全年合计和奖金的两种计税方式。"
        "以 CSV 输出时只有逐月的表；加 --summary 只输出全年合计和奖金（项目、金额两列）。"
        "给出 --city 时逐月列出各项社保和公积金的个人、单位缴费和单位成本；"
        "另列出每月预扣与上月不同的原因，以及规则未规定、按分四舍五入等说明"
        "（CSV 时说明写到标准错误）。");
}
QString incomeHelp() { return QStringLiteral("每月收入（工资薪金），必须给出"); }
QString basicHelp() {
    return QStringLiteral("每月减除费用；默认今年为税率表中的起征点，其他年份按当月规定");
}
QString specialHelp() {
    return QStringLiteral("每月专项扣除（三险一金）；给出 --city 时按本市逐月计算，否则默认 0");
}
QString additionalHelp() {
    return QStringLiteral("每月专项附加扣除；给出 --children 等扣除项目时逐项计算，否则默认 0");
}
QString otherHelp() {
    return QStringLiteral(
        "每月其他扣除；给出 --pension、--health-insurance 时逐项计算，否则默认 0");
}
QString bonusHelp() { return QStringLiteral("全年一次性奖金，默认 0"); }
QString bonusMonthHelp() { return QStringLiteral("奖金的发放月份，1 到 12，默认 12"); }
QString mergeBonusHelp() {
    return QStringLiteral("逐月表中奖金并入发放当月计税（默认单独计税，不进逐月表）");
}
QString summaryHelp() { return QStringLiteral("只输出全年合计和奖金的两种计税方式"); }
QString item() { return QStringLiteral("项目"); }
QString amount() { return QStringLiteral("金额"); }
QString bonusTaxOf(const QString& way) { return way + QStringLiteral("的奖金个税"); }
QString yearTaxOf(const QString& way) { return way + QStringLiteral("的全年个税"); }
QString wayOf(const QString& what) { return what + QStringLiteral("的计税方式"); }
QString lowerWay() { return QStringLiteral("较低的计税方式"); }
QString waysDiffer() { return QStringLiteral("两种方式相差"); }

QString bonusOperands() { return QStringLiteral("EXPR|--net EXPR"); }
QString bonusSummary() {
    return QStringLiteral(
        "全年一次性奖金单独计税：税额、税后奖金和它所在或相邻的多发少得区间；"
        "或反推税后奖金所需的奖金");
}
QString bonusDetails() {
    return QStringLiteral(
        "奖金除以 12 在税率表中找税率，速算扣除数只减一次。多发少得区间：奖金比起点多一点，"
        "税后反而比起点少；到终点才回到起点的税后奖金。列出奖金所在的区间，不在区间内时列出最近的一"
        "个。给出 --net 时求出税后至少有这么多的最少奖金（精确到分）、它的税额和税后奖金；"
        "多发少得区间内达不到时列出区间的起点、起点的税后奖金和终点。税率表达不到时退出码为 2。");
}
QString bonusNetHelp() { return QStringLiteral("想拿到的税后奖金：反推所需的奖金，代替 EXPR"); }
QString bonusAndNet() { return QStringLiteral("EXPR（奖金）和 --net（税后奖金）只能给一个"); }
QString bonusNorNet() {
    return QStringLiteral("缺少 EXPR（奖金），或用 --net 给出想拿到的税后奖金");
}
QString wantedBonusNet() { return QStringLiteral("目标税后奖金"); }
QString zoneStart() { return QStringLiteral("多发少得区间起点"); }
QString zoneEnd() { return QStringLiteral("多发少得区间终点"); }
QString zoneEndless() { return QStringLiteral("（税率表内没有终点）"); }
QString zonePlace() { return QStringLiteral("奖金所在"); }
QString insideZone() { return QStringLiteral("区间内"); }
QString belowZone() { return QStringLiteral("区间之下"); }
QString aboveZone() { return QStringLiteral("区间之上"); }
QString noZone() { return QStringLiteral("税率表中没有多发少得的区间"); }
QString afterTaxAtZoneStart() { return QStringLiteral("起点的") + annual_names::afterTaxBonus(); }

QString rulesSummary() {
    return QStringLiteral("某日施行的税收规则：期间、数值、出处，以及出处是否核对过");
}
QString rulesDetails() {
    return QStringLiteral(
        "列出规则库中该日施行的每条规则。KIND 可写 scale（税率表）、parameter（参数）、"
        "city（城市），或某条规则的名称；不写时列出全部。出处未核对的标“未核对”。");
}
QString kindOperand() { return QStringLiteral("[KIND]"); }
QString dateHelp() { return QStringLiteral("日期，默认为今天"); }
QString familyName(tax::RuleFamily family) {
    switch (family) {
        case tax::RuleFamily::Scale:
            return QStringLiteral("税率表");
        case tax::RuleFamily::Parameter:
            return QStringLiteral("参数");
        case tax::RuleFamily::City:
            break;
    }
    return QStringLiteral("城市");
}
QString family() { return QStringLiteral("类别"); }
QString ruleName() { return QStringLiteral("名称"); }
QString ruleTitle() { return QStringLiteral("标题"); }
QString rulePeriod() { return QStringLiteral("施行期间"); }
QString ruleFigures() { return QStringLiteral("数值"); }
QString ruleUnit() { return QStringLiteral("单位"); }
QString ruleSources() { return QStringLiteral("出处"); }
QString ruleChecked() { return QStringLiteral("核对"); }
QString bracketBounds(const QString& lower, const QString& upper) {
    return QStringLiteral("%1–%2").arg(lower, upper);
}
QString bracketAbove(const QString& lower) { return QStringLiteral("%1 以上").arg(lower); }
QString bracket(const QString& bounds, const QString& rate, const QString& deduction) {
    return QStringLiteral("%1 %2 速算扣除数 %3").arg(bounds, rate, deduction);
}
QString insurance(const QString& name, const QString& employee, const QString& employer) {
    return QStringLiteral("%1 个人 %2 单位 %3").arg(name, employee, employer);
}
QString base(const QString& floor, const QString& cap) {
    return QStringLiteral("基数 ") + bracketBounds(floor, cap);
}
QString noFigure() { return QStringLiteral("—"); }
QString unknownRule(const QString& kind) {
    return QStringLiteral(
               "规则库中没有“%1”：KIND 应为 scale、parameter、city 或某条规则的名称"
               "（lumo rules 列出今天施行的全部）")
        .arg(kind);
}
QString noRulesStore(const QString& reason) {
    const QString why =
        reason.isEmpty() ? QString() : QStringLiteral("\n数据库的答复：%1").arg(reason);
    return QStringLiteral("税收规则库不可用：数据库中没有规则库，或读取失败。") + why;
}
QString noRulesOn(const QString& date) {
    return QStringLiteral("%1 没有施行的税收规则（规则库中未维护）").arg(date);
}

}  // namespace cli_texts
