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

// The icon of the icon field `bytes` (an .ico file).  An empty field gives
// the application icon of `services`.  A field this program cannot read as
// an icon also gives the application icon, so the window never goes without
// one because of a bad picture.  Null when there is no icon at all.
std::shared_ptr<const platform::Icon> IconOfIconField(std::span<const std::uint8_t> bytes,
                                                      const KindServices* services);

}  // namespace evap::ui
