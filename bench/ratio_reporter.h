#pragma once

// A console reporter that also remembers each benchmark's time per
// iteration, so a benchmark program can print ratios against the peers it
// measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace evap::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
        times_[run.benchmark_name()] = run.GetAdjustedCPUTime();
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        std::string name = run.benchmark_name();
        times_[name.substr(0, name.rfind("_median"))] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Prints "ours / peer = ratio (goal)" when both were measured.
  void PrintRatio(const std::string& ours, const std::string& peer, double goal) const {
    auto a = times_.find(ours);
    auto b = times_.find(peer);
    if (a == times_.end() || b == times_.end() || b->second <= 0) return;
    double ratio = a->second / b->second;
    std::printf("%-44s / %-40s = %5.2f  (goal <= %.2f) %s\n", ours.c_str(), peer.c_str(), ratio,
                goal, ratio <= goal ? "ok" : "MISSED");
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace evap::bench
