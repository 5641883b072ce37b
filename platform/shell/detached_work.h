#pragma once

// Work that runs on a thread of its own which nobody joins or waits for: the
// program may end while it still runs (the thread ends with the process).
// So the work must hold everything it touches itself (copies, shared
// pointers), never a reference to something its starter owns.
//
//     auto shell = services.shell;   // std::shared_ptr<Shell>
//     Status started = RunDetached([shell, target] { (void)shell->OpenTarget(target); });

#include <functional>

#include "base/result.h"

namespace evap::platform {

// Starts `work` on a new detached thread; fails, without running it, when
// the system cannot make one.
[[nodiscard]] Status RunDetached(std::function<void()> work);

}  // namespace evap::platform
