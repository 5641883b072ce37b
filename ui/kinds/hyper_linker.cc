/*
 * Creates hyperlink box components from their kind data and runs their control's lifetime and
 * properties. CreateHyperLinker decodes the data, constructs the box and builds its control, whose
 * LinkControl handler points back at the box. The box shares an OpeningRelay with the openings it
 * starts. Build, Recreate, ControlDestroyed and the destructor retarget or close the relay
 * whenever the control changes. Read and Write map kind indexes to the fields of HyperLinkerData,
 * then repaint or reframe the control.
 */
#include "ui/kinds/hyper_linker.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/check.h"
#include "ui/kinds/form_font.h"
#include "ui/kinds/hyper_linker_box.h"

namespace evap::ui {
namespace {

constexpr std::string_view kClassName = "HyperLinker";
// Border style writes are clamped to 0..5, so a write of 9 stores 5 (thin line) and a write of -2
// stores 0.
constexpr std::int32_t kHighestBorderStyle = 5;

// Kind property indexes.
enum Index : std::uint32_t {
  kCaption = 0,
  kLinkKind = 1,
  kEmailAddress = 2,
  kWebAddress = 3,
  kNormalColour = 4,
  kVisitedColour = 5,
  kHoverColour = 6,
  kBackgroundColour = 7,
  kBorderStyle = 8,
  kFont = 9,
};

// The class every box shares: double clicks reported (so the second press of
// one opens nothing), the whole box painted again when its size changes, no
// background (the box fills its own) and the hand pointer.
void RegisterLinkClass(platform::WindowSystem& windows,
                       std::shared_ptr<const platform::Cursor> hand_pointer) {
  // The class is registered once per window system and reused by later boxes, so its cursor is the
  // hand pointer of the first box that registered it.
  if (windows.IsClassRegistered(kClassName)) return;
  platform::WindowClass link_class;
  link_class.name = std::string(kClassName);
  link_class.style = {.redraw_on_resize = true, .double_clicks = true};
  link_class.cursor = std::move(hand_pointer);
  (void)windows.RegisterClass(std::move(link_class));
}

// 0 none, 1 sunken edge, 2 dialog frame, 3 static edge, 4 sunken edge and
// dialog frame, 5 thin line; any other stored value draws none.
platform::EdgeStyle EdgesOf(std::uint32_t border_style) {
  platform::EdgeStyle edges;
  // Style 4 sets two flags and each other style from 1 to 5 sets one. Any other stored value, for
  // example one decoded out of range, leaves all four false.
  edges.client_edge = border_style == 1 || border_style == 4;
  edges.dialog_frame = border_style == 2 || border_style == 4;
  edges.static_edge = border_style == 3;
  edges.border = border_style == 5;
  return edges;
}

// The bits are kept, so a stored 0xFFFFFFFF reads as -1 and a colour above 0x7FFFFFFF reads as a
// negative number.
std::int32_t AsInt32(std::uint32_t stored) {
  return static_cast<std::int32_t>(stored);
}

FormColour FormColourOf(platform::Colour colour) {
  return Rgb(colour.Red(), colour.Green(), colour.Blue());
}

}  // namespace

std::unique_ptr<Component> CreateHyperLinker(const CreateParams& params) {
  Result<HyperLinkerData> data = HyperLinkerData::Decode(params.kind_data);
  // Refused kind data gives no component, so the window fails to load.
  if (!data) return nullptr;
  auto box = std::make_unique<HyperLinkerBox>(params, std::move(*data));
  // If the control cannot be made, the box is dropped here and its destructor runs with no
  // control.
  if (!box->Build(params.parent, params.rect)) return nullptr;
  return box;
}

// font_ is built from data_ after the move, which works because data_ is declared before font_.
// Without services, shell_ and hand_pointer_ are null, and Press then fails at once.
HyperLinkerBox::HyperLinkerBox(const CreateParams& params, HyperLinkerData data)
    : windows_(params.windows),
      notifications_(params.notifications),
      shell_(params.services != nullptr ? params.services->shell : nullptr),
      hand_pointer_(params.services != nullptr ? params.services->hand_pointer : nullptr),
      window_id_(params.window_id),
      component_id_(params.component_id),
      disabled_(params.disabled),
      data_(std::move(data)),
      font_(FormFont(data_.font)),
      relay_(std::make_shared<OpeningRelay>(params.windows)) {}

HyperLinkerBox::~HyperLinkerBox() {
  // The handler is detached before Destroy, so destroying the control does not reach
  // ControlDestroyed and notify the runtime from a box that is being deleted.
  relay_->Close();
  if (windows_.Exists(control_)) {
    DetachHandler(control_);
    windows_.Destroy(control_);
  }
}

bool HyperLinkerBox::Build(platform::WindowId parent, const platform::Rect& rect) {
  Result<platform::WindowId> made = MakeControl(parent, rect);
  if (!made) return false;
  control_ = *made;
  // The relay is aimed at the new control, whose handler picks up OutcomesWaiting messages and
  // applies them.
  relay_->Retarget(control_);
  return true;
}

Result<platform::WindowId> HyperLinkerBox::MakeControl(platform::WindowId parent,
                                                       const platform::Rect& rect) {
  // Calling this each time is harmless, because registration returns early once the class exists.
  RegisterLinkClass(windows_, hand_pointer_);
  platform::WindowParams params;
  params.class_name = std::string(kClassName);
  params.text = data_.caption;
  params.parent = parent;
  params.rect = rect;
  // The control starts hidden; the runtime shows it later through Control().
  params.style = {.visible = false, .disabled = disabled_, .clip_siblings = true};
  params.edges = EdgesOf(data_.border_style);
  // The window system takes the handler, and the handler holds a plain pointer back to this box.
  Result<platform::WindowId> made = windows_.Create(params, std::make_unique<LinkControl>(this));
  if (!made) return made.error();
  // Also per window: the class may have been registered without a pointer.
  windows_.SetCursor(*made, hand_pointer_);
  return *made;
}

void HyperLinkerBox::DetachHandler(platform::WindowId control) {
  // The cast relies on every control passed here having been made by MakeControl with a
  // LinkControl. A control without a handler is skipped.
  if (auto* handler = static_cast<LinkControl*>(windows_.HandlerOf(control))) handler->Detach();
}

void HyperLinkerBox::Repaint() {
  windows_.Invalidate(control_);
}

void HyperLinkerBox::ControlDestroyed() {
  // The control was destroyed outside the box, for example with its parent: the relay is closed,
  // the id and hover state are cleared, and the runtime is told the component is gone.
  relay_->Close();
  control_ = {};
  hot_ = false;
  notifications_.ComponentDestroyed(window_id_, component_id_);
}

void HyperLinkerBox::Recreate() {
  const platform::WindowId old = control_;
  // Without a live control there is nothing to copy its parent and position from, so Recreate does
  // nothing.
  if (!windows_.Exists(old)) return;
  // Detached first, so that destroying or replacing the old control is not reported as the box's
  // destruction.
  DetachHandler(old);
  hot_ = false;  // the capture goes with the old control
  // The fresh control takes the old one's current parent and rect, so moves made since Build are
  // kept.
  Result<platform::WindowId> fresh = MakeControl(windows_.Parent(old), windows_.WindowRect(old));
  if (!fresh) {
    // On failure the box ends with no control, and the relay is aimed at nothing.
    windows_.Destroy(old);
    control_ = {};
    relay_->Retarget({});
    return;
  }
  windows_.TakePlace(*fresh, old);
  control_ = *fresh;
  relay_->Retarget(control_);
  // Outcomes announced to the old control are still waiting.
  ApplyOutcomes();
}

std::optional<PropertyType> HyperLinkerBox::TypeOf(std::uint32_t kind_index) const {
  switch (kind_index) {
    case kCaption:
    case kEmailAddress:
    case kWebAddress:
      return PropertyType::kText;
    case kLinkKind:
    case kNormalColour:
    case kVisitedColour:
    case kHoverColour:
    case kBackgroundColour:
    case kBorderStyle:
      return PropertyType::kInt32;
    case kFont:
      return PropertyType::kFont;
    default:
      return std::nullopt;
  }
}

PropertyValue HyperLinkerBox::Read(std::uint32_t kind_index) const {
  switch (kind_index) {
    case kCaption:
      return TextProperty{data_.caption};
    case kLinkKind:
      return AsInt32(data_.link_kind);
    case kEmailAddress:
      return TextProperty{data_.email_address};
    case kWebAddress:
      return TextProperty{data_.web_address};
    case kNormalColour:
      return AsInt32(data_.normal_colour);
    case kVisitedColour:
      return AsInt32(data_.visited_colour);
    case kHoverColour:
      // While no hover colour has been written, this reads the system's current selection colour
      // converted to a form colour, so the value follows the system setting.
      return AsInt32(data_.hover_colour.value_or(FormColourOf(windows_.Values().selection)));
    case kBackgroundColour:
      return AsInt32(data_.background_colour);
    case kBorderStyle:
      return AsInt32(data_.border_style);
    default:
      // Only kFont reaches here, because every other index TypeOf accepts has its own case.
      return FontProperty{data_.font};
  }
}

WriteOutcome HyperLinkerBox::Write(std::uint32_t kind_index, const PropertyValue& value) {
  const auto* text = std::get_if<TextProperty>(&value);
  const auto* number = std::get_if<std::int32_t>(&value);
  // The runtime hands each index a value of the type TypeOf gives it.
  EVAP_CHECK(TypeOf(kind_index).has_value() && *TypeOf(kind_index) == ui::TypeOf(value));
  // Keeps the bits of the signed value, so writing -1 stores 0xFFFFFFFF.
  const auto stored = [&] { return static_cast<std::uint32_t>(*number); };
  switch (kind_index) {
    case kCaption:
      data_.caption = text->gbk;
      windows_.SetText(control_, data_.caption);
      Repaint();
      break;
    case kLinkKind:
      // 0 shows and opens the e-mail address and 1 the web address; a write of 5 stores 1 and -3
      // stores 0.
      data_.link_kind = static_cast<std::uint32_t>(std::clamp(*number, 0, 1));
      Repaint();
      break;
    case kEmailAddress:
    case kWebAddress:
      (kind_index == kEmailAddress ? data_.email_address : data_.web_address) = text->gbk;
      // An address is drawn only while the caption is empty, so only then does changing it alter
      // what is on screen.
      if (data_.caption.empty()) Repaint();
      break;
    case kNormalColour:
      data_.normal_colour = stored();
      Repaint();
      break;
    case kVisitedColour:
      data_.visited_colour = stored();
      Repaint();
      break;
    case kHoverColour:
      // Once written, the hover colour is fixed and no longer follows the system selection colour.
      data_.hover_colour = stored();
      Repaint();
      break;
    case kBackgroundColour:
      data_.background_colour = stored();
      Repaint();
      break;
    case kBorderStyle:
      data_.border_style = static_cast<std::uint32_t>(std::clamp(*number, 0, kHighestBorderStyle));
      // The current frame is kept and only the edges change. No repaint is requested here.
      windows_.SetFrame(control_, windows_.Frame(control_), EdgesOf(data_.border_style));
      break;
    default:
      data_.font = std::get<FontProperty>(value).font;
      font_ = FormFont(data_.font);
      Repaint();
      break;
  }
  return WriteOutcome::kApplied;
}

}  // namespace evap::ui
