#pragma once

// A runtime on the headless screen with fake kinds, a recording process and
// a recording error box, built from the program's real form block unless a
// test gives its own.
//
//     RuntimeHarness h;
//     h.runtime.InitializeRuntime();
//     h.runtime.LoadWindow(kMainWindowId);
//     h.world.Get(kOxygenEditBoxId).SetText("2.5");

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/error_box.h"
#include "app/runtime.h"
#include "platform/backend/headless_screen.h"
#include "platform/shell/recording_fakes.h"
#include "platform/wm/window_system.h"
#include "tests/app/fake_kinds.h"
#include "ui/form/form_description.h"

namespace evap::app::testing {

class RecordingErrorBox final : public ErrorBox {
 public:
  struct Shown {
    std::string caption;
    std::string text;
  };
  void Show(std::string_view caption_gbk, std::string_view text_gbk) override {
    shown.push_back({std::string(caption_gbk), std::string(text_gbk)});
    if (while_shown) while_shown();
  }
  std::vector<Shown> shown;
  std::function<void()> while_shown;  // what happens while the box is open
};

struct HarnessOptions {
  // The form block; empty: the program's own.
  std::vector<std::uint8_t> form;
  std::vector<ProgramRoutine> handlers;  // empty: a table of one handler that does nothing
  std::uint32_t mode = 3;
  ValueHeap::AllocateFunction allocate;
  // Overrides the state flags of every kind of the core library.
  std::optional<std::uint32_t> core_flags;
  // A real library in place of the fake extended one (the tab control);
  // it must outlive the harness.  Null: the fakes.
  ui::ComponentLibrary* extended_library = nullptr;
};

struct RuntimeHarness {
  explicit RuntimeHarness(HarnessOptions options = {});

  // InitializeRuntime and LoadWindow of the main window.
  void Start();
  // Each fake in creation order is one "create ..." line; the rest of the
  // trace since the last call.
  Trace TakeTrace() { return std::exchange(trace, {}); }
  // The text the error box showed, as UTF-8 for readable failures; "" when
  // none was shown.
  std::string ErrorBoxText() const;

  Trace trace;  // first: the fakes write into it until the end
  HarnessOptions options;
  platform::HeadlessScreen screen;
  platform::WindowSystem windows{screen};
  platform::RecordingProcess process;
  RecordingErrorBox error_box;
  FakeWorld world{trace};
  FakeLibrary core;
  FakeLibrary extended;
  std::vector<ui::ComponentLibrary*> libraries;
  Runtime runtime;  // last: it goes before the window system
};

// The program's form, read, for tests that change it and encode it again.
ui::FormDescription ProgramForm();

struct Binding {
  std::uint32_t unit_id;  // kMainWindowUnitId for the window
  std::int32_t event;
  std::size_t handler;
};
// The program's form with more bindings, encoded.
std::vector<std::uint8_t> FormWithBindings(std::vector<Binding> bindings);

// "运行时出错!\r\n\r\n错误信息：" + message + "\r\n", as UTF-8.
std::string ErrorTextFor(std::string_view message_utf8);

}  // namespace evap::app::testing
