/*
 * Keeps every window record in a slot array and hands out ids made of a slot index and a
 * generation, so an id kept after its window is removed no longer finds anything, even once the
 * slot is reused. Each window has a parent link and a child list. The top-level windows are held
 * in a separate list. In every sibling list the end is the front: hit testing walks each list from
 * the back, and new windows are appended there. Visibility, enabled state and screen positions are
 * found by climbing the parent links, so each call costs the depth of the window.
 */
#include "platform/wm/window_tree.h"

#include <algorithm>

#include "base/check.h"

namespace evap::platform {
namespace {

// Removes every occurrence of `id`; an id not in the list leaves it unchanged.
void Erase(std::vector<WindowId>& list, WindowId id) {
  list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

}  // namespace

// A freed slot is reused with the generation that Remove already bumped. A top-level window is put
// in front of the ordinary windows, while a child is put in front of its siblings. The parent, if
// any, must exist, or Get stops the program.
WindowId WindowTree::Add(WindowRecord record) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.record = std::make_unique<WindowRecord>(std::move(record));
  const WindowId id(index, slot.generation);
  const WindowId parent = slot.record->parent;
  if (parent) {
    Get(parent).children.push_back(id);
  } else {
    top_levels_.push_back(id);
    PlaceAtTop(id);
  }
  return id;
}

// Only a window without children may be removed. Bumping the generation makes every old id for
// this slot fail in Find; if it wraps, 0 is skipped. The caller then owns the record.
std::unique_ptr<WindowRecord> WindowTree::Remove(WindowId id) {
  EVAP_CHECK(Get(id).children.empty());
  Erase(SiblingList(id), id);
  Slot& slot = slots_[id.index_];
  std::unique_ptr<WindowRecord> record = std::move(slot.record);
  ++slot.generation;
  if (slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index_);
  return record;
}

// A none id, an index past the end or a stale generation all give nullptr.
WindowRecord* WindowTree::Find(WindowId id) {
  if (id.IsNone() || id.index_ >= slots_.size()) return nullptr;
  Slot& slot = slots_[id.index_];
  return slot.generation == id.generation_ ? slot.record.get() : nullptr;
}

const WindowRecord* WindowTree::Find(WindowId id) const {
  if (id.IsNone() || id.index_ >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index_];
  return slot.generation == id.generation_ ? slot.record.get() : nullptr;
}

// Unlike Find, a missing window stops the program.
WindowRecord& WindowTree::Get(WindowId id) {
  WindowRecord* record = Find(id);
  EVAP_CHECK(record != nullptr);
  return *record;
}

const WindowRecord& WindowTree::Get(WindowId id) const {
  const WindowRecord* record = Find(id);
  EVAP_CHECK(record != nullptr);
  return *record;
}

// In slot order, not in front-to-back order.
std::vector<WindowId> WindowTree::All() const {
  std::vector<WindowId> all;
  for (std::uint32_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].record) all.push_back(WindowId(i, slots_[i].generation));
  }
  return all;
}

std::vector<WindowId>& WindowTree::SiblingList(WindowId id) {
  const WindowId parent = Get(id).parent;
  return parent ? Get(parent).children : top_levels_;
}

// Example: top levels [A, B, T], where T is always on top. Placing ordinary C gives [A, B, C, T],
// while placing T gives [A, B, C, T] with T at the very end. Child windows always go to the end.
void WindowTree::PlaceAtTop(WindowId id) {
  auto& list = SiblingList(id);
  Erase(list, id);
  auto at = list.end();
  if (Get(id).IsTopLevel() && !Get(id).frame.always_on_top) {
    // In front of the ordinary windows, behind those always on top.
    at = std::find_if(list.begin(), list.end(),
                      [&](WindowId w) { return Get(w).frame.always_on_top; });
  }
  list.insert(at, id);
}

// An always-on-top window goes just in front of the ordinary windows, at the back of its own
// group. Any other window goes to the very back.
void WindowTree::PlaceAtBottom(WindowId id) {
  auto& list = SiblingList(id);
  Erase(list, id);
  auto at = list.begin();
  if (Get(id).IsTopLevel() && Get(id).frame.always_on_top) {
    at = std::find_if(list.begin(), list.end(),
                      [&](WindowId w) { return Get(w).frame.always_on_top; });
  }
  list.insert(at, id);
}

// Does nothing for the window itself, for a missing sibling or for windows with different parents.
void WindowTree::PlaceBelow(WindowId id, WindowId sibling) {
  if (id == sibling || !Exists(sibling) || Get(id).parent != Get(sibling).parent) return;
  auto& list = SiblingList(id);
  Erase(list, id);
  list.insert(std::find(list.begin(), list.end(), sibling), id);
}

