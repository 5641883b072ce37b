// Start-up and the message loop.
#include <thread>

#include "app/message_window.h"
#include "app/runtime.h"
#include "app/runtime_internal.h"
#include "ui/form/form_reader.h"
#include "ui/form/load_error.h"

namespace evap::app {

void Runtime::InitializeRuntime() {
  // Step 1: the value heap is the runtime's own, ready since construction.
  // Step 2: the program's mode decides how windows are shown.
  mode_ = program_.mode;
  // Step 3: no object-linking services exist on this platform; nothing to
  // initialise.
  // Step 4: the program's folder becomes the current directory.
  LocateProgram();
  // Step 5: the hidden message window, so other threads can ask for the exit.
  StartMessageWindow();
  ui_thread_ = std::this_thread::get_id();
  // Step 6: the constant pool's texts are never freed by the heap.
  heap_.AddUnownedRange(program_.constant_pool);
  // Step 7: every component library gets the notification entry.
  for (ui::ComponentLibrary* library : program_.component_libraries)
    library->Attach(*this);
  libraries_attached_ = true;
  // Steps 8 and 9: the reader resolves every handler reference against the
  // handler table as it reads.
  Result<ui::FormDescription> form =
      ui::ReadFormDescription(program_.form_description, program_.handlers.size());
  if (!form) {
    ReportRuntimeError(ui::kTemplateDataText, 0);
    return;
  }
  templates_ = std::move(form).value();
}

void Runtime::LocateProgram() {
  const Result<std::string> path = process_.ProgramPath();
  if (!path) return;  // like a failed change of directory: start where we are
  platform::ProgramLocation location = platform::SplitProgramPath(*path);
  // A program in the root folder has the root as its folder.
  if (location.folder.empty() && path->starts_with('/')) location.folder.push_back('/');
  program_folder_ = location.folder;
  program_file_ = location.file_name;
  (void)process_.ChangeDirectory(program_folder_);  // a failure is ignored
}

void Runtime::StartMessageWindow() {
  Result<platform::WindowId> created =
      CreateMessageWindow(windows_, [this](int code) { ExitProgram(code); });
  // Without it, ExitProgram from another thread ends the process there.
  if (created) message_window_ = *created;
}

void Runtime::RunMessageLoop() {
  // Step 1: note that the loop has been entered.
  loop_entered_ = true;
  // Step 2: a loop without any window to serve ends at once.
  if (AnyLiveWindow()) {
    // Step 3: the window system fetches, offers each key for pre-translation
    // to the target and its parents, dispatches, and runs the idle phase.
    IdleWork idle(*this);
    quit_code_ = windows_.Run(&idle);
  }
  ReleaseRetiredIfIdle();
}

}  // namespace evap::app
