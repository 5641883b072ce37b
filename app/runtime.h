#pragma once

// Runtime: the one runtime of the process.  It owns everything between the
// start of the program and its end: the value heap, the mode, the program
// folder, the hidden message window, the user-interface thread, the form's
// windows and their records, the event-suppression count, the current event
// source, the end routine and the flags of the message loop, the clean-up
// and re-creation.
//
// Program code sees it as RuntimeServices; components see it as their
// Notifications entry.  The program's course:
//
//     Runtime runtime(descriptor, {windows, process, error_box});
//     ProgramEntry(runtime);                 // start-up, LoadWindow, RunMessageLoop
//     return runtime.ApplicationExit();      // shutdown; 0 after the window closed
//
// Fatal errors (ReportRuntimeError) show the error box and end the process
// with status -1 through Process::Exit.  Where Exit returns (a recording
// process in tests), the runtime stays ended: nothing more is shown, no
// handler runs and a running message loop is asked to end.
//
// Ownership: the runtime owns each component until its window is released;
// components whose control is gone are kept until no call into or from a
// component is in progress, then released (see ui/kinds/component.h).  The
// runtime must go before the window system it was given.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/error_box.h"
#include "app/loaded_window.h"
#include "app/program_descriptor.h"
#include "app/services.h"
#include "app/value_heap.h"
#include "platform/shell/process.h"
#include "platform/wm/window_system.h"
#include "ui/form/form_description.h"
#include "ui/kinds/notifications.h"

namespace evap::app {

struct RuntimeEnvironment {
  platform::WindowSystem& windows;
  platform::Process& process;
  ErrorBox& error_box;
  ValueHeap::AllocateFunction allocate = nullptr;  // null: std::malloc
};

// The window and component of the event whose handler is running; window id
// 0 when none is.
struct EventSource {
  std::uint32_t window_id = 0;
  std::uint32_t component_id = 0;
};

class Runtime final : public RuntimeServices, public ui::Notifications {
 public:
  Runtime(const ProgramDescriptor& program, RuntimeEnvironment environment);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime() override;

  // --- RuntimeServices (services.h) ------------------------------------------------
  void InitializeRuntime() override;
  void LoadWindow(std::uint32_t window_id) override;
  void RunMessageLoop() override;
  std::uint64_t ReadProperty(std::uint32_t window_id, std::uint32_t component_id,
                             std::uint32_t index, std::int32_t part) override;
  void WriteProperty(std::uint32_t window_id, std::uint32_t component_id, std::uint32_t index,
                     std::int32_t part, std::uint64_t value) override;
  TaggedValue CallLibraryCommand(LibraryCommand command,
                                 std::span<const TaggedValue> arguments) override;
  void* AllocateValue(std::size_t bytes) override;
  void FreeValue(const void* block) override;
  void RegisterEndRoutine(ProgramRoutine routine) override;
  void ExitProgram(int code) override;
  void DeliverEventResult(std::uint32_t result) override;

  // --- Notifications (ui/kinds/notifications.h) ------------------------------------
  int RaiseEvent(ui::EventRecord& record) override;
  void ComponentDestroyed(std::uint32_t window_id, std::uint32_t component_id) override;
  void ShowCurrentPage(std::uint32_t window_id, std::uint32_t component_id) override;

  // Raises the suppression count, shows the error box (caption "错误", text
  // by RuntimeErrorText), forgets the end routine and ends the program with
  // -1.  `message_gbk` may be empty.
  void ReportRuntimeError(std::string_view message_gbk, int code);

  // The application's exit after ProgramEntry has returned: the normal
  // shutdown; answers the code of the quit request that ended the message
  // loop (0), the process exit status.
  int ApplicationExit();

