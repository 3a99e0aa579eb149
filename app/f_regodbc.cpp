// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/f_regodbc.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "host/core/logging.h"
#include "host/core/odbc_data_source.h"
#include "host/core/odbc_driver_library.h"

namespace {

const QString& driverName() {
    static const QString name = QStringLiteral("SQLite3");
    return name;
}

// A copy of the SQLite ODBC driver next to the program wins; else the file
// its odbcinst.ini entry names, found where the driver manager looks.
// Found nowhere, the data source names the driver itself, which the driver
// manager looks up in odbcinst.ini when it connects.
QString sqliteDriverLibrary() {
    const QString library = QStringLiteral("libsqlite3odbc.so");
    if (QCoreApplication::instance() != nullptr) {
        QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + library;
        if (QFileInfo(beside).isFile()) {
            return beside;
        }
    }
    const QString registered =
        host::installedDriverAttribute(driverName(), QStringLiteral("Driver"));
    const QString found = host::findDriverLibrary(registered.isEmpty() ? library : registered);
    return found.isEmpty() ? driverName() : found;
}

QString sqliteDriverDescription() {
    const QString description =
        host::installedDriverAttribute(driverName(), QStringLiteral("Description"));
    return description.isEmpty() ? QStringLiteral("SQLite3 ODBC Driver") : description;
}

}  // namespace

int f_regodbc(const QString& gs_app_path) {
    const QString ls_datapath = gs_app_path + QStringLiteral("/lumodata.dll");
    const bool written =
        host::writeUserDataSource(QStringLiteral("lumodata"),
                                  {
                                      {QStringLiteral("Driver"), sqliteDriverLibrary()},
                                      {QStringLiteral("Database"), ls_datapath},
                                      // Refuse to create a missing database file.
                                      {QStringLiteral("NoCreat"), QStringLiteral("1")},
                                      // Wait this many milliseconds for another program's lock.
                                      {QStringLiteral("Timeout"), QStringLiteral("5000")},
                                      // Whatever an older section held: a save is one
                                      // transaction, journalled and synced to disk, and the
                                      // driver loads no library of another's choosing.
                                      {QStringLiteral("NoTXN"), QStringLiteral("0")},
                                      {QStringLiteral("LoadExt"), QString()},
                                      {QStringLiteral("JournalMode"), QStringLiteral("DELETE")},
                                      {QStringLiteral("SyncPragma"), QStringLiteral("FULL")},
                                  },
                                  sqliteDriverDescription());
    if (!written) {
        // The connection that follows may then fail, or use an old entry.
        qCWarning(host::lumoLog).noquote()
            << "the data source lumodata could not be written into" << host::userDataSourceFile();
    }
    return 1;
}
