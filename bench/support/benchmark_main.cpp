// The main of every benchmark program that has none of its own.
#include "bench/support/run_benchmarks.h"

int main(int argc, char** argv) { return runBenchmarks(argc, argv); }
