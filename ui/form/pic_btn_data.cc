/*
 * Reads and writes a picture button's kind data: four words, then four picture blocks. The bytes
 * may end between fields, and a version above kHighestVersion is refused.
 */
#include "ui/form/pic_btn_data.h"

#include <cstddef>
#include <limits>

#include "base/check.h"
#include "ui/form/byte_writer.h"
#include "ui/form/field_reader.h"

namespace evap::ui {

Result<PicBtnData> PicBtnData::Decode(std::span<const std::uint8_t> bytes) {
  PicBtnData data;
  FieldReader in(bytes, "PicBtn kind data", EndRule::kStopBetweenFields, LoadFailure::kStartWindow);
  in.U32(data.version, "version");
  in.RefuseVersionAbove(data.version, kHighestVersion);
  in.U32(data.button_type, "ButtonType");
  in.U32(data.selected, "Selected");
  in.U32(data.transparent_colour, "TransparentColour");
  in.SignedByteBlock(data.normal_picture, "NormalPicture");
  in.SignedByteBlock(data.hot_picture, "HotPicture");
  in.SignedByteBlock(data.pressed_picture, "PressedPicture");
  in.SignedByteBlock(data.disabled_picture, "DisabledPicture");
  if (Status status = in.Finish(); !status) return status.error();
  return data;
}

std::vector<std::uint8_t> PicBtnData::Encode() const {
  ByteWriter out;
  for (std::uint32_t value : {version, button_type, selected, transparent_colour})
    out.U32(value);
  for (const auto* picture : {&normal_picture, &hot_picture, &pressed_picture, &disabled_picture}) {
    // Each picture's length must fit a signed 32-bit value, because Decode reads these blocks back
    // through SignedByteBlock.
    EVAP_CHECK(picture->size() <=
               static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
    out.ByteBlock(*picture);
  }
  return out.Take();
}

}  // namespace evap::ui
