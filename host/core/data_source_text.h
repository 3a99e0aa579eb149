// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace host {

// One attribute of a data source, e.g. {"Database", "/path/lumodata.dll"}.
struct DataSourceAttribute {
    QString name;
    QString value;
};

// The text of a data-source file (odbc.ini) with the data source `name`
// set: its attributes hold the given values, and its line under
// [ODBC Data Sources] the driver's description. Every other byte stays as
// it was: other sections, comments, blank lines, line ends (CRLF or LF),
// spacing, the other attributes of the section. A line that already holds
// the value is not touched, so a file that needs nothing gives itself back.
// A missing attribute goes after the section's last one, a missing section
// at the end of the file. Names of sections and attributes match without
// regard to case, as the driver manager reads them. A value holding a line
// break would start a new line of its own, so it is written empty instead.
[[nodiscard]] QByteArray withDataSource(const QByteArray& file, const QString& name,
                                        const std::vector<DataSourceAttribute>& attributes,
                                        const QString& description);

}  // namespace host
