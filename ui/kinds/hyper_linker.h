#pragma once

// The hyperlink box (kind `HyperLinker`, 超级链接框): a line of text that
// changes colour under the pointer and, when pressed, opens its web address
// or "mailto:" its e-mail address with the desktop's handler.
//
//     auto link = CreateHyperLinker(params);   // nothing: kind data refused
//     windows.Show(link->Control(), Visibility::kShown);
//
// The text is the caption, or the target address when the caption is empty,
// centred on one line in the stored font (or the default font): in the hover
// colour while the pointer is over it, the visited colour once an opening
// has succeeded, the normal colour otherwise.  The opening runs on a worker
// (link_opener.h), so the window keeps answering while the desktop decides.
//
// Kind properties (property index - 8): 0 caption, 1 link kind, 2 e-mail
// address, 3 web address, 4 normal, 5 visited, 6 hover and 7 background
// colour, 8 border style, 9 font.

#include <memory>

#include "ui/form/kind_data.h"
#include "ui/kinds/component.h"
#include "ui/kinds/kind_table.h"

namespace evap::ui {

std::unique_ptr<Component> CreateHyperLinker(const CreateParams& params);

inline constexpr KindEntry kHyperLinkerEntry{.number = kHyperLinkerKind,
                                             .name = "HyperLinker",
                                             .state_flags = kHasControl,
                                             .container = Container::kNo,
                                             .focus = Focus::kNever,
                                             .create = &CreateHyperLinker};

}  // namespace evap::ui
