// The edit box kind on the headless screen, made from the real form's edit
// box records: typing and its change events, property 8, the read-only result
// box, password and length limits, the selection, heights, kind data versions,
// every property by index, re-creation and the look.
#include "ui/kinds/edit_box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/edge.h"
#include "platform/text/gbk.h"
#include "resources/main_window_ids.h"
#include "resources/resources.h"
#include "tests/ui/kinds/kind_desk.h"
#include "ui/form/form_reader.h"

namespace evap::ui {
namespace {

using platform::Colour;
using platform::EditControl;
using platform::Key;
using platform::Point;
using platform::Rect;
using testing::KindDesk;

// Same conversion as in the form tests; each literal must be representable in GBK.
std::string Gbk(std::string_view utf8) {
  return platform::Utf8ToGbk(utf8).value();
}

// Reads the embedded form once and returns the unit with the given id from its first window;
// windows.at(0) and the check guard against a missing window or unit. The reference points into
// the static and outlives every test.
const Unit& FormUnit(std::uint32_t id) {
  static const Result<FormDescription> form =
      ReadFormDescription(resources::FormDescriptionBytes(), 1);
  EVAP_CHECK(form.ok());
  const WindowTemplate& window = form->windows.at(0);
  const std::optional<std::size_t> index = window.FindUnit(id);
  EVAP_CHECK(index.has_value());
  return window.UnitAt(*index);
}

// The unit's stored place as a rectangle in its parent.
Rect RectOf(const Unit& unit) {
  return Rect::Sized(unit.left, unit.top, unit.width, unit.height);
}

// A desk with one edit box on it, shown and holding the focus.
struct BoxDesk {
  // The box of the form's unit `id`, at its stored place on the desk.
  explicit BoxDesk(std::uint32_t id = resources::kOxygenEditBoxId)
      : BoxDesk(FormUnit(id).kind_data, RectOf(FormUnit(id)), id) {}
  // Creates the box from raw kind data, shows it, gives it the focus and runs the desk so queued
  // work settles before the test acts; typing tests depend on the focus set here. Hand-built data
  // gets the desk's own component id unless one is given.
  BoxDesk(std::span<const std::uint8_t> kind_data, Rect rect,
          std::uint32_t id = testing::kDeskComponentId) {
    CreateParams params = desk.Params(kind_data, rect, id);
    params.tab_stop = true;
    component = CreateEditBox(params);
    EXPECT_NE(component, nullptr);
    if (component == nullptr) return;
    desk.windows.Show(component->Control(), platform::Visibility::kShown);
    EXPECT_TRUE(desk.windows.SetFocus(component->Control()));
    desk.Run();
  }

  // The platform edit control behind the component's current control; after a re-creation this
  // finds the new one.
  EditControl& Box() const { return *EditControl::Find(desk.windows, component->Control()); }
  std::string Text() const { return std::get<TextProperty>(component->Read(0)).gbk; }
  // std::get throws if the property read is not an integer.
  std::int32_t Number(std::uint32_t kind_index) const {
    return std::get<std::int32_t>(component->Read(kind_index));
  }
  // Counts every event the desk has recorded so far; tests compare differences or clear the list
  // first.
  std::size_t Events() const { return desk.notifications.events.size(); }
  // A point of the box's outer rectangle on the screen.
  Point At(int x, int y) const {
    const Rect outer = desk.windows.ScreenRect(component->Control());
    return {outer.left + x, outer.top + y};
  }

