// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// (Re)writes the user data source "lumodata" pointing at
// gs_app_path + "/lumodata.dll"; returns 1.
int f_regodbc(const QString& gs_app_path);
