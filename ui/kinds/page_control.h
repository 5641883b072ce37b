#pragma once

// PageControl: the tab control (kind 高级选择夹, number 0x00020002), a
// container whose pages hold components.  It draws a strip of tabs, one per
// visible page, and a framed page area; the components of the page on show
// are its visible children.
//
//     auto tabs = CreatePageControl(params);   // nothing: the kind data is refused
//     tabs->Write(4, std::int32_t{1});          // selects page 2: events 1 and 0
//
// Events (EventRecord, the argument a 0-based page index over all pages):
//   0 page changed (no argument), 1 page about to change (a handler's result
//   0 cancels it), 2 tab pressed, 3 tab entered (hot), 4 tab right-clicked.
//
// On a page change the runtime shows the page's components and hides the
// others (ShowCurrentPage); hiding a component moves the keyboard focus out
// of it to the nearest shown parent, so no hidden box goes on taking keys.
// The control itself takes no keyboard input.

#include <memory>

#include "platform/controls/tooltip.h"
#include "platform/wm/window_handler.h"
#include "ui/form/kind_data.h"
#include "ui/kinds/component.h"
#include "ui/kinds/kind_table.h"
#include "ui/kinds/page_control_model.h"
#include "ui/kinds/page_control_paint.h"

namespace evap::ui {

std::unique_ptr<Component> CreatePageControl(const CreateParams& params);

inline constexpr KindEntry kPageControlEntry{.number = kPageControlKind,
                                             .name = "PageControl",
                                             .state_flags = kHasControl,
                                             .container = Container::kYes,
                                             .focus = Focus::kNever,
                                             .create = &CreatePageControl};

// The events of a tab control.
inline constexpr std::int32_t kPageChangedEvent = 0;
inline constexpr std::int32_t kPageChangingEvent = 1;
inline constexpr std::int32_t kTabPressedEvent = 2;
inline constexpr std::int32_t kTabEnteredEvent = 3;
inline constexpr std::int32_t kTabRightClickedEvent = 4;

// Kind property indexes with a rule of their own.
inline constexpr std::uint32_t kCurrentPageIndex = 4;
inline constexpr std::uint32_t kTabHeightIndex = 10;

class PageControl final : public Component {
 public:
  static constexpr const char* kClassName = "CPageControl";
  static constexpr const char* kScrollButtonClass = "CPageControlScroll";
  enum class Check { kSelectable, kNone };
  enum class Scroll { kBack = -1, kForward = 1 };

  // Use CreatePageControl.
  PageControl(const CreateParams& params, PageControlData data);
  ~PageControl() override;
  PageControl(const PageControl&) = delete;
  PageControl& operator=(const PageControl&) = delete;

  // Component
  platform::WindowId Control() const override { return control_; }
  std::optional<PropertyType> TypeOf(std::uint32_t kind_index) const override;
  PropertyValue Read(std::uint32_t kind_index) const override;
  WriteOutcome Write(std::uint32_t kind_index, const PropertyValue& value) override;
  void Recreate() override;
  std::optional<std::int32_t> CurrentPageNumber() const override {
    return model_.CurrentPageNumber();
  }

  // Selects a page: with the check a page that cannot be selected keeps the
  // current page (or, with none, takes the first selectable one).  Raises
  // event 1 (which may cancel) and, once the page changed, event 0.
  void SelectPage(int page, Check check);

  const PageControlModel& Model() const { return model_; }
  // How many tab pictures have been drawn so far.
  int TabPictureDraws() const { return pictures_.Draws(); }
  // The "<" (kBack) or ">" (kForward) scroll button's window.
  platform::WindowId ScrollButton(Scroll which) const;

  // From the control's windows.
  void Paint(platform::Canvas& canvas);
  void Mouse(const platform::MouseEvent& event);
  void CaptureLost();
  void Resized(platform::Size client);
  void EnabledChanged(platform::Enablement state);
  void ControlDestroyed();
  void ScrollBy(Scroll which);

 private:
  class Window;
  [[nodiscard]] bool MakeControl(platform::WindowId parent, platform::Rect rect);
  void MakeScrollButtons();
  // After a change of settings or pages: pictures stale, new layout, repaint.
  void Refresh();
  void PlaceScrollButtons();
  void SetHot(int page);
  void Press(platform::Point at);
  int TabUnderPointer(platform::Point at) const;
  // Raises the event; the record as the handler left it.
  EventRecord Raise(std::int32_t event, std::optional<int> page);
  bool Alive() const;
  void HidePageChildren();
  void WriteField(std::uint32_t kind_index, const PropertyValue& value);

  CreateParams params_;
  PageControlModel model_;
  TabPictures pictures_;
  platform::WindowId control_;
  Window* window_ = nullptr;  // the control's handler; detached before we go
  platform::WindowId back_button_;
  platform::WindowId forward_button_;
  std::unique_ptr<platform::Tooltip> hint_;  // the hot tab's hint
  bool creating_ = false;
};

}  // namespace evap::ui
