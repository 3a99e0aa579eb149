// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>

#include <QFile>

#include "app/database_settings.h"
#include "tax/stored_threshold.h"
#include "tests/postgres/postgres_databases.h"

namespace {

using postgres_test::sharedServer;

// The office's set-up as the README gives it, and nothing more in the
// settings file than the data source: the program's default user id and
// the shipped default password log in, as they stand in the string.
TEST(PostgresLogin, TheShippedDefaultLogsInAsItStands) {
    lumo_test::PostgresServer* server = sharedServer();
    ASSERT_NE(server, nullptr);
    lumo_test::PostgresSandbox sandbox(server);
    ASSERT_TRUE(sandbox.startShipped());
    host::Transaction& sqlca = sandbox.sqlca();
    EXPECT_TRUE(sqlca.isConnected());
    EXPECT_TRUE(sqlca.driverName().startsWith(QStringLiteral("psqlodbc")))
        << sqlca.driverName().toStdString();
    EXPECT_TRUE(sqlca.connectString ==
                QStringLiteral("DSN=lumo-office;UID=admin;PWD=") + lumo_test::defaultPassword());
    EXPECT_EQ(storedThreshold(sqlca), 5000);
}

// A user of one's own, named in the settings file with a password; the
// password reaches the server exactly as written, or is refused before
// anything is sent. Passwords are compared, never printed.
struct Login {
    const char* name;
    const char* rolePassword;  // the server's
    const char* settingsLine;  // what the user wrote
    bool connects;
};

void PrintTo(const Login& login, std::ostream* os) { *os << login.name; }

const auto kLogins = std::to_array<Login>({
    {"PasswordWithSemicolonAndBraces", "x;y}z {w", "password=\"x;y}z {w\"", true},
    // Unbraced, psqlODBC would read these as a space and an "A".
    {"PlusAndPercent", "a+b%41", "password=\"a+b%41\"", true},
    {"SpacesAtBothEnds", " pad ", "password=\" pad \"", true},
    {"Plain", "clerk2011", "password=clerk2011", true},
    {"WrongPassword", "right", "password=wrong", false},
    {"DefaultPasswordIsNotTheirs", "theirs", "", false},
    // Would reach the SQLite driver as an option of its own: refused.
    {"SemicolonThenEquals", "a;b=c", "password=\"a;b=c\"", false},
});

class PostgresLogins : public ::testing::TestWithParam<Login> {};

TEST_P(PostgresLogins, OnlyTheUsersOwnPasswordLogsIn) {
    const Login& login = GetParam();
    lumo_test::PostgresServer* server = sharedServer();
    ASSERT_NE(server, nullptr);
    lumo_test::PostgresSandbox sandbox(server);
    sandbox.createDatabase();
    sandbox.defineDataSource();
    const QString user = sandbox.addUser(QString::fromUtf8(login.rolePassword));
    std::vector<std::string> lines{"user=" + user.toStdString()};
    if (*login.settingsLine != '\0') {
        lines.emplace_back(login.settingsLine);
    }
    sandbox.writeSettings(lines);

    EXPECT_EQ(loadDatabaseSettings().gs_uid, user);
    host::Transaction sqlca;
    ASSERT_EQ(sandbox.connect(sqlca), login.connects ? 0 : -1);
    EXPECT_EQ(sqlca.isConnected(), login.connects);
    if (login.connects) {
        EXPECT_EQ(storedThreshold(sqlca), 5000);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, PostgresLogins, ::testing::ValuesIn(kLogins),
                         [](const auto& info) { return std::string(info.param.name); });

// A data source that is not defined fails as any failed connection does,
// and is not made up: nothing is registered in its place.
TEST(PostgresLogin, AnUndefinedDataSourceFailsToConnect) {
    lumo_test::PostgresServer* server = sharedServer();
    ASSERT_NE(server, nullptr);
    lumo_test::PostgresSandbox sandbox(server);
    sandbox.createDatabase();
    sandbox.writeSettings({});
    host::Transaction sqlca;
    EXPECT_EQ(sandbox.connect(sqlca), -1);
    QFile dataSources(sandbox.folder().odbcIniPath());
    // The driver manager leaves an empty file where it looked.
    EXPECT_TRUE(!dataSources.open(QIODevice::ReadOnly) || dataSources.readAll().isEmpty());
}

}  // namespace
