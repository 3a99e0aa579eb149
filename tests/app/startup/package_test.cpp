// SPDX-FileCopyrightText: 2026 lumo maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "tests/app/startup/charts_loading.h"
#include "tests/app/startup/launcher_stand_in.h"
#include "tests/app/startup/private_display.h"

namespace {

using lumo_test::kGuardMs;

// A program's run: its exit code (-1 when it did not end well) and output.
struct Outcome {
    int exitCode = -1;
    QString out;
};

Outcome run(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Outcome result;
    if (process.waitForFinished(kGuardMs * 5) && process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    }
    result.out =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return result;
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Debian package that cpack makes from this build, unpacked with
// dpkg -x into a temporary root: made once for all the tests here.
class Package : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        const QString out = folder_->filePath(QStringLiteral("out"));
        made_ =
            run(QStringLiteral(LUMO_CPACK),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(LUMO_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out});
        const QStringList debs = QDir(out).entryList({QStringLiteral("*.deb")});
        if (debs.size() == 1) {
            deb_ = out + QLatin1Char('/') + debs.front();
            unpacked_ = run(QStringLiteral("dpkg"), {QStringLiteral("-x"), deb_, root()});
        }
    }
    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override {
        ASSERT_EQ(made_.exitCode, 0) << made_.out.toStdString();
        ASSERT_FALSE(deb_.isEmpty()) << made_.out.toStdString();
        ASSERT_EQ(unpacked_.exitCode, 0) << unpacked_.out.toStdString();
    }

    static QString root() { return folder_->filePath(QStringLiteral("root")); }
    static QString launcher() { return root() + QStringLiteral("/usr/bin/lumo"); }
    static QString program() { return root() + QStringLiteral("/usr/libexec/lumo/lumo"); }
    static QString field(const char* name) {
        return run(QStringLiteral("dpkg-deb"),
                   {QStringLiteral("--field"), deb_, QString::fromUtf8(name)})
            .out.trimmed();
    }

    // A world of the test's own: HOME a fresh folder, no XDG folders and no
    // ODBCINI, so everything the program writes goes below HOME.
    static QProcessEnvironment privateHome(const QString& home) {
        QProcessEnvironment env = lumo_test::withoutDisplay();
        env.insert(QStringLiteral("HOME"), home);
        for (const char* name : {"ODBCINI", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
            env.remove(QString::fromLatin1(name));
        }
        return env;
    }

    static inline std::unique_ptr<QTemporaryDir> folder_;
    static inline Outcome made_;
    static inline Outcome unpacked_;
    static inline QString deb_;
};

TEST_F(Package, NamesWhatTheProgramNeedsAndTheMachinesArchitecture) {
    EXPECT_EQ(field("Package"), QStringLiteral("lumo"));
    EXPECT_EQ(field("Version"), QStringLiteral(LUMO_VERSION));
    EXPECT_EQ(field("Architecture"),
              run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).out.trimmed());
    const QStringList depends = field("Depends").split(QStringLiteral(", "));
    // What no library link shows, and what the links show.
    for (const char* needed : {"libqt6sql6-odbc", "unixodbc", "libsqliteodbc",
                               "fonts-arphic-uming | fonts-noto-cjk", "qt6-translations-l10n"}) {
        EXPECT_TRUE(depends.contains(QString::fromUtf8(needed))) << needed;
    }
    // The program's own links, and those of the libraries it loads late
    // (Qt Charts, QuaZip, Qt Print Support), which the program itself no
    // longer links.
    for (const char* linked : {"libqt6widgets6", "libgmp10", "libodbcinst2", "libqt6charts6",
                               "libquazip1-qt6-1", "libqt6printsupport6"}) {
        EXPECT_FALSE(depends
                         .filter(QRegularExpression(
                             QStringLiteral("^%1( |$)").arg(QString::fromUtf8(linked))))
                         .isEmpty())
            << linked;
    }
}

TEST_F(Package, LintianFindsNoError) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("lintian")).isEmpty());
    const Outcome lintian =
        run(QStringLiteral("lintian"), {QStringLiteral("--no-tag-display-limit"), deb_});
    for (const QString& line : lintian.out.split(u'\n')) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("E: "))) << line.toStdString();
    }
}

TEST_F(Package, ItsProgramIsStrippedAndItsMetadataValid) {
    const Outcome file = run(QStringLiteral("file"), {QStringLiteral("--brief"), program()});
    EXPECT_TRUE(file.out.contains(QStringLiteral("ELF"))) << file.out.toStdString();
    EXPECT_TRUE(file.out.contains(QStringLiteral(", stripped"))) << file.out.toStdString();

    const QStringList metainfo = QDir(root() + QStringLiteral("/usr/share/metainfo"))
                                     .entryList({QStringLiteral("*.metainfo.xml")});
    ASSERT_EQ(metainfo.size(), 1);
    const Outcome validate = run(QStringLiteral("appstreamcli"),
                                 {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                  root() + QStringLiteral("/usr/share/metainfo/") + metainfo[0]});
    EXPECT_EQ(validate.exitCode, 0) << validate.out.toStdString();

    // The menu entry starts the launcher by its installed name.
    EXPECT_TRUE(readFile(root() + QStringLiteral("/usr/share/applications/lumo.desktop"))
                    .contains("\nExec=\"/usr/bin/lumo\"\n"));
}

