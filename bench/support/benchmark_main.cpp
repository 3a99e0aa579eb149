// The main of every benchmark program that has none of its own: the
// registered benchmarks run inside a QApplication with the program's look,
// on the offscreen platform unless the caller names another.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "host/gui/xp_look.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    host::applyXpLook(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
