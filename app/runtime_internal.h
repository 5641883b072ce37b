#pragma once

// Helper classes the runtime's files share.

#include "app/runtime.h"

namespace evap::app {

class Runtime::Busy {
 public:
  explicit Busy(Runtime& runtime) : runtime_(runtime) { ++runtime_.busy_; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
  ~Busy() { --runtime_.busy_; }

 private:
  Runtime& runtime_;
};

// The idle phase of the message loop: the runtime has no idle work beyond
// releasing components whose control is gone.
class Runtime::IdleWork final : public platform::IdleHandler {
 public:
  explicit IdleWork(Runtime& runtime) : runtime_(runtime) {}
  bool OnIdle(int count) override {
    (void)count;
    runtime_.ReleaseRetiredIfIdle();
    return false;
  }

 private:
  Runtime& runtime_;
};

}  // namespace evap::app
