/*
 * Stores posted messages first-in first-out and one pending quit code, all behind a single mutex
 * so any thread may post while the user-interface thread takes. A SendCompletion pairs a flag with
 * a condition variable so a sending thread can block in Wait until Finish reports the outcome. The
 * queue's destructor calls Finish on every sent message still queued, so no sender blocks forever.
 */
#include "platform/wm/message_queue.h"

namespace evap::platform {

void SendCompletion::Finish(Delivery delivery) {
  {
    std::lock_guard lock(mutex);
    done = true;
    delivered = delivery == Delivery::kDelivered;
  }
  // Notified after the lock is released; `done` was set under the lock, so Wait's predicate cannot
  // miss it.
  done_changed.notify_all();
}

bool SendCompletion::Wait() {
  std::unique_lock lock(mutex);
  // The predicate also covers Finish having run before Wait was called.
  done_changed.wait(lock, [&] { return done; });
  return delivered;
}

MessageQueue::~MessageQueue() {
  for (Message& message : posted_) {
    if (auto* sent = std::get_if<SentMessage>(&message.body))
      sent->completion->Finish(Delivery::kNotDelivered);
  }
}

void MessageQueue::Post(Message message) {
  std::lock_guard lock(mutex_);
  posted_.push_back(std::move(message));
}

void MessageQueue::PostQuit(int exit_code) {
  std::lock_guard lock(mutex_);
  // PostQuit(2) then PostQuit(5) keeps 2; only after TakeQuit resets it can a new code be stored.
  if (!quit_) quit_ = exit_code;
}

std::optional<Message> MessageQueue::TakePosted() {
  std::lock_guard lock(mutex_);
  if (posted_.empty()) return std::nullopt;
  Message message = std::move(posted_.front());
  posted_.pop_front();
  return message;
}

std::optional<int> MessageQueue::TakeQuit() {
  std::lock_guard lock(mutex_);
  std::optional<int> quit = quit_;
  quit_.reset();
  return quit;
}

bool MessageQueue::HasPosted() const {
  std::lock_guard lock(mutex_);
  return !posted_.empty();
}

bool MessageQueue::HasQuit() const {
  std::lock_guard lock(mutex_);
  return quit_.has_value();
}

}  // namespace evap::platform
