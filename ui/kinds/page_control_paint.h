#pragma once

// Painting a tab control.  The whole control is drawn into an off-screen
// surface and copied to the window in one step.  Each tab keeps a picture of
// itself, drawn again only when it is stale: its page, the font, colours or
// theme changed (MarkAllStale, MarkStale), or its size, hot or selected
// state differs from the picture's, so that a hover change redraws just the
// two tabs concerned.
//
// A tab is drawn as if the strip lay at the top and then turned to its
// position: mirrored for the bottom, turned a quarter to the left for the
// left (its title reads upwards) and to the right for the right (downwards).
// Titles at the bottom stay upright; vertical titles stand one character
// per line, upright.

#include <vector>

#include "platform/gfx/surface.h"
#include "ui/kinds/page_control_model.h"

namespace evap::ui {

// The colours of the built-in looks.
inline constexpr platform::Colour kSelectedThemeTab = platform::Colour::Rgb(252, 252, 254);
inline constexpr platform::Colour kDisabledTitle = platform::Colour::Rgb(128, 128, 128);
inline constexpr int kGradientBands = 64;

class TabPictures {
 public:
  void MarkAllStale();
  void MarkStale(int page);
  // The picture of `page`'s tab, `size` large, drawn again when needed.
  const platform::Surface& Get(const PageControlModel& model, int page, platform::Size size,
                               bool hot, bool selected);
  // How many pictures have been drawn so far.
  int Draws() const { return draws_; }

 private:
  struct Entry {
    platform::Surface picture;
    bool hot = false;
    bool selected = false;
    bool stale = true;
  };
  std::vector<Entry> entries_;
  int draws_ = 0;
};

// One tab's picture, `size` large (its rectangle as placed).  `hot` is the
// pointer's tab as the control shows it.
platform::Surface DrawTabPicture(const PageControlModel& model, int page, platform::Size size,
                                 bool hot, bool selected);

// The whole client area, `back` being of the client's size.
void PaintPageControl(const PageControlModel& model, TabPictures& pictures,
                      platform::Surface& back);

// A colour moved 30 % toward white, each channel truncated:
// RGB(230, 139, 44) -> RGB(237, 173, 107).
platform::Colour Lightened(platform::Colour colour);

}  // namespace evap::ui
