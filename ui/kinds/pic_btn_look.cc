/*
 * Holds the four pictures as stored bytes and as decoded surfaces, chooses which one is on show
 * for a state and an enablement, and derives the button's shape and pixels from that choice.
 * SetPicture keeps both forms in step, so reads return exactly what was written while OnShow sees
 * only what decoded. Shape and Paint both go through OnShow, so the outline always matches the
 * picture drawn.
 */
#include "ui/kinds/pic_btn_look.h"

#include "platform/gfx/bmp.h"
#include "platform/gfx/colour.h"
#include "platform/gfx/shape.h"

namespace evap::ui {
namespace {

// A stored picture shorter than this holds no image file.
constexpr std::size_t kShortestPicture = 6;

// Bytes under six are refused before decoding; a decoded but empty surface also counts as no
// picture.
std::optional<platform::Surface> DecodePicture(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kShortestPicture) return std::nullopt;
  Result<platform::Surface> decoded = platform::DecodeBmp(bytes);
  if (!decoded.ok() || decoded->IsEmpty()) return std::nullopt;
  return std::move(*decoded);
}

}  // namespace

// All four slots are filled from the data; empty bytes leave a slot with no picture.
PicBtnLook::PicBtnLook(const PicBtnData& data) : transparent_colour_(data.transparent_colour) {
  SetPicture(PictureSlot::kNormal, data.normal_picture);
  SetPicture(PictureSlot::kHot, data.hot_picture);
  SetPicture(PictureSlot::kPressed, data.pressed_picture);
  SetPicture(PictureSlot::kDisabled, data.disabled_picture);
}

void PicBtnLook::SetPicture(PictureSlot slot, std::span<const std::uint8_t> bytes) {
  Picture& picture = pictures_[static_cast<std::size_t>(slot)];
  // The stored bytes are replaced even when decoding fails.
  picture.stored.assign(bytes.begin(), bytes.end());
  picture.decoded = DecodePicture(bytes);
}

const std::vector<std::uint8_t>& PicBtnLook::StoredPicture(PictureSlot slot) const {
  return pictures_[static_cast<std::size_t>(slot)].stored;
}

// Examples: pressed and disabled with a disabled picture gives the disabled one; pressed and
// enabled without a pressed picture gives the normal one; hot and disabled without a disabled
// picture gives the hot one.
const platform::Surface* PicBtnLook::OnShow(ButtonState state,
                                            platform::Enablement enablement) const {
  // Step 1: the picture of the visual state; the normal state has none of
  // its own here.
  const std::optional<platform::Surface>* shown = nullptr;
  if (state == ButtonState::kHot) shown = &Decoded(PictureSlot::kHot);
  if (state == ButtonState::kPressed) shown = &Decoded(PictureSlot::kPressed);
  // Step 2: a disabled button shows its disabled picture where it has one.
  if (enablement == platform::Enablement::kDisabled && Decoded(PictureSlot::kDisabled)) {
    shown = &Decoded(PictureSlot::kDisabled);
  }
  // Step 3: whatever is still missing falls back on the normal picture.
  if (shown == nullptr || !*shown) shown = &Decoded(PictureSlot::kNormal);
  return *shown ? &**shown : nullptr;
}

// Judged by state alone, not by which pictures are present; the normal slot is always a candidate
// because every other choice can fall back on it.
bool PicBtnLook::CouldBeOnShow(PictureSlot slot, ButtonState state,
                               platform::Enablement enablement) {
  switch (slot) {
    case PictureSlot::kNormal:
      return true;
    case PictureSlot::kHot:
      return state == ButtonState::kHot;
    case PictureSlot::kPressed:
      return state == ButtonState::kPressed;
    case PictureSlot::kDisabled:
      return enablement == platform::Enablement::kDisabled;
  }
  return false;
}

std::optional<platform::Region> PicBtnLook::Shape(ButtonState state,
                                                  platform::Enablement enablement) const {
  // The button-face marker cuts nothing, so the whole rectangle stays.
  if (transparent_colour_ == kButtonFaceColour) return std::nullopt;
  const platform::Surface* shown = OnShow(state, enablement);
  if (shown == nullptr) return std::nullopt;
  // The region comes from the picture's own pixels at its own size, matching where Paint draws it.
  return platform::ShapeOutside(*shown, platform::ColourFromForm(transparent_colour_));
}

void PicBtnLook::Paint(platform::Canvas& canvas, const platform::Rect& client, ButtonState state,
                       platform::Enablement enablement) const {
  // The window class erases no background, so this black fill covers whatever the picture does
  // not, such as a client area larger than the picture.
  canvas.FillRect(client, platform::Colour::Rgb(0, 0, 0));
  if (const platform::Surface* shown = OnShow(state, enablement)) {
    canvas.DrawSurface({0, 0}, *shown);
  }
}

}  // namespace evap::ui
