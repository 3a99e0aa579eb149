// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/gui/double_density.h"

#include <QCoreApplication>
#include <QProcess>

namespace lumo_test {

DoubleDensityRun runAtDoubleDensity(const QString& test, const char* marker) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(marker), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + test});
    DoubleDensityRun run;
    run.finished = child.waitForFinished(120000);
    run.exitCode = run.finished ? child.exitCode() : -1;
    run.output = QString::fromUtf8(child.readAllStandardOutput());
    return run;
}

}  // namespace lumo_test
