// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The export window on real widgets, reached from the payroll window's
// key: each file chosen by clicks, named in Qt's file dialog, and read
// back by Python's csv and openpyxl or through pdftotext; the slips in Qt's
// print preview from the printing library, and without it.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "controls/uo_button_xp.h"
#include "host/gui/fonts.h"
#include "payroll_outputs/pages/slip_export.h"
#include "payroll_outputs/withholding_columns.h"
#include "tests/payroll_outputs/outputs_fixture.h"
#include "tests/support/core/python_csv.h"
#include "tests/support/core/qstring_printer.h"
#include "tests/support/core/scripted_message_boxes.h"
#include "tests/support/gui/when_modal.h"
#include "windows/payroll/w_gz_payroll.h"
#include "windows/payroll_export/slip_printing.h"
#include "windows/payroll_export/w_gz_payroll_export.h"

namespace {

using outputs_test::cellText;
using outputs_test::fen;

template <typename T>
T* child(QWidget* window, const char* name) {
    auto* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QCoreApplication::processEvents();  // the click is posted
}

// One choice in the window: the kind's radio button, the format as the list
// shows it, whether one PDF an employee, and the file (or folder) named.
struct Choice {
    const char* kind;
    const char* format;
    bool each;
    const char* target;
};

const Choice kChoices[] = {
    {"rb_bank", "CSV", false, "bank.csv"},
    {"rb_withholding", "XLSX", false, "withholding.xlsx"},
    {"rb_slips", "PDF", true, "slips"},
};

using ExportWindow = outputs_test::OutputsTest;

TEST_F(ExportWindow, ReachedFromThePayrollWindowItWritesWhatIsChosenWhereTheDialogSays) {
    lumo_test::ScriptedMessageBoxes boxes;
    w_gz_payroll payroll(sandbox_.sqlca());
    payroll.show();
    ASSERT_EQ(payroll.shownMonth(), (payroll::PayMonth{2026, 2}));
    ASSERT_TRUE(QDir().mkpath(out(QStringLiteral("slips"))));

    bool opened = false;
    QTimer user;
    lumo_test::whenModal<w_gz_payroll_export>(user, [&](w_gz_payroll_export* window) {
        opened = true;
        EXPECT_EQ(window->windowTitle(), QStringLiteral("导出 2026-02"));
        // The shipped columns are on show with their mark until a template
        // is chosen.
        EXPECT_TRUE(child<QLabel>(window, "st_unchecked")->isVisible());
        auto* columns = child<QTableWidget>(window, "lv_columns");
        ASSERT_EQ(columns->rowCount(),
                  static_cast<int>(payroll_outputs::withholdingColumns().size()));
        for (int r = 0; r < columns->rowCount(); ++r) {
            EXPECT_EQ(columns->item(r, 1)->text(), QStringLiteral("未核对")) << r;
        }
        for (const Choice& choice : kChoices) {
            click(child<QRadioButton>(window, choice.kind));
            auto* format = child<QComboBox>(window, "ddlb_format");
            const int at = format->findText(QString::fromLatin1(choice.format));
            ASSERT_GE(at, 0) << choice.kind << " " << choice.format;
            format->setCurrentIndex(at);
            auto* each = child<QCheckBox>(window, "cbx_each");
            EXPECT_EQ(each->isVisible(), choice.each) << choice.kind;
            if (choice.each) {
                click(each);
            }
            EXPECT_EQ(columns->isVisible(), std::string(choice.kind) == "rb_withholding");
            QTimer named;
            const QString target = out(QString::fromLatin1(choice.target));
            lumo_test::whenModal<QFileDialog>(named, [&target](QFileDialog* dialog) {
                // As a user does: a folder by going into it, a file by typing
                // its name (selectFile leaves alone a name field that has the
                // focus).
                if (QFileInfo(target).isDir()) {
                    dialog->setDirectory(target);
                } else {
                    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    ASSERT_NE(name, nullptr);
                    name->setText(target);
                }
                EXPECT_EQ(dialog->selectedFiles().value(0), target);
                static_cast<QDialog*>(dialog)->accept();  // public in QDialog
            });
            boxes.clear();
            click(child<uo_button_xp>(window, "cb_export"));
            ASSERT_EQ(boxes.count(), 1U) << choice.kind;
            EXPECT_EQ(boxes.shown()[0].icon, host::MessageIcon::None)
                << boxes.shown()[0].text.toStdString();
        }
        window->close();
    });
    click(child<uo_button_xp>(&payroll, "cb_export"));
    ASSERT_TRUE(opened);

    const outputs_test::Stored stored =
        this->stored("e.name, e.id_number, s.income, s.after_tax, s.withholding");
    // The bank list: 工号, 姓名, 开户银行, 银行账号, 实发金额.
    const std::optional<lumo_test::CsvContent> bank =
        lumo_test::readCsvWithPython(out(QStringLiteral("bank.csv")));
    ASSERT_TRUE(bank);
    ASSERT_EQ(bank->rows.size(), stored.size() + 1);
    for (std::size_t r = 1; r < bank->rows.size(); ++r) {
        const QStringList& row = bank->rows[r];
        ASSERT_EQ(row.size(), 5);
        EXPECT_EQ(row[4], fen(stored.at(row[0]).at("after_tax"))) << row[0].toStdString();
    }
    // The withholding file: the identity number in full and the month's income.
    const QString withholding = out(QStringLiteral("withholding.xlsx"));
    EXPECT_TRUE(outputs_test::ownerOnly(withholding));
    const QJsonObject sheets = outputs_test::xlsxByPython(withholding);
    ASSERT_EQ(sheets.size(), 1);
    const QJsonArray rows = sheets.begin()->toArray();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(stored.size()) + 1);
    QStringList head;
    for (const auto& cell : rows[0].toArray()) {
        head << cellText(cell);
    }
    const auto cell = [&head](const QJsonArray& row, const char* header) {
        return cellText(row[head.indexOf(QString::fromUtf8(header))]);
    };
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QJsonArray row = rows[r].toArray();
        const auto& values = stored.at(cell(row, "工号"));
        EXPECT_EQ(cell(row, "证件号码"), values.at("id_number"));
        EXPECT_EQ(cell(row, "本期收入"), fen(values.at("income")));
    }
    // One PDF an employee, each with its own name and the month's tax.
    for (const auto& [staff, values] : stored) {
        const QString file =
            out(QStringLiteral("slips/工资条_2026-02_%1_%2.pdf").arg(staff, values.at("name")));
        EXPECT_TRUE(outputs_test::ownerOnly(file)) << file.toStdString();
        const QString text = outputs_test::pdfText(file);
        EXPECT_TRUE(text.contains(values.at("name"))) << file.toStdString();
        EXPECT_TRUE(text.contains(outputs_test::grouped(values.at("withholding"))))
            << file.toStdString();
    }
}

