// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/odbc_connection_string.h"

namespace {

bool hasOuterSpace(const QString& value) {
    return !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
}

bool holdsAnyOf(const QString& value, QLatin1String characters) {
    for (const char c : characters) {
        if (value.contains(QLatin1Char(c))) {
            return true;
        }
    }
    return false;
}

// The option a value would smuggle in: ";" with an "=" after it.
bool couldStartAnOption(const QString& value) {
    const qsizetype semicolon = value.indexOf(QLatin1Char(';'));
    return semicolon >= 0 && value.indexOf(QLatin1Char('='), semicolon) >= 0;
}

std::optional<QString> credentialValue(const QString& value, QLatin1String alsoBraced) {
    if (value.contains(QChar(u'\0')) || couldStartAnOption(value)) {
        return std::nullopt;
    }
    if (!holdsAnyOf(value, QLatin1String(";{}=")) && !holdsAnyOf(value, alsoBraced) &&
        !hasOuterSpace(value)) {
        return value;
    }
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

bool usableDataSourceName(const QString& name) {
    return !name.isEmpty() && !hasOuterSpace(name) &&
           !holdsAnyOf(name, QLatin1String("[]{}(),;?*=!@\\")) && !name.contains(QChar(u'\0'));
}

}  // namespace

std::optional<QString> odbcConnectionString(const QString& dataSource, const QString& uid,
                                            const QString& pwd) {
    const std::optional<QString> user = credentialValue(uid, QLatin1String(""));
    const std::optional<QString> password = credentialValue(pwd, QLatin1String("+%"));
    if (!usableDataSourceName(dataSource) || !user || !password) {
        return std::nullopt;
    }
    return QStringLiteral("DSN=") + dataSource + QStringLiteral(";UID=") + *user +
           QStringLiteral(";PWD=") + *password;
}
