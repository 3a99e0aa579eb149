// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace lumo_test {

// A PostgreSQL server of the tests' own (tests/postgres/postgres_server.sh):
// a cluster in a temporary folder, listening only on a Unix socket there,
// password logins only. Either the suite's shared server, which a CTest
// fixture starts before the tests and stops after them, or one a test
// starts for itself (to restart it under the program, say), stopped when
// the object goes.
class PostgresServer {
public:
    ~PostgresServer();
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // The server a state file describes; null, after a test failure saying
    // why, when there is none or it does not answer.
    static std::unique_ptr<PostgresServer> shared(const QString& statePath);
    // A server of the caller's own; null, after a test failure, when it
    // does not start.
    static std::unique_ptr<PostgresServer> startOwn();

    // Stops the server and starts it again on the same folder: every
    // connection to it is cut.
    bool restart();
    // Stops it, keeping its folder, and starts it again.
    bool halt();
    bool resume();

    [[nodiscard]] const QString& socketDirectory() const { return socket_; }
    [[nodiscard]] const QString& port() const { return port_; }

    // Runs SQL through psql, as the superuser on database "postgres" or as
    // the given role on the given database; psql's unaligned output, fields
    // split by "|", null as \N. A failing statement fails the test.
    QString superuserSql(const QString& sql) const;
    QString sqlAs(const QString& user, const QString& password, const QString& database,
                  const QStringList& psqlArguments) const;

private:
    explicit PostgresServer(QString statePath);
    bool readState();

    QString statePath_;
    std::unique_ptr<QTemporaryDir> ownFolder_;
    QString bin_;
    QString socket_;
    QString port_;
    QString superuser_;
    QString superpassword_;
};

// The server-control script.
QString postgresServerScript();

// Debian's odbcinst.ini switches psqlODBC's communication log on: every
// process that loads the driver leaves /tmp/psqlodbc_<program>_<user><pid>.log
// (the program's name only when the driver finds one; a line per connection
// closed, nothing else). Removes this process's.
void removeOwnDriverLogs();

}  // namespace lumo_test
