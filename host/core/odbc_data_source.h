// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <vector>

#include "host/core/data_source_text.h"

namespace host {

// The user data-source file the driver manager reads: the file ODBCINI
// names when it is set, otherwise .odbc.ini in the account's home folder.
// Like unixODBC, the home folder is the account's, not HOME.
[[nodiscard]] QString userDataSourceFile();

// Writes the user data source `name` into the user data-source file: its
// attributes and its line in [ODBC Data Sources] with the driver's
// description; everything else in the file, byte for byte, stays (see
// withDataSource). When the file already holds all of it nothing is
// written. Otherwise, under a lock on the file so that programs starting at
// the same moment take turns, the new text goes into a temporary file in
// the same folder, is flushed to disk and renamed over the old one: a write
// that fails (a full disk) leaves the old file whole. A file that is a
// symbolic link stays one; the file it points at is replaced. Returns
// whether the file holds the data source now.
bool writeUserDataSource(const QString& name, const std::vector<DataSourceAttribute>& attributes,
                         const QString& description);

// An attribute of an installed driver from odbcinst.ini, e.g. ("SQLite3",
// "Driver"); empty when there is none.
QString installedDriverAttribute(const QString& driver, const QString& attribute);

}  // namespace host
