#include "ui/kinds/window.h"

#include "platform/gfx/bmp.h"
#include "platform/gfx/colour.h"
#include "platform/gfx/picture_placement.h"
#include "ui/kinds/window_frame.h"
#include "ui/kinds/window_icon.h"

namespace evap::ui {
namespace {

constexpr const char* kFormWindowClass = "EvapFormWindow";

// The window paints all of its client area itself, and all of it again
// when its size changes (a picture may be centred or stretched).
[[nodiscard]] bool RegisterFormWindowClass(platform::WindowSystem& windows) {
  if (windows.IsClassRegistered(kFormWindowClass)) return true;
  platform::WindowClass window_class;
  window_class.name = kFormWindowClass;
  window_class.style.redraw_on_resize = true;
  return windows.RegisterClass(window_class).ok();
}

platform::PicturePlacement PlacementFor(std::uint32_t picture_mode) {
  switch (picture_mode) {
    case 0:
      return platform::PicturePlacement::kTopLeft;
    case 2:
      return platform::PicturePlacement::kCentred;
    case 3:
      return platform::PicturePlacement::kStretched;
    default:
      return platform::PicturePlacement::kTiled;
  }
}

}  // namespace

class FormWindow::Handler final : public platform::WindowHandler {
 public:
  explicit Handler(FormWindow* window) : window_(window) {}
  void Detach() { window_ = nullptr; }

  void OnPaint(platform::Canvas& canvas) override {
    if (window_ != nullptr) window_->Paint(canvas);
  }
  void OnMouse(const platform::MouseEvent& event) override {
    if (window_ != nullptr) window_->Mouse(event);
  }
  void OnCaptureLost() override {
    if (window_ != nullptr) window_->drag_.reset();
  }
  platform::KeyResult PreTranslateKey(platform::WindowId target,
                                      const platform::KeyEvent& key) override {
    (void)target;
    return window_ != nullptr ? window_->PreTranslateKey(key) : platform::KeyResult::kNotHandled;
  }
  void OnActivation(platform::Activation state) override {
    if (window_ != nullptr && state == platform::Activation::kInactive) window_->RememberFocus();
  }
  void OnFocusGained(platform::WindowId previous) override {
    (void)previous;
    if (window_ != nullptr) window_->GiveBackFocus();
  }
  void OnDestroyed() override {
    if (window_ != nullptr) window_->ControlDestroyed();
  }

 private:
  FormWindow* window_;
};

std::unique_ptr<FormWindow> FormWindow::Create(const CreateParams& params) {
  Result<WindowData> data = WindowData::Decode(params.kind_data);
  if (!data) return nullptr;
  if (!RegisterFormWindowClass(params.windows)) return nullptr;
  const platform::Rect place = StartPlace(*data, params.rect, params.windows.Values().screen_size);
  auto window = std::make_unique<FormWindow>(Key{}, params, std::move(data).value());
  if (!window->MakeControl(place)) return nullptr;
  return window;
}

FormWindow::FormWindow(Key key, const CreateParams& params, WindowData data)
    : windows_(params.windows),
      notifications_(params.notifications),
      services_(params.services),
      window_id_(params.window_id),
      disabled_(params.disabled),
      data_(std::move(data)) {
  (void)key;
}

bool FormWindow::MakeControl(const platform::Rect& place) {
  platform::WindowParams params;
  params.class_name = kFormWindowClass;
  params.text = data_.title;
  params.rect = place;
  params.style.disabled = disabled_;
  params.frame = FrameFor(data_);
  params.edges = EdgesFor(data_);
  auto handler = std::make_unique<Handler>(this);
  Handler* made_handler = handler.get();
  Result<platform::WindowId> made = windows_.Create(params, std::move(handler));
  if (!made) return false;
  control_ = *made;
  handler_ = made_handler;
  // The stored width and height are the outer size, frame and title bar
  // included, whatever the frame makes of them.
  if (windows_.WindowRect(control_).GetSize() != place.GetSize()) {
    windows_.SetWindowRect(control_, place);
  }
  ApplyIcon();
  ApplyPicture();
  return true;
}

FormWindow::~FormWindow() {
  if (handler_ != nullptr) handler_->Detach();
  windows_.Destroy(control_);
}

void FormWindow::ApplyFrame() {
  windows_.SetFrame(control_, FrameFor(data_), EdgesFor(data_));
}

void FormWindow::ApplyIcon() {
  windows_.SetIcon(control_, IconOfIconField(data_.icon, services_));
}

// A picture that cannot be read leaves the background plain.
void FormWindow::ApplyPicture() {
  picture_ = platform::Surface();
  if (!data_.background_picture.empty()) {
    if (Result<platform::Surface> decoded = platform::DecodeBmp(data_.background_picture)) {
      picture_ = std::move(decoded).value();
    }
  }
  windows_.Invalidate(control_);
}

// The background colour under everything, the picture above it.  The
// components are separate windows composed above the client area, so
// nothing here paints over them.
void FormWindow::Paint(platform::Canvas& canvas) const {
  const platform::Colour background = data_.background_colour == platform::kFormButtonFace
                                          ? windows_.Values().button_face
                                          : platform::ColourFromForm(data_.background_colour);
  canvas.FillRegion(canvas.Clip(), background);
  if (!picture_.IsEmpty()) {
    platform::DrawPicture(canvas, picture_, windows_.ClientRect(control_),
                          PlacementFor(data_.picture_mode));
  }
}

// With "drag by the client area" on, the left button held on the window's
// own background moves the window with the pointer.
void FormWindow::Mouse(const platform::MouseEvent& event) {
  using platform::MouseAction;
  const platform::Point on_screen = windows_.ClientToScreen(control_, event.position);
  if (event.action == MouseAction::kPress && event.button == platform::MouseButton::kLeft &&
      data_.drag_by_client_area == 1) {
    drag_ = Drag{on_screen - windows_.ScreenRect(control_).Origin()};
    windows_.SetCapture(control_);
  } else if (event.action == MouseAction::kMove && drag_) {
    const platform::Rect now = windows_.ScreenRect(control_);
    windows_.SetWindowRect(control_, platform::Rect::At(on_screen - drag_->grab, now.GetSize()));
  } else if (event.action == MouseAction::kRelease && drag_) {
    drag_.reset();
    if (windows_.Capture() == control_) windows_.ReleaseCapture();
  }
}

// The window's final destruction: its components have gone already.
void FormWindow::ControlDestroyed() {
  control_ = {};
  handler_ = nullptr;
  units_ = nullptr;
  notifications_.ComponentDestroyed(window_id_, kWindowItself);
}

// Every property applies to the live window, so building it anew comes down
// to showing every property again on the same window.
void FormWindow::Recreate() {
  if (!windows_.Exists(control_)) return;
  windows_.SetText(control_, data_.title);
  ApplyFrame();
  ApplyIcon();
  ApplyPicture();
}

StartState FormWindow::InitialState() const {
  return StartStateFor(data_);
}

bool FormWindow::HasResizableFrame() const {
  return HasResizableBorder(data_);
}

std::unique_ptr<Component> CreateWindow(const CreateParams& params) {
  return FormWindow::Create(params);
}

}  // namespace evap::ui
