// ReadProperty and WriteProperty: properties by window id, ComponentId and
// index.  Indexes 0-7 are the runtime's, from the live control or the
// record; 8 and above the component's own.
#include "app/property_conversion.h"
#include "app/runtime.h"
#include "app/runtime_internal.h"
#include "app/runtime_texts.h"
#include "base/check.h"

namespace evap::app {
namespace {

// Keeps the low 32 bits as a signed number: 0xFFFFFFFF gives -1, and the high half is ignored.
std::int32_t Number(std::uint64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

void SetFlag(ui::Unit& unit, std::uint32_t flag, bool on) {
  unit.flags = on ? (unit.flags | flag) : (unit.flags & ~flag);
}

// Left, top, width or height: the record takes the value, and the control,
// if any, keeps its other three.
void WriteGeometry(platform::WindowSystem& windows, ui::Unit& unit, platform::WindowId control,
                   std::uint32_t property, std::int32_t number) {
  EVAP_CHECK(property <= kHeightProperty);
  // Relies on left, top, width and height being properties 0 to 3 in that order, which the check
  // above bounds.
  std::int32_t* const fields[] = {&unit.left, &unit.top, &unit.width, &unit.height};
  *fields[property] = number;
  if (!control) return;
  const platform::Rect now = windows.WindowRect(control);
  // The control's present rectangle supplies the other three: writing width 80 to a control at
  // (10, 20) sized 50 by 30 gives Sized(10, 20, 80, 30).
  int values[] = {now.left, now.top, now.Width(), now.Height()};
  values[property] = number;
  windows.SetWindowRect(control, platform::Rect::Sized(values[0], values[1], values[2], values[3]));
}

}  // namespace

// Steps 1 and 2 of both services: the window must be loaded and hold the
// component.
std::optional<std::size_t> Runtime::FindPropertyUnit(LoadedWindow*& window, std::uint32_t window_id,
                                                     std::uint32_t component_id) {
  window = LiveWindow(window_id);
  if (window == nullptr) {
    // Where Process::Exit returns, the empty answer still makes both services stop without
    // touching the window.
    ReportRuntimeError(kPropertyWindowNotLoaded, 0);
    return std::nullopt;
  }
  const std::optional<std::size_t> index = window->IndexOf(component_id);
  if (!index) ReportRuntimeError(kPropertyComponentNotFound, 0);
  return index;
}

std::uint64_t Runtime::ReadProperty(std::uint32_t window_id, std::uint32_t component_id,
                                    std::uint32_t index, std::int32_t part) {
  // Marks a call in progress, so components retired meanwhile are released only after it.
  Busy busy(*this);
  LoadedWindow* window = nullptr;
  const std::optional<std::size_t> unit = FindPropertyUnit(window, window_id, component_id);
  if (!unit) return 0;
  // The rest are shifted so that own property 0 is index kFirstKindProperty; index
  // kFirstKindProperty + 2 reads own property 2.
  if (index < kFirstKindProperty) return ReadCommonProperty(*window, *unit, index);
  const std::uint32_t kind_index = index - kFirstKindProperty;
  ui::Component* component = KindPropertyTarget(*window, *unit, kind_index);
  if (component == nullptr) return 0;
  const ui::PropertyValue value = component->Read(kind_index);
  // The component must answer with the type it declares for that index.
  EVAP_CHECK(ui::TypeOf(value) == component->TypeOf(kind_index));
  // `part` matters only for fonts.
  return ProgramValueOf(value, part, *this);
}

void Runtime::WriteProperty(std::uint32_t window_id, std::uint32_t component_id,
                            std::uint32_t index, std::int32_t part, std::uint64_t value) {
  Busy busy(*this);
  LoadedWindow* window = nullptr;
  const std::optional<std::size_t> unit = FindPropertyUnit(window, window_id, component_id);
  if (!unit) return;
  if (index < kFirstKindProperty) {
    WriteCommonProperty(*window, *unit, index, value);
    return;
  }
  const std::uint32_t kind_index = index - kFirstKindProperty;
  ui::Component* component = KindPropertyTarget(*window, *unit, kind_index);
  if (component == nullptr) return;
  // KindPropertyTarget has already refused an index with no type.
  const ui::PropertyType type = *component->TypeOf(kind_index);
  // One member of a font changes the font the component has now.
  const ui::PropertyValue converted =
      type == ui::PropertyType::kFont && IsFontMember(part)
          ? WithFontMember(std::get<ui::FontProperty>(component->Read(kind_index)), part, value)
          : PropertyValueOf(type, value);
  // The component may raise events here whose handlers change anything, so
  // nothing found before is used after this call.
  if (component->Write(kind_index, converted) == ui::WriteOutcome::kRecreateControl) {
    // Looked up again by ids, not by pointer, since Write may have ended the window or the
    // component.
    RecreateControl(window_id, component_id);
  }
}

// The component whose own property `kind_index` is asked for, or null after
// reporting why there is none.
ui::Component* Runtime::KindPropertyTarget(LoadedWindow& window, std::size_t index,
                                           std::uint32_t kind_index) {
  ui::Component* component = window.LiveComponent(index);
  if (component == nullptr) {
    ReportRuntimeError(kControlNotLoaded, 0);
    return nullptr;
  }
  // An index the component gives no type for is not one of its properties.
  if (!component->TypeOf(kind_index)) {
    ReportRuntimeError(kNoSuchProperty, 0);
    return nullptr;
  }
  return component;
}

void Runtime::RecreateControl(std::uint32_t window_id, std::uint32_t component_id) {
  // Handles what the write queued first, so a control destroyed by it is seen before the lookup.
  windows_.ProcessPendingMessages();
  LoadedWindow* window = LiveWindow(window_id);
  const std::optional<std::size_t> index =
      window != nullptr ? window->IndexOf(component_id) : std::nullopt;
  ui::Component* component = index ? window->LiveComponent(*index) : nullptr;
  if (component == nullptr) return;  // its control is gone meanwhile
  // The suppression count stays raised through Recreate and the messages it queues, and is lowered
  // only after both.
  ++suppression_;
  recreating_ = true;
  component->Recreate();
  recreating_ = false;
  windows_.ProcessPendingMessages();
  --suppression_;
}

std::uint64_t Runtime::ReadCommonProperty(LoadedWindow& window, std::size_t index,
                                          std::uint32_t property) {
  const ui::Unit& unit = window.Records()[index].unit;
  const platform::WindowId control = window.LiveControl(index);
  // A live control's rectangle answers; without one, the record's stored geometry does.
  const platform::Rect rect =
      control ? windows_.WindowRect(control)
              : platform::Rect::Sized(unit.left, unit.top, unit.width, unit.height);
  switch (property) {
    case kLeftProperty:
      // Geometry goes through ProgramValueOf and so is zero-extended like any 32-bit number.
      return ProgramValueOf(std::int32_t{rect.left}, kWholeValue, *this);
    case kTopProperty:
      return ProgramValueOf(std::int32_t{rect.top}, kWholeValue, *this);
    case kWidthProperty:
      return ProgramValueOf(rect.Width(), kWholeValue, *this);
    case kHeightProperty:
      return ProgramValueOf(rect.Height(), kWholeValue, *this);
    case kTagProperty:
      // An empty tag answers 0, not an address.
      return ProgramValueOf(ui::TextProperty{unit.tag}, kWholeValue, *this);
    case kVisibleProperty:
      return control ? windows_.IsVisible(control) : unit.Visible();
    case kDisabledProperty:
      // The record stores disabled while the control reports enabled, hence the negation.
      return control ? !windows_.IsEnabled(control) : unit.Disabled();
    default:
      // The one remaining common index is the pointer property; its data come back as a fresh byte
      // array.
      return ProgramValueOf(ui::BinaryProperty{unit.pointer_data}, kWholeValue, *this);
  }
}

void Runtime::WriteCommonProperty(LoadedWindow& window, std::size_t index, std::uint32_t property,
                                  std::uint64_t value) {
  ui::Unit& unit = window.Records()[index].unit;
  const platform::WindowId control = window.LiveControl(index);
  switch (property) {
    case kTagProperty:
      // The record keeps its own copy; the block at `value` is not taken over.
      unit.tag = TextAt(value);
      break;
    case kVisibleProperty: {
      // Any non-zero low 32 bits turn it on.
      const bool visible = Number(value) != 0;
      // The record's flag changes too, so a read with no control answers the new state.
      SetFlag(unit, ui::kUnitVisible, visible);
      if (control) {
        windows_.Show(control,
                      visible ? platform::Visibility::kShown : platform::Visibility::kHidden);
      }
      break;
    }
    case kDisabledProperty: {
      const bool disabled = Number(value) != 0;
      SetFlag(unit, ui::kUnitDisabled, disabled);
      if (control) {
        windows_.Enable(
            control, disabled ? platform::Enablement::kDisabled : platform::Enablement::kEnabled);
      }
      break;
    }
    case kPointerProperty:
      unit.pointer_data = ByteArrayAt(value);
      break;
    default:
      // Left, top, width and height.
      WriteGeometry(windows_, unit, control, property, Number(value));
      break;
  }
}

}  // namespace evap::app
