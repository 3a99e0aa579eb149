// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace host {

// A failure as the database reported it, in the one form every part of the
// program keeps it: the driver's native code (sqldbcode, which the grid's
// messages are chosen by), its text, and ODBC's five-character SQLSTATE
// ("23000", "08S01"; empty where none was given), which names the kind of
// failure the same way for every driver.
struct DatabaseError {
    long sqldbcode = 0;
    QString sqlerrtext;
    QString sqlstate;
};

}  // namespace host
