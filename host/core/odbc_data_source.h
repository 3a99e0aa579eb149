#pragma once

#include <QString>
#include <vector>

namespace host {

// One attribute of a data source, e.g. {"Database", "/path/lumodata.dll"}.
struct DataSourceAttribute {
    QString name;
    QString value;
};

// Writes the user data source `name` through unixODBC's installer API, in
// user mode (the file ODBCINI names, else ~/.odbc.ini): its attributes in
// order, then, last, its line in [ODBC Data Sources] with the driver's
// description. Other data sources and other attributes are kept. A value
// holding a line break would start a new line in the file, so it is
// written empty instead. Failed writes are skipped; returns whether every
// write succeeded.
bool writeUserDataSource(const QString& name, const std::vector<DataSourceAttribute>& attributes,
                         const QString& description);

// An attribute of an installed driver from odbcinst.ini, e.g. ("SQLite3",
// "Driver"); empty when there is none.
QString installedDriverAttribute(const QString& driver, const QString& attribute);

}  // namespace host
