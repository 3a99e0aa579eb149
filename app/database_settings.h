#pragma once

#include <QString>

// The credentials the connection uses: gs_uid is "admin", gs_pwd the
// configured password from the owner-only settings file (created with the
// default once). The password is never shown, printed or logged.
struct DatabaseSettings {
    QString gs_uid;
    QString gs_pwd;
};

DatabaseSettings loadDatabaseSettings();
