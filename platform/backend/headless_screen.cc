/*
 * Acts as a desktop screen with no display: it keeps the last pixels, state and damage each window
 * presented, a stacking order, a clipboard, a pointer position, and a queue of input events
 * stamped by a clock that moves only when told to. Tests inject presses, keys, text and desktop
 * actions, then read the result back through Screenshot, PixelAt and the per-window queries. Only
 * the clock, the pointer, the input queue and the wake flag are taken under the mutex, and changes
 * to them notify the condition variable that WaitForInput sleeps on.
 */
#include "platform/backend/headless_screen.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/gfx/png.h"

namespace evap::platform {

HeadlessScreen::HeadlessScreen(Size size) : size_(size) {}

Size HeadlessScreen::ScreenSize() const {
  return size_;
}

void HeadlessScreen::SetScreenSize(Size size) {
  size_ = size;
}

Ticks HeadlessScreen::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void HeadlessScreen::AdvanceClock(Ticks by) {
  {
    std::lock_guard lock(mutex_);
    now_ += by;
  }
  changed_.notify_all();
}

// Like a desktop, the screen keeps what it showed and takes only the damaged
// part of the new pixels, so that damage left out shows here as it would
// there.
Status HeadlessScreen::PresentWindow(ScreenWindowId id, const ScreenWindowState& state,
                                     const Surface& pixels, const Region& damage) {
  // While a refusal reason is set, every present fails with it and nothing kept changes, not even
  // the present count.
  if (refusal_) return Error{*refusal_};
  Shown& shown = windows_[id];
  shown.state = state;
  // When the size differs from the kept pixels, the new pixels replace them and all of them count
  // as damaged; otherwise only the damage, clipped to the bounds, is copied over what is kept.
  if (shown.pixels.GetSize() != pixels.GetSize()) {
    shown.pixels = pixels;
    shown.damage = Region(pixels.Bounds());
  } else {
    shown.damage = damage.Intersect(pixels.Bounds());
    Canvas(shown.pixels, {0, 0}, shown.damage).DrawSurface({0, 0}, pixels);
  }
  // A present shows the window again, even after HideWindow or MinimiseWindow.
  shown.visible = true;
  shown.minimised = false;
  // A window goes on top of the stacking only when it first presents; later presents keep its
  // place.
  if (std::find(stacking_.begin(), stacking_.end(), id) == stacking_.end()) {
    stacking_.push_back(id);
  }
  ++present_count_;
  return {};
}

void HeadlessScreen::RefusePresents(std::string reason) {
  refusal_ = std::move(reason);
}

void HeadlessScreen::AcceptPresents() {
  refusal_.reset();
}

void HeadlessScreen::MoveWindow(ScreenWindowId id, Point top_left) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  // Only the origin moves; the size stays the one last presented.
  Rect& bounds = it->second.state.bounds;
  bounds = Rect::At(top_left, bounds.GetSize());
}

void HeadlessScreen::HideWindow(ScreenWindowId id) {
  auto it = windows_.find(id);
  if (it != windows_.end()) it->second.visible = false;
}

void HeadlessScreen::MinimiseWindow(ScreenWindowId id) {
  auto it = windows_.find(id);
  if (it == windows_.end()) return;
  it->second.visible = false;
  it->second.minimised = true;
}

bool HeadlessScreen::IsMinimised(ScreenWindowId id) const {
  auto it = windows_.find(id);
  return it != windows_.end() && it->second.minimised;
}

void HeadlessScreen::DestroyWindow(ScreenWindowId id) {
  windows_.erase(id);
  stacking_.erase(std::remove(stacking_.begin(), stacking_.end(), id), stacking_.end());
}

void HeadlessScreen::RaiseWindow(ScreenWindowId id) {
  auto it = std::find(stacking_.begin(), stacking_.end(), id);
  // Raising moves the window to the end of the stacking, which Stacking treats as topmost within
  // its layer; an unknown window is ignored.
  if (it == stacking_.end()) return;
  stacking_.erase(it);
  stacking_.push_back(id);
}

void HeadlessScreen::SetCursor(std::shared_ptr<const Cursor> cursor) {
  cursor_ = std::move(cursor);
}

void HeadlessScreen::SetPointerCapture(PointerCapture capture) {
  capture_ = capture;
}

void HeadlessScreen::SetClipboardText(std::string_view utf8) {
  clipboard_ = std::string(utf8);
}

std::string HeadlessScreen::ClipboardText() const {
  return clipboard_;
}

std::optional<InputEvent> HeadlessScreen::PollInput() {
  std::lock_guard lock(mutex_);
  if (input_.empty()) return std::nullopt;
  InputEvent event = std::move(input_.front());
  input_.pop_front();
  return event;
}

void HeadlessScreen::WaitForInput(std::optional<Ticks> deadline) {
  std::unique_lock lock(mutex_);
  // With no deadline, only a wake or queued input ends the wait; with one, the clock must also
  // reach it, and only AdvanceClock moves the clock.
  changed_.wait(lock, [&] { return woken_ || !input_.empty() || (deadline && now_ >= *deadline); });
  // One wait uses up a wake, so a Wake called before WaitForInput makes just the next wait return
  // at once.
  woken_ = false;
}

void HeadlessScreen::Wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  changed_.notify_all();
}

void HeadlessScreen::Inject(InputKind what) {
  {
    std::lock_guard lock(mutex_);
    input_.push_back({now_, std::move(what)});
  }
  changed_.notify_all();
}

