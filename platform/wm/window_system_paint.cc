// Painting: invalid areas, each window's own surface, the frame, and putting
// composed top-level windows on the screen.
#include <algorithm>
#include <utility>

#include "platform/gfx/canvas.h"
#include "platform/text/gbk.h"
#include "platform/wm/compositor.h"
#include "platform/wm/window_system.h"

namespace evap::platform {

// A new window starts in its class background (or button face) and is marked
// for painting in full.
void WindowSystem::ResetSurface(WindowRecord& w) {
  const Colour base = w.window_class->background.value_or(kButtonFace);
  w.surface.Reset(w.rect.GetSize(), base);
  w.invalid = Region(Rect::At({0, 0}, w.Layout().client.GetSize()));
  w.frame_dirty = true;
}

// The frame is drawn again in any case.  With the class's redraw_on_resize
// the whole client area is marked; without it the client pixels that the old
// and the new client area share stay as they were, and only the newly exposed
// part is marked, along with whatever of the shared part was marked already.
void WindowSystem::Resize(WindowRecord& w, const Rect& rect) {
  const Surface old_surface = std::move(w.surface);
  const Rect old_client = w.Layout().client;
  const Region old_invalid = std::move(w.invalid);
  w.rect = rect;
  ResetSurface(w);
  if (w.window_class->style.redraw_on_resize) return;
  const Rect client = w.Layout().client;
  const Rect kept =
      Rect::At({0, 0}, client.GetSize()).Intersect(Rect::At({0, 0}, old_client.GetSize()));
  if (kept.IsEmpty()) return;
  Canvas(w.surface, client.Origin(), Region(kept))
      .DrawSurface(Point{0, 0} - old_client.Origin(), old_surface);
  w.invalid = w.invalid.Subtract(Region(kept)).Union(old_invalid.Intersect(kept));
}

// Finding what such a change uncovers is left alone: the whole window is
// composed again, which costs a few copies of it.
void WindowSystem::MarkChanged(WindowId id) {
  WindowRecord* w = Find(tree_.TopLevelOf(id));
  if (w == nullptr) return;
  w->needs_present = true;
  w->damage = Region(Rect::At({0, 0}, w->rect.GetSize()));
}

void WindowSystem::MarkPainted(WindowId id, const Region& area) {
  WindowRecord* top = Find(tree_.TopLevelOf(id));
  if (top == nullptr || area.IsEmpty()) return;
  const PlaceInTopLevel place = PlaceOf(tree_, id);
  const Region seen = area.Offset(place.origin).Intersect(place.seen);
  if (seen.IsEmpty()) return;
  top->needs_present = true;
  top->damage = top->damage.Union(seen);
}

void WindowSystem::Invalidate(WindowId id) {
  if (WindowRecord* w = Find(id)) Invalidate(id, Rect::At({0, 0}, w->Layout().client.GetSize()));
}

void WindowSystem::Invalidate(WindowId id, const Rect& client_rect) {
  WindowRecord* w = Find(id);
  if (w == nullptr) return;
  const Rect area = client_rect.Intersect(Rect::At({0, 0}, w->Layout().client.GetSize()));
  if (!area.IsEmpty()) w->invalid = w->invalid.Union(Region(area));
}

void WindowSystem::Update(WindowId id) {
  const WindowRecord* w = Find(id);
  if (w != nullptr && (w->frame_dirty || !w->invalid.IsEmpty())) PaintWindow(id);
}

WindowId WindowSystem::NextWindowToPaint(WindowId top) const {
  for (WindowId id : tree_.All()) {
    if (top && tree_.TopLevelOf(id) != top) continue;
    const WindowRecord& w = tree_.Get(id);
    if ((w.frame_dirty || !w.invalid.IsEmpty()) && tree_.IsShown(id)) return id;
  }
  return {};
}

void WindowSystem::DrawNonClient(WindowId id, WindowRecord& w) {
  const FrameLayout layout = w.Layout();
  Canvas canvas(w.surface, {0, 0}, Region(w.surface.Bounds()).Subtract(Region(layout.client)));
  Surface icon;
  if (w.icon) icon = w.icon->ImageFor(kSmallIconSize);
  const FrameContent content{icon.IsEmpty() ? nullptr : &icon, w.text, title_painter_.get()};
  DrawFrame(canvas, layout, w.rect.GetSize(), w.Level(), w.frame, w.edges, frame_.LookOf(id),
            content);
}

// Steps: 1. the frame, if it changed; 2. the class background under the
// invalid area; 3. the handler paints that area; 4. what was painted is
// composed again before the loop next waits.  Hidden windows keep their
// invalid area until they are shown.
void WindowSystem::PaintWindow(WindowId id) {
  WindowRecord* w = Find(id);
  if (w == nullptr || !tree_.IsShown(id)) return;
  const FrameLayout layout = w->Layout();
  if (w->frame_dirty) {
    w->frame_dirty = false;
    DrawNonClient(id, *w);
    MarkPainted(id, Region(w->surface.Bounds()));
  }
  const Region area = w->invalid.Intersect(Rect::At({0, 0}, layout.client.GetSize()));
  w->invalid = Region();
  if (area.IsEmpty()) return;
  // Marked before the handler runs, which may destroy the window.
  MarkPainted(id, area.Offset(layout.client.Origin()));
  Canvas canvas(w->surface, layout.client.Origin(), area);
  if (w->window_class->background) canvas.FillRegion(area, *w->window_class->background);
  Notify(id, [&](WindowHandler& h) { h.OnPaint(canvas); });
}

void WindowSystem::PresentChanges() {
  for (WindowId top : tree_.TopLevels()) {
    // A refused window waits for the next present; the others go on.
    (void)PresentTopLevel(top);
  }
}

Status WindowSystem::PresentNow(WindowId top) {
  if (!Exists(top) || !tree_.Get(top).IsTopLevel()) return {};
  while (const WindowId marked = NextWindowToPaint(top)) {
    PaintWindow(marked);
  }
  // A handler that painted may have destroyed the window.
  if (!Exists(top)) return {};
  return PresentTopLevel(top);
}

Status WindowSystem::PresentTopLevel(WindowId top) {
  WindowRecord& w = tree_.Get(top);
  if (!w.needs_present || w.state == WindowState::kMinimised) return {};
  w.needs_present = false;
  const Region damage = std::exchange(w.damage, Region());
  if (!tree_.IsShown(top) || w.rect.IsEmpty()) {
    w.composed = Surface();  // shown again, it is composed in full
    screen_.HideWindow(w.screen_id);
    return {};
  }
  const Region composed = ComposeTopLevelArea(tree_, top, damage, w.composed);
  ScreenWindowState state;
  state.bounds = w.rect;
  state.always_on_top = w.frame.always_on_top;
  state.in_taskbar = w.frame.in_taskbar;
  state.takes_activation = w.frame.takes_activation;
  state.title_utf8 = GbkToUtf8(w.text);
  state.icon = w.icon;
  state.shape = w.shape;
  Status shown = screen_.PresentWindow(w.screen_id, state, w.composed, composed);
  if (!shown) MarkChanged(top);
  return shown;
}

Surface WindowSystem::Snapshot(WindowId top) const {
  Surface out;
  if (Exists(top) && tree_.Get(top).IsTopLevel()) ComposeTopLevel(tree_, top, out);
  return out;
}

Surface WindowSystem::ScreenSnapshot(Colour desktop) const {
  Surface screen(screen_.ScreenSize(), desktop);
  for (WindowId top : tree_.TopLevels()) {
    const WindowRecord& w = tree_.Get(top);
    if (!tree_.IsShown(top) || w.rect.IsEmpty()) continue;
    Surface pixels = Snapshot(top);
    Region seen(Rect::At({0, 0}, w.rect.GetSize()));
    if (w.shape) seen = seen.Intersect(*w.shape);
    Canvas(screen, w.rect.Origin(), seen).DrawSurface({0, 0}, pixels);
  }
  return screen;
}

}  // namespace evap::platform
