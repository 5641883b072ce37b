/*
 * Round-trips the data of each component kind through EncodeKindData and DecodeKindData and
 * through the kinds' own Encode and Decode. It also checks how decoding treats versions, empty
 * input, truncation, font fields and counted texts. The Some* builders fill every field that a
 * given version stores and leave newer fields at their defaults, so decoding their bytes gives
 * back an equal value. Refusals carry the start-window text, and their place text names the failed
 * check, such as "version" or "needs". FontBlockTest pins the byte offsets inside the font block.
 */
#include "ui/form/kind_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/form/field_reader.h"
#include "ui/form/load_error.h"

namespace evap::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every field is nonzero and the height is negative, so a swapped, dropped or unsigned field shows
// up in the round trip.
FontBlock SomeFont() {
  FontBlock font;
  font.height = -21;
  font.width = 3;
  font.escapement = 900;
  font.orientation = 450;
  font.weight = 700;
  font.italic = 1;
  font.underline = 1;
  font.strike_out = 1;
  font.char_set = 134;
  font.out_precision = 3;
  font.clip_precision = 2;
  font.quality = 1;
  font.pitch_and_family = 49;
  font.SetFace("Face");
  font.face_name[20] = 'x';  // after the terminating 0: kept as stored
  return font;
}

// A field tied to a version is set only when that version stores it; otherwise decoding would
// return its default and the round trip would not compare equal.
WindowData SomeWindow(std::uint32_t version) {
  WindowData window;
  window.version = version;
  window.border_style = 6;
  window.picture_mode = 3;
  window.background_colour = 0x00123456;
  window.maximise_button = window.minimise_button = 1;
  window.control_box = 0;
  window.start_position = 3;
  window.movable = 0;
  window.music_play_mode = 2;
  window.enter_moves_focus = 1;
  window.esc_closes = 0;
  window.f1_opens_help = 1;
  window.help_context = -7;
  if (version >= 2) window.shown_in_taskbar = 0;
  if (version >= 3) {
    window.drag_by_client_area = 1;
    window.shape = 29;
  }
  if (version >= 4) window.always_on_top = 1;
  if (version >= 5) window.title_bar_kept_active = 1;
  if (version >= 6) window.class_name = "cls";
  window.background_picture = {1, 2, 3};
  window.icon = {4};
  window.background_music = {5, 6};
  // All four title bytes are above 0x7F, and the round trip shows that such bytes survive
  // unchanged.
  window.title = "\xB1\xEA\xCC\xE2";
  window.help_file = "help";
  return window;
}

// Version 2 adds the data source and column, and version 1 leaves them empty.
LabelData SomeLabel(std::uint32_t version) {
  LabelData label;
  label.version = version;
  label.effect = 3;
  label.gradient_border_width = 5;
  label.border_style = 6;
  label.gradient_border_colours = {1, 2, 3};
  label.text_colour = 0x00FF0000;
  label.background_colour = 0x00FFFFFF;
  label.picture_mode = 2;
  label.gradient_background = 4;
  label.gradient_background_colours = {4, 5, 6};
  label.horizontal_alignment = 1;
  label.vertical_alignment = 2;
  label.word_wrap = 1;
  label.font = SomeFont();
  label.picture = {9, 9};
  label.text = "text";
  if (version >= 2) {
    label.data_source = "source";
    label.data_column = "column";
  }
  return label;
}

// The same version split as the label: version 2 adds the data source and column.
EditBoxData SomeEditBox(std::uint32_t version) {
  EditBoxData box;
  box.version = version;
  box.border_style = 5;
  box.text_colour = 7;
  box.background_colour = 8;
  box.hide_selection = 0;
  box.maximum_length = 12;
  box.multi_line = 1;
  box.scroll_bars = 3;
  box.alignment = 2;
  box.input_mode = 2;
  box.password_character = 0xA3AA;
  box.case_conversion = 2;
  box.spin_adjuster = 1;
  box.adjuster_lower_bound = -5;
  box.adjuster_upper_bound = 5;
  box.selection_start = 1;
  box.selection_length = 2;
  box.font = SomeFont();
  box.text = "typed";
  if (version >= 2) {
    box.data_source = "s";
    box.data_column = "c";
  }
  return box;
}

