// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// The connection string gf_connect hands the driver manager:
// DSN=<data source>;UID=<user id>;PWD=<password>, each value as it stands
// where it needs no quoting, in ODBC's braces ("}" doubled) where it holds
// ";", "{", "}", "=" or a space at either end. The password is braced also
// for "+" and "%": psqlODBC reads an unbraced password as form-encoded (a
// "+" a space, "%41" an "A") and a braced one as it stands.
//
// No value when something cannot be passed safely: a data-source name
// holding a character ODBC does not allow in one ([]{}(),;?*=!@\) or a
// space at either end (the driver manager reads no braces there); a user id
// or password holding NUL, or ";" followed anywhere by "=" (the SQLite
// driver splits at every ";", braces or not, so the rest would reach it as
// an option of its own).
std::optional<QString> odbcConnectionString(const QString& dataSource, const QString& uid,
                                            const QString& pwd);
