#pragma once

// The two scroll buttons of a tab control whose tabs do not fit in one row:
// small raised buttons showing a 13 x 13 image, each with its tooltip.  A
// left press acts at once (a double click as a second press).  They never
// take the focus.

#include <functional>
#include <memory>
#include <string>

#include "base/result.h"
#include "platform/controls/tooltip.h"
#include "platform/gfx/surface.h"
#include "platform/wm/window_system.h"

namespace evap::ui {

class PageScrollButton final : public platform::WindowHandler {
 public:
  static constexpr const char* kClassName = "CPageControlScroll";

  // A hidden button under `parent`.
  [[nodiscard]] static Result<platform::WindowId> Create(platform::WindowSystem& windows,
                                                         platform::WindowId parent,
                                                         std::string hint_gbk,
                                                         std::function<void()> on_press);
  // The button of window `id`; null when `id` is none.
  static PageScrollButton* Find(const platform::WindowSystem& windows, platform::WindowId id);

  PageScrollButton(std::string hint_gbk, std::function<void()> on_press);

  // Presses do nothing from now on.
  void Detach() { on_press_ = nullptr; }
  // The image shown (copied); null shows none.
  void SetImage(const platform::Surface* image);
  const platform::Tooltip* Hint() const { return hint_.get(); }

  // WindowHandler
  void OnCreate() override;
  void OnPaint(platform::Canvas& canvas) override;
  void OnMouse(const platform::MouseEvent& event) override;
  void OnCaptureLost() override;
  void OnDestroyed() override;

 private:
  void SetPressed(bool pressed);

  std::string hint_text_;
  std::function<void()> on_press_;
  platform::Surface image_;
  std::unique_ptr<platform::Tooltip> hint_;
  bool pressed_ = false;
};

}  // namespace evap::ui
