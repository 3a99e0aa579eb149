#include "app/gf_connect.h"

#include <optional>

#include "host/core/cursor.h"
#include "host/core/transaction.h"

namespace {

// A connection-string value in ODBC's braces, "}" doubled, so that ";" or
// "'" in it stays part of the value for the driver manager. Some drivers
// (the SQLite one among them) split at every ";" regardless of braces, so
// a value holding ";" followed by "=" would still reach them as an
// attribute of its own: such a value (and one holding NUL) is refused.
std::optional<QString> bracedValue(const QString& value) {
    const qsizetype semicolon = value.indexOf(QLatin1Char(';'));
    if (value.contains(QChar(u'\0')) ||
        (semicolon >= 0 && value.indexOf(QLatin1Char('='), semicolon) >= 0)) {
        return std::nullopt;
    }
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

int failed(host::Transaction& sqlca) {
    sqlca.disconnect();
    sqlca.setResult(-1);
    return -1;
}

}  // namespace

int gf_connect(host::Transaction& sqlca, const QString& gs_uid, const QString& gs_pwd) {
    sqlca.autocommit = false;
    sqlca.dbms = QStringLiteral("ODBC");
    const std::optional<QString> uid = bracedValue(gs_uid);
    const std::optional<QString> pwd = bracedValue(gs_pwd);
    if (!uid || !pwd) {
        return failed(sqlca);
    }
    sqlca.connectString =
        QStringLiteral("DSN=lumodata;UID=") + *uid + QStringLiteral(";PWD=") + *pwd;
    if (sqlca.connect() != 0) {
        return failed(sqlca);
    }
    // A file that is not a database opens fine and fails at the first
    // read: read nothing from the table now, so that it fails here.
    host::Cursor probe(sqlca, QStringLiteral("select js from gz_sdssl where 1 = 0"));
    if (!probe.open()) {
        return failed(sqlca);
    }
    probe.close();
    sqlca.setResult(0);
    return 0;
}
