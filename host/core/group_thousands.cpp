// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "host/core/group_thousands.h"

namespace host {

QString groupThousands(const QString& wholeNumeral) {
    const bool negative = wholeNumeral.startsWith(u'-');
    const qsizetype first = negative ? 1 : 0;
    const qsizetype digits = wholeNumeral.size() - first;
    QString grouped;
    grouped.reserve(wholeNumeral.size() + digits / 3);
    if (negative) {
        grouped += u'-';
    }
    for (qsizetype i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0) {
            grouped += u',';
        }
        grouped += wholeNumeral.at(first + i);
    }
    return grouped;
}

}  // namespace host
