#pragma once

// PicBtnLook: what a picture button shows.  It holds the four pictures as
// stored (complete image files) and decoded, and the transparent colour, and
// answers which picture is on show, the button's shape and its pixels.
//
//     PicBtnLook look(data);   // from the kind data
//     look.OnShow(ButtonState::kPressed, Enablement::kEnabled)  -> the pressed picture,
//                                                                   else the normal one
//     look.Shape(...)          -> the picture without its transparent pixels, or nothing
//                                 (the full rectangle)

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/region.h"
#include "platform/gfx/surface.h"
#include "platform/wm/events.h"
#include "ui/form/colour.h"
#include "ui/form/pic_btn_data.h"

namespace evap::ui {

// The visual state of a picture button.
enum class ButtonState { kNormal = 0, kHot = 1, kPressed = 2 };

// The four pictures, in the order of their kind property indexes (2 to 5).
enum class PictureSlot : std::size_t { kNormal = 0, kHot = 1, kPressed = 2, kDisabled = 3 };

class PicBtnLook {
 public:
  explicit PicBtnLook(const PicBtnData& data);

  // Replaces a picture.  Bytes shorter than 6 or that cannot be decoded are
  // kept as stored but count as no picture.
  void SetPicture(PictureSlot slot, std::span<const std::uint8_t> bytes);
  const std::vector<std::uint8_t>& StoredPicture(PictureSlot slot) const;

  FormColour TransparentColour() const { return transparent_colour_; }
  void SetTransparentColour(FormColour colour) { transparent_colour_ = colour; }

  // The picture on show: the one of the state (none for kNormal), the
  // disabled picture instead while disabled and it is present, and the
  // normal picture when that gives nothing.  Null when that is absent too.
  const platform::Surface* OnShow(ButtonState state, platform::Enablement enablement) const;

  // Whether the picture in `slot` could be the one on show in this state.
  static bool CouldBeOnShow(PictureSlot slot, ButtonState state, platform::Enablement enablement);

  // The shape of the picture on show with its transparent pixels cut away,
  // in picture coordinates; nothing (the full rectangle) when nothing is cut
  // (the button-face marker) or no picture is on show.
  std::optional<platform::Region> Shape(ButtonState state, platform::Enablement enablement) const;

  // Black, with the picture on show at its own size at the top-left corner.
  void Paint(platform::Canvas& canvas, const platform::Rect& client, ButtonState state,
             platform::Enablement enablement) const;

 private:
  struct Picture {
    std::vector<std::uint8_t> stored;
    std::optional<platform::Surface> decoded;
  };
  const std::optional<platform::Surface>& Decoded(PictureSlot slot) const {
    return pictures_[static_cast<std::size_t>(slot)].decoded;
  }

  std::array<Picture, 4> pictures_;
  FormColour transparent_colour_ = kButtonFaceColour;
};

}  // namespace evap::ui
