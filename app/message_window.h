#pragma once

// The runtime's hidden message window: a zero-size tool window without
// caption text, background or pointer of its own, created at start-up on the
// user-interface thread.  It handles one private message, the exit request,
// which ExitProgram sends from other threads so that the exit runs on the
// user-interface thread.

#include <cstdint>
#include <functional>

#include "base/result.h"
#include "platform/wm/window_system.h"

namespace evap::app {

struct ExitRequest {
  static constexpr std::uint32_t kMessage = 0x83E7;
  int code = 0;
};

// Creates the window; `on_exit` runs with the code of each exit request.
[[nodiscard]] Result<platform::WindowId> CreateMessageWindow(platform::WindowSystem& windows,
                                                             std::function<void(int code)> on_exit);

}  // namespace evap::app
