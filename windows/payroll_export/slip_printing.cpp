// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/payroll_export/slip_printing.h"

#include "host/core/late_library.h"

namespace slip_printing {

QString fileName() { return QStringLiteral(LUMO_SLIP_PRINT_FILE); }

const SlipPrintLibrary* load(const QStringList& candidates) {
    return host::lateLibraryTable<SlipPrintLibrary>(candidates, kSlipPrintEntry,
                                                    "the slips' printing");
}

const SlipPrintLibrary* library() {
    static const SlipPrintLibrary* const loaded = load(host::lateLibraryCandidates(fileName()));
    return loaded;
}

}  // namespace slip_printing