// 打印预览 shows the slips in Qt's preview, from the printing library
// beside the program: as many pages as the slips' PDF has.
TEST_F(ExportWindow, ThePreviewShowsAsManyPagesAsTheSlipsPdf) {
    const QString pdf = out(QStringLiteral("slips.pdf"));
    ASSERT_EQ(payroll_outputs::exportSlipsPdf(sandbox_.sqlca(), payroll::PayMonth{2026, 2}, pdf,
                                              host::pageFont())
                  .kind,
              payroll::Outcome::Kind::Done);
    const auto pdfPages = outputs_test::pdfText(pdf).count(u'\f');  // one after each page
    ASSERT_GT(pdfPages, 0);

    lumo_test::ScriptedMessageBoxes boxes;
    w_gz_payroll_export window(sandbox_.sqlca(), payroll::PayMonth{2026, 2});
    window.show();
    qsizetype previewPages = -1;
    QTimer user;
    lumo_test::whenModal<QPrintPreviewDialog>(user, [&](QPrintPreviewDialog* preview) {
        EXPECT_EQ(preview->objectName(), QStringLiteral("dlg_preview"));
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("工资条"));
        const auto* pages = preview->findChild<QPrintPreviewWidget*>();
        previewPages = pages != nullptr ? pages->pageCount() : -1;
        preview->reject();
    });
    click(child<uo_button_xp>(&window, "cb_preview"));
    EXPECT_EQ(boxes.count(), 0U);
    EXPECT_EQ(previewPages, pdfPages);
}

int printingAsked = 0;
const SlipPrintLibrary* noPrinting() {
    ++printingAsked;
    return nullptr;
}

// Without the printing library (an install that lost it) 打印预览 and 打印
// each say which library is missing and open nothing; the window asks for
// the library only when a key is pressed.
TEST_F(ExportWindow, WithoutThePrintingLibraryPreviewAndPrintNameWhatIsMissing) {
    lumo_test::ScriptedMessageBoxes boxes;
    printingAsked = 0;
    w_gz_payroll_export window(sandbox_.sqlca(), payroll::PayMonth{2026, 2}, nullptr, noPrinting);
    window.show();
    EXPECT_EQ(printingAsked, 0);
    bool opened = false;
    QTimer guard;  // a dialog opened over the window by mistake is closed, not waited on
    QObject::connect(&guard, &QTimer::timeout, &guard, [&opened, &window] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog != &window) {
            opened = true;
            dialog->reject();
        }
    });
    guard.start(10);
    for (const char* key : {"cb_preview", "cb_print"}) {
        boxes.clear();
        click(child<uo_button_xp>(&window, key));
        ASSERT_EQ(boxes.count(), 1U) << key;
        EXPECT_EQ(boxes.shown()[0].icon, host::MessageIcon::Exclamation) << key;
        EXPECT_TRUE(boxes.shown()[0].text.contains(slip_printing::fileName()))
            << boxes.shown()[0].text.toStdString();
    }
    EXPECT_FALSE(opened);
    EXPECT_EQ(printingAsked, 2);
}

}  // namespace
