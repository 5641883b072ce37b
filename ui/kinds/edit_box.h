#pragma once

// EditBox: a single-line text-entry box made from its kind data (EditBoxData)
// on the platform's edit control.
//
//     auto box = CreateEditBox(params);          // null: kind data refused
//     box->Write(0, TextProperty{"177.94"});     // raises event 0 once
//     box->Read(0);                              // the text as it stands now
//
// The box raises its event 0 (content changed) for every change of its
// text: each typed character, deletion, cut, paste and undo, and each write
// of property 8.  Input mode 1 makes it read-only (its text can still be
// selected and copied), 2 shows the password character for each character;
// modes 3 to 10 are kept as written and restrict nothing, nor does a spin
// adjuster, which is kept but not shown.  Multi-line and scroll bars are kept
// too; the box stays single-line.
//
// Kind properties (property index - 8):
//    0 text (live)                 1 border style (re-creates the control)
//    2 text colour                 3 background colour
//    4 font                        5 hide selection (boolean)
//    6 maximum length              7 multi-line (boolean)
//    8 scroll bars                 9 alignment
//   10 input mode                 11 password character (GBK code)
//   12 case conversion            13 spin adjuster
//   14 adjuster lower bound       15 adjuster upper bound
//   16 selection start (live)     17 selection length (live)
//   18 selected text (live; a write changes nothing)
//   19 data source                20 data column
// Selection start and length count characters (a two-byte one once).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/edit_control.h"
#include "ui/form/edit_box_data.h"
#include "ui/form/kind_data.h"
#include "ui/kinds/component.h"
#include "ui/kinds/kind_table.h"

namespace evap::ui {

std::unique_ptr<Component> CreateEditBox(const CreateParams& params);

inline constexpr KindEntry kEditBoxEntry{.number = kEditBoxKind,
                                         .name = "EditBox",
                                         .state_flags = kHasControl,
                                         .container = Container::kNo,
                                         .focus = Focus::kCanHold,
                                         .create = &CreateEditBox};

class EditBox final : public Component {
 public:
  // Use CreateEditBox.
  EditBox(const CreateParams& params, EditBoxData data);
  // Takes back the control's notices, then destroys the control.
  ~EditBox() override;
  EditBox(const EditBox&) = delete;
  EditBox& operator=(const EditBox&) = delete;

  platform::WindowId Control() const override { return control_; }
  std::optional<PropertyType> TypeOf(std::uint32_t kind_index) const override;
  PropertyValue Read(std::uint32_t kind_index) const override;
  WriteOutcome Write(std::uint32_t kind_index, const PropertyValue& value) override;
  void Recreate() override;

 private:
  friend std::unique_ptr<Component> CreateEditBox(const CreateParams& params);

  // The selection in characters.
  struct Selection {
    std::size_t start = 0;
    std::size_t length = 0;
  };

  // The box of the control; null when the control is gone.
  platform::EditControl* Box() const;
  platform::EditOptions Options() const;
  // Makes a hidden control in `parent` at `rect` showing `text` with
  // `selection`; its notices reach this component from then on.
  [[nodiscard]] Result<platform::WindowId> Build(platform::WindowId parent, platform::Rect rect,
                                                 const std::string& text, Selection selection);
  Selection CurrentSelection() const;
  void RaiseChange();
  void ControlDestroyed();
  // Shows a kept property on the control, for those that have a look.
  void ApplyToBox(std::uint32_t kind_index);
  WriteOutcome Store(std::uint32_t kind_index, const PropertyValue& value);

  platform::WindowSystem& windows_;
  Notifications& notifications_;
  std::uint32_t window_id_;
  std::uint32_t component_id_;
  bool disabled_;
  bool tab_stop_;
  EditBoxData data_;  // the property values; the text and selection only until the box exists
  std::shared_ptr<const platform::Font> font_;
  platform::WindowId control_;
};

}  // namespace evap::ui
