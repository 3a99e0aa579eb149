// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/commands/payroll_export.h"

#include <QDir>
#include <QFileInfo>
#include <array>

#include "cli/commands/payroll_outcome.h"
#include "cli/console.h"
#include "host/gui/fonts.h"
#include "payroll/month_ledger.h"
#include "payroll_outputs/month_export.h"
#include "payroll_outputs/output_texts.h"
#include "payroll_outputs/pages/slip_export.h"

namespace cli {
namespace {

using payroll_outputs::OutputFormat;
using payroll_outputs::OutputKind;
using Kind = payroll::Outcome::Kind;

QString noKind() {
    return QStringLiteral("导出须用 --format 指明内容：withholding、bank 或 slips");
}
QString unknownKind(const QString& text) {
    return QStringLiteral("--format 应为 withholding、bank 或 slips：%1").arg(text);
}
QString noTarget() { return QStringLiteral("导出须用 -o 指明写到的文件（--each：文件夹）"); }
QString twoFormats() { return QStringLiteral("--xlsx、--csv 和 --pdf 只能选一个"); }
QString eachOnlyForSlips() { return QStringLiteral("--each 只用于工资条的 PDF"); }
QString templateOnlyForWithholding() { return QStringLiteral("--template 只用于扣缴申报文件"); }
QString noFolder(const QString& folder) { return QStringLiteral("文件夹“%1”不存在").arg(folder); }
QString fileExists(const QString& path) {
    return QStringLiteral("“%1”已存在；加 --replace 才替换").arg(path);
}
QString filesExist(int existing) {
    return QStringLiteral("文件夹中已有 %1 个同名的工资条文件；加 --replace 才替换").arg(existing);
}

struct KindName {
    const char* name;
    OutputKind kind;
};
constexpr std::array kKinds{KindName{"withholding", OutputKind::Withholding},
                            KindName{"bank", OutputKind::Bank},
                            KindName{"slips", OutputKind::Slips}};

struct FormatFlag {
    const char* flag;
    OutputFormat format;
};
constexpr std::array kFormats{FormatFlag{"xlsx", OutputFormat::Xlsx},
                              FormatFlag{"csv", OutputFormat::Csv},
                              FormatFlag{"pdf", OutputFormat::Pdf}};

// The format a flag names; else the one the file's suffix names (one PDF
// an employee: PDF); else a workbook.
Parsed<OutputFormat> formatOf(const Invocation& invocation) {
    std::optional<OutputFormat> flagged;
    for (const FormatFlag& each : kFormats) {
        if (invocation.has(each.flag)) {
            if (flagged) {
                return inputRefusal(twoFormats(), true);
            }
            flagged = each.format;
        }
    }
    if (flagged) {
        return *flagged;
    }
    if (invocation.has("each")) {
        return OutputFormat::Pdf;
    }
    const QString suffix = QFileInfo(invocation.value("output").value_or(QString())).suffix();
    for (const FormatFlag& each : kFormats) {
        if (suffix.compare(QLatin1String(each.flag), Qt::CaseInsensitive) == 0) {
            return each.format;
        }
    }
    return OutputFormat::Xlsx;
}

Parsed<OutputKind> kindOf(const Invocation& invocation) {
    const std::optional<QString> given = invocation.value("format");
    if (!given) {
        return inputRefusal(noKind(), true);
    }
    for (const KindName& each : kKinds) {
        if (given->trimmed() == QLatin1String(each.name)) {
            return each.kind;
        }
    }
    return inputRefusal(unknownKind(*given), true);
}

QString absolute(const QString& path) { return QDir::current().absoluteFilePath(path); }

int exportEach(const payroll::PayMonth& month, const QString& folder, bool replace,
               CommandContext& context) {
    int existing = 0;
    const payroll::Outcome outcome = payroll_outputs::exportSlipsPdfEach(
        *context.sqlca, month, folder, host::pageFont(), [&existing, replace](int count) {
            existing = count;
            return replace;
        });
    if (outcome.kind == Kind::Refused && outcome.message.isEmpty() && existing > 0) {
        return context.refuse(inputRefusal(filesExist(existing)));
    }
    return toldOutcome(outcome, outcome.message, context);
}

}  // namespace

bool exportDrawsPages(const Invocation& invocation) {
    const Parsed<OutputKind> kind = kindOf(invocation);
    const Parsed<OutputFormat> format = formatOf(invocation);
    return kind && *kind == OutputKind::Slips && format && *format == OutputFormat::Pdf;
}

int exportMonth(const payroll::PayMonth& month, const Invocation& invocation,
                CommandContext& context) {
    const Parsed<OutputKind> kind = kindOf(invocation);
    if (!kind) {
        return context.refuse(kind.refusal());
    }
    const Parsed<OutputFormat> format = formatOf(invocation);
    if (!format) {
        return context.refuse(format.refusal());
    }
    const std::optional<QString> output = invocation.value("output");
    if (!output || output->isEmpty()) {
        return context.refuse(inputRefusal(noTarget(), true));
    }
    if (!payroll_outputs::offered(*kind, *format)) {
        return context.refuse(inputRefusal(output_texts::formatNotOffered(
            payroll_outputs::kindName(*kind), payroll_outputs::suffixOf(*format))));
    }
    const bool slipsPdf = *kind == OutputKind::Slips && *format == OutputFormat::Pdf;
    if (invocation.has("each") && !slipsPdf) {
        return context.refuse(inputRefusal(eachOnlyForSlips(), true));
    }
    const std::optional<QString> templatePath = invocation.value("template");
    if (templatePath && *kind != OutputKind::Withholding) {
        return context.refuse(inputRefusal(templateOnlyForWithholding(), true));
    }
    const bool replace = invocation.has("replace");
    const QString path = absolute(*output);
    const QString folder = invocation.has("each") ? path : QFileInfo(path).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        return context.refuse(inputRefusal(noFolder(folder)));
    }
    if (invocation.has("each")) {
        return exportEach(month, path, replace, context);
    }
    if (QFileInfo::exists(path) && !replace) {
        return context.refuse(inputRefusal(fileExists(path)));
    }
    if (slipsPdf) {
        const payroll::Outcome outcome =
            payroll_outputs::exportSlipsPdf(*context.sqlca, month, path, host::pageFont());
        return toldOutcome(outcome, outcome.message, context);
    }
    const QString chosen = templatePath ? absolute(*templatePath) : QString();
    const bool unchecked = *kind == OutputKind::Withholding && chosen.isEmpty();
    const payroll::Outcome outcome =
        payroll_outputs::exportMonthFile(*context.sqlca, month, *kind, *format, path, chosen);
    // The file's columns not yet checked against the client's template: said beside what was
    // written.
    return toldOutcome(outcome,
                       unchecked ? outcome.message + u'\n' + output_texts::uncheckedColumnsWarning()
                                 : outcome.message,
                       context);
}

}  // namespace cli
