#include "app/f_regodbc.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "host/core/odbc_data_source.h"

namespace {

const QString& driverName() {
    static const QString name = QStringLiteral("SQLite3");
    return name;
}

// A copy of the SQLite ODBC driver next to the program wins; else the one
// installed for the system.
QString sqliteDriverLibrary() {
    const QString library = QStringLiteral("libsqlite3odbc.so");
    if (QCoreApplication::instance() != nullptr) {
        const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + library;
        if (QFileInfo(beside).isFile()) {
            return beside;
        }
    }
    // odbcinst.ini may name the library without a folder, which the driver
    // manager would not find from a data source; only a full path will do.
    const QString installed =
        host::installedDriverAttribute(driverName(), QStringLiteral("Driver"));
    if (QFileInfo(installed).isAbsolute() && QFileInfo(installed).isFile()) {
        return installed;
    }
    return QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/") + library;
}

QString sqliteDriverDescription() {
    const QString description =
        host::installedDriverAttribute(driverName(), QStringLiteral("Description"));
    return description.isEmpty() ? QStringLiteral("SQLite3 ODBC Driver") : description;
}

}  // namespace

int f_regodbc(const QString& gs_app_path) {
    const QString ls_datapath = gs_app_path + QStringLiteral("/lumodata.dll");
    host::writeUserDataSource(QStringLiteral("lumodata"),
                              {
                                  {QStringLiteral("Driver"), sqliteDriverLibrary()},
                                  {QStringLiteral("Database"), ls_datapath},
                                  // Refuse to create a missing database file.
                                  {QStringLiteral("NoCreat"), QStringLiteral("1")},
                                  // Wait this many milliseconds for another program's lock.
                                  {QStringLiteral("Timeout"), QStringLiteral("5000")},
                              },
                              sqliteDriverDescription());
    return 1;
}
