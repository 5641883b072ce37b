#pragma once

// The non-client area: the frame and title bar of top-level windows and the
// edges of any window, laid out, hit-tested and drawn by the window system.
//
// The look is a plain Windows 10 one on classic metrics.  A fixed frame is 3
// pixels deep: a 1-pixel line (blue while active, grey while not) and 2
// pixels in the title bar's white; the title bar is 23 pixels high below the
// top frame.  So a fixed 420 x 374 window has a 414 x 345 client area whose
// top-left corner is at (3, 26).  Close, maximise and minimise buttons are 45
// pixels wide at the right of the title bar; the 16-pixel icon, which opens
// the system menu, sits at the left.  A resizable frame is 4 pixels deep and
// a tool window's title bar 17 pixels high.

#include <string_view>

#include "platform/gfx/canvas.h"
#include "platform/wm/window_style.h"

namespace evap::platform {

inline constexpr int kFixedFrameWidth = 3;
inline constexpr int kResizableFrameWidth = 4;
inline constexpr int kTitleBarHeight = 23;
inline constexpr int kToolTitleBarHeight = 17;
inline constexpr int kCaptionButtonWidth = 45;
inline constexpr int kSmallIconSize = 16;

enum class HitArea {
  kNowhere,
  kClient,
  kCaption,
  kSystemMenu,
  kCloseButton,
  kMaximiseButton,
  kMinimiseButton,
  kBorder,
};

constexpr bool IsCaptionButton(HitArea area) {
  return area == HitArea::kCloseButton || area == HitArea::kMaximiseButton ||
         area == HitArea::kMinimiseButton;
}

enum class WindowLevel { kTopLevel, kChild };

// Where everything lies, in window coordinates (origin at the outer top-left
// corner).  Rectangles of parts that are absent are empty.
struct FrameLayout {
  int frame = 0;  // depth of the frame on each side
  Rect title_bar;
  Rect icon;
  Rect title_text;
  Rect close_button;
  Rect maximise_button;
  Rect minimise_button;
  Rect edges;   // the rectangle the edges are drawn inside
  Rect client;  // the client area
};

// `frame` is looked at only for a top-level window.
FrameLayout LayoutFrame(Size outer, WindowLevel level, const FrameStyle& frame,
                        const EdgeStyle& edges);

// What lies at `p` (window coordinates).  A child window's edges count as
// its client area.
HitArea HitTestFrame(const FrameLayout& layout, Size outer, WindowLevel level, Point p);

// How "&" in a title is taken: as it is (title bars) or as the mark of the
// next character's access key (menu items).
enum class TitleMarks { kLiteral, kAccessKeys };

// Draws the texts of title bars and the system menu: one line, vertically
// centred in `area`, left-aligned.  The window system installs one that
// draws in the default user-interface font (title_text.h).
class TitleTextPainter {
 public:
  virtual ~TitleTextPainter() = default;
  virtual void DrawTitle(Canvas& canvas, const Rect& area, std::string_view gbk, Colour colour,
                         TitleMarks marks) const = 0;
};

struct FrameLook {
  bool active = true;
  HitArea hot = HitArea::kNowhere;      // under the pointer
  HitArea pressed = HitArea::kNowhere;  // held down with the pointer over it
};

struct FrameContent {
  const Surface* icon = nullptr;  // 16 x 16, may be null
  std::string_view title;
  const TitleTextPainter* title_painter = nullptr;
};

// Draws everything outside the client area.
void DrawFrame(Canvas& canvas, const FrameLayout& layout, Size outer, WindowLevel level,
               const FrameStyle& frame, const EdgeStyle& edges, const FrameLook& look,
               const FrameContent& content);

}  // namespace evap::platform
