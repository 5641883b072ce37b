/*
 * Builds the picture button from its kind data and keeps its child control in step with the
 * button's type, selection, pictures and transparent colour. CreatePicBtn decodes the data and
 * constructs PicBtnComponent, which registers the window class on first use and creates the
 * control with a Handler that forwards paint, mouse, enablement, capture and destruction to the
 * component until it is detached. Each change that can alter what is on show ends in
 * RebuildShapeAndRepaint, which sets the window shape from the look and paints at once. Read and
 * Write map kind indexes 0 to 6 onto fields and setters.
 */
#include "ui/kinds/pic_btn.h"

#include <algorithm>
#include <utility>

#include "ui/kinds/pic_btn_component.h"

namespace evap::ui {
namespace {

// Registered once per window system and shared by every picture button control.
constexpr const char* kPicBtnClass = "PicBtn";

// Kind property indexes (property index - 8).
constexpr std::uint32_t kButtonTypeIndex = 0;
constexpr std::uint32_t kSelectedIndex = 1;
constexpr std::uint32_t kFirstPictureIndex = 2;  // normal, hot, pressed, disabled
constexpr std::uint32_t kLastPictureIndex = 5;
constexpr std::uint32_t kTransparentColourIndex = 6;

// Maps the picture indexes 2 to 5 onto PictureSlot: index 4 gives 4 - 2 = 2, kPressed.
PictureSlot SlotOf(std::uint32_t kind_index) {
  return static_cast<PictureSlot>(kind_index - kFirstPictureIndex);
}

}  // namespace

std::unique_ptr<Component> CreatePicBtn(const CreateParams& params) {
  Result<PicBtnData> data = PicBtnData::Decode(params.kind_data);
  if (!data.ok()) return nullptr;
  auto button = std::make_unique<PicBtnComponent>(params, *data);
  // A failed MakeControl leaves Control() none, so this check keeps a button without a control
  // from being returned.
  if (!params.windows.Exists(button->Control())) return nullptr;
  return button;
}

// Owned by the window system; its back pointer is cleared by Detach when the component goes or
// replaces its control, and every callback does nothing after that.
class PicBtnComponent::Handler final : public platform::WindowHandler {
 public:
  explicit Handler(PicBtnComponent* button) : button_(button) {}
  void Detach() { button_ = nullptr; }

  void OnPaint(platform::Canvas& canvas) override {
    if (button_ != nullptr) button_->Paint(canvas);
  }
  void OnMouse(const platform::MouseEvent& event) override {
    if (button_ != nullptr) button_->Mouse(event);
  }
  void OnEnabledChanged(platform::Enablement state) override {
    (void)state;
    if (button_ != nullptr) button_->EnabledChanged();
  }
  void OnCaptureLost() override {
    if (button_ != nullptr) button_->CaptureLost();
  }
  void OnDestroyed() override {
    if (button_ != nullptr) button_->ControlDestroyed();
  }

