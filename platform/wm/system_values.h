#pragma once

// The system's fixed values, as components ask for them.

#include "platform/backend/input.h"
#include "platform/gfx/colour.h"
#include "platform/gfx/edge.h"
#include "platform/wm/frame.h"

namespace evap::platform {

struct SystemValues {
  Size screen_size;  // from the screen
  Colour button_face = kButtonFace;
  Colour selection = kSelection;
  Colour selection_text = kSelectionText;
  int edge_height = kEdgeHeight;  // depth of a sunken or raised 3-D edge
  int title_bar_height = kTitleBarHeight;
  int frame_width = kFixedFrameWidth;
  int small_icon_size = kSmallIconSize;
  // A second press within this time, and within this rectangle centred on
  // the first press, is a double click.
  Ticks double_click_time{500};
  Size double_click_area{4, 4};
  // A text caret shows and hides in turn for this long.
  Ticks caret_blink_time{530};
  // After this long without the user doing anything in its box the caret
  // stops blinking and stays shown, so that a program left alone uses no
  // processor time; typing, moving the caret or a new focus start it again.
  Ticks caret_blink_timeout{5000};
};

}  // namespace evap::platform
