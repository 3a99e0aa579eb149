// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include "windows/payroll_export/print/slip_print_library.h"

// The slips' print preview and printing are a library of their own, loaded
// when first asked for: linked into the program, Qt Print Support would
// cost every start its loading, for keys that most starts never press.
namespace slip_printing {

// The library's file name.
QString fileName();

// The library loaded from the first of the candidates that holds it;
// nothing when none does, after logging why.
const SlipPrintLibrary* load(const QStringList& candidates);

// The program's printing: loaded on the first call, from beside the
// program, else by the loader's search. Nothing when it cannot be loaded.
const SlipPrintLibrary* library();

}  // namespace slip_printing
