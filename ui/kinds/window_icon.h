#pragma once

// The icon a form's window shows in its title bar and taskbar button: the
// picture of its icon field, or the application icon when the field is
// empty.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/gfx/icon.h"
#include "ui/kinds/kind_services.h"

namespace evap::ui {

// The icon of the icon field `bytes` (an .ico file, every image of it).  An
// empty field gives the application icon of `services`; so does a field that
// cannot be read as an icon, so that a bad picture never leaves the window
// without one.  Null when there is no icon at all.
std::shared_ptr<const platform::Icon> IconOfIconField(std::span<const std::uint8_t> bytes,
                                                      const KindServices* services);

}  // namespace evap::ui
