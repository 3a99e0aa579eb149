// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/pay_cli_texts.h"

namespace pay_cli_texts {

QString cityValue() { return QStringLiteral("NAME"); }
QString rateValue() { return QStringLiteral("RATE"); }
QString shareValue() { return QStringLiteral("100%|50%"); }
QString elderlyValue() { return QStringLiteral("only|EXPR"); }
QString tierValue() { return QStringLiteral("1|2|3"); }
QString monthsValue() { return QStringLiteral("M-N"); }

QString cityHelp() {
    return QStringLiteral(
        "按该城市当月施行的社保和住房公积金标准逐月计算专项扣除（城市名如规则库所写，"
        "见 lumo rules city）；不给时不计社保，除非 --special 直接给出");
}
QString insuranceBaseHelp() {
    return QStringLiteral("社保缴费基数；默认为每月收入，限在本市当月的上下限之内");
}
QString fundBaseHelp() {
    return QStringLiteral("住房公积金缴存基数；默认为每月收入，限在本市当月的上下限之内");
}
QString fundRateHelp() {
    return QStringLiteral("住房公积金缴存比例，如 0.12 或 12%，须在本市的范围内；0 为不缴");
}
QString childrenHelp() { return QStringLiteral("子女教育：子女人数"); }
QString childrenShareHelp() { return QStringLiteral("子女教育的扣除比例，默认 100%"); }
QString infantsHelp() { return QStringLiteral("3岁以下婴幼儿照护：婴幼儿人数"); }
QString infantsShareHelp() { return QStringLiteral("婴幼儿照护的扣除比例，默认 100%"); }
QString elderlyHelp() {
    return QStringLiteral("赡养老人：only 为独生子女，否则写每月约定分摊的金额（不超过上限）");
}
QString rentHelp() {
    return QStringLiteral("住房租金：城市类别 1（直辖市、省会等）、2 或 3；不能与 --loan 同给");
}
QString loanHelp() { return QStringLiteral("住房贷款利息"); }
QString degreeHelp() {
    return QStringLiteral("学历（学位）继续教育的月份，如 3-12；只写 M 时从第 M 月到年底");
}
QString certificateHelp() { return QStringLiteral("取得职业资格继续教育证书的月份"); }
QString pensionHelp() { return QStringLiteral("每月缴纳的个人养老金（不超过全年限额）"); }
QString healthInsuranceHelp() { return QStringLiteral("每月的商业健康保险保费（不超过每月限额）"); }
QString exemptHelp() { return QStringLiteral("每月收入中的免税收入"); }
QString hiredHelp() {
    return QStringLiteral("本单位入职的月份：此前各月没有本单位的工资，减除费用按在本单位的月份");
}
QString firstJobHelp() {
    return QStringLiteral("本年首次任职：减除费用按本年已过的月份每月 5000 元（2020 年 7 月起）");
}
QString sixtyThousandHelp() {
    return QStringLiteral(
        "上年全年在本单位且工资不超过 6 万元：自 1 月起累计减除 6 万元（2021 年起）");
}

QString badRate(const QString& where, const QString& text) {
    return QStringLiteral("%1：比例应写作 0.12 或 12%：%2").arg(where, text);
}
QString badShare(const QString& where, const QString& text) {
    return QStringLiteral("%1：扣除比例只能是 100% 或 50%：%2").arg(where, text);
}
QString badTier(const QString& where, const QString& text) {
    return QStringLiteral("%1：城市类别只能是 1、2 或 3：%2").arg(where, text);
}
QString badElderly(const QString& where, const QString& text) {
    return QStringLiteral("%1：应写 only（独生子女）或每月分摊的金额：%2").arg(where, text);
}
QString badMonths(const QString& where, const QString& text) {
    return QStringLiteral("%1：月份应写作 M 或 M-N（1 到 12）：%2").arg(where, text);
}

QString changesHeading() { return QStringLiteral("个税变化："); }
QString notesHeading() { return QStringLiteral("说明："); }
QString note(const QString& line) { return QStringLiteral("注意：") + line; }

QString grossSummary() { return QStringLiteral("税后反推：想拿到的每月税后收入需要多少税前收入"); }
QString grossDetails() {
    return QStringLiteral(
        "按累计预扣法逐月求出税后收入（收入 − 专项扣除 − 本月预扣）不少于 --net 的最小收入，"
        "精确到分；前几个月按已求出的收入计算，所以各月不同。输出与 lumo year 相同，"
        "求出的收入列在“收入”一列。可用 lumo year 的全部选项。");
}
QString netHelp() { return QStringLiteral("每月想拿到的税后收入，必须给出"); }
QString netMonthHelp() {
    return QStringLiteral("只求这一个月；其他月份的收入按 --income（默认 0）");
}
QString incomeOfOthersHelp() { return QStringLiteral("不反推的月份的收入，默认 0"); }
QString unreachable(const QString& month, const QString& why) {
    return QStringLiteral("%1：%2").arg(month, why);
}

QString splitSummary() { return QStringLiteral("全年工资和全年一次性奖金怎样拆分个税最少"); }
QString splitDetails() {
    return QStringLiteral(
        "全年税前收入 --total "
        "分成每月相同的工资和单独计税的年终奖，检查个税随拆分变化的每个转折点，"
        "求出全年个税最少的拆分，与全部按月发放和 --bonus 所给的拆分比较。奖金单独计税的政策结束后"
        "没有可选的拆分。可用 lumo year 的个人资料选项。");
}
QString totalHelp() { return QStringLiteral("全年税前收入（工资和奖金合计），必须给出"); }
QString yourBonusHelp() { return QStringLiteral("自己打算发的年终奖，其余按月平均发放，用于比较"); }
QString splitName() { return QStringLiteral("拆分"); }
QString bestSplit() { return QStringLiteral("个税最少"); }
QString allWages() { return QStringLiteral("全部按月发"); }
QString yourSplit() { return QStringLiteral("所给的拆分"); }
QString monthly() { return QStringLiteral("每月收入"); }
QString wagesTax() { return QStringLiteral("工资个税"); }
QString bonusTax() { return QStringLiteral("奖金个税"); }
QString yearTax() { return QStringLiteral("全年个税"); }
QString nothingToSplit() { return QStringLiteral("全年没有在本单位的月份，没有可拆分的工资。"); }

QString splitMonthly() { return QStringLiteral("个税最少的拆分：") + monthly(); }
QString splitBonus() { return QStringLiteral("个税最少的拆分：全年一次性奖金"); }
QString splitTax() { return QStringLiteral("个税最少的拆分：") + yearTax(); }
QString savedAgainstAllWages() { return QStringLiteral("比全部按月发少缴"); }
QString savedAgainstYours() { return QStringLiteral("比现在的发法少缴"); }

}  // namespace pay_cli_texts
