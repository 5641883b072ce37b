// Creating an edit box, its control, its notices and making it anew.
#include "ui/kinds/edit_box.h"

#include <algorithm>
#include <utility>

#include "platform/gfx/colour.h"
#include "platform/text/gbk.h"
#include "platform/wm/window_system.h"
#include "ui/kinds/edit_box_style.h"
#include "ui/kinds/form_font.h"

namespace evap::ui {

std::unique_ptr<Component> CreateEditBox(const CreateParams& params) {
  // Step 1: read the kind data; refused data makes no box.
  Result<EditBoxData> data = EditBoxData::Decode(params.kind_data);
  if (!data) return nullptr;
  auto box = std::make_unique<EditBox>(params, std::move(*data));
  // Steps 2 to 7: the control in its style, font, maximum length, text,
  // selection, edges and colours, hidden until the runtime shows it.
  const EditBoxData& made = box->data_;
  const EditBox::Selection selection{static_cast<std::size_t>(std::max(made.selection_start, 0)),
                                     static_cast<std::size_t>(std::max(made.selection_length, 0))};
  Result<platform::WindowId> control = box->Build(params.parent, params.rect, made.text, selection);
  if (!control) return nullptr;
  box->control_ = *control;
  return box;
}

EditBox::EditBox(const CreateParams& params, EditBoxData data)
    : windows_(params.windows),
      notifications_(params.notifications),
      window_id_(params.window_id),
      component_id_(params.component_id),
      disabled_(params.disabled),
      tab_stop_(params.tab_stop),
      data_(std::move(data)),
      font_(FormFont(data_.font)) {}

EditBox::~EditBox() {
  if (platform::EditControl* box = Box()) {
    box->SetNotices({}, {});
    windows_.Destroy(control_);
  }
}

platform::EditControl* EditBox::Box() const {
  if (!control_) return nullptr;
  return platform::EditControl::Find(windows_, control_);
}

platform::EditOptions EditBox::Options() const {
  return {
      .font = font_,
      .read_only = data_.input_mode == kReadOnlyInput,
      .password_char = data_.input_mode == kPasswordInput
                           ? PasswordCharacterText(data_.password_character)
                           : std::string(),
      .max_length = static_cast<std::size_t>(std::max(data_.maximum_length, 0)),
      .alignment = AlignmentOf(data_.alignment),
      .hide_selection = data_.hide_selection != 0,
      .case_conversion = CaseConversionOf(data_.case_conversion),
      .text_colour = platform::ColourFromForm(data_.text_colour),
      .background = platform::ColourFromForm(data_.background_colour),
  };
}

Result<platform::WindowId> EditBox::Build(platform::WindowId parent, platform::Rect rect,
                                          const std::string& text, Selection selection) {
  platform::WindowParams params;
  params.parent = parent;
  params.rect = rect;
  params.style = {.visible = false,
                  .disabled = disabled_,
                  .tab_stop = tab_stop_,
                  .clip_siblings = true,
                  .clip_children = false};
  params.edges = EdgesOf(data_.border_style);
  // A box lower than one line of its font and two edges is made that tall.
  Result<platform::WindowId> made = platform::EditControl::Create(windows_, params, Options());
  if (!made) return made;
  platform::EditControl& box = *platform::EditControl::Find(windows_, *made);
  // The text and selection it starts with are no change the program hears of.
  box.SetText(text);
  box.SetSelection(selection.start, selection.length);
  box.SetNotices([this] { RaiseChange(); }, [this] { ControlDestroyed(); });
  return made;
}

EditBox::Selection EditBox::CurrentSelection() const {
  const platform::EditControl* box = Box();
  if (box == nullptr) return {};
  const std::string_view text = box->Text();
  const platform::EditModel& model = box->Model();
  const std::size_t start = platform::CountGbkChars(text.substr(0, model.SelectionStart()));
  return {start, platform::CountGbkChars(text.substr(0, model.SelectionEnd())) - start};
}

void EditBox::RaiseChange() {
  EventRecord changed{.window_id = window_id_, .component_id = component_id_, .event = 0};
  (void)notifications_.RaiseEvent(changed);
}

// The control went without this component asking: its window was closed or
// its parent destroyed.  The text stays readable.
void EditBox::ControlDestroyed() {
  if (const platform::EditControl* box = Box()) data_.text = box->Text();
  control_ = {};
  notifications_.ComponentDestroyed(window_id_, component_id_);
}

// The new control takes the old one's place, stacking, visibility, enabled
// state and focus; the old one goes without a report.
void EditBox::Recreate() {
  platform::EditControl* old = Box();
  if (old == nullptr) return;
  const std::string text = old->Text();
  const Selection selection = CurrentSelection();
  old->SetNotices({}, {});
  const platform::WindowId old_control = std::exchange(control_, {});
  Result<platform::WindowId> fresh =
      Build(windows_.Parent(old_control), windows_.WindowRect(old_control), text, selection);
  if (!fresh) {
    windows_.Destroy(old_control);
    return;
  }
  windows_.TakePlace(*fresh, old_control);
  control_ = *fresh;
}

}  // namespace evap::ui
