#pragma once

// WindowTree: where the window system keeps its windows.  It owns every
// window record, hands out ids that cannot dangle, and knows the tree, the
// stacking order, the geometry and what lies under a point.  It calls no
// handler; WindowSystem does that.
//
// Stacking: siblings are kept back to front and children always lie above
// their parent.  Top-level windows are kept back to front too, those that are
// always on top after all others.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/input.h"
#include "platform/gfx/icon.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"
#include "platform/wm/frame.h"
#include "platform/wm/window_handler.h"
#include "platform/wm/window_style.h"

namespace evap::platform {

struct WindowRecord {
  WindowId parent;                 // none for a top-level window
  std::vector<WindowId> children;  // back to front
  std::shared_ptr<const WindowClass> window_class;
  std::string text;
  Rect rect;  // outer; in the parent's client area, or on the screen
  WindowStyle style;
  EdgeStyle edges;
  FrameStyle frame;
  std::optional<Region> shape;  // window coordinates; none: the whole rectangle
  std::shared_ptr<const Cursor> cursor;
  std::shared_ptr<const Icon> icon;
  std::unique_ptr<WindowHandler> handler;

  Surface surface;  // the whole window, frame included
  Region invalid;   // client coordinates
  bool frame_dirty = true;
  bool being_destroyed = false;
  bool destroy_notice_sent = false;

  // Top-level windows only.
  ScreenWindowId screen_id = ScreenWindowId::kNone;
  bool needs_present = false;
  // Window coordinates: what may differ between `composed` and the window
  // as it is now.
  Region damage;
  Surface composed;  // the pixels last presented; empty while not on show
  WindowState state = WindowState::kNormal;
  Rect restore_rect;  // where a maximised window goes back to

  bool IsTopLevel() const { return parent.IsNone(); }
  WindowLevel Level() const { return IsTopLevel() ? WindowLevel::kTopLevel : WindowLevel::kChild; }
  FrameLayout Layout() const { return LayoutFrame(rect.GetSize(), Level(), frame, edges); }
};

struct HitResult {
  WindowId window;
  HitArea area = HitArea::kNowhere;
};

class WindowTree {
 public:
  // Stores the record and links it in front of its siblings (or of the
  // top-level windows of its band).  The parent must exist.
  WindowId Add(WindowRecord record);
  // Unlinks the window, which must have no children left; its id finds
  // nothing from now on.  The record is handed back so that its handler and
  // surface can outlive the call.
  std::unique_ptr<WindowRecord> Remove(WindowId id);

  WindowRecord* Find(WindowId id);
  const WindowRecord* Find(WindowId id) const;
  WindowRecord& Get(WindowId id);  // must exist
  const WindowRecord& Get(WindowId id) const;
  bool Exists(WindowId id) const { return Find(id) != nullptr; }

  const std::vector<WindowId>& TopLevels() const { return top_levels_; }
  // Every live window, in no particular but fixed order.
  std::vector<WindowId> All() const;

  void PlaceAtTop(WindowId id);
  void PlaceAtBottom(WindowId id);
  // Directly below `sibling`; nothing when they are not siblings.
  void PlaceBelow(WindowId id, WindowId sibling);
  // Moves a child under another parent (in front of its new siblings).
  void Reparent(WindowId id, WindowId new_parent);

  WindowId TopLevelOf(WindowId id) const;
  // True when `ancestor` is `id` or one of its parents.
  bool Contains(WindowId ancestor, WindowId id) const;
  // Visible, and every parent visible, and the top-level window not
  // minimised.
  bool IsShown(WindowId id) const;
  // Not disabled, and no parent disabled.
  bool IsEnabled(WindowId id) const;
  // The window and all below it, children before parents.
  std::vector<WindowId> Subtree(WindowId id) const;

  // Screen coordinates of the window's outer top-left corner and of its
  // client area's top-left corner.
  Point ScreenOrigin(WindowId id) const;
  Point ClientScreenOrigin(WindowId id) const;

  // The shown, not destroyed window at a screen point, seen through shapes;
  // a disabled child passes the point to its parent.
  HitResult HitTest(Point screen) const;

 private:
  struct Slot {
    std::uint32_t generation = 1;
    std::unique_ptr<WindowRecord> record;
  };

  std::vector<WindowId>& SiblingList(WindowId id);
  bool SeesPoint(const WindowRecord& w, Point in_parent_client) const;
  HitResult HitInside(WindowId id, Point window_point) const;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<WindowId> top_levels_;  // back to front
};

}  // namespace evap::platform
