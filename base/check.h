#pragma once

// EVAP_CHECK(condition): a broken invariant of our own code.  Unlike assert()
// it stays on in release builds; on failure it names the place and aborts.
// Bad outside input is never checked this way: it is answered with a Result.

#include <cstdio>
#include <cstdlib>

namespace evap::detail {

[[noreturn]] inline void CheckFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
  std::abort();
}

}  // namespace evap::detail

#define EVAP_CHECK(condition)                                      \
  do {                                                             \
    if (!(condition)) {                                            \
      ::evap::detail::CheckFailed(#condition, __FILE__, __LINE__); \
    }                                                              \
  } while (false)
