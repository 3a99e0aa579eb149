// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tax {
enum class RuleFamily;
}

// What the command line says, each text written once. The names of the
// figures are the windows' (calculation/annual_names, the record's).
namespace cli_texts {

// The program and its usage.
QString versionLine(const QString& version);  // with its line break
QString programSynopsis();
QString programDescription();
QString subcommandsHeading();
QString optionsHeading();
QString commonOptionsHeading();
QString helpOptionHelp();
QString versionOptionHelp();
QString csvOptionHelp();
QString subcommandHelpHint();
QString vocabulary();
QString exitCodes();
QString seeManual();
QString commandSynopsis(const QString& name, const QString& operands, bool hasOptions);

// Refusals of the command line itself.
QString unknownCommand(const QString& name);
QString unknownOption(const QString& option);
QString missingValue(const QString& option);
QString flagTakesNoValue(const QString& option);
QString givenTwice(const QString& option);
QString missingOperand(const QString& operand);
QString extraOperand(const QString& operand);
QString missingOption(const QString& option);

// Refusals of values; where: the option, or the operand's name.
QString malformedExpression(const QString& where, int position, const QString& text);
QString blankExpression(const QString& where);
QString monthOutOfRange(const QString& where, const QString& text);
QString monthGivenTwice(const QString& where, int month);
QString allMonthsGivenTwice(const QString& where);
QString wholeNumberOutOfRange(const QString& where, const QString& text, int highest);
QString malformedYear(const QString& where, const QString& text);
QString malformedDate(const QString& where, const QString& text);
QString malformedYearMonth(const QString& where, const QString& text);
QString negativeAmount(const QString& where, const QString& text);

// The database.
QString connectionFailed(const QString& dataSource);

// The names of operands and option values in the usage.
QString expressionOperand();  // EXPR
QString wholeNumberValue();   // N
QString monthValue();         // M
QString monthlyValue();       // EXPR 或 M=EXPR
QString yearValue();          // YYYY
QString dateValue();          // YYYY-MM-DD
QString yearHelp();

// lumo tax
QString taxSummary();
QString taxDetails();
QString thresholdHelp();

// lumo year
QString yearSummary();
QString yearDetails();
QString incomeHelp();
QString basicHelp();
QString specialHelp();
QString additionalHelp();
QString otherHelp();
QString bonusHelp();
QString bonusMonthHelp();
QString mergeBonusHelp();
QString summaryHelp();
QString item();                          // 项目
QString amount();                        // 金额
QString bonusTaxOf(const QString& way);  // 单独计税的奖金个税
QString yearTaxOf(const QString& way);   // 单独计税的全年个税
QString wayOf(const QString& what);      // 全年一次性奖金的计税方式
QString lowerWay();                      // 较低的计税方式
QString waysDiffer();                    // 两种方式相差

// lumo bonus
QString bonusOperands();  // EXPR|--net EXPR
QString bonusSummary();
QString bonusDetails();
QString bonusNetHelp();
QString bonusAndNet();
QString bonusNorNet();
QString wantedBonusNet();  // 目标税后奖金
QString zoneStart();
QString zoneEnd();
QString zoneEndless();
QString zonePlace();
QString insideZone();
QString belowZone();
QString aboveZone();
QString noZone();
QString afterTaxAtZoneStart();

// lumo rules
QString rulesSummary();
QString rulesDetails();
QString kindOperand();  // [KIND]
QString dateHelp();
QString familyName(tax::RuleFamily family);  // 税率表, 参数, 城市
QString family();
QString ruleName();
QString ruleTitle();
QString rulePeriod();
QString ruleFigures();
QString ruleUnit();
QString ruleSources();
QString ruleChecked();
QString bracketBounds(const QString& lower, const QString& upper);  // 3000–12000
QString bracketAbove(const QString& lower);                         // 80000 以上
QString bracket(const QString& bounds, const QString& rate, const QString& deduction);
QString insurance(const QString& name, const QString& employee, const QString& employer);
QString base(const QString& floor, const QString& cap);  // 基数 6821–35283
QString noFigure();                                      // —
QString unknownRule(const QString& kind);
QString noRulesStore(const QString& reason);
QString noRulesOn(const QString& date);

}  // namespace cli_texts
