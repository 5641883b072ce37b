#pragma once

// The picture button (kind `PicBtn`): a child window with no text and no
// frame that shows one of up to four pictures by its state, cuts its own
// shape out of the picture by a transparent colour, and raises its click
// event (0) when the left button is released over it.
//
//     auto button = CreatePicBtn(params);   // nothing: the kind data is refused
//     windows.Show(button->Control(), Visibility::kShown);
//     ... a press and a release over it ...
//     -> notifications.RaiseEvent({window_id, component_id, 0})
//
// Kind properties (property index - 8): 0 ButtonType (kInt32, written values
// clamped to 0..1; 1 is a toggle button), 1 Selected (kBoolean), 2 to 5 the
// normal, hot, pressed and disabled pictures (kBinary, complete image files),
// 6 TransparentColour (kInt32, 0x00BBGGRR; 0xFF000000 cuts nothing).

#include <memory>

#include "ui/form/kind_data.h"
#include "ui/kinds/component.h"
#include "ui/kinds/kind_table.h"

namespace evap::ui {

// Nothing when the kind data is refused (a version above 1, bytes ending
// inside a field or a picture running past them) or the control cannot be
// made.  The control is created hidden.
std::unique_ptr<Component> CreatePicBtn(const CreateParams& params);

inline constexpr KindEntry kPicBtnEntry{.number = kPicBtnKind,
                                        .name = "PicBtn",
                                        .state_flags = kHasControl,
                                        .container = Container::kNo,
                                        .focus = Focus::kNever,
                                        .create = &CreatePicBtn};

}  // namespace evap::ui
