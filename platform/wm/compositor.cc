#include "platform/wm/compositor.h"

#include "platform/gfx/canvas.h"

namespace evap::platform {
namespace {

// Draws the children of `parent`, whose client area starts at `client_origin`
// in top-level coordinates; `clip` (top-level coordinates) is what the
// parent and its ancestors let through.
void ComposeChildren(const WindowTree& tree, const WindowRecord& parent, Point client_origin,
                     const Region& clip, Surface& out) {
  for (WindowId id : parent.children) {
    const WindowRecord& child = tree.Get(id);
    if (!child.style.visible || child.being_destroyed) continue;
    const Point origin = client_origin + child.rect.Origin();
    Region seen = clip.Intersect(Rect::At(origin, child.rect.GetSize()));
    if (child.shape) seen = seen.Intersect(child.shape->Offset(origin));
    if (seen.IsEmpty()) continue;
    Canvas canvas(out, origin, seen.Offset({-origin.x, -origin.y}));
    canvas.DrawSurface({0, 0}, child.surface);
    if (child.children.empty()) continue;
    const Rect client = child.Layout().client.Offset(origin);
    ComposeChildren(tree, child, client.Origin(), seen.Intersect(client), out);
  }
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
  Region seen(Rect::At({0, 0}, size));
  if (window.shape) seen = seen.Intersect(*window.shape);
  Canvas canvas(out, {0, 0}, seen);
  canvas.DrawSurface({0, 0}, window.surface);
  const Rect client = window.Layout().client;
  ComposeChildren(tree, window, client.Origin(), seen.Intersect(client), out);
}

}  // namespace evap::platform
