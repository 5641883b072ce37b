// Fatal errors, the end of windows and components, and shutdown.
#include "app/message_window.h"
#include "app/runtime.h"
#include "app/runtime_error.h"
#include "app/runtime_internal.h"
#include "app/runtime_texts.h"

namespace evap::app {

void Runtime::ReportRuntimeError(std::string_view message_gbk, int code) {
  // A second error while the first one's box is open, or once the process
  // has been told to end, changes nothing: the first one ends the program.
  if (reporting_error_ || ended_) return;
  reporting_error_ = true;
  // Step 1: from now on no handler runs.
  ++suppression_;
  // Steps 2 and 3.
  error_box_.Show(kErrorCaption, RuntimeErrorText(message_gbk, code));
  // Step 4: the end routine does not run after a fatal error.
  end_routine_ = nullptr;
  ExitProgram(-1);
}

void Runtime::ExitProgram(int code) {
  if (ended_) return;
  if (Shutdown(code) == ShutdownPath::kHandedOver) return;
  ended_ = true;
  process_.Exit(code);
  // Only a process whose Exit returns gets here: end a loop that still runs.
  windows_.PostQuit(code);
}

int Runtime::ApplicationExit() {
  if (!ended_) (void)Shutdown(quit_code_);
  return quit_code_;
}

Runtime::ShutdownPath Runtime::Shutdown(int code) {
  // Step 1: no event is raised from here on.
  ++suppression_;
  // Step 2: another thread hands the exit to the user-interface thread and
  // waits; if that did not happen, it ends the process itself.
  const bool other_thread =
      ui_thread_ != std::thread::id{} && std::this_thread::get_id() != ui_thread_;
  if (other_thread) {
    if (message_window_) (void)windows_.SendFromOtherThread(message_window_, ExitRequest{code});
    if (!cleanup_done_ && !ended_.exchange(true)) process_.Exit(code);
    return ShutdownPath::kHandedOver;
  }
  // Step 3: the clean-up runs once, on the user-interface thread.
  if (!cleanup_done_.exchange(true)) CleanUp();
  return ShutdownPath::kOnThisThread;
}

void Runtime::CleanUp() {
  ReleaseWindows();
  if (const ProgramRoutine end = std::exchange(end_routine_, nullptr)) end(*this);
  if (libraries_attached_) {
    for (ui::ComponentLibrary* library : program_.component_libraries)
      library->ProgramEnds();
    libraries_attached_ = false;
  }
  // The runtime has no icons of its own and no object-linking services to end.
  if (message_window_) windows_.Destroy(message_window_);
  ReleaseRetiredIfIdle();
}

// The windows' records and the read form go; the components are released as
// soon as none of them is running (their controls go with them).  A call in
// progress may still hold a window's records: then they stay, empty, until
// the runtime goes.
void Runtime::ReleaseWindows() {
  for (auto& [id, window] : windows_by_id_)
    Retire(window.Reset());
  if (busy_ > 0) return;
  windows_by_id_.clear();
  templates_.reset();
}

void Runtime::ComponentDestroyed(std::uint32_t window_id, std::uint32_t component_id) {
  if (recreating_) return;
  Busy busy(*this);
  // The window's own control may already be gone from the window system
  // while its component reports it.
  const auto found = windows_by_id_.find(window_id);
  if (found == windows_by_id_.end() || !found->second.IsBuilt()) return;
  LoadedWindow* window = &found->second;
  if (component_id == ui::kWindowItself) {
    FinalDestruction(*window);
    return;
  }
  const std::optional<std::size_t> index = window->IndexOf(component_id);
  if (!index || !window->Records()[*index].component) return;
  retired_.push_back(std::move(window->Records()[*index].component));
}

// The window's control is finally destroyed: its records go back to the
// stored design, so that a later LoadWindow starts from there, and the loop
// ends once no window is left.
void Runtime::FinalDestruction(LoadedWindow& window) {
  // The window has no accelerators, and pointers live with the controls.
  Retire(window.Reset());
  if (loop_entered_ && !AnyLiveWindow()) windows_.PostQuit(0);
}

}  // namespace evap::app
