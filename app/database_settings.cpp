// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/database_settings.h"

#include "host/core/password_setting.h"

namespace {

// The value a new settings file starts with; the SQLite database does not
// check it, a server database gets its own in the settings file.
QString defaultDatabasePassword() { return QStringLiteral("lumo2011"); }

}  // namespace

DatabaseSettings loadDatabaseSettings() {
    DatabaseSettings settings{QStringLiteral("admin"),
                              host::databasePassword(defaultDatabasePassword()),
                              QStringLiteral("lumodata"), true};
    const host::SharedTableSetting shared = host::sharedTableSetting();
    if (!shared.dataSource.isEmpty()) {
        settings.dataSource = shared.dataSource;
        settings.registersDataSource = false;
        if (!shared.userId.isEmpty()) {
            settings.gs_uid = shared.userId;
        }
    }
    return settings;
}
