#include "platform/shell/detached_work.h"

#include <pthread.h>

#include <cstring>
#include <memory>
#include <string>

namespace evap::platform {
namespace {

using Work = std::function<void()>;

// The thread's entry: it takes the work over from RunDetached.
void* RunWork(void* handed_over) {
  const std::unique_ptr<Work> work(static_cast<Work*>(handed_over));
  (*work)();
  return nullptr;
}

// Thread attributes that start the thread detached, released on every path.
class DetachedAttributes {
 public:
  DetachedAttributes() : initialised_(::pthread_attr_init(&attributes_) == 0) {
    made_ =
        initialised_ && ::pthread_attr_setdetachstate(&attributes_, PTHREAD_CREATE_DETACHED) == 0;
  }
  DetachedAttributes(const DetachedAttributes&) = delete;
  DetachedAttributes& operator=(const DetachedAttributes&) = delete;
  ~DetachedAttributes() {
    if (initialised_) ::pthread_attr_destroy(&attributes_);
  }

  bool made() const { return made_; }
  const pthread_attr_t* get() const { return &attributes_; }

 private:
  pthread_attr_t attributes_{};
  bool initialised_ = false;
  bool made_ = false;
};

}  // namespace

Status RunDetached(std::function<void()> work) {
  DetachedAttributes attributes;
  if (!attributes.made()) return Error{"cannot prepare a worker thread"};
  auto handed_over = std::make_unique<Work>(std::move(work));
  pthread_t thread{};
  const int error = ::pthread_create(&thread, attributes.get(), &RunWork, handed_over.get());
  if (error != 0)
    return Error{std::string("cannot start a worker thread: ") + std::strerror(error)};
  // The thread owns the work now (RunWork).
  (void)handed_over.release();
  return {};
}

}  // namespace evap::platform
