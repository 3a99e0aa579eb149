// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The slips' printing library and its one entry point (see
// slip_print_library.h).
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "windows/payroll_export/print/slip_print_library.h"

namespace {

void paintPages(QPrinter& printer, const PrintPages& pages) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;  // the printer said why, in its own dialog
    }
    pages.paint(painter, printer);
    painter.end();
}

void preview(QWidget* parent, const PrintPages& pages) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("dlg_preview"));
    preview.setWindowTitle(pages.title);
    preview.setAccessibleName(pages.title);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&pages](QPrinter* target) { paintPages(*target, pages); });
    preview.exec();
}

void print(QWidget* parent, const PrintPages& pages) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlg_print"));
    dialog.setAccessibleName(pages.title);
    if (dialog.exec() == QDialog::Accepted) {
        paintPages(printer, pages);
    }
}

constexpr SlipPrintLibrary kLibrary{preview, print};

}  // namespace

extern "C" Q_DECL_EXPORT const SlipPrintLibrary* lumo_slip_print() { return &kLibrary; }
