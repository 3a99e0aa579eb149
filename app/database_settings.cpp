#include "app/database_settings.h"

#include "host/core/password_setting.h"

namespace {

// The value a new settings file starts with; the SQLite database does not
// check it, a server database gets its own in the settings file.
QString defaultDatabasePassword() { return QStringLiteral("lumo2011"); }

}  // namespace

DatabaseSettings loadDatabaseSettings() {
    return DatabaseSettings{QStringLiteral("admin"),
                            host::databasePassword(defaultDatabasePassword())};
}
