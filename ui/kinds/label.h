#pragma once

// Label: a child window that shows a text (and its border, background and
// picture) and paints all of itself; it takes neither the focus nor input.
// How it draws is in label_paint.h, its properties in label_properties.h.
//
// Every property write takes effect at once and repaints the label; nothing
// asks for the control to be built anew.
//
//     auto label = CreateLabel(params);       // null: kind data refused
//     label->Write(0, TextProperty{"..."});   // the new text is painted

#include <memory>

#include "ui/form/kind_data.h"
#include "ui/kinds/component.h"
#include "ui/kinds/kind_table.h"

namespace evap::ui {

// The label of `params.kind_data` (empty: the defaults, text "标签"), its
// control hidden; nothing when the kind data is refused (a version above 2,
// bytes ending before the last field) or the control cannot be made.
std::unique_ptr<Component> CreateLabel(const CreateParams& params);

inline constexpr KindEntry kLabelEntry{.number = kLabelKind,
                                       .name = "Label",
                                       .state_flags = kHasControl,
                                       .container = Container::kNo,
                                       .focus = Focus::kNever,
                                       .create = &CreateLabel};

}  // namespace evap::ui
