// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "app/w_window.h"
#include "payroll/month_ledger.h"
#include "payroll/pay_month.h"
#include "payroll_outputs/month_export.h"
#include "windows/payroll_export/slip_printing.h"

namespace host {
class Transaction;
}
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class uo_button_xp;

// The modal window "导出 YYYY-MM" over the payroll window: which file (the
// withholding client's, the pay slips, the bank list), in which format,
// and for the withholding file where its columns come from (the shipped
// ones, each shown with its 未核对 mark, or the header of the client's own
// template); the slips also as one PDF an employee, in print preview and
// on a printer. Every file is asked for in the program's export dialog,
// starting in the user's documents.
class w_gz_payroll_export : public w_window {
    Q_OBJECT
public:
    // What gives the slips' printing when first asked for (the library,
    // or nothing when it cannot be loaded).
    using PrintingLoader = const SlipPrintLibrary* (*)();

    w_gz_payroll_export(host::Transaction& sqlca, const payroll::PayMonth& month,
                        QWidget* parent = nullptr,
                        PrintingLoader printing = slip_printing::library);
    ~w_gz_payroll_export() override;

    void setKind(payroll_outputs::OutputKind kind);
    void setFormat(payroll_outputs::OutputFormat format);
    void setEachEmployee(bool each);
    // The withholding file's columns from this template; empty: the shipped.
    void setTemplate(const QString& path);
    [[nodiscard]] payroll_outputs::OutputKind kind() const;
    [[nodiscard]] payroll_outputs::OutputFormat format() const;

    // Writes what is chosen to path (a folder for one PDF an employee) and
    // tells how it went; what the export keys do once a target is chosen.
    payroll::Outcome exportTo(const QString& path);
    // The slips in Qt's print preview, and on a printer the user chooses.
    void previewSlips();
    void printSlips();

private:
    void showSlips(SlipPrintLibrary::Show SlipPrintLibrary::*way);
    QWidget* createChoices();
    QWidget* createColumns();
    QWidget* createButtons();
    void chooseTarget();
    void chooseTemplate();
    void updateChoices();
    bool replaceFiles(int existing);

    host::Transaction& sqlca_;
    payroll::PayMonth month_;
    PrintingLoader printing_;
    QString template_;
    QRadioButton* rb_withholding = nullptr;
    QRadioButton* rb_slips = nullptr;
    QRadioButton* rb_bank = nullptr;
    QComboBox* ddlb_format = nullptr;
    QCheckBox* cbx_each = nullptr;
    QLabel* st_unchecked = nullptr;
    QLabel* st_template = nullptr;
    QTableWidget* lv_columns = nullptr;
    QWidget* columns_ = nullptr;
    uo_button_xp* cb_template = nullptr;
    uo_button_xp* cb_notemplate = nullptr;
    uo_button_xp* cb_export = nullptr;
    uo_button_xp* cb_preview = nullptr;
    uo_button_xp* cb_print = nullptr;
    uo_button_xp* cb_close = nullptr;
};
