/*
 * Implements the label kind: a component that owns one control of its own class and paints it from
 * decoded label data. CreateLabel decodes the kind data, registers the class, constructs the Label
 * (which opens its font and decodes its picture up front) and makes the first control.
 * LabelHandler forwards painting and destruction from the window system to the Label until it is
 * detached. The Label keeps a plain pointer to the handler so it can detach it before it destroys
 * or replaces the control. Writes update the data, refresh the derived text, font or picture, and
 * invalidate the control.
 */
#include "ui/kinds/label.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/gfx/bmp.h"
#include "platform/wm/window_system.h"
#include "ui/kinds/form_font.h"
#include "ui/kinds/label_paint.h"
#include "ui/kinds/label_properties.h"

namespace evap::ui {
namespace {

constexpr const char* kLabelClass = "EvapLabel";

// A label paints every pixel of itself, so its class has no background; text
// that is centred or wrapped moves when the size changes.
[[nodiscard]] Status RegisterLabelClass(platform::WindowSystem& windows) {
  // An empty Status means success, so a class that already exists counts as registered.
  if (windows.IsClassRegistered(kLabelClass)) return {};
  platform::WindowClass label_class;
  label_class.name = kLabelClass;
  label_class.style.redraw_on_resize = true;
  return windows.RegisterClass(std::move(label_class));
}

// The picture as it is drawn; nothing when there is none or its bytes are no
// picture we can read (the label is then drawn without it).
std::optional<platform::Surface> DecodePicture(const std::vector<std::uint8_t>& bytes) {
  // Empty bytes mean no picture and are not passed to the decoder.
  if (bytes.empty()) return std::nullopt;
  Result<platform::Surface> picture = platform::DecodeBmp(bytes);
  if (!picture) return std::nullopt;
  return std::move(*picture);
}

class Label;

class LabelHandler final : public platform::WindowHandler {
 public:
  explicit LabelHandler(Label* label) : label_(label) {}
  // The label no longer hears of its control.
  void Detach() { label_ = nullptr; }

  void OnPaint(platform::Canvas& canvas) override;
  void OnDestroyed() override;

 private:
  Label* label_;
};

class Label final : public Component {
 public:
  // font_ and picture_ are derived from data_ after the move, which works because data_ is
  // declared before them.
  Label(const CreateParams& params, LabelData data)
      : windows_(params.windows),
        notifications_(params.notifications),
        window_id_(params.window_id),
        component_id_(params.component_id),
        parent_(params.parent),
        rect_(params.rect),
        disabled_(params.disabled),
        tab_stop_(params.tab_stop),
        data_(std::move(data)),
        font_(FormFont(data_.font)),
        picture_(DecodePicture(data_.picture)) {}

  ~Label() override {
    // Detached first, so destroying the control does not run ControlDestroyed and notify the
    // runtime from a label that is being deleted.
    if (handler_ != nullptr) handler_->Detach();
    windows_.Destroy(control_);
  }

  // Makes the first control; false when it cannot be made.
  bool MakeFirstControl() {
    // Uses the parent and rect given at creation.
    std::optional<platform::WindowId> made = MakeControl(parent_, rect_);
    if (!made) return false;
    control_ = *made;
    return true;
  }

  platform::WindowId Control() const override { return control_; }

  std::optional<PropertyType> TypeOf(std::uint32_t kind_index) const override {
    return LabelPropertyType(kind_index);
  }
  PropertyValue Read(std::uint32_t kind_index) const override {
    return ReadLabelProperty(data_, kind_index);
  }
  WriteOutcome Write(std::uint32_t kind_index, const PropertyValue& value) override;
  void Recreate() override;

  void Paint(platform::Canvas& canvas) const {
    const platform::Size size = windows_.ClientRect(control_).GetSize();
    // The picture is passed as null when there is none or its bytes could not be read.
    PaintLabel(canvas, size, data_, *font_, picture_ ? &*picture_ : nullptr);
  }

  void ControlDestroyed() {
    // The window system destroyed the control and, with it, the handler it owns, so both are
    // forgotten before the runtime is told.
    control_ = {};
    handler_ = nullptr;
    notifications_.ComponentDestroyed(window_id_, component_id_);
  }

 private:
  std::optional<platform::WindowId> MakeControl(platform::WindowId parent, platform::Rect rect);

  platform::WindowSystem& windows_;
  Notifications& notifications_;
  std::uint32_t window_id_;
  std::uint32_t component_id_;
  platform::WindowId parent_;
  platform::Rect rect_;
  bool disabled_;
  bool tab_stop_;

  LabelData data_;
  std::shared_ptr<const platform::Font> font_;
  std::optional<platform::Surface> picture_;

  platform::WindowId control_;
  LabelHandler* handler_ = nullptr;  // owned by the window system
};

void LabelHandler::OnPaint(platform::Canvas& canvas) {
  if (label_ != nullptr) label_->Paint(canvas);
}

void LabelHandler::OnDestroyed() {
  if (label_ != nullptr) label_->ControlDestroyed();
}

std::optional<platform::WindowId> Label::MakeControl(platform::WindowId parent,
                                                     platform::Rect rect) {
  platform::WindowParams params;
  params.class_name = kLabelClass;
  params.text = data_.text;
  params.parent = parent;
  params.rect = rect;
  params.style.disabled = disabled_;
  params.style.tab_stop = tab_stop_;
  auto handler = std::make_unique<LabelHandler>(this);
  // The pointer is taken before ownership moves to the window system. handler_ is set only when
  // Create succeeds.
  LabelHandler* const handler_seen = handler.get();
  Result<platform::WindowId> made = windows_.Create(std::move(params), std::move(handler));
  if (!made) return std::nullopt;
  handler_ = handler_seen;
  return *made;
}

WriteOutcome Label::Write(std::uint32_t kind_index, const PropertyValue& value) {
  // The data is updated first, so the text, font or picture below is derived from the new value.
  WriteLabelProperty(data_, kind_index, value);
  switch (kind_index) {
    case kLabelText:
      windows_.SetText(control_, data_.text);
      break;
    case kLabelFont:
      font_ = FormFont(data_.font);
      break;
    case kLabelPicture:
      picture_ = DecodePicture(data_.picture);
      break;
    default:
      break;
  }
  // Every write invalidates the control, including writes that have no derived value to refresh.
  windows_.Invalidate(control_);
  return WriteOutcome::kApplied;
}

void Label::Recreate() {
  const platform::WindowId old = control_;
  const bool old_exists = windows_.Exists(old);
  // The old control's destruction is no loss of the label.
  if (handler_ != nullptr) handler_->Detach();
  handler_ = nullptr;
  control_ = {};
  // When the old control no longer exists, the parent and rect given at creation are used instead,
  // so a label whose control was destroyed still gets a new one.
  std::optional<platform::WindowId> made = MakeControl(
      old_exists ? windows_.Parent(old) : parent_, old_exists ? windows_.WindowRect(old) : rect_);
  if (!made) {
    // On failure the label is left with no control and no handler.
    windows_.Destroy(old);
    return;
  }
  control_ = *made;
  windows_.TakePlace(control_, old);
}

}  // namespace

std::unique_ptr<Component> CreateLabel(const CreateParams& params) {
  Result<LabelData> data = LabelData::Decode(params.kind_data);
  if (!data) return nullptr;
  // A class that cannot be registered also refuses the component.
  if (!RegisterLabelClass(params.windows)) return nullptr;
  auto label = std::make_unique<Label>(params, std::move(*data));
  if (!label->MakeFirstControl()) return nullptr;
  return label;
}

}  // namespace evap::ui
