/*
 * Decodes the window's icon field, falling back to the shared application icon.
 */
#include "ui/kinds/window_icon.h"

#include "platform/gfx/icon_file.h"

namespace evap::ui {

std::shared_ptr<const platform::Icon> IconOfIconField(std::span<const std::uint8_t> bytes,
                                                      const KindServices* services) {
  if (!bytes.empty()) {
    // A file that decodes to no images counts as unreadable and falls through to the fallback.
    if (Result<platform::Icon> icon = platform::DecodeIcon(bytes); icon && !icon->IsEmpty()) {
      return std::make_shared<const platform::Icon>(std::move(icon).value());
    }
  }
  if (services == nullptr || services->application_icon == nullptr ||
      services->application_icon->IsEmpty()) {
    return nullptr;
  }
  return services->application_icon;
}

}  // namespace evap::ui