 private:
  PicBtnComponent* button_;
};

// Only the stored value 1 counts as a toggle or as selected; button_type_ keeps the stored value
// unclamped until a write. look_ decodes the pictures before the control exists, so the first
// shape already has them.
PicBtnComponent::PicBtnComponent(const CreateParams& params, const PicBtnData& data)
    : windows_(params.windows),
      notifications_(params.notifications),
      window_id_(params.window_id),
      component_id_(params.component_id),
      tab_stop_(params.tab_stop),
      button_type_(data.button_type),
      toggle_(data.button_type == 1),
      selected_(data.selected == 1),
      look_(data) {
  std::optional<platform::WindowId> made = MakeControl(params.parent, params.rect);
  if (!made) return;
  control_ = *made;
  // Disabled before the first shape and paint, so they already use the disabled picture.
  if (params.disabled) windows_.Enable(control_, platform::Enablement::kDisabled);
  // A toggle button stored as selected starts pressed.
  state_ = RestingState();
  RebuildShapeAndRepaint();
}

PicBtnComponent::~PicBtnComponent() {
  // Detaching first keeps the control's destruction from reaching this half-destroyed component
  // through ControlDestroyed.
  if (handler_ != nullptr) handler_->Detach();
  windows_.Destroy(control_);
}

std::optional<platform::WindowId> PicBtnComponent::MakeControl(platform::WindowId parent,
                                                               const platform::Rect& rect) {
  // A failed registration means no control at all.
  if (!windows_.IsClassRegistered(kPicBtnClass)) {
    platform::WindowClass button_class;
    button_class.name = kPicBtnClass;
    button_class.style.double_clicks = true;  // no background: the paint covers everything
    if (!windows_.RegisterClass(std::move(button_class)).ok()) return std::nullopt;
  }
  platform::WindowParams window;
  window.class_name = kPicBtnClass;
  window.parent = parent;
  window.rect = rect;
  window.style.tab_stop = tab_stop_;
  window.style.clip_siblings = true;
  // The raw pointer is taken before the unique_ptr moves into the window system; handler_ is set
  // only once Create succeeds.
  auto handler = std::make_unique<Handler>(this);
  Handler* handler_made = handler.get();
  Result<platform::WindowId> made = windows_.Create(window, std::move(handler));
  if (!made.ok()) return std::nullopt;
  handler_ = handler_made;
  return *made;
}

void PicBtnComponent::Recreate() {
  const platform::WindowId old = control_;
  Handler* old_handler = handler_;
  // Nothing to rebuild once the control has gone.
  if (!windows_.Exists(old)) return;
  // The old control goes without a word: its handler no longer knows us.
  if (old_handler != nullptr) old_handler->Detach();
  handler_ = nullptr;
  control_ = {};
  std::optional<platform::WindowId> made =
      MakeControl(windows_.Parent(old), windows_.WindowRect(old));
  // On failure the old control is destroyed anyway, leaving Control() none; its handler is already
  // detached, so no ComponentDestroyed notice follows.
  if (!made) {
    windows_.Destroy(old);
    return;
  }
  control_ = *made;
  windows_.TakePlace(control_, old);
  // A press or a hover belonged to the old control.
  state_ = RestingState();
  RebuildShapeAndRepaint();
}

// Reached when the window system destroys the control; clearing control_ and handler_ keeps the
// destructor and later calls off the gone window before the runtime is told.
void PicBtnComponent::ControlDestroyed() {
  control_ = {};
  handler_ = nullptr;
  notifications_.ComponentDestroyed(window_id_, component_id_);
}

// Asked each time instead of stored, so enabling or disabling from anywhere shows in the next
// shape and paint.
platform::Enablement PicBtnComponent::Enabled() const {
  return windows_.IsEnabled(control_) ? platform::Enablement::kEnabled
                                      : platform::Enablement::kDisabled;
}

// A push button always rests normal; a toggle button rests pressed only while selected.
ButtonState PicBtnComponent::RestingState() const {
  return toggle_ && selected_ ? ButtonState::kPressed : ButtonState::kNormal;
}

void PicBtnComponent::SetVisualState(ButtonState state) {
  if (state == state_) return;
  state_ = state;
  RebuildShapeAndRepaint();
}

// The shape follows the picture on show; the whole button is painted again at
// once, so a press shows before a handler runs.
void PicBtnComponent::RebuildShapeAndRepaint() {
  if (!windows_.Exists(control_)) return;
  // A null shape from the look means the full rectangle.
  windows_.SetShape(control_, look_.Shape(state_, Enabled()));
  windows_.Invalidate(control_);
  // Update paints synchronously, which is what lets a press show before the click handler runs.
  windows_.Update(control_);
}

void PicBtnComponent::Paint(platform::Canvas& canvas) {
  look_.Paint(canvas, windows_.ClientRect(control_), state_, Enabled());
}

void PicBtnComponent::EnabledChanged() {
  RebuildShapeAndRepaint();
}

// --- Properties ---------------------------------------------------------------------

std::optional<PropertyType> PicBtnComponent::TypeOf(std::uint32_t kind_index) const {
  // Indexes past 6 have no type.
  if (kind_index == kButtonTypeIndex || kind_index == kTransparentColourIndex) {
    return PropertyType::kInt32;
  }
  if (kind_index == kSelectedIndex) return PropertyType::kBoolean;
  if (kind_index >= kFirstPictureIndex && kind_index <= kLastPictureIndex) {
    return PropertyType::kBinary;
  }
  return std::nullopt;
}

PropertyValue PicBtnComponent::Read(std::uint32_t kind_index) const {
  if (kind_index == kButtonTypeIndex) return static_cast<std::int32_t>(button_type_);
  if (kind_index == kSelectedIndex) return selected_;
  if (kind_index == kTransparentColourIndex) {
    return static_cast<std::int32_t>(look_.TransparentColour());
  }
  // Pictures read back exactly as stored, including bytes that failed to decode.
  return BinaryProperty{look_.StoredPicture(SlotOf(kind_index))};
}

WriteOutcome PicBtnComponent::Write(std::uint32_t kind_index, const PropertyValue& value) {
  if (kind_index == kButtonTypeIndex) {
    // std::get throws std::bad_variant_access when the value holds another alternative, so the
    // value must have the type TypeOf gives for this index.
    SetButtonType(std::get<std::int32_t>(value));
  } else if (kind_index == kSelectedIndex) {
    SetSelected(std::get<bool>(value));
  } else if (kind_index == kTransparentColourIndex) {
    SetTransparentColour(static_cast<FormColour>(std::get<std::int32_t>(value)));
  } else {
    SetPicture(SlotOf(kind_index), std::get<BinaryProperty>(value).bytes);
  }
  // Every property is shown on the live control; none asks for Recreate.
  return WriteOutcome::kApplied;
}

// A button that changes its type shows at once what the new type shows at
// rest; a press or hover in progress ends.
void PicBtnComponent::SetButtonType(std::int32_t value) {
  // Clamped before storing, so 5 reads back as 1 and -3 as 0; an unchanged toggle flag ends here.
  button_type_ = static_cast<std::uint32_t>(std::clamp(value, 0, 1));
  const bool toggle = button_type_ == 1;
  if (toggle == toggle_) return;
  toggle_ = toggle;
  // Lets go of a capture a push-button press was holding, so it does not carry over into the new
  // type.
  ReleaseOwnCapture();
  SetVisualState(RestingState());
}

// No click event: only the user's release raises one.
void PicBtnComponent::SetSelected(bool selected) {
  selected_ = selected;
  // On a push button the value is only stored; it shows once the type becomes a toggle.
  if (toggle_) SetVisualState(RestingState());
}

void PicBtnComponent::SetPicture(PictureSlot slot, std::span<const std::uint8_t> bytes) {
  look_.SetPicture(slot, bytes);
  // Repaints only when the replaced slot could be on show: a new hot picture on a resting enabled
  // button changes nothing visible, while a new normal picture always may.
  if (PicBtnLook::CouldBeOnShow(slot, state_, Enabled())) RebuildShapeAndRepaint();
}

void PicBtnComponent::SetTransparentColour(FormColour colour) {
  // The same colour again rebuilds nothing.
  if (colour == look_.TransparentColour()) return;
  look_.SetTransparentColour(colour);
  RebuildShapeAndRepaint();
}

}  // namespace evap::ui
