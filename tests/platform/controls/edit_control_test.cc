// The edit box on the headless screen: keys, typing, mouse, clipboard,
// read-only and password boxes, limits, scrolling, the caret and the look.
#include "platform/controls/edit_control.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/backend/headless_screen.h"
#include "platform/gfx/golden.h"
#include "tests/platform/font/text_samples.h"
#include "tests/platform/printers.h"

namespace evap::platform {
namespace {

// The pixel positions in the tests below rest on this 16-pixel font: 8 pixels per single-byte
// character and 16 per two-byte one.
std::shared_ptr<const Font> Font16() {
  FontDescription d = DefaultFontDescription();
  d.pixel_height = 16;
  return OpenFont(d);
}

// A white frameless window with edit boxes on it; the first box made has
// the focus.
struct EditDesk {
  // The form is registered, then created visible and frameless, 320 x 120 at (100, 100) on the
  // headless screen, and activated.
  EditDesk() {
    WindowClass form;
    form.name = "Form";
    form.background = Colour::Rgb(255, 255, 255);
    EXPECT_TRUE(windows.RegisterClass(form).ok());
    WindowParams params;
    params.class_name = "Form";
    params.rect = Rect::Sized(100, 100, 320, 120);
    params.style.visible = true;
    params.frame.kind = FrameKind::kNone;
    top = *windows.Create(params);
    windows.Activate(top);
  }

  // The default box is 80 x 24 at (10, 10) in the form. Pending messages are run before returning,
  // so the box is drawn.
  EditControl& Add(EditOptions options, Rect rect = Rect::Sized(10, 10, 80, 24)) {
    options.font = options.font ? options.font : Font16();
    // This lambda captures the desk's address, so a desk must stay where it is; the tests that
    // return one hold it through unique_ptr.
    options.on_change = [this] { ++notices; };
    WindowParams params;
    params.parent = top;
    params.rect = rect;
    params.style.visible = true;
    params.edges.client_edge = true;
    const WindowId id = *EditControl::Create(windows, params, std::move(options));
    if (!box) {
      box = id;
      windows.SetFocus(id);
    }
    Run();
    // Create yields only a window id, so the control is looked up through the window system.
    return *EditControl::Find(windows, id);
  }
  EditControl& Box() { return *EditControl::Find(windows, box); }
  // Client point of the box on the screen.
  Point At(int x, int y) const { return windows.ClientToScreen(box, {x, y}); }
  void Run() { windows.ProcessPendingMessages(); }

