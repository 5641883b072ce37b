#pragma once

// The form's own window (record 0, kind `window`): a top-level window with
// no owner, framed, placed and painted from its kind data, which owns the
// keyboard handling of everything inside it and where the focus goes.
//
//     auto window = CreateWindow(params);   // nothing when the data is refused
//     windows.Show(window->Control(), Visibility::kShown);
//     window->OnAllComponentsCreated(units);
//     windows.Activate(window->Control());  // the focus goes to the first candidate
//
// Keys.  Every key for the window or any window inside it is offered to the
// window first.  It claims, without modifiers unless said: Tab (Shift+Tab
// backward) to move the focus; Esc, when "Esc closes" is on, closing the
// window as its close button does; Enter, when "Enter moves focus" is on,
// acting as Tab; F1, when "F1 opens help" is on and there is a help file,
// opening that file.  Other keys pass on.
//
// Focus.  On deactivation the window remembers which component had the focus;
// when the window itself receives the focus it gives it back to that
// component if it can still take it, else to the first candidate in focus
// order (window_focus.h).
//
// Properties by kind index (property index - 8):
//    0 title (text)               8 maximise button (bool)    16 help file (text)
//    1 border style               9 minimise button (bool)    17 help context
//    2 background colour         10 start position            18 shown in the taskbar (bool)
//    3 background picture (bin)  11 movable (bool)            19 drag by the client area (bool)
//    4 picture mode              12 icon (bin)                20 shape
//    5 background music (bin)    13 Enter moves focus (bool)  21 always on top (bool)
//    6 music play mode           14 Esc closes (bool)         22 title bar kept active (bool)
//    7 control box (bool)        15 F1 opens help (bool)      23 class name (text)
// Others are 32-bit numbers.  A boolean reads true only when its field
// holds 1.  Every write shows at once on the live window: its control is
// never built anew.  The window plays no music and has only the rectangular
// shape; it keeps what is written to those properties.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/gfx/surface.h"
#include "platform/wm/window_system.h"
#include "ui/form/kind_data.h"
#include "ui/form/window_data.h"
#include "ui/kinds/component.h"
#include "ui/kinds/kind_table.h"

namespace evap::ui {

class FormWindow final : public Component {
 public:
  // Only Create makes one.
  class Key {
    Key() = default;
    friend class FormWindow;
  };

  // Nothing when the kind data is refused or the window cannot be made.
  static std::unique_ptr<FormWindow> Create(const CreateParams& params);
  FormWindow(Key key, const CreateParams& params, WindowData data);
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;
  ~FormWindow() override;

  // Component
  platform::WindowId Control() const override { return control_; }
  std::optional<PropertyType> TypeOf(std::uint32_t kind_index) const override;
  PropertyValue Read(std::uint32_t kind_index) const override;
  WriteOutcome Write(std::uint32_t kind_index, const PropertyValue& value) override;
  void Recreate() override;
  void OnResolveReferences(const UnitDirectory& units) override { units_ = &units; }
  void OnAllComponentsCreated(const UnitDirectory& units) override { units_ = &units; }
  StartState InitialState() const override;
  bool HasResizableFrame() const override;

  const WindowData& Data() const { return data_; }

 private:
  class Handler;
  friend class Handler;
  struct Drag {
    platform::Point grab;  // the pointer's offset from the window's outer corner
  };

  [[nodiscard]] bool MakeControl(const platform::Rect& place);

  // window.cc: look and life
  void ApplyFrame();
  void ApplyIcon();
  void ApplyPicture();
  void Paint(platform::Canvas& canvas) const;
  void Mouse(const platform::MouseEvent& event);
  void ControlDestroyed();

  // window_keyboard.cc: keys and focus
  platform::KeyResult PreTranslateKey(const platform::KeyEvent& key);
  void MoveFocus(bool backward);
  void RememberFocus();
  void GiveBackFocus();
  void OpenHelp() const;

  platform::WindowSystem& windows_;
  Notifications& notifications_;
  const KindServices* services_;
  std::uint32_t window_id_;
  bool disabled_;
  WindowData data_;
  platform::Surface picture_;  // the decoded background picture, if any
  platform::WindowId control_;
  Handler* handler_ = nullptr;  // owned by the window system; detached before we go
  const UnitDirectory* units_ = nullptr;
  std::optional<std::uint32_t> remembered_focus_;  // ComponentId
  std::optional<Drag> drag_;
};

std::unique_ptr<Component> CreateWindow(const CreateParams& params);

inline constexpr KindEntry kWindowEntry{.number = kWindowKind,
                                        .name = "window",
                                        .state_flags = kHasControl,
                                        .container = Container::kNo,
                                        .focus = Focus::kNever,
                                        .create = &CreateWindow};

}  // namespace evap::ui
