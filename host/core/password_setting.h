// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace host {

// The program's settings file, lumo/lumo.conf under the user's
// configuration folder (XDG_CONFIG_HOME, else ~/.config).
QString settingsFilePath();

// The database password from the settings file. When the file does not
// exist it is created, readable and writable by its owner only, holding
// defaultValue; an existing file is never rewritten (a file missing the
// value gives defaultValue), only its permissions narrowed to the owner
// when it is a regular file of the user's own (a symbolic link's target and
// another's file are left as they are).
// The value is a secret: nothing here shows, prints or logs it.
QString databasePassword(const QString& defaultValue);

// The shared table the settings file names, beside the password: the ODBC
// data source to connect to instead of the program's own (database/
// datasource) and the user id to log in with there (database/user). Each is
// empty when the file or the value is missing. Only read: nothing here
// creates or changes the file.
struct SharedTableSetting {
    QString dataSource;
    QString userId;
};
SharedTableSetting sharedTableSetting();

}  // namespace host
