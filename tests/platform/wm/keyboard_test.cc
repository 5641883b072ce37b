// Keyboard: focus, activation, the pre-translation chain, keys and characters.
#include <gtest/gtest.h>

#include "tests/platform/wm/desk.h"

namespace evap::platform {
namespace {

// Two top-level windows: one, holding panel, which holds edit; and two, holding field. Only one
// and panel get probes that the tests reach, to make them take keys.
struct KeyDesk : Desk {
  KeyDesk() {
    one = Add("one", {}, Rect::Sized(0, 0, 100, 100), kWhite, &probe_one);
    panel = Add("panel", one, Rect::Sized(0, 0, 80, 80), kGrey, &probe_panel);
    edit = Add("edit", panel, Rect::Sized(10, 10, 50, 20), kWhite);
    two = Add("two", {}, Rect::Sized(200, 0, 100, 100), kWhite);
    field = Add("field", two, Rect::Sized(10, 10, 50, 20), kWhite);
    Run();
  }
  WindowId one, panel, edit, two, field;
  Probe* probe_one = nullptr;
  Probe* probe_panel = nullptr;
};

TEST(KeyboardTest, FocusAndActivationNoticesInOrder) {
  KeyDesk desk;
  // Focusing edit inside an inactive top-level window activates that window first, and only then
  // does edit gain the focus.
  EXPECT_TRUE(desk.windows.SetFocus(desk.edit));
  EXPECT_EQ(desk.TakeLog(), (Log{"one activated", "edit focus gained"}))
      << "focusing a window in an inactive top-level window activates that first";
  EXPECT_EQ(desk.windows.ActiveWindow(), desk.one);

  EXPECT_TRUE(desk.windows.SetFocus(desk.field));
  // Moving the focus into another top-level window logs the old window's deactivation before its
  // focus loss, and the new window's activation before the focus gain.
  EXPECT_EQ(desk.TakeLog(),
            (Log{"one deactivated", "edit focus lost", "two activated", "field focus gained"}))
      << "deactivation is heard while the focus is still in place";

  desk.windows.Activate(desk.one);
  EXPECT_EQ(desk.TakeLog(),
            (Log{"two deactivated", "field focus lost", "one activated", "one focus gained"}))
      << "without a target the top-level window itself takes the focus";

  // An empty id clears the focus and still counts as success.
  EXPECT_TRUE(desk.windows.SetFocus(WindowId{}));
  EXPECT_FALSE(desk.windows.Focus());
  desk.windows.Show(desk.edit, Visibility::kHidden);
  EXPECT_FALSE(desk.windows.SetFocus(desk.edit)) << "a hidden window cannot take the focus";
}

TEST(KeyboardTest, HidingOrDisablingTheFocusMovesItToTheParent) {
  KeyDesk desk;
  ASSERT_TRUE(desk.windows.SetFocus(desk.edit));
  desk.TakeLog();
  // Hiding the focused edit moves the focus to its parent panel. Disabling panel then moves it up
  // again, to one. The "panel disabled" notice comes only after the focus has left panel.
  desk.windows.Show(desk.edit, Visibility::kHidden);
  EXPECT_EQ(desk.windows.Focus(), desk.panel);
  desk.windows.Enable(desk.panel, Enablement::kDisabled);
  EXPECT_EQ(desk.windows.Focus(), desk.one);
  EXPECT_EQ(desk.TakeLog(), (Log{"edit focus lost", "panel focus gained", "panel focus lost",
                                 "one focus gained", "panel disabled"}));
}

TEST(KeyboardTest, WindowRemembersFocusAcrossDeactivation) {
  // A top-level handler in the style of a form window: it notes the focus
  // when deactivated and hands it back when it receives the focus itself.
  struct Form : WindowHandler {
    // Notes the focus when the form stops being active, while it is still in place.
    void OnActivation(Activation state) override {
      if (state == Activation::kInactive) remembered = System().Focus();
    }
    // Hands the focus back only to a remembered window that still exists.
    void OnFocusGained(WindowId) override {
      if (System().Exists(remembered)) System().SetFocus(remembered);
    }
    WindowId remembered;
  };
  Desk desk;
  ASSERT_TRUE(desk.windows.RegisterClass(ClassNamed("Form")).ok());
  const WindowId form =
      *desk.windows.Create(Params("Form", Rect::Sized(0, 0, 200, 200)), std::make_unique<Form>());
  const WindowId first = desk.Add("first", form, Rect::Sized(0, 0, 50, 20), kWhite);
  const WindowId second = desk.Add("second", form, Rect::Sized(0, 30, 50, 20), kWhite);
  (void)first;
  ASSERT_TRUE(desk.windows.SetFocus(second));

  // Giving the desktop focus to no window of ours deactivates the form and clears the focus.
  desk.screen.FocusDesktopWindow(ScreenWindowId::kNone);  // another program comes forward
  desk.Run();
  EXPECT_FALSE(desk.windows.ActiveWindow());
  EXPECT_FALSE(desk.windows.Focus());
  // Bringing the form forward activates it. Its own focus then goes to the form itself, and the
  // handler passes it on to second.
  desk.screen.FocusDesktopWindow(desk.screen.Stacking().back());
  desk.Run();
  EXPECT_EQ(desk.windows.ActiveWindow(), form);
  EXPECT_EQ(desk.windows.Focus(), second);
}

// The focus leaves a window that is being hidden or disabled only once the
// window is hidden or disabled: a parent that hands the focus on at once
// cannot hand it back into that window.
TEST(KeyboardTest, FocusCannotComeBackIntoAWindowBeingHiddenOrDisabled) {
  struct GivesItBack : WindowHandler {
    // Every time the form gains the focus it tries at once to give it back to the child; the
    // result is ignored.
    void OnFocusGained(WindowId) override { (void)System().SetFocus(child); }
    WindowId child;
  };
  const std::pair<const char*, void (*)(WindowSystem&, WindowId)> rows[] = {
      {"hidden", [](WindowSystem& w, WindowId id) { w.Show(id, Visibility::kHidden); }},
      {"disabled", [](WindowSystem& w, WindowId id) { w.Enable(id, Enablement::kDisabled); }},
  };
  for (const auto& [why, act] : rows) {
    SCOPED_TRACE(why);
    Desk desk;
    ASSERT_TRUE(desk.windows.RegisterClass(ClassNamed("Form")).ok());
    auto handler = std::make_unique<GivesItBack>();
    GivesItBack* form_handler = handler.get();
    const WindowId form =
        *desk.windows.Create(Params("Form", Rect::Sized(0, 0, 200, 200)), std::move(handler));
    form_handler->child = desk.Add("child", form, Rect::Sized(0, 0, 50, 20), kWhite);
    ASSERT_TRUE(desk.windows.SetFocus(form_handler->child));
    act(desk.windows, form_handler->child);
    // The focus goes up to the form, and the form's attempt to give it back to the child fails
    // while the child is being hidden or disabled.
    EXPECT_EQ(desk.windows.Focus(), form);
  }
}

TEST(KeyboardTest, KeysArePreTranslatedFromTheTargetUpToTheTopLevelWindow) {
  KeyDesk desk;
  ASSERT_TRUE(desk.windows.SetFocus(desk.edit));
  desk.TakeLog();
  // Keys are offered from edit upwards. Shift+Tab passes edit and panel and is taken by one,
  // Escape is taken by panel, and Ctrl+Alt+A is taken by nobody. Only that last key reaches edit
  // as a key-down, marked "+CA".
  desk.probe_one->takes_key = Key::kTab;
  desk.probe_panel->takes_key = Key::kEscape;
  desk.screen.PressKey(Key::kTab, kWithShift);
  desk.screen.PressKey(Key::kEscape);
  desk.screen.PressKey(Key::kA, Modifiers{.ctrl = true, .alt = true});
  desk.Run();
  const std::string a = std::to_string(static_cast<int>(Key::kA));
  EXPECT_EQ(desk.TakeLog(),
            (Log{"one takes key", "panel takes key", "edit key down " + a + "+CA"}));
}

TEST(KeyboardTest, TypedTextArrivesAsGbkCharacters) {
  KeyDesk desk;
  ASSERT_TRUE(desk.windows.SetFocus(desk.edit));
  desk.TakeLog();
  // The ASCII letter arrives as is and the ideograph as a two-byte GBK character. The emoji, for
  // which GBK has no character, arrives as '?'.
  desk.screen.TypeText("a中😀");
  desk.Run();
  EXPECT_EQ(desk.TakeLog(), (Log{"edit char a", "edit char \xD6\xD0", "edit char ?"}));
}

TEST(KeyboardTest, KeysWithoutFocusGoToTheActiveWindowOrNowhere) {
  KeyDesk desk;
  // With no active window and no focus, a typed key is dropped.
  desk.screen.TypeKey(Key::kB);
  desk.Run();
  EXPECT_TRUE(desk.TakeLog().empty()) << "nothing active, nothing focused";
  desk.windows.Activate(desk.two);
  // With two active but nothing focused, the key goes to the active top-level window itself.
  desk.windows.SetFocus(WindowId{});
  desk.TakeLog();
  desk.screen.PressKey(Key::kB);
  desk.Run();
  EXPECT_EQ(desk.TakeLog(), (Log{"two key down " + std::to_string(static_cast<int>(Key::kB))}));
}

}  // namespace
}  // namespace evap::platform
