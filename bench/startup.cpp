// Start-up: from process start to the calculator window shown with its
// threshold loaded, and the peak memory by then. Each run starts this
// program again as a child that runs the program's own start (runProgram:
// look, icon, settings, data source, connection, window) on a copy of the
// shipped database and reports the moment the window is up. Compared with
// a child that only shows an empty dialog, and with building and showing
// the window inside a running process.
//
//   bench_startup --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/database_settings.h"
#include "app/f_regodbc.h"
#include "app/gf_connect.h"
#include "app/startup/program.h"
#include "bench/support/run_benchmarks.h"
#include "host/core/transaction.h"
#include "host/gui/xp_look.h"
#include "windows/calculator/w_gz_lumo.h"

namespace {

const char* kChildCalculator = "--child-calculator";
const char* kChildEmpty = "--child-empty";

std::int64_t monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long peakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Prints "<monotonic ns> <peak kB>" once the window is shown (and, for the
// calculator, its threshold field filled), then closes it.
void reportWhenShown(QDialog& window, QLineEdit* mustBeFilled) {
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, &window, [&window, mustBeFilled, poll] {
        if (window.isVisible() && (mustBeFilled == nullptr || !mustBeFilled->text().isEmpty())) {
            poll->stop();
            std::printf("%lld %ld\n", static_cast<long long>(monotonicNs()), peakRssKb());
            std::fflush(stdout);
            window.close();
        }
    });
    poll->start(0);
}

// Watches the application for the calculator window's first show and
// reports once it is up with its threshold.
class CalculatorWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == u"w_gz_lumo") {
            auto* window = qobject_cast<QDialog*>(watched);
            if (window != nullptr && !watching_) {
                watching_ = true;
                reportWhenShown(*window, window->findChild<QLineEdit*>(QStringLiteral("em_1"),
                                                                       Qt::FindDirectChildrenOnly));
            }
        }
        return false;
    }

private:
    bool watching_ = false;
};

void watchForCalculator() { qApp->installEventFilter(new CalculatorWatch); }

int runCalculatorChild(int argc, char** argv) {
    // Installed as the program's toolkit starts, before anything else runs.
    qAddPreRoutine(watchForCalculator);
    return runProgram(argc, argv);
}

int runEmptyChild(char** argv) {
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    host::applyXpLook(app);
    QDialog empty;
    reportWhenShown(empty, nullptr);
    empty.exec();
    return 0;
}

// A working folder with its own database, data-source file and settings.
struct Workplace {
    Workplace() {
        QFile::copy(QStringLiteral(LUMO_BINARY_DIR "/data/lumodata.dll"),
                    dir.path() + QStringLiteral("/lumodata.dll"));
        QFile(dir.path() + QStringLiteral("/lumodata.dll"))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        qputenv("ODBCINI", QFile::encodeName(dir.path() + QStringLiteral("/odbc.ini")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path() + QStringLiteral("/config")));
        QDir::setCurrent(dir.path());
    }
    QTemporaryDir dir;
};

void childStartup(benchmark::State& state, const char* mode) {
    Workplace workplace;
    long peak = 0;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        const std::int64_t started = monotonicNs();
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
        child.waitForFinished(-1);
        long long shownNs = 0;
        long rss = 0;
        if (child.exitCode() != 0 || std::sscanf(child.readAllStandardOutput().constData(),
                                                 "%lld %ld", &shownNs, &rss) != 2) {
            state.SkipWithError("the child did not show its window");
            return;
        }
        state.SetIterationTime(static_cast<double>(shownNs - started) / 1e9);
        peak = std::max(peak, rss);
    }
    state.counters["peak_rss_kB"] = static_cast<double>(peak);
}

void BM_StartupToCalculatorShown(benchmark::State& state) { childStartup(state, kChildCalculator); }
BENCHMARK(BM_StartupToCalculatorShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_StartupToEmptyDialogShown(benchmark::State& state) { childStartup(state, kChildEmpty); }
BENCHMARK(BM_StartupToEmptyDialogShown)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Building, filling and showing the window in a process that is already up.
void BM_CalculatorWindowInProcess(benchmark::State& state) {
    Workplace workplace;
    const DatabaseSettings settings = loadDatabaseSettings();
    f_regodbc(QDir::currentPath());
    host::Transaction sqlca;
    if (gf_connect(sqlca, settings.gs_uid, settings.gs_pwd) < 0) {
        state.SkipWithError("no connection");
        return;
    }
    for (auto _ : state) {
        w_gz_lumo window(sqlca);
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.isVisible());
    }
}
BENCHMARK(BM_CalculatorWindowInProcess)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildCalculator) == 0) {
        return runCalculatorChild(argc, argv);
    }
    if (argc > 1 && std::strcmp(argv[1], kChildEmpty) == 0) {
        return runEmptyChild(argv);
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks(argc, argv);
}
