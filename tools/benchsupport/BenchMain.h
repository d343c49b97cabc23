#pragma once
#include <benchmark/benchmark.h>

#include "tools/benchsupport/BenchSize.h"

namespace benchsupport {

// The main() of a Google Benchmark program drawing at --size: the size goes to `size`, the other
// arguments to Google Benchmark.
inline int RunBenchmarksAtSize(int argc, char** argv, FrameSize& size) {
  size = TakeSizeOption(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchsupport
