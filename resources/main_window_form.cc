/*
 * Builds the main window's form as plain values: MainWindowForm wraps the list from Units in one
 * window template, and every unit comes from MakeUnit, which fills the fields all components share
 * and encodes the kind data passed in. The builders above Units only adjust that start: edit boxes
 * sit on the page control and gain a tab stop, labels take one of three looks, and the button and
 * link carry their own kind data. Names and texts pass through Gbk, so a character GBK cannot hold
 * stops the build.
 */
#include "resources/main_window_form.h"

#include <utility>
#include <vector>

#include "base/check.h"
#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"
#include "resources/main_window_texts.h"
#include "ui/form/kind_data.h"

namespace evap::resources {
namespace {

using ui::FontBlock;
using ui::Unit;

constexpr ui::FormColour kWhite = 0x00FFFFFF;
constexpr ui::FormColour kBlue = 0x00FF0000;

FontBlock FormFont(std::string_view face, std::int32_t height, std::uint8_t pitch_and_family) {
  FontBlock font;
  font.height = height;
  font.weight = 400;
  font.char_set = 134;
  font.out_precision = 3;
  font.clip_precision = 2;
  font.quality = 1;
  font.pitch_and_family = pitch_and_family;
  font.SetFace(Gbk(face));
  return font;
}

FontBlock FontA() {
  return FormFont("宋体", -16, 2);
}
FontBlock FontB() {
  return FormFont("华文楷体", -19, 2);
}
FontBlock FontC() {
  return FormFont("楷体_GB2312", -29, 49);
}

struct Place {
  std::int32_t left, top, width, height;
};

// The kind number is taken from the kind data itself, so a unit's kind and its encoded data cannot
// disagree. Flags start as visible only; callers that need more overwrite them after this returns.
Unit MakeUnit(std::uint32_t id, std::string_view name, std::uint32_t parent, Place place,
              const ui::KindData& data) {
  Unit unit;
  unit.id = id;
  unit.kind = ui::KindNumber(data);
  unit.name = Gbk(name);
  unit.left = place.left;
  unit.top = place.top;
  unit.width = place.width;
  unit.height = place.height;
  unit.parent = parent;
  unit.pointer_data = {0, 0, 0, 0};  // the kind's own pointer
  unit.flags = ui::kUnitVisible;
  unit.kind_data = ui::EncodeKindData(data);
  return unit;
}

enum class Look { kPlain, kTitle, kWrapped };

// kWrapped gives the button-face background and word wrap; kTitle adds the effect, blue text and
// alignment 1 to the white background; kPlain is white with nothing more.
ui::LabelData MakeLabel(std::string_view text, const FontBlock& font, Look look) {
  ui::LabelData label;
  label.text = Gbk(text);
  label.font = font;
  label.background_colour = look == Look::kWrapped ? ui::kButtonFaceColour : kWhite;
  if (look == Look::kTitle) {
    label.effect = 1;
    label.text_colour = kBlue;
    label.horizontal_alignment = 1;
  }
  if (look == Look::kWrapped) label.word_wrap = 1;
  return label;
}

// The parent is always the page control. Tab orders 1 to 5 run oxygen, 10%, 50%, 90%, result,
// which is not the order of the boxes in Units, where the 90% box comes first.
Unit EditBox(std::uint32_t id, std::string_view name, Place place, std::int32_t tab_order,
             std::uint32_t input_mode) {
  ui::EditBoxData box;
  box.font = FontA();
  box.input_mode = input_mode;
  Unit unit = MakeUnit(id, name, kPageControlId, place, box);
  unit.flags = ui::kUnitVisible | ui::kUnitTabStop;
  unit.tab_order = tab_order;
  return unit;
}

Unit Label(std::uint32_t id, std::string_view name, std::uint32_t parent, Place place,
           const ui::LabelData& label) {
  return MakeUnit(id, name, parent, place, label);
}

Unit WindowUnit() {
  ui::WindowData window;
  window.background_colour = kWhite;
  return MakeUnit(kMainWindowUnitId, "", 0, {50, 50, 420, 374}, window);
}

// The picture bytes are copied, so the spans need only live through this call.
Unit CalculateButton(std::span<const std::uint8_t> normal, std::span<const std::uint8_t> pressed) {
  ui::PicBtnData button;
  button.transparent_colour = kWhite;
  button.normal_picture.assign(normal.begin(), normal.end());
  button.pressed_picture.assign(pressed.begin(), pressed.end());
  Unit unit =
      MakeUnit(kCalculateButtonId, "计算图形按钮", kPageControlId, {119, 186, 91, 26}, button);
  unit.events = {{kCalculateClickEvent, kCalculateClickHandler}};
  return unit;
}

Unit ShopLink() {
  ui::HyperLinkerData link;
  link.link_kind = 1;
  link.hover_colour = 0x00FF9933;
  link.caption = Gbk(kShopLinkCaption);
  link.web_address = Gbk(kShopAddress);
  return MakeUnit(kShopLinkId, "店铺链接框", kPageControlId, {48, 253, 272, 24}, link);
}

ui::PageEntry Page(std::string_view title) {
  ui::PageEntry page;
  page.title = Gbk(title);
  return page;
}

// Builds its font field by field rather than through FormFont: the face is plain ASCII and does
// not pass through Gbk, and the precision, quality and pitch fields keep FontBlock's defaults.
Unit PageControl() {
  ui::PageControlData tabs;
  FontBlock font;
  font.height = -12;
  font.weight = 400;
  font.char_set = 134;
  font.SetFace("SimSun");
  tabs.font = font;
  tabs.pages.pages = {Page("蒸发指数计算"), Page("蒸发指数描述"), Page("软件声明")};
  Unit unit = MakeUnit(kPageControlId, "高级选择夹1", 0, {1, 48, 410, 296}, tabs);
  // Two zero entries split this list into three runs, as many as there are pages: the twelve
  // calculation components, then the description label, then the statement label.
  unit.children = {
      kOxygenEditBoxId, kOxygenLabelId, kT10LabelId, kT10EditBoxId,       kT90LabelId,
      kT90EditBoxId,    kT50EditBoxId,  kT50LabelId, kResultEditBoxId,    kCalculateButtonId,
      kIndexLabelId,    kShopLinkId,    0,           kDescriptionLabelId, 0,
      kStatementLabelId};
  return unit;
}

// The order here is the form's table order. Apart from the window's own unit, only the title label
// and the page control have parent 0; every other component sits on the page control.
std::vector<Unit> Units(std::span<const std::uint8_t> normal,
                        std::span<const std::uint8_t> pressed) {
  const std::uint32_t page = kPageControlId;
  return {
      WindowUnit(),
      Label(kStatementLabelId, "软件声明", page, {0, 24, 410, 272},
            MakeLabel(StatementText(), FontB(), Look::kWrapped)),
      Label(kDescriptionLabelId, "蒸发指数描述说明", page, {8, 24, 410, 272},
            MakeLabel(DescriptionText(), FontA(), Look::kWrapped)),
      EditBox(kOxygenEditBoxId, "氧含量编辑框", {49, 71, 80, 24}, 1, 0),
      Label(kOxygenLabelId, "氧含量标签", page, {54, 42, 116, 24},
            MakeLabel("氧含量（%）", FontA(), Look::kPlain)),
      Label(kT10LabelId, "温度10标签", page, {203, 42, 136, 24},
            MakeLabel("10%馏出温度,℃", FontA(), Look::kPlain)),
      EditBox(kT10EditBoxId, "温度10编辑框", {221, 71, 78, 24}, 2, 0),
      Label(kT90LabelId, "温度90标签", page, {205, 111, 118, 24},
            MakeLabel("90%馏出温度,℃", FontA(), Look::kPlain)),
      EditBox(kT90EditBoxId, "温度90编辑框", {219, 139, 78, 24}, 4, 0),
      EditBox(kT50EditBoxId, "温度50编辑框", {48, 139, 78, 24}, 3, 0),
      Label(kT50LabelId, "温度50标签", page, {33, 111, 118, 24},
            MakeLabel("50%馏出温度,℃", FontA(), Look::kPlain)),
      EditBox(kResultEditBoxId, "结果编辑框", {135, 226, 209, 24}, 5, 1),
      CalculateButton(normal, pressed),
      Label(kIndexLabelId, "蒸发指数标签", page, {51, 228, 72, 24},
            MakeLabel("蒸发指数", FontA(), Look::kPlain)),
      ShopLink(),
      PageControl(),
      Label(kTitleLabelId, "蒸发指数标题", 0, {24, 8, 394, 40},
            MakeLabel("蒸发指数计算法", FontC(), Look::kTitle)),
  };
}

}  // namespace

ui::FormDescription MainWindowForm(std::span<const std::uint8_t> normal_picture,
                                   std::span<const std::uint8_t> pressed_picture) {
  ui::WindowTemplate window;
  window.window_id = kMainWindowId;
  window.value_a = 0x028FAC08;
  window.value_b = 0x19010003;
  window.units = Units(normal_picture, pressed_picture);
  return ui::FormDescription{{std::move(window)}};
}

// Converts, then converts back and compares with the input; any difference fails the check, so a
// lossy conversion aborts instead of storing a changed text.
std::string Gbk(std::string_view utf8) {
  Result<std::string> gbk = platform::Utf8ToGbk(utf8);
  EVAP_CHECK(gbk.ok());
  EVAP_CHECK(platform::GbkToUtf8(*gbk) == utf8);  // no character became "?"
  return std::move(gbk).value();
}

}  // namespace evap::resources
