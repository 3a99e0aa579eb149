// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumo payroll import FILE [--month YYYY-MM] [--replace]
// lumo payroll run YYYY-MM
// lumo payroll close|reopen YYYY-MM [--yes]
// lumo payroll show YYYY-MM [--csv]
// lumo payroll export YYYY-MM --format withholding|bank|slips [--xlsx|--csv|--pdf] -o FILE
// The payroll window's work on the command line, on the same data source.
#include <unistd.h>

#include <QDir>
#include <array>
#include <cstdio>

#include "cli/commands/commands.h"
#include "cli/commands/payroll_export.h"
#include "cli/commands/payroll_outcome.h"
#include "cli/console.h"
#include "cli/report.h"
#include "host/core/transaction.h"
#include "payroll/import_file.h"
#include "payroll/month_ledger.h"
#include "payroll/month_run.h"
#include "payroll/month_sheet.h"
#include "rules/rules_reader.h"

namespace cli {
namespace {

QString operands() { return QStringLiteral("操作 文件|YYYY-MM"); }
QString summary() {
    return QStringLiteral("工资表：导入、按月计算、关闭、重新打开、显示、导出一个月");
}
QString details() {
    return QStringLiteral(
        "\nimport 文件：导入 xlsx 或 CSV（UTF-8 或 GB18030），有任何错误则整份不导入，"
        "逐条指出行、列和值；已有工资的月份须加 --replace 才替换。\n"
        "run YYYY-MM：按累计预扣法计算该月全体员工；此前有未计算的月份时拒绝。\n"
        "close YYYY-MM：关闭已计算的月份；reopen YYYY-MM --yes：重新打开。\n"
        "show YYYY-MM：每名员工一行：工号、姓名、证件号码（遮盖）和该月各项数字。\n"
        "export YYYY-MM --format withholding|bank|slips -o 文件：已计算的月份导出为"
        "扣缴申报文件（xlsx，列未核对，或按 --template 模板的表头）、银行代发清单（CSV 或 xlsx）"
        "或工资条（xlsx 或 PDF；--each 每人一个 PDF，-o 为文件夹）；格式由 --xlsx、--csv、--pdf "
        "或文件的后缀决定。文件只有本人可读；已有的文件须加 --replace 才替换。");
}
QString monthValue() { return QStringLiteral("YYYY-MM"); }
QString monthHelp() { return QStringLiteral("文件没有“月份”列时导入到的月份"); }
QString replaceHelp() { return QStringLiteral("替换已有工资的月份或已有的文件"); }
QString yesHelp() { return QStringLiteral("重新打开时不再询问"); }
QString kindValue() { return QStringLiteral("withholding|bank|slips"); }
QString kindHelp() { return QStringLiteral("导出的内容：扣缴申报文件、银行代发清单或工资条"); }
QString fileValue() { return QStringLiteral("文件"); }
QString outputHelp() { return QStringLiteral("导出写到的文件"); }
QString templateHelp() { return QStringLiteral("扣缴客户端的导入模板，由其表头决定列和顺序"); }
QString xlsxHelp() { return QStringLiteral("导出为 xlsx"); }
QString pdfHelp() { return QStringLiteral("工资条导出为 PDF"); }
QString eachHelp() { return QStringLiteral("工资条每人一个 PDF，写到 -o 的文件夹"); }
QString unknownAction(const QString& action) {
    return QStringLiteral("未知的操作“%1”：应为 import、run、close、reopen、show 或 export")
        .arg(action);
}
QString badMonth(const QString& where, const QString& text) {
    return QStringLiteral("%1 不是月份（应为 YYYY-MM）：%2").arg(where, text);
}
QString needsYes(const QString& month) {
    return QStringLiteral("重新打开 %1 须加 --yes").arg(month);
}
QString imported(int rows) { return QStringLiteral("已导入 %1 条工资记录").arg(rows); }
QString ran(const QString& month, int rows) {
    return QStringLiteral("%1 已计算，共 %2 人").arg(month).arg(rows);
}
QString closed(const QString& month) { return QStringLiteral("%1 已关闭").arg(month); }
QString reopened(const QString& month) { return QStringLiteral("%1 已重新打开").arg(month); }

constexpr std::array kOptions{
    OptionSpec{"month", OptionKind::Value, monthValue, monthHelp},
    OptionSpec{"replace", OptionKind::Flag, nullptr, replaceHelp},
    OptionSpec{"yes", OptionKind::Flag, nullptr, yesHelp},
    OptionSpec{"format", OptionKind::Value, kindValue, kindHelp},
    OptionSpec{"output", OptionKind::Value, fileValue, outputHelp, 'o'},
    OptionSpec{"template", OptionKind::Value, fileValue, templateHelp},
    OptionSpec{"xlsx", OptionKind::Flag, nullptr, xlsxHelp},
    OptionSpec{"pdf", OptionKind::Flag, nullptr, pdfHelp},
    OptionSpec{"each", OptionKind::Flag, nullptr, eachHelp},
};

// Progress on standard error, only for a person at a terminal.
payroll::Progress terminalProgress(const char* what) {
    if (isatty(fileno(stderr)) == 0) {
        return {};
    }
    return [what](int done, int total) {
        std::fprintf(stderr, "\r%s %d/%d", what, done, total);
        if (done == total) {
            std::fputs("\n", stderr);
        }
        std::fflush(stderr);
    };
}

Parsed<payroll::PayMonth> monthOf(const QString& where, const QString& text) {
    const std::optional<payroll::PayMonth> month = payroll::PayMonth::parse(text.trimmed());
    if (!month) {
        return inputRefusal(badMonth(where, text), true);
    }
    return *month;
}

int importFile(const Invocation& invocation, CommandContext& context) {
    std::optional<payroll::PayMonth> month;
    if (const std::optional<QString> given = invocation.value("month")) {
        const Parsed<payroll::PayMonth> parsed = monthOf(QStringLiteral("--month"), *given);
        if (!parsed) {
            return context.refuse(parsed.refusal());
        }
        month = *parsed;
    }
    const payroll::ImportResult result = payroll::importFile(
        *context.sqlca, QDir::current().absoluteFilePath(invocation.operands[1]), month,
        invocation.has("replace"), payroll::computerName(), QDate::currentDate(),
        terminalProgress("导入"));
    QString done = imported(result.outcome.rows);
    if (!result.ignoredHeaders.isEmpty()) {
        done += QStringLiteral("\n未识别的列（未导入）：") +
                result.ignoredHeaders.join(QStringLiteral("、"));
    }
    return toldOutcome(result.outcome, done, context);
}

int showMonth(const payroll::PayMonth& month, const Invocation& invocation,
              CommandContext& context) {
    const std::optional<payroll::MonthSheet> sheet = payroll::readMonthSheet(*context.sqlca, month);
    if (!sheet) {
        return context.refuse(dataRefusal(context.sqlca->sqlerrtext()));
    }
    Table table(sheet->head);
    for (const QStringList& row : sheet->rows) {
        std::vector<Cell> cells;
        for (qsizetype i = 0; i < row.size(); ++i) {
            const auto column = static_cast<std::size_t>(i);
            if (!sheet->amounts[column]) {
                cells.push_back(Cell::text(row[i]));
            } else if (column == sheet->rateColumn) {
                cells.push_back(Cell::figureText(row[i], row[i]));
            } else {
                cells.push_back(Cell::amount(tax::Decimal::parse(row[i].toStdString())));
            }
        }
        table.addRow(std::move(cells));
    }
    printTable(context.console, invocation, table);
    return kExitDone;
}

int runPayroll(const Invocation& invocation, CommandContext& context) {
    const QString action = invocation.operands.front();
    if (action == QLatin1String("import")) {
        return importFile(invocation, context);
    }
    const Parsed<payroll::PayMonth> month = monthOf(action, invocation.operands[1]);
    if (!month) {
        return context.refuse(month.refusal());
    }
    const QString name = month->toString();
    host::Transaction& sqlca = *context.sqlca;
    if (action == QLatin1String("run")) {
        const rules::StoredRules stored = rules::readRules(sqlca);
        const payroll::Outcome outcome = payroll::runMonth(
            sqlca, stored.book, *month, payroll::computerName(), terminalProgress("计算"));
        return toldOutcome(outcome, ran(name, outcome.rows), context);
    }
    if (action == QLatin1String("close")) {
        return toldOutcome(payroll::closeMonth(sqlca, *month, payroll::computerName()),
                           closed(name), context);
    }
    if (action == QLatin1String("reopen")) {
        if (!invocation.has("yes")) {
            return context.refuse(inputRefusal(needsYes(name)));
        }
        return toldOutcome(payroll::reopenMonth(sqlca, *month, payroll::computerName()),
                           reopened(name), context);
    }
    if (action == QLatin1String("show")) {
        return showMonth(*month, invocation, context);
    }
    if (action == QLatin1String("export")) {
        return exportMonth(*month, invocation, context);
    }
    return context.refuse(inputRefusal(unknownAction(action), true));
}

bool drawsPages(const Invocation& invocation) {
    return invocation.operands.front() == QLatin1String("export") && exportDrawsPages(invocation);
}

}  // namespace

extern const CommandSpec payrollCommand{
    .name = "payroll",
    .operands = operands,
    .summary = summary,
    .details = details,
    .options = kOptions,
    .minOperands = 2,
    .maxOperands = 2,
    .needsDatabase = true,
    .drawsPages = drawsPages,
    .run = runPayroll,
};

}  // namespace cli
