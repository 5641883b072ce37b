/*
 * Fakes each own a real control of a shared window class, keep written property values in a map
 * and append lines to the trace held by FakeWorld. FakeWorld indexes the live fakes by
 * ComponentId. FakeLibrary turns kind numbers into KindEntry records and creates a fake for each
 * request, except for ids the test refuses. A Handler owned by the window system forwards
 * destruction and activation of a control to its fake. The destructor and Recreate detach that
 * handler before the control goes, so later callbacks reach nothing.
 */
#include "tests/app/fake_kinds.h"

#include "base/check.h"
#include "ui/form/kind_data.h"
#include "ui/form/load_error.h"

namespace evap::app::testing {
namespace {

// One class name serves every fake control, whatever its kind.
constexpr const char* kFakeClass = "FakeKind";
constexpr std::uint32_t kTextIndex = 0;
// Matches entry 6 of the type table in TypeOf: writing this index asks the runtime to re-create
// the control.
constexpr std::uint32_t kRecreatingIndex = 6;

}  // namespace

std::string Hex(std::uint32_t value) {
  return ui::Hex32(value);
}

// Uses find rather than operator[], so asking for an unknown id adds no null entry to live.
FakeComponent* FakeWorld::Find(std::uint32_t component_id) const {
  const auto found = live.find(component_id);
  return found != live.end() ? found->second : nullptr;
}

// Unlike Find, an absent id aborts through EVAP_CHECK instead of returning null.
FakeComponent& FakeWorld::Get(std::uint32_t component_id) const {
  FakeComponent* component = Find(component_id);
  EVAP_CHECK(component != nullptr);
  return *component;
}

// Holds a raw pointer to its fake; once Detach clears it, both callbacks do nothing.
class FakeComponent::Handler final : public platform::WindowHandler {
 public:
  explicit Handler(FakeComponent* component) : component_(component) {}
  void Detach() { component_ = nullptr; }

  void OnDestroyed() override {
    if (component_ != nullptr) component_->ControlDestroyed();
  }
  void OnActivation(platform::Activation state) override {
    // Only a change to kActive is forwarded; deactivation is ignored.
    if (component_ != nullptr && state == platform::Activation::kActive) {
      component_->ControlActivated();
    }
  }