// Top-level windows cannot be reparented. Contains rejects a move under the window's own
// descendant, which would make a loop. The window arrives in front of its new siblings.
void WindowTree::Reparent(WindowId id, WindowId new_parent) {
  EVAP_CHECK(!Get(id).IsTopLevel() && Exists(new_parent) && !Contains(id, new_parent));
  Erase(SiblingList(id), id);
  Get(id).parent = new_parent;
  Get(new_parent).children.push_back(id);
}

// Gives none if the parent chain reaches a missing window.
WindowId WindowTree::TopLevelOf(WindowId id) const {
  while (const WindowRecord* record = Find(id)) {
    if (record->IsTopLevel()) return id;
    id = record->parent;
  }
  return {};
}

// A window counts as containing itself.
bool WindowTree::Contains(WindowId ancestor, WindowId id) const {
  for (const WindowRecord* record = Find(id); record != nullptr; record = Find(id)) {
    if (id == ancestor) return true;
    id = record->parent;
  }
  return false;
}

// Every window up the chain must be visible and not being destroyed, and the top-level window must
// not be minimised. A broken chain counts as not shown.
bool WindowTree::IsShown(WindowId id) const {
  for (const WindowRecord* record = Find(id); record != nullptr; record = Find(record->parent)) {
    if (!record->style.visible || record->being_destroyed) return false;
    if (record->IsTopLevel()) return record->state != WindowState::kMinimised;
  }
  return false;
}

// Any disabled ancestor disables the window; a broken chain counts as disabled.
bool WindowTree::IsEnabled(WindowId id) const {
  for (const WindowRecord* record = Find(id); record != nullptr; record = Find(record->parent)) {
    if (record->style.disabled) return false;
    if (record->IsTopLevel()) return true;
  }
  return false;
}

// Each window comes after all its descendants, and front-most children come first. Example:
// children [a, b] give b's subtree, then a's subtree, then `id`. Removing in this order always
// meets Remove's rule that a window has no children.
std::vector<WindowId> WindowTree::Subtree(WindowId id) const {
  std::vector<WindowId> order;
  const WindowRecord* record = Find(id);
  if (record == nullptr) return order;
  for (auto it = record->children.rbegin(); it != record->children.rend(); ++it) {
    auto below = Subtree(*it);
    order.insert(order.end(), below.begin(), below.end());
  }
  order.push_back(id);
  return order;
}

// A child's rect is relative to its parent's client area, so the offsets add up along the chain.
Point WindowTree::ScreenOrigin(WindowId id) const {
  const WindowRecord& record = Get(id);
  if (record.IsTopLevel()) return record.rect.Origin();
  return ClientScreenOrigin(record.parent) + record.rect.Origin();
}

Point WindowTree::ClientScreenOrigin(WindowId id) const {
  return ScreenOrigin(id) + Get(id).Layout().client.Origin();
}

// The point is in the parent's client coordinates, and the shape in the window's own coordinates.
bool WindowTree::SeesPoint(const WindowRecord& w, Point in_parent_client) const {
  if (!w.style.visible || w.being_destroyed || !w.rect.Contains(in_parent_client)) return false;
  return !w.shape || w.shape->Contains(in_parent_client - w.rect.Origin());
}

// Walks from front to back; empty and minimised windows are skipped.
HitResult WindowTree::HitTest(Point screen) const {
  for (auto it = top_levels_.rbegin(); it != top_levels_.rend(); ++it) {
    const WindowRecord& top = Get(*it);
    if (top.rect.IsEmpty() || top.state == WindowState::kMinimised || !SeesPoint(top, screen)) {
      continue;
    }
    return HitInside(*it, screen - top.rect.Origin());
  }
  return {};
}

// Steps: 1. the frame decides whether the point is in the client area;
// 2. the front-most child that sees the point takes it, unless it is
// disabled, in which case this window keeps it.
HitResult WindowTree::HitInside(WindowId id, Point window_point) const {
  const WindowRecord& w = Get(id);
  const FrameLayout layout = w.Layout();
  const HitArea area = HitTestFrame(layout, w.rect.GetSize(), w.Level(), window_point);
  if (area != HitArea::kClient) return {id, area};
  const Point client = window_point - layout.client.Origin();
  // A point the frame calls client but lying outside the client size stays with this window.
  if (!Rect::At({0, 0}, layout.client.GetSize()).Contains(client)) return {id, area};
  for (auto it = w.children.rbegin(); it != w.children.rend(); ++it) {
    const WindowRecord& child = Get(*it);
    if (!SeesPoint(child, client)) continue;
    // A disabled child still covers the point, so windows behind it never receive it.
    if (child.style.disabled) return {id, area};
    return HitInside(*it, client - child.rect.Origin());
  }
  return {id, area};
}

}  // namespace evap::platform
