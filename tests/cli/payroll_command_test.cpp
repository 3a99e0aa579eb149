// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumo payroll as a process on a sandbox database, on files written by
// openpyxl and csv: import (asking for --replace before a month is
// replaced, every fault on standard error), run, show as CSV read back by
// Python's csv (the identity number masked), close and reopen (--yes),
// and the exit codes of refusals; a copy of the program without its xlsx
// reader.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/cli/cli_process.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/core/qstring_printer.h"

namespace {

using lumo_test::CommandRun;

class PayrollCommand : public ::testing::Test {
protected:
    CommandRun run(const QStringList& arguments) const { return sandbox_.run(arguments); }
    QString file(const char* name) const { return fixtures_.path(QString::fromLatin1(name)); }

    payroll_test::Fixtures fixtures_{"refusals"};
    lumo_test::CommandSandbox sandbox_;
};

TEST_F(PayrollCommand, ImportsRunsShowsClosesAndReopens) {
    const QString payroll = QStringLiteral("payroll");
    CommandRun imported = run({payroll, QStringLiteral("import"), file("good.xlsx")});
    EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.contains(QStringLiteral("已导入 2 条"))) << imported.out.toStdString();

    const CommandRun again = run({payroll, QStringLiteral("import"), file("utf8.csv")});
    EXPECT_EQ(again.status, 1);
    EXPECT_TRUE(again.err.contains(QStringLiteral("2026-01"))) << again.err.toStdString();
    EXPECT_EQ(
        run({payroll, QStringLiteral("import"), file("utf8.csv"), QStringLiteral("--replace")})
            .status,
        0);

    const CommandRun ran = run({payroll, QStringLiteral("run"), QStringLiteral("2026-01")});
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    const CommandRun shown =
        run({payroll, QStringLiteral("show"), QStringLiteral("2026-01"), QStringLiteral("--csv")});
    ASSERT_EQ(shown.status, 0) << shown.err.toStdString();
    const std::vector<QStringList> rows = lumo_test::csvRows(shown.out);
    ASSERT_EQ(rows.size(), 3U);
    const QStringList& head = rows[0];
    EXPECT_EQ(rows[1][head.indexOf(QStringLiteral("工号"))], QStringLiteral("E001"));
    EXPECT_EQ(rows[1][head.indexOf(QStringLiteral("证件号码"))],
              QStringLiteral("110***********0017"));
    // 12,000 less 1,200 and 5,000 at 3 %; after tax 12,000 - 1,200 - 174.
    EXPECT_EQ(rows[1][head.indexOf(QStringLiteral("本月预扣"))], QStringLiteral("174.00"));
    EXPECT_EQ(rows[1][head.indexOf(QStringLiteral("税后收入"))], QStringLiteral("10626.00"));

    EXPECT_EQ(run({payroll, QStringLiteral("close"), QStringLiteral("2026-01")}).status, 0);
    const CommandRun unasked = run({payroll, QStringLiteral("reopen"), QStringLiteral("2026-01")});
    EXPECT_EQ(unasked.status, 1);
    EXPECT_TRUE(unasked.err.contains(QStringLiteral("--yes"))) << unasked.err.toStdString();
    EXPECT_EQ(
        run({payroll, QStringLiteral("reopen"), QStringLiteral("2026-01"), QStringLiteral("--yes")})
            .status,
        0);
}

TEST_F(PayrollCommand, RefusalsSayWhyWithTheirExitCodes) {
    const QString payroll = QStringLiteral("payroll");
    const CommandRun bad = run({payroll, QStringLiteral("import"), file("bad_id.xlsx")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("第3行，“证件号码”"))) << bad.err.toStdString();
    EXPECT_EQ(run({payroll, QStringLiteral("run"), QStringLiteral("2026-13")}).status, 1);
    EXPECT_EQ(run({payroll, QStringLiteral("run"), QStringLiteral("2026-02")}).status, 1);
    ASSERT_EQ(run({payroll, QStringLiteral("import"), file("before_the_rules.csv")}).status, 0);
    const CommandRun unmaintained =
        run({payroll, QStringLiteral("run"), QStringLiteral("2010-01")});
    EXPECT_EQ(unmaintained.status, 2);
    EXPECT_TRUE(unmaintained.err.contains(QStringLiteral("尚未维护")))
        << unmaintained.err.toStdString();
}

// A copy of the program without the xlsx reader's library beside it (an
// install that lost it) refuses a workbook, naming the library, and saves
// nothing of it: the CSV of the same month then imports without --replace.
TEST_F(PayrollCommand, WithoutItsXlsxReaderAWorkbookIsRefusedAndNothingSaved) {
    const QTemporaryDir bare;
    const QString program = bare.filePath(QStringLiteral("lumo"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMO_PROGRAM), program));
    const QString folder = sandbox_.sandbox().appPath();
    const QString payroll = QStringLiteral("payroll");
    const CommandRun refused = lumo_test::runProgramFile(
        program, {payroll, QStringLiteral("import"), file("good.xlsx")}, folder);
    EXPECT_TRUE(refused.finished);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("liblumo_xlsx_sheet.so 未能载入")))
        << refused.err.toStdString();
    const CommandRun csv = lumo_test::runProgramFile(
        program, {payroll, QStringLiteral("import"), file("utf8.csv")}, folder);
    EXPECT_EQ(csv.status, 0) << csv.err.toStdString();
    EXPECT_TRUE(csv.out.contains(QStringLiteral("已导入 2 条"))) << csv.out.toStdString();
}

}  // namespace
