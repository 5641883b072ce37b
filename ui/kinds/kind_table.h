#pragma once

// The kind table: how the runtime finds a component kind by the kind number a
// unit stores, and what it knows about the kind besides its operations.
//
// Kinds come in component libraries.  The program lists its libraries in its
// descriptor; at start-up the runtime hands each one its notification entry
// and at the end tells each one that the program ends.  A kind number is
// found by asking the libraries in that order.
//
//     std::unique_ptr<Component> CreateLabel(const CreateParams& params);
//     inline constexpr KindEntry kLabelEntry{
//         .number = 0x0001000A, .name = "Label", .state_flags = kHasControl,
//         .container = Container::kNo, .focus = Focus::kNever, .create = &CreateLabel};

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "ui/kinds/component.h"
#include "ui/kinds/notifications.h"

namespace evap::ui {

// Bits of KindEntry::state_flags.  An event counts only from a unit whose
// kind has one of the two.
inline constexpr std::uint32_t kHandlesEvents = 0x04;
inline constexpr std::uint32_t kHasControl = 0x40;  // every kind with a control

enum class Container { kNo, kYes };  // holds pages of components (its child list)
enum class Focus { kNever, kCanHold };

// Creates the component of a unit, its control hidden; nothing when the kind
// data is refused (a version above the kind's highest, bytes ending inside a
// field) or the control cannot be made.  Then the window fails to load.
using CreateComponent = std::unique_ptr<Component> (*)(const CreateParams& params);

struct KindEntry {
  std::uint32_t number = 0;  // e.g. 0x00010005
  std::string_view name;     // e.g. "EditBox"
  std::uint32_t state_flags = 0;
  Container container = Container::kNo;
  Focus focus = Focus::kNever;
  CreateComponent create = nullptr;
};

class ComponentLibrary {
 public:
  virtual ~ComponentLibrary() = default;

  virtual std::string_view Name() const = 0;
  // The kinds this library supplies; the span stays valid as long as the
  // library.
  virtual std::span<const KindEntry> Kinds() const = 0;
  // Creates a component of `kind`, one of Kinds(): what kind.create does.
  virtual std::unique_ptr<Component> Create(const KindEntry& kind, const CreateParams& params) = 0;
  // Start-up: the runtime's notification entry, valid until ProgramEnds.
  virtual void Attach(Notifications& notifications) = 0;
  // Shutdown: the program ends; the notification entry is no longer valid.
  virtual void ProgramEnds() = 0;
};

struct FoundKind {
  ComponentLibrary* library = nullptr;
  const KindEntry* entry = nullptr;
};

// The kind `number` in the first library that has it; nothing when none has.
inline std::optional<FoundKind> FindKind(std::span<ComponentLibrary* const> libraries,
                                         std::uint32_t number) {
  for (ComponentLibrary* library : libraries) {
    for (const KindEntry& entry : library->Kinds()) {
      if (entry.number == number) return FoundKind{library, &entry};
    }
  }
  return std::nullopt;
}

}  // namespace evap::ui
