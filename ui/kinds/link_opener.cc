/*
 * Carries out a link opening on a detached worker and returns its outcome to the user-interface
 * thread through OpeningRelay. All of the relay's state sits behind its one mutex, so the worker
 * and the user-interface thread never touch it at the same time.
 */
#include "ui/kinds/link_opener.h"

#include <utility>

#include "platform/shell/detached_work.h"
#include "platform/shell/open_with_fallback.h"
#include "platform/wm/window_system.h"

namespace evap::ui {

void OpeningRelay::Retarget(platform::WindowId control) {
  std::lock_guard lock(mutex_);
  control_ = control;
}

void OpeningRelay::Close() {
  std::lock_guard lock(mutex_);
  // Once windows_ is null, any later Deliver returns at its first check, and outcomes not yet
  // taken are dropped.
  windows_ = nullptr;
  outcomes_.clear();
}

std::vector<Opening> OpeningRelay::TakeOutcomes() {
  std::lock_guard lock(mutex_);
  // outcomes_ is left empty, so each outcome is taken once.
  return std::exchange(outcomes_, {});
}

void OpeningRelay::Deliver(Opening outcome) {
  // The lock is held while posting, so Close cannot let the window system go
  // in the middle of it.
  std::lock_guard lock(mutex_);
  if (windows_ == nullptr) return;
  outcomes_.push_back(outcome);
  // With no control set, the outcome is still kept and is taken by the next TakeOutcomes call.
  if (control_) windows_->Post(control_, OutcomesWaiting{});
}

Status StartOpening(std::shared_ptr<platform::Shell> shell, std::string target,
                    std::shared_ptr<OpeningRelay> relay) {
  if (shell == nullptr) return Error{"no shell to open \"" + target + "\" with"};
  return platform::RunDetached(
      [shell = std::move(shell), target = std::move(target), relay = std::move(relay)] {
        const Status opened = platform::OpenWithFallback(*shell, target);
        relay->Deliver(opened ? Opening::kOpened : Opening::kFailed);
      });
}

}  // namespace evap::ui