  // Declared before component, so the desk is destroyed after it and still exists when the
  // component takes its control down.
  KindDesk desk;
  std::unique_ptr<Component> component;
};

// Starts from default EditBoxData and lets the caller change fields; tests Encode the result as
// hand-made kind data.
EditBoxData DataWith(const std::function<void(EditBoxData&)>& change) {
  EditBoxData data;
  change(data);
  return data;
}

TEST(EditBoxTest, TypingChangesTheTextAndRaisesEventZeroForEachChange) {
  BoxDesk d;
  d.desk.screen.TypeText("1.5");
  d.desk.screen.TypeText("中文");
  d.desk.screen.TypeKey(Key::kBackspace);
  d.desk.screen.TypeKey(Key::kLeft);  // moves the caret, changes nothing
  d.desk.Run();
  EXPECT_EQ(d.Text(), Gbk("1.5中"));
  ASSERT_EQ(d.Events(), 6u) << "three digits, two characters, one Backspace";
  // Every change raises event 0 for the desk window and the form's unit id, whatever was typed.
  for (const EventRecord& event : d.desk.notifications.events) {
    EXPECT_EQ(event.window_id, testing::kDeskWindowId);
    EXPECT_EQ(event.component_id, resources::kOxygenEditBoxId);
    EXPECT_EQ(event.event, 0);
  }
}

TEST(EditBoxTest, WritingTheTextReplacesItAndRaisesEventZeroOnce) {
  // Both boxes take text from the program, including the read-only result box.
  for (std::uint32_t id : {resources::kOxygenEditBoxId, resources::kResultEditBoxId}) {
    SCOPED_TRACE(id);
    BoxDesk d(id);
    d.desk.screen.TypeText("12");
    d.desk.Run();
    // Whatever typing raised; for the read-only result box that is nothing.
    const std::size_t typed = d.Events();
    std::vector<std::string> seen_by_handler;
    // The handler runs inside Write, so recording the text there shows it is stored before event 0
    // is raised.
    d.desk.notifications.on_event = [&](EventRecord&) { seen_by_handler.push_back(d.Text()); };
    // Full-width digits are two-byte GBK characters.
    EXPECT_EQ(d.component->Write(0, TextProperty{Gbk("１７７.９４")}), WriteOutcome::kApplied);
    EXPECT_EQ(d.Events(), typed + 1);
    EXPECT_EQ(seen_by_handler, std::vector<std::string>{Gbk("１７７.９４")})
        << "the handler of event 0 reads the new text";
    EXPECT_EQ(d.Text(), Gbk("１７７.９４"));
    EXPECT_EQ(d.Box().Text(), Gbk("１７７.９４"));
    EXPECT_EQ(d.component->Write(0, TextProperty{""}), WriteOutcome::kApplied);
    EXPECT_EQ(d.Text(), "");
    EXPECT_EQ(d.Events(), typed + 2) << "an empty text is a change too";
  }
}

TEST(EditBoxTest, ResultBoxRefusesTypingButItsTextCanBeSelectedAndCopied) {
  BoxDesk d(resources::kResultEditBoxId);
  ASSERT_EQ(d.component->Write(0, TextProperty{Gbk("177.9 中")}), WriteOutcome::kApplied);
  // Drops the event of the write, so only typing is counted.
  d.desk.notifications.events.clear();
  d.desk.screen.TypeText("9");
  d.desk.screen.TypeKey(Key::kBackspace);
  d.desk.screen.SetClipboardText("pasted");
  // Typing, Backspace and pasting are all refused by the read-only box.
  d.desk.screen.TypeKey(Key::kV, platform::kWithCtrl);
  d.desk.Run();
  EXPECT_EQ(d.Text(), Gbk("177.9 中"));
  EXPECT_EQ(d.Events(), 0u);

  // Right moves the caret past the first character and Shift+End selects the rest, so the copy
  // leaves out the leading 1.
  d.desk.screen.TypeKey(Key::kRight);
  d.desk.screen.TypeKey(Key::kEnd, platform::kWithShift);
  d.desk.screen.TypeKey(Key::kC, platform::kWithCtrl);
  d.desk.Run();
  EXPECT_EQ(d.desk.screen.ClipboardText(), "77.9 中") << "Shift+End selects, Ctrl+C copies UTF-8";
  // Property 18 reads the same selection as GBK, while the clipboard holds UTF-8.
  EXPECT_EQ(std::get<TextProperty>(d.component->Read(18)).gbk, Gbk("77.9 中"));
  d.desk.screen.TypeKey(Key::kA, platform::kWithCtrl);
  // Ctrl+Insert copies just as Ctrl+C does.
  d.desk.screen.TypeKey(Key::kInsert, platform::kWithCtrl);
  d.desk.Run();
  EXPECT_EQ(d.desk.screen.ClipboardText(), "177.9 中") << "Ctrl+A selects all";
  EXPECT_EQ(d.Events(), 0u);
}

// Input mode 2 shows the stored character, a GBK code, for each character;
// the text itself stays readable by the program.
TEST(EditBoxTest, PasswordBoxShowsItsCharacter) {
  struct Row {
    std::uint16_t code;
    std::string shown;
    const char* why;
  };
  // The code 0x0000 falls back to an asterisk, the default password character.
  const Row rows[] = {
      {0x0023, "###", "a one-byte character"},
      {0xA1F1, Gbk("●●●"), "a two-byte character, lead byte high"},
      {0x0000, "***", "no character: never the text itself"},
  };
  // Both boxes get the same rectangle, so their screenshots can be compared pixel for pixel.
  const Rect rect = Rect::Sized(10, 10, 120, 24);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // The password box holds abc while the plain box holds the expected masked text itself, so
    // equal screenshots mean the password box draws only its masking characters.
    const auto secret = DataWith([&](EditBoxData& e) {
                          e.input_mode = 2;
                          e.password_character = row.code;
                          e.text = "abc";
                        }).Encode();
    BoxDesk password(secret, rect);
    BoxDesk plain(DataWith([&](EditBoxData& e) { e.text = row.shown; }).Encode(), rect);
    for (BoxDesk* d : {&password, &plain}) {
      // Moving the focus to the parent removes the caret, which would otherwise differ between the
      // boxes.
      d->desk.windows.SetFocus(d->desk.parent);  // no caret
      d->desk.Run();
    }
    EXPECT_EQ(password.Text(), "abc");
    EXPECT_TRUE(password.desk.screen.Screenshot() == plain.desk.screen.Screenshot());
  }
}

TEST(EditBoxTest, MaximumLengthLimitsTypingNotTheProgram) {
  BoxDesk d(DataWith([](EditBoxData& e) { e.maximum_length = 3; }).Encode(),
            Rect::Sized(10, 10, 120, 24));
  d.desk.screen.TypeText("1中345");
  d.desk.Run();
  // The limit counts characters: 中 takes two bytes but one of the three places, and each of the
  // three accepted characters raises one event.
  EXPECT_EQ(d.Text(), Gbk("1中3"));
  EXPECT_EQ(d.Events(), 3u);
  (void)d.component->Write(0, TextProperty{"123456"});
  EXPECT_EQ(d.Text(), "123456") << "a text from the program is taken whole";
  (void)d.component->Write(6, std::int32_t{0});
  d.desk.screen.TypeKey(Key::kEnd);
  d.desk.screen.TypeText("78");
  d.desk.Run();
  EXPECT_EQ(d.Text(), "12345678") << "0: the platform's maximum";
}

TEST(EditBoxTest, SelectionPropertiesCountCharacters) {
  BoxDesk d(DataWith([](EditBoxData& e) {
              e.text = Gbk("165.3中文");
              e.selection_start = 1;
              e.selection_length = 2;
            }).Encode(),
            Rect::Sized(10, 10, 160, 24));
  // Start 1 and length 2 in 165.3中文 select 65.
  EXPECT_EQ(std::get<TextProperty>(d.component->Read(18)).gbk, "65") << "as made";
  struct Row {
    std::int32_t start, length;
    std::string selected;
    const char* why;
  };
  // Start and length count characters, not bytes: from index 5, 中文 is two characters but four
  // bytes.
  const Row rows[] = {
      {2, 3, "5.3", "three characters from the third"},
      {5, 2, Gbk("中文"), "two-byte characters count once"},
      {6, 9, Gbk("文"), "the length is limited to the text"},
      {-4, -1, "", "negative values count as 0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EXPECT_EQ(d.component->Write(16, row.start), WriteOutcome::kApplied);
    // Writing a start resets the length to 0.
    EXPECT_EQ(d.Number(17), 0) << "a new start selects nothing";
    EXPECT_EQ(d.component->Write(17, row.length), WriteOutcome::kApplied);
    EXPECT_EQ(std::get<TextProperty>(d.component->Read(18)).gbk, row.selected);
    EXPECT_EQ(d.Number(16), std::max(row.start, 0));
    // The length read back is the clamped one, counted in characters.
    EXPECT_EQ(d.Number(17), static_cast<std::int32_t>(platform::CountGbkChars(row.selected)));
  }
  (void)d.component->Write(16, std::int32_t{0});
  (void)d.component->Write(17, std::int32_t{3});
  // Property 18 accepts a write but leaves text and selection unchanged.
  EXPECT_EQ(d.component->Write(18, TextProperty{"x"}), WriteOutcome::kApplied);
  EXPECT_EQ(d.Text(), Gbk("165.3中文")) << "writing the selected text changes nothing";
  EXPECT_EQ(std::get<TextProperty>(d.component->Read(18)).gbk, "165");
  // Selection and selected-text writes raise no event.
  EXPECT_EQ(d.Events(), 0u);
}

TEST(EditBoxTest, HeightIsAtLeastOneLineAndTwoEdges) {
  BoxDesk form;
  EXPECT_EQ(form.desk.windows.WindowRect(form.component->Control()),
            RectOf(FormUnit(resources::kOxygenEditBoxId)))
      << "24 pixels are more than 16 + 2 x 2";
  BoxDesk low(FormUnit(resources::kResultEditBoxId).kind_data, Rect::Sized(5, 6, 70, 10));
  // A height of 10 is raised to 20, one 16-pixel line plus two 2-pixel edges; left, top and width
  // stay as given.
  EXPECT_EQ(low.desk.windows.WindowRect(low.component->Control()), Rect::Sized(5, 6, 70, 20));
}

TEST(EditBoxTest, KindDataVersionsAndDefaults) {
  KindDesk desk;
  const Rect rect = Rect::Sized(10, 10, 80, 24);
  const auto v3 = DataWith([](EditBoxData& e) { e.version = 3; }).Encode();
  // Version 3 is beyond the versions the box reads.
  EXPECT_EQ(CreateEditBox(desk.Params(v3, rect)), nullptr) << "version 3 is refused";
  auto cut = FormUnit(resources::kOxygenEditBoxId).kind_data;
  // Dropping the last byte ends the data inside a field.
  cut.pop_back();
  EXPECT_EQ(CreateEditBox(desk.Params(cut, rect)), nullptr) << "ending inside a field";
  EXPECT_TRUE(desk.windows.Children(desk.parent).empty()) << "a refused box leaves no control";

  const auto v1 = DataWith([](EditBoxData& e) {
                    e.version = 1;
                    e.text = "v1";
                    e.alignment = 2;
                  }).Encode();
  const std::unique_ptr<Component> old = CreateEditBox(desk.Params(v1, rect));
  ASSERT_NE(old, nullptr);
  EXPECT_EQ(old->Read(0), PropertyValue(TextProperty{"v1"}));
  EXPECT_EQ(old->Read(9), PropertyValue(std::int32_t{2}));
  EXPECT_EQ(old->Read(19), PropertyValue(TextProperty{""})) << "no data source in version 1";

  // Empty kind data gives the defaults: sunken border, white background, asterisk, upper bound 100
  // and no font.
  const std::unique_ptr<Component> plain = CreateEditBox(desk.Params({}, rect));
  ASSERT_NE(plain, nullptr);
  const EditControl& box = *EditControl::Find(desk.windows, plain->Control());
  EXPECT_EQ(plain->Read(0), PropertyValue(TextProperty{""}));
  EXPECT_EQ(plain->Read(1), PropertyValue(std::int32_t{1})) << "sunken";
  EXPECT_EQ(plain->Read(3), PropertyValue(std::int32_t{0x00FFFFFF}));
  EXPECT_EQ(plain->Read(11), PropertyValue(std::int32_t{'*'}));
  EXPECT_EQ(plain->Read(15), PropertyValue(std::int32_t{100}));
  EXPECT_EQ(plain->Read(4), PropertyValue(FontProperty{}));
  EXPECT_EQ(box.Options().font, platform::DefaultFont());
  EXPECT_TRUE(desk.windows.Style(plain->Control()).clip_siblings);
  EXPECT_FALSE(desk.windows.IsVisible(plain->Control())) << "the runtime shows it";
}

FontBlock Song12() {
  FontBlock font;
  font.height = -12;
  font.weight = 400;
  font.SetFace("\xCB\xCE\xCC\xE5");  // 宋体
  return font;
}

// Every property of the table reads back what was written; those with a
// look change the control as if it had been made with them.
TEST(EditBoxTest, EveryPropertyReadsBackWhatWasWritten) {
  struct Row {
    std::uint32_t index;
    PropertyValue value;
    const char* why;
  };
  // Indices 0, 16, 17 and 18 are left out; text and selection are tested above.
  const Row rows[] = {
      {1, std::int32_t{1}, "border style, the same edges"},
      {2, std::int32_t{0x000000FF}, "text colour"},
      {3, std::int32_t{0x0000FFFF}, "background colour"},
      {4, FontProperty{Song12()}, "font"},
      {5, false, "hide selection"},
      {6, std::int32_t{10}, "maximum length"},
      {7, true, "multi-line, kept"},
      {8, std::int32_t{3}, "scroll bars, kept"},
      {9, std::int32_t{1}, "alignment"},
      {10, std::int32_t{7}, "input mode 7, kept, restricting nothing"},
      {11, std::int32_t{0x23}, "password character"},
      {12, std::int32_t{2}, "case conversion"},
      {13, std::int32_t{1}, "spin adjuster, kept"},
      {14, std::int32_t{-5}, "adjuster lower bound"},
      {15, std::int32_t{500}, "adjuster upper bound"},
      {19, TextProperty{Gbk("数据源")}, "data source"},
      {20, TextProperty{"column"}, "data column"},
  };
  BoxDesk d;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    // Each value must have the type the box reports for that index before it is written.
    ASSERT_EQ(d.component->TypeOf(row.index), TypeOf(row.value));
    EXPECT_EQ(d.component->Write(row.index, row.value), WriteOutcome::kApplied);
    EXPECT_EQ(d.component->Read(row.index), row.value);
  }
  EXPECT_EQ(d.component->TypeOf(0), PropertyType::kText);
  EXPECT_EQ(d.component->TypeOf(18), PropertyType::kText);
  // Index 21 is past the property table.
  EXPECT_EQ(d.component->TypeOf(21), std::nullopt);
  // None of these writes touches the text, so no event is raised.
  EXPECT_EQ(d.Events(), 0u);

  const platform::EditOptions& shown = d.Box().Options();
  // Colour integers keep red in the low byte: 0x000000FF shows as pure red and 0x0000FFFF as
  // yellow.
  EXPECT_EQ(shown.text_colour, Colour::Rgb(255, 0, 0));
  EXPECT_EQ(shown.background, Colour::Rgb(255, 255, 0));
  // The font written with height -12 is 12 pixels high.
  EXPECT_EQ(shown.font->Metrics().height, 12);
  EXPECT_FALSE(shown.hide_selection);
  EXPECT_EQ(d.Box().Model().MaxLength(), 10u);
  EXPECT_EQ(shown.alignment, platform::HorizontalAlignment::kCentre);
  EXPECT_EQ(shown.case_conversion, platform::CaseConversion::kUpper);
  d.desk.screen.TypeText("ab");
  d.desk.Run();
  EXPECT_EQ(d.Text(), "AB") << "mode 7 takes any text, converted as set";
  (void)d.component->Write(10, std::int32_t{2});
  EXPECT_EQ(d.Box().Options().password_char, "#");
  (void)d.component->Write(10, std::int32_t{1});
  EXPECT_EQ(d.Box().Options().password_char, "");
  d.desk.screen.TypeText("cd");
  d.desk.Run();
  EXPECT_EQ(d.Text(), "AB") << "read-only now";
}

// A box made anew for other edges keeps its text, selection, place among
// its siblings, visibility and focus, and the runtime hears of no end.
TEST(EditBoxTest, RecreationKeepsTextPlaceAndFocus) {
  BoxDesk d;
  // A second box with its own id gives a sibling, so the stacking order can be checked after
  // re-creation.
  CreateParams other_params = d.desk.Params({}, Rect::Sized(200, 10, 80, 24), 0x16010099);
  const std::unique_ptr<Component> other = CreateEditBox(other_params);
  ASSERT_NE(other, nullptr);
  d.desk.screen.TypeText("12.5");
  // Shift+Left selects the last character, the 5 checked after re-creation.
  d.desk.screen.TypeKey(Key::kLeft, platform::kWithShift);
  d.desk.Run();
  const platform::WindowId old = d.component->Control();
  const std::vector<platform::WindowId> stacking = d.desk.windows.Children(d.desk.parent);
  const std::size_t events = d.Events();
  // The sunken edge puts the shadow colour at the corner.
  EXPECT_EQ(d.desk.screen.PixelAt(d.At(0, 0)), platform::kButtonShadow);

  // A border change is not applied in place: Write returns kRecreateControl, and the new control
  // appears only after Recreate.
  EXPECT_EQ(d.component->Write(1, std::int32_t{0}), WriteOutcome::kRecreateControl);
  d.component->Recreate();
  d.desk.Run();
  const platform::WindowId fresh = d.component->Control();
  ASSERT_TRUE(d.desk.windows.Exists(fresh));
  EXPECT_FALSE(d.desk.windows.Exists(old));
  EXPECT_EQ(d.Text(), "12.5");
  EXPECT_EQ(std::get<TextProperty>(d.component->Read(18)).gbk, "5");
  EXPECT_EQ(d.desk.windows.WindowRect(fresh), RectOf(FormUnit(resources::kOxygenEditBoxId)));
  EXPECT_EQ(d.desk.windows.Focus(), fresh);
  EXPECT_TRUE(d.desk.windows.IsVisible(fresh));
  std::vector<platform::WindowId> expected = stacking;
  // The fresh control takes the old one's place in the parent's child order.
  std::replace(expected.begin(), expected.end(), old, fresh);
  EXPECT_EQ(d.desk.windows.Children(d.desk.parent), expected);
  // Swapping controls is not reported as the component's end.
  EXPECT_TRUE(d.desk.notifications.destroyed.empty());
  EXPECT_EQ(d.Events(), events) << "the text did not change";
  // Without an edge the corner shows the white background.
  EXPECT_EQ(d.desk.screen.PixelAt(d.At(0, 0)), Colour::Rgb(255, 255, 255)) << "no edge now";

  d.desk.screen.TypeText("7");
  d.desk.Run();
  EXPECT_EQ(d.Text(), "12.7");
  EXPECT_EQ(d.Events(), events + 1) << "the new control raises the change events";
}

TEST(EditBoxTest, ReportsItsEndOnlyWhenTheControlGoesOtherwise) {
  BoxDesk d;
  (void)d.component->Write(0, TextProperty{"3.5"});
  // Destroying the parent takes the box's control with it, which is reported once as the unit's
  // end.
  d.desk.windows.Destroy(d.desk.parent);
  d.desk.Run();
  using Unit = testing::RecordingNotifications::Unit;
  EXPECT_EQ(d.desk.notifications.destroyed,
            (std::vector<Unit>{{testing::kDeskWindowId, resources::kOxygenEditBoxId}}));
  EXPECT_FALSE(d.desk.windows.Exists(d.component->Control()));
  EXPECT_EQ(d.Text(), "3.5") << "the last text stays readable";
  d.component.reset();
  // Resetting after the control is gone adds no second report.
  EXPECT_EQ(d.desk.notifications.destroyed.size(), 1u);

  BoxDesk released;
  const platform::WindowId control = released.component->Control();
  released.component.reset();
  EXPECT_FALSE(released.desk.windows.Exists(control)) << "the component takes its control along";
  // A control destroyed by releasing its component is not reported.
  EXPECT_TRUE(released.desk.notifications.destroyed.empty());
}

// The handler of event 0 may destroy the box's own control.
TEST(EditBoxTest, HandlerMayDestroyTheControlWhileItsChangeEventRuns) {
  BoxDesk d;
  d.desk.notifications.on_event = [&](EventRecord&) {
    // The handler removes the very control whose change raised the event.
    d.desk.windows.Destroy(d.component->Control());
  };
  EXPECT_EQ(d.component->Write(0, TextProperty{"1"}), WriteOutcome::kApplied);
  // The end is still reported, and Write returns normally.
  EXPECT_EQ(d.desk.notifications.destroyed.size(), 1u);
  EXPECT_EQ(d.component->Write(0, TextProperty{"2"}), WriteOutcome::kApplied);
  EXPECT_EQ(d.Text(), "2");
  EXPECT_EQ(d.Events(), 1u) << "no control, no change event";
  d.component->Recreate();
  // Without a control, Recreate makes no new one.
  EXPECT_FALSE(d.desk.windows.Exists(d.component->Control()));
}

// 氧含量编辑框 as the form makes it: a sunken edge, white inside, the text in
// black Song 16 pixels high, two pixels from the left of the client area.
TEST(EditBoxTest, LooksSunkenWhiteWithBlackSongText) {
  BoxDesk d;
  (void)d.component->Write(0, TextProperty{Gbk("88.5中")});
  d.desk.windows.SetFocus(d.desk.parent);  // no caret
  d.desk.Run();
  const Rect outer = d.desk.windows.ScreenRect(d.component->Control());
  ASSERT_EQ(outer.Width(), 80);
  ASSERT_EQ(outer.Height(), 24);
  // The expected sunken edge is drawn into a separate 80 × 24 surface, and the outer two pixels on
  // each side are compared against it.
  platform::Surface expected_edge(platform::Size{80, 24});
  platform::Canvas edge_canvas(expected_edge);
  platform::DrawEdge(edge_canvas, Rect::Sized(0, 0, 80, 24), platform::Edge::kSunken);
  int ink = 0;
  int ink_top = 24;
  int ink_bottom = 0;
  int ink_left = 80;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 80; ++x) {
      const Colour pixel = d.desk.screen.PixelAt(d.At(x, y));
      const bool on_edge = x < 2 || y < 2 || x >= 78 || y >= 22;
      if (on_edge) {
        EXPECT_EQ(pixel, expected_edge.At({x, y})) << x << "," << y;
        continue;
      }
      ASSERT_TRUE(pixel == Colour::Rgb(255, 255, 255) || pixel == Colour::Rgb(0, 0, 0))
          << "only black on white at " << x << "," << y;
      if (pixel == Colour::Rgb(0, 0, 0)) {
        ++ink;
        ink_top = std::min(ink_top, y);
        ink_bottom = std::max(ink_bottom, y);
        ink_left = std::min(ink_left, x);
      }
    }
  }
  EXPECT_GT(ink, 60);
  EXPECT_GE(ink_top, 2 + 2) << "the 16-pixel line is centred in the 20 of the client area";
  // The client area is 24 − 4 = 20 rows; a 16-row line centred in it starts 2 rows down, at row 4,
  // and ends at 4 + 15 = 19.
  EXPECT_LE(ink_bottom, 2 + 2 + 15);
  EXPECT_GE(ink_left, 2 + 2);
  const platform::FontDescription& font = d.Box().Options().font->Description();
  EXPECT_EQ(font.pixel_height, 16);
  EXPECT_EQ(font.face_gbk, "\xCB\xCE\xCC\xE5");
  std::filesystem::create_directories(EVAP_TEST_OUT);
  const Status saved = d.desk.screen.SaveScreenshot(EVAP_TEST_OUT "/edit_box_look.png");
  EXPECT_TRUE(saved.ok());
}

}  // namespace
}  // namespace evap::ui
