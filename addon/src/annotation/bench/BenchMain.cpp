// The annotation benchmark program; each benchmark is in a file of its own.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
