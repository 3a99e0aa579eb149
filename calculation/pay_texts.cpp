// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculation/pay_texts.h"

#include <array>

#include "calculation/amount_text.h"
#include "engine/social_insurance.h"
#include "rules/rule_texts.h"

namespace pay_texts {
namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString yuan(const tax::Decimal& amount) {
    return amount_text::shown(amount) + QStringLiteral(" 元");
}

QString rate(const std::optional<tax::Decimal>& fraction) {
    return fraction ? amount_text::rate(*fraction) : QString();
}

QString month(int number) { return QStringLiteral("%1月").arg(number); }

struct ItemText {
    tax::DeductionItem item;
    const char16_t* name;
};
constexpr std::array<ItemText, tax::kDeductionItems> kItems{{
    {tax::DeductionItem::Children, u"子女教育"},
    {tax::DeductionItem::Infants, u"3岁以下婴幼儿照护"},
    {tax::DeductionItem::Elderly, u"赡养老人"},
    {tax::DeductionItem::Rent, u"住房租金"},
    {tax::DeductionItem::LoanInterest, u"住房贷款利息"},
    {tax::DeductionItem::DegreeEducation, u"学历（学位）继续教育"},
    {tax::DeductionItem::CertificateEducation, u"职业资格继续教育"},
    {tax::DeductionItem::IndividualPension, u"个人养老金"},
    {tax::DeductionItem::HealthInsurance, u"商业健康保险"},
    {tax::DeductionItem::Other, u"其他扣除项目"},
}};

QString figureName(const std::string& figure) {
    const bool fund = figure.starts_with(tax::kHousingFund);
    if (figure.ends_with("/base_floor")) {
        return fund ? QStringLiteral("缴存基数下限") : QStringLiteral("缴费基数下限");
    }
    if (figure.ends_with("/base_cap")) {
        return fund ? QStringLiteral("缴存基数上限") : QStringLiteral("缴费基数上限");
    }
    return QStringLiteral("个人费率");
}

QString problem(tax::ProfileProblem problem) {
    switch (problem) {
        case tax::ProfileProblem::RentAndLoan:
            return QStringLiteral("住房租金和住房贷款利息不能同时扣除，请只选一项。");
        case tax::ProfileProblem::RentTier:
            return QStringLiteral("住房租金的城市类别只能是 1、2 或 3。");
        case tax::ProfileProblem::NegativeCount:
            return QStringLiteral("子女和婴幼儿的人数不能小于 0。");
        case tax::ProfileProblem::NegativeAmount:
            return QStringLiteral("缴费基数、扣除额和免税收入不能小于 0。");
        case tax::ProfileProblem::RateOutOfRange:
            return QStringLiteral("住房公积金缴存比例须在 0 到 1 之间（12% 填 0.12 或 12%）。");
        case tax::ProfileProblem::ElderlyShareWithout:
            return QStringLiteral("赡养老人的分摊额只用于非独生子女。");
        case tax::ProfileProblem::DegreeEndsBeforeStart:
            break;
    }
    return QStringLiteral("继续教育的结束月份早于开始月份。");
}

// The insurances (joined) whose rounding the city does not state.
QString roundingAssumed(const QString& insurances) {
    return QStringLiteral("%1：本市舍入规则尚未维护，按分四舍五入计算。").arg(insurances);
}

QString note(const tax::RulesBook& book, const tax::PayNote& note) {
    const QString subject = text(note.subject);
    const QString amount = note.amount ? amount_text::shown(*note.amount) : QString();
    const QString since = note.date ? text(note.date->toString()) : QString();
    const QString rule = rule_texts::ruleTitle(book, tax::RuleFamily::Parameter, note.subject);
    switch (note.kind) {
        case tax::PayNoteKind::RoundingAssumed:
            return roundingAssumed(insuranceName(note.subject));
        case tax::PayNoteKind::EmployerNotMaintained:
            return QStringLiteral("%1单位费率尚未维护（按行业核定）：单位成本不含此项。")
                .arg(insuranceName(note.subject));
        case tax::PayNoteKind::EmployerMerged:
            return QStringLiteral("%1的单位缴费并入医疗保险征缴，已含在其中。")
                .arg(insuranceName(note.subject));
        case tax::PayNoteKind::NoHousingFund:
            return QStringLiteral("住房公积金缴存比例为 0：不缴住房公积金。");
        case tax::PayNoteKind::NotYetInForce:
            return QStringLiteral("%1自 %2 起才有，此前不扣除。").arg(rule, since);
        case tax::PayNoteKind::RuleNotInForce:
            return QStringLiteral("%1自 %2 起施行，此前按在本单位任职的月份每月扣除。")
                .arg(rule, since);
        case tax::PayNoteKind::PensionCapReached:
            return QStringLiteral("个人养老金已达全年扣除限额 %1 元。").arg(amount);
        case tax::PayNoteKind::HealthInsuranceCapped:
            return QStringLiteral("商业健康保险每月最多扣除 %1 元。").arg(amount);
        case tax::PayNoteKind::DegreeMonthsUsedUp:
            return QStringLiteral("学历（学位）继续教育最多扣除 %1 个月。").arg(amount);
        case tax::PayNoteKind::PayBeforeHire:
            break;
    }
    return QStringLiteral("入职以前的月份没有本单位的工资（%1 元未计入）。").arg(amount);
}

QString reason(const tax::ChangeDetail& d) {
    const auto amount = [](const std::optional<tax::Decimal>& value) {
        return value ? yuan(*value) : QString();
    };
    const QString item = d.item ? itemName(*d.item) : QString();
    switch (d.reason) {
        case tax::ChangeReason::Hired:
            return QStringLiteral("本月入职，是在本单位的第一个月");
        case tax::ChangeReason::IncomeChanged:
            return QStringLiteral("收入由 %1变为 %2").arg(amount(d.from), amount(d.to));
        case tax::ChangeReason::TaxBegins:
            return QStringLiteral("累计应纳税所得额超过 0，开始按 %1 预扣").arg(rate(d.to));
        case tax::ChangeReason::BracketCrossed:
            return QStringLiteral("累计应纳税所得额超过 %1，进入 %2 档")
                .arg(amount(d.from), rate(d.to));
        case tax::ChangeReason::BracketLeft:
            return QStringLiteral("累计应纳税所得额回落到 %1 以下，按 %2 预扣")
                .arg(amount(d.from), rate(d.to));
        case tax::ChangeReason::WholeMonthAtRate:
            return QStringLiteral("上月只有一部分按新税率，本月整月按 %1 预扣").arg(rate(d.to));
        case tax::ChangeReason::BasicChanged:
            return QStringLiteral("减除费用由 %1变为 %2").arg(amount(d.from), amount(d.to));
        case tax::ChangeReason::SpecialChanged:
            return QStringLiteral("专项扣除由 %1变为 %2").arg(amount(d.from), amount(d.to));
        case tax::ChangeReason::BaseChanged:
            return QStringLiteral("%1由 %2变为 %3")
                .arg(d.subject.empty() ? insuranceBase() : housingFundBase(), amount(d.from),
                     amount(d.to));
        case tax::ChangeReason::CityRulesChanged:
            return QStringLiteral("%1自 %2 起执行新的社保和公积金标准")
                .arg(text(d.subject), d.date ? text(d.date->toString()) : QString());
        case tax::ChangeReason::ItemBegan:
            return QStringLiteral("%1开始扣除（每月 %2）").arg(item, amount(d.to));
        case tax::ChangeReason::ItemEnded:
            return QStringLiteral("%1不再扣除（原每月 %2）").arg(item, amount(d.from));
        case tax::ChangeReason::ItemChanged:
            return QStringLiteral("%1由 %2变为 %3").arg(item, amount(d.from), amount(d.to));
        case tax::ChangeReason::AdditionalChanged:
            return QStringLiteral("所填专项附加扣除由 %1变为 %2").arg(amount(d.from), amount(d.to));
        case tax::ChangeReason::OtherChanged:
            return QStringLiteral("所填其他扣除由 %1变为 %2").arg(amount(d.from), amount(d.to));
        case tax::ChangeReason::AlreadyWithheld:
            return QStringLiteral("累计应纳税额 %1已在前几个月预扣（累计已预扣 %2），本月不再预扣")
                .arg(amount(d.from), amount(d.to));
        case tax::ChangeReason::Rounding:
            return QStringLiteral("只是累计税额四舍五入到分的差额");
        case tax::ChangeReason::Cumulative:
            break;
    }
    return QStringLiteral("累计应纳税额 %1减去累计已预扣 %2").arg(amount(d.from), amount(d.to));
}

}  // namespace