// The four pictures have different lengths and only two begin with "BM", so the round trip shows
// that picture bytes are kept as stored.
PicBtnData SomeButton() {
  PicBtnData button;
  button.button_type = 1;
  button.selected = 1;
  button.transparent_colour = 0x00FFFFFF;
  button.normal_picture = {'B', 'M', 1, 2, 3, 4, 5};
  button.hot_picture = {1};
  button.pressed_picture = {'B', 'M', 9};
  button.disabled_picture = {2, 2};
  return button;
}

HyperLinkerData SomeLink() {
  HyperLinkerData link;
  // Version 0. Version 2 and above are refused, as the versions test below shows.
  link.version = 0;
  link.link_kind = 0;
  link.normal_colour = 1;
  link.visited_colour = 2;
  link.hover_colour = 3;
  link.background_colour = 4;
  link.border_style = 5;
  link.font = SomeFont();
  link.caption = "caption";
  link.email_address = "someone@example.com";
  link.web_address = "http://example.com/";
  return link;
}

// Versions 2, 3, 5 and 7 each add fields. The second page keeps the PageEntry defaults.
PageControlData SomeTabs(std::uint32_t version) {
  PageControlData tabs;
  tabs.version = version;
  tabs.tab_position = 2;
  tabs.multi_row = 0;
  tabs.current_page = 1;
  tabs.no_tab_strip = 1;
  tabs.font = SomeFont();
  PageEntry page;
  page.title = "one";
  page.icons = {0, 1, 2};
  page.kept = {7, 8, 9};
  page.background_images = {3, 4, 5};
  page.colours = {10, 11, 12};
  page.visible = 0;
  page.enabled = 0;
  page.hint = "hint";
  page.no_components = 1;
  tabs.pages.pages = {page, PageEntry{}};
  tabs.tab_height = 30;
  tabs.theme = 0;
  tabs.slanted_tabs = 1;
  tabs.left_aligned_titles = 1;
  tabs.tab_icons = {'M', 'I', 'T', 'L'};
  tabs.tab_background_images = {1};
  tabs.scroll_button_images = {2};
  tabs.background_picture = {3};
  tabs.gradient_tabs = 1;
  tabs.tab_colour = 1;
  tabs.hot_tab_colour = 2;
  tabs.selected_tab_colour = 3;
  tabs.title_colour = 4;
  tabs.hot_title_colour = 5;
  tabs.selected_title_colour = 6;
  tabs.page_colour = 7;
  tabs.border_colour = 8;
  tabs.background_colour = 9;
  tabs.show_hidden_pages = 1;
  tabs.select_disabled_pages = 1;
  if (version >= 2) {
    tabs.own_gradient = 1;
    tabs.gradient_colour = 10;
    tabs.hot_gradient_colour = 11;
    tabs.selected_gradient_colour = 12;
  }
  if (version >= 3) tabs.blank_tab_strip = 1;
  if (version >= 5) tabs.vertical_titles = 1;
  if (version >= 7) tabs.selected_tab_not_hot = 1;
  return tabs;
}

// Kind data errors carry the start-window text, unlike the form reader's template-data text.
void ExpectRefused(const Result<KindData>& data, std::string_view place_part) {
  ASSERT_FALSE(data.ok());
  EXPECT_EQ(UserText(data.error()), kStartWindowText);
  EXPECT_NE(PlaceText(data.error()).find(place_part), std::string_view::npos)
      << PlaceText(data.error());
}

