// ToNumber and ToText against the usual conversions, on the same inputs in
// the same run.  Prints each time, then the ratios against the goals.
//
//   cmake --preset bench && cmake --build --preset bench --target calc_bench
//   build/bench/bench/calc/calc_bench

#include <benchmark/benchmark.h>
#include <double-conversion/double-conversion.h>
#include <fast_float/fast_float.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "calc/compute_index.h"
#include "calc/to_number.h"
#include "calc/to_text.h"

namespace evap::bench {
namespace {

constexpr int kCount = 1024;

// Values as a lab types them: 1 to 3 integer digits, 1 or 2 decimals.
std::vector<std::string> LabTexts() {
  // The fixed seed gives every run and every parsing benchmark the same 1024 texts, so their times
  // compare work on identical inputs.
  std::mt19937 random(42);
  std::vector<std::string> texts;
  for (int i = 0; i < kCount; ++i) {
    // Every third value draws its integer part from 0..9 and the rest from 0..249, mixing
    // one-digit integer parts with two- and three-digit ones.
    int whole = static_cast<int>(random() % (i % 3 == 0 ? 10 : 250));
    int decimals = 1 + static_cast<int>(random() % 2);
    int fraction = static_cast<int>(random() % (decimals == 1 ? 10 : 100));
    char text[32];
    // The fraction is zero-padded to the chosen width: whole 7, decimals 2, fraction 5 gives
    // "7.05". The longest text, "249.99", fits the 32-byte buffer.
    std::snprintf(text, sizeof text, "%d.%0*d", whole, decimals, fraction);
    texts.emplace_back(text);
  }
  return texts;
}

// The same values typed with full-width digits and full stop (GBK).
std::vector<std::string> FullWidth(const std::vector<std::string>& ascii) {
  std::vector<std::string> texts;
  for (const std::string& text : ascii) {
    std::string wide;
    for (char c : text) {
      // Each ASCII character becomes two bytes: 0xA3, then 0xAE for '.' or 0xB0 plus the digit.
      // "7.05" grows to 8 bytes. Any other character would produce an unrelated trail byte.
      wide += '\xA3';
      wide += static_cast<char>(c == '.' ? 0xAE : 0xB0 + (c - '0'));
    }
    texts.push_back(wide);
  }
  return texts;
}

// The function-local static builds the texts on the first call only, and every parsing benchmark
// shares them.
const std::vector<std::string>& Ascii() {
  static const auto texts = LabTexts();
  return texts;
}

template <typename Parse>
void RunParser(benchmark::State& state, const std::vector<std::string>& texts, Parse parse) {
  for (auto _ : state) {
    for (const std::string& text : texts)
      benchmark::DoNotOptimize(parse(text));
  }
  // The item count is iterations times texts, so the reported rate is per converted text rather
  // than per pass.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

void BM_ToNumber_Ascii(benchmark::State& state) {
  RunParser(state, Ascii(), [](const std::string& t) { return calc::ToNumber(t.c_str()); });
}
void BM_ToNumber_FullWidth(benchmark::State& state) {
  // The static converts the texts once, outside any timed loop.
  static const auto texts = FullWidth(Ascii());
  RunParser(state, texts, [](const std::string& t) { return calc::ToNumber(t.c_str()); });
}
void BM_Strtod_Ascii(benchmark::State& state) {
  RunParser(state, Ascii(), [](const std::string& t) { return std::strtod(t.c_str(), nullptr); });
}
void BM_FromChars_Ascii(benchmark::State& state) {
  RunParser(state, Ascii(), [](const std::string& t) {
    double v = 0;
    // The result of from_chars is ignored; if a parse fails, v stays 0.
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
  });
}
void BM_FastFloat_Ascii(benchmark::State& state) {
  RunParser(state, Ascii(), [](const std::string& t) {
    double v = 0;
    fast_float::from_chars(t.data(), t.data() + t.size(), v);
    return v;
  });
}

// Doubles of one class for the text conversions.
std::vector<double> Values(const std::string& kind) {
  std::mt19937_64 random(7);
  std::vector<double> values;
  const auto& texts = Ascii();
  for (int i = 0; i < kCount; ++i) {
    // random() >> 11 keeps 53 bits, and ldexp by -53 divides them by 2^53. This draw happens for
    // every kind, so the Lab branch also uses it up.
    double u = std::ldexp(static_cast<double>(random() >> 11), -53);  // [0, 1)
    if (kind == "Lab") {
      auto pick = [&] { return calc::ToNumber(texts[random() % texts.size()].c_str()); };
      // The Lab values are results of ComputeIndex on four randomly chosen lab texts, not
      // synthetic doubles.
      values.push_back(calc::ComputeIndex(pick() / 20, pick(), pick(), pick()));
    } else if (kind == "Subnormal") {
      // Shifting by 12 leaves only the 52 mantissa bits, with a zero exponent and sign. The double
      // is therefore subnormal, or zero when all bits are clear.
      std::uint64_t bits = random() >> 12;
      double v;
      std::memcpy(&v, &bits, sizeof v);
      values.push_back(v);
    } else if (kind == "Huge") {
      // Because 1 + u lies in [1, 2), Huge falls in [1e300, 2e300), and the branch below gives
      // [1e-300, 2e-300).
      values.push_back((1 + u) * 1e300);
    } else {
      values.push_back((1 + u) * 1e-300);
    }
  }
  return values;
}

template <typename Format>
void RunFormatter(benchmark::State& state, const std::string& kind, Format format) {
  // The values are generated before the timed loop, and the fixed seed gives every formatter the
  // same doubles for a kind.
  const std::vector<double> values = Values(kind);
  for (auto _ : state) {
    for (double v : values)
      format(v);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void BM_ToText(benchmark::State& state, const char* kind) {
  RunFormatter(state, kind, [](double v) {
    auto text = calc::ToText(v);
    benchmark::DoNotOptimize(text);
  });
}
void BM_Snprintf13g(benchmark::State& state, const char* kind) {
  RunFormatter(state, kind, [](double v) {
    char text[40];
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.13g", v));
    benchmark::ClobberMemory();
  });
}
void BM_ToChars17(benchmark::State& state, const char* kind) {
  RunFormatter(state, kind, [](double v) {
    char text[40];
    // With scientific format, precision 17 counts digits after the point, so 18 significant
    // digits. Even a negative subnormal fits in 40 bytes.
    auto result = std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, 17);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::ClobberMemory();
  });
}
void BM_DoubleConversion13(benchmark::State& state, const char* kind) {
  const auto& converter = double_conversion::DoubleToStringConverter::EcmaScriptConverter();
  RunFormatter(state, kind, [&](double v) {
    char text[40];
    double_conversion::StringBuilder builder(text, sizeof text);
    // 13 significant digits, the same precision as the "%.13g" peer.
    converter.ToPrecision(v, 13, &builder);
    benchmark::DoNotOptimize(builder.Finalize());
  });
}

BENCHMARK(BM_ToNumber_Ascii);
BENCHMARK(BM_ToNumber_FullWidth);
BENCHMARK(BM_Strtod_Ascii);
BENCHMARK(BM_FromChars_Ascii);
BENCHMARK(BM_FastFloat_Ascii);

const char* const kKinds[] = {"Lab", "Subnormal", "Huge", "Tiny"};

// These benchmarks take a kind argument, so they are registered here at run time. main calls this
// after Initialize and before running.
void RegisterTextBenchmarks() {
  for (const char* kind : kKinds) {
    benchmark::RegisterBenchmark((std::string("BM_ToText/") + kind).c_str(), BM_ToText, kind);
    benchmark::RegisterBenchmark((std::string("BM_ToChars17/") + kind).c_str(), BM_ToChars17, kind);
    benchmark::RegisterBenchmark((std::string("BM_Snprintf13g/") + kind).c_str(), BM_Snprintf13g,
                                 kind);
    benchmark::RegisterBenchmark((std::string("BM_DoubleConversion13/") + kind).c_str(),
                                 BM_DoubleConversion13, kind);
  }
}

}  // namespace
}  // namespace evap::bench

int main(int argc, char** argv) {
  // Five repetitions by default, so that the ratios compare medians.
  std::vector<char*> args(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=5";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  args.push_back(repetitions.data());
  args.push_back(aggregates.data());
  int count = static_cast<int>(args.size());
  // Initialize takes the count by pointer because it may remove the flags it recognises.
  benchmark::Initialize(&count, args.data());
  evap::bench::RegisterTextBenchmarks();
  evap::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\nRatios of medians (lower is faster):\n");
  // Each line prints only when both benchmarks ran and were not skipped, so a benchmark filter
  // silently drops ratios.
  reporter.PrintRatio("BM_ToNumber_Ascii", "BM_FastFloat_Ascii", 1.25);
  reporter.PrintRatio("BM_ToNumber_FullWidth", "BM_FastFloat_Ascii", 2.5);
  reporter.PrintRatio("BM_ToNumber_Ascii", "BM_FromChars_Ascii", 1.25);
  reporter.PrintRatio("BM_ToNumber_Ascii", "BM_Strtod_Ascii", 1.0);
  reporter.PrintRatio("BM_ToText/Lab", "BM_ToChars17/Lab", 1.0);
  // Against to_chars, Lab must be no slower, while the other three kinds allow three times its
  // time.
  for (const char* kind : {"Subnormal", "Huge", "Tiny"}) {
    reporter.PrintRatio(std::string("BM_ToText/") + kind, std::string("BM_ToChars17/") + kind, 3.0);
  }
  for (const char* kind : evap::bench::kKinds) {
    reporter.PrintRatio(std::string("BM_ToText/") + kind, std::string("BM_Snprintf13g/") + kind,
                        1.0);
  }
  benchmark::Shutdown();
  return 0;
}
