#pragma once

// The title painter the window system installs: the default user-interface
// font, black or grey as the frame asks.  A title too long for its bar ends
// in "..." at the last character that fits.

#include "platform/font/font.h"
#include "platform/wm/frame.h"

namespace evap::platform {

class FontTitlePainter final : public TitleTextPainter {
 public:
  explicit FontTitlePainter(std::shared_ptr<const Font> font) : font_(std::move(font)) {}

  void DrawTitle(Canvas& canvas, const Rect& area, std::string_view gbk, Colour colour,
                 TitleMarks marks) const override;

 private:
  std::shared_ptr<const Font> font_;
};

// The text that fits `width` pixels: all of `gbk`, or its first characters
// followed by "...".
std::string TitleThatFits(const Font& font, std::string_view gbk, int width);

}  // namespace evap::platform