TEST(KindDataTest, EveryKindRoundTripsThroughItsBytes) {
  struct Row {
    KindData data;
    const char* why;
  };
  const Row rows[] = {
      {SomeWindow(6), "window, latest version"},
      {SomeWindow(4), "window, version 4"},
      {SomeLabel(2), "label"},
      {SomeLabel(1), "label, version 1"},
      {SomeEditBox(2), "edit box"},
      {SomeEditBox(1), "edit box, version 1"},
      {SomeButton(), "picture button"},
      {SomeLink(), "hyperlink box"},
      {SomeTabs(7), "tab control, latest version"},
      {SomeTabs(3), "tab control, version 3"},
      {SomeTabs(1), "tab control, version 1"},
      {WindowData{}, "window defaults"},
      {LabelData{}, "label defaults"},
      {PageControlData{}, "tab control defaults, absent font as the default-font flag"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // EncodeKindData and KindNumber act on the kind held in row.data, and DecodeKindData is given
    // that kind's number back.
    Bytes bytes = EncodeKindData(row.data);
    auto decoded = DecodeKindData(KindNumber(row.data), bytes);
    ASSERT_TRUE(decoded.ok()) << PlaceText(decoded.error());
    EXPECT_TRUE(*decoded == row.data);
  }
}

TEST(KindDataTest, EmptyKindDataGivesTheKindsDefaults) {
  const KindData defaults[] = {WindowData{},      EditBoxData{}, LabelData{},
                               HyperLinkerData{}, PicBtnData{},  PageControlData{}};
  for (const KindData& expected : defaults) {
    SCOPED_TRACE(KindName(KindNumber(expected)));
    // The braces pass an empty span, which is kind data of no bytes.
    auto data = DecodeKindData(KindNumber(expected), {});
    ASSERT_TRUE(data.ok());
    EXPECT_TRUE(*data == expected);
  }
  auto label = LabelData::Decode({});
  EXPECT_EQ(label->text, "\xB1\xEA\xC7\xA9");  // "标签"
  EXPECT_FALSE(label->font.has_value());
  EXPECT_EQ(label->gradient_border_width, 8);
  EXPECT_EQ(label->background_colour, kButtonFaceColour);
  EXPECT_EQ(label->vertical_alignment, 1u);
  auto box = EditBoxData::Decode({});
  EXPECT_EQ(box->border_style, 1u);
  EXPECT_EQ(box->background_colour, 0x00FFFFFFu);
  EXPECT_EQ(box->password_character, u'*');
  EXPECT_EQ(box->adjuster_upper_bound, 100);
  auto link = HyperLinkerData::Decode({});
  EXPECT_FALSE(link->hover_colour.has_value());
  EXPECT_EQ(link->normal_colour, 0x00FF0000u);
  auto tabs = PageControlData::Decode({});
  EXPECT_FALSE(tabs->font.has_value());
  EXPECT_TRUE(tabs->pages.pages.empty());
  EXPECT_EQ(tabs->border_colour, 0x00B4A791u);
  EXPECT_EQ(tabs->hot_title_colour, 0x000000FFu);
}

// The round trip shows that the label and edit box read up to version 2 and the window up to
// version 6. Versions 3 and 7 are therefore one too high, and 0xFFFFFFFF is refused as well.
TEST(KindDataTest, VersionsAboveTheHighestAreRefused) {
  struct Row {
    std::uint32_t kind;
    KindData data;
    std::uint32_t version;
    const char* why;
  };
  const Row rows[] = {
      {kLabelKind, LabelData{}, 3, "label"},
      {kEditBoxKind, EditBoxData{}, 3, "edit box"},
      {kWindowKind, WindowData{}, 7, "window"},
      {kPicBtnKind, PicBtnData{}, 2, "picture button"},
      {kHyperLinkerKind, SomeLink(), 2, "hyperlink box"},
      {kLabelKind, LabelData{}, 0xFFFFFFFF, "the largest version"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    Bytes bytes = EncodeKindData(row.data);
    // Overwrites the little-endian version word at the start and leaves the rest as encoded for
    // the lower version.
    for (int i = 0; i < 4; ++i)
      bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(row.version >> (8 * i));
    ExpectRefused(DecodeKindData(row.kind, bytes), "version");
  }
  // The tab control reads any version.
  Bytes tabs = SomeTabs(7).Encode();
  // Only the low byte changes, from 7 to 99. Every field up to version 7 is still read, so
  // selected_tab_not_hot comes back as 1.
  tabs[0] = 99;
  auto decoded = PageControlData::Decode(tabs);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded->version, 99u);
  EXPECT_EQ(decoded->selected_tab_not_hot, 1u);
}

TEST(KindDataTest, OlderVersionsKeepTheDefaultsOfNewerFields) {
  // Version 2 bytes with a data source and column, relabelled version 1: the
  // two texts are no longer read.
  Bytes label_bytes = SomeLabel(2).Encode();
  // The data source and column bytes at the end are left unread, and decoding still succeeds with
  // them left over.
  label_bytes[0] = 1;
  auto label = LabelData::Decode(label_bytes);
  ASSERT_TRUE(label.ok());
  EXPECT_EQ(label->text, "text");
  EXPECT_EQ(label->data_source, "");
  EXPECT_EQ(label->data_column, "");

  Bytes box_bytes = SomeEditBox(2).Encode();
  box_bytes[0] = 1;
  auto box = EditBoxData::Decode(box_bytes);
  ASSERT_TRUE(box.ok());
  EXPECT_EQ(box->text, "typed");
  EXPECT_EQ(box->data_source, "");

  // Version 6 bytes without fields 15 to 20 (24 bytes with an empty class
  // name), relabelled version 1.
  WindowData stored = SomeWindow(6);
  stored.class_name.clear();
  Bytes window_bytes = stored.Encode();
  // Bytes 56 to 79 hold those fields. Once they are removed, the pictures, title and help file
  // follow straight after the earlier fields and still decode to the stored values.
  window_bytes.erase(window_bytes.begin() + 56, window_bytes.begin() + 80);
  window_bytes[0] = 1;
  auto window = WindowData::Decode(window_bytes);
  ASSERT_TRUE(window.ok()) << PlaceText(window.error());
  // help_context lies before the removed range and keeps its value, while shown_in_taskbar falls
  // back to its default of 1.
  EXPECT_EQ(window->help_context, -7);
  EXPECT_EQ(window->shown_in_taskbar, 1u);
  EXPECT_EQ(window->drag_by_client_area, 0u);
  EXPECT_EQ(window->shape, 0u);
  EXPECT_EQ(window->always_on_top, 0u);
  EXPECT_EQ(window->title_bar_kept_active, 0u);
  EXPECT_EQ(window->class_name, "");
  EXPECT_EQ(window->background_picture, stored.background_picture);
  EXPECT_EQ(window->icon, stored.icon);
  EXPECT_EQ(window->title, stored.title);
  EXPECT_EQ(window->help_file, "help");
}

TEST(KindDataTest, KindDataCutShortInsideTheLastFieldsIsRefused) {
  // These kinds need every field of their version: any shorter bytes fail.
  struct Row {
    KindData data;
    const char* why;
  };
  const Row rows[] = {
      {SomeWindow(6), "window"},    {SomeWindow(2), "window, version 2"},
      {SomeLabel(2), "label"},      {SomeLabel(1), "label, version 1"},
      {SomeEditBox(2), "edit box"}, {SomeLink(), "hyperlink box"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    Bytes bytes = EncodeKindData(row.data);
    // Length 0 is left out, because empty data gives the defaults instead of a refusal.
    for (std::size_t length = 1; length < bytes.size(); ++length) {
      SCOPED_TRACE(length);
      ExpectRefused(
          DecodeKindData(KindNumber(row.data), std::span<const std::uint8_t>(bytes).first(length)),
          "needs");
    }
  }
}

TEST(KindDataTest, PictureButtonMayEndBetweenFieldsButNotInsideOne) {
  const PicBtnData full = SomeButton();
  const Bytes bytes = full.Encode();
  // Field boundaries: four u32, then each picture's length word and bytes.
  std::vector<std::size_t> boundaries = {0, 4, 8, 12, 16};
  // With pictures of 7, 1, 3 and 2 bytes, the boundaries after 16 are 27, 32, 39 and 45, which is
  // the full length.
  for (const auto* picture :
       {&full.normal_picture, &full.hot_picture, &full.pressed_picture, &full.disabled_picture}) {
    boundaries.push_back(boundaries.back() + 4 + picture->size());
  }
  ASSERT_EQ(boundaries.back(), bytes.size());
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    SCOPED_TRACE(length);
    auto data = PicBtnData::Decode(std::span<const std::uint8_t>(bytes).first(length));
    // Only a cut at a field boundary decodes, and every field past the cut takes its default.
    bool at_boundary = std::find(boundaries.begin(), boundaries.end(), length) != boundaries.end();
    ASSERT_EQ(data.ok(), at_boundary);
    if (!at_boundary) {
      EXPECT_EQ(UserText(data.error()), kStartWindowText);
    }
  }
  // Sixteen bytes hold the four words, so the colour is read and no picture is.
  auto after_colour = PicBtnData::Decode(std::span<const std::uint8_t>(bytes).first(16));
  EXPECT_EQ(after_colour->transparent_colour, 0x00FFFFFFu);
  EXPECT_TRUE(after_colour->normal_picture.empty());
  auto after_normal = PicBtnData::Decode(std::span<const std::uint8_t>(bytes).first(boundaries[5]));
  EXPECT_EQ(after_normal->normal_picture, full.normal_picture);
  EXPECT_TRUE(after_normal->pressed_picture.empty());
}

TEST(KindDataTest, PictureLengthBelowOneIsNoPicture) {
  PicBtnData button = SomeButton();
  button.hot_picture.clear();
  Bytes bytes = button.Encode();
  // The hot picture's length word follows the normal picture.
  std::size_t at = 16 + 4 + button.normal_picture.size();
  // at is 16 + 4 + 7 = 27. Four 0xFF bytes make the length -1, and since the cleared hot picture
  // stored no bytes, the pressed picture's length word comes straight after.
  for (std::size_t i = 0; i < 4; ++i)
    bytes[at + i] = 0xFF;  // -1
  auto data = PicBtnData::Decode(bytes);
  ASSERT_TRUE(data.ok());
  EXPECT_TRUE(data->hot_picture.empty());
  EXPECT_EQ(data->pressed_picture, button.pressed_picture);
}

TEST(KindDataTest, TabControlMayEndBetweenFieldsButNotInsideOne) {
  const Bytes bytes = SomeTabs(7).Encode();
  // The five 4-byte fields, the 60-byte font, the page list's length word and the encoded pages.
  const std::size_t list_end = 20 + 60 + 4 + SomeTabs(7).pages.Encode().size();
  struct Row {
    std::size_t length;
    bool ok;
    const char* why;
  };
  const Row rows[] = {
      {20, true, "after the five leading fields: default font and pages"},
      {21, false, "one byte into the font"},
      {79, false, "one byte short of the font's 60"},
      {80, true, "after the font"},
      {82, false, "inside the page list's length"},
      {90, false, "inside the page list"},
      {list_end, true, "after the page list"},
      {list_end + 2, false, "inside the tab height"},
      {bytes.size() - 4, true, "without the version 7 field"},
      {bytes.size() - 1, false, "inside the last field"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    auto data = PageControlData::Decode(std::span<const std::uint8_t>(bytes).first(row.length));
    ASSERT_EQ(data.ok(), row.ok);
    if (!row.ok) {
      EXPECT_EQ(UserText(data.error()), kStartWindowText);
    }
  }
  auto short_tabs = PageControlData::Decode(std::span<const std::uint8_t>(bytes).first(20));
  EXPECT_FALSE(short_tabs->font.has_value());
  EXPECT_EQ(short_tabs->current_page, 1u);
  auto no_pages = PageControlData::Decode(std::span<const std::uint8_t>(bytes).first(80));
  EXPECT_EQ(no_pages->font, SomeFont());
  EXPECT_TRUE(no_pages->pages.pages.empty());
  // Without the fields after the font, the tab height takes its default of 20.
  EXPECT_EQ(no_pages->tab_height, 20u);
  auto without_last =
      PageControlData::Decode(std::span<const std::uint8_t>(bytes).first(bytes.size() - 4));
  EXPECT_EQ(without_last->selected_tab_not_hot, 0u);
}

TEST(KindDataTest, TabControlDefaultFontFlagDropsTheStoredFont) {
  struct Row {
    std::uint32_t version;
    std::uint32_t flag;
    bool font_used;
    const char* why;
  };
  const Row rows[] = {
      {6, 1, false, "flag set"},
      {6, 2, true, "only 1 sets it"},
      {7, 0, true, "flag clear"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    Bytes bytes = SomeTabs(row.version).Encode();
    // The default-font flag is the last word of version 6 data. In version 7 data it is followed
    // by the version 7 word.
    std::size_t flag_at = bytes.size() - (row.version >= 7 ? 8 : 4);
    // Only the low byte is written, and every flag value in the rows fits in it.
    bytes[flag_at] = static_cast<std::uint8_t>(row.flag);
    auto tabs = PageControlData::Decode(bytes);
    ASSERT_TRUE(tabs.ok());
    EXPECT_EQ(tabs->font.has_value(), row.font_used);
  }
}

TEST(KindDataTest, FontFieldsOfAnotherLengthMeanTheDefaultFont) {
  LabelData label = SomeLabel(2);
  label.font.reset();
  const Bytes plain = label.Encode();
  constexpr std::size_t kFontAt = 68;  // the 17 u32 before the font
  // Each rebuilt field keeps the label's first 68 bytes and writes a length word whose low byte is
  // the length. It then adds that many 0x41 bytes and resumes after the plain encoding's own font
  // length word. The plain label has no font, so nothing follows that word and the picture comes
  // next. Any length but 60 leaves the font absent, while the text after it still reads correctly.
  for (std::size_t length : {0u, 1u, 59u, 61u, 120u}) {
    SCOPED_TRACE(length);
    Bytes bytes(plain.begin(), plain.begin() + kFontAt);
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), {0, 0, 0});
    bytes.insert(bytes.end(), length, 0x41);
    bytes.insert(bytes.end(), plain.begin() + kFontAt + 4, plain.end());
    auto decoded = LabelData::Decode(bytes);
    ASSERT_TRUE(decoded.ok()) << PlaceText(decoded.error());
    EXPECT_FALSE(decoded->font.has_value());
    EXPECT_EQ(decoded->text, "text");
  }
}

TEST(KindDataTest, CountedTextsOfLengthZeroOrLessAreEmpty) {
  LabelData label = SomeLabel(2);
  label.text.clear();
  Bytes bytes = label.Encode();
  // The text's length word follows the font and picture blocks.
  std::size_t at = 68 + 4 + FontBlock::kSize + 4 + label.picture.size();
  // With the font present, the text's length word follows the 17 words, the font's length word and
  // its FontBlock::kSize bytes, then the picture's length word and its 2 bytes: 68 + 4 + 60 + 4 +
  // 2 = 138.
  ASSERT_EQ(bytes[at], 0);
  bytes[at] = 0xFB;  // -5: no bytes follow
  // With the high bytes set as well, the word is 0xFFFFFFFB, which reads as -5.
  bytes[at + 1] = bytes[at + 2] = bytes[at + 3] = 0xFF;
  auto decoded = LabelData::Decode(bytes);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded->text, "");
  // Reading goes on at the next field, so the data source after the empty text is intact.
  EXPECT_EQ(decoded->data_source, "source");
}

