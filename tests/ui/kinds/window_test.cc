// The form's own window: made from the real form's window record, its frame,
// place, icon and background; refusals; Esc, Tab, Enter and F1; the focus
// given back on activation; properties by index.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/icon_file.h"
#include "platform/wm/frame.h"
#include "resources/resources.h"
#include "tests/ui/kinds/kind_desk.h"
#include "ui/form/form_reader.h"
#include "ui/kinds/component_libraries.h"
#include "ui/kinds/window.h"

namespace evap::ui {
namespace {

using platform::Colour;
using platform::Key;
using platform::Point;
using platform::Rect;
using platform::Size;
using platform::WindowId;
using testing::KindDesk;

// The form window's client colour; it is also the colour that shows beside a background picture.
constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
// Two distinct colours, so a check can tell which of the icon's two images was drawn.
constexpr Colour kIconSmall = Colour::Rgb(200, 30, 30);
constexpr Colour kIconLarge = Colour::Rgb(30, 200, 30);
// The rectangle passed as the stored place. Its size, 420 x 374, is kept by every start position.
constexpr Rect kStoredPlace = Rect::Sized(50, 50, 420, 374);

// Read once into a static, so the returned reference stays valid; a failed read stops at
// EVAP_CHECK.
const WindowTemplate& MainWindow() {
  static const Result<FormDescription> form =
      ReadFormDescription(resources::FormDescriptionBytes(), 1);
  EVAP_CHECK(form.ok());
  return form->windows[0];
}

// Unit 0 of the form's first window holds the window's own kind data.
std::vector<std::uint8_t> FormWindowData() {
  return MainWindow().UnitAt(0).kind_data;
}

// The decoded fields of the form window, which the tests change and encode again.
WindowData FormWindowFields() {
  return WindowData::Decode(FormWindowData()).value();
}

// A 16-pixel image and a 32-pixel image, each of one solid colour.
std::shared_ptr<const platform::Icon> TestIcon() {
  auto icon = std::make_shared<platform::Icon>();
  icon->AddImage(platform::Surface({16, 16}, kIconSmall));
  icon->AddImage(platform::Surface({32, 32}, kIconLarge));
  return icon;
}

// A desk whose own parent window stays in the back: the window under test is
// a top-level window of its own.
struct WindowDesk : KindDesk {
  // Every WindowDesk gets this icon as the application icon, which a window with no icon of its
  // own shows.
  WindowDesk() { services.application_icon = TestIcon(); }

