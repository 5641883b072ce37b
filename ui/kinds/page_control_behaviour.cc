// The tab control's behaviour: hover, presses, scrolling and selecting a
// page.
#include "platform/wm/window_system.h"
#include "ui/kinds/page_control.h"

namespace evap::ui {

using platform::MouseAction;
using platform::MouseButton;
using platform::WindowId;

EventRecord PageControl::Raise(std::int32_t event, std::optional<int> page) {
  EventRecord record{
      .window_id = params_.window_id, .component_id = params_.component_id, .event = event};
  if (page) {
    record.argument_count = 1;
    record.arguments[0] = static_cast<std::uint32_t>(*page);
  }
  params_.notifications.RaiseEvent(record);
  return record;
}

// Steps 1 to 5 of a page change; a handler may destroy the control while an
// event runs, and then nothing more happens.
void PageControl::SelectPage(int page, Check check) {
  // Step 1: with the check, a page that cannot be selected keeps the current
  // one, or else gives way to the first selectable page.
  if (check == Check::kSelectable && !model_.IsSelectable(page)) {
    if (model_.current >= 0) return;
    page = model_.FirstSelectable();
  }
  if (page < 0 || page >= model_.PageCount()) return;
  const int previous = model_.current;
  // Step 2: a handler of "page about to change" that delivers 0 cancels.
  if (page != previous) {
    const EventRecord asked = Raise(kPageChangingEvent, page);
    if (!Alive() || (asked.result_flag == 1 && asked.result == 0)) return;
  }
  // Step 3: the tab's row next to the page area, or the tab in view.
  model_.BringTabForward(page);
  // Step 4: the new current page, drawn.
  model_.current = page;
  SetHot(-1);
  pictures_.MarkStale(previous);
  pictures_.MarkStale(page);
  model_.LayOut();
  PlaceScrollButtons();
  params_.windows.Invalidate(control_);
  if (page == previous) return;
  // Step 5: the page's components on show, then "page changed".
  if (model_.Page(page).no_components == 1) {
    HidePageChildren();
  } else if (!creating_) {
    params_.notifications.ShowCurrentPage(params_.window_id, params_.component_id);
    if (!Alive()) return;
  }
  Raise(kPageChangedEvent, std::nullopt);
}

// A page without components of its own shows none: every child window goes,
// the scroll buttons excepted.
void PageControl::HidePageChildren() {
  platform::WindowSystem& windows = params_.windows;
  for (const WindowId child : windows.Children(control_)) {
    if (child != back_button_ && child != forward_button_) {
      windows.Show(child, platform::Visibility::kHidden);
    }
  }
}

int PageControl::TabUnderPointer(platform::Point at) const {
  const platform::WindowSystem& windows = params_.windows;
  // Another window under the pointer (a page's component, a scroll button,
  // another program's window) hides the tab.
  if (windows.WindowFromPoint(windows.ClientToScreen(control_, at)) != control_) return -1;
  return model_.TabAt(at);
}

void PageControl::Mouse(const platform::MouseEvent& event) {
  platform::WindowSystem& windows = params_.windows;
  if (hint_) hint_->Relay(event);
  switch (event.action) {
    case MouseAction::kMove: {
      const int tab = TabUnderPointer(event.position);
      if (tab >= 0 && windows.Capture() != control_) windows.SetCapture(control_);
      if (tab < 0 && windows.Capture() == control_) windows.ReleaseCapture();
      SetHot(tab);
      break;
    }
    case MouseAction::kPress:
      if (event.button == MouseButton::kLeft) Press(event.position);
      break;
    case MouseAction::kDoubleClick:
      // The second press of a double click does nothing.
      break;
    case MouseAction::kRelease:
      if (event.button == MouseButton::kRight) {
        const int tab = TabUnderPointer(event.position);
        if (tab >= 0) Raise(kTabRightClickedEvent, tab);
      }
      break;
  }
}

// A press counts only while the pointer is over a tab.
void PageControl::Press(platform::Point at) {
  platform::WindowSystem& windows = params_.windows;
  // Step 1: only while the control holds the capture.
  if (windows.Capture() != control_) return;
  // Step 2: the top-level window comes forward.
  windows.Activate(windows.TopLevelOf(control_));
  if (!Alive()) return;
  // Step 3: a selectable page's tab raises "tab pressed", then its page is
  // selected.
  const int tab = TabUnderPointer(at);
  if (tab < 0 || !model_.IsSelectable(tab)) return;
  Raise(kTabPressedEvent, tab);
  if (!Alive()) return;
  SelectPage(tab, Check::kNone);
}

void PageControl::CaptureLost() {
  SetHot(-1);
}

// The two tabs concerned are drawn again; a new hot tab raises "tab
// entered", except the selected one when it never shows as hot.
void PageControl::SetHot(int page) {
  if (page == model_.hot) return;
  model_.hot = page;
  params_.windows.Invalidate(control_);
  if (hint_) hint_->SetText(page >= 0 ? model_.Page(page).hint : std::string());
  if (page < 0) return;
  if (page == model_.current && model_.data.selected_tab_not_hot == 1) return;
  Raise(kTabEnteredEvent, page);
}

void PageControl::ScrollBy(Scroll which) {
  const TabLayout& layout = model_.layout;
  int next = model_.first_shown;
  if (which == Scroll::kForward) {
    if (!layout.more_after) return;
    do {
      ++next;
    } while (next < model_.PageCount() && !model_.IsVisible(next));
  } else {
    if (!layout.more_before) return;
    do {
      --next;
    } while (next > 0 && !model_.IsVisible(next));
  }
  if (next < 0 || next >= model_.PageCount()) return;
  model_.first_shown = next;
  model_.LayOut();
  PlaceScrollButtons();
  params_.windows.Invalidate(control_);
}

}  // namespace evap::ui