TEST_F(Package, TellsItsVersionWithoutADisplay) {
    QTemporaryDir home;
    const Outcome version =
        run(launcher(), {QStringLiteral("--version")}, privateHome(home.path()));
    EXPECT_EQ(version.exitCode, 0) << version.out.toStdString();
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("lumo"))) << version.out.toStdString();
    EXPECT_TRUE(version.out.contains(QStringLiteral(LUMO_VERSION))) << version.out.toStdString();
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// Started from the unpacked root on a display of its own, with a HOME of
// its own: the calculator window maps, the database has been copied into
// HOME and the data source registered there, beside it.
TEST_F(Package, StartsFromTheUnpackedRootWithAHomeOfItsOwn) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty());
    QTemporaryDir home;
    const QString dataFolder = home.path() + QStringLiteral("/.local/share/lumo");
    const QString odbcIni = home.path() + QStringLiteral("/.odbc.ini");
    // Only once the launcher is seen to name the data-source file in HOME may
    // the real program run: else it would write the account's own.
    const lumo_test::Launch seen =
        lumo_test::launchWithStandIn(launcher(), program(), privateHome(home.path()));
    ASSERT_TRUE(seen.ran);
    ASSERT_EQ(seen.odbcIni, odbcIni);
    ASSERT_EQ(seen.workingFolder, dataFolder);
    ASSERT_TRUE(QFile::remove(dataFolder + QStringLiteral("/lumodata.dll")));

    lumo_test::PrivateDisplay display;
    ASSERT_TRUE(display.ok());
    QProcessEnvironment env = privateHome(home.path());
    env.insert(QStringLiteral("DISPLAY"), display.name());
    QProcess calculator;
    calculator.setProcessEnvironment(env);
    calculator.start(launcher(), {});
    ASSERT_TRUE(calculator.waitForStarted(kGuardMs));
    const QString window =
        lumo_test::waitForWindow(display.name(), QStringLiteral("Quorvel"), calculator);
    EXPECT_FALSE(window.isEmpty())
        << "the calculator window did not map: " << calculator.readAllStandardError().toStdString();
    EXPECT_EQ(readFile(dataFolder + QStringLiteral("/lumodata.dll")),
              readFile(root() + QStringLiteral("/usr/share/lumo/lumodata.dll")));
    EXPECT_TRUE(readFile(odbcIni).contains(
        QStringLiteral("Database=%1/lumodata.dll").arg(dataFolder).toUtf8()));
    EXPECT_TRUE(QFileInfo::exists(home.path() + QStringLiteral("/.config/lumo/lumo.conf")));
    calculator.terminate();
    if (!calculator.waitForFinished(kGuardMs)) {
        calculator.kill();
        calculator.waitForFinished(kGuardMs);
    }
}

// The package holds the xlsx reader and the slips' printing beside its
// program, stripped as the program is.
TEST_F(Package, HoldsTheLibrariesItsProgramLoadsLateBesideIt) {
    for (const char* name : {"liblumo_xlsx_sheet.so", "liblumo_slip_print.so"}) {
        const QString library =
            root() + QStringLiteral("/usr/libexec/lumo/") + QString::fromLatin1(name);
        const Outcome file = run(QStringLiteral("file"), {QStringLiteral("--brief"), library});
        EXPECT_TRUE(file.out.contains(QStringLiteral("ELF")))
            << name << ": " << file.out.toStdString();
        EXPECT_TRUE(file.out.contains(QStringLiteral(", stripped")))
            << name << ": " << file.out.toStdString();
    }
}

// The package holds the charts' library beside its program, stripped as
// the program is; the calculator starts without it and its annual view
// loads it from there.
TEST_F(Package, ItsAnnualViewLoadsTheChartsFromBesideItsProgram) {
    const QString library = root() + QStringLiteral("/usr/libexec/lumo/liblumo_annual_charts.so");
    const Outcome file = run(QStringLiteral("file"), {QStringLiteral("--brief"), library});
    EXPECT_TRUE(file.out.contains(QStringLiteral("ELF"))) << file.out.toStdString();
    EXPECT_TRUE(file.out.contains(QStringLiteral(", stripped"))) << file.out.toStdString();

    QTemporaryDir home;
    // Only a launcher seen to keep everything below HOME may start the
    // real program (as in the test above).
    const lumo_test::Launch launch =
        lumo_test::launchWithStandIn(launcher(), program(), privateHome(home.path()));
    ASSERT_TRUE(launch.ran);
    ASSERT_EQ(launch.odbcIni, home.path() + QStringLiteral("/.odbc.ini"));
    lumo_test::PrivateDisplay display;
    ASSERT_TRUE(display.ok());
    QProcessEnvironment env = privateHome(home.path());
    env.insert(QStringLiteral("DISPLAY"), display.name());
    QProcess calculator;
    calculator.setProcessEnvironment(env);
    calculator.start(launcher(), {});
    ASSERT_TRUE(calculator.waitForStarted(kGuardMs));
    const lumo_test::ChartsLoading seen =
        lumo_test::openAnnualViewFromTheKeyboard(display.name(), calculator);
    ASSERT_TRUE(seen.calculatorShown) << calculator.readAllStandardError().toStdString();
    EXPECT_FALSE(seen.withCalculator.qtCharts);
    EXPECT_EQ(seen.withCalculator.library, QString());
    ASSERT_TRUE(seen.annualViewShown) << calculator.readAllStandardError().toStdString();
    EXPECT_TRUE(seen.withAnnualView.qtCharts);
    EXPECT_EQ(seen.withAnnualView.library, library);
    calculator.kill();
    calculator.waitForFinished(kGuardMs);
}

}  // namespace
