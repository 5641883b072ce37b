#pragma once

// An X server of the tests' own: Xvfb with one 1024 x 768 screen of 24-bit
// colour, on a display number it finds free itself.

#include <filesystem>
#include <memory>
#include <string>

#include "base/result.h"
#include "tests/e2e/child_process.h"

namespace evap::e2e {

class XServer {
 public:
  // Starts Xvfb (found on PATH) and waits until it takes connections; its
  // output goes to `log`.
  [[nodiscard]] static Result<std::unique_ptr<XServer>> Start(const std::filesystem::path& log);
  // What every desktop test starts with: `work` made anew (emptied), the
  // server started with its output in work/xvfb.log, and DISPLAY naming it
  // (WAYLAND_DISPLAY unset) for this process and the programs it starts.
  [[nodiscard]] static Result<std::unique_ptr<XServer>> StartIn(const std::filesystem::path& work);

  // ":N", for DISPLAY.
  const std::string& Display() const { return display_; }

  XServer(ChildProcess process, std::string display)
      : process_(std::move(process)), display_(std::move(display)) {}

 private:
  ChildProcess process_;
  std::string display_;
};

// The full path of `program` on PATH, or nothing.
std::optional<std::filesystem::path> FindOnPath(const std::string& program);

}  // namespace evap::e2e
