#pragma once

// MessageQueue: the messages posted to the user-interface thread and its quit
// request.  Posting is safe from any thread; taking is for the user-interface
// thread.  A message sent from another thread waits here with a completion
// that the sender blocks on.

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/wm/message.h"

namespace evap::platform {

enum class Delivery { kDelivered, kNotDelivered };

struct SendCompletion {
  std::mutex mutex;
  std::condition_variable done_changed;
  bool done = false;
  bool delivered = false;

  void Finish(Delivery delivery);
  // Blocks until Finish; answers whether the message was handled.
  bool Wait();
};

class MessageQueue {
 public:
  MessageQueue() = default;
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;
  // Releases every sender still waiting, as not delivered.
  ~MessageQueue();

  void Post(Message message);
  // The first quit request wins until it has been taken.
  void PostQuit(int exit_code);

  std::optional<Message> TakePosted();
  std::optional<int> TakeQuit();
  bool HasPosted() const;
  bool HasQuit() const;

 private:
  mutable std::mutex mutex_;
  std::deque<Message> posted_;
  std::optional<int> quit_;
};

}  // namespace evap::platform
