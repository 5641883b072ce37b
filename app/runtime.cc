// The runtime's state, the value services and library commands.
#include "app/runtime.h"

#include "app/runtime_error.h"
#include "app/runtime_internal.h"
#include "base/check.h"

namespace evap::app {

Runtime::Runtime(const ProgramDescriptor& program, RuntimeEnvironment environment)
    : program_(program),
      windows_(environment.windows),
      process_(environment.process),
      error_box_(environment.error_box),
      heap_(std::move(environment.allocate)) {}

Runtime::~Runtime() {
  // Components first: destroying their controls may still report to us.
  std::vector<std::unique_ptr<ui::Component>> components = std::move(retired_);
  for (auto& [id, window] : windows_by_id_) {
    for (auto& component : window.Reset())
      components.push_back(std::move(component));
  }
  components.clear();
  windows_by_id_.clear();
  // The message window goes last, after every component.
  if (message_window_) windows_.Destroy(message_window_);
}

LoadedWindow* Runtime::LiveWindow(std::uint32_t window_id) {
  const auto found = windows_by_id_.find(window_id);
  // Entries stay after a window ends, so being found is not enough; the window must also be live.
  return found != windows_by_id_.end() && found->second.IsLive() ? &found->second : nullptr;
}

const LoadedWindow* Runtime::LiveWindow(std::uint32_t window_id) const {
  const auto found = windows_by_id_.find(window_id);
  return found != windows_by_id_.end() && found->second.IsLive() ? &found->second : nullptr;
}

bool Runtime::AnyLiveWindow() const {
  for (const auto& [id, window] : windows_by_id_) {
    if (window.IsLive()) return true;
  }
  return false;
}

bool Runtime::IsLoaded(std::uint32_t window_id) const {
  const LoadedWindow* window = LiveWindow(window_id);
  // A live record also needs its loaded flag set.
  return window != nullptr && window->loaded;
}

platform::WindowId Runtime::ControlOf(std::uint32_t window_id, std::uint32_t component_id) const {
  const LoadedWindow* window = LiveWindow(window_id);
  if (window == nullptr) return {};
  const std::optional<std::size_t> index = window->IndexOf(component_id);
  return index ? window->LiveControl(*index) : platform::WindowId{};
}

void Runtime::Retire(std::vector<std::unique_ptr<ui::Component>> components) {
  // Retired components stay owned here until ReleaseRetiredIfIdle finds no call in progress.
  for (auto& component : components)
    retired_.push_back(std::move(component));
}

void Runtime::ReleaseRetiredIfIdle() {
  // A retired component may still be running the call that reported its
  // control's end; only with no call in progress is none of them running.
  if (busy_ == 0) retired_.clear();
}

TaggedValue Runtime::CallLibraryCommand(LibraryCommand command,
                                        std::span<const TaggedValue> arguments) {
  EVAP_CHECK(command != nullptr);
  TaggedValue result{};
  // The command writes its answer into `result`, which stays value-initialised if it writes none.
  command(*this, result, arguments);
  return result;
}

void* Runtime::AllocateValue(std::size_t bytes) {
  void* block = heap_.Allocate(bytes);
  // A failed allocation is reported as fatal, with the size asked for; null comes back only where
  // the process goes on.
  if (block == nullptr) ReportRuntimeError(AllocationFailureText(bytes), 0);
  return block;
}

void Runtime::FreeValue(const void* block) {
  heap_.Free(block);
}

void Runtime::RegisterEndRoutine(ProgramRoutine routine) {
  // One end routine is kept; a later registration replaces it.
  end_routine_ = routine;
}

}  // namespace evap::app
