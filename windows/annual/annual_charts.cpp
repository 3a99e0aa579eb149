// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/annual/annual_charts.h"

#include "host/core/late_library.h"

namespace annual_charts {

QString fileName() { return QStringLiteral(LUMO_ANNUAL_CHARTS_FILE); }

const AnnualChartsLibrary* load(const QStringList& candidates) {
    return host::lateLibraryTable<AnnualChartsLibrary>(candidates, kAnnualChartsEntry,
                                                       "the annual view's charts");
}

const AnnualChartsLibrary* library() {
    static const AnnualChartsLibrary* const loaded = load(host::lateLibraryCandidates(fileName()));
    return loaded;
}

}  // namespace annual_charts
