#pragma once

// KindServices: what the component kinds need from the program besides the
// window system and the notification entry: the desktop shell (the link line
// opens its address with it), the application icon (a window without an icon
// of its own shows it) and the hand pointer (over the link line).
//
// The program makes one in main() from the embedded resources and the real
// shell; tests make one with a recording shell.  Each component library is
// given the services when it is made and hands them to every create.
//
//     auto shell = std::make_shared<platform::RecordingShell>();
//     KindServices services{.shell = shell, .application_icon = icon,
//                           .hand_pointer = pointer};
//     auto core = MakeCoreComponentLibrary(services);

#include <memory>

#include "platform/gfx/cursor.h"
#include "platform/gfx/icon.h"
#include "platform/shell/shell.h"

namespace evap::ui {

struct KindServices {
  // Null: nothing can be opened (every opening fails).  Shared, because an
  // opening runs on a worker that nobody waits for: the worker holds the
  // shell until it is done, even when the program has ended meanwhile.
  std::shared_ptr<platform::Shell> shell;
  // Null or empty: windows without an icon of their own show none.
  std::shared_ptr<const platform::Icon> application_icon;
  // Null: the arrow.
  std::shared_ptr<const platform::Cursor> hand_pointer;
};

}  // namespace evap::ui
