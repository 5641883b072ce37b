#pragma once

// Fake component kinds for tests of the runtime: one fake for every kind
// number of the form, each with a real control in the window system and a
// small set of properties, writing down what the runtime asks of it.
//
// Kind properties of every fake (property index - 8):
//   0 text (kText)   1 number (kInt32)   2 wide (kInt64)   3 flag (kBoolean)
//   4 bytes (kBinary)   5 font (kFont)   6 style (kInt32; writing it asks for
//   the control to be re-created)
// Writing the text of a fake EditBox, or re-creating it, raises its event 0
// (content changed).
//
// Trace lines: "attach <library>", "create <control id> <id>", "resolve <id>",
// "all created window", "complete <id>", "write <kind index>=<value> <id>",
// "recreate <id>", "end <library>"; the window's id is written "window".

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/wm/window_system.h"
#include "ui/kinds/component.h"
#include "ui/kinds/kind_table.h"

namespace evap::app::testing {

using Trace = std::vector<std::string>;

class FakeComponent;

// Where the fakes live: the registry of the fakes by ComponentId (the
// window's own unit under kWindowItself), the trace, and what a test wants
// them to do.
struct FakeWorld {
  explicit FakeWorld(Trace& trace_log) : trace(trace_log) {}

  FakeComponent* Find(std::uint32_t component_id) const;
  FakeComponent& Get(std::uint32_t component_id) const;  // must exist

  Trace& trace;
  std::map<std::uint32_t, FakeComponent*> live;
  std::vector<std::uint32_t> created;  // ComponentIds in creation order
  // Creation answers nothing for these ComponentIds.
  std::set<std::uint32_t> refused;
  // An EditBox raises its change event while the runtime resolves references.
  bool raise_while_loading = false;
  // The window puts the focus on this component when it is activated.
  std::optional<std::uint32_t> focus_on_activation;
  // This component takes the focus when told that loading is complete.
  std::optional<std::uint32_t> focus_on_complete;
  // The window asks to be closed once loading is complete.
  bool close_after_load = false;
  ui::StartState start_state = ui::StartState::kNormal;
  bool resizable_frame = false;
};

class FakeComponent final : public ui::Component {
 public:
  FakeComponent(FakeWorld& world, const ui::KindEntry& kind, const ui::CreateParams& params);
  ~FakeComponent() override;

  // ui::Component
  platform::WindowId Control() const override { return control_; }
  std::optional<ui::PropertyType> TypeOf(std::uint32_t kind_index) const override;
  ui::PropertyValue Read(std::uint32_t kind_index) const override;
  ui::WriteOutcome Write(std::uint32_t kind_index, const ui::PropertyValue& value) override;
  void Recreate() override;
  void OnResolveReferences(const ui::UnitDirectory& units) override;
  void OnAllComponentsCreated(const ui::UnitDirectory& units) override;
  void OnLoadComplete() override;
  std::optional<std::int32_t> CurrentPageNumber() const override;
  ui::StartState InitialState() const override { return world_.start_state; }
  bool HasResizableFrame() const override { return world_.resizable_frame; }

  // What the test sets or looks at.
  std::uint32_t Id() const { return params_.component_id; }
  std::uint32_t Kind() const { return kind_.number; }
  const ui::CreateParams& Params() const { return params_; }
  std::string Text() const;
  void SetText(std::string gbk) { values_[0] = ui::TextProperty{std::move(gbk)}; }  // typing
  void SetPage(std::int32_t page) { page_ = page; }
  std::vector<int> change_event_results;  // RaiseEvent's answers to the change events
  int recreations = 0;

  // Called by the control's handler.
  void ControlDestroyed();
  void ControlActivated();

 private:
  platform::WindowId MakeControl(platform::WindowId parent, platform::Rect rect,
                                 platform::Visibility visibility);
  void Log(const std::string& what) const;

  FakeWorld& world_;
  const ui::KindEntry& kind_;
  ui::CreateParams params_;
  platform::WindowId control_;
  class Handler;
  Handler* handler_ = nullptr;  // owned by the window system, detached before we go
  std::map<std::uint32_t, ui::PropertyValue> values_;
  std::int32_t page_ = 0;
};

// A library of fake kinds; `flags` overrides the state flags of every kind
// when given.
class FakeLibrary final : public ui::ComponentLibrary {
 public:
  FakeLibrary(std::string name, std::vector<std::uint32_t> kind_numbers, FakeWorld& world,
              std::optional<std::uint32_t> flags = std::nullopt);

  std::string_view Name() const override { return name_; }
  std::span<const ui::KindEntry> Kinds() const override { return kinds_; }
  std::unique_ptr<ui::Component> Create(const ui::KindEntry& kind,
                                        const ui::CreateParams& params) override;
  void Attach(ui::Notifications& notifications) override;
  void ProgramEnds() override;

  ui::Notifications* attached = nullptr;

 private:
  std::string name_;
  std::vector<ui::KindEntry> kinds_;
  FakeWorld& world_;
};

std::string Hex(std::uint32_t value);

}  // namespace evap::app::testing
