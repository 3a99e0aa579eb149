// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "host/core/transaction.h"

namespace lumo_test {

// One row of gz_sdssl as text, the way it is written into the file; no
// value is a null.
using Value = std::optional<std::string>;
struct TaxRow {
    int jb = 0;
    Value sdexx;
    Value sdesx;
    Value sl;
    Value kc;
    Value js;
};

// (0,1500] 0.03 0, (1500,4500] 0.1 105, (4500,9000] 0.2 555; js 3500.
std::vector<TaxRow> edgeCaseTable();
// The 2011 scale, threshold 3500: edgeCaseTable() continued up to
// (80000,999999999] 0.45 13505.
std::vector<TaxRow> table2011();
// (0,1500] 0.03 0, (1500,4500] 0.1 105, then a gap up to (5000,9000] 0.2 555; js 3500.
std::vector<TaxRow> gapTable();

// A database test's world: a temporary folder that is gs_app_path and the
// working directory, with ODBCINI (the user data-source file) and
// XDG_CONFIG_HOME (the password setting) pointing inside it, so the real
// ~/.odbc.ini and ~/.config are never touched. Everything is restored and
// removed when the sandbox goes. One sandbox at a time per process; child
// processes started meanwhile inherit it.
//
// Typical use:
//     lumo_test::OdbcSandbox sandbox;
//     ASSERT_TRUE(sandbox.start(lumo_test::edgeCaseTable()));
//     f_get_sds_parm(sandbox.sqlca(), ...);
class OdbcSandbox {
public:
    OdbcSandbox();
    ~OdbcSandbox();
    OdbcSandbox(const OdbcSandbox&) = delete;
    OdbcSandbox& operator=(const OdbcSandbox&) = delete;

    // Writes lumodata.dll with the given rows (none: an empty table),
    // registers the data source with f_regodbc and connects sqlca() with
    // gf_connect; true when connected. The schema is the shipped one; when
    // a row holds a null, the table is made without its NOT NULL rules.
    bool start(const std::vector<TaxRow>& rows);
    // The same on a copy of the shipped database.
    bool startShipped();

    // The steps of start() one by one.
    void writeDatabase(const std::vector<TaxRow>& rows);
    void copyShippedDatabase();
    void writeDatabaseBytes(const QByteArray& bytes);  // e.g. garbage
    int registerDataSource();                          // f_regodbc(appPath())
    // gf_connect with the configured credentials; another Transaction
    // connects as a second program on the same database would.
    int connect(host::Transaction& transaction);

    host::Transaction& sqlca() { return sqlca_; }
    const QString& appPath() const { return appPath_; }
    QString databasePath() const;
    QString odbcIniPath() const;
    QString configHome() const;

    // Straight SQLite access to the file, beside ODBC: to look at what was
    // saved, or change the table behind the program's back. exec() fails
    // the test on error.
    std::vector<TaxRow> storedRows() const;
    void exec(const std::string& sql) const;

private:
    QTemporaryDir dir_;
    QString appPath_;
    QString previousWorkingDirectory_;
    std::vector<std::pair<const char*, std::optional<QByteArray>>> previousEnvironment_;
    host::Transaction sqlca_;
};

// The shipped database of the build tree.
QString shippedDatabasePath();

}  // namespace lumo_test
