#pragma once

// WindowData: the kind data of a form's own unit (kind `window`), fields in
// storage order.  Versions 1 to 6 are read; fields newer than the stored
// version keep their defaults.  Property indexes in brackets.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "ui/form/colour.h"

namespace evap::ui {

struct WindowData {
  static constexpr std::uint32_t kHighestVersion = 6;

  std::uint32_t version = kHighestVersion;
  std::uint32_t border_style = 2;  // [9] 0 none, 1 resizable, 2 fixed, 3/4 tool window, 5/6 sunken
  std::uint32_t picture_mode = 1;  // [12] 0 top left, 1 tiled, 2 centred to fit, 3 stretched
  FormColour background_colour = kButtonFaceColour;  // [10]
  std::uint32_t maximise_button = 0;                 // [16]
  std::uint32_t minimise_button = 0;                 // [17]
  std::uint32_t control_box = 1;                     // [15]
  std::uint32_t start_position = 1;         // [18] 0 as stored, 1 centred, 2 minimised, 3 maximised
  std::uint32_t movable = 1;                // [19]
  std::uint32_t music_play_mode = 0;        // [14] 0 repeat, 1 once, 2 not played
  std::uint32_t enter_moves_focus = 0;      // [21]
  std::uint32_t esc_closes = 1;             // [22]
  std::uint32_t f1_opens_help = 0;          // [23]
  std::int32_t help_context = 0;            // [25]
  std::uint32_t shown_in_taskbar = 1;       // [26] version 2 on
  std::uint32_t drag_by_client_area = 0;    // [27] version 3 on
  std::uint32_t shape = 0;                  // [28] version 3 on
  std::uint32_t always_on_top = 0;          // [29] version 4 on
  std::uint32_t title_bar_kept_active = 0;  // [30] version 5 on
  std::string class_name;                   // [31] version 6
  std::vector<std::uint8_t> background_picture;  // [11] an image file
  std::vector<std::uint8_t> icon;                // [20] empty: the application icon
  std::vector<std::uint8_t> background_music;    // [13]
  std::string title;                             // [8] GBK
  std::string help_file;                         // [24]

  // Empty bytes give the defaults.  A version above 6, or bytes that end
  // before the last field of their version, are refused (kStartWindow).
  [[nodiscard]] static Result<WindowData> Decode(std::span<const std::uint8_t> bytes);
  // The fields of `version`, in storage order.
  std::vector<std::uint8_t> Encode() const;

  bool operator==(const WindowData&) const = default;
};

}  // namespace evap::ui
