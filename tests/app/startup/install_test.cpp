// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "tests/app/startup/charts_loading.h"
#include "tests/app/startup/launcher_stand_in.h"
#include "tests/app/startup/private_display.h"
#include "tests/payroll/payroll_fixture.h"
#include "tests/support/core/odbc_sandbox.h"

namespace {

constexpr int kGuardMs = 120000;  // keeps a broken run from hanging; measures nothing

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A gzip file's contents; empty when it is none.
QByteArray gunzip(const QString& path) {
    QProcess gzip;
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    return gzip.waitForFinished(kGuardMs) && gzip.exitCode() == 0 ? gzip.readAllStandardOutput()
                                                                  : QByteArray();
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
        launcher.start(prefix() + QStringLiteral("/bin/lumo"), {});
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
    // bin/lumo, the name people type, is the launcher; the program itself
    // lives in libexec.
    const struct {
        const char* file;
        const char* startsWith;
    } executables[] = {{"/bin/lumo", "#!"},
                       {"/libexec/lumo/lumo",
                        "\x7f"
                        "ELF"}};
    for (const auto& e : executables) {
        const QString path = prefix() + QString::fromUtf8(e.file);
        EXPECT_TRUE(QFileInfo(path).isExecutable()) << e.file;
        EXPECT_TRUE(readFile(path).startsWith(e.startsWith)) << e.file;
    }
    EXPECT_EQ(readFile(prefix() + QStringLiteral("/share/lumo/lumodata.dll")),
              readFile(lumo_test::shippedDatabasePath()));
    EXPECT_TRUE(
        QFileInfo::exists(prefix() + QStringLiteral("/share/icons/hicolor/256x256/apps/lumo.png")));
    EXPECT_TRUE(QFileInfo::exists(prefix() +
                                  QStringLiteral("/share/icons/hicolor/scalable/apps/lumo.svg")));
    const QString entry =
        QString::fromUtf8(readFile(prefix() + QStringLiteral("/share/applications/lumo.desktop")));
    EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"%1/bin/lumo\"\n").arg(prefix())));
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

