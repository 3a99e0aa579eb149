// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the connection uses. By default the program's own data source
// "lumodata", registered at every start on the database file in the working
// folder, with gs_uid "admin". When the settings file names the data source
// of a shared table, that one as it is defined (nothing registered, nothing
// rewritten) with the user id the settings give, else "admin". gs_pwd is
// the configured password from the owner-only settings file (created with
// the default once); it is never shown, printed or logged.
struct DatabaseSettings {
    QString gs_uid;
    QString gs_pwd;
    QString dataSource;
    bool registersDataSource = true;
};

DatabaseSettings loadDatabaseSettings();
