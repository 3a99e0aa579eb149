// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the command line says of the pay profile and of lumo gross and lumo
// split, each text written once; the figures' names are the windows'.
namespace pay_cli_texts {

// The names of option values in the usage.
QString cityValue();     // NAME
QString rateValue();     // RATE
QString shareValue();    // 100%|50%
QString elderlyValue();  // only|EXPR
QString tierValue();     // 1|2|3
QString monthsValue();   // M-N

// The profile's options.
QString cityHelp();
QString insuranceBaseHelp();
QString fundBaseHelp();
QString fundRateHelp();
QString childrenHelp();
QString childrenShareHelp();
QString infantsHelp();
QString infantsShareHelp();
QString elderlyHelp();
QString rentHelp();
QString loanHelp();
QString degreeHelp();
QString certificateHelp();
QString pensionHelp();
QString healthInsuranceHelp();
QString exemptHelp();
QString hiredHelp();
QString firstJobHelp();
QString sixtyThousandHelp();

// Refusals of their values.
QString badRate(const QString& where, const QString& text);
QString badShare(const QString& where, const QString& text);
QString badTier(const QString& where, const QString& text);
QString badElderly(const QString& where, const QString& text);
QString badMonths(const QString& where, const QString& text);

// What the output adds.
QString changesHeading();           // 个税变化：
QString notesHeading();             // 说明：
QString note(const QString& line);  // one note on standard error beside CSV

// lumo gross
QString grossSummary();
QString grossDetails();
QString netHelp();
QString netMonthHelp();
QString incomeOfOthersHelp();
QString unreachable(const QString& month, const QString& why);

// lumo split
QString splitSummary();
QString splitDetails();
QString totalHelp();
QString yourBonusHelp();
QString splitName();  // 拆分
QString bestSplit();  // 个税最少
QString allWages();   // 全部按月发
QString yourSplit();  // 所给的拆分
QString monthly();    // 每月收入
QString wagesTax();   // 工资个税
QString bonusTax();   // 奖金个税
QString yearTax();    // 全年个税
QString nothingToSplit();
// lumo year --summary: the best split beside the bonus both ways.
QString splitMonthly();
QString splitBonus();
QString splitTax();
QString savedAgainstAllWages();
QString savedAgainstYours();

}  // namespace pay_cli_texts
