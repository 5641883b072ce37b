#pragma once

// The exit statuses of evapindex.

namespace evap::cli {

enum class ExitStatus : int {
  kSuccess = 0,
  kRowsLeftOut = 1,   // some CSV rows were malformed; the others were written
  kFailure = 2,       // bad usage or input; nothing, or nothing more, was done
  kOutputFailed = 3,  // the output could not be written (or nobody reads it)
};

constexpr int ToInt(ExitStatus status) {
  return static_cast<int>(status);
}

}  // namespace evap::cli
