// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace lumo_test {

// One test of this program run again in a process of its own on the
// offscreen platform at twice the density (QT_SCALE_FACTOR=2), with the
// environment variable marker set so that the test knows it is that run.
struct DoubleDensityRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
};
DoubleDensityRun runAtDoubleDensity(const QString& test, const char* marker);

}  // namespace lumo_test
