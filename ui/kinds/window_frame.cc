#include "ui/kinds/window_frame.h"

namespace evap::ui {
namespace {

constexpr std::uint32_t kCentred = 1;
constexpr std::uint32_t kMinimised = 2;
constexpr std::uint32_t kMaximised = 3;

platform::FrameKind FrameKindFor(std::uint32_t border_style) {
  switch (border_style) {
    case 0:
      return platform::FrameKind::kNone;
    case 1:
    case 5:
      return platform::FrameKind::kResizable;
    case 3:
      return platform::FrameKind::kResizableTool;
    case 4:
      return platform::FrameKind::kFixedTool;
    default:  // 2, 6 and values the form does not define
      return platform::FrameKind::kFixed;
  }
}

}  // namespace

platform::FrameStyle FrameFor(const WindowData& data) {
  platform::FrameStyle frame;
  frame.kind = FrameKindFor(data.border_style);
  const bool control_box = data.control_box == 1;
  const bool tool = frame.kind == platform::FrameKind::kFixedTool ||
                    frame.kind == platform::FrameKind::kResizableTool;
  frame.title_bar =
      frame.kind != platform::FrameKind::kNone && (!data.title.empty() || control_box);
  frame.system_menu = frame.title_bar && control_box;
  frame.close_button = frame.system_menu;
  // Minimise and maximise buttons sit beside the close button; a tool
  // window's narrow title bar has room for the close button only.
  frame.minimise_button = frame.system_menu && !tool && data.minimise_button == 1;
  frame.maximise_button = frame.system_menu && !tool && data.maximise_button == 1;
  frame.movable = data.movable == 1;
  frame.in_taskbar = data.shown_in_taskbar == 1;
  frame.always_on_top = data.always_on_top == 1;
  frame.always_drawn_active = data.title_bar_kept_active == 1;
  return frame;
}

platform::EdgeStyle EdgesFor(const WindowData& data) {
  platform::EdgeStyle edges;
  edges.client_edge = data.border_style == 5 || data.border_style == 6;
  return edges;
}

bool HasResizableBorder(const WindowData& data) {
  return data.border_style == 1 || data.border_style == 3 || data.border_style == 5;
}

platform::Rect StartPlace(const WindowData& data, const platform::Rect& stored,
                          platform::Size screen) {
  if (data.start_position != kCentred) return stored;
  // Integer division truncates toward zero, so a window larger than the
  // screen starts at a negative place.
  return platform::Rect::Sized((screen.width - stored.Width()) / 2,
                               (screen.height - stored.Height()) / 2, stored.Width(),
                               stored.Height());
}

StartState StartStateFor(const WindowData& data) {
  switch (data.start_position) {
    case kMinimised:
      return StartState::kMinimised;
    case kMaximised:
      return StartState::kMaximised;
    default:
      return StartState::kNormal;
  }
}

}  // namespace evap::ui
