// Arbitrary kind data into every component kind's create, on the headless
// screen.  The first byte chooses the kind (window, EditBox, Label,
// HyperLinker, PicBtn, PageControl), the rest is its kind data.  What is
// created is shown, told the load notices, and has every property read and
// written twice (its own value back, then another one), re-created when it
// asks, painted and destroyed.  Nothing may crash or read outside its bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "base/result.h"

#include "platform/backend/headless_screen.h"
#include "platform/wm/window_system.h"
#include "ui/kinds/component_libraries.h"
#include "ui/kinds/edit_box.h"
#include "ui/kinds/hyper_linker.h"
#include "ui/kinds/label.h"
#include "ui/kinds/page_control.h"
#include "ui/kinds/pic_btn.h"
#include "ui/kinds/window.h"

namespace {

using namespace evap;

constexpr std::uint32_t kWindowId = 0x52010001;
constexpr std::uint32_t kComponentId = 0x16010042;
// Kind indexes beyond the largest any kind has.
constexpr std::uint32_t kIndexesToTry = 96;

void Require(bool condition) {
  if (!condition) std::abort();
}

class QuietNotifications final : public ui::Notifications {
 public:
  int RaiseEvent(ui::EventRecord& record) override {
    (void)record;
    return 0;
  }
  void ComponentDestroyed(std::uint32_t, std::uint32_t) override {}
  void ShowCurrentPage(std::uint32_t, std::uint32_t) override {}
};

// The parent window (unit 0) and the component under test (unit 1).
class TwoUnits final : public ui::UnitDirectory {
 public:
  TwoUnits(platform::WindowId parent, platform::WindowId control)
      : parent_(parent), control_(control) {}
  std::uint32_t FormWindowId() const override { return kWindowId; }
  std::size_t UnitCount() const override { return 2; }
  ui::UnitInfo UnitAt(std::size_t index) const override {
    ui::UnitInfo info;
    info.table_index = index;
    info.component_id = index == 0 ? 0x06010000 : kComponentId;
    info.name = index == 0 ? "window" : "unit";
    info.control = index == 0 ? parent_ : control_;
    info.visible_flag = true;
    info.tab_stop = index == 1;
    info.tab_order = 1;
    info.kind_can_focus = index == 1;
    return info;
  }
  std::optional<std::size_t> FindByName(std::string_view gbk) const override {
    if (gbk == "window") return 0;
    if (gbk == "unit") return 1;
    return std::nullopt;
  }
  std::optional<std::size_t> FindById(std::uint32_t component_id) const override {
    if (component_id == kComponentId) return 1;
    return std::nullopt;
  }

 private:
  platform::WindowId parent_;
  platform::WindowId control_;
};

struct Desk {
  Desk() {
    platform::WindowClass parent_class;
    parent_class.name = "FuzzParent";
    parent_class.background = platform::Colour::Rgb(255, 255, 255);
    Require(windows.RegisterClass(parent_class).ok());
    platform::WindowParams params;
    params.class_name = parent_class.name;
    params.rect = platform::Rect::Sized(0, 0, 420, 374);
    params.style.visible = true;
    params.frame.kind = platform::FrameKind::kNone;
    Result<platform::WindowId> made = windows.Create(params);
    Require(made.ok());
    parent = *made;
    windows.Activate(parent);
    windows.ProcessPendingMessages();
  }
  QuietNotifications notifications;
  ui::KindServices services;  // no shell: every opening fails
  platform::HeadlessScreen screen;
  platform::WindowSystem windows{screen};
  platform::WindowId parent;
};

Desk& TheDesk() {
  static Desk* desk = new Desk();  // lives as long as the process
  return *desk;
}

// Another value of the same type than `value`.
ui::PropertyValue Other(const ui::PropertyValue& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number == 0 ? 1 : 0;
  if (const auto* wide = std::get_if<std::int64_t>(&value)) return *wide == 0 ? 1 : 0;
  if (const auto* flag = std::get_if<bool>(&value)) return !*flag;
  if (const auto* text = std::get_if<ui::TextProperty>(&value)) {
    return ui::TextProperty{text->gbk + "A\xD6\xD0"};
  }
  if (std::holds_alternative<ui::BinaryProperty>(value)) return ui::BinaryProperty{};
  return ui::FontProperty{};
}

void Apply(ui::Component& component, std::uint32_t index, const ui::PropertyValue& value) {
  if (component.Write(index, value) == ui::WriteOutcome::kRecreateControl) component.Recreate();
}

void Exercise(Desk& desk, ui::Component& component) {
  const platform::WindowId control = component.Control();
  if (desk.windows.Exists(control)) desk.windows.Show(control, platform::Visibility::kShown);
  const TwoUnits units(desk.parent, control);
  component.OnResolveReferences(units);
  component.OnAllComponentsCreated(units);
  component.OnLoadComplete();
  desk.windows.ProcessPendingMessages();
  for (std::uint32_t index = 0; index < kIndexesToTry; ++index) {
    if (!component.TypeOf(index)) continue;
    const ui::PropertyValue value = component.Read(index);
    Apply(component, index, value);
    Apply(component, index, Other(value));
    if (!desk.windows.Exists(component.Control())) return;  // re-creation failed
  }
  desk.windows.ProcessPendingMessages();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static constexpr ui::KindEntry kKinds[] = {ui::kWindowEntry, ui::kEditBoxEntry,
                                             ui::kLabelEntry,  ui::kHyperLinkerEntry,
                                             ui::kPicBtnEntry, ui::kPageControlEntry};
  const ui::KindEntry& kind = kKinds[data[0] % 6];
  const bool window = kind.number == ui::kWindowEntry.number;
  Desk& desk = TheDesk();
  // The kind data in a buffer of its own size, so that reading past it is
  // caught.
  const std::unique_ptr<std::uint8_t[]> bytes = std::make_unique<std::uint8_t[]>(size - 1);
  std::copy(data + 1, data + size, bytes.get());
  ui::CreateParams params{
      .kind_data = std::span<const std::uint8_t>(bytes.get(), size - 1),
      .parent = window ? platform::WindowId() : desk.parent,
      .rect =
          window ? platform::Rect::Sized(50, 50, 420, 374) : platform::Rect::Sized(8, 8, 272, 60),
      .window_id = kWindowId,
      .component_id = window ? ui::kWindowItself : kComponentId,
      .control_id = window ? 0 : 100,
      .windows = desk.windows,
      .notifications = desk.notifications,
  };
  params.services = &desk.services;
  std::unique_ptr<ui::Component> component = kind.create(params);
  if (component) Exercise(desk, *component);
  component.reset();
  desk.windows.ProcessPendingMessages();
  return 0;
}
