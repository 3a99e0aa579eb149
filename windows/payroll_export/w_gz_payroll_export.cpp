// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/payroll_export/w_gz_payroll_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "controls/uo_button_xp.h"
#include "host/core/message_box.h"
#include "host/gui/export_dialog.h"
#include "host/gui/fonts.h"
#include "payroll_outputs/output_texts.h"
#include "payroll_outputs/pages/slip_export.h"
#include "payroll_outputs/pages/slip_pages.h"
#include "windows/payroll_export/export_texts.h"

namespace {

constexpr int kWidthUnits = 3400;
constexpr int kHeightUnits = 2400;

using payroll_outputs::OutputFormat;
using payroll_outputs::OutputKind;
using Kind = payroll::Outcome::Kind;

void tell(const payroll::Outcome& outcome) {
    if (outcome.message.isEmpty()) {
        return;  // nothing done, or already told (a target refused)
    }
    host::messageBox(host::promptTitle(), outcome.message,
                     outcome.kind == Kind::Done     ? host::MessageIcon::None
                     : outcome.kind == Kind::Failed ? host::MessageIcon::Stop
                                                    : host::MessageIcon::Exclamation);
}

QString filterOf(OutputFormat format) {
    switch (format) {
        case OutputFormat::Xlsx:
            return payroll_export_texts::xlsxFilter();
        case OutputFormat::Csv:
            return payroll_export_texts::csvFilter();
        case OutputFormat::Pdf:
            return payroll_export_texts::pdfFilter();
    }
    return {};
}

}  // namespace

