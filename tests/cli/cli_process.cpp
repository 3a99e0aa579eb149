// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/cli/cli_process.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include "tests/support/core/python_csv.h"

namespace lumo_test {
namespace {

constexpr int kGuardMs = 120000;  // keeps a broken run from hanging; measures nothing

TaxRow scaleRow(int level, const char* lower, const char* upper, const char* rate,
                const char* deduction) {
    return TaxRow{level, lower, upper, rate, deduction, "5000"};
}

}  // namespace

QProcessEnvironment withoutAnyDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    return env;
}

CommandRun runProgram(const QStringList& arguments, const QString& folder,
                      const QProcessEnvironment& environment) {
    return runProgramFile(QStringLiteral(LUMO_PROGRAM), arguments, folder, environment);
}

CommandRun runProgramFile(const QString& file, const QStringList& arguments, const QString& folder,
                          const QProcessEnvironment& environment) {
    CommandRun run;
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder);
    program.start(file, arguments);
    run.finished =
        program.waitForFinished(kGuardMs) && program.exitStatus() == QProcess::NormalExit;
    run.status = program.exitCode();
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

std::vector<QStringList> csvRows(const QString& text) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    const std::optional<CsvContent> content = readCsvWithPython(path);
    EXPECT_TRUE(content);
    if (!content) {
        return {};
    }
    EXPECT_FALSE(content->byteOrderMark) << "a script reads standard output without one";
    return content->rows;
}

std::vector<TaxRow> monthlyScale() {
    return {scaleRow(1, "0", "3000", "0.03", "0"),
            scaleRow(2, "3000", "12000", "0.1", "210"),
            scaleRow(3, "12000", "25000", "0.2", "1410"),
            scaleRow(4, "25000", "35000", "0.25", "2660"),
            scaleRow(5, "35000", "55000", "0.3", "4410"),
            scaleRow(6, "55000", "80000", "0.35", "7160"),
            scaleRow(7, "80000", "999999999", "0.45", "15160")};
}

CommandSandbox::CommandSandbox(const std::vector<TaxRow>& rows) { sandbox_.writeDatabase(rows); }

CommandRun CommandSandbox::run(const QStringList& arguments) const {
    return runProgram(arguments, sandbox_.appPath());
}

}  // namespace lumo_test
