// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include "tests/app/startup/private_display.h"

namespace {

// The libraries the dynamic loader loads with the file, by their names, as
// ldd lists them (what the file needs and what those need in turn).
QStringList loadedWith(const QString& file) {
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {file});
    EXPECT_TRUE(ldd.waitForFinished(lumo_test::kGuardMs));
    EXPECT_EQ(ldd.exitCode(), 0) << file.toStdString();
    QStringList names;
    for (const QString& line : QString::fromLocal8Bit(ldd.readAllStandardOutput()).split(u'\n')) {
        const QString name = line.trimmed().section(u' ', 0, 0);
        if (!name.isEmpty()) {
            names << name;
        }
    }
    return names;
}

bool holds(const QStringList& names, const char* library) {
    const QString prefix = QString::fromLatin1(library) + QStringLiteral(".so");
    return std::any_of(names.begin(), names.end(),
                       [&prefix](const QString& name) { return name.startsWith(prefix); });
}

// The program as built starts without what only some of its parts use;
// each of those parts is a library beside the program that brings it.
TEST(LateLibraries, TheProgramStartsWithoutWhatOnlyItsLateLibrariesBring) {
    const QStringList program = loadedWith(QStringLiteral(LUMO_PROGRAM));
    ASSERT_TRUE(holds(program, "libQt6Widgets")) << program.join(u' ').toStdString();
    const struct {
        const char* library;  // beside the program
        const char* brings;
    } cases[] = {
        {"liblumo_annual_charts", "libQt6Charts"},
        {"liblumo_xlsx_sheet", "libquazip1-qt6"},
        {"liblumo_slip_print", "libQt6PrintSupport"},
    };
    const QString folder = QFileInfo(QStringLiteral(LUMO_PROGRAM)).absolutePath();
    for (const auto& c : cases) {
        EXPECT_FALSE(holds(program, c.brings)) << c.brings;
        const QString library =
            folder + QLatin1Char('/') + QString::fromLatin1(c.library) + QStringLiteral(".so");
        EXPECT_TRUE(holds(loadedWith(library), c.brings)) << c.library;
    }
}

}  // namespace
