#pragma once

// The whole program on the headless screen: the real runtime with the
// program's descriptor, form and handler, the real core and extended
// component libraries (a recording shell, the embedded icon and hand
// pointer), a recording process and a recording error box.  Tests drive it
// only with input injected through the screen, as a user would:
//
//     ProgramHarness p;
//     p.Start();                                   // as ProgramEntry, up to the loop
//     p.TypeInto({"2.5", "55", "100", "170"});     // Tab between the boxes
//     p.ClickComponent(kCalculateButtonId);
//     EXPECT_EQ(p.TextOf(kResultEditBoxId), "580");
//     p.screen.TypeKey(Key::kEscape);
//     EXPECT_EQ(p.RunToEnd(), 0);                  // the loop ends; status 0
//
// Between injections the messages waiting are handled without blocking
// (Run); only RunToEnd enters the runtime's own message loop, which must be
// ended by what was injected before it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/runtime.h"
#include "platform/backend/headless_screen.h"
#include "platform/shell/recording_fakes.h"
#include "platform/wm/frame.h"
#include "platform/wm/window_system.h"
#include "tests/app/runtime_harness.h"
#include "ui/kinds/component_libraries.h"

namespace evap::app::testing {

struct ProgramOptions {
  // The form block and the handler table; empty: the program's own.
  std::vector<std::uint8_t> form;
  std::vector<ProgramRoutine> handlers;
  platform::Size screen_size{1024, 768};
};

class ProgramHarness {
 public:
  explicit ProgramHarness(ProgramOptions options = {});
  ProgramHarness(const ProgramHarness&) = delete;
  ProgramHarness& operator=(const ProgramHarness&) = delete;

  // What ProgramEntry does before its message loop: InitializeRuntime, the
  // floating-point reset, OnProgramStart, the end routine (OnProgramEnd,
  // counted), LoadWindow of the main window; then everything waiting is
  // handled.
  void Start();
  // Handles everything waiting now and puts it on the screen.
  void Run() { windows.ProcessPendingMessages(); }
  // Lets the screen's clock run on by `ms`, handling what falls due; enough
  // time between two clicks that the second is no double click.
  void Pass(int ms = 1000);

  // --- Input ----------------------------------------------------------------------
  // Types `utf8` into whatever has the focus.
  void Type(std::string_view utf8);
  void Press(platform::Key key, platform::Modifiers modifiers = platform::kNoModifiers);
  // Types each text, with Tab after each but the last.
  void TypeInto(const std::vector<std::string>& texts);
  // A click at a point of the main window's client area.
  void ClickClient(platform::Point client);
  // A click at `within` (default: the middle) of a component's control.
  void ClickComponent(std::uint32_t component_id);
  void ClickComponent(std::uint32_t component_id, platform::Point within);
  // A click on the middle of tab `page` (0 to 2) of the tab control.
  void ClickTab(int page);
  // A click on the middle of the main window's close button.
  void ClickCloseButton();

  // --- What is there --------------------------------------------------------------
  platform::WindowId MainWindow() const;
  // Where the parts of the main window's frame lie, in window coordinates.
  platform::FrameLayout Frame() const;
  // The control of a component (or of the window for kWindowItself).
  platform::WindowId ControlOf(std::uint32_t component_id) const;
  // The unit whose control has the focus; 0 when none of them has it.
  std::uint32_t FocusedUnit() const;
  platform::Rect ScreenRectOf(std::uint32_t component_id) const;
  // Property 8 of a unit read through ReadProperty, as UTF-8.
  std::string TextOf(std::uint32_t component_id);
  // The whole main window as the screen shows it.
  platform::Surface WindowShot() const;

  // --- The end ---------------------------------------------------------------------
  // Enters the runtime's message loop, which must end on what was injected
  // (Esc, the close button); then the application's exit.  Answers the exit
  // status.  The loop must not be entered twice.
  int RunToEnd();
  // How often OnProgramEnd has run.
  int EndRoutineRuns() const;

  // Declared in the order they must be made; the runtime goes first.
  ProgramOptions options;
  std::shared_ptr<platform::RecordingShell> shell = std::make_shared<platform::RecordingShell>();
  // Decoded from the embedded resources, as the program does.
  std::shared_ptr<const platform::Icon> application_icon;
  std::shared_ptr<const platform::Cursor> hand_pointer;
  platform::HeadlessScreen screen;
  platform::WindowSystem windows{screen};
  platform::RecordingProcess process;
  RecordingErrorBox error_box;
  std::unique_ptr<ui::ComponentLibrary> core;
  std::unique_ptr<ui::ComponentLibrary> extended;
  std::vector<ui::ComponentLibrary*> libraries;
  std::unique_ptr<Runtime> runtime;
};

// The twelve components of page 1 of the tab control.
const std::vector<std::uint32_t>& FirstPageComponents();

}  // namespace evap::app::testing