  std::unique_ptr<FormWindow> Make(const std::vector<std::uint8_t>& data,
                                   Rect stored = kStoredPlace) {
    // kWindowItself is passed as the id, and the parent is cleared so the window is top-level with
    // no owner.
    CreateParams params = Params(data, stored, kWindowItself);
    params.parent = {};
    params.control_id = 0;
    auto made = FormWindow::Create(params);
    // Shown and run only when creation succeeded; a refusal comes back as null and is left
    // untouched.
    if (made) {
      windows.Show(made->Control(), platform::Visibility::kShown);
      Run();
    }
    return made;
  }
  Point ClientOnScreen(const FormWindow& window, Point client) const {
    return windows.ClientToScreen(window.Control(), client);
  }
};

TEST(WindowTest, MadeFromTheFormsWindowRecord) {
  WindowDesk desk;
  auto window = desk.Make(FormWindowData());
  ASSERT_NE(window, nullptr);
  const WindowId top = window->Control();
  EXPECT_TRUE(desk.windows.Parent(top).IsNone()) << "a top-level window with no owner";
  // Centred on the 1024 x 768 screen: (1024 - 420) / 2 = 302 and (768 - 374) / 2 = 197.
  EXPECT_EQ(desk.windows.ScreenRect(top), Rect::Sized(302, 197, 420, 374)) << "centred";
  EXPECT_EQ(desk.windows.Text(top), "") << "no title text";
  const platform::FrameStyle frame = desk.windows.Frame(top);
  EXPECT_EQ(frame.kind, platform::FrameKind::kFixed);
  EXPECT_TRUE(frame.title_bar);
  EXPECT_TRUE(frame.system_menu);
  EXPECT_TRUE(frame.close_button);
  EXPECT_FALSE(frame.minimise_button);
  EXPECT_FALSE(frame.maximise_button);
  EXPECT_TRUE(frame.movable);
  EXPECT_TRUE(frame.in_taskbar);
  EXPECT_FALSE(frame.always_on_top);
  EXPECT_EQ(window->InitialState(), StartState::kNormal);
  EXPECT_FALSE(window->HasResizableFrame());

  EXPECT_EQ(desk.screen.PixelAt(desk.ClientOnScreen(*window, {0, 0})), kWhite);
  // A point deep in the client area, near its far corner, is white too.
  EXPECT_EQ(desk.screen.PixelAt(desk.ClientOnScreen(*window, {413, 344})), kWhite);
  // The title bar shows the application icon's 16-pixel image; the desktop
  // gets the whole icon, 32 pixels included.
  const platform::FrameLayout layout = platform::LayoutFrame(
      {420, 374}, platform::WindowLevel::kTopLevel, frame, desk.windows.Edges(top));
  // The middle of the 16 x 16 icon place in the title bar.
  const Point icon_centre{layout.icon.left + 8, layout.icon.top + 8};
  // The frame layout is relative to the window's top-left corner at (302,197).
  EXPECT_EQ(desk.screen.PixelAt(Point{302, 197} + icon_centre), kIconSmall);
  // The last window in the stacking is the form window, the topmost one.
  const platform::ScreenWindowState* shown = desk.screen.ShownState(desk.screen.Stacking().back());
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->icon, nullptr);
  EXPECT_EQ(shown->icon->ImageFor(32).At({5, 5}), kIconLarge);
}

TEST(WindowTest, IconOfTheIconFieldElseTheApplicationIcon) {
  const std::span<const std::uint8_t> own_icon = resources::ApplicationIconBytes();
  struct Row {
    std::vector<std::uint8_t> field;
    bool application_icon;
    const char* why;
  };
  // Only a field that decodes as an icon replaces the application icon; an empty or undecodable
  // field keeps it.
  const Row rows[] = {
      {{}, true, "empty field"},
      {{own_icon.begin(), own_icon.end()}, false, "an .ico file of its own"},
      {{0, 0, 1, 0, 9, 0}, true, "a field that is no icon"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    WindowDesk desk;
    WindowData data = FormWindowFields();
    data.icon = row.field;
    auto window = desk.Make(data.Encode());
    ASSERT_NE(window, nullptr);
    const platform::ScreenWindowState* shown =
        desk.screen.ShownState(desk.screen.Stacking().back());
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->icon, nullptr);
    // Compared by pointer: the shown icon must be the very same object as the application icon.
    EXPECT_EQ(shown->icon == desk.services.application_icon, row.application_icon);
    if (!row.application_icon) {
      EXPECT_EQ(shown->icon->ImageFor(16), platform::DecodeIcon(row.field)->ImageFor(16));
    }
  }
}

TEST(WindowTest, StartPlace) {
  struct Row {
    Size screen;
    std::uint32_t start_position;
    Rect expected;
    const char* why;
  };
  // The halves when centred: 400 x 300 gives (400 - 420) / 2 = -10 and (300 - 374) / 2 = -37, and
  // 1023 x 767 gives 603 / 2 = 301 and 393 / 2 = 196.
  const Row rows[] = {
      {{1024, 768}, 1, Rect::Sized(302, 197, 420, 374), "centred"},
      {{400, 300}, 1, Rect::Sized(-10, -37, 420, 374), "halves truncated toward zero"},
      {{1024, 768}, 0, kStoredPlace, "as stored"},
      {{1023, 767}, 1, Rect::Sized(301, 196, 420, 374), "odd screen: halves down"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    WindowDesk desk;
    desk.screen.SetScreenSize(row.screen);
    WindowData data = FormWindowFields();
    data.start_position = row.start_position;
    auto window = desk.Make(data.Encode());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(desk.windows.ScreenRect(window->Control()), row.expected);
    EXPECT_EQ(desk.screen.WindowBounds(desk.screen.Stacking().back()), row.expected)
        << "the screen shows exactly the stored outer size";
  }
}

TEST(WindowTest, FrameByBorderStyleAndControlBox) {
  using platform::FrameKind;
  struct Row {
    std::uint32_t border_style;
    std::uint32_t control_box;
    const char* title;
    FrameKind kind;
    bool title_bar;
    bool close_button;
    bool client_edge;
    bool resizable;
    const char* why;
  };
  // Border style 0 gives no frame. Control box 0 removes the close button, and with no title it
  // removes the title bar as well. Styles 5 and 6 add a sunken client edge. Every row keeps the
  // 420 x 374 size.
  const Row rows[] = {
      {0, 1, "", FrameKind::kNone, false, false, false, false, "no border, no title bar"},
      {1, 1, "", FrameKind::kResizable, true, true, false, true, "resizable"},
      {2, 0, "", FrameKind::kFixed, false, false, false, false, "no control box, no title"},
      {2, 0, "T", FrameKind::kFixed, true, false, false, false, "a title alone makes a bar"},
      {3, 1, "", FrameKind::kResizableTool, true, true, false, true, "resizable tool window"},
      {4, 1, "", FrameKind::kFixedTool, true, true, false, false, "fixed tool window"},
      {5, 1, "", FrameKind::kResizable, true, true, true, true, "resizable, sunken client"},
      {6, 1, "", FrameKind::kFixed, true, true, true, false, "fixed, sunken client"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    WindowDesk desk;
    WindowData data = FormWindowFields();
    data.border_style = row.border_style;
    data.control_box = row.control_box;
    data.title = row.title;
    auto window = desk.Make(data.Encode());
    ASSERT_NE(window, nullptr);
    const platform::FrameStyle frame = desk.windows.Frame(window->Control());
    EXPECT_EQ(frame.kind, row.kind);
    EXPECT_EQ(frame.title_bar, row.title_bar);
    EXPECT_EQ(frame.close_button, row.close_button);
    EXPECT_EQ(desk.windows.Edges(window->Control()).client_edge, row.client_edge);
    EXPECT_EQ(window->HasResizableFrame(), row.resizable);
    EXPECT_EQ(desk.windows.ScreenRect(window->Control()).GetSize(), (Size{420, 374}));
  }
}

TEST(WindowTest, RefusesAndDefaults) {
  std::vector<std::uint8_t> version_7 = FormWindowData();
  // Setting byte 0 to 7 gives version 7, one above the highest accepted, 6.
  version_7[0] = 7;
  std::vector<std::uint8_t> cut_short = FormWindowData();
  // Dropping the last byte cuts the last field short.
  cut_short.pop_back();
  WindowDesk desk;
  EXPECT_EQ(desk.Make(version_7), nullptr) << "a version above 6";
  EXPECT_EQ(desk.Make(cut_short), nullptr) << "data ending inside the last field";
  EXPECT_EQ(desk.Make({1, 0, 0}), nullptr) << "data ending inside the version";

  WindowData old = FormWindowFields();
  // A version 1 record is accepted, and its later fields take their defaults.
  old.version = 1;
  auto version_1 = desk.Make(old.Encode());
  ASSERT_NE(version_1, nullptr);
  EXPECT_TRUE(desk.windows.Frame(version_1->Control()).in_taskbar) << "field 15's default";
  EXPECT_EQ(std::get<bool>(version_1->Read(18)), true);
  EXPECT_EQ(std::get<TextProperty>(version_1->Read(23)).gbk, "") << "no class name";

  // Empty data is accepted with every default: a button-face background and a fixed frame.
  auto defaults = desk.Make({});
  ASSERT_NE(defaults, nullptr);
  EXPECT_EQ(desk.screen.PixelAt(desk.ClientOnScreen(*defaults, {5, 5})), platform::kButtonFace)
      << "the button-face background";
  EXPECT_EQ(desk.windows.Frame(defaults->Control()).kind, platform::FrameKind::kFixed);
}

TEST(WindowTest, BackgroundPictureOverTheColour) {
  // A 2 x 1 picture, 24 bits: red then blue, one row padded to 8 bytes.
  std::vector<std::uint8_t> bmp = {'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                   0,   0,   0,  0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 8, 0,
                                   0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0};
  // Offset 18 is the width field, so the picture becomes 2 pixels wide.
  bmp[18] = 2;
  // The pixel row in blue, green, red order: red, then blue, then 2 padding bytes.
  bmp.insert(bmp.end(), {0, 0, 255, 255, 0, 0, 0, 0});
  struct Row {
    std::uint32_t mode;
    Point at;
    Colour expected;
    const char* why;
  };
  // Mode 0 draws the picture once at the top left, with the colour beside it. Mode 1 tiles it, so
  // x = 3 falls on the second, blue column. Mode 3 stretches it, so (300,300) lies in the right
  // half.
  const Row rows[] = {
      {0, {0, 0}, Colour::Rgb(255, 0, 0), "top left"},
      {0, {2, 0}, kWhite, "beside the picture: the background colour"},
      {1, {3, 5}, Colour::Rgb(0, 0, 255), "tiled"},
      {3, {300, 300}, Colour::Rgb(0, 0, 255), "stretched: the right half is blue"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    WindowDesk desk;
    WindowData data = FormWindowFields();
    data.background_picture = bmp;
    data.picture_mode = row.mode;
    auto window = desk.Make(data.Encode());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(desk.screen.PixelAt(desk.ClientOnScreen(*window, row.at)), row.expected);
  }
}

// --- Keys and focus ------------------------------------------------------

// Stands in for an edit box: takes the focus and writes down the keys that
// reach it.
class BoxHandler final : public platform::WindowHandler {
 public:
  explicit BoxHandler(std::vector<std::string>* log) : log_(log) {}
  platform::KeyResult OnKey(const platform::KeyEvent& key) override {
    if (key.action == platform::KeyAction::kDown) {
      log_->push_back("key " + std::to_string(static_cast<int>(key.key)));
    }
    // Returned as not handled; the log records what reached the box either way.
    return platform::KeyResult::kNotHandled;
  }

 private:
  std::vector<std::string>* log_;
};

// Serves the BoxForm table: FindByName and FindById scan it in order and return the first match's
// table_index.
class FakeUnits final : public UnitDirectory {
 public:
  std::uint32_t FormWindowId() const override { return testing::kDeskWindowId; }
  std::size_t UnitCount() const override { return units.size(); }
  UnitInfo UnitAt(std::size_t index) const override { return units[index]; }
  std::optional<std::size_t> FindByName(std::string_view gbk) const override {
    for (const UnitInfo& unit : units) {
      if (unit.name == gbk) return unit.table_index;
    }
    return std::nullopt;
  }
  std::optional<std::size_t> FindById(std::uint32_t component_id) const override {
    for (const UnitInfo& unit : units) {
      if (unit.component_id == component_id) return unit.table_index;
    }
    return std::nullopt;
  }

  std::vector<UnitInfo> units;
};

// The form's page 1 in miniature: the window, a tab control stand-in (unit
// 15, no tab stop, cannot hold the focus) and inside it the five boxes in
// their table places 3, 6, 8, 9, 11 with tab orders 1, 2, 4, 3, 5.
struct BoxForm : WindowDesk {
  explicit BoxForm(const WindowData& data = FormWindowFields()) {
    window = Make(data.Encode());
    EVAP_CHECK(window != nullptr);
    // 17 units, so indexes up to 16 exist; unit 0 is the window.
    units.units.resize(17);
    for (std::size_t i = 0; i < units.units.size(); ++i) {
      units.units[i].table_index = i;
      // Unit 0 gets the window's id, and every other unit an id that differs by its index, so
      // FindById can tell them apart.
      units.units[i].component_id =
          i == 0 ? 0x06010000 : 0x16010000 + static_cast<std::uint32_t>(i);
    }
    units.units[0].control = window->Control();
    UnitInfo& tabs = units.units[15];
    tabs.control = Child(window->Control(), Rect::Sized(1, 48, 410, 296), false);
    const std::map<std::size_t, std::int32_t> tab_orders{{3, 1}, {6, 2}, {8, 4}, {9, 3}, {11, 5}};
    // The boxes are stacked 30 pixels apart from y = 30 in table order, because the map iterates
    // by key: 3, 6, 8, 9, 11.
    int y = 30;
    for (const auto& [index, order] : tab_orders) {
      UnitInfo& box = units.units[index];
      box.control = Child(tabs.control, Rect::Sized(40, y, 80, 24), true);
      box.tab_stop = true;
      box.kind_can_focus = true;
      box.tab_order = order;
      y += 30;
    }
    // References are resolved before the all-created call. The window is then activated so the
    // focus lands in the first box.
    window->OnResolveReferences(units);
    window->OnAllComponentsCreated(units);
    windows.Activate(window->Control());
    Run();
    // Cleared so that tests see only the keys they type themselves.
    log.clear();
  }

  WindowId Child(WindowId inside, Rect rect, bool box) {
    // Registered once per desk, when the first child is made.
    if (!windows.IsClassRegistered("TestChild")) {
      platform::WindowClass child;
      child.name = "TestChild";
      child.background = kWhite;
      EVAP_CHECK(windows.RegisterClass(child).ok());
    }
    platform::WindowParams params;
    params.class_name = "TestChild";
    params.parent = inside;
    params.rect = rect;
    params.style.visible = true;
    params.style.tab_stop = box;
    return *windows.Create(params, std::make_unique<BoxHandler>(&log));
  }
  WindowId Box(std::size_t index) const { return units.units[index].control; }
  // The table index of the unit with the focus; 0 for the window, -1 for
  // anything else.
  int Focused() const {
    // Scans every unit; a control left empty never matches.
    for (const UnitInfo& unit : units.units) {
      if (unit.control && unit.control == windows.Focus())
        return static_cast<int>(unit.table_index);
    }
    return -1;
  }
  bool Closed() const { return !windows.Exists(window->Control()); }

  std::vector<std::string> log;
  std::unique_ptr<FormWindow> window;
  FakeUnits units;
};

TEST(WindowKeysTest, FocusStartsInTheFirstBox) {
  BoxForm form;
  EXPECT_EQ(form.Focused(), 3) << "tab order 1";
}

TEST(WindowKeysTest, TabAndShiftTabFollowTheTabOrder) {
  struct Row {
    int from;
    platform::Modifiers modifiers;
    int expected;
    const char* why;
  };
  // Forward order is 3, 6, 9, 8, 11, following tab orders 1 to 5. Shift reverses it, and a
  // non-candidate such as unit 15 starts from either end.
  const Row rows[] = {
      {3, platform::kNoModifiers, 6, "tab order 1 to 2"},
      {6, platform::kNoModifiers, 9, "tab order 3 lies later in the table than 4"},
      {9, platform::kNoModifiers, 8, "3 to 4"},
      {8, platform::kNoModifiers, 11, "4 to 5"},
      {11, platform::kNoModifiers, 3, "the last wraps to the first"},
      {3, platform::kWithShift, 11, "backward from the first wraps to the last"},
      {9, platform::kWithShift, 6, "backward"},
      {15, platform::kNoModifiers, 3, "from a non-candidate later in the table"},
      {15, platform::kWithShift, 11, "backward from a non-candidate"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    BoxForm form;
    ASSERT_TRUE(form.windows.SetFocus(form.Box(static_cast<std::size_t>(row.from))));
    form.screen.TypeKey(Key::kTab, row.modifiers);
    form.Run();
    EXPECT_EQ(form.Focused(), row.expected);
    EXPECT_TRUE(form.log.empty()) << "the window claims Tab: no box sees it";
  }
}

TEST(WindowKeysTest, HiddenDisabledAndEqualOrders) {
  BoxForm form;
  // Box 9, tab order 3, is hidden, so Tab from 6 goes to 8.
  form.windows.Show(form.Box(9), platform::Visibility::kHidden);
  ASSERT_TRUE(form.windows.SetFocus(form.Box(6)));
  form.screen.TypeKey(Key::kTab);
  form.Run();
  EXPECT_EQ(form.Focused(), 8) << "a hidden box is passed over";

  // With box 11 disabled, Tab from 8 wraps round to 3.
  form.windows.Enable(form.Box(11), platform::Enablement::kDisabled);
  form.screen.TypeKey(Key::kTab);
  form.Run();
  EXPECT_EQ(form.Focused(), 3) << "a disabled box is passed over";

  // Equal tab orders: the unit later in the table comes first.
  form.units.units[6].tab_order = 1;
  // With 3 and 6 both at order 1, the forward order becomes 6, 3, 8. Tab from 3 therefore goes to
  // 8, since 9 is hidden and 11 disabled.
  form.screen.TypeKey(Key::kTab);
  form.Run();
  EXPECT_EQ(form.Focused(), 8) << "3 after 6, both order 1: then order 4";
  ASSERT_TRUE(form.windows.SetFocus(form.Box(8)));
  // Backwards from 8, that order runs to 3 and then to 6.
  form.screen.TypeKey(Key::kTab, platform::kWithShift);
  form.Run();
  EXPECT_EQ(form.Focused(), 3);
  form.screen.TypeKey(Key::kTab, platform::kWithShift);
  form.Run();
  EXPECT_EQ(form.Focused(), 6);

  // A page hidden as a whole: no candidates, nothing moves.
  form.windows.Show(form.units.units[15].control, platform::Visibility::kHidden);
  form.Run();
  EXPECT_EQ(form.Focused(), 0) << "the focus fell back on the window";
  form.screen.TypeKey(Key::kTab);
  form.Run();
  EXPECT_EQ(form.Focused(), 0);
}

TEST(WindowKeysTest, EscClosesLikeTheCloseButton) {
  BoxForm form;
  form.screen.TypeKey(Key::kEscape);
  form.Run();
  EXPECT_TRUE(form.Closed());
  // Unit 0 is the window itself.
  EXPECT_EQ(form.notifications.destroyed,
            (std::vector<testing::RecordingNotifications::Unit>{{testing::kDeskWindowId, 0}}))
      << "the window's destruction reported once";
  EXPECT_TRUE(form.log.empty());
}

TEST(WindowKeysTest, EscWithModifiersOrSwitchedOffStaysOpen) {
  struct Row {
    platform::Modifiers modifiers;
    std::uint32_t esc_closes;
    const char* why;
  };
  // Any modifier, or esc_closes set to 0, leaves Esc to the box that has the focus.
  const Row rows[] = {
      {platform::kWithCtrl, 1, "Ctrl+Esc"},
      {platform::kWithShift, 1, "Shift+Esc"},
      {platform::kWithAlt, 1, "Alt+Esc"},
      {platform::kNoModifiers, 0, "Esc closes is off"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    WindowData data = FormWindowFields();
    data.esc_closes = row.esc_closes;
    BoxForm form(data);
    form.screen.TypeKey(Key::kEscape, row.modifiers);
    form.Run();
    EXPECT_FALSE(form.Closed());
    EXPECT_TRUE(form.notifications.destroyed.empty());
    EXPECT_EQ(form.log, (std::vector<std::string>{"key 4"})) << "the box gets the key";
  }
}

TEST(WindowKeysTest, EnterAndF1) {
  BoxForm form;
  form.screen.TypeKey(Key::kEnter);
  form.screen.TypeKey(Key::kF1);
  form.Run();
  EXPECT_EQ(form.Focused(), 3) << "Enter and F1 change nothing here";
  EXPECT_FALSE(form.Closed());
  EXPECT_EQ(form.log, (std::vector<std::string>{"key 3", "key 52"})) << "both reach the box";
  // Nothing was opened through the shell.
  EXPECT_TRUE(form.shell->opened.empty());

  WindowData data = FormWindowFields();
  data.enter_moves_focus = 1;
  data.f1_opens_help = 1;
  // The help file name that F1 passes to the shell.
  data.help_file = "help.chm";
  BoxForm moving(data);
  moving.screen.TypeKey(Key::kEnter);
  moving.Run();
  // Enter moves the focus from 3 to 6, as Tab does.
  EXPECT_EQ(moving.Focused(), 6) << "Enter acts as Tab";
  moving.screen.TypeKey(Key::kF1);
  moving.Run();
  EXPECT_TRUE(moving.log.empty()) << "both claimed";
  EXPECT_EQ(moving.shell->opened, (std::vector<std::string>{"help.chm"}))
      << "F1 opens the help file";
}

TEST(WindowKeysTest, FocusComesBackAfterDeactivation) {
  BoxForm form;
  ASSERT_TRUE(form.windows.SetFocus(form.Box(8)));
  // form.parent is the desk's own window, brought to the front.
  form.windows.Activate(form.parent);  // another window comes to the front
  form.Run();
  // Deactivation takes the focus away from the box.
  EXPECT_NE(form.Focused(), 8);
  form.windows.Activate(form.window->Control());
  form.Run();
  EXPECT_EQ(form.Focused(), 8);

  // The remembered box is gone: the first candidate takes the focus.
  form.windows.Activate(form.parent);
  // The control is destroyed and its unit emptied, so the remembered box is gone.
  form.windows.Destroy(form.Box(8));
  form.units.units[8].control = {};
  form.windows.Activate(form.window->Control());
  form.Run();
  // The focus falls back to the first candidate, tab order 1.
  EXPECT_EQ(form.Focused(), 3);
}

// --- Properties --------------------------------------------------------------

TEST(WindowPropertiesTest, ReadAndWriteByIndex) {
  WindowDesk desk;
  auto window = desk.Make(FormWindowFields().Encode());
  ASSERT_NE(window, nullptr);
  const WindowId top = window->Control();
  // Index 24 names no property.
  EXPECT_EQ(window->TypeOf(0), PropertyType::kText);
  EXPECT_EQ(window->TypeOf(2), PropertyType::kInt32);
  EXPECT_EQ(window->TypeOf(14), PropertyType::kBoolean);
  EXPECT_EQ(window->TypeOf(3), PropertyType::kBinary);
  EXPECT_EQ(window->TypeOf(24), std::nullopt);

  EXPECT_EQ(std::get<TextProperty>(window->Read(0)).gbk, "");
  // Writes a GBK title; the bytes are kept and read back exactly.
  EXPECT_EQ(window->Write(0, TextProperty{"\xd5\xf4\xb7\xa2"}), WriteOutcome::kApplied);
  EXPECT_EQ(desk.windows.Text(top), "\xd5\xf4\xb7\xa2") << "the title bar shows it";
  EXPECT_EQ(std::get<TextProperty>(window->Read(0)).gbk, "\xd5\xf4\xb7\xa2");

  EXPECT_EQ(std::get<std::int32_t>(window->Read(2)), 0x00FFFFFF);
  // 0x000000FF shows as red, so the low byte holds red.
  EXPECT_EQ(window->Write(2, std::int32_t{0x000000FF}), WriteOutcome::kApplied);
  desk.Run();
  EXPECT_EQ(desk.screen.PixelAt(desk.ClientOnScreen(*window, {10, 10})), Colour::Rgb(255, 0, 0));

  EXPECT_EQ(std::get<bool>(window->Read(14)), true) << "Esc closes";
  // Turning property 7 off removes the close button without a Run.
  EXPECT_EQ(window->Write(7, false), WriteOutcome::kApplied);
  EXPECT_FALSE(desk.windows.Frame(top).close_button) << "control box off, at once";
  EXPECT_EQ(window->Write(21, true), WriteOutcome::kApplied);
  EXPECT_TRUE(desk.windows.Frame(top).always_on_top);
  // Setting property 1 to 0 removes the frame. The outer rectangle stays the same, so the red
  // client area starts at the window's corner (302,197).
  EXPECT_EQ(window->Write(1, std::int32_t{0}), WriteOutcome::kApplied);
  desk.Run();
  EXPECT_EQ(desk.windows.Frame(top).kind, platform::FrameKind::kNone);
  EXPECT_EQ(desk.windows.ScreenRect(top), Rect::Sized(302, 197, 420, 374)) << "same outer size";
  EXPECT_EQ(desk.screen.PixelAt({302, 197}), Colour::Rgb(255, 0, 0)) << "client reaches the edge";
}

TEST(WindowTest, DragByTheClientArea) {
  WindowDesk desk;
  WindowData data = FormWindowFields();
  data.drag_by_client_area = 1;
  auto window = desk.Make(data.Encode());
  ASSERT_NE(window, nullptr);
  const Point start = desk.ClientOnScreen(*window, {100, 100});
  desk.screen.PressButton(start);
  desk.screen.MovePointer(start + Point{-40, 25});
  desk.screen.ReleaseButton(start + Point{-40, 25});
  desk.screen.MovePointer(start + Point{100, 100});
  desk.Run();
  // Dragged by (-40,25): 302 - 40 = 262 and 197 + 25 = 222. The move after the release changes
  // nothing.
  EXPECT_EQ(desk.windows.ScreenRect(window->Control()), Rect::Sized(262, 222, 420, 374));

  WindowDesk still;
  auto fixed = still.Make(FormWindowFields().Encode());
  const Point press = still.ClientOnScreen(*fixed, {100, 100});
  still.screen.PressButton(press);
  still.screen.MovePointer(press + Point{-40, 25});
  still.screen.ReleaseButton(press + Point{-40, 25});
  still.Run();
  // Without the setting, the same drag leaves the window where it was.
  EXPECT_EQ(still.windows.ScreenRect(fixed->Control()), Rect::Sized(302, 197, 420, 374))
      << "off: the background does not drag";
}

TEST(WindowTest, ClosingReportsTheWindowOnceAndTheLibraryKnowsTheKind) {
  WindowDesk desk;
  auto window = desk.Make(FormWindowData());
  ASSERT_NE(window, nullptr);
  // Asks the window to close, as the close button does.
  desk.windows.RequestClose(window->Control());
  desk.Run();
  EXPECT_EQ(desk.notifications.destroyed,
            (std::vector<testing::RecordingNotifications::Unit>{{testing::kDeskWindowId, 0}}));
  // Dropping the component after its window is gone adds no report.
  window.reset();
  EXPECT_EQ(desk.notifications.destroyed.size(), 1u) << "the component's end reports nothing";

  auto core = MakeCoreComponentLibrary(desk.services);
  // kWindowKind is found in the core library under the name "window".
  const std::optional<FoundKind> kind = FindKind(std::array{core.get()}, kWindowKind);
  ASSERT_TRUE(kind.has_value());
  EXPECT_EQ(kind->entry->name, "window");
  EXPECT_EQ(kind->entry->focus, Focus::kNever);
}

}  // namespace
}  // namespace evap::ui
