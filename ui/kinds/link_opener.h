#pragma once

// Opening a link line's target without holding up its window.
//
// A press starts an opening on a worker of its own (StartOpening) and returns
// to the message loop at once; the desktop's opener may take seconds to
// decide.  The worker hands its outcome to the box's OpeningRelay, which
// keeps it and posts OutcomesWaiting to the box's control; the control,
// back on the user-interface thread, takes the outcomes and applies them in
// the order they arrived:
//
//     auto relay = std::make_shared<OpeningRelay>(windows);
//     relay->Retarget(control);
//     (void)StartOpening(shell, "http://shop.example/", relay);
//     ...
//     // in the control's OnPrivateMessage, on OutcomesWaiting:
//     for (Opening outcome : relay->TakeOutcomes()) ...
//
// Lifetimes.  The worker is never waited for, not even when the program
// ends, so it holds nothing that its starter owns: the target is a copy, the
// shell and the relay are shared and live until the worker is done.  The
// window system is the one thing the worker reaches that it does not own;
// it reaches it only through the relay, under the relay's lock, and the box
// closes the relay (Close) when its control goes or the box itself does,
// which is always before the window system goes.  An outcome that arrives
// after that is dropped.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/result.h"
#include "platform/shell/shell.h"
#include "platform/wm/window_id.h"

namespace evap::platform {
class WindowSystem;
}

namespace evap::ui {

enum class Opening { kOpened, kFailed };

// The private message that tells a control that outcomes wait in its relay.
struct OutcomesWaiting {};

class OpeningRelay {
 public:
  explicit OpeningRelay(platform::WindowSystem& windows) : windows_(&windows) {}

  // --- The user-interface thread ---------------------------------------------
  // Outcomes are announced to `control` from now on (none: kept unannounced).
  void Retarget(platform::WindowId control);
  // The box is gone: outcomes arriving from now on are dropped, and the
  // window system is no longer touched.
  void Close();
  // The outcomes that arrived since the last call, oldest first.
  std::vector<Opening> TakeOutcomes();

  // --- Any thread ---------------------------------------------------------------
  // Keeps the outcome and posts OutcomesWaiting to the control, unless the
  // relay is closed.
  void Deliver(Opening outcome);

 private:
  std::mutex mutex_;
  platform::WindowSystem* windows_;  // null once closed
  platform::WindowId control_;
  std::vector<Opening> outcomes_;
};

// Starts opening `target` (UTF-8) with OpenWithFallback on a detached worker
// that delivers the outcome to `relay`.  Fails, delivering nothing, when
// there is no shell or no worker can be started.
[[nodiscard]] Status StartOpening(std::shared_ptr<platform::Shell> shell, std::string target,
                                  std::shared_ptr<OpeningRelay> relay);

}  // namespace evap::ui
