/*
 * Drives the real program through random user input on the headless screen, one action per Step,
 * and checks after each action that the program is still in a sound state. Step lets DoSomething
 * pick and perform an action and lets the program run. CheckInvariants then checks the exit
 * status, the system menu, the tab page, the shown units and the focus, and, after a click that
 * reached the calculate button, the result box. Step also compares live value-heap blocks before
 * and after. Held buttons and a title-bar press persist between steps, and Note keeps the last 40
 * actions for RecentSteps.
 */
#include "tests/app/soak.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>
#include <vector>

#include "app/program.h"
#include "app/services.h"
#include "calc/compute_index.h"
#include "platform/wm/frame.h"
#include "platform/wm/system_menu.h"
#include "resources/main_window_ids.h"
#include "ui/kinds/page_control.h"

namespace evap::app {
namespace {

using platform::Key;
using platform::Modifiers;
using platform::MouseButton;
using platform::Point;
using platform::Rect;
namespace ids = resources;

// Note drops the oldest entry once this many are kept.
constexpr std::size_t kRecentSteps = 40;

// The components of each page, as the tab control's child list has them.
const std::vector<std::vector<std::uint32_t>> kPages = {
    {ids::kOxygenEditBoxId, ids::kOxygenLabelId, ids::kT10LabelId, ids::kT10EditBoxId,
     ids::kT90LabelId, ids::kT90EditBoxId, ids::kT50EditBoxId, ids::kT50LabelId,
     ids::kResultEditBoxId, ids::kCalculateButtonId, ids::kIndexLabelId, ids::kShopLinkId},
    {ids::kDescriptionLabelId},
    {ids::kStatementLabelId},
};
// The units that take keys: the edit boxes, all on the first page.
constexpr std::array kEditBoxes = {ids::kOxygenEditBoxId, ids::kT10EditBoxId, ids::kT50EditBoxId,
                                   ids::kT90EditBoxId, ids::kResultEditBoxId};
// The units that never take keys, and always on show.
constexpr std::array kAlwaysShown = {0u, ids::kPageControlId, ids::kTitleLabelId};

// Where the three tabs are, inside the tab control.
constexpr Point kTabs[] = {{40, 10}, {125, 10}, {190, 10}};

// What is typed: ASCII that makes numbers and what spoils them, full-width
// digits, Chinese.
const std::vector<std::string> kTypedTexts = {
    "2.7",
    "53.5",
    "-1e400",
    "1e308",
    "+.5",
    "0x1F",
    "12abc",
    " 7",
    "e",
    ".",
    "-",
    "9",
    "\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x95",              // １．５
    "\xEF\xBC\x95\xEF\xBC\x90",                          // ５０
    "\xE8\x92\xB8\xE5\x8F\x91\xE6\x8C\x87\xE6\x95\xB0",  // 蒸发指数
    "\xE4\xB8\xAD",                                      // 中
    "\xF0\x9F\x98\x80",                                  // an emoji GBK cannot hold
};

// What the clipboard holds when pasted: sound texts, texts that are not
// UTF-8 at all, and long ones (made at run time).
const std::vector<std::string> kClipboardTexts = {
    "165.3",
    "\xEF\xBC\x99\xEF\xBC\x98.7",
    "",
    "\xFF",
    "12\xC3",
    "\xE4\xB8",
    "\xED\xA0\x80",
    "\xC0\xAF",
    "1\x80"
    "2",
    "\xF8\x88\x80\x80\x80",
};

// Formats a point for Note; for example, x 12 and y -3 give "(12,-3)".
std::string Describe(Point p) {
  std::string text = "(";
  text += std::to_string(p.x);
  text += ',';
  text += std::to_string(p.y);
  text += ')';
  return text;
}

// Any button other than left is named "right".
const char* ButtonName(MouseButton button) {
  return button == MouseButton::kLeft ? "left" : "right";
}

}  // namespace

// The seed fixes the sequence of random choices that drives a run.
Soak::Soak(unsigned seed) : random_(seed), program_(process_, nullptr) {}

// Live blocks are counted before the action. A heap difference is reported only when no other
// fault was found, so the first fault found is the one returned. An empty string means every check
// held.
std::string Soak::Step() {
  const std::size_t live_before = program_.Runtime().Heap().LiveBlocks();
  const Outcome outcome = DoSomething();
  program_.Run();
  std::string fault = CheckInvariants(outcome);
  const std::size_t live_after = program_.Runtime().Heap().LiveBlocks();
  if (fault.empty() && live_after != live_before) {
    fault = "the value heap held " + std::to_string(live_before) +
            " live blocks before the step, " + std::to_string(live_after) + " after it";
  }
  return fault;
}

// One entry per line, oldest first, each indented by two spaces.
std::string Soak::RecentSteps() const {
  std::string lines;
  for (const std::string& step : recent_)
    lines += "  " + step + "\n";
  return lines;
}

Soak::Outcome Soak::DoSomething() {
  // Time passes between two steps, sometimes none at all, so that presses
  // in a row make double clicks and the caret's and other timers fire.
  std::uniform_int_distribution<int> pause(0, 3);
  // Time advances in three steps out of four, by 1 to 900 ticks. With no pause, presses in a row
  // can make double clicks.
  if (pause(random_) != 0) {
    program_.Screen().AdvanceClock(platform::Ticks(std::uniform_int_distribution(1, 900)(random_)));
  }
  Outcome outcome;
  // There are thirteen cases. Press or release and key chords get two numbers each, and a tab
  // switch takes the default, number 12.
  switch (std::uniform_int_distribution(0, 12)(random_)) {
    case 0:
      MovePointer();
      break;
    case 1:
    case 2:
      PressOrRelease();
      break;
    case 3:
      ClickSomewhere(false);
      break;
    case 4:
      ClickSomewhere(true);
      break;
    case 5:
      Drag();
      break;
    case 6:
      DragTitleBar();
      break;
    case 7:
    case 8:
      PressKeys();
      break;
    case 9:
      TypeText();
      break;
    case 10:
      Paste();
      break;
    case 11:
      // Only the calculate and tab actions fill in the outcome; every other action leaves its
      // defaults.
      outcome.calculated = ClickCalculate();
      break;
    default:
      outcome.tab_clicked = SwitchPage();
      break;
  }
  return outcome;
}

void Soak::MovePointer() {
  const Point to = AnyPoint();
  Note("move to " + Describe(to));
  program_.Screen().MovePointer(to);
}

void Soak::PressOrRelease() {
  // The left button is chosen seven times in ten.
  const MouseButton button =
      std::bernoulli_distribution(0.7)(random_) ? MouseButton::kLeft : MouseButton::kRight;
  bool& held = button == MouseButton::kLeft ? left_held_ : right_held_;
  // A held button is released at some point. A free button is pressed at a point PressPoint
  // allows.
  if (held) {
    const Point at = AnyPoint();
    Note(std::string("release ") + ButtonName(button) + " at " + Describe(at));
    program_.Screen().ReleaseButton(at, button);
  } else {
    // While the left button drags the window by its title bar, the pointer
    // stays on the title bar, where a right press opens the system menu.
    if (button == MouseButton::kRight && left_on_title_bar_) return PressOrRelease();
    const Point at = PressPoint(button);
    Note(std::string("press ") + ButtonName(button) + " at " + Describe(at));
    // Records whether the left press began on the title bar, so that right presses are refused
    // while the window may be dragging. On the retry the button is drawn again, and when left is
    // drawn the held left button is released.
    if (button == MouseButton::kLeft) left_on_title_bar_ = OnTitleBar(at);
    program_.Screen().PressButton(at, button);
  }
  // Flipping the held flag after either branch makes the next draw of this button do the opposite.
  held = !held;
}

void Soak::ClickSomewhere(bool twice) {
  // Held buttons are released first, so the click is not combined with a button still down.
  ReleaseHeldButtons();
  const MouseButton button =
      std::bernoulli_distribution(0.8)(random_) ? MouseButton::kLeft : MouseButton::kRight;
  const Point at = PressPoint(button);
  Note(std::string(twice ? "double click " : "click ") + ButtonName(button) + " at " +
       Describe(at));
  if (twice) {
    program_.Screen().DoubleClick(at, button);
  } else {
    program_.Screen().Click(at, button);
  }
}

// Off the window and back: the pointer goes through a few
// points anywhere, the last of which may be back on the window.
void Soak::Drag() {
  ReleaseHeldButtons();
  const MouseButton button =
      std::bernoulli_distribution(0.8)(random_) ? MouseButton::kLeft : MouseButton::kRight;
  // PressPoint keeps the press off the parts of the title bar it rejects.
  const Point from = PressPoint(button);
  std::string what = std::string("drag ") + ButtonName(button) + " " + Describe(from);
  program_.Screen().PressButton(from, button);
  // One to five moves are made. All but the last go anywhere on the screen, and the last uses
  // AnyPoint, so it often comes back near the window. A Run after each move lets the program see
  // every position.
  const int moves = std::uniform_int_distribution(1, 5)(random_);
  const platform::Size screen = program_.Screen().ScreenSize();
  std::uniform_int_distribution<int> x(0, screen.width - 1);
  std::uniform_int_distribution<int> y(0, screen.height - 1);
  Point at = from;
  for (int i = 0; i < moves; ++i) {
    at = i + 1 == moves ? AnyPoint() : Point{x(random_), y(random_)};
    program_.Screen().MovePointer(at);
    program_.Run();
    what += ' ';
    what += Describe(at);
  }
  Note(what);
  program_.Screen().ReleaseButton(at, button);
}

// Moves the window by its title bar, to a place where most of it stays on
// the screen.
void Soak::DragTitleBar() {
  ReleaseHeldButtons();
  const Rect window = program_.ScreenRectOf(0);
  // The title bar starts below the frame. from stays 2 pixels inside its height and keeps 30
  // pixels from the left edge and 60 from the right.
  const int top = window.top + platform::kFixedFrameWidth;
  const Point from{
      std::uniform_int_distribution(window.left + 30, window.right - 60)(random_),
      std::uniform_int_distribution(top + 2, top + platform::kTitleBarHeight - 2)(random_)};
  const platform::Size screen = program_.Screen().ScreenSize();
  // corner is the window's new top-left, with x in -150 to width-270 and y in 0 to height-150. to
  // moves from by the same offset, so the grip stays in place on the window. For example, window
  // (100,50), corner (0,0) and from (150,60) give to (50,10).
  const Point corner{std::uniform_int_distribution(-150, screen.width - 270)(random_),
                     std::uniform_int_distribution(0, screen.height - 150)(random_)};
  const Point to = from + (corner - window.Origin());
  Note("drag the title bar " + Describe(from) + " to " + Describe(to));
  program_.Screen().PressButton(from, MouseButton::kLeft);
  program_.Run();
  // The pointer passes through the midpoint, with a Run between moves, so the program sees the
  // drag in progress before the release.
  program_.Screen().MovePointer({(from.x + to.x) / 2, (from.y + to.y) / 2});
  program_.Run();
  program_.Screen().MovePointer(to);
  program_.Run();
  program_.Screen().ReleaseButton(to, MouseButton::kLeft);
}

// A key with the modifiers a person holds with it, the modifier keys
// pressed first and released last.
void Soak::PressKeys() {
  struct Chord {
    Key key;
    Modifiers modifiers;
    const char* name;
  };
  static const std::vector<Chord> kChords = {
      {Key::kTab, {}, "Tab"},
      {Key::kTab, {.shift = true}, "Shift+Tab"},
      {Key::kTab, {.ctrl = true}, "Ctrl+Tab"},
      {Key::kLeft, {}, "Left"},
      {Key::kRight, {}, "Right"},
      {Key::kLeft, {.shift = true}, "Shift+Left"},
      {Key::kRight, {.ctrl = true, .shift = true}, "Ctrl+Shift+Right"},
      {Key::kUp, {}, "Up"},
      {Key::kDown, {}, "Down"},
      {Key::kHome, {}, "Home"},
      {Key::kEnd, {.shift = true}, "Shift+End"},
      {Key::kHome, {.shift = true}, "Shift+Home"},
      {Key::kEnd, {}, "End"},
      {Key::kA, {.ctrl = true}, "Ctrl+A"},
      {Key::kC, {.ctrl = true}, "Ctrl+C"},
      {Key::kV, {.ctrl = true}, "Ctrl+V"},
      {Key::kX, {.ctrl = true}, "Ctrl+X"},
      {Key::kZ, {.ctrl = true}, "Ctrl+Z"},
      {Key::kBackspace, {}, "Backspace"},
      {Key::kDelete, {}, "Delete"},
      {Key::kDelete, {.shift = true}, "Shift+Delete"},
      {Key::kInsert, {.shift = true}, "Shift+Insert"},
      {Key::kEnter, {}, "Enter"},
      {Key::kF1, {}, "F1"},
      {Key::kSpace, {}, "Space"},
      {Key::kD, {.alt = true}, "Alt+D"},
      {Key::kPageDown, {}, "PageDown"},
  };
  const Chord& chord =
      kChords[std::uniform_int_distribution<std::size_t>(0, kChords.size() - 1)(random_)];
  Note(std::string("key ") + chord.name);
  platform::HeadlessScreen& screen = program_.Screen();
  const Modifiers mods = chord.modifiers;
  // Ctrl is pressed first, then Shift (carrying Ctrl when it is held), then Alt with every
  // modifier. They are released in the reverse order, and each release carries only the modifiers
  // still down.
  if (mods.ctrl) screen.PressKey(Key::kControl, {.ctrl = true});
  if (mods.shift) screen.PressKey(Key::kShift, {.ctrl = mods.ctrl, .shift = true});
  if (mods.alt) screen.PressKey(Key::kAlt, mods);
  screen.PressKey(chord.key, mods);
  // Space also types " " as text between its press and its release.
  if (chord.key == Key::kSpace) screen.TypeText(" ");
  screen.ReleaseKey(chord.key, mods);
  if (mods.alt) screen.ReleaseKey(Key::kAlt, {.ctrl = mods.ctrl, .shift = mods.shift});
  if (mods.shift) screen.ReleaseKey(Key::kShift, {.ctrl = mods.ctrl});
  if (mods.ctrl) screen.ReleaseKey(Key::kControl);
}

void Soak::TypeText() {
  const std::string& text =
      kTypedTexts[std::uniform_int_distribution<std::size_t>(0, kTypedTexts.size() - 1)(random_)];
  Note("type \"" + text + "\"");
  program_.Screen().TypeText(text);
}

void Soak::Paste() {
  std::string text;
  // Three pastes in ten are long: 100 to 2000 characters. Three in ten of those are Chinese, three
  // UTF-8 bytes each, and the rest are random digits. The note gives the length, not the text.
  if (std::bernoulli_distribution(0.3)(random_)) {
    // A long text: digits with a point somewhere, or a long run of Chinese.
    const int length = std::uniform_int_distribution(100, 2000)(random_);
    const bool chinese = std::bernoulli_distribution(0.3)(random_);
    for (int i = 0; i < length; ++i) {
      if (chinese) {
        text += "\xE4\xB8\xAD";
      } else {
        text += static_cast<char>('0' + std::uniform_int_distribution(0, 9)(random_));
      }
    }
    Note("paste " + std::to_string(length) + (chinese ? " Chinese characters" : " digits"));
  } else {
    text = kClipboardTexts[std::uniform_int_distribution<std::size_t>(
        0, kClipboardTexts.size() - 1)(random_)];
    // A short text is noted as hexadecimal bytes without padding, because many of these texts are
    // not UTF-8. For example, "\xFF" is noted as "paste bytes ff", and the empty text as "paste
    // bytes".
    std::ostringstream bytes;
    for (const char c : text)
      bytes << ' ' << std::hex << (static_cast<unsigned>(c) & 0xFFu);
    Note("paste bytes" + bytes.str());
  }
  platform::HeadlessScreen& screen = program_.Screen();
  screen.SetClipboardText(text);
  // The paste is a Ctrl+V with Control held around the V.
  screen.PressKey(Key::kControl, {.ctrl = true});
  screen.TypeKey(Key::kV, {.ctrl = true});
  screen.ReleaseKey(Key::kControl);
}

// Clicks the middle of the calculate button; answers whether the click
// reached it (its page on show, nothing above it, on the screen).
bool Soak::ClickCalculate() {
  ReleaseHeldButtons();
  // Long enough after any earlier press for this one to be a single click.
  program_.Screen().AdvanceClock(platform::Ticks(1000));
  program_.Run();
  const Rect button = program_.ScreenRectOf(ids::kCalculateButtonId);
  // The middle uses integer division; for example, left 10 and right 15 give x 12.
  const Point middle{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
  // Whether the click reaches is judged before clicking, by the window under the middle point. The
  // click is made either way, but only one that reaches counts and asks for the result check.
  const bool reaches =
      program_.Windows().WindowFromPoint(middle) == program_.ControlOf(ids::kCalculateButtonId);
  Note("click the calculate button at " + Describe(middle) + (reaches ? "" : " (out of reach)"));
  program_.Screen().Click(middle);
  if (reaches) ++calculations_;
  return reaches;
}

// Clicks one of the three tabs; answers its number when the click reached
// the tab control, else -1.
int Soak::SwitchPage() {
  ReleaseHeldButtons();
  program_.Screen().AdvanceClock(platform::Ticks(1000));
  const int tab = std::uniform_int_distribution(0, 2)(random_);
  // The tab points are offsets from the tab control's top-left on the screen.
  const Point at = program_.ScreenRectOf(ids::kPageControlId).Origin() + kTabs[tab];
  Note("click tab " + std::to_string(tab) + " at " + Describe(at));
  const bool reaches =
      program_.Windows().WindowFromPoint(at) == program_.ControlOf(ids::kPageControlId);
  program_.Screen().Click(at);
  program_.Run();
  // The click is made even when it cannot reach. -1 tells CheckInvariants not to compare the page
  // with the tab.
  if (!reaches) return -1;
  ++page_switches_;
  return tab;
}

std::string Soak::CheckInvariants(const Outcome& outcome) {
  // Any exit status counts as a fault, 0 included.
  if (process_.exit_status) {
    return "the program ended with status " + std::to_string(*process_.exit_status);
  }
  const platform::WindowSystem& windows = program_.Windows();
  // An open system menu shows up as the class of the window that holds the capture.
  if (windows.ClassName(windows.Capture()) == platform::kSystemMenuClass) {
    return "the system menu opened: the soak must not reach it";
  }
  const int page = CurrentPage();
  if (page < 0 || page > 2) return "the tab control is on page " + std::to_string(page);
  if (outcome.tab_clicked >= 0 && outcome.tab_clicked != page) {
    return "tab " + std::to_string(outcome.tab_clicked) + " was clicked, page " +
           std::to_string(page) + " is on show";
  }
  std::string fault = CheckShownUnits(page);
  // The checks run in order, and the first fault found is returned.
  if (fault.empty()) fault = CheckFocus(page);
  if (fault.empty() && outcome.calculated) fault = CheckResult();
  return fault;
}

std::string Soak::CheckShownUnits(int page) {
  const platform::WindowSystem& windows = program_.Windows();
  for (const std::uint32_t id : kAlwaysShown) {
    if (!windows.IsShown(program_.ControlOf(id))) {
      return "unit " + std::to_string(id) + " is not on show";
    }
  }
  // Each component must be shown exactly when its page is the current one. For example, a page 1
  // label shown while page 0 is current gives "component 0x… of page 1 is shown on page 0".
  for (int p = 0; p < static_cast<int>(kPages.size()); ++p) {
    for (const std::uint32_t id : kPages[static_cast<std::size_t>(p)]) {
      if (windows.IsShown(program_.ControlOf(id)) != (p == page)) {
        std::ostringstream out;
        out << "component 0x" << std::hex << id << " of page " << p
            << (p == page ? " is hidden on its own page" : " is shown on page ") << std::dec
            << (p == page ? "" : std::to_string(page));
        return out.str();
      }
    }
  }
  return "";
}

std::string Soak::CheckFocus(int page) {
  const platform::WindowSystem& windows = program_.Windows();
  const platform::WindowId focus = windows.Focus();
  // Having no focus at all is not a fault.
  if (!focus) return "";
  if (!windows.IsShown(focus)) return "the focus is in a hidden window";
  // An edit box may hold the focus only while page 0 is on show. Otherwise the focus must be in an
  // always-shown unit or a unit of the current page.
  for (const std::uint32_t id : kEditBoxes) {
    if (focus == program_.ControlOf(id)) {
      return page == 0 ? "" : "the focus is in an edit box of a page not on show";
    }
  }
  for (const std::uint32_t id : kAlwaysShown) {
    if (focus == program_.ControlOf(id)) return "";
  }
  for (const std::uint32_t id : kPages[static_cast<std::size_t>(page)]) {
    if (focus == program_.ControlOf(id)) return "";
  }
  return "the focus is in a window that is no unit of the page on show";
}

std::string Soak::CheckResult() {
  const std::string o2 = GbkTextOf(ids::kOxygenEditBoxId);
  const std::string t10 = GbkTextOf(ids::kT10EditBoxId);
  const std::string t50 = GbkTextOf(ids::kT50EditBoxId);
  const std::string t90 = GbkTextOf(ids::kT90EditBoxId);
  // The expected text comes from the four input boxes' GBK texts, and the result box must match it
  // byte for byte.
  const std::string expected =
      calc::ComputeIndexText(o2.c_str(), t10.c_str(), t50.c_str(), t90.c_str()).str();
  const std::string result = GbkTextOf(ids::kResultEditBoxId);
  if (result == expected) return "";
  return "the result box holds \"" + result + "\", not \"" + expected + "\"";
}

Point Soak::AnyPoint() {
  const platform::Size screen = program_.Screen().ScreenSize();
  // Most of the time on or near the window, where the things are.
  if (std::bernoulli_distribution(0.8)(random_)) {
    const Rect window = program_.ScreenRectOf(0);
    return {
        std::uniform_int_distribution(std::max(window.left - 10, 0),
                                      std::min(window.right + 10, screen.width) - 1)(random_),
        std::uniform_int_distribution(std::max(window.top - 10, 0),
                                      std::min(window.bottom + 10, screen.height) - 1)(random_)};
  }
  return {std::uniform_int_distribution(0, screen.width - 1)(random_),
          std::uniform_int_distribution(0, screen.height - 1)(random_)};
}

bool Soak::OnTitleBar(Point p) const {
  const Rect window = program_.ScreenRectOf(0);
  // The title-bar zone reaches from the window's top through the frame width plus the title
  // height, so the frame strip above the title counts too.
  return window.Contains(p) &&
         p.y < window.top + platform::kFixedFrameWidth + platform::kTitleBarHeight;
}

Point Soak::PressPoint(MouseButton button) {
  const Rect window = program_.ScreenRectOf(0);
  // Draws again until a point is acceptable. Any point off the title bar is taken. A right press
  // is never taken on the title bar, and a left one is taken there only away from the icon strip
  // and the close-button strip.
  for (;;) {
    const Point p = AnyPoint();
    if (!OnTitleBar(p)) return p;
    if (button == MouseButton::kRight) continue;  // the system menu
    const bool on_icon = p.x < window.left + 30;
    const bool on_close = p.x >= window.right - platform::kCaptionButtonWidth - 10;
    if (!on_icon && !on_close) return p;
  }
}

void Soak::ReleaseHeldButtons() {
  const Point at = program_.Screen().PointerPosition();
  // Buttons are released where the pointer already is. All three flags are cleared, and a Run lets
  // the program handle the releases.
  if (left_held_) program_.Screen().ReleaseButton(at, MouseButton::kLeft);
  if (right_held_) program_.Screen().ReleaseButton(at, MouseButton::kRight);
  left_held_ = right_held_ = left_on_title_bar_ = false;
  program_.Run();
}

int Soak::CurrentPage() {
  // This reading numbers the tab kind's properties from 8, as index 14 is kind property 6 in the
  // property tests.
  return static_cast<int>(program_.Runtime().ReadProperty(ids::kMainWindowId, ids::kPageControlId,
                                                          8 + ui::kCurrentPageIndex, kWholeValue));
}

std::string Soak::GbkTextOf(std::uint32_t component_id) {
  Runtime& runtime = program_.Runtime();
  // Each read is a fresh copy, which is freed once it has been copied. A null text, from an empty
  // box, gives "".
  const char* text = TextOfValue(
      runtime.ReadProperty(ids::kMainWindowId, component_id, kTextProperty, kWholeValue));
  if (text == nullptr) return {};
  std::string copy(text);
  runtime.FreeValue(text);
  return copy;
}

void Soak::Note(std::string what) {
  // Keeps at most kRecentSteps entries by dropping the oldest before adding a new one.
  if (recent_.size() == kRecentSteps) recent_.pop_front();
  recent_.push_back(std::move(what));
}

}  // namespace evap::app
