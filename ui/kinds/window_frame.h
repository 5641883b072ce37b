#pragma once

// How a form's window looks on the desktop, from its kind data: the frame
// (border style, control box, buttons, movable, taskbar, always on top, the
// title bar kept active), the edges around the client area, where it starts
// and in which state.
//
//     border style 2, control box 1, empty title  -> fixed frame, title bar
//                                                    with icon and close button
//     border style 0                              -> no frame, no title bar
//     border style 6                              -> fixed frame, sunken client edge
//     start position 1, 420 x 374 on 1024 x 768   -> at (302, 197)
//     start position 1, 420 x 374 on 400 x 300    -> at (-10, -37)

#include "platform/gfx/geometry.h"
#include "platform/wm/window_style.h"
#include "ui/form/window_data.h"
#include "ui/kinds/component.h"

namespace evap::ui {

platform::FrameStyle FrameFor(const WindowData& data);
platform::EdgeStyle EdgesFor(const WindowData& data);

// Border styles 1, 3 and 5 let the user resize the window.
bool HasResizableBorder(const WindowData& data);

// The outer rectangle the window starts at: `stored` (left, top, width and
// height of the form) moved to the middle of `screen` for start position 1,
// each half truncated toward zero; as stored for any other start position.
platform::Rect StartPlace(const WindowData& data, const platform::Rect& stored,
                          platform::Size screen);

// Start positions 2 and 3 start minimised and maximised.
StartState StartStateFor(const WindowData& data);

}  // namespace evap::ui
