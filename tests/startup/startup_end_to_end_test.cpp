#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include "tests/support/core/odbc_sandbox.h"

namespace {

// Generous bounds that only keep a broken run from hanging; nothing here
// measures how long anything takes.
constexpr int kGuardMs = 60000;

// A private X server for the test's own display.
class PrivateDisplay {
public:
    PrivateDisplay() {
        server_.setProgram(QStringLiteral("Xvfb"));
        server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        server_.start();
        QByteArray out;
        const QDeadlineTimer guard(kGuardMs);
        while (!out.contains('\n') && !guard.hasExpired() &&
               server_.state() != QProcess::NotRunning) {
            server_.waitForReadyRead(100);
            out += server_.readAllStandardOutput();
        }
        number_ = QString::fromLatin1(out).trimmed();
    }
    ~PrivateDisplay() {
        server_.terminate();
        if (!server_.waitForFinished(kGuardMs)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
    bool ok() const { return !number_.isEmpty(); }
    QString name() const { return QLatin1Char(':') + number_; }

private:
    QProcess server_;
    QString number_;
};

// xdotool on the display: its output, empty when it found nothing.
QString xdotool(const QString& display, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(kGuardMs);
    if (exitCode != nullptr) {
        *exitCode = tool.exitCode();
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The real program in a folder without its database, on a display of its
// own: the message box comes, no calculator window, Return ends it with a
// failure status.
TEST(StartupEndToEnd, WithoutTheDatabaseTheProgramShowsTheMessageAndEndsWithFailure) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty());
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty());
    lumo_test::OdbcSandbox sandbox;  // working folder, data-source file and settings of its own
    PrivateDisplay display;
    ASSERT_TRUE(display.ok());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(sandbox.appPath());
    program.start(QStringLiteral(LUMO_PROGRAM), {QStringLiteral("--ignored"), QStringLiteral("x")});
    ASSERT_TRUE(program.waitForStarted(kGuardMs));

    QString box;
    const QDeadlineTimer guard(kGuardMs);
    while (box.isEmpty() && !guard.hasExpired() && program.state() == QProcess::Running) {
        box = xdotool(display.name(), {QStringLiteral("search"), QStringLiteral("--name"),
                                       QStringLiteral("^系统提示$")});
        if (box.isEmpty()) {
            QThread::msleep(100);
        }
    }
    ASSERT_FALSE(box.isEmpty()) << "no message box appeared";
    int found = 0;
    EXPECT_EQ(
        xdotool(display.name(),
                {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Quorvel")},
                &found),
        QString());
    EXPECT_NE(found, 0);  // xdotool's "nothing found"

    const QString window = box.split(u'\n').first();
    xdotool(display.name(), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    xdotool(display.name(), {QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(program.waitForFinished(kGuardMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(program.exitCode(), 0);
}

}  // namespace
