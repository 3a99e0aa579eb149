// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace host {

// A whole numeral with a comma between each group of three digits, counted
// from the right: "1234567" -> "1,234,567", "-1000" -> "-1,000". The text
// is taken as it stands: an optional '-' and then digits.
QString groupThousands(const QString& wholeNumeral);

}  // namespace host
