#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "tests/support/core/odbc_sandbox.h"

namespace {

constexpr int kGuardMs = 120000;  // keeps a broken run from hanging; measures nothing

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QProcess install;
        install.start(QStringLiteral(LUMO_CMAKE),
                      {QStringLiteral("--install"), QStringLiteral(LUMO_BINARY_DIR),
                       QStringLiteral("--prefix"), prefix()});
        ASSERT_TRUE(install.waitForFinished(kGuardMs));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    }

    QString prefix() const { return root_.path() + QStringLiteral("/prefix"); }
    QString dataHome() const { return root_.path() + QStringLiteral("/data"); }
    QString userDatabase() const { return dataHome() + QStringLiteral("/lumo/lumodata.dll"); }

    // Runs the installed launcher until the program has registered its data
    // source, then ends it.
    void startLauncher() {
        QFile::remove(sandbox_.odbcIniPath());
        QProcess launcher;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        launcher.setProcessEnvironment(env);
        launcher.start(prefix() + QStringLiteral("/bin/lumo-start"), {});
        ASSERT_TRUE(launcher.waitForStarted(kGuardMs));
        const QByteArray registered = QStringLiteral("Database=%1").arg(userDatabase()).toUtf8();
        // The installer API rewrites the whole file for every entry, so a
        // second read could catch it half written: keep the first answer.
        const QDeadlineTimer guard(kGuardMs);
        bool found = false;
        while (!(found = readFile(sandbox_.odbcIniPath()).contains(registered)) &&
               !guard.hasExpired() && launcher.state() == QProcess::Running) {
            QThread::msleep(50);
        }
        EXPECT_TRUE(found) << "the program did not run in the user's data folder";
        launcher.terminate();
        launcher.waitForFinished(kGuardMs);
    }

    QTemporaryDir root_;
    lumo_test::OdbcSandbox sandbox_;  // the data-source file and settings stay in here
};

TEST_F(Installed, PutsProgramDatabaseLauncherAndDesktopEntryInPlace) {
    for (const char* file : {"/bin/lumo", "/bin/lumo-start"}) {
        EXPECT_TRUE(QFileInfo(prefix() + QString::fromUtf8(file)).isExecutable()) << file;
    }
    EXPECT_EQ(readFile(prefix() + QStringLiteral("/share/lumo/lumodata.dll")),
              readFile(lumo_test::shippedDatabasePath()));
    EXPECT_TRUE(
        QFileInfo::exists(prefix() + QStringLiteral("/share/icons/hicolor/256x256/apps/lumo.png")));
    EXPECT_TRUE(QFileInfo::exists(prefix() +
                                  QStringLiteral("/share/icons/hicolor/scalable/apps/lumo.svg")));
    const QString entry =
        QString::fromUtf8(readFile(prefix() + QStringLiteral("/share/applications/lumo.desktop")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"%1/bin/lumo-start\"").arg(prefix())));
    EXPECT_TRUE(entry.contains(QStringLiteral("\nIcon=lumo\n")));
}

TEST_F(Installed, TheLauncherCopiesThePristineDatabaseOnceAndNeverOverwritesIt) {
    startLauncher();
    EXPECT_EQ(readFile(userDatabase()), readFile(lumo_test::shippedDatabasePath()));

    QFile edited(userDatabase());
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly | QIODevice::Truncate));
    edited.write("the user's own table");
    edited.close();
    startLauncher();
    EXPECT_EQ(readFile(userDatabase()), QByteArray("the user's own table"));
}

}  // namespace