  HeadlessScreen screen;
  // windows is declared after screen, so it is built on an existing screen and destroyed before
  // it.
  WindowSystem windows{screen};
  WindowId top;
  WindowId box;
  int notices = 0;
};

using Script = std::function<void(HeadlessScreen&)>;

// Each row runs its script on a fresh desk, then checks the text, the selection and the number of
// change notices. Each typed character and each key that edits the text gives one notice. For
// example, three characters and a Backspace make four.
TEST(EditControlTest, KeysAndTypingChangeTheTextWithOneNoticeEach) {
  struct Row {
    EditOptions options;
    Script script;
    std::string text;
    std::string selected;
    int notices;
    const char* why;
  };
  const Row rows[] = {
      {{},
       [](HeadlessScreen& s) {
         s.TypeText("ab中");
         s.TypeKey(Key::kBackspace);
       },
       "ab",
       "",
       4,
       "typing and Backspace over a two-byte character"},
      {{},
       [](HeadlessScreen& s) {
         s.TypeText("abc");
         s.TypeKey(Key::kLeft, kWithShift);
         s.TypeKey(Key::kLeft, kWithShift);
         // The two Shift+Left steps select the last two characters, which the x replaces in a
         // single change.
         s.TypeText("x");
       },
       "ax",
       "",
       4,
       "Shift+Left selects, typing replaces"},
      {{},
       [](HeadlessScreen& s) {
         s.TypeText("中文");
         s.TypeKey(Key::kHome);
         s.TypeKey(Key::kDelete);
       },
       "文",
       "",
       3,
       "Home and Delete"},
      {{},
       [](HeadlessScreen& s) {
         s.TypeText("ab");
         s.TypeKey(Key::kA, kWithCtrl);
       },
       "ab",
       "ab",
       2,
       "Ctrl+A selects all"},
      {{},
       [](HeadlessScreen& s) {
         s.TypeText("ab");
         s.TypeKey(Key::kZ, kWithCtrl);
       },
       "a",
       "",
       3,
       "Ctrl+Z takes back the last change"},
      {{.read_only = true},
       [](HeadlessScreen& s) {
         s.TypeText("ab");
         s.TypeKey(Key::kBackspace);
         s.TypeKey(Key::kV, kWithCtrl);
       },
       "",
       "",
       0,
       "a read-only box takes no typing"},
      {{.max_length = 3},
       [](HeadlessScreen& s) { s.TypeText("ab中d"); },
       "ab中",
       "",
       3,
       "the maximum length in characters"},
      {{},
       [](HeadlessScreen& s) {
         s.TypeText("ab");
         s.TypeKey(Key::kA, kWithCtrl);
         // Only the text before the line break is pasted, and it replaces the selected text in one
         // change.
         s.SetClipboardText("中文\r\nx");
         s.TypeKey(Key::kV, kWithCtrl);
       },
       "中文",
       "",
       3,
       "a paste over a selection is one change"},
      {{},
       [](HeadlessScreen& s) {
         s.TypeKey(Key::kTab);
         s.TypeKey(Key::kEnter);
         s.TypeKey(Key::kEscape);
       },
       "",
       "",
       0,
       "Tab, Enter and Esc type nothing"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EditDesk desk;
    EditControl& box = desk.Add(row.options);
    row.script(desk.screen);
    desk.Run();
    // The box holds GBK, which GbkToUtf8 converts to compare with the UTF-8 rows.
    EXPECT_EQ(GbkToUtf8(box.Text()), row.text);
    EXPECT_EQ(GbkToUtf8(box.SelectedText()), row.selected);
    EXPECT_EQ(desk.notices, row.notices);
  }
}

TEST(EditControlTest, WindowKeysAreLeftToTheWindow) {
  EditDesk desk;
  EditControl& box = desk.Add({});
  for (Key key : {Key::kTab, Key::kEnter, Key::kEscape, Key::kF1, Key::kUp}) {
    SCOPED_TRACE(static_cast<int>(key));
    // These keys, with or without Shift, come back kNotHandled, and so does Alt+F4, so the window
    // can act on them. Left is the box's own.
    EXPECT_EQ(box.OnKey({KeyAction::kDown, key, kNoModifiers}), KeyResult::kNotHandled);
    EXPECT_EQ(box.OnKey({KeyAction::kDown, key, kWithShift}), KeyResult::kNotHandled);
  }
  EXPECT_EQ(box.OnKey({KeyAction::kDown, Key::kF4, kWithAlt}), KeyResult::kNotHandled);
  EXPECT_EQ(box.OnKey({KeyAction::kDown, Key::kLeft, kNoModifiers}), KeyResult::kHandled);
}

TEST(EditControlTest, ClipboardHoldsUtf8AndTheBoxGbk) {
  struct Row {
    EditOptions options;
    std::string typed;
    Script script;
    std::string text;
    std::string clipboard;
    const char* why;
  };
  // The clipboard starts as "before", so a row that still expects "before" shows that nothing was
  // put there.
  const Row rows[] = {
      {{},
       "中文ab",
       [](HeadlessScreen& s) {
         s.TypeKey(Key::kA, kWithCtrl);
         s.TypeKey(Key::kX, kWithCtrl);
       },
       "",
       "中文ab",
       "Ctrl+X cuts"},
      {{},
       "中文ab",
       [](HeadlessScreen& s) {
         s.TypeKey(Key::kLeft, kWithShift);
         s.TypeKey(Key::kInsert, kWithCtrl);
         s.TypeKey(Key::kHome);
         // Shift+Insert puts the copied last character at the start, ahead of the whole text.
         s.TypeKey(Key::kInsert, kWithShift);
       },
       "b中文ab",
       "b",
       "Ctrl+Insert copies, Shift+Insert pastes"},
      {{},
       "ab",
       [](HeadlessScreen& s) {
         s.TypeKey(Key::kHome, kWithShift);
         s.TypeKey(Key::kDelete, kWithShift);
         s.TypeKey(Key::kV, kWithCtrl);
         // The cut empties the box, and the two pastes put the text back twice.
         s.TypeKey(Key::kV, kWithCtrl);
       },
       "abab",
       "ab",
       "Shift+Delete cuts, Ctrl+V pastes"},
      {{.read_only = true},
       "",
       [](HeadlessScreen& s) {
         s.TypeKey(Key::kA, kWithCtrl);
         s.TypeKey(Key::kC, kWithCtrl);
         s.TypeKey(Key::kX, kWithCtrl);
       },
       "结果",
       "结果",
       "a read-only box copies but does not cut"},
      {{.password_char = "*"},
       "secret",
       [](HeadlessScreen& s) {
         s.TypeKey(Key::kA, kWithCtrl);
         s.TypeKey(Key::kC, kWithCtrl);
         s.TypeKey(Key::kX, kWithCtrl);
       },
       "secret",
       "before",
       "a password box gives nothing away"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EditDesk desk;
    EditControl& box = desk.Add(row.options);
    // A read-only box takes no typing, so its text is set from code.
    if (row.options.read_only) box.SetText(Gbk("结果"));
    // This is set before the script, so a box that gives nothing away leaves it unchanged.
    desk.screen.SetClipboardText("before");
    desk.screen.TypeText(row.typed);
    row.script(desk.screen);
    desk.Run();
    EXPECT_EQ(GbkToUtf8(box.Text()), row.text);
    EXPECT_EQ(desk.screen.ClipboardText(), row.clipboard);
  }
  EditDesk desk;
  EditControl& box = desk.Add({});
  // The bytes are compared without GbkToUtf8, since "a?" is the same in GBK and UTF-8.
  desk.screen.SetClipboardText("a😀\r\nsecond line");
  desk.screen.TypeKey(Key::kV, kWithCtrl);
  desk.Run();
  EXPECT_EQ(box.Text(), "a?") << "what GBK cannot hold becomes ?, and only the first line comes";
}

TEST(EditControlTest, SettingTheTextFromCodeGivesOneNotice) {
  EditDesk desk;
  EditControl& box = desk.Add({.read_only = true});
  box.SetText(Gbk("1.5e+002"));
  EXPECT_EQ(desk.notices, 1);
  box.SetText(Gbk("1.5e+002"));
  EXPECT_EQ(desk.notices, 2) << "the same text again is still a change";
  EXPECT_EQ(box.Text(), "1.5e+002");
  EXPECT_EQ(box.Model().Caret(), 0u);
  // The end, 100, is limited to the length, 8, so characters 2 to 8 are selected. Selecting sends
  // no notice.
  box.SetSelection(2, 100);
  EXPECT_EQ(box.SelectedText(), "5e+002") << "the selection is limited to the text";
  EXPECT_EQ(desk.notices, 2);

  int early_notices = 0;
  // An EditControl that has no window still notifies on SetText.
  EditControl early({.on_change = [&] { ++early_notices; }});
  early.SetText("before its window exists");
  EXPECT_EQ(early_notices, 1);
}

TEST(EditControlTest, MouseSelects) {
  EditDesk desk;
  EditControl& box = desk.Add({}, Rect::Sized(10, 10, 200, 24));
  box.SetText(Gbk("165.3 中文"));  // edges at 2 + 8 per character, then 16
  desk.Run();
  // x 13 is 3 past the edge at 10 and 5 short of the edge at 18, so the caret lands at 1.
  desk.screen.Click(desk.At(2 + 8 + 3, 10));  // nearer to the boundary after "1"
  desk.Run();
  EXPECT_EQ(box.Model().Caret(), 1u);
  // Dragging from the edge at 18, after two characters, to the edge at 42, after five, selects
  // characters 2 to 5.
  desk.screen.PressButton(desk.At(2 + 16, 10));
  desk.screen.MovePointer(desk.At(2 + 40, 10));
  desk.screen.ReleaseButton(desk.At(2 + 40, 10));
  desk.Run();
  EXPECT_EQ(box.SelectedText(), "5.3");
  // Moving the clock a second on separates this click from the drag before it.
  desk.screen.AdvanceClock(Ticks(1000));
  desk.screen.PressKey(Key::kShift, kWithShift);
  // x 81 lies past the six single-byte characters (edge 50) and the first two-byte one (edge 66).
  // It is nearer the second's end at 82, so the selection extends to the end of the text.
  desk.screen.PressButton(desk.At(2 + 48 + 16 + 15, 10), MouseButton::kLeft);
  desk.screen.ReleaseButton(desk.At(2 + 48 + 16 + 15, 10), MouseButton::kLeft);
  desk.Run();
  EXPECT_EQ(GbkToUtf8(box.SelectedText()), "5.3 中文") << "Shift+click extends";
  desk.screen.ReleaseKey(Key::kShift);
  desk.screen.AdvanceClock(Ticks(1000));
  // x 70 falls inside the second two-byte character, and the double click takes the whole word it
  // belongs to.
  desk.screen.DoubleClick(desk.At(2 + 48 + 20, 10));
  desk.Run();
  EXPECT_EQ(GbkToUtf8(box.SelectedText()), "中文") << "a double click selects a word";
  // Neither clicking nor selecting sent a notice; only the SetText did.
  EXPECT_EQ(desk.notices, 1);
}

TEST(EditControlTest, ScrollsToKeepTheCaretInView) {
  EditDesk desk;
  EditControl& box = desk.Add({});  // 80 wide: 76 of client, 72 for text
  desk.screen.TypeText("0123456789");
  desk.Run();
  // Ten digits take 80 pixels, and the room is 72 plus a pixel for the caret after the text. That
  // scrolls the view by 80 - 72 + 1 = 9.
  EXPECT_EQ(box.ScrollOffset(), 80 - 72 + 1) << "the caret after the last digit shows";
  desk.screen.TypeKey(Key::kHome);
  desk.Run();
  EXPECT_EQ(box.ScrollOffset(), 0);
  desk.screen.TypeKey(Key::kEnd);
  for (int i = 0; i < 3; ++i)
    desk.screen.TypeKey(Key::kBackspace);
  desk.Run();
  // Seven digits take 56 pixels and fit in 72, so the offset goes back to 0.
  EXPECT_EQ(box.ScrollOffset(), 0) << "the rest fits again";
}

// A password character that is not one whole printable character would
// pair with its own repeats, or show nothing; such a box shows "*" instead.
TEST(EditControlTest, PasswordBoxShowsOneWholeCharacterPerCharacter) {
  struct Row {
    std::string password_char;
    std::string shown;
    const char* why;
  };
  const Row rows[] = {
      {"\xA3", "*", "a lone lead byte"},
      {std::string(1, '\0'), "*", "the character 0"},
      {"\x81\x20", "*", "a pair that is no GBK character"},
      {"#+", "*", "two characters"},
      {Gbk("●"), Gbk("●"), "a two-byte character is kept"},
  };
  // Each call builds its own desk. With the same typing, the click past the end drops the first
  // selection, and the last Shift+Left selects only the final character. The caret is then at byte
  // 8 of the nine GBK bytes.
  const auto typed = [](const std::string& password_char) {
    auto desk = std::make_unique<EditDesk>();
    desk->Add({.password_char = password_char}, Rect::Sized(10, 10, 200, 24));
    desk->screen.TypeText("ab中defgh");
    desk->screen.TypeKey(Key::kLeft, kWithShift);
    desk->screen.Click(desk->At(150, 10));  // past the end
    desk->screen.TypeKey(Key::kLeft, kWithShift);
    desk->Run();
    return desk;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const std::unique_ptr<EditDesk> odd = typed(row.password_char);
    const std::unique_ptr<EditDesk> plain = typed(row.shown);
    EXPECT_EQ(odd->Box().Options().password_char, row.shown);
    EXPECT_EQ(GbkToUtf8(odd->Box().Text()), "ab中defgh");
    EXPECT_EQ(odd->Box().Model().Caret(), 8u);
    EXPECT_EQ(odd->Box().SelectedText(), "h");
    // The pixels must equal those of a box made with the replacement character itself.
    EXPECT_TRUE(odd->windows.Snapshot(odd->top) == plain->windows.Snapshot(plain->top));
  }
}

// The text in its colours on the box's own background, read-only too, and
// where it stands: "ab" is 16 pixels wide in a box with 72 of room.
TEST(EditControlTest, AlignmentAndColoursPlaceAndPaintTheText) {
  struct Row {
    EditOptions options;
    int shift;  // from where the ink of left-aligned text starts
    const char* why;
  };
  // The room is 72 and the two letters take 16. Centred gives (72 - 16) / 2 = 28, and
  // right-aligned gives 72 - 16 - 1 = 55.
  const Row rows[] = {
      {{.alignment = HorizontalAlignment::kLeft}, 0, "at the left"},
      {{.alignment = HorizontalAlignment::kCentre}, 28, "centred in the room left over"},
      {{.read_only = true, .alignment = HorizontalAlignment::kRight},
       55,
       "at the right, a pixel kept for the caret after the text"},
  };
  const Colour ink = Colour::Rgb(200, 0, 0);
  const Colour paper = Colour::Rgb(255, 255, 0);
  std::optional<int> left_ink;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EditDesk desk;
    EditOptions options = row.options;
    options.text_colour = ink;
    options.background = paper;
    desk.Add(options).SetText("ab");
    // With the focus on the form, the box draws no caret, which would add a third colour.
    desk.windows.SetFocus(desk.top);  // no caret
    desk.Run();
    std::optional<int> first_ink;
    int other = 0;
    // This scans the box's 76 x 20 client area column by column, so first_ink is the leftmost
    // inked column.
    for (int x = 0; x < 76; ++x) {
      for (int y = 0; y < 20; ++y) {
        const Colour pixel = desk.screen.PixelAt(desk.At(x, y));
        if (pixel == ink && !first_ink) first_ink = x;
        if (pixel != ink && pixel != paper) ++other;
      }
    }
    EXPECT_EQ(other, 0) << "pixels neither ink nor background";
    ASSERT_TRUE(first_ink.has_value());
    // The first row is left-aligned, and it sets the reference the other shifts are measured from.
    if (!left_ink) left_ink = first_ink;
    EXPECT_EQ(*first_ink - *left_ink, row.shift);
  }
  EditDesk desk;
  desk.Add({}).SetColours(ink, paper);
  desk.Run();
  // Client (0, 0) lies left of any text, so it must show the colour given through SetColours.
  EXPECT_EQ(desk.screen.PixelAt(desk.At(0, 0)), paper) << "colours set later";
}

TEST(EditControlTest, MinimumHeightIsOneCharacterAndTwoEdges) {
  EditDesk desk;
  desk.Add({}, Rect::Sized(10, 10, 80, 24));
  // That is 16 for the font plus two edges of 2 pixels each.
  EXPECT_EQ(EditControl::MinimumHeight(*Font16(), 2), 20);
  WindowParams low;
  low.parent = desk.top;
  low.rect = Rect::Sized(10, 40, 80, 12);
  const WindowId raised = *EditControl::Create(desk.windows, low, {.font = Font16()});
  // Made 12 high, the box is raised to 20, keeping its top-left corner and its width.
  EXPECT_EQ(desk.windows.WindowRect(raised), Rect::Sized(10, 40, 80, 20));
  EXPECT_EQ(desk.windows.WindowRect(desk.box).Height(), 24) << "never made lower";
}

TEST(EditControlTest, CaretBlinksWhileFocused) {
  EditDesk desk;
  desk.Add({});
  // In an empty box, the caret stands at client x 2.
  const Point caret = desk.At(2, 10);
  const Colour black = Colour::Rgb(0, 0, 0);
  EXPECT_EQ(desk.screen.PixelAt(caret), black);
  desk.screen.AdvanceClock(Ticks(530));
  desk.Run();
  EXPECT_NE(desk.screen.PixelAt(caret), black);
  // The top-level window is frameless and lies at (100, 100).
  const ScreenWindowId shown = desk.screen.Stacking().back();
  // This is the box's client rectangle in window coordinates: its screen position less the form's
  // origin.
  const Rect box_client = Rect::At(desk.At(0, 0) - Point{100, 100}, {76, 20});
  EXPECT_EQ(desk.screen.LastDamage(shown), Region(box_client))
      << "a blink presents the box's client area alone";
  // After a present of only the damage, the screen's copy still equals a full snapshot.
  EXPECT_TRUE(*desk.screen.WindowPixels(shown) == desk.windows.Snapshot(desk.top));
  desk.screen.AdvanceClock(Ticks(530));
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(caret), black);
  desk.windows.SetFocus(desk.top);
  desk.Run();
  EXPECT_NE(desk.screen.PixelAt(caret), black) << "no caret without the focus";
}

// Left alone for the blink timeout the caret rests, shown, and the window
// is no longer presented; typing sets it blinking again.
TEST(EditControlTest, CaretRestsShownAfterTheBlinkTimeout) {
  EditDesk desk;
  desk.Add({});
  const Point caret = desk.At(2, 10);
  const Colour black = Colour::Rgb(0, 0, 0);
  const Ticks blink = desk.windows.Values().caret_blink_time;
  const Ticks timeout = desk.windows.Values().caret_blink_timeout;
  // This advances one blink at a time, counting the caret's changes until a step leaves it as it
  // was. The limit of 100 changes bounds the loop.
  bool shown = true;
  int changes = 0;
  for (;;) {
    desk.screen.AdvanceClock(blink);
    desk.Run();
    const bool now = desk.screen.PixelAt(caret) == black;
    if (now == shown) break;  // no change: it rests
    shown = now;
    ASSERT_LT(++changes, 100) << "the caret never rests";
  }
  EXPECT_TRUE(shown);
  // The caret comes to rest no earlier than the timeout and within two blinks after it.
  EXPECT_GE(changes * blink, timeout);
  EXPECT_LT(changes * blink, timeout + 2 * blink);
  // PresentCount shows whether anything was drawn: ten more blinks of rest must not add to it.
  const int presents = desk.screen.PresentCount();
  for (int i = 0; i < 10; ++i) {
    desk.screen.AdvanceClock(blink);
    desk.Run();
  }
  EXPECT_EQ(desk.screen.PixelAt(caret), black);
  EXPECT_EQ(desk.screen.PresentCount(), presents) << "nothing is drawn while it rests";

  desk.screen.TypeText("7");
  desk.Run();
  const int typed = desk.screen.PresentCount();
  desk.screen.AdvanceClock(blink);
  desk.Run();
  EXPECT_GT(desk.screen.PresentCount(), typed) << "blinking again after typing";
}

// The caret inverts the pixels under it: over the background, a glyph or
// the selection it stays in sight.
TEST(EditControlTest, CaretInvertsWhatIsUnderIt) {
  // Each row places the caret and takes a snapshot with the caret on and another with it off.
  // Every pixel that differs must be the RGB inverse of its counterpart, and there must be 16 of
  // them in one column.
  struct Row {
    Script script;
    const char* why;
  };
  const Row rows[] = {
      {[](HeadlessScreen&) {}, "over the background"},
      {[](HeadlessScreen& s) {
         s.TypeText("W──");
         // Left puts the caret before the last character, on that character's first column.
         s.TypeKey(Key::kLeft);
       },
       "on a glyph's first column"},
      {[](HeadlessScreen& s) {
         // The two Shift+Left steps select both two-byte characters, which leaves the caret at the
         // start of the selection.
         s.TypeText("W中文");
         s.TypeKey(Key::kLeft, kWithShift);
         s.TypeKey(Key::kLeft, kWithShift);
       },
       "at the start of the selection"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    EditDesk desk;
    desk.Add({});
    row.script(desk.screen);
    desk.Run();
    const Surface on = desk.windows.Snapshot(desk.top);
    desk.screen.AdvanceClock(Ticks(530));
    desk.Run();
    const Surface off = desk.windows.Snapshot(desk.top);
    std::vector<Point> changed;
    for (int y = 0; y < on.Height(); ++y) {
      for (int x = 0; x < on.Width(); ++x) {
        if (on.At({x, y}) == off.At({x, y})) continue;
        changed.push_back({x, y});
        // XOR with 0x00FFFFFF flips red, green and blue and leaves the alpha byte as it was.
        EXPECT_EQ(on.At({x, y}), Colour::FromPixel(off.At({x, y}).Pixel() ^ 0x00FFFFFFu));
      }
    }
    EXPECT_EQ(changed.size(), 16u) << "one column as high as the font";
    for (const Point& p : changed)
      EXPECT_EQ(p.x, changed.front().x);
  }
}

// What the owner sets after creation shows exactly as if the box had been
// made with it: the same pixels, the same text after the same typing.
TEST(EditControlTest, SettingsChangedLaterLookAndActAsIfMadeWithThem) {
  struct Row {
    EditOptions made_with;
    std::function<void(EditControl&)> set_later;
    const char* why;
  };
  // This font is 12 pixels, against the 16 every other box gets from Add.
  FontDescription big = DefaultFontDescription();
  big.pixel_height = 12;
  const std::shared_ptr<const Font> font12 = OpenFont(big);
  const Row rows[] = {
      {{.password_char = "#"}, [](EditControl& b) { b.SetPasswordChar("#"); }, "password"},
      {{.alignment = HorizontalAlignment::kRight},
       [](EditControl& b) { b.SetAlignment(HorizontalAlignment::kRight); },
       "alignment"},
      {{.font = font12}, [&](EditControl& b) { b.SetFont(font12); }, "a smaller font"},
      {{.hide_selection = false}, [](EditControl& b) { b.SetHideSelection(false); }, "selection"},
      {{.password_char = ""},
       [](EditControl& b) {
         b.SetPasswordChar("*");
         b.SetPasswordChar("");
       },
       "a password box that shows its text again"},
  };
  // Each desk gets the same typing and selection, then loses the focus, and only then takes the
  // later setting.
  const auto shown = [](EditOptions options, const std::function<void(EditControl&)>& later) {
    auto desk = std::make_unique<EditDesk>();
    EditControl& box = desk->Add(std::move(options), Rect::Sized(10, 10, 120, 24));
    desk->screen.TypeText("ab中c");
    desk->screen.TypeKey(Key::kLeft, kWithShift);
    desk->Run();
    desk->windows.SetFocus(desk->top);  // no caret; the selection shows only when kept
    desk->Run();
    if (later) later(box);  // the last change: nothing else measures the text again
    desk->Run();
    return desk;
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const std::unique_ptr<EditDesk> made = shown(row.made_with, nullptr);
    const std::unique_ptr<EditDesk> later = shown({}, row.set_later);
    EXPECT_EQ(GbkToUtf8(later->Box().Text()), "ab中c");
    EXPECT_EQ(later->Box().SelectedText(), "c");
    EXPECT_TRUE(later->windows.Snapshot(later->top) == made->windows.Snapshot(made->top));
  }
}

TEST(EditControlTest, AnOwnerTakingBackItsNoticesHearsNothingMore) {
  EditDesk desk;
  EditControl& box = desk.Add({});
  box.SetText("before");
  EXPECT_EQ(desk.notices, 1);
  // Empty functions take back both notices. The SetText and the typing after this still reach the
  // box, but not the counter.
  box.SetNotices({}, {});
  box.SetText("after");
  desk.screen.TypeText("x");
  desk.Run();
  EXPECT_EQ(desk.notices, 1);
  // The x lands at 0, where SetText left the caret.
  EXPECT_EQ(box.Text(), "xafter");
}

// A conversion applies from the moment it is set, so "ab" keeps its case and each later pair
// follows the setting then in force.
TEST(EditControlTest, CaseConversionSetLaterConvertsWhatIsTypedFromThen) {
  EditDesk desk;
  EditControl& box = desk.Add({});
  desk.screen.TypeText("ab");
  desk.Run();
  box.SetCaseConversion(CaseConversion::kUpper);
  desk.screen.TypeText("cd");
  desk.Run();
  box.SetCaseConversion(CaseConversion::kLower);
  desk.screen.TypeText("EF");
  desk.Run();
  EXPECT_EQ(box.Text(), "abCDef");
}

TEST(EditControlTest, FontLargerThanTheBoxMakesItTallerNeverLower) {
  EditDesk desk;
  EditControl& box = desk.Add({}, Rect::Sized(10, 10, 80, 20));
  FontDescription d = DefaultFontDescription();
  d.pixel_height = 24;
  box.SetFont(OpenFont(d));
  // A 24-pixel font needs 24 + 2 x 2 = 28, so the box grows from 20.
  EXPECT_EQ(desk.windows.WindowRect(desk.box), Rect::Sized(10, 10, 80, 28));
  box.SetFont(nullptr);
  // nullptr selects DefaultFont(), and the box, never made lower, stays 28 high.
  EXPECT_EQ(desk.windows.WindowRect(desk.box), Rect::Sized(10, 10, 80, 28));
  EXPECT_EQ(box.Options().font, DefaultFont());
}

// The owner hears of the box's end whoever brings it about, once, and no
// change notice comes after it.
TEST(EditControlTest, DestructionIsReportedOnce) {
  EditDesk desk;
  int destroyed = 0;
  int changes_after = 0;
  EditControl& box = desk.Add({});
  // changes_after grows only if a change notice arrives after the destroy notice.
  box.SetNotices([&] { changes_after += destroyed; }, [&] { ++destroyed; });
  // Destroying the form takes the box with it, and the box still reports its own end.
  desk.windows.Destroy(desk.top);
  desk.Run();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(changes_after, 0);

  EditDesk quiet;
  int heard = 0;
  quiet.Add({}).SetNotices({}, [&] { ++heard; });
  // With its notices taken back, destroying the box itself reports nothing.
  quiet.Box().SetNotices({}, {});
  quiet.windows.Destroy(quiet.box);
  EXPECT_EQ(heard, 0) << "notices taken back";
}

// Four boxes: focused with a caret, read-only with selected text kept
// without the focus, a password box and a disabled one.
TEST(EditControlTest, LooksLikeAnEditBox) {
  EditDesk desk;
  EditControl& typed = desk.Add({}, Rect::Sized(10, 10, 140, 24));
  desk.screen.TypeText("2.7 中文");
  EditControl& result =
      desk.Add({.read_only = true, .hide_selection = false}, Rect::Sized(160, 10, 150, 24));
  result.SetText(Gbk("177.94"));
  result.SetSelection(0, 3);
  EditControl& password = desk.Add({.password_char = "*"}, Rect::Sized(10, 50, 140, 24));
  password.SetText("abc");
  desk.Add({}, Rect::Sized(160, 50, 150, 24)).SetText(Gbk("停用"));
  // The last child of the form is the box just added.
  desk.windows.Enable(desk.windows.Children(desk.top).back(), Enablement::kDisabled);
  (void)typed;
  desk.Run();
  const Surface shot = desk.windows.Snapshot(desk.top);
  // One-bit glyphs: exact.
  const Status golden = MatchGolden(shot, EVAP_GOLDEN_DIR "/edit_boxes.png", EVAP_GOLDEN_OUT);
  EXPECT_TRUE(golden.ok()) << golden.error().message;
}

}  // namespace
}  // namespace evap::platform
