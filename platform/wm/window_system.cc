// Windows: classes, creation and destruction, the tree, geometry and state.
#include "platform/wm/window_system.h"

#include <algorithm>

#include "platform/wm/title_text.h"

namespace evap::platform {

WindowSystem::WindowSystem(Screen& screen)
    : screen_(screen),
      ui_thread_(std::this_thread::get_id()),
      title_painter_(std::make_shared<FontTitlePainter>(DefaultFont())),
      frame_(*this) {
  WindowClass menu;
  menu.name = std::string(kSystemMenuClass);
  EVAP_CHECK(RegisterClass(std::move(menu)).ok());
}

WindowSystem::~WindowSystem() {
  while (!tree_.TopLevels().empty())
    Destroy(tree_.TopLevels().back());
  FreeRetired();
}

SystemValues WindowSystem::Values() const {
  SystemValues values;
  values.screen_size = screen_.ScreenSize();
  return values;
}

Status WindowSystem::RegisterClass(WindowClass window_class) {
  if (window_class.name.empty()) return Error{"a window class needs a name"};
  if (classes_.count(window_class.name) != 0) {
    return Error{"window class \"" + window_class.name + "\" is already registered"};
  }
  std::string name = window_class.name;
  classes_.emplace(std::move(name), std::make_shared<const WindowClass>(std::move(window_class)));
  return {};
}

bool WindowSystem::IsClassRegistered(std::string_view name) const {
  return classes_.find(name) != classes_.end();
}

Result<WindowId> WindowSystem::Create(WindowParams params, std::unique_ptr<WindowHandler> handler) {
  auto found = classes_.find(params.class_name);
  if (found == classes_.end()) {
    return Error{"window class \"" + params.class_name + "\" is not registered"};
  }
  if (!params.parent.IsNone() && !tree_.Exists(params.parent)) {
    return Error{"the parent of a new \"" + params.class_name + "\" window does not exist"};
  }
  if (!params.parent.IsNone() && tree_.Get(params.parent).being_destroyed) {
    return Error{"the parent of a new \"" + params.class_name + "\" window is being destroyed"};
  }
  WindowRecord record;
  record.parent = params.parent;
  record.window_class = found->second;
  record.text = std::move(params.text);
  record.rect = Rect::At(params.rect.Origin(),
                         {std::max(params.rect.Width(), 0), std::max(params.rect.Height(), 0)});
  record.style = params.style;
  record.edges = params.edges;
  record.frame = params.frame;
  ResetSurface(record);
  if (record.IsTopLevel()) record.screen_id = ScreenWindowId{next_screen_id_++};
  const WindowId id = tree_.Add(std::move(record));
  MarkChanged(id);
  if (handler) {
    handler->system_ = this;
    handler->self_ = id;
    tree_.Get(id).handler = std::move(handler);
    Notify(id, [](WindowHandler& h) { h.OnCreate(); });
  }
  return id;
}

// Capture, activation and focus may not stay inside a window that is going
// away, being hidden, minimised or disabled: a drag or button press on its
// frame ends, the capture is released, the activation passes to the
// front-most other top-level window, and the focus moves to the nearest
// parent that can hold it, or to nothing.  Handlers hear of it, so `leaving`
// may be gone afterwards.
void WindowSystem::MoveFocusAndCaptureOut(WindowId leaving) {
  if (frame_.TrackedWindow() && tree_.Contains(leaving, frame_.TrackedWindow())) {
    frame_.EndTracking();
  }
  if (capture_ && tree_.Contains(leaving, capture_)) ReleaseCapture();
  if (active_ && active_ == leaving) ChangeActive(NextActiveCandidate(leaving), {});
  if (!focus_ || !tree_.Contains(leaving, focus_)) return;
  WindowId next = Parent(leaving);
  while (next && (!tree_.IsShown(next) || !tree_.IsEnabled(next)))
    next = Parent(next);
  ChangeFocus(next);
}

// Steps: 1. mark the whole subtree so that nothing reaches it any more;
// 2. move focus, capture and activation away; 3. tell each window, children
// first, and unlink it.  The handlers called on the way may destroy other
// windows, this one's parents included, so from step 2 on the records are
// looked up afresh by id, and a window already gone is passed over.
void WindowSystem::Destroy(WindowId id) {
  WindowRecord* w = Find(id);
  if (w == nullptr || w->being_destroyed) return;
  const WindowId parent = w->parent;
  const std::vector<WindowId> doomed = tree_.Subtree(id);
  for (WindowId d : doomed)
    tree_.Get(d).being_destroyed = true;
  MoveFocusAndCaptureOut(id);
  for (WindowId d : doomed)
    Unlink(d);
  if (handler_depth_ == 0) FreeRetired();
  if (parent) MarkChanged(parent);
}

void WindowSystem::TakePlace(WindowId replacement, WindowId old) {
  const WindowRecord* o = Find(old);
  const WindowRecord* r = Find(replacement);
  if (o == nullptr || r == nullptr || o->IsTopLevel() || r->IsTopLevel() || o->being_destroyed ||
      r->being_destroyed || tree_.Contains(old, replacement) || tree_.Contains(replacement, old)) {
    return;
  }
  const bool had_focus = focus_ == old;
  const Rect rect = o->rect;
  const bool visible = o->style.visible;
  const bool disabled = o->style.disabled;
  // The new window first takes the old one's place among the siblings, so
  // that it lies exactly there once the old one is gone.
  SetParent(replacement, o->parent);
  PlaceBelow(replacement, old);
  SetWindowRect(replacement, rect);
  Enable(replacement, disabled ? Enablement::kDisabled : Enablement::kEnabled);
  Show(replacement, visible ? Visibility::kShown : Visibility::kHidden);
  // Back to front: each child lands in front of the ones moved before it.
  for (const WindowId child : Children(old))
    SetParent(child, replacement);
  Destroy(old);
  if (had_focus && Exists(replacement)) (void)SetFocus(replacement);
}

// A window whose notice is running when a handler destroys one of its
// parents is unlinked by that inner destruction without a second notice.
// Its record waits in retired_ until the handler returns.
void WindowSystem::Unlink(WindowId id) {
  WindowRecord* w = Find(id);
  if (w == nullptr) return;
  timers_.KillAll(id);
  if (!w->destroy_notice_sent) {
    w->destroy_notice_sent = true;
    Notify(id, [](WindowHandler& h) { h.OnDestroyed(); });
    w = Find(id);
    if (w == nullptr) return;
  }
  if (w->IsTopLevel()) screen_.DestroyWindow(w->screen_id);
  retired_.push_back(tree_.Remove(id));
}

// A handler's destructor may itself destroy windows, which retires more
// records while these are being freed.
void WindowSystem::FreeRetired() {
  while (!retired_.empty()) {
    std::vector<std::unique_ptr<WindowRecord>> freed = std::move(retired_);
    retired_.clear();
    freed.clear();
  }
}

bool WindowSystem::Exists(WindowId id) const {
  return tree_.Exists(id);
}

WindowHandler* WindowSystem::HandlerOf(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? w->handler.get() : nullptr;
}

WindowId WindowSystem::Parent(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? w->parent : WindowId{};
}

WindowId WindowSystem::TopLevelOf(WindowId id) const {
  return tree_.TopLevelOf(id);
}

std::vector<WindowId> WindowSystem::Children(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? w->children : std::vector<WindowId>{};
}

std::vector<WindowId> WindowSystem::TopLevelWindows() const {
  return tree_.TopLevels();
}

void WindowSystem::SetParent(WindowId id, WindowId new_parent) {
  const WindowRecord* w = Find(id);
  if (w == nullptr || w->IsTopLevel() || !tree_.Exists(new_parent) ||
      tree_.Get(new_parent).being_destroyed || tree_.Contains(id, new_parent) ||
      w->parent == new_parent) {
    return;
  }
  MarkChanged(id);
  tree_.Reparent(id, new_parent);
  MarkChanged(id);
}

void WindowSystem::PlaceAtTop(WindowId id) {
  if (!Exists(id)) return;
  tree_.PlaceAtTop(id);
  MarkChanged(id);
  if (tree_.Get(id).IsTopLevel()) screen_.RaiseWindow(tree_.Get(id).screen_id);
}

void WindowSystem::PlaceAtBottom(WindowId id) {
  if (!Exists(id) || tree_.Get(id).IsTopLevel()) return;
  tree_.PlaceAtBottom(id);
  MarkChanged(id);
}

void WindowSystem::PlaceBelow(WindowId id, WindowId sibling) {
  if (!Exists(id) || tree_.Get(id).IsTopLevel()) return;
  tree_.PlaceBelow(id, sibling);
  MarkChanged(id);
}

void WindowSystem::SetText(WindowId id, std::string gbk) {
  WindowRecord* w = Find(id);
  if (w == nullptr) return;
  w->text = std::move(gbk);
  if (w->IsTopLevel()) w->frame_dirty = true;
}

std::string WindowSystem::Text(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? w->text : std::string{};
}

WindowStyle WindowSystem::Style(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? w->style : WindowStyle{};
}

void WindowSystem::SetFrame(WindowId id, const FrameStyle& frame, const EdgeStyle& edges) {
  WindowRecord* w = Find(id);
  if (w == nullptr || w->being_destroyed) return;
  const Rect old_client = w->Layout().client;
  const bool band_changed = w->IsTopLevel() && w->frame.always_on_top != frame.always_on_top;
  if (w->IsTopLevel()) w->frame = frame;
  w->edges = edges;
  w->frame_dirty = true;
  MarkChanged(id);
  if (band_changed) PlaceAtTop(id);
  const Rect client = w->Layout().client;
  if (client == old_client) return;
  // The client pixels lie elsewhere in the surface now: all of it is
  // painted again.
  ResetSurface(*w);
  if (client.GetSize() != old_client.GetSize()) {
    Notify(id, [&](WindowHandler& h) { h.OnResized(client.GetSize()); });
  }
}

FrameStyle WindowSystem::Frame(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? w->frame : FrameStyle{};
}

EdgeStyle WindowSystem::Edges(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? w->edges : EdgeStyle{};
}

std::string WindowSystem::ClassName(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? w->window_class->name : std::string{};
}

Rect WindowSystem::WindowRect(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? w->rect : Rect{};
}

Rect WindowSystem::ClientRect(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? Rect::At({0, 0}, w->Layout().client.GetSize()) : Rect{};
}

Rect WindowSystem::ScreenRect(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr ? Rect::At(tree_.ScreenOrigin(id), w->rect.GetSize()) : Rect{};
}

void WindowSystem::SetWindowRect(WindowId id, const Rect& rect) {
  WindowRecord* w = Find(id);
  if (w == nullptr) return;
  const Size size{std::max(rect.Width(), 0), std::max(rect.Height(), 0)};
  const bool resized = size != w->rect.GetSize();
  if (!resized && w->IsTopLevel()) {
    w->rect = Rect::At(rect.Origin(), size);
    screen_.MoveWindow(w->screen_id, rect.Origin());
    return;
  }
  MarkChanged(id);
  if (!resized) {
    w->rect = Rect::At(rect.Origin(), size);
  } else {
    Resize(*w, Rect::At(rect.Origin(), size));
    const Size client = w->Layout().client.GetSize();
    Notify(id, [&](WindowHandler& h) { h.OnResized(client); });
  }
  MarkChanged(id);
}

Point WindowSystem::ClientToScreen(WindowId id, Point client) const {
  return Exists(id) ? client + tree_.ClientScreenOrigin(id) : client;
}

Point WindowSystem::ScreenToClient(WindowId id, Point screen) const {
  return Exists(id) ? screen - tree_.ClientScreenOrigin(id) : screen;
}

void WindowSystem::Show(WindowId id, Visibility visibility) {
  WindowRecord* w = Find(id);
  const bool visible = visibility == Visibility::kShown;
  if (w == nullptr || w->style.visible == visible) return;
  w->style.visible = visible;
  MarkChanged(id);
  // Hidden first, so that the handlers that hear of the focus leaving
  // already see the window hidden and do not hand the focus back into it.
  if (!visible) MoveFocusAndCaptureOut(id);
}

// Steps: 1. leaving the minimised state shows the window again; 2. a
// maximised window remembers where it was and covers the screen; 3. a
// minimised one goes to the screen's taskbar and hands the activation on.
void WindowSystem::SetWindowState(WindowId top, WindowState state) {
  WindowRecord* w = Find(top);
  if (w == nullptr || !w->IsTopLevel() || w->state == state) return;
  const WindowState old = w->state;
  w->state = state;
  MarkChanged(top);
  if (old == WindowState::kMaximised) SetWindowRect(top, w->restore_rect);
  if (state == WindowState::kMaximised) {
    w->restore_rect = w->rect;
    SetWindowRect(top, Rect::At({0, 0}, screen_.ScreenSize()));
  }
  if (state == WindowState::kMinimised) {
    screen_.MinimiseWindow(w->screen_id);
    MoveFocusAndCaptureOut(top);
  }
}

WindowState WindowSystem::GetWindowState(WindowId top) const {
  const WindowRecord* w = Find(top);
  return w != nullptr ? w->state : WindowState::kNormal;
}

bool WindowSystem::IsVisible(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr && w->style.visible;
}

bool WindowSystem::IsShown(WindowId id) const {
  return tree_.IsShown(id);
}

void WindowSystem::Enable(WindowId id, Enablement enablement) {
  WindowRecord* w = Find(id);
  const bool disabled = enablement == Enablement::kDisabled;
  if (w == nullptr || w->style.disabled == disabled) return;
  w->style.disabled = disabled;
  // Disabled first, as Show hides first.
  if (disabled) MoveFocusAndCaptureOut(id);
  if (!Exists(id)) return;
  Notify(id, [&](WindowHandler& h) { h.OnEnabledChanged(enablement); });
}

bool WindowSystem::IsEnabled(WindowId id) const {
  const WindowRecord* w = Find(id);
  return w != nullptr && !w->style.disabled;
}

void WindowSystem::SetShape(WindowId id, std::optional<Region> shape) {
  WindowRecord* w = Find(id);
  if (w == nullptr) return;
  w->shape = std::move(shape);
  MarkChanged(id);
}

void WindowSystem::SetCursor(WindowId id, std::shared_ptr<const Cursor> cursor) {
  if (WindowRecord* w = Find(id)) w->cursor = std::move(cursor);
}

void WindowSystem::SetIcon(WindowId id, std::shared_ptr<const Icon> icon) {
  WindowRecord* w = Find(id);
  if (w == nullptr) return;
  w->icon = std::move(icon);
  w->frame_dirty = true;
}

void WindowSystem::SetTitleTextPainter(std::shared_ptr<const TitleTextPainter> painter) {
  title_painter_ = std::move(painter);
  for (WindowId top : tree_.TopLevels())
    tree_.Get(top).frame_dirty = true;
}

}  // namespace evap::platform