QString itemName(tax::DeductionItem item) {
    return QString::fromUtf16(kItems[static_cast<std::size_t>(item)].name);
}

QString insuranceName(const std::string& insurance) {
    const QString name = text(insurance);
    return insurance == tax::kHousingFund ? name : name + QStringLiteral("保险");
}

QString employeePart(const std::string& insurance) {
    return text(insurance) + QStringLiteral("（个人）");
}

QString employerPart(const std::string& insurance) {
    return text(insurance) + QStringLiteral("（单位）");
}

QString employerCost() { return QStringLiteral("单位成本"); }
QString incompleteCost() { return QStringLiteral("（不含未维护的单位缴费）"); }
QString insuranceBase() { return QStringLiteral("社保缴费基数"); }
QString housingFundBase() { return QStringLiteral("公积金缴存基数"); }
QString exemptIncome() { return QStringLiteral("免税收入"); }

QString refusal(const tax::PayRefusal& r) {
    const QString low = rate(r.low);
    const QString high = rate(r.high);
    switch (r.kind) {
        case tax::PayRefusalKind::Profile:
            return problem(r.problem.value_or(tax::ProfileProblem::RentAndLoan));
        case tax::PayRefusalKind::HousingFundRateMissing:
            return QStringLiteral("请填写住房公积金缴存比例（本市为 %1 至 %2）。").arg(low, high);
        case tax::PayRefusalKind::HousingFundRateOutside:
            return QStringLiteral("住房公积金缴存比例须在 %1 至 %2 之间（不缴填 0）。")
                .arg(low, high);
        case tax::PayRefusalKind::ElderlyShareAboveCap:
            return QStringLiteral("赡养老人每月分摊额不能超过 %1 元。")
                .arg(r.high ? amount_text::shown(*r.high) : QString());
        case tax::PayRefusalKind::SixtyThousandWithHire:
            return QStringLiteral(
                "6万元减除规则只适用于上一完整年度每月都在本单位领取工资的人，"
                "本年或上年中途入职的不适用。");
        case tax::PayRefusalKind::SixtyThousandFirstJob:
            break;
    }
    return QStringLiteral("本年首次任职的人没有上一完整年度的工资，不适用6万元减除规则。");
}

