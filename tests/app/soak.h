#pragma once

// Soak: evapcalc on the headless screen driven by a seeded stream of what a
// person can do to it, closing excepted: pointer moves, presses and
// releases of either button (never on the close button, the title-bar icon
// or, with the right button, the title bar, which open or close), clicks,
// double clicks, drags off and on the window, title-bar drags, keys with and
// without modifiers (never Esc or Alt+F4), typed text (ASCII, full-width,
// Chinese), pastes of long and of invalid clipboard text, clicks on the
// calculate button and on the tabs, time passing.
//
// After each step it checks what must hold after any input:
//   - exactly the components of the current page are shown, with the tab
//     control and the title;
//   - the focus is nowhere, on a shown edit box of the page on show, or on
//     a shown unit that takes no keys;
//   - after a click on the calculate button the result box holds exactly
//     ComputeIndexText of the four input boxes' texts;
//   - after a click on a tab its page is the one on show;
//   - the value heap holds as many live blocks as before the step;
//   - the program was never ended (no runtime error).
//
//     Soak soak(seed);
//     for (int i = 0; i < 10000; ++i) ASSERT_EQ(soak.Step(), "");

#include <deque>
#include <random>
#include <string>

#include "platform/shell/recording_fakes.h"
#include "tools/headless-demo/headless_program.h"

namespace evap::app {

class Soak {
 public:
  explicit Soak(unsigned seed);

  // Does one random thing and checks the invariants; answers what broke,
  // or the empty text.
  std::string Step();

  // The last steps done, one a line, oldest first.
  std::string RecentSteps() const;
  int Calculations() const { return calculations_; }
  int PageSwitches() const { return page_switches_; }

 private:
  struct Outcome {
    bool calculated = false;  // the calculate button was clicked
    int tab_clicked = -1;     // the tab clicked, when the click reached it
  };

  Outcome DoSomething();
  // The kinds of steps.
  void MovePointer();
  void PressOrRelease();
  void ClickSomewhere(bool twice);
  void Drag();
  void DragTitleBar();
  void PressKeys();
  void TypeText();
  void Paste();
  bool ClickCalculate();
  int SwitchPage();

  std::string CheckInvariants(const Outcome& outcome);
  std::string CheckShownUnits(int page);
  std::string CheckFocus(int page);
  std::string CheckResult();

  // Where a press of `button` is allowed: anywhere on the screen but the
  // parts of the title bar that open the system menu or close the window.
  platform::Point PressPoint(platform::MouseButton button);
  platform::Point AnyPoint();
  bool OnTitleBar(platform::Point p) const;
  void ReleaseHeldButtons();
  int CurrentPage();
  std::string GbkTextOf(std::uint32_t component_id);
  void Note(std::string what);

  std::mt19937 random_;
  platform::RecordingProcess process_;
  tools::HeadlessProgram program_;
  bool left_held_ = false;
  bool right_held_ = false;
  bool left_on_title_bar_ = false;  // the left button held since a press there
  int calculations_ = 0;
  int page_switches_ = 0;
  std::deque<std::string> recent_;
};

}  // namespace evap::app
