// Copying the monthly table and writing it as CSV, read back by Python's
// csv module.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "controls/uo_button_xp.h"
#include "host/core/csv_file.h"
#include "tests/annual/annual_fixture.h"
#include "windows/annual/month_table_model.h"

namespace {

struct LineCase {
    const char* name;
    QStringList fields;
    QString line;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CsvLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(CsvLine, QuotesOnlyWhatRfc4180Asks) {
    EXPECT_EQ(host::CsvFile::rowBytes(GetParam().fields),
              (GetParam().line + QStringLiteral("\r\n")).toUtf8());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvLine,
    ::testing::Values(LineCase{"Plain",
                               {QStringLiteral("1月"), QStringLiteral("20000.00")},
                               QStringLiteral("1月,20000.00")},
                      LineCase{
                          "Comma", {QStringLiteral("20,000.00")}, QStringLiteral("\"20,000.00\"")},
                      LineCase{"Quote", {QStringLiteral("a\"b")}, QStringLiteral("\"a\"\"b\"")},
                      LineCase{"LineBreaks",
                               {QStringLiteral("a\nb"), QStringLiteral("c\rd")},
                               QStringLiteral("\"a\nb\",\"c\rd\"")},
                      LineCase{"EmptyFields", {QString(), QString()}, QStringLiteral(",")},
                      LineCase{"SpacesKept", {QStringLiteral(" 3% ")}, QStringLiteral(" 3% ")}),
    [](const auto& info) { return std::string(info.param.name); });

QString writtenFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    QString path = dir.filePath(QStringLiteral("file"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(CsvFile, IsUtf8WithAByteOrderMarkAndCrlfLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.csv"));
    host::CsvFile csv(path);
    ASSERT_TRUE(csv.open());
    csv.addRow({QStringLiteral("月份")});
    csv.addRow({QStringLiteral("1月")});
    ASSERT_TRUE(csv.commit());
    EXPECT_EQ(contents(path),
              QByteArray("\xEF\xBB\xBF") + QStringLiteral("月份\r\n1月\r\n").toUtf8());
}

TEST(CsvFile, AFailedWriteSaysWhyAndLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString blocker = writtenFile(dir, "keep");
    // A folder that is a file: nothing can be written inside it.
    host::CsvFile inside(blocker + QStringLiteral("/out.csv"));
    EXPECT_FALSE(inside.open());
    EXPECT_FALSE(inside.errorString().isEmpty());
    EXPECT_EQ(contents(blocker), QByteArray("keep"));
}

// An export that is not committed leaves the file it would replace.
TEST(CsvFile, AnExportNotCommittedLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = writtenFile(dir, "old");
    {
        host::CsvFile csv(path);
        ASSERT_TRUE(csv.open());
        csv.addRow({QStringLiteral("new")});
    }
    EXPECT_EQ(contents(path), QByteArray("old"));
}

// The file as a spreadsheet sees it: Python's csv module on the decoded text.
QJsonArray readBack(const QString& path) {
    QProcess python;
    python.start(QStringLiteral(LUMO_PYTHON),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "raw = open(sys.argv[1], 'rb').read()\n"
                                 "assert raw.startswith(b'\\xef\\xbb\\xbf'), 'no byte-order mark'\n"
                                 "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig',"
                                 " newline='')))\n"
                                 "print(json.dumps(rows))\n"),
                  path});
    EXPECT_TRUE(python.waitForFinished(30000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

using AnnualExport = AnnualView;

TEST_F(AnnualExport, TheCsvHoldsTheTableAsPlainNumerals) {
    open("5000", "25000");
    type("specialDeduction", QStringLiteral("2500"));
    editCell(3, static_cast<int>(MonthColumn::Income), QStringLiteral("0"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("全年个税测算.csv"));
    window_->chooseCsvPath = [path](QWidget*) { return QString(path); };
    auto* button = window_->findChild<uo_button_xp*>(QStringLiteral("cb_export"));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCoreApplication::processEvents();

    const QJsonArray rows = readBack(path);
    ASSERT_EQ(rows.size(), 13);
    const MonthTableModel& model = window_->model();
    const QStringList headers = model.headers();
    ASSERT_EQ(rows[0].toArray().size(), headers.size());
    for (int c = 0; c < headers.size(); ++c) {
        EXPECT_EQ(rows[0].toArray()[c].toString(), headers[c]);
    }
    for (int r = 0; r < 12; ++r) {
        const QJsonArray row = rows[r + 1].toArray();
        ASSERT_EQ(row.size(), kMonthColumns);
        for (int c = 0; c < kMonthColumns; ++c) {
            EXPECT_EQ(row[c].toString(), model.plainText(r, c)) << r << "," << c;
        }
    }
    const QJsonArray march = rows[3].toArray();
    EXPECT_EQ(march[static_cast<int>(MonthColumn::Income)].toString(), QStringLiteral("0.00"));
    EXPECT_EQ(rows[12].toArray()[static_cast<int>(MonthColumn::CumulativeIncome)].toString(),
              QStringLiteral("275000.00"));
    EXPECT_EQ(rows[1].toArray()[static_cast<int>(MonthColumn::Rate)].toString(),
              QStringLiteral("3%"));
    EXPECT_EQ(boxes_->count(), 0U);
}

TEST_F(AnnualExport, AFileThatCannotBeWrittenIsReportedAndNothingElseChanges) {
    open("5000", "25000");
    QTemporaryDir dir;
    const QString blocker = writtenFile(dir, "");
    window_->chooseCsvPath = [&](QWidget*) { return blocker + QStringLiteral("/x.csv"); };
    QAction* exportAction = table().actions().at(2);
    ASSERT_EQ(exportAction->text(), QStringLiteral("导出为 CSV..."));
    exportAction->trigger();
    ASSERT_EQ(boxes_->count(), 1U);
    EXPECT_EQ(boxes_->shown()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(boxes_->shown()[0].icon, host::MessageIcon::Stop);
    EXPECT_TRUE(boxes_->shown()[0].text.startsWith(QStringLiteral("文件没有写成：")));
    EXPECT_EQ(shown(1, static_cast<int>(MonthColumn::Income)), QStringLiteral("25,000.00"));

    // Choosing no file exports nothing and says nothing.
    window_->chooseCsvPath = [](QWidget*) { return QString(); };
    exportAction->trigger();
    EXPECT_EQ(boxes_->count(), 1U);
}

TEST_F(AnnualExport, CopyPutsTheSelectedCellsOrTheWholeTableOnTheClipboard) {
    open("5000", "20000");
    const int withholding = static_cast<int>(MonthColumn::Withholding);
    const QModelIndex first = window_->model().index(0, withholding);
    const QModelIndex third = window_->model().index(2, withholding);
    table().scrollTo(first);
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, table().visualRect(first).center());
    QTest::mouseClick(table().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      table().visualRect(third).center());
    QTest::keyClick(&table(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("450.00\n450.00\n1080.00\n"));

    auto* button = window_->findChild<uo_button_xp*>(QStringLiteral("cb_copy"));
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCoreApplication::processEvents();
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 14);  // the headers, twelve months, the end of the last line
    EXPECT_EQ(lines[0], window_->model().headers().join(u'\t'));
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("12月\t20000.00\t5000.00\t")));
    EXPECT_EQ(lines[13], QString());
}

}  // namespace