// The database keeps the payroll's identity numbers and pay: the launcher
// leaves the data folder and the file to their owner alone, also where an
// earlier start made them readable by others, and keeps what they hold.
TEST_F(Installed, TheDataFolderAndTheDatabaseAreTheOwnersAlone) {
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    const QString folder = QFileInfo(userDatabase()).absolutePath();
    startLauncher();
    EXPECT_EQ(QFileInfo(userDatabase()).permissions() & others, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(folder).permissions() & others, QFileDevice::Permissions());

    // As an earlier version left them: readable by everyone.
    ASSERT_TRUE(
        QFile::setPermissions(userDatabase(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
    const QByteArray kept = readFile(userDatabase());
    startLauncher();
    EXPECT_EQ(QFileInfo(userDatabase()).permissions() & others, QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo(folder).permissions() & others, QFileDevice::Permissions());
    EXPECT_TRUE(QFileInfo(userDatabase()).permissions() & QFileDevice::WriteOwner);
    EXPECT_EQ(readFile(userDatabase()), kept);
}

TEST_F(Installed, GivesTheDesktopItsIconSizesAManualPageMetadataAndTheCopyright) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(prefix() +
                          QStringLiteral("/share/icons/hicolor/%1x%1/apps/lumo.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    }
    const QByteArray manual = gunzip(prefix() + QStringLiteral("/share/man/man1/lumo.1.gz"));
    EXPECT_TRUE(manual.startsWith(".TH LUMO 1 ")) << manual.left(40).toStdString();
    EXPECT_TRUE(manual.contains(LUMO_VERSION));
    // It tells of the record, the annual view, the exports and the help.
    for (const char* subject :
         {".SS The calculation record", ".SS The annual view", ".SS Exports", "F1", "Ctrl+Enter"}) {
        EXPECT_TRUE(manual.contains(subject)) << subject;
    }
    const QStringList metainfo = QDir(prefix() + QStringLiteral("/share/metainfo"))
                                     .entryList({QStringLiteral("*.metainfo.xml")});
    ASSERT_EQ(metainfo.size(), 1);
    EXPECT_TRUE(readFile(prefix() + QStringLiteral("/share/metainfo/") + metainfo[0])
                    .contains("<launchable type=\"desktop-id\">lumo.desktop</launchable>"));
    const QString doc = prefix() + QStringLiteral("/share/doc/lumo/");
    EXPECT_TRUE(readFile(doc + QStringLiteral("copyright"))
                    .startsWith("Format: https://www.debian.org/doc/packaging-manuals/"
                                "copyright-format/1.0/\n"));
    EXPECT_TRUE(
        gunzip(doc + QStringLiteral("changelog.gz")).startsWith("lumo (" LUMO_VERSION ") "));
}

// Asked what it is, the installed launcher answers at once: no display, no
// data folder, no data source.
TEST_F(Installed, AnswersHelpAndVersionWithoutADisplayOrTheUsersFiles) {
    const struct {
        const char* argument;
        std::vector<const char*> shown;
    } cases[] = {{"--version", {"lumo", LUMO_VERSION}},
                 {"--help", {"lumo", LUMO_VERSION, "--help", "--version", "用法"}}};
    for (const auto& c : cases) {
        QProcess launcher;
        QProcessEnvironment env = lumo_test::withoutDisplay();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        launcher.setProcessEnvironment(env);
        launcher.start(prefix() + QStringLiteral("/bin/lumo"),
                       {QString::fromUtf8(c.argument), QStringLiteral("--ignored")});
        ASSERT_TRUE(launcher.waitForFinished(kGuardMs)) << c.argument;
        EXPECT_EQ(launcher.exitStatus(), QProcess::NormalExit) << c.argument;
        EXPECT_EQ(launcher.exitCode(), 0) << c.argument;
        const QString out = QString::fromUtf8(launcher.readAllStandardOutput());
        for (const char* text : c.shown) {
            EXPECT_TRUE(out.contains(QString::fromUtf8(text))) << c.argument << ": " << text;
        }
        EXPECT_FALSE(QFileInfo::exists(dataHome())) << c.argument;
        EXPECT_FALSE(QFileInfo::exists(sandbox_.odbcIniPath())) << c.argument;
    }
}

// With a HOME of its own and no ODBCINI, the data source goes into that
// home, beside the database, not into the account's ~/.odbc.ini; a chosen
// ODBCINI is kept. Other arguments reach the program, which ignores them.
TEST_F(Installed, TheLauncherKeepsTheDataSourceInTheHomeOfTheDatabase) {
    const QString home = root_.path() + QStringLiteral("/home");
    const struct {
        const char* odbcIni;  // nullptr: unset
        QString expected;
    } cases[] = {{nullptr, home + QStringLiteral("/.odbc.ini")},
                 {"/somewhere/chosen.ini", QStringLiteral("/somewhere/chosen.ini")}};
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        env.remove(QStringLiteral("ODBCINI"));
        if (c.odbcIni != nullptr) {
            env.insert(QStringLiteral("ODBCINI"), QString::fromUtf8(c.odbcIni));
        }
        const lumo_test::Launch launch = lumo_test::launchWithStandIn(
            prefix() + QStringLiteral("/bin/lumo"), prefix() + QStringLiteral("/libexec/lumo/lumo"),
            env, {QStringLiteral("-x"), QStringLiteral("two words")});
        ASSERT_TRUE(launch.ran);
        EXPECT_EQ(launch.odbcIni, c.expected);
        EXPECT_EQ(launch.workingFolder, home + QStringLiteral("/.local/share/lumo"));
        EXPECT_EQ(launch.arguments,
                  QStringList({QStringLiteral("-x"), QStringLiteral("two words")}));
        EXPECT_EQ(readFile(home + QStringLiteral("/.local/share/lumo/lumodata.dll")),
                  readFile(lumo_test::shippedDatabasePath()));
    }
}

// A subcommand reaches the program with its arguments in the caller's own
// folder, so that the caller's relative paths stay theirs; the program is
// told the data folder, and the window still runs in it.
TEST_F(Installed, TheLauncherRunsSubcommandsInTheCallersFolder) {
    const QString home = root_.path() + QStringLiteral("/home");
    const QString caller = root_.path() + QStringLiteral("/caller");
    ASSERT_TRUE(QDir().mkpath(caller));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    const QString dataFolder = home + QStringLiteral("/.local/share/lumo");
    const struct {
        QStringList arguments;
        QString folder;
        QString named;  // LUMO_DATA_DIR
    } cases[] = {
        {{QStringLiteral("year"), QStringLiteral("--income"), QStringLiteral("a b")},
         caller,
         dataFolder},
        {{QStringLiteral("tax"), QStringLiteral("-5+12000")}, caller, dataFolder},
        {{}, dataFolder, QStringLiteral("-")},
    };
    for (const auto& c : cases) {
        const lumo_test::Launch launch = lumo_test::launchWithStandIn(
            prefix() + QStringLiteral("/bin/lumo"), prefix() + QStringLiteral("/libexec/lumo/lumo"),
            env, c.arguments, caller);
        ASSERT_TRUE(launch.ran);
        EXPECT_EQ(launch.workingFolder, c.folder);
        EXPECT_EQ(launch.dataFolder, c.named);
        EXPECT_EQ(launch.arguments, c.arguments);
    }
}

// Through the installed launcher a subcommand works on no display, on the
// user's database (copied on first use) registered as the window registers
// it, and leaves nothing in the caller's folder.
TEST_F(Installed, ASubcommandWorksThroughTheLauncherWithoutADisplay) {
    const QString caller = root_.path() + QStringLiteral("/caller");
    ASSERT_TRUE(QDir().mkpath(caller));
    QProcess launcher;
    QProcessEnvironment env = lumo_test::withoutDisplay();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    launcher.setProcessEnvironment(env);
    launcher.setWorkingDirectory(caller);
    launcher.start(prefix() + QStringLiteral("/bin/lumo"),
                   {QStringLiteral("tax"), QStringLiteral("12000"), QStringLiteral("--csv")});
    ASSERT_TRUE(launcher.waitForFinished(kGuardMs));
    EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(launcher.readAllStandardOutput());
    EXPECT_TRUE(out.endsWith(
        QStringLiteral("12000,,12000.00,5000.00,7000.00,10,210.00,490.00,11510.00,4.08\r\n")))
        << out.toStdString();
    EXPECT_EQ(readFile(userDatabase()), readFile(lumo_test::shippedDatabasePath()));
    EXPECT_TRUE(readFile(sandbox_.odbcIniPath())
                    .contains(QStringLiteral("Database=%1").arg(userDatabase()).toUtf8()));
    EXPECT_EQ(QDir(caller).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

// Installed, the program reads a workbook with the xlsx reader beside
// itself, in libexec (the build tree's is on no path it searches): the
// import through the launcher saves the file's two employees.
TEST_F(Installed, ImportsAWorkbookWithTheReaderBesideTheInstalledProgram) {
    const payroll_test::Fixtures fixtures("refusals");
    QProcess launcher;
    QProcessEnvironment env = lumo_test::withoutDisplay();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    launcher.setProcessEnvironment(env);
    launcher.start(prefix() + QStringLiteral("/bin/lumo"),
                   {QStringLiteral("payroll"), QStringLiteral("import"),
                    fixtures.path(QStringLiteral("good.xlsx"))});
    ASSERT_TRUE(launcher.waitForFinished(kGuardMs));
    EXPECT_EQ(launcher.exitCode(), 0) << launcher.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(launcher.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("已导入 2 条"))) << out.toStdString();
    EXPECT_TRUE(
        QFileInfo::exists(prefix() + QStringLiteral("/libexec/lumo/liblumo_xlsx_sheet.so")));
}

// Installed, the program finds its charts' library beside itself, in
// libexec: the calculator starts without it, the annual view loads it.
TEST_F(Installed, TheAnnualViewLoadsItsChartsFromBesideTheInstalledProgram) {
    lumo_test::PrivateDisplay display;
    ASSERT_TRUE(display.ok());
    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    launcher.setProcessEnvironment(env);
    launcher.start(prefix() + QStringLiteral("/bin/lumo"), {});
    ASSERT_TRUE(launcher.waitForStarted(kGuardMs));

    // The launcher becomes the program: the same process.
    const lumo_test::ChartsLoading seen =
        lumo_test::openAnnualViewFromTheKeyboard(display.name(), launcher);
    ASSERT_TRUE(seen.calculatorShown) << launcher.readAllStandardError().toStdString();
    EXPECT_FALSE(seen.withCalculator.qtCharts);
    EXPECT_EQ(seen.withCalculator.library, QString());
    ASSERT_TRUE(seen.annualViewShown) << launcher.readAllStandardError().toStdString();
    EXPECT_TRUE(seen.withAnnualView.qtCharts);
    EXPECT_EQ(seen.withAnnualView.library,
              prefix() + QStringLiteral("/libexec/lumo/liblumo_annual_charts.so"));
    launcher.kill();
    launcher.waitForFinished(kGuardMs);
}

}  // namespace