w_gz_payroll_export::w_gz_payroll_export(host::Transaction& sqlca, const payroll::PayMonth& month,
                                         QWidget* parent, PrintingLoader printing)
    : w_window(parent), sqlca_(sqlca), month_(month), printing_(printing) {
    setObjectName(QStringLiteral("w_gz_payroll_export"));
    setWindowTitle(payroll_export_texts::windowTitle(month.toString()));
    setAccessibleName(windowTitle());
    setModal(true);
    setFont(host::hostFont(9, host::songTi()));
    setLayoutSize(kWidthUnits, kHeightUnits, true);
    setHelp(payroll_export_texts::help());
    setClosesOnEscape(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(createChoices());
    column->addWidget(createColumns(), 1);
    column->addWidget(createButtons());
    updateChoices();
}

w_gz_payroll_export::~w_gz_payroll_export() = default;

OutputKind w_gz_payroll_export::kind() const {
    return rb_withholding->isChecked() ? OutputKind::Withholding
           : rb_slips->isChecked()     ? OutputKind::Slips
                                       : OutputKind::Bank;
}

OutputFormat w_gz_payroll_export::format() const {
    return static_cast<OutputFormat>(ddlb_format->currentData().toInt());
}

void w_gz_payroll_export::setKind(OutputKind kind) {
    (kind == OutputKind::Withholding ? rb_withholding
     : kind == OutputKind::Slips     ? rb_slips
                                     : rb_bank)
        ->setChecked(true);
    updateChoices();
}

void w_gz_payroll_export::setFormat(OutputFormat format) {
    const int at = ddlb_format->findData(static_cast<int>(format));
    if (at >= 0) {
        ddlb_format->setCurrentIndex(at);
    }
    updateChoices();
}

void w_gz_payroll_export::setEachEmployee(bool each) {
    cbx_each->setChecked(each);
    updateChoices();
}

void w_gz_payroll_export::setTemplate(const QString& path) {
    template_ = path;
    updateChoices();
}

void w_gz_payroll_export::updateChoices() {
    const OutputKind chosen = kind();
    const QSignalBlocker quiet(ddlb_format);
    const int before = ddlb_format->currentData().toInt();
    ddlb_format->clear();
    for (const OutputFormat each : {OutputFormat::Xlsx, OutputFormat::Csv, OutputFormat::Pdf}) {
        if (payroll_outputs::offered(chosen, each)) {
            ddlb_format->addItem(payroll_export_texts::formatName(payroll_outputs::suffixOf(each)),
                                 static_cast<int>(each));
        }
    }
    ddlb_format->setCurrentIndex(std::max(0, ddlb_format->findData(before)));
    const bool withholding = chosen == OutputKind::Withholding;
    const bool slips = chosen == OutputKind::Slips;
    cbx_each->setVisible(slips && format() == OutputFormat::Pdf);
    columns_->setVisible(withholding);
    st_unchecked->setVisible(withholding && template_.isEmpty());
    lv_columns->setVisible(withholding && template_.isEmpty());
    st_template->setText(template_.isEmpty() ? payroll_export_texts::noTemplate()
                                             : output_texts::templateChosen(template_));
    st_template->setAccessibleName(st_template->text());
    cb_notemplate->setEnabled(!template_.isEmpty());
    cb_preview->setVisible(slips);
    cb_print->setVisible(slips);
}

bool w_gz_payroll_export::replaceFiles(int existing) {
    return host::messageBox(host::promptTitle(), payroll_export_texts::replaceFiles(existing),
                            host::MessageIcon::Question, host::MessageButtons::YesNo,
                            host::kAnswerNo) == host::kAnswerYes;
}

payroll::Outcome w_gz_payroll_export::exportTo(const QString& path) {
    const bool pdf = kind() == OutputKind::Slips && format() == OutputFormat::Pdf;
    const QString templatePath = kind() == OutputKind::Withholding ? template_ : QString();
    payroll::Outcome outcome;
    if (pdf && cbx_each->isChecked()) {
        outcome = payroll_outputs::exportSlipsPdfEach(
            sqlca_, month_, path, host::pageFont(),
            [this](int existing) { return replaceFiles(existing); });
    } else if (pdf) {
        outcome = payroll_outputs::exportSlipsPdf(sqlca_, month_, path, host::pageFont());
    } else {
        outcome =
            payroll_outputs::exportMonthFile(sqlca_, month_, kind(), format(), path, templatePath);
    }
    tell(outcome);
    return outcome;
}

void w_gz_payroll_export::chooseTarget() {
    QString path;
    if (kind() == OutputKind::Slips && format() == OutputFormat::Pdf && cbx_each->isChecked()) {
        QFileDialog dialog(this, payroll_export_texts::folderDialogTitle(), host::exportFolder());
        dialog.setObjectName(QStringLiteral("dlg_folder"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
        }
    } else {
        const QString suffix = payroll_outputs::suffixOf(format());
        path = host::chooseExportFile(
            this, {QStringLiteral("dlg_export"), payroll_outputs::kindName(kind()),
                   output_texts::outputFileName(payroll_outputs::kindName(kind()),
                                                month_.toString(), suffix),
                   filterOf(format()), suffix});
    }
    if (!path.isEmpty()) {
        exportTo(path);
    }
}

void w_gz_payroll_export::chooseTemplate() {
    QFileDialog dialog(this, payroll_export_texts::templateDialogTitle(), host::exportFolder(),
                       payroll_export_texts::templateFilter());
    dialog.setObjectName(QStringLiteral("dlg_template"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        setTemplate(dialog.selectedFiles().constFirst());
    }
}

void w_gz_payroll_export::previewSlips() { showSlips(&SlipPrintLibrary::preview); }

void w_gz_payroll_export::printSlips() { showSlips(&SlipPrintLibrary::print); }

void w_gz_payroll_export::showSlips(SlipPrintLibrary::Show SlipPrintLibrary::*way) {
    const SlipPrintLibrary* printing = printing_();
    if (printing == nullptr) {
        host::messageBox(host::promptTitle(),
                         payroll_export_texts::printingMissing(slip_printing::fileName()),
                         host::MessageIcon::Exclamation);
        return;
    }
    auto slips = payroll_outputs::readSlips(sqlca_, month_);
    if (const auto* refused = std::get_if<payroll::Outcome>(&slips)) {
        tell(*refused);
        return;
    }
    const auto& read = std::get<std::vector<payroll_outputs::PaySlip>>(slips);
    const QFont font = host::pageFont();
    // The preview and the printer get the pages the PDF has.
    (printing->*way)(this,
                     PrintPages{output_texts::slipsName(),
                                [&read, &font](QPainter& painter, QPagedPaintDevice& device) {
                                    payroll_outputs::SlipPages(read, font).paint(painter, device);
                                }});
}
