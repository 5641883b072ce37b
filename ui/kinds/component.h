#pragma once

// Component: one created unit of a loaded window (the window itself, a label,
// an edit box, ...), as the runtime sees it.  Every kind implements it; the
// runtime never looks inside.
//
// Ownership.  The runtime owns each component (std::unique_ptr) from its
// creation until its window is released; the window system owns the
// component's control (its window and that window's handler).  So:
//   - The runtime reaches the control only through Control(), a WindowId it
//     checks with the window system before use; the component may change it
//     (Recreate).
//   - A component's destructor destroys its control if it still exists, and
//     first detaches the control's handler from the component, so that the
//     control's destruction neither calls back into the dying component nor
//     reports ComponentDestroyed.
//   - When the control is destroyed by anything else (its window closed, its
//     parent destroyed), the component reports ComponentDestroyed from the
//     control's OnDestroyed.  The runtime never releases a component during a
//     call into it or from it, so the component may go on using itself
//     until that call returns; after it, the component is no longer asked for
//     anything.
//   - A component keeps no pointer to another component.  It refers to other
//     units by ComponentId or WindowId, through its UnitDirectory.
//
// The window itself is a component too (record 0, kind `window`): it makes
// a top-level window with no owner, places it by its start position, owns
// its keyboard handling (Tab, Esc) and where the focus goes when it is
// activated.  Its control's destruction (closing it) is reported as
// ComponentDestroyed(window_id, kWindowItself), after its children's.
//
// Every call happens on the user-interface thread.  Any call may raise events
// (RaiseEvent), whose handlers may in turn read and write properties of this
// or other components.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gfx/geometry.h"
#include "platform/wm/window_id.h"
#include "ui/kinds/kind_services.h"
#include "ui/kinds/notifications.h"
#include "ui/kinds/property_value.h"
#include "ui/kinds/unit_directory.h"

namespace evap::platform {
class WindowSystem;
}

namespace evap::ui {

// What a kind's create operation gets.  For the window itself, `parent` is
// none (a top-level window with no owner), `rect` is the stored place and
// outer size on the screen and `component_id` is kWindowItself; for a
// component, `parent` is the window's control and `rect` is the stored
// rectangle in its parent's client area.  The runtime moves each component
// under its own parent afterwards.
struct CreateParams {
  std::span<const std::uint8_t> kind_data;  // empty: the kind's defaults
  bool disabled = false;                    // create the control disabled
  bool tab_stop = false;                    // create the control as a tab stop
  platform::WindowId parent;
  platform::Rect rect;
  std::uint32_t window_id = 0;     // e.g. 0x52010001
  std::uint32_t component_id = 0;  // e.g. 0x16010015; kWindowItself for the window
  // 100, 110, 120, ... in creation order: the last record of the window gets
  // 100.  The window itself has none (0).
  std::int32_t control_id = 0;
  platform::WindowSystem& windows;
  // For RaiseEvent, ComponentDestroyed and ShowCurrentPage; outlives every
  // component.
  Notifications& notifications;
  // The shell, the application icon and the hand pointer; set by the
  // component library that creates the component, never null then, and
  // outliving every component.
  const KindServices* services = nullptr;
};

// How a top-level window starts when the program's mode asks for it.
enum class StartState { kNormal, kMinimised, kMaximised };

class Component {
 public:
  virtual ~Component() = default;

  // The control now.  The control is created hidden: the runtime shows it.
  virtual platform::WindowId Control() const = 0;

  // --- Properties by the kind's own index (property index - 8) -------------
  // The type of a property, or nothing when the kind has no such index.
  virtual std::optional<PropertyType> TypeOf(std::uint32_t kind_index) const = 0;
  // The value now (an edit box's text as the user typed it); its type is
  // TypeOf(kind_index).  Only asked for indexes TypeOf knows.
  virtual PropertyValue Read(std::uint32_t kind_index) const = 0;
  // Applies `value` (already of the type TypeOf gives) and answers whether the
  // control must be built anew to show it.  An edit box raises its change
  // event here.  Only asked for indexes TypeOf knows.
  virtual WriteOutcome Write(std::uint32_t kind_index, const PropertyValue& value) = 0;
  // Builds the control anew from the current properties, in the old one's
  // place (parent, rectangle, stacking, visibility, enabled state, children
  // moved over), and destroys the old one without reporting
  // ComponentDestroyed.  Events raised meanwhile are dropped.  When the new
  // control cannot be made, Control() finds nothing afterwards.
  virtual void Recreate() = 0;

  // --- Load notices (LoadWindow), in this order ----------------------------------
  // Every unit of the window exists: resolve references to other units by
  // name.  Sent to every unit, the window last.
  virtual void OnResolveReferences(const UnitDirectory& units) { (void)units; }
  // The window only: all its components exist, each under its parent.
  virtual void OnAllComponentsCreated(const UnitDirectory& units) { (void)units; }
  // The window is shown and its load events have run.  Sent to every unit,
  // the window last.
  virtual void OnLoadComplete() {}

  // --- Containers (kinds with pages) -------------------------------------------------
  // The number of the page on show, counting only pages that own a segment
  // of the child list (0 for the first); negative or nothing when no page is
  // on show.  Nothing for kinds that are no containers.
  virtual std::optional<std::int32_t> CurrentPageNumber() const { return std::nullopt; }

  // --- Top-level windows (the window kind) -------------------------------------------
  virtual StartState InitialState() const { return StartState::kNormal; }
  virtual bool HasResizableFrame() const { return false; }
};

}  // namespace evap::ui
