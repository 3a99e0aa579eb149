// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The tax-rate grid's one font, 9-point Arial: its header, its cells and
// the editor over a cell.
QFont gridFont();