void HeadlessScreen::MovePointer(Point to) {
  {
    std::lock_guard lock(mutex_);
    pointer_ = to;
    input_.push_back({now_, PointerMoved{to}});
  }
  changed_.notify_all();
}

// The move that brings the pointer to a press or release is queued together
// with it, so that input from another thread cannot come between them.
void HeadlessScreen::InjectAt(Point at, InputKind what) {
  {
    std::lock_guard lock(mutex_);
    // Pressing where the pointer already is queues only the press; at a new point, a move and then
    // the press.
    if (at != pointer_) {
      pointer_ = at;
      input_.push_back({now_, PointerMoved{at}});
    }
    input_.push_back({now_, std::move(what)});
  }
  changed_.notify_all();
}

Point HeadlessScreen::PointerPosition() const {
  std::lock_guard lock(mutex_);
  return pointer_;
}

void HeadlessScreen::PressButton(Point at, MouseButton button) {
  InjectAt(at, ButtonPressed{button, at});
}

void HeadlessScreen::ReleaseButton(Point at, MouseButton button) {
  InjectAt(at, ButtonReleased{button, at});
}

void HeadlessScreen::Click(Point at, MouseButton button) {
  // The release is at the point the press just moved to, so it queues no second move.
  PressButton(at, button);
  ReleaseButton(at, button);
}

void HeadlessScreen::DoubleClick(Point at, MouseButton button) {
  Click(at, button);
  Click(at, button);
}

void HeadlessScreen::PressKey(Key key, Modifiers modifiers) {
  Inject(KeyPressed{key, modifiers});
}

void HeadlessScreen::ReleaseKey(Key key, Modifiers modifiers) {
  Inject(KeyReleased{key, modifiers});
}

void HeadlessScreen::TypeKey(Key key, Modifiers modifiers) {
  PressKey(key, modifiers);
  ReleaseKey(key, modifiers);
}

void HeadlessScreen::TypeText(std::string_view utf8) {
  Inject(TextEntered{std::string(utf8)});
}

void HeadlessScreen::RequestClose(ScreenWindowId id) {
  Inject(CloseRequested{id});
}

void HeadlessScreen::FocusDesktopWindow(ScreenWindowId id) {
  Inject(DesktopFocus{id});
}

void HeadlessScreen::MoveByDesktop(ScreenWindowId id, Point top_left) {
  auto it = windows_.find(id);
  // A move to an unknown window, or to the origin it already has, queues no WindowMoved event.
  if (it == windows_.end() || it->second.state.bounds.Origin() == top_left) return;
  MoveWindow(id, top_left);
  Inject(WindowMoved{id, top_left});
}

std::vector<ScreenWindowId> HeadlessScreen::Stacking() const {
  std::vector<ScreenWindowId> order;
  // Two passes over the stacking from bottom to top, first ordinary windows and then always-on-top
  // ones, leaving hidden windows out; for stacking A (on top), B the order is B, A.
  for (bool on_top : {false, true}) {
    for (ScreenWindowId id : stacking_) {
      const Shown& shown = windows_.at(id);
      if (shown.visible && shown.state.always_on_top == on_top) order.push_back(id);
    }
  }
  return order;
}

Surface HeadlessScreen::Screenshot() const {
  Surface screen(size_, kDesktopColour);
  for (ScreenWindowId id : Stacking()) {
    const Shown& shown = windows_.at(id);
    // A window's shape, when set, limits what shows of it; otherwise its whole pixel rectangle
    // shows.
    const Region seen = shown.state.shape.value_or(Region(shown.pixels.Bounds()));
    Canvas(screen, shown.state.bounds.Origin(), seen).DrawSurface({0, 0}, shown.pixels);
  }
  return screen;
}

Colour HeadlessScreen::PixelAt(Point p) const {
  // Walks from the topmost window down; the first whose pixels and shape cover the point gives the
  // colour, and the desktop colour shows where none does.
  for (auto order = Stacking(); !order.empty(); order.pop_back()) {
    const Shown& shown = windows_.at(order.back());
    const Point inside = p - shown.state.bounds.Origin();
    if (!shown.pixels.Bounds().Contains(inside)) continue;
    if (shown.state.shape && !shown.state.shape->Contains(inside)) continue;
    return shown.pixels.At(inside);
  }
  return kDesktopColour;
}

Status HeadlessScreen::SaveScreenshot(const std::filesystem::path& path) const {
  return WritePng(Screenshot(), path);
}

const Surface* HeadlessScreen::WindowPixels(ScreenWindowId id) const {
  auto it = windows_.find(id);
  // Hidden and minimised windows give null here, though their pixels are still kept.
  return it != windows_.end() && it->second.visible ? &it->second.pixels : nullptr;
}

Rect HeadlessScreen::WindowBounds(ScreenWindowId id) const {
  auto it = windows_.find(id);
  return it != windows_.end() && it->second.visible ? it->second.state.bounds : Rect{};
}

Region HeadlessScreen::LastDamage(ScreenWindowId id) const {
  auto it = windows_.find(id);
  // Unlike the queries above, this answers for hidden windows too.
  return it != windows_.end() ? it->second.damage : Region();
}

const ScreenWindowState* HeadlessScreen::ShownState(ScreenWindowId id) const {
  auto it = windows_.find(id);
  return it != windows_.end() && it->second.visible ? &it->second.state : nullptr;
}

}  // namespace evap::platform
