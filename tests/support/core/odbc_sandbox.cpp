// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/core/odbc_sandbox.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>

#include "app/database_settings.h"
#include "app/f_regodbc.h"
#include "app/gf_connect.h"

namespace lumo_test {
namespace {

TaxRow row(int jb, const char* sdexx, const char* sdesx, const char* sl, const char* kc) {
    return TaxRow{jb, sdexx, sdesx, sl, kc, "3500"};
}

constexpr const char* kSandboxVariables[] = {"ODBCINI", "XDG_CONFIG_HOME"};

// An open SQLite handle on the sandbox's file, closed on scope exit.
class Direct {
public:
    explicit Direct(const QString& path) {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "cannot open " << path.toStdString() << ": " << sqlite3_errmsg(db_);
        }
    }
    ~Direct() { sqlite3_close(db_); }
    Direct(const Direct&) = delete;
    Direct& operator=(const Direct&) = delete;

    void exec(const std::string& sql) const {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << (error != nullptr ? error : "?");
        }
        sqlite3_free(error);
    }

    void insert(const TaxRow& r) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_,
                           "insert into gz_sdssl (jb, sdexx, sdesx, sl, kc, js) "
                           "values (?, ?, ?, ?, ?, ?)",
                           -1, &statement, nullptr);
        sqlite3_bind_int(statement, 1, r.jb);
        const Value* values[] = {&r.sdexx, &r.sdesx, &r.sl, &r.kc, &r.js};
        for (int i = 0; i < 5; ++i) {
            if (values[i]->has_value()) {
                sqlite3_bind_text(statement, i + 2, (*values[i])->c_str(), -1, SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(statement, i + 2);
            }
        }
        if (sqlite3_step(statement) != SQLITE_DONE) {
            ADD_FAILURE() << "insert of row " << r.jb << ": " << sqlite3_errmsg(db_);
        }
        sqlite3_finalize(statement);
    }

    std::vector<TaxRow> rows() const {
        std::vector<TaxRow> result;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db_, "select jb, sdexx, sdesx, sl, kc, js from gz_sdssl order by jb", -1,
                           &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto text = [statement](int column) -> Value {
                if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
                    return std::nullopt;
                }
                return std::string(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
            };
            result.push_back(TaxRow{sqlite3_column_int(statement, 0), text(1), text(2), text(3),
                                    text(4), text(5)});
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};

bool holdsNull(const std::vector<TaxRow>& rows) {
    for (const TaxRow& r : rows) {
        if (!r.sdexx || !r.sdesx || !r.sl || !r.kc || !r.js) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<TaxRow> edgeCaseTable() {
    return {row(1, "0", "1500", "0.03", "0"), row(2, "1500", "4500", "0.1", "105"),
            row(3, "4500", "9000", "0.2", "555")};
}

std::vector<TaxRow> table2011() {
    std::vector<TaxRow> rows = edgeCaseTable();
    rows.push_back(row(4, "9000", "35000", "0.25", "1005"));
    rows.push_back(row(5, "35000", "55000", "0.3", "2755"));
    rows.push_back(row(6, "55000", "80000", "0.35", "5505"));
    rows.push_back(row(7, "80000", "999999999", "0.45", "13505"));
    return rows;
}

std::vector<TaxRow> gapTable() {
    return {row(1, "0", "1500", "0.03", "0"), row(2, "1500", "4500", "0.1", "105"),
            row(3, "5000", "9000", "0.2", "555")};
}

QString shippedDatabasePath() {
    return QStringLiteral(LUMO_BINARY_DIR) + QStringLiteral("/data/lumodata.dll");
}

OdbcSandbox::OdbcSandbox()
    : appPath_(QDir(dir_.path()).canonicalPath()), previousWorkingDirectory_(QDir::currentPath()) {
    EXPECT_TRUE(dir_.isValid());
    const QString values[] = {odbcIniPath(), configHome()};
    for (std::size_t i = 0; i < std::size(kSandboxVariables); ++i) {
        const char* name = kSandboxVariables[i];
        previousEnvironment_.emplace_back(
            name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, QFile::encodeName(values[i]));
    }
    QDir::setCurrent(appPath_);
}

OdbcSandbox::~OdbcSandbox() {
    sqlca_.disconnect();
    QDir::setCurrent(previousWorkingDirectory_);
    for (const auto& [name, value] : previousEnvironment_) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
}

bool OdbcSandbox::start(const std::vector<TaxRow>& rows) {
    writeDatabase(rows);
    registerDataSource();
    return connect(sqlca_) == 0;
}

bool OdbcSandbox::startShipped() {
    copyShippedDatabase();
    registerDataSource();
    return connect(sqlca_) == 0;
}

void OdbcSandbox::copyShippedDatabase() {
    QFile::remove(databasePath());
    ASSERT_TRUE(QFile::copy(shippedDatabasePath(), databasePath()))
        << "no shipped database at " << shippedDatabasePath().toStdString();
    QFile::setPermissions(databasePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void OdbcSandbox::writeDatabase(const std::vector<TaxRow>& rows) {
    // The shipped file gives the shipped schema; only its rows are replaced.
    copyShippedDatabase();
    const Direct db(databasePath());
    if (holdsNull(rows)) {
        db.exec(
            "drop table gz_sdssl; create table gz_sdssl (jb INT NOT NULL PRIMARY KEY, "
            "sdexx NUMERIC(18,4), sdesx NUMERIC(18,4), sl REAL, kc NUMERIC(18,4), "
            "js NUMERIC(18,4))");
    } else {
        db.exec("delete from gz_sdssl");
    }
    for (const TaxRow& r : rows) {
        db.insert(r);
    }
}

void OdbcSandbox::writeDatabaseBytes(const QByteArray& bytes) {
    QFile file(databasePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

int OdbcSandbox::registerDataSource() { return f_regodbc(appPath_); }

int OdbcSandbox::connect(host::Transaction& transaction) {
    const DatabaseSettings settings = loadDatabaseSettings();
    return gf_connect(transaction, settings.gs_uid, settings.gs_pwd, settings.dataSource);
}

QString OdbcSandbox::databasePath() const { return appPath_ + QStringLiteral("/lumodata.dll"); }

QString OdbcSandbox::odbcIniPath() const { return appPath_ + QStringLiteral("/odbc.ini"); }

QString OdbcSandbox::configHome() const { return appPath_ + QStringLiteral("/config"); }

std::vector<TaxRow> OdbcSandbox::storedRows() const { return Direct(databasePath()).rows(); }

void OdbcSandbox::exec(const std::string& sql) const { Direct(databasePath()).exec(sql); }

}  // namespace lumo_test
