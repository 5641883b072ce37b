#pragma once

// UnitDirectory: a window's units as the runtime holds them while the window
// is loaded, for the components that need to know their siblings: a
// component resolving a reference by name, the window moving the focus with
// Tab or giving it back on activation.
//
// The runtime hands a directory to the load notices; it stays valid as long
// as the component it was handed to (not in its destructor).  Its answers
// change as the window lives: always ask again instead of keeping UnitInfo.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/wm/window_id.h"

namespace evap::ui {

struct UnitInfo {
  std::size_t table_index = 0;     // 0 is the window itself
  std::uint32_t component_id = 0;  // as the form stores it (0x06010000 for the window)
  std::string name;                // GBK
  // The unit's control now; none when it has none.  Check it with the
  // window system before use, like any WindowId.
  platform::WindowId control;
  bool visible_flag = false;  // the stored visible flag (property 5)
  bool tab_stop = false;
  std::int32_t tab_order = 0;
  bool kind_can_focus = false;  // its kind can hold the keyboard focus
};

class UnitDirectory {
 public:
  virtual ~UnitDirectory() = default;

  virtual std::uint32_t FormWindowId() const = 0;  // e.g. 0x52010001
  virtual std::size_t UnitCount() const = 0;
  // `index` < UnitCount().
  virtual UnitInfo UnitAt(std::size_t index) const = 0;
  // The first unit with this name; nothing when there is none.
  virtual std::optional<std::size_t> FindByName(std::string_view gbk) const = 0;
  // The unit with this ComponentId; nothing for an id the window does not hold.
  virtual std::optional<std::size_t> FindById(std::uint32_t component_id) const = 0;
};

}  // namespace evap::ui
