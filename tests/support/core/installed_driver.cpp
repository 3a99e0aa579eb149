// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/core/installed_driver.h"

#include <QProcess>
#include <QStringList>

namespace lumo_test {

QString installedSqliteDriver() {
    QProcess query;
    query.start(QStringLiteral("dpkg-query"),
                {QStringLiteral("--listfiles"), QStringLiteral("libsqliteodbc")});
    if (!query.waitForFinished(60000) || query.exitCode() != 0) {
        return {};
    }
    const QStringList files = QString::fromUtf8(query.readAllStandardOutput()).split(u'\n');
    for (const QString& file : files) {
        if (file.endsWith(QStringLiteral("/libsqlite3odbc.so"))) {
            return file;
        }
    }
    return {};
}

}  // namespace lumo_test