 private:
  FakeComponent* component_;
};

FakeComponent::FakeComponent(FakeWorld& world, const ui::KindEntry& kind,
                             const ui::CreateParams& params)
    : world_(world), kind_(kind), params_(params) {
  platform::WindowSystem& windows = params_.windows;
  // Only the first fake registers the class; a failed registration aborts.
  if (!windows.IsClassRegistered(kFakeClass)) {
    platform::WindowClass fake_class;
    fake_class.name = kFakeClass;
    EVAP_CHECK(windows.RegisterClass(fake_class).ok());
  }
  // Every control starts hidden; the fake itself never shows it.
  control_ = MakeControl(params_.parent, params_.rect, platform::Visibility::kHidden);
  if (params_.disabled) windows.Enable(control_, platform::Enablement::kDisabled);
  // A later fake with the same id replaces this entry; the destructor's check then leaves that
  // newer entry in place.
  world_.live[Id()] = this;
  world_.created.push_back(Id());
  Log("create " + std::to_string(params_.control_id));
}

FakeComponent::~FakeComponent() {
  // Detaching first means any OnDestroyed that the destruction raises cannot call back into this
  // fake while it is being torn down.
  if (handler_ != nullptr) handler_->Detach();
  params_.windows.Destroy(control_);
  // Erases only its own entry, so a replacement registered under the same id survives.
  if (world_.Find(Id()) == this) world_.live.erase(Id());
}

platform::WindowId FakeComponent::MakeControl(platform::WindowId parent, platform::Rect rect,
                                              platform::Visibility visibility) {
  platform::WindowParams params;
  params.class_name = kFakeClass;
  params.parent = parent;
  params.rect = rect;
  params.style.visible = visibility == platform::Visibility::kShown;
  params.style.tab_stop = params_.tab_stop;
  auto handler = std::make_unique<Handler>(this);
  // handler_ is set before ownership moves into the window system, which keeps the Handler alive.
  handler_ = handler.get();
  Result<platform::WindowId> made = params_.windows.Create(params, std::move(handler));
  EVAP_CHECK(made.ok());
  return *made;
}

void FakeComponent::Log(const std::string& what) const {
  // The window's own unit is written as "window"; any other unit is written as Hex of its id.
  world_.trace.push_back(what + " " + (Id() == ui::kWindowItself ? "window" : Hex(Id())));
}

std::optional<ui::PropertyType> FakeComponent::TypeOf(std::uint32_t kind_index) const {
  using ui::PropertyType;
  // Indexed by kind index, so index 6 reads as kInt32, like index 1.
  constexpr PropertyType kTypes[] = {
      PropertyType::kText,   PropertyType::kInt32, PropertyType::kInt64, PropertyType::kBoolean,
      PropertyType::kBinary, PropertyType::kFont,  PropertyType::kInt32};
  // Indices 7 and above have no property.
  if (kind_index >= std::size(kTypes)) return std::nullopt;
  return kTypes[kind_index];
}

ui::PropertyValue FakeComponent::Read(std::uint32_t kind_index) const {
  const auto found = values_.find(kind_index);
  if (found != values_.end()) return found->second;
  // A property never written reads as its type's zero value, for example false for index 3 or an
  // empty text for index 0.
  switch (*TypeOf(kind_index)) {
    case ui::PropertyType::kInt32:
      return std::int32_t{0};
    case ui::PropertyType::kInt64:
      return std::int64_t{0};
    case ui::PropertyType::kBoolean:
      return false;
    case ui::PropertyType::kText:
      return ui::TextProperty{};
    case ui::PropertyType::kBinary:
      return ui::BinaryProperty{};
    case ui::PropertyType::kFont:
      return ui::FontProperty{};
  }
  return {};
}

std::string FakeComponent::Text() const {
  return std::get<ui::TextProperty>(Read(kTextIndex)).gbk;
}

ui::WriteOutcome FakeComponent::Write(std::uint32_t kind_index, const ui::PropertyValue& value) {
  // The value is stored before the change event is raised, so a handler reading it during
  // RaiseEvent sees the new value.
  values_[kind_index] = value;
  // Only text and int32 values are spelled out; writing true to index 3 logs "write 3=? <id>".
  std::string shown = "?";
  if (const auto* text = std::get_if<ui::TextProperty>(&value)) shown = text->gbk;
  if (const auto* number = std::get_if<std::int32_t>(&value)) shown = std::to_string(*number);
  Log("write " + std::to_string(kind_index) + "=" + shown);
  // Only a text write to an EditBox raises event 0; RaiseEvent's answer is kept for the test.
  if (kind_index == kTextIndex && Kind() == ui::kEditBoxKind) {
    ui::EventRecord changed{.window_id = params_.window_id, .component_id = Id(), .event = 0};
    change_event_results.push_back(params_.notifications.RaiseEvent(changed));
  }
  return kind_index == kRecreatingIndex ? ui::WriteOutcome::kRecreateControl
                                        : ui::WriteOutcome::kApplied;
}

void FakeComponent::Recreate() {
  platform::WindowSystem& windows = params_.windows;
  const platform::WindowId old = control_;
  // Saved now because MakeControl overwrites handler_ with the new control's handler.
  Handler* old_handler = handler_;
  const platform::Visibility visibility =
      windows.IsVisible(old) ? platform::Visibility::kShown : platform::Visibility::kHidden;
  // The new control copies the old one's parent, rectangle and visibility.
  control_ = MakeControl(windows.Parent(old), windows.WindowRect(old), visibility);
  // Stacked directly below the old control, so it takes the old control's place among its siblings
  // once the old one is destroyed.
  windows.PlaceBelow(control_, old);
  // Children are moved before Destroy so they are not destroyed along with the old control.
  for (const platform::WindowId child : windows.Children(old))
    windows.SetParent(child, control_);
  // Without this, the old control's destruction would run ControlDestroyed, clearing control_ and
  // handler_ (which now belong to the new control) and reporting the component as destroyed.
  old_handler->Detach();
  windows.Destroy(old);
  ++recreations;
  Log("recreate");
  // A new edit control reports its text as a change.
  if (Kind() == ui::kEditBoxKind) {
    ui::EventRecord changed{.window_id = params_.window_id, .component_id = Id(), .event = 0};
    change_event_results.push_back(params_.notifications.RaiseEvent(changed));
  }
}

void FakeComponent::OnResolveReferences(const ui::UnitDirectory& units) {
  (void)units;
  Log("resolve");
  // Raises the change event during loading only when the test sets raise_while_loading.
  if (world_.raise_while_loading && Kind() == ui::kEditBoxKind) {
    ui::EventRecord changed{.window_id = params_.window_id, .component_id = Id(), .event = 0};
    change_event_results.push_back(params_.notifications.RaiseEvent(changed));
  }
}

void FakeComponent::OnAllComponentsCreated(const ui::UnitDirectory& units) {
  (void)units;
  Log("all created");
}

void FakeComponent::OnLoadComplete() {
  Log("complete");
  // The focus target is matched by id; SetFocus's result is ignored.
  if (world_.focus_on_complete == Id()) (void)params_.windows.SetFocus(control_);
  // Only the window's own unit posts a close.
  if (Id() == ui::kWindowItself && world_.close_after_load) params_.windows.PostClose(control_);
}

std::optional<std::int32_t> FakeComponent::CurrentPageNumber() const {
  // Only container kinds report a page, 0 until SetPage changes it.
  if (kind_.container != ui::Container::kYes) return std::nullopt;
  return page_;
}

void FakeComponent::ControlDestroyed() {
  // The control is already gone, so both are cleared before the runtime is told.
  control_ = {};
  handler_ = nullptr;
  params_.notifications.ComponentDestroyed(params_.window_id, Id());
}

void FakeComponent::ControlActivated() {
  if (!world_.focus_on_activation) return;
  // An id with no live fake is ignored silently.
  if (FakeComponent* target = world_.Find(*world_.focus_on_activation)) {
    (void)params_.windows.SetFocus(target->Control());
  }
}

FakeLibrary::FakeLibrary(std::string name, std::vector<std::uint32_t> kind_numbers,
                         FakeWorld& world, std::optional<std::uint32_t> flags)
    : name_(std::move(name)), world_(world) {
  for (const std::uint32_t number : kind_numbers) {
    ui::KindEntry entry;
    entry.number = number;
    entry.name = ui::KindName(number);
    // Without flags, each kind gets kHasControl.
    entry.state_flags = flags.value_or(ui::kHasControl);
    // Only the page control kind is a container, and only the EditBox kind can hold the focus.
    entry.container = number == ui::kPageControlKind ? ui::Container::kYes : ui::Container::kNo;
    entry.focus = number == ui::kEditBoxKind ? ui::Focus::kCanHold : ui::Focus::kNever;
    kinds_.push_back(entry);
  }
}

std::unique_ptr<ui::Component> FakeLibrary::Create(const ui::KindEntry& kind,
                                                   const ui::CreateParams& params) {
  // Refused ids get null in place of a component, which lets tests make the window's creation
  // fail.
  if (world_.refused.contains(params.component_id)) return nullptr;
  return std::make_unique<FakeComponent>(world_, kind, params);
}

void FakeLibrary::Attach(ui::Notifications& notifications) {
  // Keeps the pointer until ProgramEnds clears it.
  attached = &notifications;
  world_.trace.push_back("attach " + name_);
}

void FakeLibrary::ProgramEnds() {
  attached = nullptr;
  world_.trace.push_back("end " + name_);
}

}  // namespace evap::app::testing
