#pragma once

// HeadlessProgram: evapcalc on the headless screen.  The real form, kinds,
// calculation and runtime, put together and started as evapcalc does it
// (app::ProgramSetup, app::StartProgram); the main window is on show and
// takes what is injected into the screen.
//
//     platform::RecordingProcess process;
//     HeadlessProgram program(process, nullptr);
//     program.TypeKeys("2.7");
//     program.Screen().TypeKey(platform::Key::kTab);
//     program.Run();
//     program.TextOf(resources::kOxygenEditBoxId)   -> "2.7"
//
// `process` stands for the process: the runtime makes the program's folder
// the current directory through it, and a fatal error ends the process
// through it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/program_setup.h"
#include "platform/backend/headless_screen.h"
#include "platform/shell/process.h"
#include "platform/shell/shell.h"
#include "platform/wm/window_system.h"

namespace evap::tools {

class HeadlessProgram {
 public:
  // `shell` may be null: the link line then opens nothing.
  HeadlessProgram(platform::Process& process, std::shared_ptr<platform::Shell> shell);
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  platform::HeadlessScreen& Screen() { return screen_; }
  platform::WindowSystem& Windows() { return windows_; }
  const platform::WindowSystem& Windows() const { return windows_; }
  app::Runtime& Runtime() { return setup_.ProgramRuntime(); }

  // Handles everything injected so far and what follows from it.
  void Run() { windows_.ProcessPendingMessages(); }

  // The control of a unit of the main window (0: the window itself); none
  // once the window is closed.
  platform::WindowId ControlOf(std::uint32_t component_id) const;
  // Where the unit is on the screen, frame included for the window.
  platform::Rect ScreenRectOf(std::uint32_t component_id) const;
  // The unit's text property as the program reads it, in UTF-8.
  std::string TextOf(std::uint32_t component_id);
  // The main window as the screen shows it, frame included.
  platform::Surface WindowPicture() const;

  // Types `ascii` as a keyboard does, one key press, character and key
  // release after the other.
  void TypeKeys(std::string_view ascii);

  // Closes the main window (Esc), lets the message loop find no window and
  // runs the normal shutdown; answers the exit status.
  int CloseAndExit();

 private:
  platform::HeadlessScreen screen_;
  platform::WindowSystem windows_{screen_};
  app::ProgramSetup setup_;  // last: the runtime goes before the window system
};

}  // namespace evap::tools
