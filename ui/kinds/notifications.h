#pragma once

// Notifications: the runtime's notification entry, the only way a component
// reaches the runtime.  Every component gets it at creation (CreateParams);
// every component library gets it at start-up.  All calls belong to the
// user-interface thread.

#include <cstdint>

#include "ui/kinds/event_record.h"

namespace evap::ui {

class Notifications {
 public:
  virtual ~Notifications() = default;

  // Runs the handler bound to the event, synchronously, and answers 1; 0 when
  // the event is dropped (while a window is being built, a control
  // re-created, after a fatal error, during shutdown) or has no handler.
  // The handler may do anything, including destroying the raising
  // component's control: a component re-checks its own state after the call.
  // An event of a window or component the runtime does not know is a fatal
  // runtime error.
  virtual int RaiseEvent(EventRecord& record) = 0;

  // The component's control has been destroyed (called from the control's
  // destruction, not from the component's destructor).  For a component the
  // runtime forgets it: it is released later, never during this call.  For
  // the window itself (component_id kWindowItself) this is the window's final
  // destruction: the runtime puts the window's records back to the stored
  // design and, once no window is left, ends the message loop.
  virtual void ComponentDestroyed(std::uint32_t window_id, std::uint32_t component_id) = 0;

  // A container has changed its current page: the runtime shows the
  // components of that page, hides the others and gives the focus to the
  // first one that can take it.
  virtual void ShowCurrentPage(std::uint32_t window_id, std::uint32_t component_id) = 0;
};

}  // namespace evap::ui
