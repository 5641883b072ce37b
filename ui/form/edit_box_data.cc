/*
 * Converts an edit box's kind data between bytes and EditBoxData. Decode reads every field through
 * a FieldReader in storage order and refuses, with the start-window load error, a version above
 * kHighestVersion or bytes that end early. Encode writes the same fields in the same order with a
 * ByteWriter, so the two must change together. The data source and data column exist only from
 * version 2 on.
 */
#include "ui/form/edit_box_data.h"

#include "ui/form/byte_writer.h"
#include "ui/form/field_reader.h"

namespace evap::ui {

Result<EditBoxData> EditBoxData::Decode(std::span<const std::uint8_t> bytes) {
  EditBoxData data;
  // No kind data at all is not an error: the unit keeps every default, version 2 included.
  if (bytes.empty()) return data;
  FieldReader in(bytes, "EditBox kind data", EndRule::kEveryField, LoadFailure::kStartWindow);
  in.U32(data.version, "version");
  in.RefuseVersionAbove(data.version, kHighestVersion);
  in.U32(data.border_style, "border style");
  in.U32(data.text_colour, "text colour");
  in.U32(data.background_colour, "background colour");
  in.U32(data.hide_selection, "hide selection");
  in.I32(data.maximum_length, "maximum length");
  in.U32(data.multi_line, "multi-line");
  in.U32(data.scroll_bars, "scroll bars");
  in.U32(data.alignment, "alignment");
  in.U32(data.input_mode, "input mode");
  in.U16(data.password_character, "password character");
  in.U32(data.case_conversion, "case conversion");
  in.U32(data.spin_adjuster, "spin adjuster");
  in.I32(data.adjuster_lower_bound, "adjuster lower bound");
  in.I32(data.adjuster_upper_bound, "adjuster upper bound");
  in.I32(data.selection_start, "selection start");
  in.I32(data.selection_length, "selection length");
  std::vector<std::uint8_t> font;
  in.ByteBlock(font, "font");
  // A font block of any length but 60, a 0-byte block included, becomes an absent font, that is,
  // the default user-interface font.
  data.font = FontFromField(font);
  in.CountedText(data.text, "text");
  // Version 1 data ends after the text; under kEveryField, version 2 bytes that stop before the
  // data column are refused.
  if (data.version >= 2) {
    in.CountedText(data.data_source, "data source");
    in.CountedText(data.data_column, "data column");
  }
  if (Status status = in.Finish(); !status) return status.error();
  return data;
}

std::vector<std::uint8_t> EditBoxData::Encode() const {
  ByteWriter out;
  for (std::uint32_t value :
       {version, border_style, text_colour, background_colour, hide_selection}) {
    out.U32(value);
  }
  out.I32(maximum_length);
  for (std::uint32_t value : {multi_line, scroll_bars, alignment, input_mode})
    out.U32(value);
  out.U16(password_character);
  out.U32(case_conversion);
  out.U32(spin_adjuster);
  for (std::int32_t value :
       {adjuster_lower_bound, adjuster_upper_bound, selection_start, selection_length}) {
    out.I32(value);
  }
  out.ByteBlock(FontFieldBytes(font));
  out.CountedText(text);
  if (version >= 2) {
    out.CountedText(data_source);
    out.CountedText(data_column);
  }
  return out.Take();
}

}  // namespace evap::ui
