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
  // With repetitions the median stands for the benchmark.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      std::string name = run.benchmark_name();
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        name = name.substr(0, name.rfind("_median"));
      } else if (run.run_type != Run::RT_Iteration || run.iterations == 0) {
        continue;
      }
      if (run.error_occurred) continue;
      if (auto at = name.rfind("/real_time"); at != std::string::npos) name.erase(at);
      times_[name] = run.GetAdjustedCPUTime();
      if (auto rate = run.counters.find("items_per_second"); rate != run.counters.end()) {
        seconds_per_item_[name] = 1 / rate->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Seconds per item as the benchmark's own rate gives them (real time for a
  // benchmark that uses real time, such as one that runs another process).
  const std::map<std::string, double>& SecondsPerItem() const { return seconds_per_item_; }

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
  std::map<std::string, double> seconds_per_item_;
};

}  // namespace evap::bench
