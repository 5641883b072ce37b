// The main window's form as the program embeds it: every value of the window,
// its sixteen components, their texts (as GBK bytes), fonts and colours.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"
#include "ui/form/field_reader.h"
#include "ui/form/form_reader.h"
#include "ui/form/kind_data.h"
#include "ui/form/load_error.h"

namespace evap::ui {
namespace {

using namespace evap::resources;

// One value serves the window background, the white label backgrounds and the button's transparent
// colour, so all three are compared against the same constant.
constexpr FormColour kWhite = 0x00FFFFFF;

// Converts a UTF-8 literal to the GBK bytes the form stores; value() assumes the conversion
// succeeds, so each literal passed here must be representable in GBK.
std::string Gbk(std::string_view utf8) {
  return platform::Utf8ToGbk(utf8).value();
}

// Reads the embedded block once into a function-local static and hands out its single window, so
// every test shares one read and the returned reference stays valid for the whole run. The checks
// guard that the block reads and holds exactly one window, letting callers use the reference
// unchecked. The block is read with 1 here; the handler test shows that 0, a table without the
// program's one handler, makes the read fail.
const WindowTemplate& MainWindow() {
  static const Result<FormDescription> form = ReadFormDescription(FormDescriptionBytes(), 1);
  EVAP_CHECK(form.ok());
  EVAP_CHECK(form->windows.size() == 1);
  return form->windows[0];
}

// Finds the unit by id, then decodes its raw kind bytes with the given type's Decode and returns a
// copy; both steps are checked, so an id not in the window or bytes of another kind are caught
// here rather than yielding a default value to compare.
template <typename Data>
Data DecodeUnit(std::uint32_t id) {
  std::optional<std::size_t> index = MainWindow().FindUnit(id);
  EVAP_CHECK(index.has_value());
  Result<Data> data = Data::Decode(MainWindow().UnitAt(*index).kind_data);
  EVAP_CHECK(data.ok());
  return *data;
}

// Builds a font block as the form stores it for labels and edit boxes: face, height and
// pitch_and_family are the only fields that differ among the three fonts below, and every other
// field takes the fixed values set here. The face must already be GBK bytes.
FontBlock FormFont(std::string_view gbk_face, std::int32_t height, std::uint8_t pitch_and_family) {
  FontBlock font;
  font.height = height;
  font.weight = 400;
  font.char_set = 134;
  font.out_precision = 3;
  font.clip_precision = 2;
  font.quality = 1;
  font.pitch_and_family = pitch_and_family;
  font.SetFace(gbk_face);
  return font;
}

// Faces are given as GBK bytes because FormFont takes them that way; the trailing comments show
// each face readably.
const FontBlock kFontA = FormFont("\xCB\xCE\xCC\xE5", -16, 2);                  // 宋体
const FontBlock kFontB = FormFont("\xBB\xAA\xCE\xC4\xBF\xAC\xCC\xE5", -19, 2);  // 华文楷体
const FontBlock kFontC = FormFont("\xBF\xAC\xCC\xE5_GB2312", -29, 49);          // 楷体_GB2312

TEST(MainWindowFormTest, BlockHoldsOneWindowOfSeventeenUnits) {
  std::span<const std::uint8_t> bytes = FormDescriptionBytes();
  // 36 bytes of header and window block, then the unit table.
  EXPECT_EQ(bytes.size(), 20368u);
  // The word at offset 32 holds the length of all that follows the first 36 bytes: 20368 − 36 =
  // 20332, so the unit table reaches exactly to the end of the block.
  EXPECT_EQ(LoadU32(bytes.subspan(32)), 20368u - 36);
  const WindowTemplate& window = MainWindow();
  EXPECT_EQ(window.window_id, kMainWindowId);
  EXPECT_EQ(window.value_a, 0x028FAC08u);
  EXPECT_EQ(window.value_b, 0x19010003u);
  EXPECT_EQ(window.first_text, "");
  EXPECT_EQ(window.second_text, "");
  // Seventeen units: the window's own unit, first in the table below, and the sixteen components.
  EXPECT_EQ(window.UnitCount(), 17u);
}

TEST(MainWindowFormTest, UnitsFollowTheLayoutTable) {
  // One row per unit; kind_data_size pins the length of each raw kind block, so a change in any
  // field's encoding shows here even where decoding still succeeds.
  struct Row {
    std::uint32_t id, kind;
    const char* name;
    std::uint32_t parent;
    std::int32_t left, top, width, height;
    std::uint32_t flags;
    std::int32_t tab_order;
    std::size_t kind_data_size;
  };
  constexpr std::uint32_t kTabs = kPageControlId;
  // Rows follow the block's stored order because units are compared by index: the page control,
  // parent of the fourteen units before it, comes after them, and only the five edit boxes have
  // flags 5 and a tab order, 1 to 5.
  const Row rows[] = {
      {kMainWindowUnitId, kWindowKind, "", 0, 50, 50, 420, 374, 1, 0, 100},
      {kStatementLabelId, kLabelKind, "软件声明", kTabs, 0, 24, 410, 272, 1, 0, 622},
      {kDescriptionLabelId, kLabelKind, "蒸发指数描述说明", kTabs, 8, 24, 410, 272, 1, 0, 571},
      {kOxygenEditBoxId, kEditBoxKind, "氧含量编辑框", kTabs, 49, 71, 80, 24, 5, 1, 142},
      {kOxygenLabelId, kLabelKind, "氧含量标签", kTabs, 54, 42, 116, 24, 1, 0, 159},
      {kT10LabelId, kLabelKind, "温度10标签", kTabs, 203, 42, 136, 24, 1, 0, 162},
      {kT10EditBoxId, kEditBoxKind, "温度10编辑框", kTabs, 221, 71, 78, 24, 5, 2, 142},
      {kT90LabelId, kLabelKind, "温度90标签", kTabs, 205, 111, 118, 24, 1, 0, 162},
      {kT90EditBoxId, kEditBoxKind, "温度90编辑框", kTabs, 219, 139, 78, 24, 5, 4, 142},
      {kT50EditBoxId, kEditBoxKind, "温度50编辑框", kTabs, 48, 139, 78, 24, 5, 3, 142},
      {kT50LabelId, kLabelKind, "温度50标签", kTabs, 33, 111, 118, 24, 1, 0, 162},
      {kResultEditBoxId, kEditBoxKind, "结果编辑框", kTabs, 135, 226, 209, 24, 5, 5, 142},
      {kCalculateButtonId, kPicBtnKind, "计算图形按钮", kTabs, 119, 186, 91, 26, 1, 0, 14496},
      {kIndexLabelId, kLabelKind, "蒸发指数标签", kTabs, 51, 228, 72, 24, 1, 0, 156},
      {kShopLinkId, kHyperLinkerKind, "店铺链接框", kTabs, 48, 253, 272, 24, 1, 0, 116},
      {kPageControlId, kPageControlKind, "高级选择夹1", 0, 1, 48, 410, 296, 1, 0, 548},
      {kTitleLabelId, kLabelKind, "蒸发指数标题", 0, 24, 8, 394, 40, 1, 0, 162},
  };
  // ASSERT rather than EXPECT, so the loop below never asks for an index past the last unit.
  ASSERT_EQ(MainWindow().UnitCount(), std::size(rows));
  for (std::size_t index = 0; index < std::size(rows); ++index) {
    const Row& row = rows[index];
    const Unit& unit = MainWindow().UnitAt(index);
    SCOPED_TRACE(row.name);
    EXPECT_EQ(unit.id, row.id);
    EXPECT_EQ(unit.kind, row.kind);
    // Names are stored as GBK, so each UTF-8 row name is converted before comparing.
    EXPECT_EQ(unit.name, Gbk(row.name));
    EXPECT_EQ(unit.parent, row.parent);
    EXPECT_EQ(unit.left, row.left);
    EXPECT_EQ(unit.top, row.top);
    EXPECT_EQ(unit.width, row.width);
    EXPECT_EQ(unit.height, row.height);
    EXPECT_EQ(unit.flags, row.flags);
    EXPECT_EQ(unit.tab_order, row.tab_order);
    EXPECT_EQ(unit.kind_data.size(), row.kind_data_size);
    EXPECT_EQ(unit.event_source, 0u);
    EXPECT_EQ(unit.second_name, "");
    EXPECT_EQ(unit.tag, "");
    EXPECT_EQ(unit.pointer_data, (std::vector<std::uint8_t>{0, 0, 0, 0}));
    // Only the page control owns a child list; every other unit's list must be empty.
    EXPECT_EQ(unit.children.empty(), row.id != kPageControlId);
    // Beyond the sizes, each block must also decode through the dispatcher that picks a decoder by
    // kind.
    EXPECT_TRUE(DecodeKindData(unit.kind, unit.kind_data).ok());
  }
}

TEST(MainWindowFormTest, TabControlListsItsChildrenPageByPage) {
  const Unit& tabs = MainWindow().UnitAt(15);
  // Sixteen slots in stored order; the two zero slots name no unit and are skipped below, while
  // each non-zero id must belong to a unit whose parent is the page control.
  const std::vector<std::uint32_t> expected = {0x1601000D, 0x1601000E, 0x1601000F, 0x16010010,
                                               0x16010011, 0x16010012, 0x16010013, 0x16010014,
                                               0x16010015, 0x16010016, 0x16010017, 0x16010018,
                                               0,          0x16010027, 0,          0x16010029};
  EXPECT_EQ(tabs.children, expected);
  for (std::uint32_t child : tabs.children) {
    if (child == 0) continue;
    EXPECT_EQ(MainWindow().UnitAt(*MainWindow().FindUnit(child)).parent, kPageControlId);
  }
}

TEST(MainWindowFormTest, OnlyTheButtonsClickHasAHandler) {
  const WindowTemplate& window = MainWindow();
  // 0x1601000C sits at index 15, the page control's place in the layout table; ids 0 and
  // 0x16010001 match no unit, so FindUnit returns nullopt rather than an index.
  EXPECT_EQ(window.FindUnit(0x1601000C), 15u);
  EXPECT_EQ(window.FindUnit(0), std::nullopt);
  EXPECT_EQ(window.FindUnit(0x16010001), std::nullopt);
  std::optional<std::size_t> button = window.FindUnit(kCalculateButtonId);
  ASSERT_EQ(button, 12u);
  // The button's event 0 is the one unit and event pair with a handler.
  EXPECT_EQ(window.FindHandler(*button, 0), kCalculateClickHandler);
  for (std::size_t index = 0; index < window.UnitCount(); ++index) {
    // Events 0 to 4 and 0xFFFFFFF9 are tried on every unit, the button's event 0 alone excepted.
    for (std::uint32_t event : {0u, 1u, 2u, 3u, 4u, 0xFFFFFFF9u}) {
      if (index == *button && event == 0) continue;
      EXPECT_EQ(window.FindHandler(index, event), std::nullopt) << index << " " << event;
    }
  }
  // The program has one handler: a table without it refuses the block.
  EXPECT_FALSE(ReadFormDescription(FormDescriptionBytes(), 0).ok());
}

TEST(MainWindowFormTest, WindowIsFixedCentredAndWhite) {
  WindowData expected;
  expected.background_colour = kWhite;
  // A default WindowData with only its background set must equal the decoded unit, so the checks
  // that follow pin the defaults the main window depends on; if a default changes, this comparison
  // fails.
  EXPECT_EQ(DecodeUnit<WindowData>(kMainWindowUnitId), expected);
  EXPECT_EQ(expected.version, 6u);
  EXPECT_EQ(expected.border_style, 2u);
  EXPECT_EQ(expected.start_position, 1u);
  EXPECT_EQ(expected.esc_closes, 1u);
}

TEST(MainWindowFormTest, LabelsShowTheirTextsInTheirFontsAndColours) {
  // kTitle: effect 1, text colour 0x00FF0000 and horizontal alignment 1; kWrapped: word wrap on
  // the button-face colour; kPlain: text colour 0 on white with the other looks off.
  enum Look { kPlain, kTitle, kWrapped };
  struct Row {
    std::uint32_t id;
    std::string text;
    const FontBlock* font;
    Look look;
  };
  // Raw bytes and Gbk() results are both GBK; an empty text leaves the long wrapped texts to the
  // CR LF test, and the decoded text is then copied into the expectation.
  const Row rows[] = {
      {kTitleLabelId, "\xD5\xF4\xB7\xA2\xD6\xB8\xCA\xFD\xBC\xC6\xCB\xE3\xB7\xA8", &kFontC, kTitle},
      {kOxygenLabelId, "\xD1\xF5\xBA\xAC\xC1\xBF\xA3\xA8%\xA3\xA9", &kFontA, kPlain},
      {kT10LabelId, "10%\xC1\xF3\xB3\xF6\xCE\xC2\xB6\xC8,\xA1\xE6", &kFontA, kPlain},
      {kT50LabelId, Gbk("50%馏出温度,℃"), &kFontA, kPlain},
      {kT90LabelId, Gbk("90%馏出温度,℃"), &kFontA, kPlain},
      {kIndexLabelId, Gbk("蒸发指数"), &kFontA, kPlain},
      {kDescriptionLabelId, "", &kFontA, kWrapped},
      {kStatementLabelId, "", &kFontB, kWrapped},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(platform::GbkToUtf8(row.text));
    LabelData label = DecodeUnit<LabelData>(row.id);
    LabelData expected;
    expected.text = row.text.empty() ? label.text : row.text;
    expected.font = *row.font;
    expected.effect = row.look == kTitle ? 1 : 0;
    expected.text_colour = row.look == kTitle ? 0x00FF0000 : 0;
    expected.background_colour = row.look == kWrapped ? kButtonFaceColour : kWhite;
    expected.horizontal_alignment = row.look == kTitle ? 1 : 0;
    expected.word_wrap = row.look == kWrapped ? 1 : 0;
    EXPECT_EQ(label, expected);
  }
}

// The lines of a CR LF text.
std::vector<std::string> Lines(const std::string& text) {
  // Splits at each CR LF and always pushes the part after the last separator: a, CR LF, b gives
  // the lines a and b, a text ending in CR LF gives a final empty line, and an empty text gives
  // one empty line.
  std::vector<std::string> lines;
  std::size_t start = 0;
  // end + 2 steps over both separator bytes, so the next search starts at the following line.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

TEST(MainWindowFormTest, DescriptionAndStatementAreCrLfLines) {
  std::string description = DecodeUnit<LabelData>(kDescriptionLabelId).text;
  // 423 bytes split into nine lines; only some of them are compared whole.
  EXPECT_EQ(description.size(), 423u);
  std::vector<std::string> lines = Lines(description);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "    ");
  EXPECT_EQ(lines[1], Gbk("    “蒸发指数”用来评价油品的蒸发性能。"));
  // An empty line, from two CR LF pairs in a row.
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[5], Gbk("    公式如下：   "));
  EXPECT_EQ(lines[6],
            "    DI=1.5\xA1\xC1T10+3\xA1\xC1T50+T90+11\xA1\xC1" + Gbk("氧含量%（质量分数）。"));
  // The last line is pinned by its length only.
  EXPECT_EQ(lines[8].size(), 172u);

