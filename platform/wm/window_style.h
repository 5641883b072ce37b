#pragma once

// How a window looks and behaves, as given when it is created.

#include <memory>
#include <optional>
#include <string>

#include "platform/gfx/colour.h"
#include "platform/gfx/cursor.h"
#include "platform/gfx/geometry.h"
#include "platform/wm/window_id.h"

namespace evap::platform {

// Registered once by name and shared by the windows of one kind.
struct ClassStyle {
  // The whole client area is painted again when the window's size changes;
  // without it only the part newly exposed is.
  bool redraw_on_resize = false;
  bool double_clicks = false;  // a second press in time arrives as a double click
};

struct WindowClass {
  std::string name;
  ClassStyle style;
  std::shared_ptr<const Cursor> cursor;  // null: the arrow
  std::optional<Colour> background;      // filled in before each paint; none: not erased
};

// Any window.  Children are always clipped to their parent's client area and
// drawn above it, and siblings never paint over each other, so clipping of
// siblings and children is always in effect; the two flags are kept for the
// code that asks.
struct WindowStyle {
  bool visible = false;
  bool disabled = false;
  bool tab_stop = false;
  bool clip_siblings = false;
  bool clip_children = false;
};

// Edges drawn by the window system around the client area, inside any frame.
// They add up when several are set.
struct EdgeStyle {
  bool border = false;        // 1-pixel line
  bool static_edge = false;   // 1-pixel sunken edge
  bool client_edge = false;   // 2-pixel sunken edge
  bool dialog_frame = false;  // 3-pixel raised frame
};

// A top-level window's state; a maximised window covers the whole screen.
enum class WindowState { kNormal, kMinimised, kMaximised };

enum class FrameKind { kNone, kFixed, kResizable, kFixedTool, kResizableTool };

// The frame of a top-level window.  With kNone there is neither a frame nor a
// title bar; otherwise there is a title bar when `title_bar` is set.
struct FrameStyle {
  FrameKind kind = FrameKind::kFixed;
  bool title_bar = true;
  bool system_menu = true;  // the icon at the left; Alt+Space
  bool close_button = true;
  bool minimise_button = false;
  bool maximise_button = false;
  bool movable = true;  // dragging the title bar moves the window
  bool in_taskbar = true;
  bool always_on_top = false;
  bool always_drawn_active = false;  // the title bar keeps its active look
  bool takes_activation = true;      // false: clicks leave the active window as it is
};

// Everything Create needs.  `rect` is the outer rectangle (frame and title
// bar included) relative to the parent's client area, or on the screen for a
// top-level window (no parent).
struct WindowParams {
  std::string class_name;
  std::string text;  // GBK
  WindowId parent;
  Rect rect;
  WindowStyle style;
  EdgeStyle edges;
  FrameStyle frame;  // top-level windows only
};

}  // namespace evap::platform
