// The tab control's creation, its windows and its lifetime.
#include "ui/kinds/page_control.h"

#include "base/check.h"
#include "platform/wm/window_system.h"
#include "ui/kinds/page_control_scroll_button.h"

namespace evap::ui {

using platform::WindowId;

// The control's handler: hands everything to the component until detached.
class PageControl::Window final : public platform::WindowHandler {
 public:
  explicit Window(PageControl* owner) : owner_(owner) {}
  // After Detach, every callback below does nothing, so the handler can outlive its component.
  void Detach() { owner_ = nullptr; }

  void OnPaint(platform::Canvas& canvas) override {
    if (owner_ != nullptr) owner_->Paint(canvas);
  }
  void OnMouse(const platform::MouseEvent& event) override {
    if (owner_ != nullptr) owner_->Mouse(event);
  }
  void OnCaptureLost() override {
    if (owner_ != nullptr) owner_->CaptureLost();
  }
  void OnResized(platform::Size client) override {
    if (owner_ != nullptr) owner_->Resized(client);
  }
  void OnEnabledChanged(platform::Enablement state) override {
    if (owner_ != nullptr) owner_->EnabledChanged(state);
  }
  void OnDestroyed() override {
    // Reached only while attached, so the destructor and Recreate, which detach first, never
    // report the control as destroyed.
    if (owner_ != nullptr) owner_->ControlDestroyed();
  }

