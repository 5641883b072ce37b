/*
 * Checks that OpenScreen refuses clearly. The cases are: no desktop named in the environment, an
 * SDL video driver that shows nothing, and display names with nothing behind them. ScopedEnv sets
 * each variable for the length of a scope and then puts it back, so every case starts from the
 * values it chose.
 */
#include "platform/backend/open_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace evap::platform {
namespace {

// Sets or clears an environment variable for one test and puts it back.
class ScopedEnv {
 public:
  // The old value is saved before anything changes. A null value unsets the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // If the variable was unset, old_ stays empty, and the destructor unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Copying is forbidden, since each copy would restore the variable on its own.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // This points at the caller's string, which must outlive the object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(OpenScreenTest, WithoutADesktopSaysSo) {
  ScopedEnv display("DISPLAY", nullptr);
  // An empty WAYLAND_DISPLAY counts as not set, as the expected message shows.
  ScopedEnv wayland("WAYLAND_DISPLAY", "");
  auto screen = OpenScreen();
  ASSERT_FALSE(screen.ok());
  EXPECT_EQ(screen.error().message,
            "no desktop screen available: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

TEST(OpenScreenTest, NeverFallsBackOnAScreenNobodySees) {
  ScopedEnv display("DISPLAY", ":0");
  // Both drivers open without any desktop, and OpenScreen must refuse them even with DISPLAY set.
  for (const char* driver : {"dummy", "offscreen"}) {
    SCOPED_TRACE(driver);
    ScopedEnv video_driver("SDL_VIDEODRIVER", driver);
    auto screen = OpenScreen();
    ASSERT_FALSE(screen.ok());
    EXPECT_NE(screen.error().message.find("shows no desktop"), std::string::npos)
        << screen.error().message;
  }
}

// Only the desktops named are tried, and the message names them: SDL on its
// own would go on to a screen nobody sees and report that instead.
TEST(OpenScreenTest, AnUnreachableDesktopIsNamed) {
  struct Case {
    const char* display;
    const char* wayland_display;
    const char* driver_choice;
    const char* message;
  };
  // When both variables are set, the message names both displays, and a chosen SDL_VIDEODRIVER is
  // named too.
  const Case cases[] = {
      {":4093", nullptr, nullptr, "desktop screen: cannot open the X display \":4093\" (DISPLAY)"},
      {nullptr, "evap-no-such-desktop", nullptr,
       "desktop screen: cannot open the Wayland display \"evap-no-such-desktop\" "
       "(WAYLAND_DISPLAY)"},
      {":4093", "evap-no-such-desktop", nullptr,
       "desktop screen: cannot open the X display \":4093\" (DISPLAY) or the Wayland display "
       "\"evap-no-such-desktop\" (WAYLAND_DISPLAY)"},
      {":4093", nullptr, "x11",
       "desktop screen: cannot open the X display \":4093\" (DISPLAY) with "
       "SDL_VIDEODRIVER=\"x11\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // These are scoped to each pass of the loop, and nullptr unsets the variable, so no case
    // inherits the previous one's settings.
    ScopedEnv display("DISPLAY", c.display);
    ScopedEnv wayland("WAYLAND_DISPLAY", c.wayland_display);
    ScopedEnv video_driver("SDL_VIDEODRIVER", c.driver_choice);
    auto screen = OpenScreen();
    ASSERT_FALSE(screen.ok());
    EXPECT_EQ(screen.error().message, c.message);
  }
}

}  // namespace
}  // namespace evap::platform