QString gap(const tax::RulesBook& book, const tax::PayGap& gap) {
    if (gap.figure.empty()) {
        return rule_texts::notMaintained(book, gap.gap) + u'。';
    }
    const std::string insurance = gap.figure.substr(0, gap.figure.find('/'));
    QString said = QStringLiteral("%1 的%2%3%4尚未维护")
                       .arg(text(gap.gap.date.toString()), text(gap.gap.name),
                            insuranceName(insurance), figureName(gap.figure));
    if (gap.figure.ends_with("/base_floor") || gap.figure.ends_with("/base_cap")) {
        said += QStringLiteral("（可填写所缴的基数）");
    } else {
        said += QStringLiteral("（可直接填写专项扣除）");
    }
    return said + u'。';
}

QStringList blocked(const tax::RulesBook& book, const tax::PayFindings& findings) {
    QStringList lines;
    for (const tax::PayRefusal& r : findings.refusals) {
        lines << refusal(r);
    }
    for (const tax::PayGap& g : findings.gaps) {
        lines << gap(book, g);
    }
    lines.removeDuplicates();
    return lines;
}

QStringList notes(const tax::RulesBook& book, const tax::PayFindings& findings) {
    // The insurances a city states no rounding for, in one line.
    QStringList unrounded;
    QStringList lines;
    for (const tax::PayNote& n : findings.notes) {
        if (n.kind == tax::PayNoteKind::RoundingAssumed) {
            unrounded << insuranceName(n.subject);
        } else {
            lines << note(book, n);
        }
    }
    unrounded.removeDuplicates();
    if (!unrounded.isEmpty()) {
        lines.prepend(roundingAssumed(unrounded.join(u'、')));
    }
    lines.removeDuplicates();
    return lines;
}

