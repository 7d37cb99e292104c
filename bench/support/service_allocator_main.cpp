// The main of benches whose figures depend on how freed memory comes back: they run with the
// allocator settings the service runs with.
#include <benchmark/benchmark.h>

#include "platform/allocator/allocator_settings.h"

int main(int argc, char** argv) {
  platform::TuneAllocatorForService();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