  // --- State, as tests and the application look at it ----------------------------
  int SuppressionCount() const { return suppression_; }
  EventSource CurrentEventSource() const { return event_source_; }
  const ValueHeap& Heap() const { return heap_; }
  const std::string& ProgramFolder() const { return program_folder_; }
  const std::string& ProgramFileName() const { return program_file_; }
  platform::WindowId MessageWindow() const { return message_window_; }
  // Loaded, and its control still exists.
  bool IsLoaded(std::uint32_t window_id) const;
  // The control of a unit of a live window (component_id 0: the window).
  platform::WindowId ControlOf(std::uint32_t window_id, std::uint32_t component_id) const;

 private:
  // Counts calls into and from components in progress: components that lost
  // their control are released only when none is.
  class Busy;
  class IdleWork;
  enum class ShutdownPath { kOnThisThread, kHandedOver };

  // runtime.cc
  LoadedWindow* LiveWindow(std::uint32_t window_id);
  const LoadedWindow* LiveWindow(std::uint32_t window_id) const;
  bool AnyLiveWindow() const;
  void Retire(std::vector<std::unique_ptr<ui::Component>> components);
  void ReleaseRetiredIfIdle();
  // runtime_start.cc
  void LocateProgram();
  void StartMessageWindow();
  // load_window.cc
  void BringForward(platform::WindowId top);
  bool CreateControls(LoadedWindow& window);
  bool CreateUnit(LoadedWindow& window, std::size_t index, platform::WindowId parent,
                  std::int32_t control_id);
  void PlaceUnderParents(LoadedWindow& window);
  void StackControls(LoadedWindow& window);
  void SendResolveNotices(LoadedWindow& window);
  void ShowComponents(LoadedWindow& window);
  void RaiseLoadEvents(std::uint32_t window_id);
  // False when the screen refused to show the window.
  [[nodiscard]] bool ShowWindow(std::uint32_t window_id);
  void PlaceByStartState(platform::WindowId top, const ui::Component& window);
  void RaiseFocusEvent(std::uint32_t window_id);
  void CompleteLoad(std::uint32_t window_id);
  void FailLoad(LoadedWindow& window);
  // property_services.cc
  std::optional<std::size_t> FindPropertyUnit(LoadedWindow*& window, std::uint32_t window_id,
                                              std::uint32_t component_id);
  std::uint64_t ReadCommonProperty(LoadedWindow& window, std::size_t index, std::uint32_t property);
  void WriteCommonProperty(LoadedWindow& window, std::size_t index, std::uint32_t property,
                           std::uint64_t value);
  ui::Component* KindPropertyTarget(LoadedWindow& window, std::size_t index,
                                    std::uint32_t kind_index);
  void RecreateControl(std::uint32_t window_id, std::uint32_t component_id);
  // shutdown.cc
  ShutdownPath Shutdown(int code);
  void CleanUp();
  void ReleaseWindows();
  void FinalDestruction(LoadedWindow& window);

  ProgramDescriptor program_;
  platform::WindowSystem& windows_;
  platform::Process& process_;
  ErrorBox& error_box_;
  ValueHeap heap_;

  std::uint32_t mode_ = 0;
  std::string program_folder_;
  std::string program_file_;
  platform::WindowId message_window_;  // set once at start-up
  std::thread::id ui_thread_;          // none until start-up
  bool libraries_attached_ = false;
  std::optional<ui::FormDescription> templates_;
  // Window id -> records; an entry is made when a window is first loaded
  // and kept (node-stable) until shutdown.
  std::map<std::uint32_t, LoadedWindow> windows_by_id_;

  std::atomic<int> suppression_ = 0;
  EventSource event_source_;
  // Where the running handler's result goes; null while no handler runs.
  std::optional<std::uint32_t>* delivered_result_ = nullptr;
  ProgramRoutine end_routine_ = nullptr;
  bool loop_entered_ = false;
  std::atomic<bool> cleanup_done_ = false;
  bool recreating_ = false;
  bool reporting_error_ = false;
  std::atomic<bool> ended_ = false;  // the process has been told to end
  int quit_code_ = 0;

  int busy_ = 0;
  std::vector<std::unique_ptr<ui::Component>> retired_;
};

}  // namespace evap::app