TEST(KindDataTest, HyperlinkTextsAreCutAtTheirFirstZero) {
  HyperLinkerData link = SomeLink();
  // Each text has a zero inside it, and the decoded text keeps only what comes before the first
  // zero.
  link.caption = std::string("ab\0cd", 5);
  link.web_address = std::string("\0x", 2);
  auto decoded = HyperLinkerData::Decode(link.Encode());
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded->caption, "ab");
  EXPECT_EQ(decoded->web_address, "");
  EXPECT_EQ(decoded->email_address, "someone@example.com");
}

TEST(KindDataTest, UnknownKindNumbersAreRefused) {
  // The place text names the unknown kind as 8-digit hex.
  ExpectRefused(DecodeKindData(0x00010002, {}), "0x00010002");
  EXPECT_EQ(KindName(0x00010002), "");
  EXPECT_EQ(KindName(kPicBtnKind), "PicBtn");
}

TEST(FontBlockTest, FieldsSitAtTheirOffsets) {
  Bytes bytes(FontBlock::kSize, 0);
  bytes[0] = 0xF0;  // height -16
  bytes[1] = bytes[2] = bytes[3] = 0xFF;
  // Weight 400 is 0x0190, stored little-endian at bytes 16 and 17.
  bytes[16] = 0x90;  // weight 400
  bytes[17] = 0x01;
  bytes[20] = 1;     // italic
  bytes[23] = 134;   // character set
  bytes[27] = 49;    // pitch and family
  bytes[28] = 0xCB;  // "宋体"
  bytes[29] = 0xCE;
  bytes[30] = 0xCC;
  bytes[31] = 0xE5;
  bytes[59] = 'z';  // after the name's 0, kept
  // The face name fills bytes 28 to 59, and since bytes 28 to 31 are set, its zero falls at byte
  // 32. Face() stops at that zero, while Encode keeps the later 'z', so the re-encoded block
  // equals the input byte for byte.
  auto font = FontFromField(bytes);
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->height, -16);
  EXPECT_EQ(font->weight, 400);
  EXPECT_EQ(font->italic, 1);
  EXPECT_EQ(font->underline, 0);
  EXPECT_EQ(font->char_set, 134);
  EXPECT_EQ(font->pitch_and_family, 49);
  EXPECT_EQ(font->Face(), "\xCB\xCE\xCC\xE5");
  auto encoded = font->Encode();
  EXPECT_EQ(Bytes(encoded.begin(), encoded.end()), bytes);
  // A field one byte short of the block gives no font.
  EXPECT_FALSE(FontFromField(std::span<const std::uint8_t>(bytes).first(59)).has_value());
}

}  // namespace
}  // namespace evap::ui
