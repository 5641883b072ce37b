/*
 * Reads and writes a label's kind data in storage order, which differs from the bracketed property
 * indexes in the header. On both sides the version word decides whether the data source and column
 * follow the text.
 */
#include "ui/form/label_data.h"

#include "ui/form/byte_writer.h"
#include "ui/form/field_reader.h"

namespace evap::ui {

Result<LabelData> LabelData::Decode(std::span<const std::uint8_t> bytes) {
  LabelData data;
  // Skips the reader, because its kEveryField rule refuses bytes that end before any field, and
  // that would include the version.
  if (bytes.empty()) return data;
  FieldReader in(bytes, "Label kind data", EndRule::kEveryField, LoadFailure::kStartWindow);
  in.U32(data.version, "version");
  in.RefuseVersionAbove(data.version, kHighestVersion);
  in.U32(data.effect, "effect");
  in.I32(data.gradient_border_width, "gradient border width");
  in.U32(data.border_style, "border style");
  for (FormColour& colour : data.gradient_border_colours)
    in.U32(colour, "gradient border colour");
  in.U32(data.text_colour, "text colour");
  in.U32(data.background_colour, "background colour");
  in.U32(data.picture_mode, "picture mode");
  in.U32(data.gradient_background, "gradient background");
  for (FormColour& colour : data.gradient_background_colours) {
    in.U32(colour, "gradient background colour");
  }
  in.U32(data.horizontal_alignment, "horizontal alignment");
  in.U32(data.vertical_alignment, "vertical alignment");
  in.U32(data.word_wrap, "word wrap");
  std::vector<std::uint8_t> font;
  in.ByteBlock(font, "font");
  // Converted before Finish; if Finish then refuses the record, the converted font is discarded
  // along with the rest of the data.
  data.font = FontFromField(font);
  in.ByteBlock(data.picture, "picture");
  in.CountedText(data.text, "text");
  // A version below 2 reads neither text, so both keep their empty defaults.
  if (data.version >= 2) {
    in.CountedText(data.data_source, "data source");
    in.CountedText(data.data_column, "data column");
  }
  if (Status status = in.Finish(); !status) return status.error();
  return data;
}

std::vector<std::uint8_t> LabelData::Encode() const {
  ByteWriter out;
  out.U32(version);
  out.U32(effect);
  out.I32(gradient_border_width);
  out.U32(border_style);
  for (FormColour colour : gradient_border_colours)
    out.U32(colour);
  for (std::uint32_t value : {text_colour, background_colour, picture_mode, gradient_background}) {
    out.U32(value);
  }
  for (FormColour colour : gradient_background_colours)
    out.U32(colour);
  for (std::uint32_t value : {horizontal_alignment, vertical_alignment, word_wrap})
    out.U32(value);
  out.ByteBlock(FontFieldBytes(font));
  out.ByteBlock(picture);
  out.CountedText(text);
  // Gated the same way as Decode. A version-1 label writes neither text, so any data source or
  // column it holds is not written.
  if (version >= 2) {
    out.CountedText(data_source);
    out.CountedText(data_column);
  }
  return out.Take();
}

}  // namespace evap::ui
