// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QWidget;

// Pages to preview or print: their title (the preview's window title) and
// what paints them on a painter begun on the printer, page after page (the
// slips' pages, as their PDF has them).
struct PrintPages {
    QString title;
    std::function<void(QPainter& painter, QPagedPaintDevice& device)> paint;
};

// What the slips' printing library gives the export window: Qt's print
// preview and print dialog over pages the window paints, found by its name
// when the library is loaded, so that nothing of the program links the
// library (or Qt Print Support) itself. Both are modal over parent, on A4.
struct SlipPrintLibrary {
    using Show = void (*)(QWidget* parent, const PrintPages& pages);
    // The preview (QPrintPreviewDialog); its print key prints the pages.
    Show preview;
    // The print dialog, then the pages on the printer chosen.
    Show print;
};

// The name under which the library exports its table's getter:
// const SlipPrintLibrary* lumo_slip_print().
inline constexpr char kSlipPrintEntry[] = "lumo_slip_print";
