// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace lumo_test {

// The SQLite ODBC driver as its Debian package installed it, asked of dpkg
// rather than worked out the way the program does; empty when the package
// holds none.
QString installedSqliteDriver();

}  // namespace lumo_test
