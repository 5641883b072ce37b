#include "ui/kinds/window_icon.h"

namespace evap::ui {

// Reading .ico files is not available yet: every field, empty or not, gives
// the application icon until it is.
std::shared_ptr<const platform::Icon> IconOfIconField(std::span<const std::uint8_t> bytes,
                                                      const KindServices* services) {
  (void)bytes;
  if (services == nullptr || services->application_icon == nullptr ||
      services->application_icon->IsEmpty()) {
    return nullptr;
  }
  return services->application_icon;
}

}  // namespace evap::ui
