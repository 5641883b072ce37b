#pragma once

// MirroredDesktop: the base of the fixtures that drive the calculator on an X
// desktop with xdotool and, with the very same input, the same program on
// the headless screen (the model), so that the desktop's pixels can be held
// against the model's.  A fixture starts its program, sets `window_` to the
// desktop's id of its main window and then acts as a person would:
//
//     Click(WindowBounds().TopLeft() + Point{...});
//     Retype("2.7");
//     Press("Tab", Key::kTab);
//     ExpectOnScreenAsModelled("after the first box");

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/input.h"
#include "platform/shell/recording_fakes.h"
#include "tests/e2e/child_process.h"
#include "tests/e2e/x_server.h"
#include "tools/headless-demo/headless_program.h"

namespace evap::e2e {

class MirroredDesktop : public ::testing::Test {
 protected:
  void Xdotool(std::vector<std::string> arguments);

  // What a person does, on the desktop and on the model alike.
  void Move(platform::Point to);
  void Click(platform::Point at);
  void Type(const std::string& utf8);
  // Presses `key` with the modifiers held, as xdotool does it: modifier keys
  // first, released last.
  void Press(const std::string& xdotool_keys, platform::Key key,
             platform::Modifiers modifiers = platform::kNoModifiers);
  // Replaces the text of the box with the focus.
  void Retype(const std::string& utf8);

  platform::Rect WindowBounds() const { return model_.ScreenRectOf(0); }
  bool Focused(std::uint32_t component) const {
    return model_.Windows().Focus() == model_.ControlOf(component);
  }

  // Makes the work folder e2e-work/`name`, starts the X server and puts
  // first on PATH a stand-in for the desktop's opener, which records what
  // it is given in work_/opened.
  void StartDesktop(const std::string& name);

  // What a person does with the calculator, the same on every desktop;
  // each is the whole of a test.
  //   Types the rows of kTypedRows with Tab between the boxes, clicks the
  //   button and copies each result with the keyboard: the clipboard holds
  //   it as UTF-8.
  void CalculateTypedRowsAndCopyEach();
  //   Shows each page by its tab, then types into the first page's box.
  void ShowEachPageThenTypeOnTheFirst();
  //   Clicks the link: the opener gets its address, and the link turns dark
  //   red.
  void FollowTheLinkAndSeeItVisited();
  //   Esc ends the program with status 0.
  void EndWithEsc();

  // Waits until the desktop shows the window where the model has it, pixel
  // for pixel as the model draws it (in either phase of the caret).  On
  // failure the last screenshot, the model's picture and their difference
  // are left in the work folder.
  void ExpectOnScreenAsModelled(const std::string& what);

  // Whether each move ends with a step of one pixel there and back.  Wine
  // leaves xdotool's jump of the pointer into its window from outside
  // unheard until the pointer moves again, so that SDL places the click
  // after it where the pointer was before; a person's mouse never jumps.
  bool nudge_after_move_ = false;
  // How long the desktop may take to answer.
  std::chrono::milliseconds settle_ = std::chrono::seconds(10);

  std::filesystem::path work_;
  std::unique_ptr<XServer> server_;
  std::optional<ChildProcess> calculator_;
  std::string window_;
  platform::RecordingProcess process_;
  std::shared_ptr<platform::RecordingShell> shell_ = std::make_shared<platform::RecordingShell>();
  tools::HeadlessProgram model_{process_, shell_};  // last: it goes first
};

}  // namespace evap::e2e
