#pragma once

// The demonstration window of our platform layer, on whatever screen the
// window system has: a top-level window 420 x 374 centred on the screen,
// with a label, an edit box to type into and a read-only one, a "copy"
// child that copies what the first box holds into the second one, a "link"
// child that opens a fixed web address with the desktop's default handler,
// and a lamp that shows the outcome of the last action.  The focus starts
// in the first box; Tab and Shift+Tab move it between the boxes; Esc closes
// the window; closing it ends the message loop with status 0.

#include <string_view>

#include "base/result.h"
#include "platform/shell/shell.h"
#include "platform/wm/window_system.h"

namespace evap::platform {

inline constexpr std::string_view kDemoTitle = "platform-demo";
// Quotes, spaces, ampersands and semicolons that a shell would split or run.
inline constexpr std::string_view kDemoAddress =
    "https://example.com/shop?item=7&lang=zh;name='a b'";

inline constexpr Size kDemoSize{420, 374};

// Client-area rectangles of the children.
inline constexpr Rect kLabelRect = Rect::Sized(16, 12, 380, 20);
inline constexpr Rect kFirstBoxRect = Rect::Sized(16, 36, 380, 24);
inline constexpr Rect kSecondBoxRect = Rect::Sized(16, 72, 380, 24);
inline constexpr Rect kCopyRect = Rect::Sized(16, 150, 120, 30);
inline constexpr Rect kLinkRect = Rect::Sized(160, 150, 236, 30);
inline constexpr Rect kLampRect = Rect::Sized(16, 200, 380, 40);

// What the lamp shows.
inline constexpr Colour kLampIdle = Colour::Rgb(200, 200, 200);
inline constexpr Colour kLampCopied = Colour::Rgb(0, 120, 215);
inline constexpr Colour kLampOpened = Colour::Rgb(16, 124, 16);
inline constexpr Colour kLampFailed = Colour::Rgb(196, 43, 28);

struct DemoWindow {
  WindowId main;
  WindowId label;
  WindowId first_box;
  WindowId second_box;  // read-only
  WindowId copy;
  WindowId link;
  WindowId lamp;
};

// Registers the demo's classes and creates its windows, shown but not
// activated.  `shell` opens the address and must outlive the windows.
[[nodiscard]] Result<DemoWindow> CreateDemoWindow(WindowSystem& windows, Shell& shell);

}  // namespace evap::platform
