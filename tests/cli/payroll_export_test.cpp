// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// lumo payroll export as a process on no display, on January 2026 of two
// employees imported from a file openpyxl wrote and run: the bank list read
// back by Python's csv, the withholding file by openpyxl, the slips' PDF
// through pdftotext, each file its owner's only; and the refusals with
// their exit codes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/cli/cli_process.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/core/python_csv.h"
#include "tests/support/core/qstring_printer.h"

namespace {

using lumo_test::CommandRun;

constexpr int kGuardMs = 120000;  // keeps a broken helper from hanging; measures nothing

// Reckoned by hand: 张三 12,000 less 1,200 and 5,000 at 3 %: 174.00, after
// tax 10,626.00; 李四 9,000.50 less 900 and 5,000: 3,100.50 at 3 % is
// 93.015, 93.02 to the fen, after tax 8,007.48.
struct Expected {
    const char* staff;
    const char* name;
    const char* income;
    const char* tax;
    const char* net;
};
const Expected kEmployees[] = {{"E001", "张三", "12000.00", "174.00", "10626.00"},
                               {"E002", "李四", "9000.50", "93.02", "8007.48"}};

QByteArray processOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(kGuardMs) && process.exitCode() == 0)
        << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

bool ownerOnly(const QString& path) {
    return QFileInfo(path).permissions() ==
           (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

class PayrollExport : public ::testing::Test {
protected:
    void SetUp() override {
        const CommandRun imported =
            run({QStringLiteral("import"), fixtures_.path(QStringLiteral("good.xlsx"))});
        ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
        const CommandRun ran = run({QStringLiteral("run"), QStringLiteral("2026-01")});
        ASSERT_EQ(ran.status, 0) << ran.err.toStdString();
    }
    CommandRun run(QStringList arguments) const {
        arguments.prepend(QStringLiteral("payroll"));
        return sandbox_.run(arguments);
    }
    CommandRun exported(const QStringList& options) const {
        return run(QStringList{QStringLiteral("export"), QStringLiteral("2026-01")} + options);
    }
    QString out(const char* name) const { return written_.filePath(QString::fromUtf8(name)); }

    payroll_test::Fixtures fixtures_{"refusals"};
    lumo_test::CommandSandbox sandbox_;
    QTemporaryDir written_;
};

TEST_F(PayrollExport, WritesTheBankListTheWithholdingFileAndTheSlipsAsAsked) {
    const QString bank = out("bank.csv");
    const CommandRun listed = exported({QStringLiteral("--format"), QStringLiteral("bank"),
                                        QStringLiteral("--csv"), QStringLiteral("-o"), bank});
    ASSERT_EQ(listed.status, 0) << listed.err.toStdString();
    EXPECT_TRUE(listed.out.contains(QStringLiteral("已导出银行代发清单，共 2 人")))
        << listed.out.toStdString();
    EXPECT_TRUE(ownerOnly(bank));
    const std::optional<lumo_test::CsvContent> rows = lumo_test::readCsvWithPython(bank);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->rows.size(), 3U);
    for (std::size_t i = 0; i < 2; ++i) {
        const QStringList& row = rows->rows[i + 1];
        ASSERT_EQ(row.size(), 5);
        EXPECT_EQ(row[0], QString::fromUtf8(kEmployees[i].staff));
        EXPECT_EQ(row[4], QString::fromUtf8(kEmployees[i].net)) << kEmployees[i].staff;
    }

    // The workbook's format from the name's suffix; the columns' mark said.
    const QString withholding = out("扣缴.xlsx");
    const CommandRun filed = exported({QStringLiteral("--format"), QStringLiteral("withholding"),
                                       QStringLiteral("-o"), withholding});
    ASSERT_EQ(filed.status, 0) << filed.err.toStdString();
    EXPECT_TRUE(filed.out.contains(QStringLiteral("未核对"))) << filed.out.toStdString();
    EXPECT_TRUE(ownerOnly(withholding));
    const QJsonObject sheets =
        QJsonDocument::fromJson(processOutput(QStringLiteral(LUMO_OPENPYXL_PYTHON),
                                              {QStringLiteral(LUMO_OUTPUTS_FIXTURES),
                                               QStringLiteral("xlsx"), withholding}))
            .object();
    ASSERT_EQ(sheets.size(), 1);
    const QJsonArray sheet = sheets.begin()->toArray();
    ASSERT_EQ(sheet.size(), 3);
    QStringList head;
    for (const auto& cell : sheet[0].toArray()) {
        head << cell.toObject().value(QStringLiteral("s")).toString();
    }
    const auto cell = [&](qsizetype row, const char* header) {
        const QJsonObject value =
            sheet[row].toArray()[head.indexOf(QString::fromUtf8(header))].toObject();
        return value.contains(QStringLiteral("s")) ? value.value(QStringLiteral("s")).toString()
                                                   : value.value(QStringLiteral("n")).toString();
    };
    for (qsizetype r = 1; r < 3; ++r) {
        const Expected& employee = kEmployees[r - 1];
        EXPECT_EQ(cell(r, "工号"), QString::fromUtf8(employee.staff));
        EXPECT_EQ(cell(r, "本期收入"), QString::fromUtf8(employee.income));
        EXPECT_EQ(cell(r, "证件号码").size(), 18);
    }

    // The slips' pages on no display.
    const QString slips = out("slips.pdf");
    const CommandRun paged = exported({QStringLiteral("--format"), QStringLiteral("slips"),
                                       QStringLiteral("--pdf"), QStringLiteral("-o"), slips});
    ASSERT_EQ(paged.status, 0) << paged.err.toStdString();
    EXPECT_TRUE(ownerOnly(slips));
    const QString text = QString::fromUtf8(processOutput(
        QStringLiteral(LUMO_PDFTOTEXT), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                         QStringLiteral("UTF-8"), slips, QStringLiteral("-")}));
    const QStringList each = text.split(QStringLiteral("工资条 2026-01"));
    ASSERT_EQ(each.size(), 3);
    for (const Expected& employee : kEmployees) {
        const auto slip = std::find_if(each.begin() + 1, each.end(), [&](const QString& one) {
            return one.contains(QString::fromUtf8(employee.name));
        });
        ASSERT_NE(slip, each.end()) << employee.staff;
        EXPECT_TRUE(slip->contains(QString::fromUtf8(employee.tax))) << employee.staff;
        EXPECT_TRUE(slip->contains(QString::fromUtf8(employee.staff))) << employee.staff;
    }
}

