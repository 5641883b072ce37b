/*
 * Reads and writes a tab control's kind data. Decode lets the bytes stop between any two fields,
 * which leaves the later fields at their defaults. It reads the newer fields only as far as the
 * stored version reaches, and it settles the font against the default-font flag after Finish.
 * Encode writes the same order, with reserved words as 0.
 */
#include "ui/form/page_control_data.h"

#include "ui/form/byte_writer.h"
#include "ui/form/field_reader.h"

namespace evap::ui {
namespace {

// Eighteen words in all, twelve fields and six reserved words, which match the 0u slots in
// Encode's colour list.
void ReadColours(FieldReader& in, PageControlData& data) {
  in.U32(data.gradient_tabs, "gradient tabs");
  in.U32(data.tab_colour, "tab colour");
  in.U32(data.hot_tab_colour, "hot tab colour");
  in.U32(data.selected_tab_colour, "selected tab colour");
  in.Skip(4, "reserved");
  in.U32(data.title_colour, "title colour");
  in.U32(data.hot_title_colour, "hot title colour");
  in.U32(data.selected_title_colour, "selected title colour");
  in.Skip(4, "reserved");
  in.U32(data.page_colour, "page colour");
  in.U32(data.border_colour, "border colour");
  in.U32(data.background_colour, "background colour");
  in.Skip(4, "reserved");
  in.U32(data.show_hidden_pages, "show hidden pages");
  in.U32(data.select_disabled_pages, "select disabled pages");
  for (int i = 0; i < 3; ++i)
    in.Skip(4, "reserved");
}

// Version 4 adds no field. The default-font flag goes to the caller's local because no member
// holds it. For example, version 5 reads the four gradient words, the blank tab strip and the
// vertical titles.
void ReadNewerFields(FieldReader& in, PageControlData& data, std::uint32_t& default_font) {
  if (data.version >= 2) {
    in.U32(data.own_gradient, "own gradient");
    in.U32(data.gradient_colour, "gradient colour");
    in.U32(data.hot_gradient_colour, "hot gradient colour");
    in.U32(data.selected_gradient_colour, "selected gradient colour");
  }
  if (data.version >= 3) in.U32(data.blank_tab_strip, "blank tab strip");
  if (data.version >= 5) in.U32(data.vertical_titles, "vertical titles");
  if (data.version >= 6) in.U32(default_font, "default font");
  if (data.version >= 7) in.U32(data.selected_tab_not_hot, "selected tab not hot");
}

}  // namespace

Result<PageControlData> PageControlData::Decode(std::span<const std::uint8_t> bytes) {
  PageControlData data;
  // No empty check is needed: kStopBetweenFields lets the bytes end even before the version, and
  // then every field keeps its default.
  FieldReader in(bytes, "PageControl kind data", EndRule::kStopBetweenFields,
                 LoadFailure::kStartWindow);
  in.U32(data.version, "version");
  in.U32(data.tab_position, "tab position");
  in.U32(data.multi_row, "multi-row");
  in.U32(data.current_page, "current page");
  in.U32(data.no_tab_strip, "no tab strip");
  // The font has no length word and is exactly FontBlock::kSize bytes; if Bytes yields nothing,
  // font stays absent.
  if (auto font = in.Bytes(FontBlock::kSize, "font")) {
    data.font = FontBlock::Decode(font->first<FontBlock::kSize>());
  }
  std::vector<std::uint8_t> page_list;
  // Faults inside the block stay with PageList::Decode, which never refuses; this reader checks
  // only the block's length and contents.
  in.ByteBlock(page_list, "page list");
  data.pages = PageList::Decode(page_list);
  in.U32(data.tab_height, "tab height");
  in.U32(data.theme, "theme");
  in.U32(data.slanted_tabs, "slanted tabs");
  in.U32(data.left_aligned_titles, "left-aligned titles");
  in.ByteBlock(data.tab_icons, "tab icons");
  in.ByteBlock(data.tab_background_images, "tab background images");
  in.ByteBlock(data.scroll_button_images, "scroll button images");
  in.ByteBlock(data.background_picture, "background picture");
  ReadColours(in, data);
  std::uint32_t default_font = 0;
  ReadNewerFields(in, data, default_font);
  if (Status status = in.Finish(); !status) return status.error();
  // Done after the font bytes were read. A version-6 record with the flag set to 1 still carries
  // 60 font bytes, and here they are dropped.
  if (default_font == 1) data.font.reset();
  return data;
}

std::vector<std::uint8_t> PageControlData::Encode() const {
  ByteWriter out;
  for (std::uint32_t value : {version, tab_position, multi_row, current_page, no_tab_strip}) {
    out.U32(value);
  }
  // Written without a length word, to match Decode; an absent font becomes a default FontBlock's
  // bytes.
  out.Bytes(font.value_or(FontBlock{}).Encode());
  out.ByteBlock(pages.Encode());
  for (std::uint32_t value : {tab_height, theme, slanted_tabs, left_aligned_titles})
    out.U32(value);
  for (const auto* block :
       {&tab_icons, &tab_background_images, &scroll_button_images, &background_picture}) {
    out.ByteBlock(*block);
  }
  for (std::uint32_t value :
       {gradient_tabs, tab_colour, hot_tab_colour, selected_tab_colour, 0u, title_colour,
        hot_title_colour, selected_title_colour, 0u, page_colour, border_colour, background_colour,
        0u, show_hidden_pages, select_disabled_pages, 0u, 0u, 0u}) {
    out.U32(value);
  }
  if (version >= 2) {
    for (std::uint32_t value :
         {own_gradient, gradient_colour, hot_gradient_colour, selected_gradient_colour}) {
      out.U32(value);
    }
  }
  if (version >= 3) out.U32(blank_tab_strip);
  if (version >= 5) out.U32(vertical_titles);
  // Writing 1 for an absent font lets the next Decode drop the placeholder bytes written above.
  if (version >= 6) out.U32(font ? 0 : 1);
  if (version >= 7) out.U32(selected_tab_not_hot);
  return out.Take();
}

}  // namespace evap::ui