 private:
  PageControl* owner_;
};

std::unique_ptr<Component> CreatePageControl(const CreateParams& params) {
  Result<PageControlData> data = PageControlData::Decode(params.kind_data);
  // Refused kind data yields no component.
  if (!data.ok()) return nullptr;
  auto control = std::make_unique<PageControl>(params, std::move(data).value());
  // When MakeControl fails, the constructor returns early with no control, and this check turns
  // that into null.
  if (!control->Control()) return nullptr;
  return control;
}

// Steps: 1. every field applied; 2. the control and its scroll buttons made;
// 3. the stored current page selected with the check, without showing any
// page's components (the runtime has not placed them yet).
PageControl::PageControl(const CreateParams& params, PageControlData data) : params_(params) {
  // The decoded data now lives in the model; the kept params carry no kind bytes.
  params_.kind_data = {};
  // Step 1: the theme before slanted tabs, as they are stored.
  const std::uint32_t slanted = data.slanted_tabs;
  // Both values are read before data is moved into the model.
  const std::uint32_t stored_page = data.current_page;
  model_.data = std::move(data);
  // The pages are moved out of model_.data, which is left without them.
  model_.SetPages(std::move(model_.data.pages));
  model_.SetTheme(model_.data.theme);
  model_.SetSlanted(slanted);
  model_.ApplyFontAndImages();
  // Step 2: the control and its scroll buttons, laid out.
  if (!MakeControl(params.parent, params.rect)) return;
  MakeScrollButtons();
  model_.enabled = !params.disabled;
  model_.client = params.windows.ClientRect(control_).GetSize();
  model_.LayOut();
  PlaceScrollButtons();
  // Step 3: the stored page, selected with the check.
  creating_ = true;
  // Values that do not fit an int become -1; for example, 0xFFFFFFFF gives -1 and 3 gives 3.
  SelectPage(stored_page > 0x7FFFFFFF ? -1 : static_cast<int>(stored_page), Check::kSelectable);
  creating_ = false;
}

PageControl::~PageControl() {
  platform::WindowSystem& windows = params_.windows;
  // The handlers are detached before the control is destroyed, so that destruction calls neither
  // ControlDestroyed nor ScrollBy on this component.
  if (window_ != nullptr) window_->Detach();
  for (const WindowId button : {back_button_, forward_button_}) {
    if (PageScrollButton* handler = PageScrollButton::Find(windows, button)) handler->Detach();
  }
  // The tooltip, made on control_, goes before the control does.
  hint_.reset();
  windows.Destroy(control_);
}

bool PageControl::MakeControl(WindowId parent, platform::Rect rect) {
  platform::WindowSystem& windows = params_.windows;
  // The class is registered once per window system, by the first tab control made. A failed
  // registration is fatal.
  if (!windows.IsClassRegistered(kClassName)) {
    platform::WindowClass tabs;
    tabs.name = kClassName;
    tabs.style.redraw_on_resize = true;
    tabs.style.double_clicks = true;
    EVAP_CHECK(windows.RegisterClass(std::move(tabs)).ok());
  }
  platform::WindowParams window;
  window.class_name = kClassName;
  window.parent = parent;
  window.rect = rect;
  window.style.disabled = params_.disabled;
  window.style.tab_stop = params_.tab_stop;
  window.style.clip_siblings = true;
  window.style.clip_children = true;
  auto handler = std::make_unique<Window>(this);
  // The handler's address is kept before ownership passes to the window system, and window_ is set
  // only once creation has succeeded.
  Window* made_handler = handler.get();
  Result<WindowId> made = windows.Create(window, std::move(handler));
  if (!made.ok()) return false;
  control_ = *made;
  window_ = made_handler;
  // Each new control gets a new tooltip with empty text; in Recreate this replaces the old one.
  hint_ = std::make_unique<platform::Tooltip>(windows, control_, std::string());
  return true;
}

void PageControl::MakeScrollButtons() {
  platform::WindowSystem& windows = params_.windows;
  // 向左滚动子夹头 and 向右滚动子夹头.
  auto back = PageScrollButton::Create(windows, control_,
                                       "\xCF\xF2\xD7\xF3\xB9\xF6\xB6\xAF\xD7\xD3\xBC\xD0\xCD\xB7",
                                       [this] { ScrollBy(Scroll::kBack); });
  auto forward = PageScrollButton::Create(
      windows, control_, "\xCF\xF2\xD3\xD2\xB9\xF6\xB6\xAF\xD7\xD3\xBC\xD0\xCD\xB7",
      [this] { ScrollBy(Scroll::kForward); });
  // A button that could not be made keeps its previous id.
  if (back.ok()) back_button_ = *back;
  if (forward.ok()) forward_button_ = *forward;
}

WindowId PageControl::ScrollButton(Scroll which) const {
  return which == Scroll::kBack ? back_button_ : forward_button_;
}

bool PageControl::Alive() const {
  // The window system is asked, so a control destroyed elsewhere reads as not alive.
  return params_.windows.Exists(control_);
}

void PageControl::Recreate() {
  platform::WindowSystem& windows = params_.windows;
  const WindowId old = control_;
  Window* old_window = window_;
  // The new control takes the old one's parent and rectangle.
  if (!MakeControl(windows.Parent(old), windows.WindowRect(old))) {
    control_ = {};
    return;
  }
  // The old control's children (its scroll buttons and its pages'
  // components) move over; its destruction is no loss of the component.
  if (old_window != nullptr) old_window->Detach();
  windows.TakePlace(control_, old);
  // The layout is redone from the new control's client size.
  Refresh();
}

void PageControl::ControlDestroyed() {
  control_ = {};
  window_ = nullptr;
  // control_ and window_ are cleared first, so later calls see no control.
  params_.notifications.ComponentDestroyed(params_.window_id, params_.component_id);
}

void PageControl::Resized(platform::Size client) {
  model_.client = client;
  model_.LayOut();
  PlaceScrollButtons();
  params_.windows.Invalidate(control_);
}

void PageControl::EnabledChanged(platform::Enablement state) {
  model_.enabled = state == platform::Enablement::kEnabled;
  // The cached pictures are marked stale so the next paint rebuilds them for the new state.
  pictures_.MarkAllStale();
  params_.windows.Invalidate(control_);
}

void PageControl::Refresh() {
  pictures_.MarkAllStale();
  model_.client = params_.windows.ClientRect(control_).GetSize();
  model_.LayOut();
  PlaceScrollButtons();
  params_.windows.Invalidate(control_);
}

// Shown only while tabs are left over; each greyed when it cannot scroll.
void PageControl::PlaceScrollButtons() {
  platform::WindowSystem& windows = params_.windows;
  const TabLayout& layout = model_.layout;
  // Blank tab strip 1 hides the buttons even when the layout calls for them.
  const bool shown = layout.scroll_buttons && model_.data.blank_tab_strip != 1;
  const platform::Rect both = layout.scroll_buttons_rect;
  // Both buttons are squares of the strip's height, side by side. For example, a strip at left
  // 100, top 2 and height 16 puts back at (100, 2, 16, 16) and forward at (116, 2, 16, 16).
  const int size = both.Height();
  const ImageList& images =
      model_.scroll_images.Count() >= 2 ? model_.scroll_images : BuiltInScrollImages();
  const struct {
    WindowId button;
    platform::Rect rect;
    bool can_scroll;
    std::int32_t image;
  } buttons[] = {
      {back_button_, platform::Rect::Sized(both.left, both.top, size, size), layout.more_before, 0},
      {forward_button_, platform::Rect::Sized(both.left + size, both.top, size, size),
       layout.more_after, 1},
  };
  for (const auto& b : buttons) {
    if (!shown) {
      windows.Show(b.button, platform::Visibility::kHidden);
      continue;
    }
    windows.SetWindowRect(b.button, b.rect);
    // The greyed image sits two slots after the normal one: back uses 0 or 2, forward 1 or 3. When
    // it is null, the normal image is used.
    const platform::Surface* greyed = b.can_scroll ? nullptr : images.At(b.image + 2);
    if (PageScrollButton* handler = PageScrollButton::Find(windows, b.button)) {
      handler->SetImage(greyed != nullptr ? greyed : images.At(b.image));
    }
    windows.Show(b.button, platform::Visibility::kShown);
    // The pages' components are also children of the control, so the buttons are raised again on
    // every placement.
    windows.PlaceAtTop(b.button);
  }
}

void PageControl::Paint(platform::Canvas& canvas) {
  platform::Surface back(model_.client);
  // The whole model is painted into a surface of the client's size, then copied to the canvas at
  // (0, 0) in one step.
  PaintPageControl(model_, pictures_, back);
  canvas.DrawSurface({0, 0}, back);
}

}  // namespace evap::ui
