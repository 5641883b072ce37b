/*
 * Wraps the program's runtime and a headless window system so callers can drive the main window.
 * The constructor starts the program and handles the messages that follow. Queries turn
 * main-window unit ids into controls, rectangles, text or a snapshot. Injected input takes effect
 * only once Run handles it.
 */
#include "tools/headless-demo/headless_program.h"

#include "app/program.h"
#include "app/services.h"
#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"

namespace evap::tools {
namespace {

using platform::Key;

// The key that gives `c` on a plain keyboard; kUnknown for the others
// (their text arrives all the same).
Key KeyFor(char c) {
  // Digits and letters map by offset from k0 and kA, so '7' gives k0 plus 7; upper and lower case
  // share one key.
  if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::k0) + (c - '0'));
  if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::kA) + (c - 'a'));
  if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::kA) + (c - 'A'));
  if (c == ' ') return Key::kSpace;
  return Key::kUnknown;
}

}  // namespace

HeadlessProgram::HeadlessProgram(platform::Process& process, std::shared_ptr<platform::Shell> shell)
    : setup_(windows_, process, std::move(shell)) {
  app::StartProgram(setup_.ProgramRuntime());
  // Handles whatever starting the program queued before the constructor returns.
  Run();
}

platform::WindowId HeadlessProgram::ControlOf(std::uint32_t component_id) const {
  return setup_.ProgramRuntime().ControlOf(resources::kMainWindowId, component_id);
}

platform::Rect HeadlessProgram::ScreenRectOf(std::uint32_t component_id) const {
  return windows_.ScreenRect(ControlOf(component_id));
}

std::string HeadlessProgram::TextOf(std::uint32_t component_id) {
  app::Runtime& runtime = Runtime();
  const char* text = app::TextOfValue(runtime.ReadProperty(resources::kMainWindowId, component_id,
                                                           app::kTextProperty, app::kWholeValue));
  // A null value becomes an empty string; otherwise the GBK text is converted first and only then
  // released through FreeValue.
  if (text == nullptr) return {};
  std::string utf8 = platform::GbkToUtf8(text);
  runtime.FreeValue(text);
  return utf8;
}

platform::Surface HeadlessProgram::WindowPicture() const {
  return windows_.Snapshot(ControlOf(0));
}

void HeadlessProgram::TypeKeys(std::string_view ascii) {
  for (const char c : ascii) {
    screen_.PressKey(KeyFor(c));
    screen_.TypeText(std::string(1, c));
    screen_.ReleaseKey(KeyFor(c));
  }
  Run();
}

int HeadlessProgram::CloseAndExit() {
  screen_.TypeKey(Key::kEscape);
  Run();
  app::Runtime& runtime = Runtime();
  runtime.RunMessageLoop();
  return runtime.ApplicationExit();
}

}  // namespace evap::tools
