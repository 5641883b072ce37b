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
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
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
  const char* name_;
  std::optional<std::string> old_;
};

TEST(OpenScreenTest, WithoutADesktopSaysSo) {
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", "");
  auto screen = OpenScreen();
  ASSERT_FALSE(screen.ok());
  EXPECT_EQ(screen.error().message,
            "no desktop screen available: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

TEST(OpenScreenTest, NeverFallsBackOnAScreenNobodySees) {
  ScopedEnv display("DISPLAY", ":0");
  for (const char* driver : {"dummy", "offscreen"}) {
    SCOPED_TRACE(driver);
    ScopedEnv video_driver("SDL_VIDEODRIVER", driver);
    auto screen = OpenScreen();
    ASSERT_FALSE(screen.ok());
    EXPECT_NE(screen.error().message.find("shows no desktop"), std::string::npos)
        << screen.error().message;
  }
}

TEST(OpenScreenTest, AnUnreachableDisplayIsAnError) {
  ScopedEnv display("DISPLAY", ":4093");
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  ScopedEnv video_driver("SDL_VIDEODRIVER", "x11");
  auto screen = OpenScreen();
  ASSERT_FALSE(screen.ok());
  EXPECT_EQ(screen.error().message.rfind("desktop screen: ", 0), 0u) << screen.error().message;
}

}  // namespace
}  // namespace evap::platform
