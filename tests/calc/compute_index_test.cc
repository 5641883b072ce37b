#include "calc/compute_index.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "calc/extended.h"
#include "calc/fpu.h"
#include "calc/to_text.h"
#include "platform/text/gbk.h"
#include "tests/calc/reference.h"
#include "tests/calc/worked_rows.h"

namespace evap::calc {
namespace {

using test::FromBits;
using test::ToBits;

// The boxes hold GBK: full-width digits are 0xA3 0xB0..0xB9, the full-width
// full stop 0xA3 0xAE and the ideographic space 0xA1 0xA1.
TEST(ComputeIndexTest, TheResultBoxShowsTheseTexts) {
  for (const evap::test::WorkedRow& row : evap::test::kWorkedRows) {
    SCOPED_TRACE(row.why);
    const std::string o2 = platform::Utf8ToGbk(row.o2).value();
    const std::string t10 = platform::Utf8ToGbk(row.t10).value();
    const std::string t50 = platform::Utf8ToGbk(row.t50).value();
    const std::string t90 = platform::Utf8ToGbk(row.t90).value();
    EXPECT_EQ(ComputeIndexText(o2.c_str(), t10.c_str(), t50.c_str(), t90.c_str()).str(),
              row.result);
  }
}

TEST(ComputeIndexTest, ThePlainDoubleSumWouldDiffer) {
  // The row above is a real witness: summing in doubles gives ...285.
  double o2 = 0.8813810146971024, t10 = 40.611353348063417, t50 = 106.97365599057437,
         t90 = 174.43949557296361;
  double plain = ((t10 * 1.5 + t50 * 3.0) + t90) + o2 * 11.0;
  EXPECT_EQ(ToText(plain).str(), "565.9726847285");
  EXPECT_EQ(ToText(ComputeIndex(o2, t10, t50, t90)).str(), "565.9726847284");
}

TEST(ComputeIndexTest, TheDefaultNaNHasItsSignSet) {
  double nan = ComputeIndex(0, INFINITY, -INFINITY, 0);
  EXPECT_EQ(ToBits(nan), 0xFFF8000000000000u);
}

// Whatever another library left behind (x87 precision cut to 53 bits,
// rounding upward, subnormals flushed to zero), the reset brings back the
// arithmetic the index relies on.
TEST(ComputeIndexTest, TheFloatingPointResetUndoesOtherSettings) {
  std::fesetround(FE_UPWARD);
#if defined(__x86_64__) || defined(__i386__)
  const std::uint16_t double_precision = 0x027F;
  asm volatile("fldcw %0" : : "m"(double_precision));
#endif
#if defined(__SSE__)
  const std::uint32_t flush_to_zero = 0x1F80 | 0x8000 | 0x0040;
  asm volatile("ldmxcsr %0" : : "m"(flush_to_zero));
#endif
  ResetFloatingPointUnit();
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  EXPECT_EQ(ComputeIndexText("0.8813810146971024", "40.611353348063417", "106.97365599057437",
                             "174.43949557296361")
                .str(),
            "565.9726847284");
  EXPECT_EQ(ComputeIndexText("", "", "1e-310", "").str(), "3e-310");
  EXPECT_EQ(ComputeIndexText("0.1", "0.1", "0.1", "0.1").str(), "1.65");
}

// The index through the software adder equals the build's own, bit for bit.
TEST(ComputeIndexTest, SoftwareAndBuildAddersAgree) {
  if (UsesSoftwareExtended()) {
    GTEST_SKIP() << "this build adds with the software adder itself; ExtendedTest holds it "
                    "against the x87 unit";
  }
  std::uint64_t seed = test::TestSeed(20261211);
  SCOPED_TRACE("seed " + std::to_string(seed) + " (set EVAP_TEST_SEED to repeat)");
  std::mt19937_64 random(seed);
  auto value = [&](int i) {
    switch (i % 3) {
      case 0:
        return FromBits(random());
      case 1:
        return std::ldexp(static_cast<double>(random() >> 11),
                          static_cast<int>(random() % 80) - 60);
      default:
        return -std::ldexp(static_cast<double>(random() >> 11),
                           static_cast<int>(random() % 80) - 60);
    }
  };
  for (int i = 0; i < 200'000; ++i) {
    double o2 = value(i), t10 = value(i + 1), t50 = value(i + 2), t90 = value(i);
    Extended80 s = soft::Add(soft::FromDouble(t10 * 1.5), soft::FromDouble(t50 * 3.0));
    s = soft::Add(s, soft::FromDouble(t90));
    s = soft::Add(s, soft::FromDouble(o2 * 11.0));
    ASSERT_EQ(ToBits(ComputeIndex(o2, t10, t50, t90)), ToBits(soft::ToDouble(s)));
  }
}

}  // namespace
}  // namespace evap::calc
