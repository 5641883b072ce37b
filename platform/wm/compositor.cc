#include "platform/wm/compositor.h"

#include <vector>

#include "platform/gfx/canvas.h"

namespace evap::platform {
namespace {

// What of `child`, whose outer top-left corner is at `origin`, is seen
// through `clip` (both in top-level coordinates).
Region SeenOf(const WindowRecord& child, Point origin, const Region& clip) {
  Region seen = clip.Intersect(Rect::At(origin, child.rect.GetSize()));
  if (child.shape && !seen.IsEmpty()) seen = seen.Intersect(child.shape->Offset(origin));
  return seen;
}

// What of top-level window `window` is seen (top-level coordinates).
Region SeenOfTopLevel(const WindowRecord& window) {
  Region seen(Rect::At({0, 0}, window.rect.GetSize()));
  if (window.shape) seen = seen.Intersect(*window.shape);
  return seen;
}

// Draws the children of `parent`, whose client area starts at `client_origin`
// in top-level coordinates; `clip` (top-level coordinates) is what the
// parent and its ancestors let through.
void ComposeChildren(const WindowTree& tree, const WindowRecord& parent, Point client_origin,
                     const Region& clip, Surface& out) {
  for (WindowId id : parent.children) {
    const WindowRecord& child = tree.Get(id);
    if (!child.style.visible || child.being_destroyed) continue;
    const Point origin = client_origin + child.rect.Origin();
    const Region seen = SeenOf(child, origin, clip);
    if (seen.IsEmpty()) continue;
    Canvas canvas(out, origin, seen.Offset({-origin.x, -origin.y}));
    canvas.DrawSurface({0, 0}, child.surface);
    if (child.children.empty()) continue;
    const Rect client = child.Layout().client.Offset(origin);
    ComposeChildren(tree, child, client.Origin(), seen.Intersect(client), out);
  }
}

// Composes the part `seen` of the window, which lies within its shape.
void ComposeSeen(const WindowTree& tree, const WindowRecord& window, const Region& seen,
                 Surface& out) {
  Canvas canvas(out, {0, 0}, seen);
  canvas.DrawSurface({0, 0}, window.surface);
  const Rect client = window.Layout().client;
  ComposeChildren(tree, window, client.Origin(), seen.Intersect(client), out);
}

}  // namespace

void ComposeTopLevel(const WindowTree& tree, WindowId top, Surface& out, Colour outside) {
  const WindowRecord& window = tree.Get(top);
  const Size size = window.rect.GetSize();
  if (out.GetSize() != size) {
    out.Reset(size, outside);
  } else if (window.shape) {
    out.Fill(outside);  // without a shape the window's own surface covers all
  }
  ComposeSeen(tree, window, SeenOfTopLevel(window), out);
}

Region ComposeTopLevelArea(const WindowTree& tree, WindowId top, const Region& area, Surface& out,
                           Colour outside) {
  const WindowRecord& window = tree.Get(top);
  const Rect bounds = Rect::At({0, 0}, window.rect.GetSize());
  if (out.GetSize() != bounds.GetSize()) {
    ComposeTopLevel(tree, top, out, outside);
    return Region(bounds);
  }
  const Region composed = area.Intersect(bounds);
  if (composed.IsEmpty()) return composed;
  if (window.shape) Canvas(out).FillRegion(composed, outside);
  ComposeSeen(tree, window, SeenOfTopLevel(window).Intersect(composed), out);
  return composed;
}

// Follows the window's parents down from its top-level window, clipping as
// ComposeChildren does.
PlaceInTopLevel PlaceOf(const WindowTree& tree, WindowId id) {
  std::vector<WindowId> chain;
  for (WindowId at = id; at; at = tree.Get(at).parent)
    chain.push_back(at);
  const WindowRecord& top = tree.Get(chain.back());
  PlaceInTopLevel place{{0, 0}, SeenOfTopLevel(top)};
  const WindowRecord* parent = &top;
  for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
    const WindowRecord& child = tree.Get(*it);
    const Rect client = parent->Layout().client.Offset(place.origin);
    place.origin = client.Origin() + child.rect.Origin();
    place.seen = SeenOf(child, place.origin, place.seen.Intersect(client));
    parent = &child;
  }
  return place;
}

}  // namespace evap::platform
