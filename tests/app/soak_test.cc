// The whole program under long random sequences of what a person can do to
// it, closing excepted.  After every step the invariants that must survive
// any input are checked (see soak.h); the seed is printed on failure and
// EVAP_SOAK_SEED replays one.  EVAP_SOAK_STEPS makes each soak longer
// (bench/soak).
#include "tests/app/soak.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace evap::app {
namespace {

int Steps() {
  const char* text = std::getenv("EVAP_SOAK_STEPS");
  return text != nullptr ? std::atoi(text) : 10000;
}

// One soak: the seed from the environment when given, else `fixed`.
void SoakFor(unsigned fixed, int steps) {
  const char* text = std::getenv("EVAP_SOAK_SEED");
  const unsigned seed =
      text != nullptr ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : fixed;
  Soak soak(seed);
  for (int step = 0; step < steps; ++step) {
    const std::string fault = soak.Step();
    ASSERT_EQ(fault, "") << "seed " << seed << " (replay with EVAP_SOAK_SEED=" << seed << "), step "
                         << step << "\nthe last steps:\n"
                         << soak.RecentSteps();
  }
  EXPECT_GT(soak.Calculations(), steps / 100) << "the button was reached often enough";
  EXPECT_GT(soak.PageSwitches(), steps / 100) << "the pages were switched often enough";
}

TEST(SoakTest, RandomInputKeepsTheProgramWhole) {
  SoakFor(20240611u, Steps());
}

TEST(SoakTest, RandomInputKeepsTheProgramWholeOnASecondSeed) {
  SoakFor(1989u, Steps());
}

}  // namespace
}  // namespace evap::app