QStringList cityVersions(const tax::PayYear& year) {
    QStringList said;
    const tax::CityInsurance* last = nullptr;
    for (const tax::PayMonth& month : year.months) {
        const tax::CityInsurance* city = month.line.city;
        if (city == nullptr || city == last) {
            continue;
        }
        last = city;
        QString line = QStringLiteral("按%1（%2）的社会保险和住房公积金标准计算")
                           .arg(text(city->name), rule_texts::period(city->validity));
        if (!city->checked()) {
            line += QStringLiteral("（部分出处%1）").arg(rule_texts::checkedMark(false));
        }
        said << line + u'。';
    }
    return said;
}

QString change(const tax::TaxChange& change) {
    QStringList reasons;
    for (const tax::ChangeDetail& d : change.reasons) {
        reasons << reason(d);
    }
    return QStringLiteral("%1：本月预扣由 %2变为 %3：%4。")
        .arg(month(change.month), yuan(change.before), yuan(change.after),
             reasons.join(QStringLiteral("；")));
}

QString splitAdvice(const tax::BestSplit& split) {
    if (!split.choice) {
        return QStringLiteral(
                   "全年一次性奖金单独计税的政策执行到 %1，此后奖金并入当月工资计税，"
                   "没有拆分可选。")
            .arg(split.endedAfter ? text(split.endedAfter->toString()) : QString());
    }
    if (!split.best) {
        return {};
    }
    const tax::SplitOption& best = *split.best;
    QString advice = best.bonus.isZero()
                         ? QStringLiteral("全部按月发放个税最少：全年 %1").arg(yuan(best.tax))
                         : QStringLiteral("每月发 %1、年终奖 %2（单独计税）个税最少：全年 %3")
                               .arg(yuan(best.monthly), yuan(best.bonus), yuan(best.tax));
    if (split.savedAgainstAllWages && split.savedAgainstAllWages->sign() > 0) {
        advice += QStringLiteral("，比全部按月发少缴 %1").arg(yuan(*split.savedAgainstAllWages));
    }
    if (split.savedAgainstYours && split.savedAgainstYours->sign() > 0) {
        advice += QStringLiteral("，比现在的发法少缴 %1").arg(yuan(*split.savedAgainstYours));
    } else if (split.savedAgainstYours) {
        advice += QStringLiteral("；现在的发法已是最少");
    }
    return advice + u'。';
}

QString bonusForNet(const tax::BonusForNet& found, const tax::Decimal& wanted) {
    if (!found.bonus) {
        // Without a bracket at all there is no most to name.
        if (!found.nearestBonus || !found.nearestAfterTax) {
            return QStringLiteral("税后奖金 %1超出税率表的范围。").arg(yuan(wanted));
        }
        return QStringLiteral("税后奖金 %1超出税率表的范围：奖金 %2时税后最多 %3。")
            .arg(yuan(wanted), yuan(*found.nearestBonus), yuan(*found.nearestAfterTax));
    }
    QString said = QStringLiteral("税后奖金 %1：最少需发 %2（税后 %3）")
                       .arg(yuan(wanted), yuan(*found.bonus), yuan(*found.afterTax));
    if (found.zoneStart) {
        said += QStringLiteral(
                    "。多发少得区间内达不到：奖金 %1时税后 %2，"
                    "多于它直到 %3税后反而更少")
                    .arg(yuan(*found.zoneStart), yuan(*found.zoneStartAfterTax),
                         found.zoneEnd ? yuan(*found.zoneEnd) : QString());
    }
    return said + u'。';
}

QString grossUnreachable() {
    return QStringLiteral("税率表中没有能容纳这笔应纳税所得额的一级，无法反推。");
}

}  // namespace pay_texts
