/*
 * Reads and writes a hyperlink box's kind data in storage order. Decode runs a FieldReader over
 * every field and applies the hover colour, the font and the 0-byte cuts only after Finish accepts
 * the whole record. Encode writes the same order through a ByteWriter.
 */
#include "ui/form/hyper_linker_data.h"

#include "ui/form/byte_writer.h"
#include "ui/form/field_reader.h"

namespace evap::ui {
namespace {

// Keeps the text up to its first 0 byte, so "ab\0cd" becomes "ab"; a text with no 0 byte keeps its
// length, because c_str always ends in one.
void CutAtNul(std::string& text) {
  text.resize(std::string_view(text.c_str()).size());
}

}  // namespace

Result<HyperLinkerData> HyperLinkerData::Decode(std::span<const std::uint8_t> bytes) {
  HyperLinkerData data;
  // Returned before the reader is built, because under kEveryField bytes that end before the
  // version would be refused.
  if (bytes.empty()) return data;
  FieldReader in(bytes, "HyperLinker kind data", EndRule::kEveryField, LoadFailure::kStartWindow);
  in.U32(data.version, "version");
  in.RefuseVersionAbove(data.version, kHighestVersion);
  in.U32(data.link_kind, "link kind");
  in.U32(data.normal_colour, "normal colour");
  in.U32(data.visited_colour, "visited colour");
  // hover_colour is an optional, so the stored word is read into a plain colour and set only once
  // Finish has passed.
  FormColour hover = 0;
  in.U32(hover, "hover colour");
  in.U32(data.background_colour, "background colour");
  in.U32(data.border_style, "border style");
  std::vector<std::uint8_t> font;
  in.ByteBlock(font, "font");
  in.CountedText(data.caption, "caption");
  in.CountedText(data.email_address, "e-mail address");
  in.CountedText(data.web_address, "web address");
  if (Status status = in.Finish(); !status) return status.error();
  data.hover_colour = hover;
  data.font = FontFromField(font);
  for (std::string* text : {&data.caption, &data.email_address, &data.web_address}) {
    CutAtNul(*text);
  }
  return data;
}

std::vector<std::uint8_t> HyperLinkerData::Encode() const {
  ByteWriter out;
  for (FormColour value :
       {version, link_kind, normal_colour, visited_colour, hover_colour.value_or(kUsualHighlight),
        background_colour, border_style}) {
    out.U32(value);
  }
  out.ByteBlock(FontFieldBytes(font));
  out.CountedText(caption);
  out.CountedText(email_address);
  out.CountedText(web_address);
  return out.Take();
}

}  // namespace evap::ui