struct Refused {
    const char* why;
    QStringList options;
    int status;
    const char* told;
    bool withoutDatabase = false;  // the data source's file moved away meanwhile
};

TEST_F(PayrollExport, RefusesOnStandardErrorWithItsExitCodeAndWritesNothing) {
    const QString kept = out("kept.csv");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\n");
    }
    const QString fresh = out("new.csv");
    const QString nowhere = out("missing/bank.csv");
    const QString o = QStringLiteral("-o");
    const QString format = QStringLiteral("--format");
    const Refused cases[] = {
        {"no kind", {o, fresh}, 1, "--format"},
        {"unknown kind", {format, QStringLiteral("paper"), o, fresh}, 1, "paper"},
        {"no file", {format, QStringLiteral("bank")}, 1, "-o"},
        {"format not offered",
         {format, QStringLiteral("bank"), QStringLiteral("--pdf"), o, fresh},
         1,
         "pdf 格式"},
        {"two formats",
         {format, QStringLiteral("bank"), QStringLiteral("--csv"), QStringLiteral("--xlsx"), o,
          fresh},
         1,
         "--xlsx"},
        {"a file there", {format, QStringLiteral("bank"), o, kept}, 1, "--replace"},
        {"no folder", {format, QStringLiteral("bank"), o, nowhere}, 1, "missing"},
        {"no database", {format, QStringLiteral("bank"), o, fresh}, 2, "数据库连接失败", true},
    };
    const QString database = sandbox_.sandbox().databasePath();
    const QString away = database + QStringLiteral(".away");
    for (const Refused& refused : cases) {
        if (refused.withoutDatabase) {
            ASSERT_TRUE(QFile::rename(database, away));
        }
        const CommandRun result = exported(refused.options);
        if (refused.withoutDatabase) {
            ASSERT_TRUE(QFile::rename(away, database)) << "the start made a database of its own";
        }
        EXPECT_EQ(result.status, refused.status) << refused.why << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(refused.told)))
            << refused.why << ": " << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << refused.why;
    }
    // A month not run.
    ASSERT_EQ(
        run({QStringLiteral("import"), fixtures_.path(QStringLiteral("february.csv"))}).status, 0);
    const CommandRun notRun = run({QStringLiteral("export"), QStringLiteral("2026-02"), format,
                                   QStringLiteral("bank"), o, fresh});
    EXPECT_EQ(notRun.status, 1) << notRun.err.toStdString();
    EXPECT_TRUE(notRun.err.contains(QStringLiteral("2026-02"))) << notRun.err.toStdString();

    EXPECT_FALSE(QFileInfo::exists(fresh));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kept\n"));
    // --replace replaces it.
    EXPECT_EQ(
        exported({format, QStringLiteral("bank"), o, kept, QStringLiteral("--replace")}).status, 0);
}

}  // namespace
