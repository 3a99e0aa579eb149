// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The grid's database errors worded for the user: the native code selects
// the message, row is the grid row whose statement failed.
QString dberrorMessage(long sqldbcode, const QString& sqlerrtext, long row);

// Shows dberrorMessage in a "系统提示" box with the stop icon and returns
// -1, which tells the grid not to show a dialog of its own.
int showDberror(long sqldbcode, const QString& sqlerrtext, long row);
