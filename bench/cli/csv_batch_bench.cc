// evapindex --csv on a million lab-style rows ("2.7,53.5,98.7,165.3"), with
// peers measured in the same run on the same bytes:
//
//   Batch        RunCsvBatch in memory: reading, splitting, the calculation,
//                writing (the program without its system calls);
//   SplitCopy    the same reader and output buffer writing every row with a
//                fixed DI: everything but the calculation;
//   MemoryCopy   copying the input to the output in the batch's block size;
//   Program      the built evapindex --csv FILE > /dev/null, a process per run;
//   Cat          cat FILE > /dev/null, the same way.
//
// Goal: the batch at 3 million rows per second or more on one core.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "cli/csv_batch.h"
#include "cli/csv_reader.h"
#include "cli/memory_stream.h"
#include "cli/output_buffer.h"

namespace evap::cli {
namespace {

constexpr int kRows = 1'000'000;

// Oxygen 0.0..3.9 %, T10 35..70, T50 70..120, T90 140..190 °C, one decimal
// each, from a fixed seed.
const std::string& LabCsv() {
  static const std::string csv = [] {
    std::mt19937 random(20240601);
    auto tenths = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low * 10, high * 10)(random);
    };
    std::string text = "O2,T10,T50,T90\r\n";
    char row[64];
    for (int i = 0; i < kRows; ++i) {
      const int o2 = tenths(0, 3), t10 = tenths(35, 70), t50 = tenths(70, 120);
      const int t90 = tenths(140, 190);
      std::snprintf(row, sizeof row, "%d.%d,%d.%d,%d.%d,%d.%d\r\n", o2 / 10, o2 % 10, t10 / 10,
                    t10 % 10, t50 / 10, t50 % 10, t90 / 10, t90 % 10);
      text += row;
    }
    return text;
  }();
  return csv;
}

const std::string& LabCsvFile() {
  static const std::string path = [] {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("evapindex_bench_" + std::to_string(getpid()) + ".csv");
    std::ofstream(file, std::ios::binary) << LabCsv();
    return file.string();
  }();
  return path;
}

void CountRows(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kRows);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(LabCsv().size()));
}

void Batch(benchmark::State& state) {
  MemoryReader input(LabCsv());
  for (auto _ : state) {
    input.Rewind();
    NullWriter output, messages;
    const ExitStatus status = RunCsvBatch({input, "bench.csv", output, messages}, Encoding::kUtf8);
    if (status != ExitStatus::kSuccess) state.SkipWithError("the batch failed");
    benchmark::DoNotOptimize(output.bytes());
  }
  CountRows(state);
}

void SplitCopy(benchmark::State& state) {
  MemoryReader input(LabCsv());
  for (auto _ : state) {
    input.Rewind();
    NullWriter output;
    OutputBuffer buffer(output);
    CsvReader reader(input);
    for (Result<CsvRow> row = reader.Next(); row && row->kind == CsvRowKind::kRow;
         row = reader.Next()) {
      buffer.Append(row->bytes);
      buffer.Append(",571.35");
      buffer.Append(row->line_break);
    }
    static_cast<void>(buffer.Flush());
    benchmark::DoNotOptimize(output.bytes());
  }
  CountRows(state);
}

void MemoryCopy(benchmark::State& state) {
  MemoryReader input(LabCsv());
  std::vector<char> block(std::size_t{1} << 20);
  for (auto _ : state) {
    input.Rewind();
    NullWriter output;
    for (Result<std::size_t> n = input.Read(block); n && *n > 0; n = input.Read(block)) {
      static_cast<void>(output.Write({block.data(), *n}));
    }
    benchmark::DoNotOptimize(output.bytes());
  }
  CountRows(state);
}

// Runs `words` with its standard output on /dev/null; its exit status.
int Spawn(std::vector<std::string> words) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

void Program(benchmark::State& state) {
  const std::string& path = LabCsvFile();
  for (auto _ : state) {
    if (Spawn({EVAPINDEX_PATH, "--csv", path}) != 0) state.SkipWithError("evapindex failed");
  }
  CountRows(state);
}

void Cat(benchmark::State& state) {
  const std::string& path = LabCsvFile();
  for (auto _ : state) {
    if (Spawn({"cat", path}) != 0) state.SkipWithError("cat failed");
  }
  CountRows(state);
}

// The throughput of each and its time against the batch's, from the rates
// the benchmarks report: the process runs spend their time in a child
// process, which CPU times would miss.
void PrintThroughput(const bench::RatioReporter& reporter) {
  std::printf("\nevapindex --csv, %d rows (%.1f MB), one core:\n", kRows,
              static_cast<double>(LabCsv().size()) / 1e6);
  const auto& seconds = reporter.SecondsPerItem();
  const auto batch = seconds.find("Batch");
  for (const auto& [name, per_row] : seconds) {
    std::printf("  %-10s %8.2f million rows/s", name.c_str(), 1 / per_row / 1e6);
    if (batch != seconds.end() && name != "Batch") {
      std::printf("   Batch takes %.2f x its time", batch->second / per_row);
    }
    std::printf("\n");
  }
  if (batch != seconds.end()) {
    std::printf("Goal: Batch at 3 million rows/s or more: %s\n",
                1 / batch->second >= 3e6 ? "met" : "NOT MET");
  }
}

}  // namespace
}  // namespace evap::cli

BENCHMARK(evap::cli::Batch)->Name("Batch")->Unit(benchmark::kMillisecond);
BENCHMARK(evap::cli::SplitCopy)->Name("SplitCopy")->Unit(benchmark::kMillisecond);
BENCHMARK(evap::cli::MemoryCopy)->Name("MemoryCopy")->Unit(benchmark::kMillisecond);
BENCHMARK(evap::cli::Program)->Name("Program")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(evap::cli::Cat)->Name("Cat")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  evap::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  evap::cli::PrintThroughput(reporter);
  std::remove(evap::cli::LabCsvFile().c_str());
  benchmark::Shutdown();
  return 0;
}
