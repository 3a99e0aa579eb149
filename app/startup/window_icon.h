// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's window icon: the sizes a title bar and a task switcher show
// (16, 32 and 48 pixels), drawn at build time from the program's picture.
QIcon programWindowIcon();
