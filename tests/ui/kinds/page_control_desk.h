/*
 * Builds a page control from kind data on a kind desk, shows its window and runs the desk, so the
 * control is laid out and painted before a test looks at it. Tests pass either the form's stored
 * bytes from FormTabsData or a PageControlData they changed, which the second constructor encodes.
 * The helpers turn client points into screen points for reading pixels, moving the pointer and
 * clicking, and run the desk after each input so the control has handled it. TakeEvents drains the
 * events recorded so far.
 */
#pragma once

// A tab control on the kind desk, made from the form's 高级选择夹1 or from
// kind data of a test's own, with helpers to point, click and read pixels
// in the control's client coordinates.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/check.h"
#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"
#include "tests/ui/kinds/kind_desk.h"
#include "ui/form/form_reader.h"
#include "ui/kinds/page_control.h"

namespace evap::ui::testing {

using platform::Colour;
using platform::Point;
using platform::Rect;

inline std::string Gbk(std::string_view utf8) {
  // value() does not fall back to an empty string, so every title a test uses must be convertible
  // to GBK.
  return platform::Utf8ToGbk(utf8).value();
}

// 高级选择夹1's kind data as the program's form holds it.
inline std::vector<std::uint8_t> FormTabsData() {
  // The page control is a unit of the first window of form description 1. A failed read stops at
  // the check instead of returning empty data.
  const Result<FormDescription> form = ReadFormDescription(resources::FormDescriptionBytes(), 1);
  EVAP_CHECK(form.ok());
  const WindowTemplate& window = form->windows.at(0);
  return window.UnitAt(*window.FindUnit(resources::kPageControlId)).kind_data;
}

inline PageControlData FormTabs() {
  // value() requires the form's own bytes to decode.
  return PageControlData::Decode(FormTabsData()).value();
}

inline PageEntry Page(std::string_view utf8_title) {
  PageEntry page;
  // Titles are held as GBK bytes, the form in which the control draws and compares them.
  page.title = Gbk(utf8_title);
  return page;
}

// Where the form places 高级选择夹1 in the window.
inline constexpr Rect kFormTabsRect = Rect::Sized(1, 48, 410, 296);

inline constexpr Colour kButtonFace = Colour::Rgb(240, 240, 240);
inline constexpr Colour kBorder = Colour::Rgb(145, 167, 180);
inline constexpr Colour kPageFill = Colour::Rgb(252, 252, 254);
inline constexpr Colour kOrange = Colour::Rgb(230, 139, 44);
inline constexpr Colour kAmber = Colour::Rgb(255, 200, 60);
inline constexpr Colour kBlack = Colour::Rgb(0, 0, 0);
inline constexpr Colour kRed = Colour::Rgb(255, 0, 0);
inline constexpr Colour kBlue = Colour::Rgb(0, 0, 255);
inline constexpr Colour kGrey = Colour::Rgb(128, 128, 128);

struct TabsDesk {
  explicit TabsDesk(std::vector<std::uint8_t> kind_data, Rect rect = kFormTabsRect)
      : bytes(std::move(kind_data)) {
    // If creation fails or yields another kind of component, tabs stays null and nothing is shown.
    // Tests of refused data check tabs for this.
    component = CreatePageControl(desk.Params(bytes, rect, resources::kPageControlId));
    tabs = dynamic_cast<PageControl*>(component.get());
    if (tabs == nullptr) return;
    control = tabs->Control();
    // Shows the window and then runs the desk, so layout and the first paint are done before the
    // constructor returns.
    desk.windows.Show(control, platform::Visibility::kShown);
    desk.Run();
  }
  explicit TabsDesk(const PageControlData& data, Rect rect = kFormTabsRect)
      : TabsDesk(data.Encode(), rect) {}

  Point OnScreen(Point client) const { return desk.windows.ClientToScreen(control, client); }
  Colour Pixel(Point client) const { return desk.screen.PixelAt(OnScreen(client)); }
  // How many pixels of `rect` (client coordinates) have exactly `colour`.
  int Count(const Rect& rect, Colour colour) const {
    int n = 0;
    // The rect is half-open: right and bottom are excluded, matching tab rects that end where the
    // next one begins.
    for (int y = rect.top; y < rect.bottom; ++y) {
      for (int x = rect.left; x < rect.right; ++x) {
        if (Pixel({x, y}) == colour) ++n;
      }
    }
    return n;
  }
  void MoveTo(Point client) {
    desk.screen.MovePointer(OnScreen(client));
    desk.Run();
  }
  void Click(Point client, platform::MouseButton button = platform::MouseButton::kLeft) {
    desk.screen.Click(OnScreen(client), button);
    desk.Run();
  }
  const PageControlModel& Model() const { return tabs->Model(); }
  Rect Tab(int page) const { return Model().layout.tabs[static_cast<std::size_t>(page)]; }
  Point Centre(int page) const {
    const Rect r = Tab(page);
    // Integer division rounds the centre down.
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  // The events raised so far as "event:argument" ("0" for no argument),
  // then forgotten.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> out;
    for (const EventRecord& r : desk.notifications.events) {
      // Only the first argument is kept in the string.
      out.push_back(r.argument_count == 0
                        ? std::to_string(r.event)
                        : std::to_string(r.event) + ":" + std::to_string(r.arguments[0]));
    }
    desk.notifications.events.clear();
    return out;
  }

  // The desk is declared before the component, so it is destroyed after it and the control's
  // window outlives the component's destructor.
  KindDesk desk;
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<Component> component;
  PageControl* tabs = nullptr;
  platform::WindowId control;
};

using Events = std::vector<std::string>;

}  // namespace evap::ui::testing
