#include "platform/backend/open_screen.h"

namespace evap::platform {

Result<std::unique_ptr<Screen>> OpenScreen() {
  // No desktop backend is compiled in yet.
  return Error{"no desktop screen available yet"};
}

}  // namespace evap::platform
