// Prints each benchmark's counters as "name value" lines and nothing else.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "benchmarks.h"

namespace {

class CounterReporter : public benchmark::BenchmarkReporter {
 public:
  // Returning true lets the benchmarks run; false would stop them. Nothing is printed here, which
  // leaves the usual header out.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      for (const auto& [name, counter] : run.counters) fmt::print("{} {:.3f}\n", name, counter.value);
    }
    // Hands over each result as it comes, even when the output is a pipe.
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  bench::RegisterBattleBenchmarks();
  bench::RegisterCollisionBenchmarks();
  benchmark::Initialize(&argc, argv);
  CounterReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