  std::string statement = DecodeUnit<LabelData>(kStatementLabelId).text;
  EXPECT_EQ(statement.size(), 474u);
  EXPECT_EQ(Lines(statement).size(), 6u);
  // Converting to UTF-8 and back gives the same bytes only if the whole statement decodes as GBK.
  EXPECT_EQ(platform::Utf8ToGbk(platform::GbkToUtf8(statement)).value(), statement)
      << "every byte pair is a GBK character";
}

TEST(MainWindowFormTest, EditBoxesDifferOnlyInInputMode) {
  // All five boxes share one expectation, default data with font A; only the result box differs,
  // in its input mode.
  EditBoxData expected;
  expected.font = kFontA;
  for (std::uint32_t id : {kOxygenEditBoxId, kT10EditBoxId, kT50EditBoxId, kT90EditBoxId}) {
    EXPECT_EQ(DecodeUnit<EditBoxData>(id), expected) << id;
  }
  expected.input_mode = 1;  // read-only
  EXPECT_EQ(DecodeUnit<EditBoxData>(kResultEditBoxId), expected);
}

TEST(MainWindowFormTest, ButtonCutsAwayWhiteAroundTwoPictures) {
  PicBtnData button = DecodeUnit<PicBtnData>(kCalculateButtonId);
  EXPECT_EQ(button.version, 1u);
  EXPECT_EQ(button.button_type, 0u);
  EXPECT_EQ(button.selected, 0u);
  EXPECT_EQ(button.transparent_colour, kWhite);
  // Normal and pressed pictures of 7232 bytes each; the hot and disabled slots are empty.
  EXPECT_EQ(button.normal_picture.size(), 7232u);
  EXPECT_TRUE(button.hot_picture.empty());
  EXPECT_EQ(button.pressed_picture.size(), 7232u);
  EXPECT_TRUE(button.disabled_picture.empty());
}

TEST(MainWindowFormTest, LinkOpensAThirtyByteWebAddress) {
  HyperLinkerData link = DecodeUnit<HyperLinkerData>(kShopLinkId);
  EXPECT_EQ(link.version, 1u);
  EXPECT_EQ(link.link_kind, 1u);
  EXPECT_EQ(link.normal_colour, 0x00FF0000u);
  EXPECT_EQ(link.visited_colour, 0x00000080u);
  EXPECT_EQ(link.hover_colour, 0x00FF9933u);
  EXPECT_EQ(link.background_colour, kButtonFaceColour);
  EXPECT_EQ(link.border_style, 0u);
  // The link stores no font of its own.
  EXPECT_FALSE(link.font.has_value());
  EXPECT_EQ(link.caption,
            "\xC8\xE7\xB9\xFB\xCF\xB2\xBB\xB6\xC8\xED\xBC\xFE\xA3\xAC\xC7\xEB\xCA\xD5\xB2\xD8\xD2"
            "\xBB\xCF\xC2\xCE\xD2\xB5\xC4\xCC\xD4\xB1\xA6\xB5\xEA\xC6\xCC\xA3\xA1\xA3\xA1\xA3\xA1");
  EXPECT_EQ(link.email_address, "");
  // Only the address's length and scheme are pinned, not the address itself.
  EXPECT_EQ(link.web_address.size(), 30u);
  EXPECT_EQ(link.web_address.rfind("http://", 0), 0u);
}

TEST(MainWindowFormTest, TabControlHasThreePagesAndOtherwiseDefaults) {
  const Unit& unit = MainWindow().UnitAt(15);
  // The page list's length word follows 5 u32 and the 60-byte font.
  EXPECT_EQ(LoadU32(std::span<const std::uint8_t>(unit.kind_data).subspan(80)), 328u);
  PageControlData tabs = DecodeUnit<PageControlData>(kPageControlId);
  // Unlike the form fonts, only height, weight, char set and face are set; every other field stays
  // at its default.
  FontBlock font;
  font.height = -12;
  font.weight = 400;
  font.char_set = 134;
  font.SetFace("SimSun");
  EXPECT_EQ(tabs.font, font);
  ASSERT_EQ(tabs.pages.pages.size(), 3u);
  EXPECT_EQ(tabs.pages.version, 3u);
  EXPECT_EQ(tabs.pages.pages[0].title, "\xD5\xF4\xB7\xA2\xD6\xB8\xCA\xFD\xBC\xC6\xCB\xE3");
  EXPECT_EQ(tabs.pages.pages[1].title, Gbk("蒸发指数描述"));
  EXPECT_EQ(tabs.pages.pages[2].title, Gbk("软件声明"));
  // Built from the decoded list with each page reset to PageEntry{} except its title, so the
  // comparison asserts that everything but the font, the list version and the three titles holds
  // its default.
  PageControlData expected;
  expected.font = font;
  expected.pages = tabs.pages;
  for (PageEntry& page : expected.pages.pages) {
    std::string title = page.title;
    page = PageEntry{};
    page.title = title;
  }
  EXPECT_EQ(tabs, expected);
}

}  // namespace
}  // namespace evap::ui
